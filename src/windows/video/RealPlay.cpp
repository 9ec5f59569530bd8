/*
 * Plays the house's IP cameras in one of two views: a single view with camera buttons and a
 * pan/tilt pad, or a wall of cells that can tour its pages. m_wallShown says which view is up, and
 * most handlers test it first. Skin buttons and the pad both go through OnCommand to the command
 * table, and moves end in SendToCurrent. Streams are opened and stopped by camera key, so one view
 * must stop its cameras before the other starts them. An alarm stops the playing view; a held wall
 * starts again when the alarm window hides.
 */
#include "RealPlay.h"

#include "CameraChoice.h"
#include "CameraWall.h"
#include "Controls.h"
#include "MyPushButton.h"
#include "Palette.h"
#include "Pictures.h"
#include "PlayWidget.h"
#include "WallSettings.h"
#include "link/CameraRegistry.h"
#include "link/Client.h"
#include "settings/SettingsFile.h"

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

using home::ui::RoundPad;

namespace {

// Pan/tilt/zoom codes of the commands the skin's buttons and the pad send.
struct MoveCommand
{
    const char *name;
    int code;
};
constexpr MoveCommand kMoveCommands[] = {
    {"left", 0}, {"right", 1}, {"top", 2}, {"bottom", 3}, {"add", 4}, {"sub", 5},
};
// One code ends each of the six movements, so a release need not know which of them was running.
constexpr int kStopCode = 13;

// The pan/tilt pad: drawn at (515, 70)-(755, 311) from pictures designed 240
// pixels wide, with the centre key within 35, the ring from 45 to 113.
constexpr int kPadDesignWidth = 240;
constexpr RoundPad::Radii kPadRadii{.centre = 35, .ringInner = 45, .ringOuter = 113};
// A QRect made from two corner points includes both, so the pad is 241 pixels wide and 242 high,
// close to the design width.
const QRect kPadRect(QPoint(515, 70), QPoint(755, 311));

// The controls of each view; "title" and "reback" belong to both.
constexpr const char *kSingleControls[] = {
    "video",  "video1", "video2", "video3", "video4", "video5", "video6", "video7",
    "video8", "leftpage", "rightpage", "sub", "add", "wall",
};
constexpr const char *kWallControls[] = {
    "wallarea", "single", "grid2", "grid3", "tour", "wallpage", "wallleft", "wallright",
};
const char kSingleBackground[] = "videobk.png";
const char kWallBackground[] = "videowallbk.png";
// watchAlarmWindow finds the window by this object name. It must match the name CAlarmShow
// carries, or a held wall would not start again by itself.
const char kAlarmWindowName[] = "alarmshow";

// The pad's pictures by pad state.
constexpr const char *kPadPictures[6] = {
    "music_normal.png",    "music_play_up.png",    "music_play_down.png",
    "music_play_left.png", "music_play_right.png", "music_play.png",
};

} // namespace

CRealPlay::CRealPlay(QWidget *parent, CClient &link)
    : MyWidget(parent, QStringLiteral("realpaly"))
    , m_link(&link)
    , m_pad(kPadDesignWidth, kPadRadii)
{
    m_pad.setRect(kPadRect);
    LoadSkin(QStringLiteral("./skin/video.xml"));
    // Adopts the camera buttons the skin has just made, so it has to follow LoadSkin.
    m_cameraButtons.adopt(this);
    SetTexts({
        {.control = "reback", .text = QT_TR_NOOP("Back"), .colour = home::ui::palette::kCaption},
        {.control = "title", .text = QT_TR_NOOP("Cameras")},
        {.control = "wall", .text = QT_TR_NOOP("Camera wall"), .colour = home::ui::palette::kCaption, .fitMargin = 10},
        {.control = "single", .text = QT_TR_NOOP("Single view"), .colour = home::ui::palette::kCaption,
         .fitMargin = 10},
        {.control = "tour", .text = QT_TR_NOOP("Tour"), .colour = home::ui::palette::kCaption, .fitMargin = 10},
        {.control = "wallpage", .font = home::ui::FontRole::App, .alignment = Qt::AlignCenter},
    });

    const QRect videoArea = home::ui::controlOrStandIn<QLabel>(this, "video")->geometry();
    LoadPadPictures();
    m_view = new CPlayWidget(this);
    m_view->setGeometry(videoArea);
    // Another camera, or the same one on another stream, takes over from the
    // last picture instead of from black.
    m_view->SetHoldLastPicture(true);
    makeWall(home::ui::controlOrStandIn<QLabel>(this, "wallarea")->geometry());

    // The buttons and the wall get the same list, so a key taken from a wall cell can be found
    // again among the buttons' cameras in ShowSingleFrom.
    m_cameraButtons.setCameras(home::ui::ipCameraKeys(m_link->mirror().terminals));
    if (m_cameraButtons.cameras().empty())
        m_view->ShowTip(tr("No IP camera"));
    m_wall->setCameras(m_cameraButtons.cameras());

    registerCommands();
    // The view is settled before ShowPage starts the first camera, because the stop and send
    // methods go by m_wallShown.
    showControlsOf(false);
    ShowPage();
    subscribe();
}

