#include "main/MainDlg.h"

#include "Controls.h"
#include "HelpPage.h"
#include "ModalWindow.h"
#include "MyPushButton.h"
#include "Palette.h"
#include "Pictures.h"
#include "clock/ClientClock.h"
#include "config/Log.h"
#include "config/SysSet.h"
#include "home/DeviceControl.h"
#include "home/Ke.h"
#include "home/SceneMa.h"
#include "home/TimeAuto.h"
#include "language/FontKeys.h"
#include "link/Client.h"
#include "ArmPictures.h"
#include "login/DisarmCheck.h"
#include "main/IdleGuard.h"
#include "main/NoticeList.h"
#include "mirror/NoticeLog.h"
#include "main/SnapImage.h"
#include "music/MusicPlay.h"
#include "security/AlarmMa.h"
#include "security/AlarmSearch.h"
#include "security/AlarmShow.h"
#include "settings/AppSettings.h"
#include "video/RealPlay.h"
#include "commands/Security.h"

#include <QCoreApplication>
#include <QLabel>

namespace {

using home::ui::FontRole;
using home::ui::palette::kCaption;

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

} // namespace

CMainDlg::CMainDlg(CClient &link)
    : MyWidget(nullptr, QStringLiteral("maindlg"))
    , m_link(link)
{
    LoadSkin(QStringLiteral("./skin/main.xml"));
    m_inOn = home::ui::controlOrStandIn<MyPushButton>(this, "inon");
    m_inOff = home::ui::controlOrStandIn<MyPushButton>(this, "inoff");
    m_outOn = home::ui::controlOrStandIn<MyPushButton>(this, "outon");
    m_outOff = home::ui::controlOrStandIn<MyPushButton>(this, "outoff");

    // The alarm window: a top-level popup, hidden until the link raises it
    // with an alarm.
    m_alarmWindow = new CAlarmShow(this, m_link);
    connect(&m_link.house(), &home::House::armStatesChanged, this, &CMainDlg::ShowArmState);
    // The server's texts go to the notice line of the window the user sees,
    // and into the list of the last ones.
    m_notices = new home::NoticeLog(m_link.house(), this);
    connect(&m_link.loginState(), &home::LoginState::stateChanged, this, &CMainDlg::ShowSignedIn);
    connect(&m_link.house(), &home::House::noticeText, this, [](const QString &text) {
        if (MyWidget *shown = MyWidget::topmostOpen())
            shown->ShowMessage(text);
    });
    // A clip that could not be recorded is told like a server notice: on the
    // notice line of the window on top, and kept in the notice log. Queued:
    // a clip that fails at its alarm fails before the alarm window it belongs
    // to comes up.
    connect(
        &m_link.clips(), &home::AlarmClips::failed, this,
        [this](const QString &, int, const QString &text) {
            if (MyWidget *shown = MyWidget::topmostOpen())
                shown->ShowMessage(text);
            m_notices->add(text);
        },
        Qt::QueuedConnection);
    m_snapImage = new CSnapImage(this);
    m_snapImage->hide();
    connect(&m_link, &CClient::pictureReceived, m_snapImage,
            [this](const QString &path) { m_snapImage->ShowPicture(path, false); });
    connect(&m_link, &CClient::showPictureRequested, m_snapImage,
            [this](const QString &path) { m_snapImage->ShowPicture(path, true); });

    RetranslateTexts();
    registerCommands();
    ShowArmState();

    SetRefreshPeriod(HeartbeatTicks);
    SetEveryTick(1);
    SetNoticePeriod(1);

    // The lock-screen values are the client's own; the settings window shows
    // and sends them with the server's settings.
    const home::AppSettings settings;
    m_link.SetLockScreen(settings.lockScreen(), settings.lockScreenTime());
    m_link.SetIdleHome(settings.idleHome());
    m_idleGuard = std::make_unique<IdleGuard>(*this, m_link);

    m_link.SetHeartbeatAnswered(true);
    home::ClientClock::advance(1);
}

CMainDlg::~CMainDlg() = default;

MyPushButton *CMainDlg::armButton(Group group, bool arm) const
{
    if (group == Indoor)
        return arm ? m_inOn : m_inOff;
    return arm ? m_outOn : m_outOff;
}

// ---- texts ---------------------------------------------------------------------------

void CMainDlg::setTexts()
{
    const auto caption = [](const char *label, const char *text) {
        return home::ui::TextEntry{.control = label, .text = text, .alignment = Qt::AlignCenter};
    };
    const auto armButton = [](const char *name, const char *text) {
        return home::ui::TextEntry{
            .control = name, .text = text, .font = FontRole::ButtonAtAppSize, .colour = kCaption};
    };
    // The ninth tile is music, help or the event log, whichever the skin has.
    const char *ninthTile = QT_TR_NOOP("Log-set");
    if (findChild<MyPushButton *>(QStringLiteral("music")))
        ninthTile = QT_TR_NOOP("Music");
    else if (findChild<MyPushButton *>(QStringLiteral("help")))
        ninthTile = QT_TR_NOOP("help");

    SetTexts({
        {.control = "poweroff", .text = QT_TR_NOOP("Exit"), .colour = kCaption},
        armButton("inon", QT_TR_NOOP("Indoor Alarm")),
        armButton("inoff", QT_TR_NOOP("Indoor Disarm")),
        armButton("outon", QT_TR_NOOP("Outdoor Alarm")),
        armButton("outoff", QT_TR_NOOP("Outdoor Disarm")),
        // The caption under each entry tile.
        caption("label1", QT_TR_NOOP("Monitor")),
        caption("label2", QT_TR_NOOP("Lighting")),
        caption("label3", QT_TR_NOOP("Curtain")),
        caption("label4", QT_TR_NOOP("Appliances")),
        caption("label10", QT_TR_NOOP("System-maindlg")),
        caption("label6", QT_TR_NOOP("Timing")),
        caption("label5", QT_TR_NOOP("Scene")),
        caption("label8", QT_TR_NOOP("Alarm Log")),
        caption("label7", QT_TR_NOOP("Defense Zone")),
        caption("label9", ninthTile),
        {.control = "signedin", .font = FontRole::ButtonAtAppSize, .alignment = Qt::AlignLeft | Qt::AlignVCenter},
    });

    // The language may move the arm buttons' captions to their bottom edge.
    bool isNumber = false;
    const int textOffset = home::FontKeys::downText().toInt(&isNumber);
    if (isNumber && textOffset != 0) {
        for (MyPushButton *button : {m_inOn, m_inOff, m_outOn, m_outOff})
            button->SetTextOffset(textOffset);
    }
}

