// The lock screen and the return to the home screen when nobody touches the
// program: locking after the lock-screen time, input swallowed while locked,
// unlocking through the operator login, the alarm window staying usable, and
// the open windows closing back to the home screen.
#include "MainTestSupport.h"
#include "WindowDriver.h"

#include "MessageBytes.h"
#include "MyPushButton.h"
#include "home/Ke.h"
#include "login/LoginDlg.h"
#include "main/IdleGuard.h"
#include "main/LockScreen.h"
#include "config/SysSet.h"
#include "security/AlarmShow.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QTest>
#include <QTimerEvent>

using maintest::MainWindowTest;
using testcases::CaseName;
using windowtest::click;

namespace {

// The cases end the guard's two waits by hand through runOut, so none of the real 60 or 30 seconds
// pass. The home screen reads set.txt when it is made, so a case that wants other settings writes
// them before its first call of shown(), guard() or lock().
class LockAndIdle : public MainWindowTest
{
protected:
    void SetUp() override
    {
        // The operator login and the alarm window bring their own skins.
        const QDir program(QStringLiteral(HOME_PROGRAM_DIR));
        // Both skins are copied into the test's own folder under the same relative path. A failed
        // assertion here ends SetUp, and GoogleTest then skips the test body.
        for (const char *skin : {"skin/login.xml", "skin/alarmshow.xml"}) {
            QFile file(program.filePath(QLatin1String(skin)));
            ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << skin;
            folder.writeFile(QLatin1String(skin), file.readAll());
        }
        // The default for the cases is lock screen on and no return to the home screen; an
        // idlehome of 0 leaves that watch off.
        writeSettings(true, 0);
    }

    // The settings file the home screen reads when it is made.
    void writeSettings(bool lockScreen, int idleHome)
    {
        // The lock time is fixed at 60 seconds. writeSettings(true, 30) gives bLockScreen=1,
        // LockScreenTime=60 and idlehome=30, and replaces what SetUp wrote.
        folder.writeFile(QStringLiteral("set.txt"), QStringLiteral("[General]\nbLockScreen=%1\nLockScreenTime=60\nidlehome=%2\n")
                                                        .arg(lockScreen ? 1 : 0)
                                                        .arg(idleHome)
                                                        .toLatin1());
    }

    CMainDlg &shown()
    {
        CMainDlg &main = window();
        main.show();
        return main;
    }
    // This and lock() go through window(), so calling either before writeSettings would fix the
    // old settings in the home screen.
    IdleGuard &guard() { return window().idleGuard(); }
    CLockScreen &lock() { return guard().lockScreen(); }

    // Lets a watch's wait run out without waiting.
    static void runOut(const home::ui::IdleWatch &watch)
    {
        // A timer that is not running has no id to put into the event. The assertion leaves only
        // this helper, so the calling test goes on to its own checks.
        ASSERT_TRUE(watch.isWaiting());
        // QTimer emits timeout when it gets a timer event with its own id. Sending one directly
        // therefore runs the connected code before sendEvent returns. The cast is needed because
        // the watch hands its timer out as const.
        QTimerEvent event(watch.timer().timerId());
        QCoreApplication::sendEvent(const_cast<QTimer *>(&watch.timer()), &event);
    }

    void addUser(const char *name, const char *password, bool enabled = true)
    {
        // Writes straight into the link's mirror, without a message from the server. The level
        // keeps its default; a case that needs rights sets it afterwards.
        home::UserRecord user;
        user.password = QLatin1String(password);
        user.enabled = enabled;
        link().mirror().users.insertOrReplace(QLatin1String(name), user);
    }

    // A tap on the lock screen; `inLogin` runs in the operator login it opens.
    void tapWithLogin(const std::function<void(CLoginDlg &)> &inLogin)
    {
        // tryUnlock stays inside the login's modal run, and the second function works during that
        // run. `inLogin` is expected to end the login, by a good sign-in or by its cancel button,
        // so that tryUnlock can return.
        windowtest::duringModalRun(
            [&] {
                lock().tryUnlock();
            },
            [&] {
                // The cast gives null when some other window is on top, and the assertion stops
                // before it is used. The login has to be a child of the lock screen to lie above
                // it.
                auto *login = qobject_cast<CLoginDlg *>(MyWidget::topmostOpen());
                ASSERT_NE(login, nullptr);
                EXPECT_EQ(login->parentWidget(), &lock());
                inLogin(*login);
            });
    }

    static void enter(CLoginDlg &login, const char *user, const char *password)
    {
        login.findChild<QLineEdit *>(QStringLiteral("name"))->setText(QLatin1String(user));
        login.findChild<QLineEdit *>(QStringLiteral("pass"))->setText(QLatin1String(password));
        login.findChild<QLineEdit *>(QStringLiteral("name"))->setFocus();
        click(windowtest::button(&login, "ok"));
    }

