// The home screen with the real link: heartbeat and clock ticks, arming
// pictures from the server's ArmState, the arm/disarm Notices, the settings
// entry's rights check, help, "poweroff" and the pushed-picture popup.
#include "MainTestSupport.h"
#include "WindowDriver.h"
#include "SkinnedWindowHooks.h"

#include "MessageBytes.h"
#include "MyPushButton.h"
#include "clock/ClientClock.h"
#include "config/SysSet.h"
#include "home/DeviceControl.h"
#include "main/NoticeList.h"
#include "main/SnapImage.h"
#include "mirror/NoticeLog.h"
#include "security/AlarmShow.h"
#include "mirror/Mirror.h"

#include <QDesktopServices>
#include <QLabel>
#include <QTest>
#include <QTimer>
#include <QUrl>

using linktest::FakeServer;
using linktest::notice;
using maintest::CaseName;
using maintest::MainWindowTest;

namespace {

// The states are narrowed to one byte without a range check, so values such as 7 or 255 reach the
// home screen unchanged for the out-of-range cases.
QByteArray armState(int indoor, int outdoor)
{
    auto message = wire::makeMessage<wire::ArmState>();
    message.indoor = static_cast<std::uint8_t>(indoor);
    message.outdoor = static_cast<std::uint8_t>(outdoor);
    return linktest::messageBytes(message);
}

// The pictures a button shows, as "normal/pressed" file names.
QString pictures(const MyPushButton *button)
{
    // section() with -1 keeps what follows the last slash, so the comparison does not depend on
    // the picture folder. The button must not be null.
    const auto name = [button](int index) { return button->ImagePath(index).section(QLatin1Char('/'), -1); };
    return name(0) + QLatin1Char('/') + name(1);
}

using windowtest::click;

// ---- construction -----------------------------------------------------------------------

using Construction = MainWindowTest;

TEST_F(Construction, BecomesTheLinksWindowLayerWithTheTranslatedZoneTypes)
{
    CMainDlg &main = window();
    // Casting the address gives null on a mismatch, where casting the reference would throw. A
    // match shows that making the home screen put its hooks into the link.
    EXPECT_NE(dynamic_cast<home::SkinnedWindowHooks *>(&link().mainWindow()), nullptr);
    EXPECT_EQ(main.objectName(), QStringLiteral("maindlg"));
    EXPECT_FALSE(main.isVisible());
    for (bool arm : {true, false}) {
        EXPECT_NE(main.armButton(CMainDlg::Indoor, arm), nullptr);
        EXPECT_NE(main.armButton(CMainDlg::Outdoor, arm), nullptr);
    }

    // Without a language file the names are the source texts, in the order
    // the zone windows index them by device type.
    QStringList expected;
    // The order matters as much as the texts, because the lists are compared entry by entry.
    for (const char *name : home::Mirror::zoneTypeSourceNames())
        expected << QString::fromLatin1(name);
    EXPECT_EQ(link().mirror().zoneTypeNames, expected);
}

TEST_F(Construction, TheServersTextGoesToTheNoticeLineOfTheWindowTheUserSees)
{
    CMainDlg &main = window();
    main.show();
    const QByteArray text = linktest::textMessage(wire::MessageType::ShowText, "Scene started");
    // Handed to the dispatcher directly, so no socket is needed and the queue can be checked at
    // once.
    link().dispatch().Dispatch(text.constData(), int(text.size()));
    EXPECT_EQ(main.noticeQueue(), QStringList{QStringLiteral("Scene started")});

    // The same bytes are dispatched again with a second window open. The text must go to that
    // window alone, so the home screen's queue stays at one entry.
    MyWidget over(&main, QStringLiteral("scenema"));
    over.show();
    link().dispatch().Dispatch(text.constData(), int(text.size()));
    EXPECT_EQ(over.noticeQueue(), QStringList{QStringLiteral("Scene started")});
    EXPECT_EQ(main.noticeQueue().size(), 1);
}

TEST_F(Construction, TheNoticesButtonListsTheServersLastTextsNewestFirst)
{
    CMainDlg &main = window();
    main.show();
    // Two more texts than the log keeps. The numbers expected below follow from 22 texts with 20
    // kept: the newest is 22 and the oldest left is 22 - 20 + 1 = 3. They have to change along
    // with Kept.
    for (int i = 1; i <= home::NoticeLog::Kept + 2; ++i) {
        const QByteArray text =
            linktest::textMessage(wire::MessageType::ShowText, QStringLiteral("notice %1").arg(i).toLatin1());
        link().dispatch().Dispatch(text.constData(), int(text.size()));
    }
    QString shown;
    // The click below does not return while the list is open, so this timer is set first and fires
    // inside the list's event loop. It copies the text and closes the list. If no list is found,
    // `shown` stays empty and the count below fails.
    QTimer::singleShot(0, [&] {
        auto *list = main.findChild<CNoticeList *>();
        if (list) {
            shown = list->plainText();
            list->close();
        }
    });
    click(&main, "notices");
    // Each notice with its time before it.
    const QStringList texts = shown.split(QLatin1Char('\n'), Qt::SkipEmptyParts).filter(QStringLiteral("notice "));
    ASSERT_EQ(texts.size(), home::NoticeLog::Kept) << shown.toStdString();
    EXPECT_EQ(texts.first().trimmed(), QStringLiteral("notice 22"));
    EXPECT_EQ(texts.last().trimmed(), QStringLiteral("notice 3"));
}

TEST_F(Construction, TheTitleBarNamesWhoIsSignedInWhileTheLinkIsLoggedIn)
{
    linktest::FakeServer server;
    CMainDlg &main = window();
    auto *label = main.findChild<QLabel *>(QStringLiteral("signedin"));
    ASSERT_NE(label, nullptr);
    EXPECT_TRUE(label->text().isEmpty());
    connectTo(server);
    server.send(linktest::noticeCode(13, 0));
    ASSERT_TRUE(QTest::qWaitFor([&] { return link().loginState().isLoggedIn(); }, 5000));
    EXPECT_EQ(label->text(), QStringLiteral("Signed in as %1").arg(link().userName()));
    // An empty name would let the comparison above pass with nothing after "Signed in as".
    EXPECT_FALSE(link().userName().isEmpty());
    // The connection is ended from the server's side, so the label has to clear itself without any
    // action by the user.
    server.dropClient();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !link().loginState().isLoggedIn(); }, 5000));
    EXPECT_TRUE(label->text().isEmpty());
}

