#include "main/MainDlg.h"

#include "Fonts.h"
#include "ModalWindow.h"
#include "MyPushButton.h"
#include "clock/ClientClock.h"
#include "home/SceneMa.h"
#include "language/FontKeys.h"
#include "link/Client.h"
#include "main/ArmPictures.h"
#include "main/SnapImage.h"
#include "mediaplayer/MediaPlayer.h"
#include "settings/AppSettings.h"
#include "video/RealPlay.h"
#include "SkinLoader.h"
#include "wire/Messages.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QLabel>
#include <QUrl>

#include <functional>
#include <iterator>

namespace {

const QColor kButtonTextColour(200, 200, 200);

// The zone device types in type-number order; the zone windows show them
// through the link's list.
const char *const kZoneTypeNames[] = {
    QT_TRANSLATE_NOOP("CMainDlg", "Infrared sensor"),
    QT_TRANSLATE_NOOP("CMainDlg", "Smoke sensor"),
    QT_TRANSLATE_NOOP("CMainDlg", "Door magnetic"),
    QT_TRANSLATE_NOOP("CMainDlg", "Window magnetic"),
    QT_TRANSLATE_NOOP("CMainDlg", "Gas"),
    QT_TRANSLATE_NOOP("CMainDlg", "Photoelectric beam detector"),
    QT_TRANSLATE_NOOP("CMainDlg", "Infrared grating"),
    QT_TRANSLATE_NOOP("CMainDlg", "Emergency button"),
    QT_TRANSLATE_NOOP("CMainDlg", "glass broke"),
    QT_TRANSLATE_NOOP("CMainDlg", "Vibration detection"),
};

// The caption under each entry tile.
struct TileCaption
{
    const char *label;
    const char *text;
};
const TileCaption kTileCaptions[] = {
    {"label1", QT_TRANSLATE_NOOP("CMainDlg", "Monitor")},
    {"label2", QT_TRANSLATE_NOOP("CMainDlg", "Lighting")},
    {"label3", QT_TRANSLATE_NOOP("CMainDlg", "Curtain")},
    {"label4", QT_TRANSLATE_NOOP("CMainDlg", "Appliances")},
    {"label10", QT_TRANSLATE_NOOP("CMainDlg", "System-maindlg")},
    {"label6", QT_TRANSLATE_NOOP("CMainDlg", "Timing")},
    {"label5", QT_TRANSLATE_NOOP("CMainDlg", "Scene")},
    {"label8", QT_TRANSLATE_NOOP("CMainDlg", "Alarm Log")},
    {"label7", QT_TRANSLATE_NOOP("CMainDlg", "Defense Zone")},
};

QFont fontA()
{
    return home::ui::Fonts::button();
}

QFont fontB()
{
    return home::ui::Fonts::buttonAtAppSize();
}

void setPictures(MyPushButton *button, const home::ButtonPictures &pictures)
{
    if (!button)
        return;
    button->SetImage(0, home::ui::imagePath(pictures.normal));
    button->SetImage(1, home::ui::imagePath(pictures.pressed));
}

} // namespace

CMainDlg::CMainDlg()
    : MyWidget(nullptr, QStringLiteral("maindlg"))
{
    CClient *link = CClient::Instance();
    link->SetMainWindow(this);

    LoadSkin(QStringLiteral("./skin/main.xml"));
    m_inOn = findChild<MyPushButton *>(QStringLiteral("inon"));
    m_inOff = findChild<MyPushButton *>(QStringLiteral("inoff"));
    m_outOn = findChild<MyPushButton *>(QStringLiteral("outon"));
    m_outOff = findChild<MyPushButton *>(QStringLiteral("outoff"));

    // The alarm window, a top-level popup that the link raises with every
    // alarm, joins here once it exists; until then no alarm window is found
    // and the media-player library has no window of it to use.
    m_snapImage = new CSnapImage(this);
    m_snapImage->hide();
    connect(link, &CClient::pictureReceived, m_snapImage,
            [this](const QString &path) { m_snapImage->ShowPicture(path, false); });
    connect(link, &CClient::showPictureRequested, m_snapImage,
            [this](const QString &path) { m_snapImage->ShowPicture(path, true); });

    RetranslateTexts();
    ShowArmState();

    SetRefreshPeriod(HeartbeatTicks);
    SetEveryTick(1);
    SetNoticePeriod(1);

    // The lock-screen values are the client's own; the settings window shows
    // and sends them with the server's settings.
    const home::AppSettings settings;
    link->SetLockScreen(settings.lockScreen(), settings.lockScreenTime());

    link->SetHeartbeatAnswered(true);
    home::ClientClock::advance(1);
}

CMainDlg::~CMainDlg()
{
    m_settingsMenu.reset();
    home::mediaplayer::Context_Wnd(0);
    home::mediaplayer::Context_Done();
    // The link, and the camera clients it owns, go with the main window.
    CClient::DestroyInstance();
}

MyPushButton *CMainDlg::armButton(Group group, bool arm) const
{
    if (group == Indoor)
        return arm ? m_inOn : m_inOff;
    return arm ? m_outOn : m_outOff;
}

// ---- commands ------------------------------------------------------------------------

