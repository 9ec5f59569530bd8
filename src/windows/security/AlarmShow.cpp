/*
 * Pops up above other windows while zones are in alarm and pages through those zones, showing one
 * zone's name, device type, time, snapshots and camera or recorded clip. The house's signals fill
 * and empty m_alarms, which maps a zone number to its latest alarm time; after a change Rebuild
 * lays a page of it onto the button row and hands the page's first zone to Show. Show sets
 * m_shownZone, which the snapshot, camera, clip and paint code all go by. The live camera and the
 * clip share one place on the window, so starting either stops the other. Disarming asks for an
 * operator first, sends the command, then drops the alarm here without waiting for the house to
 * report it.
 */
#include "security/AlarmShow.h"

#include "ClipPanel.h"
#include "Controls.h"
#include "Fonts.h"
#include "MyPushButton.h"
#include "Palette.h"
#include "Pictures.h"
#include "PlayWidget.h"
#include "clips/AlarmClips.h"
#include "commands/Security.h"
#include "link/AlarmSnapshots.h"
#include "link/Client.h"
#include "login/LoginDlg.h"

#include <QDir>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <iterator>

namespace {

using home::ui::FontRole;

// The zone row: nine buttons of 60 x 46 from x 102, every 67 pixels, at y 42.
constexpr int kZoneRowLeft = 102;
// Buttons 60 wide every 67 pixels leave a gap of 7; slot 8, the last, spans x 638 to 698.
constexpr int kZoneRowStep = 67;
constexpr int kZoneRowTop = 42;
constexpr QSize kZoneButtonSize(60, 46);
constexpr int kZoneButtonPointSize = 10;
const QColor kZoneTextColour(200, 200, 200);

// A value label takes its text in the window's label font, smaller when a
// long name or time would not fit.
void setFittingText(QLabel *label, const QString &text)
{
    // The text is measured against the label's present width, so the skin must have sized the
    // label before this is called.
    label->setFont(home::ui::Fonts::fittingWidth(home::ui::fontFor(FontRole::ButtonAtAppSize), text, label->width()));
    label->setText(text);
}

// Logged with every disarm, of one zone as of all.
constexpr char kDisarmLogText[] = "The user disarm all defense zones!";
constexpr int kDisarmLogKind = 0;

} // namespace

CAlarmShow::CAlarmShow(QWidget *parent, CClient &link)
    : MyWidget(parent, QStringLiteral("alarmshow"))
    , m_link(link)
{
    // The skin comes first: the controls below are looked up by the names it gives them, and the
    // video's geometry is copied from one of them.
    LoadSkin(QStringLiteral("./skin/alarmshow.xml"));
    m_snapshots.adopt(this);
    m_name = home::ui::controlOrStandIn<QLabel>(this, "labelname");
    m_type = home::ui::controlOrStandIn<QLabel>(this, "labeltype");
    m_time = home::ui::controlOrStandIn<QLabel>(this, "labeltime");
    m_count = home::ui::controlOrStandIn<QLabel>(this, "labelcount");
    m_previous = home::ui::controlOrStandIn<MyPushButton>(this, "leftpage");
    m_next = home::ui::controlOrStandIn<MyPushButton>(this, "rightpage");
    // showPageArrows disables an arrow at either end of the pages, which is when these pictures
    // are needed.
    m_previous->SetImage(MyPushButton::DisabledPicture, home::ui::picture("leftpage_d.png"));
    m_next->SetImage(MyPushButton::DisabledPicture, home::ui::picture("rightpage_d.png"));

    // The video's place shows the "no camera" picture until a zone with a
    // camera is shown; the view lies over it only while a camera plays.
    auto *videoPlace = home::ui::controlOrStandIn<QLabel>(this, "labelvideo");
    videoPlace->setScaledContents(true);
    videoPlace->setPixmap(home::ui::readPicture(home::ui::picture("nocamera.png")));
    m_video = new CPlayWidget(this);
    // The geometry is copied once, here; a later move of the label would not carry the view or the
    // clip panel along.
    m_video->setGeometry(videoPlace->geometry());
    m_video->hide();
    // A clip plays in the same place, over the live picture's.
    m_clip = new home::ui::ClipPanel(this);
    m_clip->setGeometry(videoPlace->geometry());
    m_clipButton = home::ui::controlOrStandIn<MyPushButton>(this, "playclip");
    // Its text follows what it does (showClipButton).
    m_clipButton->SetTextColor(home::ui::palette::kCaption);
    m_clipButton->hide();

    makeZoneButtons();
    setTexts();
    registerCommands();
    // Kept as a replaceable function that answers whether the disarm may go on. The dialog runs
    // its own event loop, so signals from the house are still handled while it is open.
    m_operatorCheck = [this](QWidget *over) {
        CLoginDlg login(over, m_link);
        login.Setup(false, over->rect());
        login.exec();
        return login.accepted();
    };

    home::House &house = link.house();
    connect(&house, &home::House::alarmRaised, this, &CAlarmShow::AlarmRaised);
    // RemoveAlarm takes kAllZones as "clear everything". The check here keeps the end of a single
    // alarm from ever having that effect, while alarmsDisarmed below is passed on unfiltered.
    connect(&house, &home::House::alarmEnded, this, [this](int zone) {
        if (HoldsAlarm(zone))
            RemoveAlarm(zone);
    });
    connect(&house, &home::House::alarmsDisarmed, this, &CAlarmShow::RemoveAlarm);
    // A picture that comes while the window is down is not drawn; Show looks for the files itself
    // when the zone is next displayed.
    connect(&house, &home::House::snapshotArrived, this, [this](const QString &path) {
        if (m_visible)
            PictureArrived(path);
    });
    // The handlers use m_clip and m_clipButton, so they are connected after both exist.
    followClips();

    // A popup of its own above everything, the lock screen included; it
    // comes up only with an alarm.
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    hide();
    showCount();
    showPageArrows();
}