TEST_F(Construction, TheAlarmWindowIsAHiddenPopupAndOnlyItIsNative)
{
    CMainDlg &main = window();
    CAlarmShow *alarm = main.alarmWindow();
    ASSERT_NE(alarm, nullptr);
    EXPECT_TRUE(alarm->isWindow());
    EXPECT_FALSE(alarm->isVisible());
    EXPECT_TRUE(alarm->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    // The media-player library got the alarm window's own native window; the
    // home screen's controls stay drawn by Qt, or they would lie above the
    // windows opened over the home screen and take their clicks.
    EXPECT_NE(alarm->internalWinId(), WId(0));
    // internalWinId only reads the handle; winId would create a native window and spoil the check.
    // Children that are windows themselves are left out, as they get a native window of their own
    // once shown.
    for (const QWidget *control : main.findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        if (control != alarm && !control->isWindow()) {
            EXPECT_EQ(control->internalWinId(), WId(0)) << control->objectName().toStdString();
        }
    }
}

TEST_F(Construction, LockScreenValuesComeFromTheSettingsFile)
{
    // Written before window() is called, because the values are read while the home screen is
    // being made.
    folder.writeFile(QStringLiteral("set.txt"), "[General]\nbLockScreen=1\nLockScreenTime=300\n");
    window();
    EXPECT_EQ(link().settingsCopy().wireMessage().lockScreen, 1);
    EXPECT_EQ(link().settingsCopy().wireMessage().lockScreenTime, 300);
}

TEST_F(Construction, LockScreenDefaultsWithoutSettingsFile)
{
    // With no set.txt the lock screen is off and its time is 120 seconds.
    window();
    EXPECT_EQ(link().settingsCopy().wireMessage().lockScreen, 0);
    EXPECT_EQ(link().settingsCopy().wireMessage().lockScreenTime, 120);
}

// ---- heartbeat and clock ----------------------------------------------------------------

class Heartbeat : public MainWindowTest
{
protected:
    void SetUp() override
    {
        // The home screen is made before connecting, so it is already the link's window layer when
        // the first messages pass.
        window();
        // A fatal failure inside connectTo would leave only that helper; the macro makes SetUp
        // stop as well.
        ASSERT_NO_FATAL_FAILURE(connectTo(server));
        // Counts the messages that connecting itself produced. Later checks start at this index
        // and see only what the case caused.
        opening = static_cast<int>(server.received.size());
    }

    QStringList sentSinceOpening() const { return server.summary(opening); }

    FakeServer server;
    int opening = 0;
};

TEST_F(Heartbeat, FirstTickAsksTheServerForItsTime)
{
    tick();
    ASSERT_TRUE(server.waitForMessages(opening + 1));
    EXPECT_EQ(sentSinceOpening(), QStringList{QStringLiteral("4/9/-1")});
    // Sending the request clears the flag, and only the server's answer sets it again. This server
    // has not answered.
    EXPECT_FALSE(link().heartbeatAnswered());
}

TEST_F(Heartbeat, AnsweredHeartbeatIsRepeatedTwentyTicksLater)
{
    tick();
    ASSERT_TRUE(server.waitForMessages(opening + 1));
    server.send(notice(wire::NoticeCode::ServerTime, 0, QStringLiteral("2026-03-04 05:06:07")));
    ASSERT_TRUE(QTest::qWaitFor([this] { return link().heartbeatAnswered(); }, 5000));

    // With the first tick this makes 20, and nothing new may have been sent. The 21st tick sends
    // the next request.
    tick(19);
    QTest::qWait(0);
    EXPECT_EQ(sentSinceOpening().size(), 1);
    tick();
    ASSERT_TRUE(server.waitForMessages(opening + 2));
    EXPECT_EQ(sentSinceOpening(), (QStringList{QStringLiteral("4/9/-1"), QStringLiteral("4/9/-1")}));
    EXPECT_TRUE(link().isConnected());
}

TEST_F(Heartbeat, UnansweredHeartbeatDropsTheLinkAtTheNextRefresh)
{
    tick();
    ASSERT_TRUE(server.waitForMessages(opening + 1));
    // Ticks 2 to 20 leave the link alone. Tick 21, where the next request would be due, finds the
    // flag still unset and drops the link instead of sending.
    tick(19);
    EXPECT_TRUE(link().isConnected());
    tick();
    EXPECT_FALSE(link().isConnected());
    // The server notices the closing only later, either as a client that is gone or as one in the
    // unconnected state.
    ASSERT_TRUE(QTest::qWaitFor(
        [this] { return !server.client() || server.client()->state() == QAbstractSocket::UnconnectedState; }, 5000));
    EXPECT_EQ(sentSinceOpening(), QStringList{QStringLiteral("4/9/-1")});
}

using NotConnected = MainWindowTest;

TEST_F(NotConnected, TicksSendNothingAndKeepTheHeartbeatReady)
{
    // 21 ticks take in both moments at which a connected link would send, the 1st and the 21st. If
    // the flag were cleared without a connection, the next request after connecting would be taken
    // for an unanswered one.
    tick(21);
    EXPECT_FALSE(link().isConnected());
    EXPECT_TRUE(link().heartbeatAnswered());
}

TEST_F(NotConnected, EveryTickAdvancesTheClientClockShownOnTheClockLabel)
{
    CMainDlg &main = window();
    // Two seconds before the new year, so three ticks carry the change through time, day, month
    // and year: 23:59:58 becomes 00:00:01. The third tick began at 00:00:00, which is what the
    // label shows.
    home::ClientClock::set(QDateTime(QDate(2026, 12, 31), QTime(23, 59, 58)));
    tick(3);
    EXPECT_EQ(home::ClientClock::now(), QDateTime(QDate(2027, 1, 1), QTime(0, 0, 1)));
    // The label shows the clock as it was when the tick began.
    EXPECT_EQ(main.clockLabel()->text(), QStringLiteral(" 00:00:00"));
    // The clock is shared by the whole process, so it is put back to local time for the tests that
    // follow.
    home::ClientClock::restartFromLocalTime();
}

// ---- arming pictures ----------------------------------------------------------------------

struct ArmCase
{
    // The last four fields are the expected "normal/pressed" pictures of the arming and disarming
    // button of each group.
    const char *name;
    int indoor;
    int outdoor;
    const char *inOn;
    const char *inOff;
    const char *outOn;
    const char *outOff;
};

class ArmPicturesFromServer : public MainWindowTest, public ::testing::WithParamInterface<ArmCase>
{
};

TEST_P(ArmPicturesFromServer, FollowTheGroupStates)
{
    const ArmCase &c = GetParam();
    CMainDlg &main = window();
    ASSERT_TRUE(dispatch(armState(c.indoor, c.outdoor)));
    EXPECT_EQ(pictures(main.armButton(CMainDlg::Indoor, true)), QLatin1String(c.inOn));
    EXPECT_EQ(pictures(main.armButton(CMainDlg::Indoor, false)), QLatin1String(c.inOff));
    EXPECT_EQ(pictures(main.armButton(CMainDlg::Outdoor, true)), QLatin1String(c.outOn));
    EXPECT_EQ(pictures(main.armButton(CMainDlg::Outdoor, false)), QLatin1String(c.outOff));
}

// States 1 and 2 change the group's arming button to door1 or door2, and states 3 and 4 do the
// same to its disarming button. Every other button shows door3, and for state 0 both do. With
// indoor 1 and outdoor 2, the indoor arming button shows door1, the outdoor one door2, and both
// disarming buttons door3.
INSTANTIATE_TEST_SUITE_P(
    States, ArmPicturesFromServer,
    ::testing::Values(
        ArmCase{"BothDisarmed", 0, 0, "door3.png/door32.png", "door3.png/door32.png", "door3.png/door32.png", "door3.png/door32.png"},
        ArmCase{"IndoorArmed", 1, 0, "door1.png/door12.png", "door3.png/door32.png", "door3.png/door32.png", "door3.png/door32.png"},
        ArmCase{"IndoorState2", 2, 0, "door2.png/door22.png", "door3.png/door32.png", "door3.png/door32.png", "door3.png/door32.png"},
        ArmCase{"IndoorDisarmedState3", 3, 0, "door3.png/door32.png", "door1.png/door12.png", "door3.png/door32.png", "door3.png/door32.png"},
        ArmCase{"IndoorState4", 4, 0, "door3.png/door32.png", "door2.png/door22.png", "door3.png/door32.png", "door3.png/door32.png"},
        ArmCase{"OutdoorArmed", 0, 1, "door3.png/door32.png", "door3.png/door32.png", "door1.png/door12.png", "door3.png/door32.png"},
        ArmCase{"OutdoorState2", 0, 2, "door3.png/door32.png", "door3.png/door32.png", "door2.png/door22.png", "door3.png/door32.png"},
        ArmCase{"OutdoorState3", 0, 3, "door3.png/door32.png", "door3.png/door32.png", "door3.png/door32.png", "door1.png/door12.png"},
        ArmCase{"OutdoorState4", 0, 4, "door3.png/door32.png", "door3.png/door32.png", "door3.png/door32.png", "door2.png/door22.png"},
        ArmCase{"BothArmed", 1, 2, "door1.png/door12.png", "door3.png/door32.png", "door2.png/door22.png", "door3.png/door32.png"}),
    CaseName{});

using ArmPicturesOutOfRange = MainWindowTest;

TEST_F(ArmPicturesOutOfRange, BadIndoorStateLeavesBothGroupsAsTheyWere)
{
    CMainDlg &main = window();
    // A valid report first moves two buttons off door3, so that a reset to the default pictures
    // would be noticed.
    ASSERT_TRUE(dispatch(armState(1, 3)));
    // The indoor 7 is refused together with the whole message. The outdoor 1 beside it is valid
    // but is not applied either, so the outdoor group keeps state 3.
    ASSERT_TRUE(dispatch(armState(7, 1)));
    EXPECT_EQ(pictures(main.armButton(CMainDlg::Indoor, true)), QStringLiteral("door1.png/door12.png"));
    EXPECT_EQ(pictures(main.armButton(CMainDlg::Outdoor, false)), QStringLiteral("door1.png/door12.png"));
    EXPECT_EQ(pictures(main.armButton(CMainDlg::Outdoor, true)), QStringLiteral("door3.png/door32.png"));
}

TEST_F(ArmPicturesOutOfRange, BadOutdoorStateLeavesOnlyTheOutdoorGroup)
{
    CMainDlg &main = window();
    ASSERT_TRUE(dispatch(armState(1, 3)));
    // Here the indoor 3 is applied before the outdoor 255 is refused. A bad outdoor state does not
    // undo the indoor half, unlike the opposite case above.
    ASSERT_TRUE(dispatch(armState(3, 255)));
    EXPECT_EQ(pictures(main.armButton(CMainDlg::Indoor, false)), QStringLiteral("door1.png/door12.png"));
    EXPECT_EQ(pictures(main.armButton(CMainDlg::Outdoor, false)), QStringLiteral("door1.png/door12.png"));
}

// ---- arm and disarm buttons -----------------------------------------------------------------

struct ArmButtonCase
{
    const char *name;
    const char *control;
    int indoorState; // the group is already where the button leads
    int outdoorState;
    // The notice's number holds both the group and the action: 0 or 1 for indoor, and 1000 more
    // for outdoor, with the 1 meaning arm. Arming outdoor is thus 1001 and disarming it 1000.
    int value;
};

// Derived from Heartbeat for its connected server and its count of opening messages; no tick is
// needed here.
class ArmButtons : public Heartbeat, public ::testing::WithParamInterface<ArmButtonCase>
{
};

TEST_P(ArmButtons, SendTheGroupNoticeEvenWhenAlreadyInThatState)
{
    const ArmButtonCase &c = GetParam();
    CMainDlg &main = window();
    main.show();
    // The state is dispatched on the client's side only, so it adds nothing to what the server has
    // received.
    ASSERT_TRUE(dispatch(armState(c.indoorState, c.outdoorState)));
    const QString before = pictures(main.findChild<MyPushButton *>(QLatin1String(c.control)));

    click(&main, c.control);
    ASSERT_TRUE(server.waitForMessages(opening + 1));
    // The message at index `opening` is the first one after connecting, so it is the one the click
    // sent. The byte comparison covers the whole message, the summary only its readable parts.
    const QByteArray sent = server.received.at(opening).bytes;
    auto expected = wire::makeNotice(wire::NoticeCode::GroupArming, c.value);
    EXPECT_EQ(sent, linktest::messageBytes(expected));
    EXPECT_EQ(sentSinceOpening(), QStringList{QStringLiteral("3/12/%1").arg(c.value)});
    // Only the server's report changes the pictures.
    EXPECT_EQ(pictures(main.findChild<MyPushButton *>(QLatin1String(c.control))), before);
}

INSTANTIATE_TEST_SUITE_P(Controls, ArmButtons,
                         ::testing::Values(ArmButtonCase{"IndoorArm", "inon", 1, 0, 1},
                                           ArmButtonCase{"IndoorDisarm", "inoff", 3, 0, 0},
                                           ArmButtonCase{"OutdoorArm", "outon", 0, 1, 1001},
                                           ArmButtonCase{"OutdoorDisarm", "outoff", 0, 3, 1000}),
                         CaseName{});

// ---- ask who disarms ----------------------------------------------------------------------------

TEST_F(Heartbeat, AskingWhoDisarmsSendsNothingUntilAUserSignsAndLogsWhoDid)
{
    CMainDlg &main = window();
    main.show();
    // Written after the home screen was made, so the setting has to be read when a button is
    // clicked, not once at the start.
    folder.writeFile(QStringLiteral("set.txt"), "[General]\naskdisarm=1\n");
    link().mirror().users.insertOrReplace(QStringLiteral("kid"), home::UserRecord{.password = QStringLiteral("kidpw"), .enabled = true});
    int asked = 0;
    std::optional<QString> answer;
    // Replaces the real prompt with an answer the case controls. The function holds references to
    // `asked` and `answer`, so changing `answer` later changes what the next question gets.
    main.disarmCheck().setAsk([&](QWidget *) {
        ++asked;
        return answer;
    });

    // `answer` is still empty, which counts as nobody signing, and the disarming is dropped.
    click(&main, "inoff"); // nobody signs
    EXPECT_EQ(asked, 1);
    click(&main, "inon");  // arming asks nobody
    EXPECT_EQ(asked, 1);
    // The connection keeps the order of messages. Had the refused disarming been sent, it would
    // have arrived before this arming and been the first entry.
    ASSERT_TRUE(server.waitForMessages(opening + 1));
    EXPECT_EQ(sentSinceOpening(), QStringList{QStringLiteral("3/12/1")}) << "the refused disarming was sent";

    answer = QStringLiteral("kid");
    click(&main, "outoff");
    EXPECT_EQ(asked, 2);
    // Three messages by now: the arming, then the disarming at opening + 1 and the log record at
    // opening + 2. The record follows the notice and carries the name the prompt returned.
    ASSERT_TRUE(server.waitForMessages(opening + 3));
    EXPECT_EQ(server.received.at(opening + 1).bytes, linktest::messageBytes(wire::makeNotice(wire::NoticeCode::GroupArming, 1000)));
    EXPECT_EQ(server.received.at(opening + 2).bytes,
              linktest::messageBytes(wire::makeLogRecord(QStringLiteral("kid"), QStringLiteral("Outdoor zones disarmed"),
                                                         wire::LogKind::Alarm)));
}

TEST_F(Heartbeat, WithoutAskingWhoDisarmsNobodyIsAsked)
{
    CMainDlg &main = window();
    main.show();
    // A user exists, so it is the missing askdisarm setting and not an empty user table that keeps
    // the question away.
    link().mirror().users.insertOrReplace(QStringLiteral("kid"), home::UserRecord{.password = QStringLiteral("kidpw"), .enabled = true});
    bool asked = false;
    main.disarmCheck().setAsk([&](QWidget *) {
        // If the prompt were used, its empty answer would stop the disarming, and the wait for the
        // server's message would fail as well.
        asked = true;
        return std::optional<QString>();
    });
    click(&main, "inoff");
    ASSERT_TRUE(server.waitForMessages(opening + 1));
    EXPECT_FALSE(asked);
    EXPECT_EQ(sentSinceOpening(), QStringList{QStringLiteral("3/12/0")});
}

// ---- settings entry ----------------------------------------------------------------------------

struct RightsCase
{
    const char *name;
    const char *password; // what the link logged in with
    bool enabled;
    int level;
    bool refused;
};

class SettingsEntry : public MainWindowTest, public ::testing::WithParamInterface<RightsCase>
{
};

TEST_P(SettingsEntry, OnlyAnEnabledAdvancedUserPasses)
{
    const RightsCase &c = GetParam();
    CMainDlg &main = window();
    main.show();
    home::UserRecord user;
    // The table's password is the same in each case. c.password goes to the link instead, so
    // WrongPassword is a mismatch between the two.
    user.password = QStringLiteral("pw");
    user.enabled = c.enabled;
    user.level = c.level;
    link().mirror().users.insertOrReplace(QStringLiteral("carol"), user);
    link().SetUserName(QStringLiteral("carol"));
    link().SetPassword(QString::fromLatin1(c.password));

    click(&main, "sysma");
    // A refusal waits in the queue first, and the next tick puts it on the label. The tick runs
    // for the allowed cases too, to show that no notice comes up.
    tick();
    if (!c.refused) {
        EXPECT_FALSE(main.noticeLabel()->isVisible());
        // The menu is made once and only shown again later.
        CSysSet *menu = main.settingsMenu();
        ASSERT_NE(menu, nullptr);
        EXPECT_TRUE(menu->isVisible());
        // Going back only hides the menu. The pointer stays good, and the second click has to show
        // the same object again.
        menu->OnCommand(QStringLiteral("reback"), 0);
        EXPECT_TRUE(menu->isHidden());
        click(&main, "sysma");
        EXPECT_EQ(main.settingsMenu(), menu);
        EXPECT_TRUE(menu->isVisible());
        return;
    }
    // A refused user must not even cause the menu to be made.
    EXPECT_EQ(main.settingsMenu(), nullptr);
    const QString refusal = QStringLiteral("Not an advanced user, unable to set the system!");
    EXPECT_TRUE(main.noticeLabel()->isVisible());
    EXPECT_EQ(main.noticeLabel()->text(), refusal);
    // The notice stays three seconds, then the line goes.
    tick(2);
    // The tick that showed the notice and two more leave it up; the next one, the third after it
    // appeared, takes it away.
    EXPECT_TRUE(main.noticeLabel()->isVisible());
    tick();
    EXPECT_FALSE(main.noticeLabel()->isVisible());
    EXPECT_EQ(MyWidget::topmostOpen(), &main);
}

// Each refusal misses one condition only: the level, the password or the enabled flag. Any level
// above 0 passes here, as the cases with 1 and 2 show.
INSTANTIATE_TEST_SUITE_P(Users, SettingsEntry,
                         ::testing::Values(RightsCase{"OrdinaryUser", "pw", true, 0, true},
                                           RightsCase{"WrongPassword", "nope", true, 1, true},
                                           RightsCase{"DisabledAdministrator", "pw", false, 1, true},
                                           RightsCase{"Administrator", "pw", true, 1, false},
                                           RightsCase{"ProtectedAdministrator", "pw", true, 2, false}),
                         CaseName{});

TEST_F(Construction, SettingsEntryRefusedWithoutAnyUserTable)
{
    CMainDlg &main = window();
    // No tick follows, so the refusal is still in the queue and can be read there.
    main.OnCommand(QStringLiteral("sysma"), 0);
    EXPECT_EQ(main.noticeQueue(), QStringList{QStringLiteral("Not an advanced user, unable to set the system!")});
}

// ---- help --------------------------------------------------------------------------------------

class UrlCatcher : public QObject
{
    Q_OBJECT
public:
    QList<QUrl> opened;
public slots:
    // QDesktopServices calls this by its name, given as a string, so it has to stay a slot taking
    // one QUrl. Renaming it would still compile.
    void open(const QUrl &url) { opened << url; }
};

TEST_F(Construction, HelpOpensTheProgramFoldersPageWithTheSystemViewer)
{
    UrlCatcher catcher;
    // Catches "file" addresses, so that the test opens no real viewer.
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &catcher, "open");
    window().OnCommand(QStringLiteral("help"), 0);
    // The handler is registered for the whole process and has to go before `catcher` is destroyed
    // at the end of the test.
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
    ASSERT_EQ(catcher.opened.size(), 1);
    EXPECT_EQ(catcher.opened.first(), QUrl::fromLocalFile(folder.file(QStringLiteral("help.html"))));
}

