/*
 * Builds the system settings window and carries its values between the controls, the link, the
 * local settings file and the server. Construction loads the skin, finds the controls in it, fills
 * them from the link and asks the server for its settings and version; the answers come back as
 * signals from the house and rewrite the fields. The state of the on and off buttons lives in
 * their pictures, which saving reads back. A triggered zone lights its button until that zone's
 * own timer runs out. Leaving by the back button gathers everything, stores it, sends it and
 * closes the window.
 */
#include "AllSet.h"

#include "Controls.h"
#include "Fonts.h"
#include "MessageBoxes.h"
#include "runtime/Release.h"
#include "MyEdit.h"
#include "MyPushButton.h"
#include "Palette.h"
#include "commands/Configuration.h"
#include "link/Client.h"
#include "login/RemoteDomainLookup.h"
#include "secret/Passwords.h"
#include "settings/AppSettings.h"

#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>

namespace {

using home::ui::FontRole;

// The zone row along the bottom.
constexpr int kZoneLeft = 135;
constexpr int kZoneTop = 338;
constexpr int kZoneStep = 67;
// With a step of 67 and a width of 60, neighbouring buttons stand 7 pixels apart: the first begins
// at 135, the second at 202.
constexpr int kZoneWidth = 60;
constexpr int kZoneHeight = 45;
const QColor kZoneText(250, 250, 250);

// The refresh tick comes every five seconds; each tick asks again who answers
// the discovery broadcast.
constexpr int kDiscoveryTicks = 5;

// In a Qt input mask a 0 is a digit that may be left blank, so an edit nobody touched yields only
// the separators, which sendClock relies on.
constexpr char kTimeMask[] = "0000-00-00 00:00:00";

// The lock-screen time is edited in minutes and kept in seconds.
constexpr int kSecondsPerMinute = 60;

// Reads a field as a whole number, with spaces around it ignored. Empty text, letters or a value
// too large for an int all give 0; a negative number passes through, so callers that need a lower
// bound apply it themselves.
int numberIn(const QLineEdit *edit)
{
    bool ok = false;
    const int value = edit->text().trimmed().toInt(&ok);
    return ok ? value : 0;
}

// Cuts the lookup suffix from the end of an address, whatever its case: with the suffix ".lan",
// "House.LAN" becomes "House". An address without the suffix, or an empty suffix, comes back
// whole.
QString withoutSuffix(const QString &address, const QString &suffix)
{
    if (!suffix.isEmpty() && address.endsWith(suffix, Qt::CaseInsensitive))
        return address.left(address.size() - suffix.size());
    return address;
}

// Read from the settings at each call, so a changed suffix counts the next time an address is
// shown.
QString lookupSuffix()
{
    return home::login::LookupConfig::fromSettings().suffix;
}

} // namespace

// The order of the steps matters: the skin must be loaded before its controls can be looked up,
// the controls must be there before texts and values go into them, and the zone list must be built
// before a page of it is shown. Without a protector from the caller the program's shared one is
// used.
CAllSet::CAllSet(QWidget *parent, CClient &link, const home::PasswordProtector *protector)
    : MyWidget(parent, QStringLiteral("allset"))
    , m_link(&link)
    , m_protector(protector ? protector : &home::passwordProtector())
{
    LoadSkin(QStringLiteral("./skin/sysset.xml"));
    for (int zone = 0; zone < ZoneCount; ++zone) {
        // One timer per zone rather than per button, so a zone keeps its own flash time when the
        // page turns. The zone travels in the timer's name, "time3" for zone 3, which OnAlarmTime
        // takes apart again.
        QTimer &timer = m_zoneTimers[zone];
        timer.setObjectName(QStringLiteral("time%1").arg(zone));
        connect(&timer, &QTimer::timeout, this, &CAllSet::OnAlarmTime);
    }
    takeControls();
    setTexts();
    makeZoneButtons();
    registerCommands();

    // The fields first show the settings the link already holds, so the window is filled before
    // the server answers.
    ShowSettings(link.settingsCopy());
    showZonePage();
    // The signals are connected before anything is asked, so that no answer comes while nobody
    // listens. The beginSettings sent next is matched by the endSettings in save().
    followHouse();
    home::ConfigurationCommands(link).beginSettings();
    SetRefreshPeriod(kDiscoveryTicks);
    link.BroadcastDiscovery();
    home::ConfigurationCommands(link).askServerVersion();
}