// The wall has no link of its own: it opens and stops streams through the two callbacks, which do
// nothing once m_link is gone. The timer gets its interval here but is not started; that is left
// to SetTouring, ShowWall and ResumeAfterAlarm.
void CRealPlay::makeWall(const QRect &area)
{
    m_wall = new home::ui::CameraWall(this);
    m_wall->setGeometry(area);
    m_wall->setPlayer({
        .start =
            [this](const QString &key, CPlayWidget *view) {
                if (m_link)
                    m_link->OpenCamera(key, view);
            },
        .stop =
            [this](const QString &key) {
                if (m_link)
                    m_link->StopCamera(key);
            },
    });
    m_wall->setNamer([this](const QString &key) { return CameraName(key); });
    m_wall->setSide(home::WallSettings(home::settingsFilePath()).side());
    applyWallTexts();
    connect(m_wall, &home::ui::CameraWall::cellTapped, this, &CRealPlay::ShowSingleFrom);
    m_tourTimer.setInterval(home::WallSettings(home::settingsFilePath()).tourSeconds() * 1000);
    connect(&m_tourTimer, &QTimer::timeout, this, &CRealPlay::TourStep);
}

void CRealPlay::subscribe()
{
    home::House &house = m_link->house();
    for (auto changed : {&home::House::terminalAdded, &home::House::terminalChanged, &home::House::terminalRemoved})
        connect(&house, changed, this, &CRealPlay::RefreshCameras);
    connect(&house, &home::House::terminalsReset, this, &CRealPlay::RefreshCameras);
    // The cells are named by the rooms that show their cameras.
    for (auto changed : {&home::House::roomAdded, &home::House::roomChanged, &home::House::roomRemoved})
        connect(&house, changed, m_wall, &home::ui::CameraWall::refreshNames);
    connect(&house, &home::House::roomsReset, m_wall, &home::ui::CameraWall::refreshNames);
    // At once, as the alarm is announced: the cameras are stopped before the
    // alarm window comes up and plays the zone's camera.
    connect(&house, &home::House::alarmRaising, this, &CRealPlay::HoldForAlarm, Qt::DirectConnection);
}

CRealPlay::~CRealPlay()
{
    // The link may already be gone when the program ends; its cameras went with it.
    m_tourTimer.stop();
    // Without the filter, a Hide of the alarm window can no longer reach ResumeAfterAlarm and
    // start the wall while this window is being destroyed.
    if (m_alarmWindow)
        m_alarmWindow->removeEventFilter(this);
    // This call covers the single view and does nothing while the wall shows; stopping the wall
    // covers the other case.
    StopCurrentCamera();
    m_wall->stop();
}

