#include "RealPlay.h"

#include "Controls.h"
#include "MyPushButton.h"
#include "Palette.h"
#include "Pictures.h"
#include "PlayWidget.h"
#include "link/Client.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPainter>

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
constexpr int kStopCode = 13;

// The pan/tilt pad: drawn at (515, 70)-(755, 311) from pictures designed 240
// pixels wide, with the centre key within 35, the ring from 45 to 113.
constexpr int kPadDesignWidth = 240;
constexpr RoundPad::Radii kPadRadii{.centre = 35, .ringInner = 45, .ringOuter = 113};
const QRect kPadRect(QPoint(515, 70), QPoint(755, 311));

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
    m_cameraButtons.adopt(this);
    SetTexts({
        {.control = "reback", .text = QT_TR_NOOP("Back"), .colour = home::ui::palette::kCaption},
        {.control = "title", .text = QT_TR_NOOP("Cameras")},
    });

    const QRect videoArea = home::ui::controlOrStandIn<QLabel>(this, "video")->geometry();
    LoadPadPictures();
    m_view = new CPlayWidget(this);
    m_view->setGeometry(videoArea);

    std::vector<QString> cameras;
    for (const auto &[key, terminal] : m_link->mirror().terminals) {
        if (terminal.isIpCamera())
            cameras.push_back(key);
    }
    if (cameras.empty())
        m_view->ShowTip(tr("No IP camera"));
    m_cameraButtons.setCameras(std::move(cameras));

    registerCommands();
    ShowPage();

    // At once, as the alarm is announced: the camera is stopped before the
    // alarm window comes up and plays the zone's camera.
    connect(&link.house(), &home::House::alarmRaising, this, &CRealPlay::StopCurrentCamera, Qt::DirectConnection);
}

CRealPlay::~CRealPlay()
{
    // The link may already be gone when the program ends; its cameras went with it.
    StopCurrentCamera();
}

void CRealPlay::registerCommands()
{
    home::ui::CommandTable &table = commands();
    table.on("reback", [this] { close(); });
    table.onPaging(
        m_cameraButtons.pager(), [this] { return m_cameraButtons.lastPage(); },
        [this] {
            StopCurrentCamera();
            ShowPage();
        });
    for (const MoveCommand &move : kMoveCommands) {
        table.on(move.name, [this, code = move.code](int value) {
            if (CurrentCamera() < 0)
                return;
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
    table.onMatch([this](const QString &name, int) {
        if (!name.contains(QLatin1String("video")))
            return false;
        SelectCamera(name);
        return true;
    });
}

void CRealPlay::OnCommand(const QString &name, int value)
{
    if (auto *button = findChild<MyPushButton *>(name); button && !button->IsEnable())
        return;
    MyWidget::OnCommand(name, value);
}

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

void CRealPlay::ShowPage()
{
    m_cameraButtons.showPage();
    if (m_cameraButtons.camerasOnPage() == 0)
        return;
    // The page's first camera plays.
    m_cameraButtons.slotPage().select(0);
    if (m_link)
        m_link->OpenCamera(m_cameraButtons.selectedKey(), m_view);
}

void CRealPlay::SelectCamera(const QString &name)
{
    // Only the page's buttons that carry a camera select one.
    const std::optional<int> slot = m_cameraButtons.slotOfName(name);
    if (!slot)
        return;
    home::ui::SlotPage &cameraSlots = m_cameraButtons.slotPage();
    if (*slot == CurrentCamera()) {
        cameraSlots.button(*slot)->SetImageIndex(MyPushButton::PressedPicture);
        return;
    }
    if (!m_link)
        return;
    if (CurrentCamera() >= 0)
        m_link->StopCamera(m_cameraButtons.selectedKey());
    cameraSlots.select(*slot);
    m_link->OpenCamera(m_cameraButtons.selectedKey(), m_view);
}

void CRealPlay::SendToCurrent(int code)
{
    if (m_link)
        m_link->CameraCommand(m_cameraButtons.selectedKey(), code, 0);
}

void CRealPlay::StopCurrentCamera()
{
    if (CurrentCamera() >= 0 && m_link)
        m_link->StopCamera(m_cameraButtons.selectedKey());
}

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
    if (!m_pad.rect().contains(at))
        return;
    const RoundPad::Hit hit = m_pad.hitAt(at);
    switch (hit.zone) {
    case RoundPad::Zone::Centre:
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
    if (m_padState != PadCentre) {
        PadAction(MyPushButton::Released);
        m_padState = PadIdle;
    }
    update();
}

void CRealPlay::paintEvent(QPaintEvent *event)
{
    MyWidget::paintEvent(event);
    QPainter painter(this);
    m_pad.paint(painter, m_padState);
}