CAlarmShow::~CAlarmShow()
{
    // stopCamera calls through the link when a camera is still playing, so the link must outlive
    // this window.
    m_shownZone = NoZone;
    m_visible = false;
    stopCamera();
}

// ---- texts -----------------------------------------------------------------------------

void CAlarmShow::setTexts()
{
    const auto heading = [](const char *label, const char *text) {
        return home::ui::TextEntry{.control = label,
                                   .text = text,
                                   .font = FontRole::ButtonAtAppSize,
                                   .alignment = Qt::AlignRight | Qt::AlignVCenter};
    };
    // No text is given for these: Show writes the values, which depend on the zone.
    const auto value = [](const char *label) {
        return home::ui::TextEntry{
            .control = label, .font = FontRole::ButtonAtAppSize, .alignment = Qt::AlignLeft | Qt::AlignVCenter};
    };
    const auto command = [](const char *name, const char *text) {
        return home::ui::TextEntry{
            .control = name, .text = text, .colour = home::ui::palette::kCaption, .fitMargin = 10};
    };
    SetTexts({
        {.control = "label1",
         .text = QT_TR_NOOP("Wireless Defense Zone"),
         .font = FontRole::ButtonAtAppSize,
         .alignment = Qt::AlignLeft | Qt::AlignVCenter},
        heading("label2", QT_TR_NOOP("Zone name:")),
        heading("label3", QT_TR_NOOP("Device Type:")),
        heading("label4", QT_TR_NOOP("Alarm Time:")),
        value("labelname"),
        value("labeltype"),
        value("labeltime"),
        {.control = "labelcount", .font = FontRole::ButtonAtAppSize, .alignment = Qt::AlignRight | Qt::AlignVCenter},
        command("alarmcancel", QT_TR_NOOP("Disarm the alarm")),
        command("allcancel", QT_TR_NOOP("All lift")),
        command("reback", QT_TR_NOOP("Back")),
        // The thumbnails' notes and the enlarged picture's.
        {.control = "image1", .font = FontRole::App, .pointSize = 12},
        {.control = "image2", .font = FontRole::App, .pointSize = 12},
        {.control = "image3", .font = FontRole::App, .pointSize = 12},
        {.control = "image4", .font = FontRole::App, .pointSize = 12},
        {.control = "image5"},
    });
}

// Redoes the texts composed at run time. The zone's name and alarm time are data and stay as they
// are.
void CAlarmShow::RetranslateTexts()
{
    setWindowTitle(tr("Zemra Smart Home"));
    showCount();
    showClipButton();
    if (m_shownZone != NoZone) {
        // The device type name follows the language.
        const home::Zone zone = m_link.mirror().zones.value(m_shownZone);
        setFittingText(m_type, m_link.mirror().zoneTypeNames.value(zone.deviceType()));
    }
}

void CAlarmShow::showCount()
{
    const int count = static_cast<int>(m_alarms.size());
    m_count->setText(count == 0 ? QString() : tr("Alarms: %1").arg(count));
}

// ---- zone row ------------------------------------------------------------------------