void CRealPlay::registerCommands()
{
    home::ui::CommandTable &table = commands();
    table.on("reback", [this] {
        // Back returns to the wall when the camera was opened from there. ShowWall clears
        // m_singleFromWall, so the next Back closes the window.
        if (!m_wallShown && m_singleFromWall)
            ShowWall();
        else
            close();
    });
    table.onPaging(
        m_cameraButtons.pager(), [this] { return m_cameraButtons.lastPage(); },
        [this] {
            // The stop goes by the selected key, so it must come before ShowPage selects the new
            // page's first camera.
            StopCurrentCamera();
            ShowPage();
        });
    for (const MoveCommand &move : kMoveCommands) {
        table.on(move.name, [this, code = move.code](int value) {
            if (CurrentCamera() < 0)
                return;
            // A press starts the movement and either kind of release ends it; other values send
            // nothing.
            if (value == MyPushButton::Pressed)
                SendToCurrent(code);
            else if (value == MyPushButton::Released || value == MyPushButton::ReleasedAfterRepeat)
                SendToCurrent(kStopCode);
        });
    }
    table.on("mid", [this](int value) {
        if (CurrentCamera() >= 0)
            SendToCurrent(value == MyPushButton::Pressed ? CentreOnCode : CentreOffCode);
    });
    table.on("wall", [this] { ShowWall(); });
    table.on("single", [this] {
        // The camera the single view showed last, else the wall's first.
        const QString key = m_cameraButtons.selectedKey();
        // If neither key is among the cameras, ShowSingleFrom returns early and the wall stays up.
        ShowSingleFrom(key.isEmpty() ? m_wall->cellKey(0) : key);
    });
    table.on("grid2", [this] { ChooseSide(2); });
    table.on("grid3", [this] { ChooseSide(3); });
    table.on("tour", [this](int value) { SetTouring(value == MyPushButton::Pressed); });
    table.on("wallleft", [this] {
        if (m_wall->back())
            showWallPage();
    });
    table.on("wallright", [this] {
        if (m_wall->forward())
            showWallPage();
    });
    // Catches the camera buttons, such as "video3", by part of their name. The command counts as
    // handled even when SelectCamera finds no camera in that slot.
    table.onMatch([this](const QString &name, int) {
        if (!name.contains(QLatin1String("video")))
            return false;
        SelectCamera(name);
        return true;
    });
}

// Stops commands of disabled buttons before they reach the table, which is what makes the greyed
// wall arrows inert. A name without a button of its own passes, so the pad can send commands too.
void CRealPlay::OnCommand(const QString &name, int value)
{
    if (auto *button = findChild<MyPushButton *>(name); button && !button->IsEnable())
        return;
    MyWidget::OnCommand(name, value);
}

// The array index is the pad state, so the order of kPadPictures must follow the numbering of the
// states.
void CRealPlay::LoadPadPictures()
{
    for (int state = 0; state < int(std::size(kPadPictures)); ++state)
        m_pad.setPicture(state, home::ui::picture(QLatin1String(kPadPictures[state])));
}

QList<MyPushButton *> CRealPlay::PageButtons() const
{
    QList<MyPushButton *> buttons;
    for (int slot = 0; slot < m_cameraButtons.camerasOnPage(); ++slot)
        buttons.append(m_cameraButtons.slotPage().button(slot));
    return buttons;
}

// Does not stop a camera that is already playing; a caller that turns the page has to do that
// first. An empty page selects and starts nothing.
void CRealPlay::ShowPage()
{
    m_cameraButtons.showPage();
    if (m_cameraButtons.camerasOnPage() == 0)
        return;
    // The page's first camera plays.
    m_cameraButtons.slotPage().select(0);
    PlaySingle(m_cameraButtons.selectedKey());
}

void CRealPlay::SelectCamera(const QString &name)
{
    // Only the page's buttons that carry a camera select one.
    const std::optional<int> slot = m_cameraButtons.slotOfName(name);
    if (!slot)
        return;
    home::ui::SlotPage &cameraSlots = m_cameraButtons.slotPage();
    // The stream of the camera already selected is not opened again; its button just gets the
    // pressed picture back.
    if (*slot == CurrentCamera()) {
        cameraSlots.button(*slot)->SetImageIndex(MyPushButton::PressedPicture);
        return;
    }
    if (!m_link)
        return;
    // Stopping comes before selecting, because StopSingle reads the selected key: the other way
    // round it would stop the new camera and leave the old one running.
    StopCurrentCamera();
    cameraSlots.select(*slot);
    PlaySingle(m_cameraButtons.selectedKey());
}

void CRealPlay::PlaySingle(const QString &key)
{
    if (!m_link || key.isEmpty())
        return;
    m_view->HideTip();
    // The last picture seen of this camera, else black, until its stream's first.
    m_wall->showPictureOf(key, m_view);
    // Tells StopSingle that the view's picture belongs to this camera and is worth keeping.
    m_singlePlaying = true;
    m_link->OpenCamera(key, m_view);
}

void CRealPlay::StopSingle()
{
    // The selected camera, whether it plays or an alarm stopped it already.
    const QString key = m_cameraButtons.selectedKey();
    if (key.isEmpty())
        return;
    // The picture is stored on the first stop only: a second call, say after an alarm, finds the
    // flag cleared and leaves the stored picture alone. The selection is kept, so the key is still
    // known later.
    if (m_singlePlaying)
        m_wall->rememberPicture(key, m_view->ShownPicture());
    m_singlePlaying = false;
    if (m_link)
        m_link->StopCamera(key);
}

