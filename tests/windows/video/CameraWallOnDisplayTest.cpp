// The real program on a real X display, signed in to the demo server with
// the demo house and five more cameras: the camera view's wall plays the
// cameras' own pictures side by side, 2 x 2 and then 3 x 3, says so of a
// camera that does not answer, shows a tapped camera alone and goes back to
// the wall; at the windows' own size and in full-screen mode on a 1920 x 1080
// screen.
//
// With HOME_SCREENSHOT_DIR set, the walls are saved there as
// camera-wall-2x2.png and camera-wall-3x3.png (with -1920x1080 in full-screen
// mode): playing cameras, one unreachable, one that answered and sends
// nothing, one still connecting.
#include "CamsimProcess.h"
#include "HomesimHarness.h"
#include "ProgramOnDisplay.h"
#include "TestPattern.h"
#include "ui/Palette.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

using homesim_test::HomesimProcess;
using xtest::XDisplay;

constexpr int kWaitMs = 40000; // upper bound, never a timing assertion

// The windows' own 800 × 480 coordinates.
constexpr QPoint kSignInUser(620, 150);
constexpr QPoint kSignInPassword(620, 198);
constexpr QPoint kSignInButton(460, 393);
constexpr QPoint kCameraTile(84, 252);
constexpr QRect kTileArea(20, 60, 760, 270);
constexpr QPoint kWallButton(596, 442);
constexpr QPoint kGrid3Button(755, 142);
constexpr QPoint kBackButton(731, 442);
constexpr QRect kVideoArea(16, 64, 492, 276); // the single view (skin video.xml)
constexpr QRect kWallArea(14, 62, 620, 404);  // the wall's cells

// The cells as the wall lays them out in its area: 16:9 pictures under a
// caption, 8 pixels apart, centred.
QRect cellPicture(int side, int cell)
{
    const int gap = 8, caption = side == 2 ? 24 : 20;
    const int byWidth = (kWallArea.width() - (side - 1) * gap) / side;
    const int byHeight = ((kWallArea.height() - (side - 1) * gap) / side - caption - 1) * 16 / 9 + 2;
    const int width = std::min(byWidth, byHeight);
    const int height = caption + (width - 2) * 9 / 16 + 1;
    const int left = kWallArea.left() + (kWallArea.width() - (side * width + (side - 1) * gap)) / 2;
    const int top = kWallArea.top() + (kWallArea.height() - (side * height + (side - 1) * gap)) / 2;
    const int row = cell / side, column = cell % side;
    return QRect(left + column * (width + gap) + 1, top + row * (height + gap) + caption, width - 2,
                 height - caption - 1);
}

// The demo house's cameras first, then five more; each with the scene its
// camsim films, or how it fails.
enum class Kind { Plays, Dead, LateSilent };
struct WallCamera
{
    const char *key;
    const char *room; // the room that shows it, by which the wall names it
    Kind kind;
    int scene;
};
const WallCamera kCameras[] = {
    {"127.0.0.1", "Living room", Kind::Plays, 0},
    {"192.168.1.65", "Kitchen", Kind::Plays, 1},
    {"192.168.1.66", "Garage", Kind::Dead, 0},
    {"192.168.1.67", "Children's room", Kind::LateSilent, 0},
    {"192.168.1.68", "Hall", Kind::Plays, 2},
    {"192.168.1.69", "Driveway", Kind::Plays, 3},
    {"192.168.1.70", "Porch", Kind::Plays, 0},
    {"192.168.1.71", "Cellar", Kind::Dead, 0},
    {"192.168.1.72", "Attic", Kind::Plays, 1},
};

struct Screen
{
    const char *name;
    QSize size;
    double scale;
    bool fullScreen;
};

void PrintTo(const Screen &s, std::ostream *os)
{
    *os << s.name;
}

quint16 freePort()
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    return probe.serverPort();
}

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

class CameraWallOnDisplay : public ::testing::TestWithParam<Screen>
{
protected:
    void SetUp() override
    {
        if (!XDisplay::available())
            GTEST_SKIP() << "Xvfb or xdotool missing";
        for (const WallCamera &camera : kCameras) {
            const quint16 port = freePort();
            m_ports.push_back(port);
            if (camera.kind == Kind::Plays) {
                auto camsim = std::make_unique<CamsimProcess>();
                ASSERT_TRUE(camsim->Start({"--port", QString::number(port), "--scene", QString::number(camera.scene),
                                           "--name", QString::fromLatin1(camera.room), "--size", "1280x720",
                                           "--sub-size", "640x360"}));
                m_cameras.push_back(std::move(camsim));
            }
        }
        ASSERT_NO_FATAL_FAILURE(writeHouse());
        ASSERT_TRUE(m_run.start(GetParam().size, GetParam().scale, {QStringLiteral("--home"), m_house}));
        ASSERT_NO_FATAL_FAILURE(m_run.makeProgramFolder(QStringLiteral("bLockScreen=0\nlastip=127.0.0.1")));
    }