void CAlarmShow::makeZoneButtons()
{
    home::ui::SlotLayout layout;
    layout.count = ZoneButtons;
    // Slot 2, for example, starts at x 102 + 2 * 67 = 236.
    layout.place = [](int slot) {
        return QRect(QPoint(kZoneRowLeft + kZoneRowStep * slot, kZoneRowTop), kZoneButtonSize);
    };
    layout.normalPicture = QStringLiteral("device.png");
    layout.selectedPicture = QStringLiteral("device2.png");
    layout.font = FontRole::App;
    layout.pointSize = kZoneButtonPointSize;
    layout.textColour = kZoneTextColour;
    m_zones.make(this, layout);
    for (int slot = 0; slot < ZoneButtons; ++slot) {
        MyPushButton *button = m_zones.button(slot);
        button->SetImage(MyPushButton::DisabledPicture, home::ui::picture("device3.png"));
        // A button stays hidden until Rebuild gives it a zone.
        button->hide();
    }
}

// Follows the number of alarms, so it can shrink when one is removed: with nine to a page, 10
// alarms give last page 1 and 9 give 0.
int CAlarmShow::lastPage() const
{
    return m_zones.pager().lastPageFor(static_cast<int>(m_alarms.size()));
}

void CAlarmShow::showPageArrows()
{
    // Beyond nine alarms the row pages; the arrows show only then.
    const bool paged = lastPage() > 0;
    m_previous->setVisible(paged);
    m_next->setVisible(paged);
    m_previous->SetEnable(page() > 0);
    m_next->SetEnable(page() < lastPage());
}

// Lays one page of m_alarms onto the buttons, in the map's own order, and shows the page's first
// zone. An empty geometry leaves the window where it is.
void CAlarmShow::Rebuild(int page, const QRect &geometry)
{
    if (!geometry.isEmpty())
        setGeometry(geometry);
    home::ui::Pager &pager = m_zones.pager();
    // The page is clamped because alarms may have gone since the caller chose it.
    pager.turnTo(std::min(page, lastPage()));
    auto alarm = m_alarms.begin();
    // Clamped to the size so that the iterator cannot run past the end. With 12 alarms, page 1
    // starts at the tenth, fills slots 0 to 2 and hides the other six.
    std::advance(alarm, std::min<std::size_t>(pager.first(), m_alarms.size()));
    int firstZone = NoZone;
    int slot = 0;
    for (; alarm != m_alarms.end() && slot < ZoneButtons; ++alarm, ++slot) {
        const int zone = alarm->first;
        MyPushButton *button = m_zones.button(slot);
        // The object name is how Show and the command handler get from a zone to its button and
        // back, so it must be the bare number. Zones count from 0 but are labelled from 1: zone 4
        // is named "4" and reads 5.
        button->setObjectName(QString::number(zone));
        // Shown as it is, in every language.
        button->SetText(QStringLiteral("Defense\r\n%1").arg(zone + 1));
        // Slot 0 is not reset to the normal picture, since Show lights it at the end.
        if (slot == 0)
            firstZone = zone;
        else
            button->SetImageIndex(MyPushButton::NormalPicture);
        button->show();
    }
    for (; slot < ZoneButtons; ++slot)
        m_zones.button(slot)->hide();
    showCount();
    showPageArrows();
    // With no alarms there is no first zone, and the display is left alone.
    if (firstZone != NoZone)
        Show(firstZone);
}

// ---- showing an alarm ----------------------------------------------------------------

void CAlarmShow::Show(int zone)
{
    // Blanks all the pictures first, so that a snapshot of the zone shown before cannot remain in
    // a place the new zone has no picture for.
    m_snapshots.showOnAll(home::ui::picture("null.png"));
    // The lookup finds nothing when the old zone's button is no longer in the row, for instance
    // after a page turn.
    if (zone != m_shownZone && m_shownZone != NoZone) {
        if (MyPushButton *button = findChild<MyPushButton *>(QString::number(m_shownZone)))
            button->SetImageIndex(MyPushButton::NormalPicture);
    }
    if (MyPushButton *button = findChild<MyPushButton *>(QString::number(zone)))
        button->SetImageIndex(MyPushButton::PressedPicture);
    // A zone the table lacks reads as an empty record.
    const home::Zone record = m_link.mirror().zones.value(zone);
    if (const auto alarm = m_alarms.find(zone); alarm != m_alarms.end()) {
        setFittingText(m_name, record.name());
        setFittingText(m_type, m_link.mirror().zoneTypeNames.value(record.deviceType()));
        // A repeated alarm of the zone shown brings its new time.
        setFittingText(m_time, alarm->second);
    }
    // Compared before m_shownZone is overwritten. A repeated alarm of the same zone lets its clip
    // play on; only a change of zone stops it.
    if (zone != m_shownZone && m_clip->holdsClip())
        m_clip->stop();
    // Must be set before showClipButton, which decides by the shown zone.
    m_shownZone = zone;
    // Snapshots already on disk show at once, also when the zone was shown
    // before; those still downloading come in through PictureArrived.
    showSnapshotsOf(zone);
    // The clip playing keeps the camera off.
    if (!m_clip->holdsClip())
        switchCamera(record.cameraKey());
    showClipButton();
    // Has paintEvent draw the frame around the snapshots again.
    update();
}