void CAllSet::followHouse()
{
    // The alarm timing and lock fields are rewritten only when the server
    // sends its settings; between those, what the user types stays.
    home::House &house = m_link->house();
    // Each arrival of settings overwrites the alarm and lock fields, including what was typed and
    // not yet saved. The window is the connection's context, so the lambda is no longer called
    // once the window is destroyed.
    connect(&house, &home::House::settingsChanged, this, [this] {
        if (m_link)
            ShowSettings(m_link->settingsCopy());
    });
    connect(&house, &home::House::serverVersionReceived, this, &CAllSet::ShowServerVersion);
    connect(&house, &home::House::zoneTriggered, this, &CAllSet::FlashZone);
    connect(&house, &home::House::hostFound, this, &CAllSet::ShowFoundHost);
}

// Gives the controls of the skin their captions and fonts by name. QT_TR_NOOP only marks a text
// for translation, so the entries keep the source text.
void CAllSet::setTexts()
{
    constexpr Qt::Alignment kLabel = Qt::AlignLeft | Qt::AlignVCenter;
    const auto heading = [](const char *control, const char *text) {
        return home::ui::TextEntry{.control = control, .text = text, .alignment = Qt::AlignLeft | Qt::AlignVCenter};
    };
    const auto field = [](const char *control, const char *text) {
        return home::ui::TextEntry{.control = control, .text = text, .font = FontRole::ButtonAtAppSize,
                                   .alignment = Qt::AlignLeft | Qt::AlignVCenter, .fitMargin = 2};
    };
    const auto command = [](const char *control, const char *text) {
        return home::ui::TextEntry{.control = control, .text = text, .colour = home::ui::palette::kLightCaption,
                                   .fitMargin = 8};
    };
    SetTexts({
        heading("label1", QT_TR_NOOP("Sysetem Information")),
        heading("label2", QT_TR_NOOP("Alarm time setting")),
        heading("label3", QT_TR_NOOP("Data Backup")),
        field("label4", QT_TR_NOOP("Time Settings:")),
        field("label5", QT_TR_NOOP("Server version:")),
        field("label6", QT_TR_NOOP("Client version:")),
        field("label7", QT_TR_NOOP("Avaliable host:")),
        field("label8", QT_TR_NOOP("Repeat alarm time:")),
        field("label9", QT_TR_NOOP("Indoor alarm delay time:")),
        field("label10", QT_TR_NOOP("Outdoor alarm delay time:")),
        field("label11", QT_TR_NOOP("Pre-alarm time:")),
        field("label12", QT_TR_NOOP("User:")),
        field("label13", QT_TR_NOOP("Password:")),
        field("label14", QT_TR_NOOP("Lock screen:")),
        field("label15", QT_TR_NOOP("On")),
        field("label16", QT_TR_NOOP("Off")),
        field("label17", QT_TR_NOOP("min")),
        field("label19", QT_TR_NOOP("Home screen when idle (s):")),
        field("label20", QT_TR_NOOP("Sign in automatically")),
        field("label21", QT_TR_NOOP("Ask who disarms")),
        {.control = "label18", .text = QT_TR_NOOP("Zones light up here while they are triggered"),
         .font = FontRole::ButtonAtAppSize, .alignment = Qt::AlignCenter, .fitMargin = 4},
        {.control = "title", .text = QT_TR_NOOP("System settings")},
        command("databack", QT_TR_NOOP("Backup")),
        command("reback", QT_TR_NOOP("Back")),
        command("sysrestore", QT_TR_NOOP("Reload")),
        {.control = "versionshow", .font = FontRole::ButtonAtAppSize, .alignment = kLabel},
        {.control = "versionclient", .font = FontRole::ButtonAtAppSize, .alignment = kLabel},
        {.control = "servercombo", .font = FontRole::Button},
        {.control = "suretime", .font = FontRole::ButtonAtAppSize},
        {.control = "alarmsecond", .font = FontRole::ButtonAtAppSize},
        {.control = "outtime", .font = FontRole::ButtonAtAppSize},
        {.control = "intime", .font = FontRole::ButtonAtAppSize},
        {.control = "locktime", .font = FontRole::ButtonAtAppSize},
        {.control = "idlehome", .font = FontRole::ButtonAtAppSize},
        {.control = "loguseredit", .font = FontRole::ButtonAtAppSize},
        {.control = "logpassedit", .font = FontRole::ButtonAtAppSize},
    });
    // The masked edit is made in code and is not among the named entries, so its font is set here;
    // takeControls must have run for it to exist.
    if (m_time)
        m_time->setFont(home::ui::fontFor(FontRole::ButtonAtAppSize));
}

