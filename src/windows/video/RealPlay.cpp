#include "RealPlay.h"

#include "CaseInsensitivePath.h"
#include "Fonts.h"
#include "MyPushButton.h"
#include "PlayWidget.h"
#include "link/Client.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>

using home::video::PanTiltPad;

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

// Values an auto-repeating button sends: 1 at the press and while held, 0 at
// a short release, 12 at the release after repeating.
constexpr int kPressed = 1;
constexpr int kReleased = 0;
constexpr int kReleasedAfterRepeat = 12;

// The pad's pictures by pad state, named as the files were first named; the
// lookup ignores case.
constexpr const char *kPadPictures[6] = {
    "image/music_Normal.png",     "image/music_play_Up.png",    "image/music_play_down.png",
    "image/music_play_left.png",  "image/music_play_right.png", "image/music_play.png",
};

const char kVideoPrefix[] = "video";

// The pad pictures live in the program's folder; the program runs there, so
// the working directory serves when the binary sits elsewhere (tools, tests).
QString padPicturePath(const char *name)
{
    const QString relative = QString::fromLatin1(name);
    const QString beside = home::ui::existingPathIgnoringCase(QCoreApplication::applicationDirPath()
                                                              + QLatin1Char('/') + relative);
    if (QFileInfo::exists(beside))
        return beside;
    return home::ui::existingPathIgnoringCase(QStringLiteral("./") + relative);
}

} // namespace

CRealPlay::CRealPlay(QWidget *parent, CClient *link)
    : MyWidget(parent, QStringLiteral("realpaly"))
    , m_link(link ? link : CClient::Instance())
{
    LoadSkin(QStringLiteral("./skin/video.xml"));
    SetUpTexts();

    auto *videoArea = findChild<QLabel *>(QStringLiteral("video"));
    if (!videoArea)
        videoArea = new QLabel(this);
    m_rcVideo = videoArea->geometry();

    LoadPadPictures();

    m_pView = new CPlayWidget(this);
    m_pView->setGeometry(m_rcVideo);

    for (const auto &[key, terminal] : m_link->mirror().terminals) {
        if (terminal.kind == home::TerminalRecord::kIpCamera)
            m_cameras.push_back(key);
    }
    if (m_cameras.empty())
        m_pView->ShowTip(tr("No IP camera"));

    ShowPage(0);
}

CRealPlay::~CRealPlay()
{
    // The link may already be gone when the program ends; its cameras went with it.
    if (m_iCurrent >= 0 && m_link)
        m_link->StopCamera(CurrentKey());
    m_iCurrent = -1;
}

void CRealPlay::SetUpTexts()
{
    const QFont buttonFont = home::ui::Fonts::button();
    if (auto *back = findChild<MyPushButton *>(QStringLiteral("reback"))) {
        back->SetTextColor(QColor(200, 200, 200));
        back->SetText(tr("Back"));
        back->setFont(buttonFont);
    }
    if (auto *title = findChild<QLabel *>(QStringLiteral("title"))) {
        title->setFont(buttonFont);
        title->setText(tr("Cameras"));
    }
}

void CRealPlay::LoadPadPictures()
{
    for (int state = 0; state < int(m_padPictures.size()); ++state)
        m_padPictures[state] = QPixmap(padPicturePath(kPadPictures[state]));
}

MyPushButton *CRealPlay::CameraButton(int number) const
{
    return findChild<MyPushButton *>(QString::asprintf("video%d", number));
}

QString CRealPlay::CurrentKey() const
{
    if (m_iCurrent < 0 || m_iCurrent >= m_pageButtons.size())
        return {};
    return m_pageButtons.at(m_iCurrent)->userText;
}

void CRealPlay::ShowPage(int page)
{
    m_pageButtons.clear();
    m_iPage = page;
    for (int i = 0; i < CamerasPerPage; ++i) {
        MyPushButton *button = CameraButton(i + 1);
        if (!button)
            continue;
        const int cameraIndex = page * CamerasPerPage + i;
        if (cameraIndex >= int(m_cameras.size())) {
            button->SetImage(3, QStringLiteral("./image/video3.png"));
            button->SetEnable(false);
            disconnect(button, &MyPushButton::excute, button, &MyPushButton::SetImageIndex);
            continue;
        }
        button->SetEnable(true);
        button->userText = m_cameras.at(cameraIndex);
        m_pageButtons.append(button);
        if (i == 0) {
            button->SetImageIndex(1);
            if (m_link)
                m_link->OpenCamera(button->userText, m_pView);
            m_iCurrent = 0;
        }
    }
}