// Builds the path from the stored alarm time, the zone and the picture number; the text is empty
// when the zone holds no alarm or no file name can be made. Whether the file exists is not checked
// here.
QString CAlarmShow::snapshotPath(int zone, int picture) const
{
    const auto alarm = m_alarms.find(zone);
    if (alarm == m_alarms.end())
        return {};
    const QString file = home::alarmSnapshotFileName(alarm->second, zone, picture);
    if (file.isEmpty())
        return {};
    return QDir(m_link.programDirectory() + home::alarmSnapshotFolder(m_link.localServerFlag())).filePath(file);
}

void CAlarmShow::showSnapshotsOf(int zone)
{
    for (int n = 0; n < home::kSnapshotsPerAlarm; ++n) {
        if (const QString path = snapshotPath(zone, n); !path.isEmpty())
            m_snapshots.showFile(n, path);
    }
}

// Takes the zone and picture number from the file's name. Pictures of other zones are passed over,
// as Show reads them from disk once their zone is picked.
void CAlarmShow::PictureArrived(const QString &relativePath)
{
    const std::optional<home::SnapshotId> id = home::parseSnapshotName(relativePath);
    if (!id || id->zone != m_shownZone)
        return;
    m_snapshots.showFile(id->picture, QDir(m_link.programDirectory()).filePath(relativePath));
}

void CAlarmShow::switchCamera(const QString &camera)
{
    // Rebuild runs at each alarm and each removal, so without this check the same camera would be
    // stopped and reopened every time.
    if (camera == m_currentCamera)
        return;
    stopCamera();
    // Hiding the view uncovers the "no camera" picture beneath it.
    if (m_video)
        m_video->setVisible(!camera.isEmpty());
    if (!camera.isEmpty() && m_video)
        m_link.OpenCamera(camera, m_video);
    // Recorded last, because stopCamera above clears it.
    m_currentCamera = camera;
}

// Clearing the key makes a second call harmless and lets switchCamera open the same camera again
// later. The view is not hidden here.
void CAlarmShow::stopCamera()
{
    if (!m_currentCamera.isEmpty())
        m_link.StopCamera(m_currentCamera);
    m_currentCamera.clear();
}

// ---- the dispatch ----------------------------------------------------------------------

void CAlarmShow::AlarmRaised(int zoneId, const QString &alarmTime)
{
    // The window is raised and activated only when it is not up yet; a further alarm just rebuilds
    // its contents.
    if (!m_visible)
        ShowAlarmWindow();
    // Stored before Rebuild, which reads m_alarms.
    StoreAlarm(zoneId, alarmTime);
    // Over the place of the window that opened it (the home screen).
    Rebuild(0, parentWidget() ? parentWidget()->geometry() : QRect());
}

void CAlarmShow::ShowAlarmWindow()
{
    m_visible = true;
    show();
    raise();
    activateWindow();
}

void CAlarmShow::StoreAlarm(int zoneId, const QString &alarmTime)
{
    // Only defence zones can be in alarm; anything else never reaches a list.
    if (!home::isAlarmZone(zoneId))
        return;
    // A repeat for the same zone replaces the time and leaves the count unchanged. Snapshots and
    // clips are looked up by this time, so they then belong to the newer alarm.
    m_alarms[zoneId] = alarmTime;
}

bool CAlarmShow::HoldsAlarm(int zoneId) const
{
    return m_alarms.count(zoneId) != 0;
}

void CAlarmShow::RemoveAlarm(int zoneId)
{
    // Makes repeated removals harmless: after a disarm from this window, the house's own report
    // finds nothing left to remove.
    if (m_alarms.empty() || (zoneId != home::kAllZones && !HoldsAlarm(zoneId)))
        return;
    // Silences the sound even when other zones remain in alarm.
    stopAlarmSound();
    if (zoneId == home::kAllZones)
        m_alarms.clear();
    else
        m_alarms.erase(zoneId);
    // With the last alarm gone, the zone is reset and the clip stopped before showClipButton runs,
    // because a held clip would keep the button visible. The downloaded pictures are dropped only
    // at this point, as zones still in alarm read theirs from disk.
    if (m_alarms.empty()) {
        m_shownZone = NoZone;
        m_clip->stop();
        showClipButton();
        stopCamera();
        m_link.EmptyDownloadedPictures();
        hideAlarmWindow();
        showCount();
        return;
    }
    m_zones.button(0)->SetImageIndex(MyPushButton::PressedPicture);
    // Goes back to the first page and its first zone, whichever zone was removed.
    Rebuild(0, QRect());
}

void CAlarmShow::hideAlarmWindow()
{
    m_visible = false;
    hide();
}

void CAlarmShow::stopAlarmSound()
{
    // The link may have no player, and then nothing is done.
    if (home::MediaPlayerPort *player = m_link.player())
        player->Control(home::MediaPlayerPort::Play, 0);
}

// ---- commands ------------------------------------------------------------------------

void CAlarmShow::registerCommands()
{
    home::ui::CommandTable &table = commands();
    table.on("alarmcancel", [this] { disarmShown(); });
    table.on("allcancel", [this] { disarmAll(); });
    // Leaving by "Back" does the same as lifting all alarms, operator check included.
    table.on("reback", [this] { disarmAll(); });
    table.on("playclip", [this] { toggleClip(); });
    table.on("leftpage", [this] {
        if (page() > 0)
            Rebuild(page() - 1, QRect());
    });
    table.on("rightpage", [this] {
        if (page() < lastPage())
            Rebuild(page() + 1, QRect());
    });
    // The zone buttons are named by the zone they show.
    table.onMatch([this](const QString &name, int) {
        // A press on the button named "3" picks zone 3 while that zone holds an alarm; for any
        // other name the handler answers false.
        bool isNumber = false;
        const int zone = name.toInt(&isNumber);
        if (!isNumber || !HoldsAlarm(zone))
            return false;
        pickZone(zone);
        return true;
    });
}

void CAlarmShow::pickZone(int zone)
{
    if (zone == m_shownZone) {
        // The toggle flipped its picture; the zone shown stays lit.
        if (MyPushButton *button = findChild<MyPushButton *>(QString::number(zone)))
            button->SetImageIndex(MyPushButton::PressedPicture);
        return;
    }
    Show(zone);
}

bool CAlarmShow::confirmOperator()
{
    // Without the server or its users nobody could name themselves.
    if (!m_link.isConnected() || m_link.mirror().users.isEmpty())
        return true;
    // An unset check counts as a refusal.
    return m_operatorCheck && m_operatorCheck(this);
}

// Sends the command and writes the log entry but leaves m_alarms alone; the callers remove the
// alarms themselves.
void CAlarmShow::sendDisarm(int zone)
{
    home::SecurityCommands security(m_link);
    if (zone == home::kAllZones)
        security.disarmAll();
    else
        security.disarmZone(zone);
    m_link.WriteLog(QString::fromLatin1(kDisarmLogText), kDisarmLogKind);
}

void CAlarmShow::disarmShown()
{
    // Tested in this order so that no login is asked for when there is nothing to disarm.
    if (m_shownZone == NoZone || !confirmOperator())
        return;
    const int zone = m_shownZone;
    sendDisarm(zone);
    RemoveAlarm(zone);
}

void CAlarmShow::disarmAll()
{
    if (!confirmOperator())
        return;
    sendDisarm(home::kAllZones);
    RemoveAlarm(home::kAllZones);
    // RemoveAlarm returns early when the list is already empty, so the window is closed here as
    // well.
    hideAlarmWindow();
}

// ---- snapshots -----------------------------------------------------------------------

void CAlarmShow::mousePressEvent(QMouseEvent *event)
{
    // A press outside the thumbnails selects nothing, and the base class gets the event in both
    // cases.
    if (const std::optional<int> n = m_snapshots.thumbnailAt(event->position().toPoint())) {
        m_snapshots.select(*n);
        update();
    }
    MyWidget::mousePressEvent(event);
}

void CAlarmShow::paintEvent(QPaintEvent *event)
{
    // The base class paints first, so that the frame lies on top of its background.
    MyWidget::paintEvent(event);
    if (m_shownZone == NoZone)
        return;
    QPainter painter(this);
    m_snapshots.paintFrame(painter);
}

// ---- the alarm's clip ----------------------------------------------------------------

void CAlarmShow::followClips()
{
    home::AlarmClips &clips = m_link.clips();
    // Only the zone is compared, which is enough: showClipButton looks up the stored alarm time
    // itself, so news of an older alarm merely has the button worked out again.
    const auto shownAlarmChanged = [this](const QString &, int zone) {
        if (zone == m_shownZone)
            showClipButton();
    };
    connect(&clips, &home::AlarmClips::started, this, shownAlarmChanged);
    connect(&clips, &home::AlarmClips::finished, this, [this](const QString &time, int zone) {
        if (playsClipOf(time, zone))
            m_clip->recordingEnded();
        if (zone == m_shownZone)
            showClipButton();
    });
    // A failed recording ends the playing clip's growth just as a finished one does; the reason is
    // not used.
    connect(&clips, &home::AlarmClips::failed, this, [this](const QString &time, int zone, const QString &) {
        if (playsClipOf(time, zone))
            m_clip->recordingEnded();
        if (zone == m_shownZone)
            showClipButton();
    });
    // New data goes to the panel when it is playing that clip. Otherwise the button may have to
    // appear, since a clip can be played while it is still being recorded.
    connect(&clips, &home::AlarmClips::grew, this, [this](const QString &time, int zone) {
        if (playsClipOf(time, zone))
            m_clip->readOn();
        else if (zone == m_shownZone)
            showClipButton();
    });
    // The zone is not looked at here, so the button is worked out again after any removal.
    connect(&clips, &home::AlarmClips::removed, this, [this](const QString &) { showClipButton(); });
}

bool CAlarmShow::shownZoneHasClip() const
{
    const auto alarm = m_alarms.find(m_shownZone);
    if (alarm == m_alarms.end())
        return false;
    const home::AlarmClips &clips = m_link.clips();
    return clips.hasClip(alarm->second, m_shownZone) || clips.isRecording(alarm->second, m_shownZone);
}

bool CAlarmShow::playsClipOf(const QString &alarmTime, int zone) const
{
    // Goes by the panel's own path and not by m_alarms: when the zone's alarm repeats during
    // playback, the stored time changes but the clip being played is still recognised.
    return m_clip->holdsClip() && m_clip->path() == m_link.clips().pathOf(alarmTime, zone);
}

void CAlarmShow::showClipButton()
{
    // A clip that plays keeps its command, to come back to the live picture.
    const bool shown = m_clip->holdsClip() || shownZoneHasClip();
    const QString text = m_clip->holdsClip() ? tr("Live") : tr("Play clip");
    // A language's longer text takes a smaller font rather than being cut.
    constexpr int margin = 10;
    // With the margin of 10, a button 100 pixels wide has its text fitted into 90.
    m_clipButton->setFont(home::ui::Fonts::fittingWidth(home::ui::fontFor(FontRole::Button), text,
                                                        m_clipButton->width() - margin));
    m_clipButton->SetText(text);
    m_clipButton->setVisible(shown);
}

void CAlarmShow::toggleClip()
{
    if (m_clip->holdsClip())
        backToLive();
    else
        playClip();
}

void CAlarmShow::playClip()
{
    if (!shownZoneHasClip())
        return;
    const int zone = m_shownZone;
    // Copied, because the function given to the panel below may be asked after this alarm has been
    // removed or given a new time. The lookup cannot fail, as shownZoneHasClip has just found the
    // entry.
    const QString time = m_alarms.at(zone);
    // Stopping also forgets the camera's key, which is what lets backToLive open the same camera
    // again.
    stopCamera();
    m_video->hide();
    home::AlarmClips &clips = m_link.clips();
    // The panel gets a function, not a fixed answer, because the recording may end during
    // playback. It holds the clips by reference, so they must last as long as the panel may ask.
    m_clip->play(clips.pathOf(time, zone), [&clips, time, zone] { return clips.isRecording(time, zone); });
    showClipButton();
}

void CAlarmShow::backToLive()
{
    // The clip is stopped before showClipButton, which would otherwise still offer "Live".
    m_clip->stop();
    // switchCamera also makes the view visible again, which playClip had hidden; for a zone
    // without a camera it stays hidden.
    if (m_shownZone != NoZone)
        switchCamera(m_link.mirror().zones.value(m_shownZone).cameraKey());
    showClipButton();
}
