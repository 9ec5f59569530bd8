// Full-screen mode on a real X display of 1920 × 1080: the program is scaled
// to fit, framed by black, and a click lands on the control drawn under it.
#include "Kiosk.h"
#include "XDisplay.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QThread>
#include <gtest/gtest.h>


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

class KioskScreen : public ::testing::Test
{
protected:
    static constexpr int Width = 1920;
    static constexpr int Height = 1080;

    void SetUp() override
    {
        if (!xtest::XDisplay::available())
            GTEST_SKIP() << "Xvfb or xdotool missing";
        ASSERT_TRUE(m_display.start({Width, Height})) << "Xvfb did not start";
    }

    void TearDown() override
    {
        if (m_program.state() != QProcess::NotRunning) {
            m_program.kill();
            m_program.waitForFinished(5000);
        }
    }

    QProcessEnvironment displayEnvironment() const { return m_display.environment(); }
    QImage grab() { return m_display.grab(); }

    // Allows a little deviation: each channel may go up to 7, and a single one at 8 makes the
    // pixel count as drawn.
    static bool isBlack(QRgb pixel) { return qRed(pixel) < 8 && qGreen(pixel) < 8 && qBlue(pixel) < 8; }

    xtest::XDisplay m_display;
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
    const int left = (Width - int(800 * scale)) / 2;
    QImage shot;
    for (int i = 0; i < 100; ++i) {
        shot = grab();
        if (!shot.isNull() && !isBlack(shot.pixel(Width / 2, Height / 2)) && !isBlack(shot.pixel(left + 20, 20)))
            break;
        QThread::msleep(200);
    }
    ASSERT_FALSE(shot.isNull());
    ASSERT_EQ(shot.size(), QSize(Width, Height));
    shot.save(QStringLiteral(HOME_BIN_DIR "/../kiosk-signin-1920x1080.png"));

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
    m_display.click(exitButton);
    ASSERT_TRUE(m_program.waitForFinished(15000)) << "the click did not reach the Exit button";
    EXPECT_EQ(m_program.exitCode(), 1);
}

} // namespace