// ---- log in again --------------------------------------------------------------------------------

using PowerOff = MainWindowTest;

TEST_F(PowerOff, RunsTheLoginWindowOverTheMainWindowAndCarriesOn)
{
    CMainDlg &main = window();
    QWidget *parentSeen = nullptr;
    CMainDlg *mainSeen = nullptr;
    // Takes the place of the login window and reports a successful login. What it was given is
    // stored and checked after the loop has ended.
    main.SetLoginPrompt([&](QWidget *parent, CMainDlg &mainWindow) {
        parentSeen = parent;
        mainSeen = &mainWindow;
        return true;
    });
    // The command has to run inside exec(), because a call of exit() before the loop starts has no
    // effect. The zero timer fires as soon as the loop is running.
    QTimer::singleShot(0, &main, [&main] {
        main.OnCommand(QStringLiteral("poweroff"), 0);
        QCoreApplication::exit(5);
    });
    EXPECT_EQ(QCoreApplication::exec(), 5);
    EXPECT_EQ(parentSeen, &main);
    EXPECT_EQ(mainSeen, &main);
}

TEST_F(PowerOff, NobodyLoggingInEndsTheProgram)
{
    CMainDlg &main = window();
    // The prompt reports that nobody logged in, and the command then ends the event loop with code
    // 1. The guard below uses 99, so a hang cannot be mistaken for that result.
    main.SetLoginPrompt([](QWidget *, CMainDlg &) { return false; });
    QTimer::singleShot(0, &main, [&main] { main.OnCommand(QStringLiteral("poweroff"), 0); });
    // Only a guard against a hang; the command ends the loop at once.
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(99); });
    guard.start(10000);
    EXPECT_EQ(QCoreApplication::exec(), 1);
}