    // The demo house, its cameras at this test's ports, with five more
    // cameras and rooms that show them. Every camera is listed as connected.
    void writeHouse()
    {
        QFile source(QStringLiteral(HOME_DEMO_HOUSE));
        ASSERT_TRUE(source.open(QIODevice::ReadOnly));
        QJsonObject house = QJsonDocument::fromJson(source.readAll()).object();
        QJsonArray terminals;
        for (const QJsonValue terminal : house.value(QLatin1String("terminals")).toArray()) {
            if (terminal.toObject().value(QLatin1String("kind")).toInt() != 2)
                terminals.append(terminal);
        }
        QJsonArray rooms;
        for (const QJsonValue room : house.value(QLatin1String("rooms")).toArray()) {
            QJsonObject r = room.toObject();
            r.remove(QLatin1String("camera"));
            rooms.append(r);
        }
        for (std::size_t i = 0; i < std::size(kCameras); ++i) {
            const WallCamera &camera = kCameras[i];
            terminals.append(QJsonObject{{"key", camera.key},
                                         {"port", m_ports[i]},
                                         {"kind", 2},
                                         {"status", 1},
                                         {"user", "730412"},
                                         {"password", "730412"}});
            rooms.append(QJsonObject{{"id", int(10 + i)}, {"name", camera.room}, {"camera", camera.key}});
        }
        house.insert(QLatin1String("terminals"), terminals);
        house.insert(QLatin1String("rooms"), rooms);
        m_house = QDir(m_folder.path()).filePath(QStringLiteral("house.json"));
        QFile out(m_house);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(QJsonDocument(house).toJson());
    }

    void startProgram()
    {
        QStringList arguments;
        if (GetParam().fullScreen)
            arguments << QStringLiteral("--fullscreen");
        m_run.startProgram(arguments);
    }

    // Window coordinates on the screen, where full-screen mode scales and centres.
    QPoint onScreen(QPointF at) const { return m_run.onScreen(at); }
    QRect onScreen(const QRect &area) const { return m_run.onScreen(area); }
    void click(QPoint at) { m_run.click(at); }
    QImage settled(const QRect &area) { return m_run.settled(area); }

    bool signIn()
    {
        if (!m_display.waitForScreen([&](const QImage &s) { return qGray(s.pixel(onScreen(QPoint(400, 240)))) > 8; },
                                     kWaitMs))
            return false;
        const QImage signInWindow = settled(kTileArea);
        click(kSignInUser);
        m_display.type(QStringLiteral("admin"));
        click(kSignInPassword);
        m_display.type(QStringLiteral("admin123"));
        click(kSignInButton);
        return m_display.waitForScreen(
            [&](const QImage &now) { return XDisplay::difference(signInWindow, now, onScreen(kTileArea)) > 0.2; },
            kWaitMs);
    }

    // The cell shows its camsim's bars (each scene its own order of colours).
    bool cellPlaysScene(const QImage &screen, int side, int cell, int scene) const
    {
        const QRect picture = onScreen(cellPicture(side, cell));
        for (int bar = 0; bar < 4; ++bar) {
            const QPoint at(picture.left() + (2 * bar + 1) * picture.width() / 8, picture.top() + picture.height() / 4);
            const QColor seen = screen.pixelColor(at);
            const camsim::Rgb expected = camsim::BarColour(bar, scene);
            if (std::abs(seen.red() - expected.r) > 60 || std::abs(seen.green() - expected.g) > 60
                || std::abs(seen.blue() - expected.b) > 60)
                return false;
        }
        return true;
    }

    // The cell's view says "Camera unreachable": its panel with the lit edge.
    bool cellUnreachable(const QImage &screen, int side, int cell) const
    {
        const QRect picture = onScreen(cellPicture(side, cell));
        const double area = GetParam().scale * GetParam().scale;
        return pixelsNear(screen, picture, home::ui::palette::kAccent, 10) > 60 * area
               && pixelsNear(screen, picture, home::ui::palette::kPanel, 3) > 400 * area;
    }