void CMainDlg::OnCommand(const QString &name, int value)
{
    Q_UNUSED(value);
    struct Command
    {
        const char *control;
        std::function<void()> run;
    };
    // One line per control of the home screen. Each function window joins
    // with its line, opened modally over this window, e.g.
    //   {"lightma", [this] { home::ui::openModal<CDeviceControl>(this, 0); }},
    // Controls without a line do nothing yet.
    const Command commands[] = {
        {"help", [this] { OpenHelp(); }},
        {"sysma", [this] { OpenSettingsMenu(); }},
        {"video", [this] { home::ui::openModal<CRealPlay>(this); }},
        {"scenema", [this] { home::ui::openModal<CSceneMa>(this); }},
        {"poweroff", [this] { LogInAgain(); }},
        {"inon", [this] { SendArming(Indoor, true); }},
        {"inoff", [this] { SendArming(Indoor, false); }},
        {"outon", [this] { SendArming(Outdoor, true); }},
        {"outoff", [this] { SendArming(Outdoor, false); }},
    };
    for (const Command &command : commands) {
        if (name == QLatin1String(command.control)) {
            command.run();
            return;
        }
    }
}

void CMainDlg::OpenHelp()
{
    // A missing page or no viewer goes unreported.
    const QString page = CClient::Instance()->programDirectory() + QStringLiteral("help.html");
    QDesktopServices::openUrl(QUrl::fromLocalFile(page));
}

void CMainDlg::OpenSettingsMenu()
{
    CClient *link = CClient::Instance();
    if (link->CheckLogin(link->userName(), link->password()) != CClient::AdvancedUser) {
        ShowMessage(tr("Not an advanced user, unable to set the system!"));
        return;
    }
    // The settings menu is made here on first use and then only shown
    // again; until it exists an advanced user gets nothing.
    if (m_settingsMenu) {
        m_settingsMenu->show();
        m_settingsMenu->activateWindow();
    }
}

void CMainDlg::LogInAgain()
{
    if (m_loginPrompt && m_loginPrompt(this, *this))
        return;
    // Nobody logged in: the program ends as it does when the first login
    // window is left without a login.
    QCoreApplication::exit(1);
}

void CMainDlg::SendArming(Group group, bool arm)
{
    // Sent whatever the group's state; the pictures change only when the
    // server reports the new state.
    CClient::Instance()->Send(
        wire::makeNotice(wire::NoticeCode::GroupArming, wire::groupArmingValue(group, arm)));
}

// ---- ticks ---------------------------------------------------------------------------------

void CMainDlg::OnTick(int kind)
{
    switch (kind) {
    case 1:
        CClient::Instance()->HeartbeatTick();
        break;
    case 2:
        home::ClientClock::advance(1);
        break;
    default:
        MyWidget::OnTick(kind);
        break;
    }
}

// ---- pictures and texts ----------------------------------------------------------------

void CMainDlg::ShowArmState()
{
    const home::Mirror &mirror = CClient::Instance()->mirror();
    const auto indoor = home::armPicturesFor(mirror.indoorArmState);
    // A report with an indoor state out of range is not used at all.
    if (!indoor)
        return;
    setPictures(m_inOn, indoor->arm);
    setPictures(m_inOff, indoor->disarm);

    const auto outdoor = home::armPicturesFor(mirror.outdoorArmState);
    if (!outdoor)
        return;
    setPictures(m_outOn, outdoor->arm);
    setPictures(m_outOff, outdoor->disarm);
}

QRect CMainDlg::MainGeometry() const
{
    return geometry();
}

void CMainDlg::RetranslateTexts()
{
    RefillZoneTypeNames();

    if (auto *exit = findChild<MyPushButton *>(QStringLiteral("poweroff"))) {
        exit->SetTextColor(kButtonTextColour);
        exit->SetText(tr("Exit"));
        exit->setFont(fontA());
    }

    bool isNumber = false;
    const int textOffset = home::FontKeys::downText().toInt(&isNumber);
    const struct
    {
        MyPushButton *button;
        QString text;
    } armButtons[] = {
        {m_inOn, tr("Indoor Alarm")},
        {m_inOff, tr("Indoor Disarm")},
        {m_outOn, tr("Outdoor Alarm")},
        {m_outOff, tr("Outdoor Disarm")},
    };
    for (const auto &[button, text] : armButtons) {
        if (!button)
            continue;
        button->setFont(fontB());
        button->SetText(text);
        button->SetTextColor(kButtonTextColour);
        if (isNumber && textOffset != 0)
            button->SetTextOffset(textOffset);
    }

    const auto setCaption = [this](const char *label, const QString &text) {
        if (auto *caption = findChild<QLabel *>(QLatin1String(label))) {
            caption->setFont(fontA());
            caption->setAlignment(Qt::AlignCenter);
            caption->setText(text);
        }
    };
    for (const TileCaption &tile : kTileCaptions)
        setCaption(tile.label, tr(tile.text));
    // The ninth tile is music, help or the event log, whichever the skin has.
    if (findChild<MyPushButton *>(QStringLiteral("music")))
        setCaption("label9", tr("Music"));
    else if (findChild<MyPushButton *>(QStringLiteral("help")))
        setCaption("label9", tr("help"));
    else
        setCaption("label9", tr("Log-set"));

    setWindowTitle(tr("Zemra Smart Home"));
    // The alarm window and the settings menu refresh their texts here once
    // they exist.
}

void CMainDlg::RefillZoneTypeNames()
{
    QStringList &names = CClient::Instance()->mirror().zoneTypeNames;
    names.clear();
    for (const char *name : kZoneTypeNames)
        names << tr(name);
}
