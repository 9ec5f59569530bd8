// Full-screen mode on a real X display of 1920 × 1080: the program is scaled
// to fit, framed by black, and a click lands on the control drawn under it.
#include "Kiosk.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

#include <unistd.h>

namespace {

// The expected scale is the smaller of the two ratios, but at least 1.0. For 1920 × 1080 these are
// 1920/800 = 2.4 and 1080/480 = 2.25, giving 2.25; for 1600 × 1200 they are 2.0 and 2.5, giving
// 2.0. A 640 × 480 screen would give 0.8 and is raised to 1.0, as is an empty size.
TEST(KioskScale, FitsTheWindowsKeepingTheirAspect)
{
    struct Case
    {
        QSize screen;
        double scale;
    } const cases[] = {
        {{1920, 1080}, 2.25}, // wide screen: the height decides
        {{1600, 1200}, 2.0},  // 4:3: the width decides
        {{800, 480}, 1.0},    // the windows' own size
        {{640, 480}, 1.0},    // smaller screens never shrink the windows
        {{0, 0}, 1.0},
    };
    for (const Case &c : cases)
        EXPECT_DOUBLE_EQ(home::Kiosk::fittingScale(c.screen, {800, 480}), c.scale) << c.screen.width();
}

// Gives each test its own X server and a process for the program. The server must accept
// connections before the program or a helper tool is started.
class KioskScreen : public ::testing::Test
{
protected:
    static constexpr int Width = 1920;
    static constexpr int Height = 1080;

    // A skip or a failed assertion here keeps the test body from running, but TearDown still runs
    // and copes with processes that never started.
    void SetUp() override
    {
        if (QStandardPaths::findExecutable(QStringLiteral("Xvfb")).isEmpty()
            || QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty())
            GTEST_SKIP() << "Xvfb or xdotool missing";
        // A display number nobody uses.
        for (int n = 40 + int(::getpid() % 50);; ++n) {
            // An X server marks its display number with this lock file. The search starts between
            // 40 and 89 depending on the process id, for example at 74 for process 1234, so that
            // parallel runs tend to start at different numbers.
            if (!QFileInfo::exists(QStringLiteral("/tmp/.X%1-lock").arg(n))) {
                m_display = QStringLiteral(":%1").arg(n);
                break;
            }
        }
        m_server.start(QStringLiteral("Xvfb"), {m_display, QStringLiteral("-screen"), QStringLiteral("0"),
                                                QStringLiteral("%1x%2x24").arg(Width).arg(Height),
                                                QStringLiteral("-nolisten"), QStringLiteral("tcp")});
        ASSERT_TRUE(m_server.waitForStarted());
        // Display ":74" has the socket "/tmp/.X11-unix/X74". A started process is not yet a
        // listening server, so the loop waits up to ten seconds for the socket to appear.
        const QString socket = QStringLiteral("/tmp/.X11-unix/X") + m_display.mid(1);
        for (int i = 0; i < 100 && !QFileInfo::exists(socket); ++i)
            QThread::msleep(100);
        ASSERT_TRUE(QFileInfo::exists(socket)) << "Xvfb did not start";
    }

    void TearDown() override
    {
        // The program goes first, while its display still exists. After the normal course of the
        // test it has already ended and is passed over.
        for (QProcess *p : {&m_program, &m_server}) {
            if (p->state() != QProcess::NotRunning) {
                p->kill();
                p->waitForFinished(5000);
            }
        }
    }