    // Plays the server only for cases that call connectTo; the others run without a connection.
    linktest::FakeServer server;
};

TEST_F(LockAndIdle, LocksOverTheWindowShownAfterTheLockTime)
{
    CMainDlg &main = shown();
    // LockScreenTime is in seconds and the timer counts milliseconds, so 60 becomes 60000.
    EXPECT_EQ(guard().lockWatch().timer().interval(), 60 * 1000);
    EXPECT_FALSE(lock().isLocked());
    runOut(guard().lockWatch());
    ASSERT_TRUE(lock().isLocked());
    EXPECT_TRUE(lock().isVisible());
    EXPECT_EQ(lock().parentWidget(), &main);
    // The lock screen is a child, so its geometry is in the home screen's coordinates. Equality
    // with rect() means it covers the window completely.
    EXPECT_EQ(lock().geometry(), main.rect());
    EXPECT_FALSE(lock().clockText().isEmpty());
}

TEST_F(LockAndIdle, WithTheLockScreenOffNothingWaits)
{
    // Replaces the file from SetUp before shown() makes the window. Both watches are off: the lock
    // by its switch, the return home by its 0.
    writeSettings(false, 0);
    shown();
    EXPECT_FALSE(guard().lockWatch().isWaiting());
    EXPECT_FALSE(guard().homeWatch().isWaiting());
}

TEST_F(LockAndIdle, InputMeantForTheWindowsBelowIsSwallowed)
{
    CMainDlg &main = shown();
    runOut(guard().lockWatch());
    // Without a user table "sysma" would queue its refusal on the notice line.
    click(windowtest::button(&main, "sysma"));
    EXPECT_TRUE(main.noticeQueue().isEmpty());
    // This house has no users, so a tap on the lock screen itself would unlock it. A click aimed
    // at a button below must not have that effect.
    EXPECT_TRUE(lock().isLocked());
}

TEST_F(LockAndIdle, ATapUnlocksAHouseWithoutUsers)
{
    shown();
    runOut(guard().lockWatch());
    // With no users there is nobody to sign in, so tryUnlock has to unlock without opening a
    // login. That is why it is called here without duringModalRun.
    lock().tryUnlock();
    EXPECT_FALSE(lock().isLocked());
    EXPECT_TRUE(lock().isHidden());
}

struct UnlockCase
{
    const char *name;
    const char *user, *password;
    bool unlocks;
};

class LockOperator : public LockAndIdle, public ::testing::WithParamInterface<UnlockCase>
{
};

TEST_P(LockOperator, OnlyAUserOfTheHouseUnlocks)
{
    const UnlockCase &c = GetParam();
    shown();
    connectTo(server);
    // The user table as the server would have sent it after the login.
    addUser("anna", "anna2014");
    // The DisabledUser case gives bob's right password, so only the enabled flag can be what
    // refuses him.
    addUser("bob", "bob123", false);
    runOut(guard().lockWatch());
    tapWithLogin([&](CLoginDlg &login) {
        enter(login, c.user, c.password);
        // A refused login stays open and would keep the modal run going, so it is closed with its
        // cancel button.
        if (!login.accepted())
            click(windowtest::button(&login, "cacel"));
    });
    EXPECT_EQ(lock().isLocked(), !c.unlocks);
}

// One case unlocks; the three refusals each have a different cause: the password, the disabled
// user and the unknown name.
INSTANTIATE_TEST_SUITE_P(Operators, LockOperator,
                         ::testing::Values(UnlockCase{"RightOperator", "anna", "anna2014", true},
                                           UnlockCase{"WrongPassword", "anna", "nope", false},
                                           UnlockCase{"DisabledUser", "bob", "bob123", false},
                                           UnlockCase{"NoSuchUser", "carol", "x", false}),
                         CaseName());

TEST_F(LockAndIdle, TheAlarmWindowStaysUsableAndTheLinkKeepsReceiving)
{
    shown();
    connectTo(server);
    runOut(guard().lockWatch());

    // The alarm comes up in a window of its own, above the lock screen, and
    // takes the resident's input.
    server.send(linktest::notice(wire::NoticeCode::AlarmRaised, 6, QStringLiteral("2014-06-27 12:34:56")));
    // The window is fetched before the notice has been waited for, so it has to exist already; the
    // alarm only makes it visible.
    CAlarmShow &alarm = *window().alarmWindow();
    // The notice comes over a socket, and qWaitFor keeps events running until it has arrived, for
    // three seconds at most.
    ASSERT_TRUE(QTest::qWaitFor([&] { return alarm.isVisible(); }, 3000));
    EXPECT_TRUE(alarm.isWindow());
    EXPECT_TRUE(alarm.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    // Dismissing the alarm empties its list and hides its window, but must not count as unlocking.
    click(windowtest::button(&alarm, "alarmcancel"));
    EXPECT_FALSE(alarm.isVisible());
    EXPECT_TRUE(alarm.alarms().empty());
    EXPECT_TRUE(lock().isLocked());

    // News from the server still arrive, and the lock screen shows them.
    auto armState = wire::makeMessage<wire::ArmState>();
    // Indoor 1 reads as armed and outdoor 3 as disarmed, so a mix-up of the two groups would show
    // in the text.
    armState.indoor = 1;
    armState.outdoor = 3;
    server.send(linktest::messageBytes(armState));
    EXPECT_TRUE(QTest::qWaitFor([this] { return lock().armText().contains(QStringLiteral("armed")); }, 3000));
    EXPECT_EQ(lock().armText(), QStringLiteral("Indoor: armed    Outdoor: disarmed"));
}

TEST_F(LockAndIdle, ShowsEveryGroupStateTheServerReports)
{
    struct Case
    {
        // Kept as int so that a failure prints the states as numbers; std::uint8_t would be
        // streamed as a character.
        int indoor;
        int outdoor;
        const char *text;
    } const cases[] = {
        {0, 1, "Indoor: none    Outdoor: armed"},
        {2, 3, "Indoor: partly armed    Outdoor: disarmed"},
        {4, 2, "Indoor: in alarm    Outdoor: partly armed"},
        {9, 4, "Indoor: \u2013    Outdoor: in alarm"},
    };
    shown();
    // The mirror is changed directly, with no message and no wait, so armText has to read it anew
    // on each call. A state it has no word for, such as 9, shows as a dash instead of an old or
    // wrong word.
    for (const Case &c : cases) {
        link().mirror().indoorArmState = std::uint8_t(c.indoor);
        link().mirror().outdoorArmState = std::uint8_t(c.outdoor);
        EXPECT_EQ(lock().armText(), QString::fromUtf8(c.text)) << c.indoor << ' ' << c.outdoor;
    }
}

// ---- back to the home screen ---------------------------------------------------------

TEST_F(LockAndIdle, IdleClosesTheOpenWindowsBackToTheHomeScreen)
{
    writeSettings(true, 30);
    CMainDlg &main = shown();
    EXPECT_EQ(guard().homeWatch().timer().interval(), 30 * 1000);
    // Recorded while the page is open and checked afterwards. Without it the case would also pass
    // if "ksdj" had opened nothing.
    bool wasOpen = false;
    windowtest::duringModalRun([&] { main.OnCommand(QStringLiteral("ksdj"), 0); },
                               [&] {
                                   wasOpen = MyWidget::topmostOpen() != &main;
                                   runOut(guard().homeWatch());
                               });
    EXPECT_TRUE(wasOpen);
    EXPECT_EQ(MyWidget::topmostOpen(), &main);
}

TEST_F(LockAndIdle, IdleClosesTheSettingsMenuAndTheWindowOpenedOverIt)
{
    writeSettings(true, 30);
    CMainDlg &main = shown();
    addUser("carol", "pw");
    // The settings menu opens only for an enabled user with a level above 0 whose password matches
    // the link's, so the level is raised and the link signed in as carol.
    link().mirror().users.findForUpdate(QStringLiteral("carol"))->level = 1;
    link().SetUserName(QStringLiteral("carol"));
    link().SetPassword(QStringLiteral("pw"));
    // The menu is shown without a modal run, so this call returns with it still open. The room
    // window opened from it below does need duringModalRun.
    main.OnCommand(QStringLiteral("sysma"), 0);
    CSysSet *menu = main.settingsMenu();
    ASSERT_NE(menu, nullptr);
    ASSERT_TRUE(menu->isVisible());

    bool roomsWereOpen = false;
    windowtest::duringModalRun([&] { menu->OnCommand(QStringLiteral("roomset"), 0); },
                               [&] {
                                   roomsWereOpen = MyWidget::topmostOpen() != menu;
                                   runOut(guard().homeWatch());
                               });
    EXPECT_TRUE(roomsWereOpen);
    // Two layers have to go: the modal window on top and the menu below it, which no modal run
    // would close.
    EXPECT_FALSE(menu->isVisible());
    EXPECT_EQ(MyWidget::topmostOpen(), &main);
}

TEST_F(LockAndIdle, IdleSparesAnOpenOperatorLogin)
{
    writeSettings(true, 30);
    shown();
    // Shown, not run modally, so the test keeps control and can call returnHome itself while the
    // login is open.
    CLoginDlg login(&window(), link());
    login.Setup(false, window().rect());
    login.show();
    guard().returnHome();
    EXPECT_TRUE(login.isVisible());
}

TEST_F(LockAndIdle, TheLockMovesToTheHomeScreenWhenItsWindowCloses)
{
    writeSettings(true, 30);
    CMainDlg &main = shown();
    windowtest::duringModalRun([&] { main.OnCommand(QStringLiteral("ksdj"), 0); },
                               [&] {
                                   // Locking while the page is open puts the lock screen over that
                                   // page, as its child.
                                   runOut(guard().lockWatch());
                                   EXPECT_NE(lock().parentWidget(), &main);
                                   // The home watch still works while locked and closes the page.
                                   // The lock screen has to change its parent for this, as a child
                                   // is hidden and destroyed along with its parent.
                                   runOut(guard().homeWatch());
                               });
    // The information page is gone; the lock screen was not taken with it.
    ASSERT_TRUE(lock().isLocked());
    EXPECT_EQ(lock().parentWidget(), &main);
    EXPECT_TRUE(lock().isVisible());
}

} // namespace