// Looks up the controls by their skin names and fills in what the client knows itself: its
// version, address, login, idle time and sign-in choices. What the server decides is left to
// ShowSettings.
void CAllSet::takeControls()
{
    using home::ui::controlOrStandIn;
    m_user = controlOrStandIn<QLineEdit>(this, "loguseredit");
    m_password = controlOrStandIn<QLineEdit>(this, "logpassedit");
    m_preAlarm = controlOrStandIn<QLineEdit>(this, "suretime");
    m_repeat = controlOrStandIn<QLineEdit>(this, "alarmsecond");
    m_outdoor = controlOrStandIn<QLineEdit>(this, "outtime");
    m_indoor = controlOrStandIn<QLineEdit>(this, "intime");
    m_lockTime = controlOrStandIn<QLineEdit>(this, "locktime");
    m_idleHome = controlOrStandIn<QLineEdit>(this, "idlehome");
    m_idleHome->setText(QString::number(m_link->idleHomeSeconds()));
    m_server = controlOrStandIn<QLineEdit>(this, "servercombo");
    m_lock = controlOrStandIn<MyPushButton>(this, "lock");
    m_noLock = controlOrStandIn<MyPushButton>(this, "nolock");
    m_autoSignIn = controlOrStandIn<MyPushButton>(this, "bauto");
    m_askWhoDisarms = controlOrStandIn<MyPushButton>(this, "bask");
    {
        const home::AppSettings file;
        const auto show = [](MyPushButton *button, bool on) {
            button->SetImageIndex(on ? MyPushButton::PressedPicture : MyPushButton::NormalPicture);
        };
        // Automatic sign-in shows as on only if the login is kept as well. With autoSignIn set but
        // keepSignedIn not, the button shows off, and saving then writes it as off.
        show(m_autoSignIn, file.keepSignedIn() && file.autoSignIn());
        show(m_askWhoDisarms, file.askWhoDisarms());
    }
    m_serverVersion = controlOrStandIn<QLabel>(this, "versionshow");
    m_clientVersion = controlOrStandIn<QLabel>(this, "versionclient");

    for (QLabel *version : {m_serverVersion, m_clientVersion})
        version->setStyleSheet(QStringLiteral("color: white;"));
    // The version of this client, shown beside the server's.
    m_clientVersion->setText(QLatin1String(home::release::kVersion));

    // The address as displayed is remembered because save() compares the field with it: an
    // untouched field must not count as a new address, even when the link's own address carries
    // the suffix.
    m_shownAddress = withoutSuffix(m_link->serverAddress(), lookupSuffix());
    m_server->setText(m_shownAddress);
    m_user->setText(m_link->userName());
    m_password->setText(m_link->password());
    m_password->setEchoMode(QLineEdit::Password);

    // The date and time are typed into a masked edit in the skin's place.
    QLineEdit *place = controlOrStandIn<QLineEdit>(this, "systemtime");
    place->hide();
    m_time = new CMyEdit(this);
    m_time->setGeometry(place->geometry());
    m_time->setInputMask(QLatin1String(kTimeMask));
    // The edit appears only where the skin gives its place a width; a skin with a zero width there
    // leaves it out.
    m_time->setVisible(place->width() > 0);
}

// Makes one row of buttons and collects the zones they page through. The list is taken from the
// mirror at this moment, while the window is being built.
void CAllSet::makeZoneButtons()
{
    home::ui::SlotLayout layout;
    layout.count = ZoneButtonCount;
    layout.place = [](int i) { return QRect(kZoneLeft + i * kZoneStep, kZoneTop, kZoneWidth, kZoneHeight); };
    layout.normalPicture = QStringLiteral("device.png");
    layout.selectedPicture = QStringLiteral("device2.png");
    layout.font = FontRole::Button;
    layout.textColour = kZoneText;
    m_zoneButtons.make(this, layout);

    // The defence zones the server watches: armed, or announced in any way.
    const home::Mirror &mirror = m_link->mirror();
    for (const auto &[zone, record] : mirror.zones) {
        // A zone number later indexes m_zoneTimers, so anything outside 0 to ZoneCount - 1 must be
        // kept out of the list.
        if (zone < 0 || zone >= ZoneCount)
            continue;
        if (record.isWatched())
            m_zones.push_back(zone);
    }
}