void CMainDlg::ShowSignedIn()
{
    auto *label = findChild<QLabel *>(QStringLiteral("signedin"));
    if (!label)
        return;
    const QString user = m_link.userName();
    label->setText(m_link.loginState().isLoggedIn() && !user.isEmpty() ? tr("Signed in as %1").arg(user)
                                                                        : QString());
}

void CMainDlg::RetranslateTexts()
{
    RefillZoneTypeNames();
    setTexts();
    ShowSignedIn();
    setWindowTitle(tr("Zemra Smart Home"));
    m_alarmWindow->RetranslateTexts();
    // The settings menu refreshes its own texts with every language change.
}

void CMainDlg::RefillZoneTypeNames()
{
    QStringList &names = m_link.mirror().zoneTypeNames;
    names.clear();
    for (const char *name : kZoneTypeNames)
        names << tr(name);
}

// ---- commands ------------------------------------------------------------------------

void CMainDlg::registerCommands()
{
    // One line per control of the home screen. Each function window joins
    // with its line, opened modally over this window, e.g.
    //   table.on("lightma", [this] { home::ui::openModal<CDeviceControl>(this, m_link, 0); });
    // Controls without a line do nothing yet.
    home::ui::CommandTable &table = commands();
    table.on("help", [this] { OpenHelp(); });
    table.on("sysma", [this] { OpenSettingsMenu(); });
    table.on("lightma", [this] { home::ui::openModal<CDeviceControl>(this, m_link, CDeviceControl::Lights); });
    table.on("curtainma", [this] { home::ui::openModal<CDeviceControl>(this, m_link, CDeviceControl::Curtains); });
    table.on("elema", [this] { home::ui::openModal<CDeviceControl>(this, m_link, CDeviceControl::Appliances); });
    table.on("video", [this] { home::ui::openModal<CRealPlay>(this, m_link); });
    table.on("scenema", [this] { home::ui::openModal<CSceneMa>(this, m_link); });
    table.on("timema", [this] { home::ui::openModal<CTimeAuto>(this, m_link); });
    table.on("music", [this] { home::ui::openModal<CMusicPlay>(this, m_link); });
    table.on("alarmma", [this] { home::ui::openModal<CAlarmMa>(this, m_link); });
    table.on("alarmse", [this] { home::ui::openModal<CAlarmSearch>(this, m_link); });
    table.on("log", [this] { home::ui::openModal<CLog>(this, m_link); });
    table.on("ksdj", [this] { home::ui::openModal<CKe>(this); });
    table.on("notices", [this] { home::ui::openModal<CNoticeList>(this, *m_notices); });
    table.on("poweroff", [this] { LogInAgain(); });
    table.on("inon", [this] { SendArming(Indoor, true); });
    table.on("inoff", [this] { SendArming(Indoor, false); });
    table.on("outon", [this] { SendArming(Outdoor, true); });
    table.on("outoff", [this] { SendArming(Outdoor, false); });
}

void CMainDlg::OpenHelp()
{
    home::ui::openHelpPage(m_link.programDirectory());
}

void CMainDlg::OpenSettingsMenu()
{
    if (m_link.CheckLogin(m_link.userName(), m_link.password()) != CClient::AdvancedUser) {
        ShowMessage(tr("Not an advanced user, unable to set the system!"));
        return;
    }
    // Made on first use, kept while the home screen lives and only shown
    // again later; "Back" hides it.
    if (!m_settingsMenu)
        m_settingsMenu = new CSysSet(this, m_link);
    m_settingsMenu->activateWindow();
    m_settingsMenu->show();
    m_settingsMenu->raise();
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
    if (!arm && !m_disarmCheck.allow(this))
        return;
    // Sent whatever the group's state; the pictures change only when the
    // server reports the new state.
    home::SecurityCommands(m_link).armGroup(group, arm);
    if (!arm)
        m_disarmCheck.logDisarmed(group == Indoor ? QStringLiteral("Indoor zones disarmed")
                                                  : QStringLiteral("Outdoor zones disarmed"));
}

// ---- ticks ---------------------------------------------------------------------------------

void CMainDlg::OnTick(int kind)
{
    switch (kind) {
    case RefreshTick:
        m_link.HeartbeatTick();
        break;
    case EveryTick:
        home::ClientClock::advance(1);
        break;
    default:
        MyWidget::OnTick(kind);
        break;
    }
}

// ---- pictures ----------------------------------------------------------------------------

void CMainDlg::ShowArmState()
{
    const home::Mirror &mirror = m_link.mirror();
    // A report with an indoor state out of range is not used at all.
    if (home::ui::showArmPictures(m_inOn, m_inOff, mirror.indoorArmState))
        home::ui::showArmPictures(m_outOn, m_outOff, mirror.outdoorArmState);
}
