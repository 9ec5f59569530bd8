// The real program on a real X display, driven with real X input: signed in
// to the demo server, the panel locks after its lock time; a tap asks for a
// user of the house and unlocks; an alarm that comes up over the lock screen
// can be disarmed through its own operator login. A panel set to sign in
// automatically comes back signed in with no hand on it, and one whose
// remembered login no longer holds waits at the sign-in window saying why.
// Run at the windows' own size and in full-screen mode on a large screen.
#include "ProgramOnDisplay.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using homesim_test::HomesimProcess;
using xtest::XDisplay;

// Where the controls are, in the windows' own 800 × 480 coordinates.
constexpr QPoint kSignInUser(620, 150);
constexpr QPoint kSignInPassword(620, 198);
constexpr QPoint kSignInButton(460, 393);
constexpr QPoint kIndoorArm(104, 419);
constexpr QPoint kLockScreenMiddle(400, 330);
constexpr QPoint kOperatorPassword(290, 205);
constexpr QPoint kOperatorOk(527, 391);
constexpr QPoint kDisarmThisZone(220, 443);
// The home screen's tiles: the lock screen, a login or an alarm over them
// changes most of this area, the clock of the title bar never.
constexpr QRect kTileArea(20, 60, 760, 270);
constexpr int kLockSeconds = 6;
constexpr int kWaitMs = xtest::ProgramOnDisplay::kWaitMs;

struct Screen
{
    const char *name;
    QSize size;
    bool fullScreen;
    double scale; // of the windows on this screen
};

class LockScreenOnDisplay : public ::testing::TestWithParam<Screen>
{
protected:
    void SetUp() override
    {
        if (!XDisplay::available())
            GTEST_SKIP() << "Xvfb or xdotool missing";
        ASSERT_TRUE(m_run.start(GetParam().size, GetParam().scale));
        m_run.makeProgramFolder(settings({}));
    }

    // The settings file's [General] lines: a short lock time, the server's
    // address, and `more`.
    static QString settings(const QString &more)
    {
        return QStringLiteral("bLockScreen=1\nLockScreenTime=%1\nlastip=127.0.0.1\n%2").arg(kLockSeconds).arg(more);
    }
    // Adds lines to the settings file's [General] group.
    void addSettings(const QString &lines) { m_run.writeSettings(settings(lines)); }

    void startProgram()
    {
        QStringList arguments;
        if (GetParam().fullScreen)
            arguments << QStringLiteral("--fullscreen");
        m_run.startProgram(arguments);
    }

    QPoint onScreen(QPoint at) const { return m_run.onScreen(at); }
    QRect onScreen(const QRect &area) const { return m_run.onScreen(area); }
    void click(QPoint at) { m_run.click(at); }

    // Waits until the tile area looks like `reference` (`same`) or clearly
    // not (`!same`).
    bool waitForTiles(const QImage &reference, bool same, QImage *shot = nullptr)
    {
        return m_run.waitFor(kTileArea, reference, same, shot);
    }
    // The tile area settles.
    QImage settled() { return m_run.settled(kTileArea); }
    bool serverSays(const QString &text) { return m_run.serverSays(text); }

    // Signs in at the sign-in window and returns the home screen's picture.
    QImage signIn()
    {
        QImage signInWindow;
        if (!m_display.waitForScreen([](const QImage &s) { return qGray(s.pixel(s.width() / 2, s.height() / 2)) > 8; },
                                     kWaitMs, &signInWindow))
            return {};
        signInWindow = settled();
        click(kSignInUser);
        m_display.type(QStringLiteral("root"));
        click(kSignInPassword);
        m_display.type(QStringLiteral("rootpw"));
        click(kSignInButton);
        if (!serverSays(QStringLiteral("is ready")))
            return {};
        if (!waitForTiles(signInWindow, false))
            return {};
        return settled();
    }

    // In the operator login the user name field has the focus.
    void logInAsOperator(const char *user, const char *password)
    {
        m_display.type(QLatin1String(user));
        click(kOperatorPassword);
        m_display.type(QLatin1String(password));
        click(kOperatorOk);
    }

    // Starts the program, signs in and waits until the lock screen covers
    // the home screen; both pictures are kept for comparing.
    void signInAndWaitForTheLock()
    {
        startProgram();
        m_home = signIn();
        ASSERT_FALSE(m_home.isNull()) << "not signed in";
        ASSERT_TRUE(waitForTiles(m_home, false, &m_locked)) << "the lock screen did not come";
        m_locked = settled();
    }

    xtest::ProgramOnDisplay m_run;
    XDisplay &m_display = m_run.display;
    HomesimProcess &m_server = m_run.server;
    QImage m_home;
    QImage m_locked;
};

TEST_P(LockScreenOnDisplay, ATapAndAUserOfTheHouseUnlock)
{
    ASSERT_NO_FATAL_FAILURE(signInAndWaitForTheLock());
    const QImage &home = m_home;
    const QImage &locked = m_locked;

    // The lock takes the tap: nothing is armed, the operator login comes up.
    click(kIndoorArm);
    ASSERT_TRUE(waitForTiles(locked, false)) << "a tap on the lock screen did nothing";
    m_server.command(QStringLiteral("help")); // everything the server did before is printed
    EXPECT_FALSE(m_server.hasPrinted(QStringLiteral("zones armed by")));

    logInAsOperator("kid", "kidpw");
    ASSERT_TRUE(waitForTiles(home, true)) << "the login did not unlock";

    // The home screen takes taps again: the server hears the arming.
    click(kIndoorArm);
    EXPECT_TRUE(serverSays(QStringLiteral("indoor zones armed by root")));
}