// Moves are dropped while the wall shows, since the selected camera is then not the one on screen
// by itself.
void CRealPlay::SendToCurrent(int code)
{
    if (m_link && !m_wallShown)
        m_link->CameraCommand(m_cameraButtons.selectedKey(), code, 0);
}

void CRealPlay::StopCurrentCamera()
{
    // While the wall shows, its cells play the cameras; the single view's is stopped.
    if (CurrentCamera() >= 0 && !m_wallShown)
        StopSingle();
}

// ---- the two views ----------------------------------------------------------------------

void CRealPlay::showControlsOf(bool wall)
{
    for (const char *name : kSingleControls) {
        if (auto *control = findChild<QWidget *>(QLatin1String(name)))
            control->setVisible(!wall);
    }
    for (const char *name : kWallControls) {
        if (auto *control = findChild<QWidget *>(QLatin1String(name)))
            control->setVisible(wall);
    }
    // The wall lies over its area's label, the view over the video label.
    findChild<QWidget *>(QStringLiteral("wallarea"))->hide();
    m_view->setVisible(!wall);
    m_wall->setVisible(wall);
    if (!backgrounds().isEmpty())
        backgrounds().first().image = QLatin1String(wall ? kWallBackground : kSingleBackground);
    // Set together with the controls, so that handlers testing the flag agree with what is on
    // screen.
    m_wallShown = wall;
    update();
}

void CRealPlay::ShowWall()
{
    if (m_wallShown)
        return;
    // Must come before the wall starts. The wall may open the same camera, and a later stop by key
    // would end the stream the wall had just opened.
    StopSingle();
    m_singleFromWall = false;
    showControlsOf(true);
    // The user asked for the wall: whatever an alarm held is over.
    m_heldForAlarm = false;
    showWallPage();
    m_wall->start();
    // m_touring keeps the user's choice while the timer rests, so a tour goes on when the wall
    // returns.
    if (m_touring)
        m_tourTimer.start();
}

void CRealPlay::ShowSingleFrom(const QString &key)
{
    const std::vector<QString> &cameras = m_cameraButtons.cameras();
    const auto found = std::find(cameras.begin(), cameras.end(), key);
    if (found == cameras.end())
        return;
    // The cells stop first: the camera then plays in the single view alone.
    m_wall->stop();
    m_tourTimer.stop();
    m_heldForAlarm = false;
    showControlsOf(false);
    m_singleFromWall = true;
    const int index = static_cast<int>(found - cameras.begin());
    // Page and slot both come from the index in the full list. With 8 cameras to a page, for
    // example, index 10 would be page 1, slot 2, each counted from 0.
    m_cameraButtons.pager().turnTo(index / home::ui::CameraButtons::kPerPage);
    m_cameraButtons.showPage();
    m_cameraButtons.slotPage().select(index % home::ui::CameraButtons::kPerPage);
    PlaySingle(key);
}

void CRealPlay::ChooseSide(int side)
{
    m_wall->setSide(side);
    // Saves the side the wall reports after the change, not the one asked for, so the setting
    // matches what is shown.
    home::WallSettings(home::settingsFilePath()).setSide(m_wall->side());
    showWallPage();
}

void CRealPlay::SetTouring(bool on)
{
    m_touring = on;
    if (auto *tour = findChild<MyPushButton *>(QStringLiteral("tour")))
        tour->SetImageIndex(on ? MyPushButton::PressedPicture : MyPushButton::NormalPicture);
    // While the single view shows or an alarm holds the wall, the choice is just remembered;
    // ShowWall and ResumeAfterAlarm start the timer from it.
    if (on && m_wallShown && !m_heldForAlarm)
        m_tourTimer.start();
    else
        m_tourTimer.stop();
}

void CRealPlay::TourStep()
{
    if (!m_wallShown || m_heldForAlarm)
        return;
    m_wall->nextPageAround();
    showWallPage();
}