    QProcessEnvironment displayEnvironment() const
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("DISPLAY"), m_display);
        // Overrides a platform inherited from the test run, such as an offscreen one, with which
        // nothing would appear on the X display.
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        env.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("qt.multimedia*=false"));
        // An inherited factor would scale the program a second time and shift every pixel position
        // the test works out.
        env.remove(QStringLiteral("QT_SCALE_FACTOR"));
        return env;
    }

    // The display is chosen through the environment of a new process, so a helper takes the
    // picture. The image is null if the file cannot be loaded, and callers must check that before
    // reading pixels.
    QImage grab(const QString &file)
    {
        QProcess grabber;
        grabber.setProcessEnvironment(displayEnvironment());
        grabber.start(QStringLiteral(HOME_BIN_DIR "/screengrab"), {file});
        grabber.waitForFinished(10000);
        return QImage(file);
    }

    // Allows a little deviation: each channel may go up to 7, and a single one at 8 makes the
    // pixel count as drawn.
    static bool isBlack(QRgb pixel) { return qRed(pixel) < 8 && qGreen(pixel) < 8 && qBlue(pixel) < 8; }

    QString m_display;
    QProcess m_server;
    QProcess m_program;
};

TEST_F(KioskScreen, SignInFillsTheScreenAndTakesClicksWhereTheyLand)
{
    m_program.setProcessEnvironment(displayEnvironment());
    m_program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_program.start(QStringLiteral(HOME_PROGRAM_DIR "/zemra"), {QStringLiteral("--fullscreen")});
    ASSERT_TRUE(m_program.waitForStarted());

    // Scale 2.25: the 800 × 480 windows become 1800 × 1080, 60 pixels of
    // black on either side.
    const double scale = 2.25;
    // (1920 - 1800) / 2 = 60, the width of one black band and the x position of the window's left
    // edge.
    const int left = (Width - int(800 * scale)) / 2;
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("screen.png"));
    QImage shot;
    // Tries up to 100 times, since the window appears some time after the process has started. The
    // centre and a point near the top left corner must both be drawn, so a black screen is not
    // taken for the result.
    for (int i = 0; i < 100; ++i) {
        shot = grab(file);
        if (!shot.isNull() && !isBlack(shot.pixel(Width / 2, Height / 2)) && !isBlack(shot.pixel(left + 20, 20)))
            break;
        QThread::msleep(200);
    }
    // The loop also ends when its tries are used up, so the last picture may still be null.
    ASSERT_FALSE(shot.isNull());
    ASSERT_EQ(shot.size(), QSize(Width, Height));
    shot.save(QStringLiteral(HOME_BIN_DIR "/../kiosk-signin-1920x1080.png"));

    // Looks along the middle of each band, x = 30 and x = 1890, near the top, halfway down and
    // near the bottom.
    for (int y : {5, Height / 2, Height - 5}) {
        EXPECT_TRUE(isBlack(shot.pixel(left / 2, y))) << "left band, y " << y;
        EXPECT_TRUE(isBlack(shot.pixel(Width - left / 2, y))) << "right band, y " << y;
    }
    EXPECT_FALSE(isBlack(shot.pixel(Width / 2, Height / 2)));
    // The window reaches the top and bottom edges.
    EXPECT_FALSE(isBlack(shot.pixel(left + 20, 2)));
    EXPECT_FALSE(isBlack(shot.pixel(left + 20, Height - 3)));

    // A click on the scaled "Exit" button (window rectangle 574, 368, 180 × 52)
    // leaves the sign-in window, which ends the program with code 1.
    const QPoint exitButton(left + int((574 + 90) * scale), int((368 + 26) * scale));
    // The button's centre lies at (664, 394) in the window; scaled and moved past the left band,
    // the click goes to x = 1494 + 60 = 1554 and y = 886.
    QProcess click;
    click.setProcessEnvironment(displayEnvironment());
    click.start(QStringLiteral("xdotool"), {QStringLiteral("mousemove"), QString::number(exitButton.x()),
                                            QString::number(exitButton.y()), QStringLiteral("click"),
                                            QStringLiteral("1")});
    // This only shows that the click was sent; whether it hit the button is seen from the program
    // ending.
    ASSERT_TRUE(click.waitForFinished(10000));
    ASSERT_TRUE(m_program.waitForFinished(15000)) << "the click did not reach the Exit button";
    EXPECT_EQ(m_program.exitCode(), 1);
}

} // namespace
