/*
 * Stages the alarm window with invented alarms. Both scenes put zone records into the shared
 * client's mirror and write snapshot files into its picture folder; then they create and show the
 * window, store the alarms in it and rebuild it. The data has to be there before the window is
 * filled. Nothing is taken out of the client afterwards, so a scene run later in the same process
 * would start with the zones of the earlier one.
 */
#include "AlarmShots.h"

#include "SampleHouse.h"

#include "link/AlarmSnapshots.h"
#include "link/Client.h"
#include "link/PictureName.h"
#include "security/AlarmShow.h"

#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QPainter>

namespace winshot {

namespace {

// Both the snapshot file names and the stored alarms use this text, so pictures and alarm carry
// the same time. The stamp painted by snapshot() repeats it by hand and has to be changed along
// with it.
constexpr char kAlarmTime[] = "2014-06-27 12:34:56";

// Fields not set here are zero, because the record is value-initialised. A zone number that is
// already in the table is overwritten.
void addZone(int zone, const char *name, int type, const char *camera = "")
{
    wire::ZoneRecord record{};
    wire::writeText(record.name, QString::fromLatin1(name));
    record.deviceType = type;
    record.notificationFlags = wire::NotifySiren;
    wire::writeText(record.camera, QString::fromLatin1(camera));
    CClient::Instance()->mirror().zones.insertOrReplace(zone, record);
}

// The zone device-type names as the home screen fills them.
void fillZoneTypes()
{
    // The names are translated here and now, so the program language must be loaded first, as
    // alarmWindow() does. Clearing the list keeps a second call from doubling it.
    const char *const names[] = {"Infrared sensor", "Smoke sensor", "Door magnetic", "Window magnetic", "Gas",
                                 "Photoelectric beam detector", "Infrared grating", "Emergency button",
                                 "glass broke", "Vibration detection"};
    QStringList &list = CClient::Instance()->mirror().zoneTypeNames;
    list.clear();
    for (const char *name : names)
        list << QCoreApplication::translate("CMainDlg", name);
}

// A camera still of a hallway at night: a floor, a door and a figure that
// moves from picture to picture, with the camera's time stamp.
QImage snapshot(int n)
{
    QImage picture(320, 240, QImage::Format_RGB32);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient wall(0, 0, 0, 240);
    wall.setColorAt(0, QColor(0x3a, 0x44, 0x3c));
    wall.setColorAt(1, QColor(0x1c, 0x22, 0x1e));
    // A new QImage has undefined pixels, so the wall covers the whole picture before anything else
    // is painted.
    p.fillRect(picture.rect(), wall);
    p.fillRect(QRect(0, 170, 320, 70), QColor(0x2a, 0x26, 0x20));
    p.fillRect(QRect(210, 60, 70, 112), QColor(0x55, 0x48, 0x36));
    p.setBrush(QColor(0x10, 0x12, 0x10));
    p.setPen(Qt::NoPen);
    // For n from 0 to 3 the figure stands at 40, 85, 130 and 175. At 175 its body ends at 193,
    // still left of the door at 210. The seconds in the stamp run from 56 to 59; a fifth picture
    // would read 60.
    const qreal x = 40 + 45 * n;
    p.drawEllipse(QPointF(x, 92), 13, 15);
    p.drawRoundedRect(QRectF(x - 18, 108, 36, 70), 10, 10);
    p.setPen(QColor(0xe8, 0xe8, 0xe8));
    p.setFont(QFont(QStringLiteral("DejaVu Sans Mono"), 10));
    p.drawText(QRect(6, 4, 308, 18), Qt::AlignLeft, QStringLiteral("CAM 1  2014-06-27 12:34:%1").arg(56 + n));
    return picture;
}

// Four snapshots of the alarm of `zone` in the program's downloads folder.
void writeSnapshots(int zone)
{
    CClient &link = *CClient::Instance();
    QDir folder(link.programDirectory());
    folder.mkpath(QString::fromLatin1(home::kDownloadedPictureFolder));
    folder.cd(QString::fromLatin1(home::kDownloadedPictureFolder));
    for (int n = 0; n < home::kSnapshotsPerAlarm; ++n)
        snapshot(n).save(folder.filePath(home::alarmSnapshotFileName(QLatin1String(kAlarmTime), zone, n)), "JPG");
}

CAlarmShow *alarmWindow(MyWidget *opener)
{
    loadProgramLanguage();
    fillZoneTypes();
    auto *window = new CAlarmShow(opener, *CClient::Instance());
    window->ShowAlarmWindow();
    return window;
}

// The zone's camera text equals the address of the terminal added just before, which ties the two
// together.
MyWidget *oneAlarm(MyWidget *opener, const ShotRequest &)
{
    addSampleTerminal("127.0.0.1", 2);
    addZone(4, "Hall motion", 0, "127.0.0.1");
    writeSnapshots(4);
    CAlarmShow *window = alarmWindow(opener);
    window->StoreAlarm(4, QLatin1String(kAlarmTime));
    window->Rebuild(0, QRect());
    return window;
}

MyWidget *twelveAlarms(MyWidget *opener, const ShotRequest &)
{
    const char *const names[] = {"Front door", "Back door", "Garden beam", "Garage window", "Hall motion",
                                 "Living motion", "Kitchen smoke", "Kitchen gas", "Panic button",
                                 "Bedroom window", "Safe", "Attic"};
    // There are ten type names, so the remainder gives zones 0 to 9 one type each, and zones 10
    // and 11 start over with types 0 and 1.
    for (int zone = 0; zone < 12; ++zone)
        addZone(zone, names[zone], zone % 10);
    // Pictures are written for zone 0 alone; the other eleven alarms get none from here.
    writeSnapshots(0);
    CAlarmShow *window = alarmWindow(opener);
    for (int zone = 0; zone < 12; ++zone)
        window->StoreAlarm(zone, QLatin1String(kAlarmTime));
    window->Rebuild(0, QRect());
    return window;
}

} // namespace

const QList<WindowEntry> &alarmShots()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const QList<WindowEntry> entries = {
        {QStringLiteral("alarmshow"), QStringLiteral("alarm window, one alarm with its snapshots and camera"),
         oneAlarm},
        {QStringLiteral("alarmshow-twelve"), QStringLiteral("alarm window, twelve alarms"), twelveAlarms},
    };
    return entries;
}

} // namespace winshot