// ---- pushed pictures --------------------------------------------------------------------------------

TEST_F(Construction, PushedPictureComesUpInTheWaitPopupWithItsPath)
{
    CMainDlg &main = window();
    main.show();
    CSnapImage *popup = main.snapImage();
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(popup->isVisible());

    // The link's signal is emitted directly, so no picture has to be transferred and no file has
    // to exist under this path.
    emit link().pictureReceived(QStringLiteral("./alarm/p2026010203040501_0.jpg"));
    EXPECT_TRUE(popup->isVisible());
    EXPECT_EQ(popup->picturePath(), QStringLiteral("./alarm/p2026010203040501_0.jpg"));
    // Called by hand in place of waiting for the popup's close timer.
    popup->OnTimer();
    EXPECT_FALSE(popup->isVisible());

    // A second signal leads to the same popup, which has to come up again after closing and take
    // the new path.
    emit link().showPictureRequested(QStringLiteral("alarm/shown.jpg"));
    EXPECT_TRUE(popup->isVisible());
    EXPECT_EQ(popup->picturePath(), QStringLiteral("alarm/shown.jpg"));
    EXPECT_TRUE(popup->closeTimer()->isActive());
}


#include "MainDlgTest.moc"

// ---- tiles that open a window ------------------------------------------------------------