TEST_P(LockScreenOnDisplay, AnAlarmOverTheLockScreenIsDisarmedThroughItsOperatorLogin)
{
    ASSERT_NO_FATAL_FAILURE(signInAndWaitForTheLock());
    const QImage &home = m_home;
    const QImage &locked = m_locked;

    ASSERT_TRUE(m_server.command(QStringLiteral("alarm 0")).startsWith(QStringLiteral("ok")));
    ASSERT_TRUE(waitForTiles(locked, false)) << "the alarm window did not come up";
    const QImage alarm = settled();

    click(kDisarmThisZone);
    ASSERT_TRUE(waitForTiles(alarm, false)) << "no operator login over the alarm";
    logInAsOperator("kid", "kidpw");
    EXPECT_TRUE(serverSays(QStringLiteral("cleared by")));

    // The alarm window goes; the lock screen is still there beneath it.
    QImage after;
    EXPECT_TRUE(waitForTiles(alarm, false, &after)) << "the alarm window stayed";
    EXPECT_GT(XDisplay::difference(home, after, onScreen(kTileArea)), 0.2) << "the lock screen is gone";
}

TEST_P(LockScreenOnDisplay, APanelSetToSignInAutomaticallyComesBackSignedIn)
{
    // As the file stands after a sign-in with both switches on; a password
    // of an older file is read in plain text.
    addSettings(QStringLiteral("bsave=1\nautologin=1\nloguser=root\nlogpass=rootpw\n"));
    startProgram();
    ASSERT_TRUE(serverSays(QStringLiteral("root (127.0.0.1")) && serverSays(QStringLiteral("is ready")))
        << "the program did not sign in by itself";
    // The home screen comes up: the lock screen follows it after its time.
    QImage home;
    ASSERT_TRUE(m_display.waitForScreen(
        [&](const QImage &now) { return qGray(now.pixel(onScreen(kIndoorArm))) > 8; }, kWaitMs, &home));
    home = settled();
    click(kIndoorArm);
    EXPECT_TRUE(serverSays(QStringLiteral("indoor zones armed by root"))) << "the home screen takes no tap";
}

TEST_P(LockScreenOnDisplay, AnAutomaticSignInThatIsRefusedWaitsAtTheSignInWindow)
{
    addSettings(QStringLiteral("bsave=1\nautologin=1\nloguser=root\nlogpass=notthepassword\n"));
    startProgram();
    ASSERT_TRUE(serverSays(QStringLiteral("login refused"))) << "no automatic attempt";
    // The sign-in window stays with the reason; nothing signs in behind it.
    const QImage window = settled();
    m_server.command(QStringLiteral("help")); // everything the server did before is printed
    EXPECT_FALSE(m_server.hasPrinted(QStringLiteral("is ready")));
    EXPECT_GT(qGray(window.pixel(onScreen(kSignInButton))), 8) << "no sign-in window";
}

TEST_P(LockScreenOnDisplay, ALostServerShowsTheBannerUntilItIsBack)
{
    startProgram();
    const QImage home = signIn();
    ASSERT_FALSE(home.isNull()) << "not signed in";
    // The banner lies across the top of the window on top (the lock screen
    // comes after a few seconds), over the title.
    const QPoint bannerEdge = onScreen(QPoint(20, 17)); // beside its text
    const auto bannerIsRed = [&](const QImage &now) {
        const QRgb c = now.pixel(bannerEdge);
        return qRed(c) > 100 && qRed(c) > 2 * qGreen(c);
    };
    const auto bannerIsGreen = [&](const QImage &now) {
        const QRgb c = now.pixel(bannerEdge);
        return qGreen(c) > 80 && qGreen(c) > 2 * qRed(c);
    };
    EXPECT_FALSE(bannerIsRed(home));

    const quint16 port = m_server.port;
    m_server.kill();
    QImage lost;
    ASSERT_TRUE(m_display.waitForScreen(bannerIsRed, kWaitMs, &lost)) << "no banner when the server went";

    // The server comes back at its address: the link logs in again by itself.
    HomesimProcess again;
    ASSERT_TRUE(again.start({QStringLiteral("--control-port"), QStringLiteral("0"), QStringLiteral("--port"),
                             QString::number(port)}));
    QImage back;
    ASSERT_TRUE(m_display.waitForScreen(bannerIsGreen, kWaitMs, &back)) << "no notice when the server came back";
    EXPECT_TRUE(m_display.waitForScreen([&](const QImage &now) { return !bannerIsGreen(now) && !bannerIsRed(now); },
                                        kWaitMs))
        << "the notice stayed";
}

INSTANTIATE_TEST_SUITE_P(Screens, LockScreenOnDisplay,
                         ::testing::Values(Screen{"Panel", {800, 480}, false, 1.0},
                                           Screen{"Kiosk", {1920, 1080}, true, 2.25}),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace
