// The system settings window: what it shows from the settings the server
// sent, what "Back" sends and writes (settings, clock, account, address), the
// discovery answer, backup and restore, and the zone row that lights up while
// the server reports a zone triggered.
#include "ConfigWindowFixture.h"

#include "MessageBytes.h"
#include "MyEdit.h"
#include "MyPushButton.h"
#include "config/AllSet.h"
#include "link/Client.h"
#include "settings/AppSettings.h"
#include "wire/Messages.h"

#include <cstring>

#include <QAbstractButton>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QTimerEvent>
#include <QUdpSocket>

#include <cstring>
#include <optional>

using namespace configtest;

namespace {

// Drives a real CAllSet window through its named edits and buttons, then checks what came of it in
// the messages that reached the server, the client's state and the settings file. A test first
// prepares the client, the zone mirror or the settings file, then calls open(), since the window
// fills itself from them while opening. Tests that check a save drain the opening messages with
// sentByWindow(), edit, click "reback" and decode what arrived. The parameterized fixtures run one
// such path over a table of cases, while the zone and news tests call the window directly or let
// the server send.
constexpr int kNotice = static_cast<int>(wire::MessageType::Notice);
constexpr int kRequest = static_cast<int>(wire::MessageType::Request);
constexpr int kSettings = static_cast<int>(wire::MessageType::SystemSettings);

// Holds the one window under test. The helpers that read or change the window go through `window`,
// so open() has to come before them. Messages decode into std::optional, so a test can tell an
// absent message from one with zero values.
class SystemSettings : public ConfigWindowTest
{
protected:
    void SetUp() override
    {
        // The base comes first because client() belongs to it. The account set here is the one the
        // window shows, and the one that the tests of saving expect to find in the settings file.
        ConfigWindowTest::SetUp();
        client().SetUserName(QStringLiteral("admin"));
        client().SetPassword(QStringLiteral("admin123"));
    }

    void TearDown() override
    {
        // The window was opened on the base fixture's protector and works with its client, so it
        // has to be gone before the base tears those down.
        window.reset();
        ConfigWindowTest::TearDown();
    }

    // The new window is built before the assignment destroys an earlier one. A test that reopens
    // the window calls window.reset() first, so that two never exist together.
    CAllSet &open()
    {
        window = openWindow<CAllSet>(protector.get());
        return *window;
    }

    // Puts the record straight into the client's mirror, with no server involved. `zone` counts
    // from 0 while the buttons count from 1, so zone 2 appears as "3". Fields not set here stay
    // zero, and a second call for the same zone replaces the first record.
    void addZone(int zone, bool armed, std::uint16_t notify = 0)
    {
        wire::ZoneRecord record{};
        record.armed = armed ? 1 : 0;
        record.notificationFlags = notify;
        mirror().zones.insertOrReplace(zone, record);
    }

    // The name must be that of an existing QLineEdit, as the pointer found is used unchecked.
    // setText() raises textChanged but not textEdited, so this is not the same as keystrokes.
    void type(const char *edit, const QString &text) { window->findChild<QLineEdit *>(QLatin1String(edit))->setText(text); }
    QString shown(const char *edit) const { return window->findChild<QLineEdit *>(QLatin1String(edit))->text(); }

    // The zone row: the buttons shown, by their names ("-" for a hidden one).
    QStringList zoneRow() const
    {
        QStringList row;
        for (int i = 0; i < CAllSet::ZoneButtonCount; ++i) {
            MyPushButton *b = window->zoneButton(i);
            // isHidden() asks about the button itself and not about its parents, so the result
            // does not depend on the window being on screen. A hidden button keeps its place,
            // which leaves the row at ZoneButtonCount entries. Zone 2 gives "3/3", as both the
            // object name and the caption follow the zone.
            row << (b->isHidden() ? QStringLiteral("-") : b->objectName() + QLatin1Char('/') + b->Text());
        }
        return row;
    }

    // Lets zone `zone`'s three seconds run out without waiting for them.
    void runOutFlash(int zone)
    {
        const QTimer &timer = window->zoneTimer(zone);
        ASSERT_TRUE(timer.isActive());
        // QTimer answers a timer event that carries its own id as if the time had run out, and
        // sendEvent() delivers it before returning. The id exists only while the timer runs, hence
        // the check above. The const_cast is needed because zoneTimer() hands out a const
        // reference.
        QTimerEvent event(timer.timerId());
        QCoreApplication::sendEvent(const_cast<QTimer *>(&timer), &event);
    }