    void save(const QImage &shot, const char *name)
    {
        const QString folder = qEnvironmentVariable("HOME_SCREENSHOT_DIR");
        if (folder.isEmpty())
            return;
        const QString suffix = GetParam().fullScreen ? QStringLiteral("-1920x1080") : QString();
        EXPECT_TRUE(shot.save(QDir(folder).filePath(QLatin1String(name) + suffix + QStringLiteral(".png"))));
    }

    QTemporaryDir m_folder;
    QString m_house;
    std::vector<quint16> m_ports;
    std::vector<std::unique_ptr<CamsimProcess>> m_cameras;
    // Last, so that the program goes first.
    xtest::ProgramOnDisplay m_run;
    XDisplay &m_display = m_run.display;
};

TEST_P(CameraWallOnDisplay, PlaysTheCamerasSideBySideAndOneAloneOnATap)
{
    ASSERT_NO_FATAL_FAILURE(startProgram());
    ASSERT_TRUE(signIn()) << "not signed in";
    settled(kTileArea);
    click(kCameraTile);
    // The single view plays the first camera.
    ASSERT_TRUE(m_display.waitForScreen(
        [&](const QImage &s) { return pixelsNear(s, onScreen(kVideoArea), QColor(255, 0, 0), 40) > 1000; }, kWaitMs))
        << "the camera view did not play";

    click(kWallButton);
    QElapsedTimer sinceWall;
    sinceWall.start();
    QImage shot;
    ASSERT_TRUE(m_display.waitForScreen(
        [&](const QImage &s) { return cellPlaysScene(s, 2, 0, 0) && cellPlaysScene(s, 2, 1, 1); }, kWaitMs, &shot))
        << "the wall did not play the first two cameras";

    // The fourth camera comes up a little before the retry rule gives up on
    // the third: it answers and says nothing, so it is still connecting
    // when the third counts as unreachable.
    QTest::qWait(std::max<qint64>(0, 7000 - sinceWall.elapsed()));
    CamsimProcess late;
    ASSERT_TRUE(late.Start({"--port", QString::number(m_ports[3]), "--hostile", "silent"}));
    ASSERT_TRUE(m_display.waitForScreen([&](const QImage &s) { return cellUnreachable(s, 2, 2); }, kWaitMs, &shot))
        << "no \"Camera unreachable\" in the third cell";
    EXPECT_TRUE(cellPlaysScene(shot, 2, 0, 0));
    EXPECT_TRUE(cellPlaysScene(shot, 2, 1, 1)); // the kitchen camera hangs upside down; the wall turns it back
    save(shot, "camera-wall-2x2");

    // 3 x 3: the first four cells play on, five more cameras start.
    click(kGrid3Button);
    ASSERT_TRUE(m_display.waitForScreen(
        [&](const QImage &s) { return cellPlaysScene(s, 3, 4, 2) && cellPlaysScene(s, 3, 8, 1); }, kWaitMs, &shot))
        << "the 3 x 3 wall did not play";
    // A second more, so the new cells give the time of their last picture too.
    QTest::qWait(1500);
    shot = m_display.grab();
    EXPECT_TRUE(cellPlaysScene(shot, 3, 0, 0));
    EXPECT_TRUE(cellUnreachable(shot, 3, 2));
    EXPECT_TRUE(cellPlaysScene(shot, 3, 5, 3));
    save(shot, "camera-wall-3x3");

    // A tap on the hall's cell: the single view shows that camera alone.
    click(cellPicture(3, 4).center());
    EXPECT_TRUE(m_display.waitForScreen(
        [&](const QImage &s) {
            // Scene 2's bars: blue, white, red, green.
            const QRect video = onScreen(kVideoArea);
            return pixelsNear(s, QRect(video.left(), video.top(), video.width() / 4, video.height() / 2),
                              QColor(0, 0, 255), 60)
                   > video.width() * video.height() / 16;
        },
        kWaitMs))
        << "the tapped camera did not show alone";
    click(kBackButton);
    EXPECT_TRUE(m_display.waitForScreen([&](const QImage &s) { return cellPlaysScene(s, 3, 4, 2); }, kWaitMs))
        << "Back did not return to the wall";
}

INSTANTIATE_TEST_SUITE_P(Screens, CameraWallOnDisplay,
                         ::testing::Values(Screen{"Window", {800, 480}, 1.0, false},
                                           Screen{"Kiosk", {1920, 1080}, 2.25, true}),
                         [](const ::testing::TestParamInfo<Screen> &info) { return std::string(info.param.name); });

} // namespace