void CRealPlay::ChangePage(int page)
{
    if (m_iCurrent >= 0 && m_link)
        m_link->StopCamera(CurrentKey());
    ShowPage(page);
}

void CRealPlay::SelectCamera(const QString &name)
{
    bool isNumber = false;
    const int number = QString(name).remove(QLatin1String(kVideoPrefix)).toInt(&isNumber);
    // Only the page's active buttons carry a camera.
    if (!isNumber || number < 1 || number > m_pageButtons.size())
        return;
    MyPushButton *button = m_pageButtons.at(number - 1);
    if (number - 1 == m_iCurrent) {
        button->SetImageIndex(1);
        return;
    }
    if (!m_link)
        return;
    const int previous = m_iCurrent;
    m_iCurrent = number - 1;
    if (previous >= 0 && previous < m_pageButtons.size()) {
        MyPushButton *old = m_pageButtons.at(previous);
        old->SetImageIndex(0);
        m_link->StopCamera(old->userText);
    }
    button->SetImageIndex(1);
    m_link->OpenCamera(button->userText, m_pView);
}

void CRealPlay::SendToCurrent(int code)
{
    if (m_link)
        m_link->CameraCommand(CurrentKey(), code, 0);
}

void CRealPlay::OnCommand(const QString &name, int value)
{
    if (auto *button = findChild<MyPushButton *>(name); button && !button->IsEnable())
        return;

    if (name == QLatin1String("reback")) {
        close();
        return;
    }
    if (name == QLatin1String("leftpage")) {
        if (m_iPage >= 1)
            ChangePage(m_iPage - 1);
        return;
    }
    if (name == QLatin1String("rightpage")) {
        if ((m_iPage + 1) * CamerasPerPage < int(m_cameras.size()))
            ChangePage(m_iPage + 1);
        return;
    }
    for (const MoveCommand &move : kMoveCommands) {
        if (name != QLatin1String(move.name))
            continue;
        if (m_iCurrent < 0)
            return;
        if (value == kPressed)
            SendToCurrent(move.code);
        else if (value == kReleased || value == kReleasedAfterRepeat)
            SendToCurrent(kStopCode);
        return;
    }
    if (name == QLatin1String("mid")) {
        if (m_iCurrent >= 0)
            SendToCurrent(value == 1 ? CentreOnCode : CentreOffCode);
        return;
    }
    if (name.contains(QLatin1String(kVideoPrefix))) {
        auto *button = findChild<MyPushButton *>(name);
        if (button && button->IsEnable())
            SelectCamera(name);
    }
}

void CRealPlay::StopCurrentCamera()
{
    if (m_iCurrent >= 0 && m_link)
        m_link->StopCamera(CurrentKey());
}

void CRealPlay::PadAction(int value)
{
    switch (m_iPadState) {
    case PanTiltPad::Up:
        OnCommand(QStringLiteral("top"), value);
        break;
    case PanTiltPad::Down:
        OnCommand(QStringLiteral("bottom"), value);
        break;
    case PanTiltPad::Left:
        OnCommand(QStringLiteral("left"), value);
        break;
    case PanTiltPad::Right:
        OnCommand(QStringLiteral("right"), value);
        break;
    case PanTiltPad::Centre:
        m_iCenterToggle = 1 - m_iCenterToggle;
        OnCommand(QStringLiteral("mid"), m_iCenterToggle);
        m_iPadState = m_iCenterToggle == 1 ? PanTiltPad::Centre : PanTiltPad::None;
        break;
    default:
        break;
    }
}

void CRealPlay::mousePressEvent(QMouseEvent *event)
{
    const PanTiltPad::Hit hit = m_pad.hitAt(event->position().toPoint());
    switch (hit.zone) {
    case PanTiltPad::Zone::Outside:
        return;
    case PanTiltPad::Zone::Centre:
        m_iPadState = PanTiltPad::Centre;
        update();
        PadAction(kPressed);
        update();
        return;
    case PanTiltPad::Zone::Ring:
        m_iPadState = hit.direction;
        break;
    case PanTiltPad::Zone::DeadBand:
        // Keeps the state of the last press and repeats its action.
        break;
    }
    PadAction(kPressed);
    update();
}

void CRealPlay::mouseReleaseEvent(QMouseEvent *)
{
    if (m_iPadState != PanTiltPad::Centre) {
        PadAction(kReleased);
        m_iPadState = PanTiltPad::None;
    }
    update();
}

void CRealPlay::paintEvent(QPaintEvent *event)
{
    MyWidget::paintEvent(event);
    const QPixmap &picture = m_padPictures.at(m_iPadState);
    if (picture.isNull())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawPixmap(m_pad.rect(), picture);
}