struct TileCase
{
    const char *name;
    const char *tile;
    const char *window;   // object name of the window that opens
    // Stays -1 for tiles that open some other window. The test's own variable starts at -1 too, so
    // the comparison holds for them without a special case.
    int category = -1;    // the room window's category
};

class HomeTiles : public MainWindowTest, public ::testing::WithParamInterface<TileCase>
{
};

TEST_P(HomeTiles, OpenTheirWindowOverTheHomeScreen)
{
    const TileCase &c = GetParam();
    CMainDlg &main = window();
    main.show();
    QString opened;
    QWidget *opener = nullptr;
    int category = -1;
    // The command does not return while the opened window is up, so the second function looks at
    // it during that time. The results are kept in locals and checked after the window has closed.
    windowtest::duringModalRun([&] { main.OnCommand(QLatin1String(c.tile), 0); },
                               [&] {
                                   MyWidget *top = MyWidget::topmostOpen();
                                   ASSERT_NE(top, nullptr);
                                   opened = top->objectName();
                                   opener = top->parentWidget();
                                   // Three tiles open a window with the same object name,
                                   // "devicecontrol", and only the category tells them apart. For
                                   // other windows the cast gives null and the value stays -1.
                                   if (auto *room = qobject_cast<CDeviceControl *>(top))
                                       category = room->category();
                                   // Ends the modal run, so that OnCommand can return.
                                   top->close();
                               });
    EXPECT_EQ(opened, QLatin1String(c.window));
    EXPECT_EQ(opener, &main);
    EXPECT_EQ(category, c.category);
}

INSTANTIATE_TEST_SUITE_P(Tiles, HomeTiles,
                         ::testing::Values(TileCase{"Lights", "lightma", "devicecontrol", CDeviceControl::Lights},
                                           TileCase{"Curtains", "curtainma", "devicecontrol", CDeviceControl::Curtains},
                                           TileCase{"Appliances", "elema", "devicecontrol",
                                                    CDeviceControl::Appliances},
                                           TileCase{"InformationPage", "ksdj", "ke"},
                                           TileCase{"Arming", "alarmma", "alarmma"},
                                           TileCase{"AlarmRecords", "alarmse", "alarmsearch"},
                                           TileCase{"EventLog", "log", "log"},
                                           TileCase{"Music", "music", "musicdlg"}),
                         CaseName());

} // namespace