void CAllSet::registerCommands()
{
    home::ui::CommandTable &table = commands();
    table.on("lock", [this] { setLock(true); });
    table.on("nolock", [this] { setLock(false); });
    // The pager belongs to m_zoneButtons, a member of this window, so the reference held by the
    // lambda stays good as long as the window. The last page is worked out from the list's size at
    // each call.
    home::ui::Pager &pager = m_zoneButtons.pager();
    table.onPaging(
        pager, [this, &pager] { return pager.lastPageFor(static_cast<int>(m_zones.size())); },
        [this] { showZonePage(); });
    table.on("databack", [this] {
        confirmBackupOrRestore(tr("Backup"),
                       tr("Backup the settings will cover the before backup data, are you sure to backup?"), true);
    });
    table.on("sysrestore", [this] {
        confirmBackupOrRestore(tr("Restore"),
                       tr("Restore the backup will return to backed up data, are you sure to restore?"), false);
    });
    table.on("editip", [] {});
    // The button captioned "Back" is the one that saves; save() also closes the window.
    table.on("reback", [this] { save(); });
}

// ---- zones ---------------------------------------------------------------------------

void CAllSet::showZonePage()
{
    for (int i = 0; i < ZoneButtonCount; ++i) {
        // The cast to an unsigned type lets one comparison catch both ends: a negative index would
        // become a huge number and hide the slot like one past the end of the list.
        const std::size_t k = static_cast<std::size_t>(m_zoneButtons.indexOf(i));
        if (k >= m_zones.size()) {
            m_zoneButtons.hideSlot(i);
            continue;
        }
        // Zones count from 0 inside the program and from 1 on the screen, so zone 4 is labelled
        // "5".
        const QString label = QString::number(m_zones[k] + 1);
        MyPushButton *button = m_zoneButtons.button(i);
        // The one-based label doubles as the object name by which FlashZone and OnAlarmTime find
        // the button, so the three must keep the same numbering. The picture set below follows the
        // zone's timer: while it still runs the button shows pressed.
        button->setObjectName(label);
        // A zone still lit from before the page turned starts dark here.
        button->SetImageIndex(m_zoneTimers[m_zones[k]].isActive() ? MyPushButton::PressedPicture
                                                                  : MyPushButton::NormalPicture);
        m_zoneButtons.showItem(i, m_zones[k], label);
    }
}

// Lights the button of a triggered zone and starts its timer; a further trigger while it is lit
// starts the time afresh. For a zone on another page nothing is started, so turning to that page
// later shows it unlit.
void CAllSet::FlashZone(int zoneId)
{
    if (zoneId < 0 || zoneId >= ZoneCount)
        return;
    // Only a zone on the page shown lights up.
    const QString name = QString::number(zoneId + 1);
    for (int i = 0; i < ZoneButtonCount; ++i) {
        MyPushButton *button = m_zoneButtons.button(i);
        // A hidden slot keeps the name it had on an earlier page, because showZonePage skips it
        // before naming it. The name alone could therefore match a button that no longer stands
        // for the zone.
        if (button->isHidden() || button->objectName() != name)
            continue;
        button->SetImageIndex(MyPushButton::PressedPicture);
        m_zoneTimers[zoneId].start(FlashMs);
        return;
    }
}

// Serves all the zone timers and tells them apart by the sender's name, so it has to be reached
// through a timer's signal; a direct call finds no sender and returns.
void CAllSet::OnAlarmTime()
{
    const auto *timer = qobject_cast<QTimer *>(sender());
    if (!timer)
        return;
    bool ok = false;
    const int zone = timer->objectName().remove(QStringLiteral("time")).toInt(&ok);
    if (!ok || zone < 0 || zone >= ZoneCount)
        return;
    // Stopping the timer ends the flash after one timeout and lets showZonePage see the zone as
    // unlit.
    m_zoneTimers[zone].stop();
    const QString name = QString::number(zone + 1);
    // The page may have turned since the zone was lit; then no button may bear its name, and
    // stopping the timer was all there was to do.
    for (int i = 0; i < ZoneButtonCount; ++i) {
        MyPushButton *button = m_zoneButtons.button(i);
        if (button->objectName() == name)
            button->SetImageIndex(MyPushButton::NormalPicture);
    }
}