    // The SystemSettings message among `sent`.
    static std::optional<wire::SystemSettings> settingsIn(const QList<linktest::SentMessage> &sent)
    {
        // The first match wins. An empty result means either that no such message was sent or that
        // its bytes could not be decoded, so the callers' ASSERT_TRUE covers both.
        for (const linktest::SentMessage &m : sent) {
            if (m.type == kSettings)
                return wire::readMessage<wire::SystemSettings>(m.bytes.constData(), m.bytes.size());
        }
        return std::nullopt;
    }

    // The text of the clock Notice among `sent`, if one was sent.
    static std::optional<QString> clockIn(const QList<linktest::SentMessage> &sent)
    {
        for (const linktest::SentMessage &m : sent) {
            // Opening and leaving the window are Notices too, so the type alone does not pick out
            // the clock; the subcode has to match as well.
            if (m.type != kNotice || m.subcode != static_cast<int>(wire::NoticeCode::ServerTime))
                continue;
            const auto notice = wire::readMessage<wire::Notice>(m.bytes.constData(), m.bytes.size());
            return notice ? std::optional<QString>(wire::readText(notice->text)) : std::nullopt;
        }
        return std::nullopt;
    }

    std::unique_ptr<CAllSet> window;
};

// ---- opening ----------------------------------------------------------------------

TEST_F(SystemSettings, OpeningAnnouncesTheWindowAndAsksForTheServerVersion)
{
    connectToServer();
    open();
    const QList<linktest::SentMessage> sent = sentByWindow();
    // This stops the test on a wrong count, because the lines below index sent[0] and sent[1]. The
    // order is part of the check: the notice goes before the request.
    ASSERT_EQ(typesOf(sent), (QList<int>{kNotice, kRequest}));
    EXPECT_EQ(sent[0].subcode, static_cast<int>(wire::NoticeCode::ConfigWindow));
    EXPECT_EQ(sent[0].argument, wire::kConfigWindowOpened);
    EXPECT_EQ(sent[1].subcode, static_cast<int>(wire::RequestCode::ServerVersion));
    EXPECT_EQ(sent[1].argument, -1);
}

TEST_F(SystemSettings, ShowsTheStoredSettingsTheAccountAndTheVersions)
{
    wire::SystemSettings settings = wire::makeMessage<wire::SystemSettings>();
    settings.preAlarmTime = 30;
    settings.repeatAlarmTime = 60;
    settings.outdoorAlarmDelay = 20;
    settings.indoorAlarmDelay = 40;
    client().systemSettings().store(settings);
    // The client keeps the lock time at sixty times what the edit shows: 300 appears as 5 below,
    // and saving multiplies it back.
    client().SetLockScreen(true, 300);
    client().SetServerAddress(QStringLiteral("192.168.1.20"));
    open();
    EXPECT_EQ(shown("suretime"), QStringLiteral("30"));
    EXPECT_EQ(shown("alarmsecond"), QStringLiteral("60"));
    EXPECT_EQ(shown("outtime"), QStringLiteral("20"));
    EXPECT_EQ(shown("intime"), QStringLiteral("40"));
    EXPECT_EQ(shown("locktime"), QStringLiteral("5"));
    // "lock" and "nolock" act as a pair in which image 1 marks the chosen one, so both are
    // checked.
    EXPECT_EQ(button(window.get(), "lock")->ImageIndex(), 1);
    EXPECT_EQ(button(window.get(), "nolock")->ImageIndex(), 0);
    EXPECT_EQ(window->serverEdit()->text(), QStringLiteral("192.168.1.20"));
    EXPECT_EQ(window->userEdit()->text(), QStringLiteral("admin"));
    EXPECT_EQ(window->passwordEdit()->echoMode(), QLineEdit::Password);
    EXPECT_EQ(window->findChild<QLabel *>(QStringLiteral("versionclient"))->text(), QStringLiteral("V2.3"));

    window->ShowServerVersion(QStringLiteral("Home server 2.3"));
    EXPECT_EQ(window->serverVersionLabel()->text(), QStringLiteral("Home server 2.3"));
}

TEST_F(SystemSettings, OddValuesFromTheServerAreShownAsTheyAre)
{
    wire::SystemSettings settings = wire::makeMessage<wire::SystemSettings>();
    settings.preAlarmTime = -5;
    settings.repeatAlarmTime = std::numeric_limits<std::int32_t>::max();
    // The flag is not limited to 0 and 1: a 7 marks "lock" just as a 1 would.
    settings.lockScreen = 7;
    // Integer division in C++ truncates toward zero, so -61 / 60 shows as -1; rounding down would
    // give -2.
    settings.lockScreenTime = -61;
    open();
    window->ShowSettings(settings);
    EXPECT_EQ(shown("suretime"), QStringLiteral("-5"));
    EXPECT_EQ(shown("alarmsecond"), QStringLiteral("2147483647"));
    EXPECT_EQ(button(window.get(), "lock")->ImageIndex(), 1);
    EXPECT_EQ(shown("locktime"), QStringLiteral("-1"));
}

// ---- saving ------------------------------------------------------------------------

struct SaveCase
{
    const char *name;
    // Texts as typed into the edits. They may be empty or no number at all, which is why they are
    // not ints.
    const char *repeat, *preAlarm, *lockTime;
    bool lock;
    // Values expected in the message. The repeat time is raised to at least 10, the pre-alarm time
    // passes through even when negative, and the lock time is sixty times the typed number.
    int repeatSent, preAlarmSent, lockTimeSent;
};

class SystemSettingsSave : public SystemSettings, public ::testing::WithParamInterface<SaveCase>
{
};

TEST_P(SystemSettingsSave, SendsTheEditedSettingsWithTheServersTexts)
{
    const SaveCase &c = GetParam();
    wire::SystemSettings fromServer = wire::makeMessage<wire::SystemSettings>();
    // The test types nothing into these two texts. They must travel from the settings stored in
    // the link into the message that is sent, or a save would wipe them on the server.
    wire::writeText(fromServer.serverText1, QStringLiteral("first"));
    wire::writeText(fromServer.serverText2, QStringLiteral("second"));
    client().systemSettings().store(fromServer);
    connectToServer();
    open();
    (void)sentByWindow();
    type("alarmsecond", QLatin1String(c.repeat));
    type("suretime", QLatin1String(c.preAlarm));
    type("locktime", QLatin1String(c.lockTime));
    // The two delays get different numbers so that a swap of indoor and outdoor would show.
    type("intime", QStringLiteral("12"));
    type("outtime", QStringLiteral("34"));
    click(window.get(), c.lock ? "lock" : "nolock");
    click(window.get(), "reback");

    const QList<linktest::SentMessage> sent = sentByWindow();
    // The settings go before the leaving notice. The exact list also proves that no clock notice
    // was sent, as the time edit was not touched.
    ASSERT_EQ(typesOf(sent), (QList<int>{kSettings, kNotice}));
    EXPECT_EQ(sent[1].subcode, static_cast<int>(wire::NoticeCode::ConfigWindow));
    EXPECT_EQ(sent[1].argument, wire::kConfigWindowLeft);
    const std::optional<wire::SystemSettings> s = settingsIn(sent);
    ASSERT_TRUE(s);
    EXPECT_EQ(s->repeatAlarmTime, c.repeatSent);
    EXPECT_EQ(s->preAlarmTime, c.preAlarmSent);
    EXPECT_EQ(s->indoorAlarmDelay, 12);
    EXPECT_EQ(s->outdoorAlarmDelay, 34);
    EXPECT_EQ(s->lockScreen, c.lock ? 1 : 0);
    EXPECT_EQ(s->lockScreenTime, c.lockTimeSent);
    EXPECT_EQ(wire::readText(s->serverText1), QStringLiteral("first"));
    EXPECT_EQ(wire::readText(s->serverText2), QStringLiteral("second"));
    // The link keeps what was sent; the lock screen goes to the settings file.
    EXPECT_EQ(client().settingsCopy().repeatAlarmTime(), c.repeatSent);
    EXPECT_EQ(stored(QStringLiteral("bLockScreen")).toInt(), c.lock ? 1 : 0);
    EXPECT_EQ(stored(QStringLiteral("LockScreenTime")).toInt(), c.lockTimeSent);
    // "reback" hides the window but does not destroy it; the fixture still owns it, so its edits
    // can be read after a save.
    EXPECT_TRUE(window->isHidden());
}

TEST_F(SystemSettings, ServerTextsThatFillTheirFieldsGoBackEndedByAZero)
{
    // The server filled both fields to the last byte, with no zero: one text
    // ends in a two-byte character that the shortening must not split.
    wire::SystemSettings fromServer = wire::makeMessage<wire::SystemSettings>();
    const QByteArray first(sizeof fromServer.serverText1, 'a');
    // With a field of N bytes this is N - 2 letters, and the two bytes of the last character fill
    // it exactly. Cutting at N - 1 to make room for the zero would leave the first half of that
    // character behind.
    QByteArray second(sizeof fromServer.serverText2 - 2, 'b');
    second += "\xc3\xa9"; // é
    // memcpy puts the bytes in as they are and size() leaves out QByteArray's own closing zero, so
    // the field really ends without one.
    std::memcpy(fromServer.serverText1, first.constData(), first.size());
    std::memcpy(fromServer.serverText2, second.constData(), second.size());
    client().systemSettings().store(fromServer);
    connectToServer();
    open();
    (void)sentByWindow();
    click(window.get(), "reback");

    const std::optional<wire::SystemSettings> s = settingsIn(sentByWindow());
    ASSERT_TRUE(s);
    // The whole field is compared, not just the text up to the zero, so leftover bytes behind the
    // end would fail too. Here the last letter gives way to the zero and the length stays the
    // same.
    EXPECT_EQ(QByteArray(s->serverText1, sizeof s->serverText1), first.left(first.size() - 1) + '\0');
    // "é" does not fit beside its zero: it goes whole, and zeros fill the rest.
    EXPECT_EQ(QByteArray(s->serverText2, sizeof s->serverText2), second.left(second.size() - 2) + QByteArray(2, '\0'));
}

// The text is turned into a number first and raised afterwards: "ab" becomes 0 and then 10, and
// "-4" becomes 10 too. The pre-alarm time has no such floor, so "-2" is sent as -2 and "x1" as 0.
INSTANTIATE_TEST_SUITE_P(Values, SystemSettingsSave,
                         ::testing::Values(SaveCase{"Plain", "60", "30", "5", true, 60, 30, 300},
                                           SaveCase{"RepeatBelowTenIsTen", "3", "30", "2", false, 10, 30, 120},
                                           SaveCase{"RepeatTenStays", "10", "0", "0", false, 10, 0, 0},
                                           SaveCase{"NotANumberIsZero", "ab", "x1", "", true, 10, 0, 0},
                                           SaveCase{"NegativeRepeatIsTen", "-4", "-2", "1", true, 10, -2, 60}),
                         CaseName());

struct ClockCase
{
    const char *name;
    std::optional<QString> typed; // none: the edit is left untouched
    std::optional<QString> sent;  // none: no clock notice
};

class SystemSettingsClock : public SystemSettings, public ::testing::WithParamInterface<ClockCase>
{
};

TEST_P(SystemSettingsClock, SetsTheServersClockFromTheTypedDate)
{
    const ClockCase &c = GetParam();
    connectToServer();
    open();
    (void)sentByWindow();
    if (c.typed)
        window->timeEdit()->setText(*c.typed);
    click(window.get(), "reback");
    // Comparing the optionals checks the text and its absence in one step: an empty `sent` matches
    // when no clock notice was found.
    EXPECT_EQ(clockIn(sentByWindow()), c.sent);
}

// A date with minutes is completed with ":00" seconds, while a date without a time sets no clock:
// it is not taken as midnight.
INSTANTIATE_TEST_SUITE_P(
    Dates, SystemSettingsClock,
    ::testing::Values(ClockCase{"Untouched", std::nullopt, std::nullopt},
                      ClockCase{"DateAndMinutes", QStringLiteral("2014-06-27 09:05"),
                                QStringLiteral("2014-06-27 09:05:00")},
                      ClockCase{"WithSeconds", QStringLiteral("2014-06-27 09:05:07"),
                                QStringLiteral("2014-06-27 09:05:07")},
                      ClockCase{"OnlyTheDate", QStringLiteral("2014-06-27"), std::nullopt}),
    CaseName());

TEST_F(SystemSettings, APasswordChangeWritesTheAccountProtectedAndReloads)
{
    // There is no connection here: the account is written on this side and does not need a server.
    open();
    window->passwordEdit()->setText(QStringLiteral("n3w-secret"));
    click(window.get(), "reback");
    EXPECT_EQ(client().password(), QStringLiteral("n3w-secret"));
    // The user name is written along with the password although the password alone was changed.
    EXPECT_EQ(stored(QStringLiteral("server/user")).toString(), QStringLiteral("admin"));
    const QString pass = stored(QStringLiteral("server/pass")).toString();
    EXPECT_FALSE(pass.isEmpty());
    EXPECT_FALSE(pass.contains(QStringLiteral("n3w-secret")));
    // A fresh AppSettings reads the file again, so this proves that the protected form was written
    // and that the same protector can turn it back into the password.
    EXPECT_EQ(home::AppSettings(settingsPath()).serverPass(*protector), QStringLiteral("n3w-secret"));
}

TEST_F(SystemSettings, TheReturnHomeTimeIsTheClientsOwnSetting)
{
    client().SetIdleHome(45);
    open();
    EXPECT_EQ(window->idleHomeEdit()->text(), QStringLiteral("45"));
    window->idleHomeEdit()->setText(QStringLiteral("-3"));
    click(window.get(), "reback");
    // A negative time becomes 0 both in the running client and in the file, so the two agree after
    // a save.
    EXPECT_EQ(client().idleHomeSeconds(), 0);
    EXPECT_EQ(stored(QStringLiteral("idlehome")).toInt(), 0);
}

TEST_F(SystemSettings, ThePanelsSwitchesAreKeptInTheSettingsFile)
{
    // One switch starts stored as on and the other has no entry, which counts as off. Each click
    // flips its switch, so the save has to write one change in each direction.
    store(QStringLiteral("askdisarm"), 1);
    open();
    EXPECT_EQ(button(window.get(), "bauto")->ImageIndex(), 0);
    EXPECT_EQ(button(window.get(), "bask")->ImageIndex(), 1);
    click(window.get(), "bauto");
    click(window.get(), "bask");
    click(window.get(), "reback");
    // Signing in by itself keeps this window's account, the password protected.
    EXPECT_EQ(stored(QStringLiteral("autologin")).toInt(), 1);
    EXPECT_EQ(stored(QStringLiteral("bsave")).toInt(), 1);
    EXPECT_EQ(stored(QStringLiteral("loguser")).toString(), window->userEdit()->text());
    EXPECT_FALSE(stored(QStringLiteral("logpass")).toString().contains(window->passwordEdit()->text()));
    EXPECT_EQ(home::AppSettings(settingsPath()).logPass(*protector), window->passwordEdit()->text());
    EXPECT_EQ(stored(QStringLiteral("askdisarm")).toInt(), 0);

    // The old window goes before the new one is built, so the images checked below come from what
    // was saved and not from the old buttons.
    window.reset();
    open();
    EXPECT_EQ(button(window.get(), "bauto")->ImageIndex(), 1);
    EXPECT_EQ(button(window.get(), "bask")->ImageIndex(), 0);
}

TEST_F(SystemSettings, NoAccountChangeWritesNoAccount)
{
    open();
    click(window.get(), "reback");
    EXPECT_FALSE(isStored(QStringLiteral("server/user")));
    EXPECT_FALSE(isStored(QStringLiteral("server/pass")));
    // This entry is written even when nothing was changed. It shows that the save did reach the
    // file, so the two missing account entries are not missing for want of a save.
    EXPECT_TRUE(isStored(QStringLiteral("server/VOLUME")));
}

struct AddressCase
{
    const char *name;
    const char *linkAddress;
    const char *suffix;       // the lookup service's domain suffix
    const char *shown;        // what the edit shows at opening
    const char *typed;        // null: left as shown
    const char *linkAfter;    // the link's address after saving
    const char *storedIp;     // "server/ip" after saving; null: not written
};

class SystemSettingsAddress : public SystemSettings, public ::testing::WithParamInterface<AddressCase>
{
};

TEST_P(SystemSettingsAddress, OnlyANewAddressMovesTheLink)
{
    const AddressCase &c = GetParam();
    // The suffix has to be in the file before open(), as it decides what the edit shows. Unlike
    // `typed` and `storedIp`, it must not be null, because its first character is read here.
    if (*c.suffix)
        store(QStringLiteral("lookup/suffix"), QLatin1String(c.suffix));
    client().SetServerAddress(QLatin1String(c.linkAddress));
    open();
    EXPECT_EQ(window->serverEdit()->text(), QLatin1String(c.shown));
    if (c.typed)
        window->serverEdit()->setText(QLatin1String(c.typed));
    click(window.get(), "reback");
    EXPECT_EQ(client().serverAddress(), QLatin1String(c.linkAfter));
    if (c.storedIp)
        EXPECT_EQ(stored(QStringLiteral("server/ip")).toString(), QLatin1String(c.storedIp));
    else
        EXPECT_FALSE(isStored(QStringLiteral("server/ip")));
}

// The link and the file can keep different forms of one address. In the suffixed case the edit
// shows "myhouse"; saving stores that short form as "server/ip", while the link keeps the full
// name. An unchanged address is still written to the file.
INSTANTIATE_TEST_SUITE_P(
    Addresses, SystemSettingsAddress,
    ::testing::Values(
        AddressCase{"Unchanged", "192.168.1.20", "", "192.168.1.20", nullptr, "192.168.1.20", "192.168.1.20"},
        AddressCase{"NewAddress", "192.168.1.20", "", "192.168.1.20", "10.0.0.7", "10.0.0.7", "10.0.0.7"},
        AddressCase{"SuffixedUnchanged", "myhouse.example.net", ".example.net", "myhouse", nullptr,
                    "myhouse.example.net", "myhouse"},
        AddressCase{"Emptied", "192.168.1.20", "", "192.168.1.20", "", "192.168.1.20", nullptr}),
    CaseName());

TEST_F(SystemSettings, ANewAddressReconnectsAfterTheSettingsWentToTheOldServer)
{
    connectToServer();
    open();
    (void)sentByWindow();
    window->serverEdit()->setText(QStringLiteral("10.0.0.7"));
    // Marks where the save begins, so that the messages from opening are left out of the count
    // below.
    const int before = server.received.size();
    click(window.get(), "reback");
    EXPECT_EQ(client().serverAddress(), QStringLiteral("10.0.0.7"));
    // The link drops through the event loop and not inside the click, so the test has to wait for
    // it.
    ASSERT_TRUE(QTest::qWaitFor([this] { return !client().isConnected(); }, 2000));
    // The old server got the settings and the leaving notice before the link moved.
    const auto arrived = [&] {
        QList<int> types;
        for (const linktest::SentMessage &m : server.received.mid(before))
            if (m.type == kSettings || (m.type == kNotice && m.argument == wire::kConfigWindowLeft))
                types << m.type;
        return types;
    };
    // The list is compared as a whole, so the order and the number of the two messages count.
    // Other messages may arrive in between, which the filter above leaves out.
    EXPECT_TRUE(QTest::qWaitFor([&] { return arrived() == QList<int>{kSettings, kNotice}; }, 2000)) << arrived().size();
}

// ---- discovery ------------------------------------------------------------------

TEST_F(SystemSettings, AFoundHostFillsOnlyAnEmptyAddress)
{
    store(QStringLiteral("lookup/suffix"), QStringLiteral(".example.net"));
    client().SetServerAddress(QStringLiteral("192.168.1.20"));
    open();
    window->ShowFoundHost(QStringLiteral("otherhouse.example.net"));
    EXPECT_EQ(window->serverEdit()->text(), QStringLiteral("192.168.1.20"));
    // The same answer is given twice. The first time the edit holds text and must keep it; once
    // emptied, it takes the answer, shortened by the suffix as the link's address would be.
    window->serverEdit()->clear();
    window->ShowFoundHost(QStringLiteral("otherhouse.example.net"));
    EXPECT_EQ(window->serverEdit()->text(), QStringLiteral("otherhouse"));
}

struct FoundHostCase
{
    const char *name;
    QString answer;
    QString shown;
};

class SystemSettingsFoundHost : public SystemSettings, public ::testing::WithParamInterface<FoundHostCase>
{
};

TEST_P(SystemSettingsFoundHost, OnlyAPlausibleHostNameIsShown)
{
    const FoundHostCase &c = GetParam();
    open();
    // Found hosts go into an empty edit only. Without this, text already there could keep an
    // answer out, and the refusal would prove nothing.
    window->serverEdit()->clear();
    window->ShowFoundHost(c.answer);
    EXPECT_EQ(window->serverEdit()->text(), c.shown);
}

// An answer is taken whole or not at all: 253 characters pass, and 254 leave the edit empty where
// cutting would have filled it.
INSTANTIATE_TEST_SUITE_P(
    Answers, SystemSettingsFoundHost,
    ::testing::Values(FoundHostCase{"Name", QStringLiteral("homeserver-1"), QStringLiteral("homeserver-1")},
                      FoundHostCase{"Empty", QString(), QString()},
                      FoundHostCase{"LongestName", QString(253, QLatin1Char('a')), QString(253, QLatin1Char('a'))},
                      FoundHostCase{"TooLong", QString(254, QLatin1Char('a')), QString()},
                      FoundHostCase{"ControlCharacters", QStringLiteral("home\x01\x02"), QString()},
                      FoundHostCase{"Spaces", QStringLiteral("my home"), QString()}),
    CaseName());

// ---- backup and restore -------------------------------------------------------------

struct BackupCase
{
    const char *name;
    const char *command;
    bool accept;
    QList<int> sent;
};

class SystemSettingsBackup : public SystemSettings, public ::testing::WithParamInterface<BackupCase>
{
};

TEST_P(SystemSettingsBackup, AsksFirst)
{
    const BackupCase &c = GetParam();
    connectToServer();
    open();
    (void)sentByWindow();
    QString title;
    // The click does not return while the box is open, so the second function has to answer the
    // box from inside that modal run.
    duringModalRun([&] { click(window.get(), c.command); },
                   [&] {
                       auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
                       ASSERT_NE(box, nullptr);
                       title = box->windowTitle();
                       const QList<QAbstractButton *> buttons = box->buttons();
                       for (QAbstractButton *b : buttons) {
                           // Buttons are told apart by role, so the test does not depend on their
                           // captions. With `accept` false, the button without the accept role is
                           // the one pressed.
                           const bool isAccept = box->buttonRole(b) == QMessageBox::AcceptRole;
                           if (isAccept == c.accept)
                               b->click();
                       }
                   });
    EXPECT_EQ(title, QStringLiteral("warning"));
    // The whole list is compared, so a cancelled question must send nothing at all.
    EXPECT_EQ(typesOf(sentByWindow()), c.sent);
}

INSTANTIATE_TEST_SUITE_P(
    Commands, SystemSettingsBackup,
    ::testing::Values(BackupCase{"Backup", "databack", true, {static_cast<int>(wire::MessageType::DataBackup)}},
                      BackupCase{"BackupCancelled", "databack", false, {}},
                      BackupCase{"Restore", "sysrestore", true, {static_cast<int>(wire::MessageType::DataRestore)}},
                      BackupCase{"RestoreCancelled", "sysrestore", false, {}}),
    CaseName());

// ---- zones -----------------------------------------------------------------------------

TEST_F(SystemSettings, ListsTheWatchedDefenceZonesEightAPage)
{
    // These are zones 0, 2, 4 up to 18. With zone 3 from below that makes eleven watched zones:
    // eight on the first page and three on the second.
    for (int zone = 0; zone < 10; ++zone)
        addZone(zone * 2, true);
    addZone(1, false);                       // neither armed nor announced
    addZone(3, false, wire::NotifySms);      // announced only
    addZone(7000, true);                     // a remote's button, not a defence zone
    open();
    // Zone 3 was added after the even ones but is listed between 2 and 4, so the list follows the
    // zone numbers and not the order of arrival.
    EXPECT_EQ(window->zones(), (std::vector<int>{0, 2, 3, 4, 6, 8, 10, 12, 14, 16, 18}));
    EXPECT_EQ(zoneRow(), (QStringList{"1/1", "3/3", "4/4", "5/5", "7/7", "9/9", "11/11", "13/13"}));
    click(window.get(), "rightpage");
    EXPECT_EQ(zoneRow(), (QStringList{"15/15", "17/17", "19/19", "-", "-", "-", "-", "-"}));
    // A further step at the last page stays there, and the second "leftpage" below likewise stays
    // at page 0; the pages do not wrap round.
    click(window.get(), "rightpage");
    EXPECT_EQ(window->zonePage(), 1);
    click(window.get(), "leftpage");
    click(window.get(), "leftpage");
    EXPECT_EQ(window->zonePage(), 0);
}

TEST_F(SystemSettings, ATriggeredZoneLightsForThreeSeconds)
{
    for (int zone = 0; zone < 10; ++zone)
        addZone(zone, true);
    open();
    // Zones 0 to 9 are all armed, so button 2 happens to show zone 2. FlashZone() and zoneTimer()
    // take a zone number, whereas zoneButton() takes a place in the row.
    MyPushButton *third = window->zoneButton(2);
    window->FlashZone(2);
    EXPECT_EQ(third->ImageIndex(), 1);
    EXPECT_EQ(window->zoneTimer(2).interval(), CAllSet::FlashMs);
    runOutFlash(2);
    EXPECT_EQ(third->ImageIndex(), 0);
    EXPECT_FALSE(window->zoneTimer(2).isActive());
}

TEST_F(SystemSettings, ASecondFlashRestartsTheThreeSeconds)
{
    addZone(0, true);
    open();
    window->FlashZone(0);
    // Lets the first flash use up some of its time. Without the wait the remaining times could be
    // equal, and the comparison below could not show a restart.
    QTest::qWait(300);
    const int leftBefore = window->zoneTimer(0).remainingTime();
    window->FlashZone(0);
    EXPECT_TRUE(window->zoneTimer(0).isActive());
    // The second flash starts the three seconds over.
    EXPECT_GT(window->zoneTimer(0).remainingTime(), leftBefore);
    runOutFlash(0);
    EXPECT_EQ(window->zoneButton(0)->ImageIndex(), 0);
}

TEST_F(SystemSettings, AZoneOffThePageOrOutOfRangeChangesNothing)
{
    for (int zone = 0; zone < 10; ++zone)
        addZone(zone, true);
    open();
    // Zones 8 and 9 are watched but sit on the second page, as the first holds 0 to 7. The other
    // numbers are not in the list, and -1 and 7000 must not be used as an index.
    for (int zone : {8, 9, 63, 64, -1, 7000})
        window->FlashZone(zone);
    for (int i = 0; i < CAllSet::ZoneButtonCount; ++i)
        EXPECT_EQ(window->zoneButton(i)->ImageIndex(), 0) << i;
    EXPECT_FALSE(window->zoneTimer(8).isActive());
}

TEST_F(SystemSettings, TheZoneNoticeOfTheServerReachesTheWindow)
{
    addZone(4, true);
    connectToServer();
    open();
    // The same notice code serves both directions: from the window its argument says opened or
    // left, from the server it is the zone. Zone 4 is the only one watched, so it lights the first
    // button.
    serverSends(linktest::messageBytes(wire::makeNotice(wire::NoticeCode::ConfigWindow, 4)));
    EXPECT_TRUE(QTest::qWaitFor([this] { return window->zoneButton(0)->ImageIndex() == 1; }, 2000));
}

// ---- under another window ----------------------------------------------------------

// The window stays open below the windows and boxes it opens; the server's
// news reaches it there as well.
TEST_F(SystemSettings, TheServersNewsReachesItUnderAnotherWindow)
{
    for (int zone = 0; zone < 4; ++zone)
        addZone(zone, true);
    connectToServer();
    open();
    // Made on the stack after the window, so it is destroyed at the end of the test, before
    // TearDown() destroys the window it was given as parent.
    MyWidget cover(window.get(), QStringLiteral("cover"));
    cover.show();
    // The rest of the test means something only if the cover really is the topmost window.
    ASSERT_EQ(MyWidget::topmostOpen(), &cover);

    wire::SystemSettings settings = wire::makeMessage<wire::SystemSettings>();
    settings.repeatAlarmTime = 45;
    settings.indoorAlarmDelay = 12;
    serverSends(linktest::messageBytes(settings));
    EXPECT_EQ(shown("alarmsecond"), QStringLiteral("45"));
    EXPECT_EQ(shown("intime"), QStringLiteral("12"));

    serverSends(linktest::textMessage(wire::MessageType::SettingsResultText, "Home server 3.1"));
    EXPECT_EQ(window->serverVersionLabel()->text(), QStringLiteral("Home server 3.1"));

    serverSends(linktest::messageBytes(wire::makeNotice(wire::NoticeCode::ConfigWindow, 2)));
    EXPECT_EQ(window->zoneButton(2)->ImageIndex(), 1);

    // A house answering the discovery, on the link's datagram port. Houses on
    // the network answer the window's own broadcast at opening: their
    // answers are let in and gone before the address is emptied, and no
    // further broadcast goes out meanwhile.
    window->tickTimer()->stop();
    QTest::qWait(300);
    window->serverEdit()->clear();
    QUdpSocket house;
    // Port 0 lets the system choose a free port, so the sender cannot collide with the link's own
    // datagram port.
    ASSERT_TRUE(house.bind(QHostAddress::LocalHost, 0));
    // The name follows a comma in the datagram and is shown without it: ",otherhouse" becomes
    // "otherhouse".
    house.writeDatagram(QByteArrayLiteral(",otherhouse"), QHostAddress::LocalHost, client().udpPort());
    EXPECT_TRUE(QTest::qWaitFor([this] { return window->serverEdit()->text() == QLatin1String("otherhouse"); }, 3000))
        << window->serverEdit()->text().toStdString();
    cover.close();
}

// Only the server's settings rewrite the timing fields: other news, of the
// zones, the arming or the terminals, leaves what the user typed.
TEST_F(SystemSettings, WhatTheUserTypedStaysThroughOtherNews)
{
    addZone(0, true);
    open();
    // The typed values differ from those any message below carries, so an edit that was rewritten
    // would show.
    type("alarmsecond", QStringLiteral("99"));
    type("intime", QStringLiteral("7"));

    serverSends(linktest::zoneMessage(wire::MessageType::ZoneAdd, 1));
    serverSends(linktest::messageBytes(wire::makeZoneDelete(0)));
    serverSends(linktest::messageBytes(wire::makeNotice(wire::NoticeCode::GroupArming, 1001)));
    serverSends(linktest::textMessage(wire::MessageType::SettingsResultText, "Home server 3.1"));
    serverSends(linktest::messageBytes(wire::makeNotice(wire::NoticeCode::ConfigWindow, 0)));
    serverSends(linktest::messageBytes(
        wire::makeTerminalState(QStringLiteral("192.168.1.80"), 4001, wire::TerminalKind::Transceiver, {}, {}, false)));
    client().RequestZones();
    EXPECT_EQ(shown("alarmsecond"), QStringLiteral("99"));
    EXPECT_EQ(shown("intime"), QStringLiteral("7"));

    // The counter-check: settings sent the same way do replace the 99. The edits above therefore
    // kept their text because of the kind of message, not because nothing was delivered.
    wire::SystemSettings settings = wire::makeMessage<wire::SystemSettings>();
    settings.repeatAlarmTime = 45;
    serverSends(linktest::messageBytes(settings));
    EXPECT_EQ(shown("alarmsecond"), QStringLiteral("45"));
}

} // namespace
