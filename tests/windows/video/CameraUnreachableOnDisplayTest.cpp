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
#include "XDisplay.h"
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
#include <QThread>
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
        ASSERT_TRUE(m_display.start({800, 480}));
        {
            QTcpServer probe; // a port nobody listens on, for now
            ASSERT_TRUE(probe.listen(QHostAddress::LocalHost, 0));
            m_cameraPort = probe.serverPort();
        }
        ASSERT_NO_FATAL_FAILURE(writeHouse());
        ASSERT_TRUE(m_server.start({QStringLiteral("--home"), m_house, QStringLiteral("--control-port"),
                                    QStringLiteral("0")}));
        ASSERT_NO_FATAL_FAILURE(makeProgramFolder());
    }

    void TearDown() override
    {
        if (m_program.state() != QProcess::NotRunning) {
            m_program.kill();
            m_program.waitForFinished(5000);
        }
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

    // The built program folder linked into one of the test's own (the
    // program works in the folder it runs from), with its settings file.
    void makeProgramFolder()
    {
        const QDir built(QStringLiteral(HOME_PROGRAM_DIR));
        const QDir folder(m_programFolder.path());
        for (const QString &entry : built.entryList(QDir::AllEntries | QDir::NoDotAndDotDot)) {
            if (entry == QLatin1String("zemra")) {
                ASSERT_TRUE(QFile::copy(built.filePath(entry), folder.filePath(entry)));
            } else if (entry != QLatin1String("set.txt")) {
                ASSERT_TRUE(QFile::link(built.filePath(entry), folder.filePath(entry))) << entry.toStdString();
            }
        }
        QFile settings(folder.filePath(QStringLiteral("set.txt")));
        ASSERT_TRUE(settings.open(QIODevice::WriteOnly));
        settings.write(QStringLiteral("[General]\nbLockScreen=0\nlastip=127.0.0.1\n[server]\nport=%1\n")
                           .arg(m_server.port)
                           .toLatin1());
    }

    void startProgram()
    {
        m_program.setProcessEnvironment(m_display.environment());
        m_program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_program.setWorkingDirectory(m_programFolder.path());
        m_program.start(QDir(m_programFolder.path()).filePath(QStringLiteral("zemra")), QStringList());
        ASSERT_TRUE(m_program.waitForStarted());
    }

    // Two grabs in a row alike in `area`.
    QImage settled(const QRect &area)
    {
        QImage previous = m_display.grab();
        for (int i = 0; i < 50; ++i) {
            QThread::msleep(200);
            QImage now = m_display.grab();
            if (XDisplay::difference(previous, now, area) < 0.002)
                return now;
            previous = now;
        }
        return previous;
    }

    bool serverSays(const QString &text)
    {
        for (int waited = 0; !m_server.waitForLine(text); waited += homesim_test::WaitMs) {
            if (waited > kWaitMs)
                return false;
        }
        return true;
    }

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

    XDisplay m_display;
    HomesimProcess m_server;
    QTemporaryDir m_folder;
    QTemporaryDir m_programFolder;
    QString m_house;
    QProcess m_program;
    quint16 m_cameraPort = 0;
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