// ---- what the server sends ----------------------------------------------------------

void CAllSet::ShowSettings(const home::ServerSettings &settings)
{
    m_repeat->setText(QString::number(settings.repeatAlarmTime()));
    m_indoor->setText(QString::number(settings.indoorAlarmDelay()));
    m_outdoor->setText(QString::number(settings.outdoorAlarmDelay()));
    m_preAlarm->setText(QString::number(settings.preAlarmTime()));
    setLock(settings.locksScreen());
    // Whole minutes only, by integer division: 300 seconds show as 5, and 90 show as 1.
    m_lockTime->setText(QString::number(settings.lockScreenSeconds() / kSecondsPerMinute));
}

void CAllSet::ShowServerVersion(const QString &version)
{
    // A long version text takes a smaller size rather than losing its end.
    m_serverVersion->setFont(
        home::ui::Fonts::fittingWidth(home::ui::fontFor(FontRole::ButtonAtAppSize), version, m_serverVersion->width() - 4));
    m_serverVersion->setText(version);
}

// Offers a house that answered the broadcast as the address, but only into an empty field.
// m_shownAddress is left as it was, so on saving, a found host that differs from it is treated as
// a new address and the link moves there.
void CAllSet::ShowFoundHost(const QString &host)
{
    // A typed or shown address is never replaced by a house that answered.
    if (!m_server->text().isEmpty())
        return;
    // Anyone on the network can answer: only a plausible host name is shown.
    if (host.isEmpty() || host.size() > MaxHostNameLength)
        return;
    for (const QChar c : host) {
        if (!c.isPrint() || c.isSpace())
            return;
    }
    m_server->setText(withoutSuffix(host, lookupSuffix()));
}

void CAllSet::changeEvent(QEvent *event)
{
    MyWidget::changeEvent(event);
    // The version's font depends on the length of its text, so it is fitted again after the base
    // class has handled the change. The null test covers a change that comes before the controls
    // are taken.
    if (event->type() == QEvent::LanguageChange && m_serverVersion)
        ShowServerVersion(m_serverVersion->text());
}

void CAllSet::OnTick(int kind)
{
    MyWidget::OnTick(kind);
    if (m_link)
        m_link->BroadcastDiscovery();
}

// ---- commands ---------------------------------------------------------------------

void CAllSet::setLock(bool on)
{
    m_lock->SetImageIndex(on ? MyPushButton::PressedPicture : MyPushButton::NormalPicture);
    m_noLock->SetImageIndex(on ? MyPushButton::NormalPicture : MyPushButton::PressedPicture);
}

void CAllSet::confirmBackupOrRestore(const QString &action, const QString &question, bool backup)
{
    // The link is tested after the question is answered, not before, so the test holds for the
    // moment the command is sent.
    if (!home::ui::confirmAction(this, tr("warning"), question, action, tr("Cancel")) || !m_link)
        return;
    home::ConfigurationCommands commands(*m_link);
    if (backup)
        commands.backUpData();
    else
        commands.restoreData();
}

// ---- saving -------------------------------------------------------------------------

home::ServerSettings CAllSet::settingsFromControls() const
{
    // Everything the window does not show travels back as the last settings
    // brought it.
    home::ServerSettings settings = m_link->settingsCopy();
    settings.setPreAlarmTime(numberIn(m_preAlarm));
    // An empty or unreadable field reads as 0, which the lower bound turns into at least
    // MinimumRepeatTime; the other times are taken as numberIn gives them.
    settings.setRepeatAlarmTime(std::max(numberIn(m_repeat), MinimumRepeatTime));
    // The reverse of ShowSettings: the pressed "lock" button means on, and 5 minutes become 300
    // seconds.
    settings.setLockScreen(m_lock->ImageIndex() == MyPushButton::PressedPicture,
                           numberIn(m_lockTime) * kSecondsPerMinute);
    settings.setOutdoorAlarmDelay(numberIn(m_outdoor));
    settings.setIndoorAlarmDelay(numberIn(m_indoor));
    return settings;
}