// Brings the grid buttons, the page label and the arrows in line with the wall, so it has to
// follow each change of page, side or camera list. With three pages, page 0 reads "Page 1 / 3"
// with the left arrow disabled; on page 2 the right one is, as 3 < 3 fails.
void CRealPlay::showWallPage()
{
    for (const int side : {2, 3}) {
        if (auto *button = findChild<MyPushButton *>(QStringLiteral("grid%1").arg(side)))
            button->SetImageIndex(side == m_wall->side() ? MyPushButton::PressedPicture : MyPushButton::NormalPicture);
    }
    if (auto *label = findChild<QLabel *>(QStringLiteral("wallpage")))
        label->setText(tr("Page %1 / %2").arg(m_wall->page() + 1).arg(m_wall->pageCount()));
    // An arrow with no page its way looks it, and does nothing (OnCommand).
    const struct
    {
        const char *name;
        const char *disabledPicture;
        bool enabled;
    } arrows[] = {
        {"wallleft", "leftpage_d.png", m_wall->page() > 0},
        {"wallright", "rightpage_d.png", m_wall->page() + 1 < m_wall->pageCount()},
    };
    for (const auto &arrow : arrows) {
        if (auto *button = findChild<MyPushButton *>(QLatin1String(arrow.name))) {
            button->SetImage(MyPushButton::DisabledPicture, home::ui::picture(QLatin1String(arrow.disabledPicture)));
            button->SetEnable(arrow.enabled);
        }
    }
}

void CRealPlay::applyWallTexts()
{
    m_wall->setTexts({.connecting = tr("Connecting..."), .noSignal = tr("No signal")});
}

void CRealPlay::changeEvent(QEvent *event)
{
    MyWidget::changeEvent(event);
    // The page label is put together in code, so a new language needs it built again. Testing
    // m_wall covers a change that comes before makeWall has run.
    if (event->type() == QEvent::LanguageChange && m_wall) {
        applyWallTexts();
        showWallPage();
    }
}

// The first named room that shows the camera gives the name, in the order of the mirror's rooms.
// Without one it is the address built from key and port, and for a camera not in the mirror the
// bare key.
QString CRealPlay::CameraName(const QString &key) const
{
    if (!m_link)
        return key;
    for (const auto &[id, room] : m_link->mirror().rooms) {
        if (room.cameraKey() == key && !room.name().isEmpty())
            return room.name();
    }
    const home::TerminalRecord *terminal = m_link->mirror().terminals.find(key);
    return terminal ? home::cameraAddress(key, static_cast<quint16>(terminal->port)) : key;
}

// ---- the house --------------------------------------------------------------------------

void CRealPlay::RefreshCameras()
{
    if (!m_link)
        return;
    // Read before setCameras replaces the list that the selection refers to.
    const QString selected = m_cameraButtons.selectedKey();
    std::vector<QString> cameras = home::ui::ipCameraKeys(m_link->mirror().terminals);
    // The buttons take the list first, because the next line moves it away into the wall.
    m_cameraButtons.setCameras(cameras);
    m_wall->setCameras(std::move(cameras));
    showWallPage();

    const std::vector<QString> &keys = m_cameraButtons.cameras();
    const auto kept = std::find(keys.begin(), keys.end(), selected);
    if (!selected.isEmpty() && kept != keys.end()) {
        // The camera shown stays, on its page, playing on.
        const int index = static_cast<int>(kept - keys.begin());
        m_cameraButtons.pager().turnTo(index / home::ui::CameraButtons::kPerPage);
        m_cameraButtons.showPage();
        m_cameraButtons.slotPage().select(index % home::ui::CameraButtons::kPerPage);
        return;
    }
    // The camera shown went (or none was): it stops, and the page, as far
    // as it still goes, starts its first camera in the single view.
    if (!selected.isEmpty() && !m_wallShown && m_link)
        m_link->StopCamera(selected);
    m_singlePlaying = false;
    m_cameraButtons.slotPage().clearSelection();
    // The old page may lie beyond the shorter list: on page 2 with a last page of 1, it turns to
    // page 1.
    m_cameraButtons.pager().turnTo(std::min(m_cameraButtons.page(), m_cameraButtons.lastPage()));
    if (keys.empty()) {
        m_cameraButtons.showPage();
        m_view->ClearPicture();
        m_view->ShowTip(tr("No IP camera"));
        return;
    }
    // No camera is selected or started behind the wall; "single" then falls back to the wall's
    // first cell.
    if (m_wallShown) {
        m_cameraButtons.showPage();
        return;
    }
    ShowPage();
}

