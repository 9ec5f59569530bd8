// The real program on a real X display, signed in to the demo server, whose
// house has one IP camera that the server lists as connected but whose
// address does not answer: the camera view says "Camera unreachable" with
// the camera's address, keeps trying, and plays the camera's picture once a
// camera answers there.
//
// With HOME_SCREENSHOT_DIR set, the screen showing the unreachable camera is
// saved there as camera-unreachable.png.
#include "CamsimProcess.h"
#include "HomesimHarness.h"
#include "ProgramOnDisplay.h"
#include "ui/Palette.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTcpServer>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using homesim_test::HomesimProcess;
using xtest::XDisplay;

// The windows' own 800 × 480 coordinates, on a screen of that size.
constexpr QPoint kSignInUser(620, 150);
constexpr QPoint kSignInPassword(620, 198);
constexpr QPoint kSignInButton(460, 393);
constexpr QPoint kCameraTile(84, 252);
constexpr QRect kTileArea(20, 60, 760, 270);
// The camera view's video area (skin video.xml).
constexpr QRect kVideoArea(16, 64, 492, 276);
const char kCameraKey[] = "192.168.1.90";
// The camera client tries every 5 seconds: the camera counts as unreachable
// after 10 to 15 seconds, and plays within 5 seconds of answering.
constexpr int kWaitMs = 40000; // upper bound, never a timing assertion

using home::ui::palette::kAccent;
using home::ui::palette::kPanel;

int pixelsNear(const QImage &image, const QRect &area, const QColor &colour, int tolerance)
{
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor seen = image.pixelColor(x, y);
            n += std::abs(seen.red() - colour.red()) <= tolerance && std::abs(seen.green() - colour.green()) <= tolerance
                 && std::abs(seen.blue() - colour.blue()) <= tolerance;
        }
    return n;
}

// The view's panel for an unreachable camera: the windows' panel colour with
// the lit edge, in the middle of an otherwise black video area.
bool showsUnreachable(const QImage &screen)
{
    return pixelsNear(screen, kVideoArea, kPanel, 2) > 2000 && pixelsNear(screen, kVideoArea, kAccent, 8) > 200
           && pixelsNear(screen, kVideoArea, Qt::black, 8) > kVideoArea.width() * kVideoArea.height() / 2;
}

// The camera's picture (camsim's colour bars) fills the video area.
bool showsPicture(const QImage &screen)
{
    return pixelsNear(screen, kVideoArea, Qt::black, 24) < kVideoArea.width() * kVideoArea.height() / 10
           && pixelsNear(screen, kVideoArea, kPanel, 2) == 0;
}

class CameraUnreachableOnDisplay : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (!XDisplay::available())
            GTEST_SKIP() << "Xvfb or xdotool missing";
        {
            QTcpServer probe; // a port nobody listens on, for now
            ASSERT_TRUE(probe.listen(QHostAddress::LocalHost, 0));
            m_cameraPort = probe.serverPort();
        }
        ASSERT_NO_FATAL_FAILURE(writeHouse());
        ASSERT_TRUE(m_run.start({800, 480}, 1.0, {QStringLiteral("--home"), m_house}));
        ASSERT_NO_FATAL_FAILURE(m_run.makeProgramFolder(QStringLiteral("bLockScreen=0\nlastip=127.0.0.1")));
    }

    // The test house with one IP camera, listed as connected, on a port of
    // this machine where nothing answers (the client reaches a camera off
    // the server's network through the server's address).
    void writeHouse()
    {
        QFile source(HomesimProcess::testHome());
        ASSERT_TRUE(source.open(QIODevice::ReadOnly));
        QJsonObject house = QJsonDocument::fromJson(source.readAll()).object();
        QJsonArray terminals;
        for (const QJsonValue terminal : house.value(QLatin1String("terminals")).toArray()) {
            if (terminal.toObject().value(QLatin1String("kind")).toInt() != 2)
                terminals.append(terminal);
        }
        terminals.append(QJsonObject{{"key", kCameraKey},
                                     {"port", m_cameraPort},
                                     {"kind", 2},
                                     {"status", 1},
                                     {"user", "730412"},
                                     {"password", "730412"}});
        house.insert(QLatin1String("terminals"), terminals);
        m_house = QDir(m_folder.path()).filePath(QStringLiteral("house.json"));
        QFile out(m_house);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(QJsonDocument(house).toJson());
    }

    void startProgram() { m_run.startProgram({}); }
    QImage settled(const QRect &area) { return m_run.settled(area); }
    bool serverSays(const QString &text) { return m_run.serverSays(text); }

    // Signs in as the administrator; true once the home screen shows.
    bool signIn()
    {
        if (!m_display.waitForScreen([](const QImage &s) { return qGray(s.pixel(400, 240)) > 8; }, kWaitMs))
            return false;
        const QImage signInWindow = settled(kTileArea);
        m_display.click(kSignInUser);
        m_display.type(QStringLiteral("root"));
        m_display.click(kSignInPassword);
        m_display.type(QStringLiteral("rootpw"));
        m_display.click(kSignInButton);
        if (!serverSays(QStringLiteral("is ready")))
            return false;
        return m_display.waitForScreen(
            [&](const QImage &now) { return XDisplay::difference(signInWindow, now, kTileArea) > 0.2; }, kWaitMs);
    }

    QTemporaryDir m_folder;
    QString m_house;
    quint16 m_cameraPort = 0;
    xtest::ProgramOnDisplay m_run;
    XDisplay &m_display = m_run.display;
};

TEST_F(CameraUnreachableOnDisplay, TheCameraViewSaysSoAndPlaysWhenTheCameraAnswers)
{
    ASSERT_NO_FATAL_FAILURE(startProgram());
    ASSERT_TRUE(signIn()) << "not signed in";
    settled(kTileArea);
    m_display.click(kCameraTile);

    QImage shot;
    ASSERT_TRUE(m_display.waitForScreen(showsUnreachable, kWaitMs, &shot)) << "no \"Camera unreachable\" came";
    shot = settled(kVideoArea);
    EXPECT_TRUE(showsUnreachable(shot));
    if (const QString folder = qEnvironmentVariable("HOME_SCREENSHOT_DIR"); !folder.isEmpty())
        EXPECT_TRUE(shot.save(QDir(folder).filePath(QStringLiteral("camera-unreachable.png"))));

    // A camera comes up at that address: the client, still trying, finds it.
    CamsimProcess camera;
    ASSERT_TRUE(camera.Start({QStringLiteral("--port"), QString::number(m_cameraPort)}));
    EXPECT_TRUE(m_display.waitForScreen(showsPicture, kWaitMs)) << "the camera's picture did not come";
}

} // namespace
