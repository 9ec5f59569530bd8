/*
 * Creates the alarm record browser with sample zones and records, and with one record selected
 * together with its pictures. The zones go into the shared mirror before the window is made, and
 * the records are added to the window one by one. For the selected record, pictures are drawn and
 * saved where the browser looks for them, the row is clicked, and the files made here are deleted
 * again. The order of writing, selecting and deleting must be kept.
 */
#include "RecordShots.h"

#include "SampleHouse.h"

#include "link/AlarmSnapshots.h"
#include "link/Client.h"
#include "link/PictureName.h"
#include "security/AlarmSearch.h"
#include "wire/Messages.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QTableWidget>

namespace winshot {

namespace {

// Zone ids count from 0, while log texts count from 1: the record of 12:34:56 has zone 5, and the
// sample log calls it zone 6.
struct SampleRecord
{
    const char *time;
    int zone;
};

// The demo house's records, newest first as its server sends them.
constexpr SampleRecord kRecords[] = {
    {"2014-07-01 18:45:41", 7}, {"2014-07-01 18:45:30", 6}, {"2014-06-28 02:10:05", 0},
    {"2014-06-27 19:02:44", 8}, {"2014-06-27 12:35:20", 4}, {"2014-06-27 12:34:56", 5},
    {"2014-06-24 16:20:03", 13}, {"2014-06-21 23:05:12", 4}, {"2014-06-21 02:44:50", 3},
    {"2014-06-21 02:41:17", 2},
};
// Used both as an index into kRecords and as a row of the window's list, so it must be changed
// when records are inserted above it.
constexpr int kSelectedRow = 5; // 2014-06-27 12:34:56, Living motion

// Covers each zone id that kRecords uses, so that every record has a zone with a name.
void addSampleZones()
{
    struct Zone
    {
        int id;
        const char *name;
        int type;
    };
    const Zone zones[] = {{0, "Front door", 2},    {2, "Garden beam", 5},   {3, "Garage window", 3},
                          {4, "Hall motion", 0},   {5, "Living motion", 0}, {6, "Kitchen smoke", 1},
                          {7, "Kitchen gas", 4},   {8, "Panic button", 7},  {13, "Balcony door", 2}};
    home::Mirror &mirror = CClient::Instance()->mirror();
    for (const Zone &z : zones) {
        wire::ZoneRecord record{};
        wire::writeText(record.name, QString::fromLatin1(z.name));
        // The type is a position in zoneTypeNames: "Garden beam" has 5, "Photoelectric beam
        // detector".
        record.deviceType = z.type;
        mirror.zones.insertOrReplace(z.id, record);
    }
    // Names already in the mirror are kept; the sample names fill only an empty list.
    if (mirror.zoneTypeNames.isEmpty()) {
        mirror.zoneTypeNames = {QStringLiteral("Infrared sensor"), QStringLiteral("Smoke sensor"),
                                QStringLiteral("Door magnetic"),   QStringLiteral("Window magnetic"),
                                QStringLiteral("Gas"),             QStringLiteral("Photoelectric beam detector"),
                                QStringLiteral("Infrared grating"), QStringLiteral("Emergency button"),
                                QStringLiteral("glass broke"),     QStringLiteral("Vibration detection")};
    }
}

// A camera snapshot as the server draws them: a dim room in the zone's
// colours with the time burnt in.
QImage sampleSnapshot(int zone, int n, const QString &time)
{
    QImage image(640, 480, QImage::Format_RGB32);
    QPainter p(&image);
    QLinearGradient gradient(0, 0, 640, 480);
    // The hue depends on zone and picture number, so the pictures can be told apart. For zone 5
    // the first colour has hue 185, 275 and, after wrapping from 365, 5.
    gradient.setColorAt(0, QColor::fromHsv((zone * 37 + n * 90) % 360, 120, 110));
    gradient.setColorAt(1, QColor::fromHsv((zone * 37 + n * 90 + 60) % 360, 160, 40));
    p.fillRect(image.rect(), gradient);
    p.setPen(QColor(255, 255, 255, 50));
    // Twenty faint lines, 32 pixels apart, lean further with each picture: upright for n = 0,
    // shifted by 80 pixels at the bottom for n = 2.
    for (int x = 0; x < 640; x += 32)
        p.drawLine(x, 0, x + n * 40, 480);
    p.setPen(Qt::white);
    QFont font = p.font();
    font.setPixelSize(34);
    font.setBold(true);
    p.setFont(font);
    p.drawText(QRect(0, 170, 640, 60), Qt::AlignCenter, QStringLiteral("Snapshot %1").arg(n + 1));
    font.setPixelSize(26);
    font.setBold(false);
    p.setFont(font);
    p.drawText(QRect(16, 420, 608, 40), Qt::AlignRight | Qt::AlignVCenter, time);
    return image;
}

// Without records the function returns before any file is touched, but the sample zones are in the
// mirror in both cases.
MyWidget *recordsWindow(MyWidget *opener, bool withRecords)
{
    loadProgramLanguage();
    CClient &link = *CClient::Instance();
    addSampleZones();
    auto *window = new CAlarmSearch(opener, link);
    if (!withRecords)
        return window;
    for (const SampleRecord &r : kRecords) {
        wire::AlarmRecordReply reply{};
        wire::writeText(reply.time, QString::fromLatin1(r.time));
        reply.zone = r.zone;
        window->AddRecord(reply);
    }

    // Three snapshots of the selected record are on disk while it is
    // selected; the fourth never arrives. The pictures are read at selection,
    // so the files go again at once.
    const SampleRecord &chosen = kRecords[kSelectedRow];
    const QString time = QString::fromLatin1(chosen.time);
    const QString folder = link.programDirectory() + home::alarmSnapshotFolder(link.localServerFlag());
    // True only if the folder was missing and has been created here, which decides whether it is
    // removed at the end.
    const bool madeFolder = !QDir(folder).exists() && QDir().mkpath(folder);
    QStringList written;
    for (int n = 0; n < 3; ++n) {
        const QString path = folder + QLatin1Char('/') + home::alarmSnapshotFileName(time, chosen.zone, n);
        // A file already present is neither overwritten nor listed in written, so the clean-up
        // below leaves it in place.
        if (!QFile::exists(path) && sampleSnapshot(chosen.zone, n, time).save(path, "JPG", 85))
            written << path;
    }
    window->list()->selectRow(kSelectedRow);
    // The handler is called directly in addition to the row selection; the files must still exist
    // at this point.
    window->OnCellClicked(QStringLiteral("list"), kSelectedRow, 0);
    // Reports the picture with index 3 as arrived although no file was written for it, which gives
    // the fourth place its "No picture" state.
    window->PictureArrived(QLatin1String(home::kDownloadedPictureFolder) + QLatin1Char('/')
                           + home::alarmSnapshotFileName(time, chosen.zone, 3));
    for (const QString &path : std::as_const(written))
        QFile::remove(path);
    // rmdir removes only an empty folder, so the files have to go first.
    if (madeFolder)
        QDir().rmdir(folder);
    // The mirror is shared by all windows, so no picture request is left pending in it for the
    // next one.
    link.mirror().pendingPictures.clear();
    return window;
}

} // namespace

const QList<WindowEntry> &recordShots()
{
    static const QList<WindowEntry> entries = {
        {QStringLiteral("alarmsearch"), QStringLiteral("alarm records, one selected with its snapshots"),
         [](MyWidget *opener, const ShotRequest &) { return recordsWindow(opener, true); }},
        {QStringLiteral("alarmsearch-empty"), QStringLiteral("alarm records, just opened"),
         [](MyWidget *opener, const ShotRequest &) { return recordsWindow(opener, false); }},
    };
    return entries;
}

} // namespace winshot