// In the single view stopping the camera is all that happens. The wall is also marked as held,
// which keeps the tour from turning pages until the alarm window hides or the user picks a view.
void CRealPlay::HoldForAlarm()
{
    StopCurrentCamera();
    if (!m_wallShown)
        return;
    m_wall->stop();
    m_tourTimer.stop();
    m_heldForAlarm = true;
    watchAlarmWindow();
}

void CRealPlay::ResumeAfterAlarm()
{
    // Hiding the alarm window has no effect once ShowWall or ShowSingleFrom has cleared the hold.
    if (!m_heldForAlarm)
        return;
    m_heldForAlarm = false;
    if (!m_wallShown)
        return;
    m_wall->start();
    if (m_touring)
        m_tourTimer.start();
}

// Looks the window up at each alarm, first below this window's topmost parent, then among the
// program's top-level windows. The filter moves along if another window is found, and a window
// already watched is left as it is.
void CRealPlay::watchAlarmWindow()
{
    // The alarm window belongs to the home screen, this window's opener.
    QWidget *root = this;
    while (root->parentWidget())
        root = root->parentWidget();
    QWidget *alarm = root->findChild<QWidget *>(QLatin1String(kAlarmWindowName));
    if (!alarm) {
        for (QWidget *window : QApplication::topLevelWidgets()) {
            if (window->objectName() == QLatin1String(kAlarmWindowName))
                alarm = window;
        }
    }
    if (!alarm || alarm == m_alarmWindow)
        return;
    if (m_alarmWindow)
        m_alarmWindow->removeEventFilter(this);
    m_alarmWindow = alarm;
    alarm->installEventFilter(this);
}

bool CRealPlay::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_alarmWindow && event->type() == QEvent::Hide)
        ResumeAfterAlarm();
    // The event is just observed here: the base class decides the result, so the alarm window
    // still handles its own hiding.
    return MyWidget::eventFilter(watched, event);
}

// Turns the pad state into the command of the matching skin button, so both share the checks in
// OnCommand. An idle pad sends nothing.
void CRealPlay::PadAction(int value)
{
    switch (m_padState) {
    case RoundPad::Up:
        OnCommand(QStringLiteral("top"), value);
        break;
    case RoundPad::Down:
        OnCommand(QStringLiteral("bottom"), value);
        break;
    case RoundPad::Left:
        OnCommand(QStringLiteral("left"), value);
        break;
    case RoundPad::Right:
        OnCommand(QStringLiteral("right"), value);
        break;
    case PadCentre:
        // The centre is a switch: the first press sends 1 and leaves the pad in PadCentre, the
        // next sends 0 and returns it to PadIdle.
        m_centreOn = !m_centreOn;
        OnCommand(QStringLiteral("mid"), m_centreOn ? 1 : 0);
        m_padState = m_centreOn ? PadCentre : PadIdle;
        break;
    default:
        break;
    }
}

void CRealPlay::mousePressEvent(QMouseEvent *event)
{
    const QPoint at = event->position().toPoint();
    if (m_wallShown || !m_pad.rect().contains(at))
        return;
    const RoundPad::Hit hit = m_pad.hitAt(at);
    switch (hit.zone) {
    case RoundPad::Zone::Centre:
        // PadAction chooses by m_padState, so the state is set first; it may change the state
        // again, hence the second repaint.
        m_padState = PadCentre;
        update();
        PadAction(MyPushButton::Pressed);
        update();
        return;
    case RoundPad::Zone::Ring:
        m_padState = hit.direction;
        break;
    case RoundPad::Zone::DeadBand:
        // Keeps the state of the last press and repeats its action.
        break;
    }
    PadAction(MyPushButton::Pressed);
    update();
}

void CRealPlay::mouseReleaseEvent(QMouseEvent *)
{
    if (m_wallShown)
        return;
    // Ends a direction wherever the mouse is let go, on the pad or off it. A centre that is
    // switched on stays lit until its next press.
    if (m_padState != PadCentre) {
        PadAction(MyPushButton::Released);
        m_padState = PadIdle;
    }
    update();
}

void CRealPlay::paintEvent(QPaintEvent *event)
{
    MyWidget::paintEvent(event);
    if (m_wallShown)
        return;
    QPainter painter(this);
    // The pad is painted by the window itself, not by a child widget, so it has to come after the
    // base class has drawn the background.
    m_pad.paint(painter, m_padState);
}