// Writes the client's own file. The server's login is touched only when it changed, and an emptied
// address field leaves the stored address in place.
void CAllSet::writeSettingsFile(bool credentialsChanged)
{
    home::AppSettings file;
    if (!m_server->text().isEmpty())
        file.setServerIp(m_server->text());
    if (credentialsChanged) {
        file.setServerUser(m_user->text());
        // The password is kept in the protected form the sign-in uses.
        file.setServerPass(*m_protector, m_password->text());
    }
    file.setVolume(m_link->volume());

    // Signing in by itself needs the login kept, as the sign-in window keeps
    // it: the account of this window, the password protected.
    const bool automatic = m_autoSignIn->ImageIndex() == MyPushButton::PressedPicture;
    // The kept login is rewritten when automatic sign-in is newly turned on or the login changed;
    // otherwise the one already kept stays. Turning the choice off clears only the automatic flag
    // and leaves the kept login alone.
    if (automatic && (!file.keepSignedIn() || !file.autoSignIn() || credentialsChanged)) {
        file.setKeepSignedIn(true);
        file.setLogUser(m_user->text());
        file.setLogPass(*m_protector, m_password->text());
    }
    file.setAutoSignIn(automatic);
    file.setAskWhoDisarms(m_askWhoDisarms->ImageIndex() == MyPushButton::PressedPicture);
}

void CAllSet::sendClock()
{
    // "yyyy-MM-dd hh:mm[:ss]" in any punctuation; an untouched edit has no
    // numbers and sets nothing.
    const QStringList parts = m_time->text().split(QRegularExpression(QStringLiteral("[^0-9]")), Qt::SkipEmptyParts);
    // Year, month, day, hour and minute are the least that makes a time. "2024-05-06 07:08:"
    // splits into five parts and goes out with 0 seconds, while "2024-05" gives two and sends
    // nothing.
    if (parts.size() < 5)
        return;
    int numbers[6] = {};
    for (int i = 0; i < 6 && i < parts.size(); ++i)
        numbers[i] = parts.at(i).toInt();
    home::ConfigurationCommands(*m_link).setServerClock(numbers[0], numbers[1], numbers[2], numbers[3], numbers[4],
                                                        numbers[5]);
}

// Runs when the user leaves by the back button. The values are first gathered from the controls,
// then given to the link and the local file, then sent to the server, and only at the end may the
// link change its address. Without a link there is nowhere to save to, and the window just closes.
void CAllSet::save()
{
    if (!m_link) {
        close();
        return;
    }
    CClient &link = *m_link;
    const home::ServerSettings settings = settingsFromControls();
    link.SetLockScreen(settings.locksScreen(), settings.lockScreenSeconds());
    link.systemSettings().store(settings);

    // Compared before the link is given the new name and password below; afterwards the two would
    // be equal and the change would go unnoticed.
    const bool credentialsChanged = m_user->text() != link.userName() || m_password->text() != link.password();
    writeSettingsFile(credentialsChanged);
    if (credentialsChanged) {
        link.SetUserName(m_user->text());
        link.SetPassword(m_password->text());
        link.ReloadTables();
    }

    // The return to the home screen is the client's own setting, beside the
    // lock screen; 0 or less (or no number) never returns.
    const int idleHome = std::max(numberIn(m_idleHome), 0);
    link.SetIdleHome(idleHome);

    // The lock screen and idle values already given to the running link are also written to the
    // local file.
    home::AppSettings file;
    file.setLockScreen(settings.locksScreen());
    file.setLockScreenTime(settings.lockScreenSeconds());
    file.setIdleHome(idleHome);

    // Everything for the server goes out before the link may move to
    // another address.
    home::ConfigurationCommands(link).saveSettings(settings);
    sendClock();
    home::ConfigurationCommands(link).endSettings();

    // A new address (not the one shown, and not emptied) makes the link
    // reconnect there.
    const QString address = m_server->text().trimmed();
    if (!address.isEmpty() && address != m_shownAddress) {
        // The address is set before the connection is dropped, so that the link reconnects to the
        // new one and not to the old.
        link.SetServerAddress(address);
        link.DropConnection();
        link.ReloadTables();
    }
    close();
}
