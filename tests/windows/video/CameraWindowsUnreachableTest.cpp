// Every window with a camera area, playing a camera that does not answer
// through the program's real camera client: the camera view, the room
// window, the alarm window and the room editor's preview each show "Camera
// unreachable" and the camera's address over their video area, and the
// client goes on trying.
#include "LiveCamera.h"

#include "ClickSound.h"
#include "LcIPC.h"
#include "MyWidget.h"
#include "Palette.h"
#include "PlayWidget.h"
#include "config/RoomMa.h"
#include "home/DeviceControl.h"
#include "security/AlarmShow.h"
#include "video/RealPlay.h"
#include "wire/Records.h"

#include <QImage>
#include <QTcpServer>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace {

// The waits return as soon as their condition holds, so only a failing run takes this long.
constexpr int kWaitMs = 15000; // upper bound only
// SetUp stores the zone that carries the camera's key under this number, and the alarm window's
// case raises the same number.
constexpr int kZone = 1;

// Owns the window under test; `view` is borrowed from inside it and is valid only as long as
// `window` lives.
struct OpenedWindow
{
    std::unique_ptr<QWidget> window;
    CPlayWidget *view = nullptr;
};

struct WindowCase
{
    const char *name;
    // Called from the test body, after SetUp has filled the mirror, so the window finds its camera
    // when it is built.
    std::function<OpenedWindow(QWidget *mainWindow, CClient &link)> open;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name instead of its raw
// bytes.
void PrintTo(const WindowCase &c, std::ostream *os)
{
    *os << c.name;
}

// Callers fetch the view into a local first: written in one call, the move could empty the pointer
// before it is read, as argument order is unspecified.
template<class W>
OpenedWindow opened(std::unique_ptr<W> window, CPlayWidget *view)
{
    window->show();
    return {std::move(window), view};
}

const WindowCase kWindows[] = {
    {"CameraView",
     [](QWidget *main, CClient &link) {
         auto window = std::make_unique<CRealPlay>(main, link);
         CPlayWidget *view = window->View();
         return opened(std::move(window), view);
     }},
    {"RoomWindow",
     [](QWidget *main, CClient &link) {
         auto window = std::make_unique<CDeviceControl>(main, link, CDeviceControl::Lights);
         CPlayWidget *view = window->videoView();
         return opened(std::move(window), view);
     }},
    {"AlarmWindow",
     [](QWidget *main, CClient &link) {
         auto window = std::make_unique<CAlarmShow>(main, link);
         window->AlarmRaised(kZone, QStringLiteral("2014-06-27 12:34:56"));
         CPlayWidget *view = window->videoView();
         return opened(std::move(window), view);
     }},
    {"RoomEditor",
     [](QWidget *main, CClient &link) {
         auto window = std::make_unique<CRoomMa>(main, link, 0);
         CPlayWidget *view = window->videoView();
         return opened(std::move(window), view);
     }},
};

// Prepares a link whose room and zone both name one camera that nobody serves. The windows are
// locals of the test body, so they go before `m_live` ends the link they refer to.
class CameraWindowsUnreachable : public ::testing::TestWithParam<WindowCase>
{
protected:
    void SetUp() override
    {
        home::ui::ClickSound::setSink([] {});
        // Only the link is started, not the simulator; `link()` dereferences a null pointer before
        // this.
        m_live.StartLink();
        {
            QTcpServer probe; // a port nobody listens on
            // Port 0 lets the system pick a free port. It has to be read while the probe listens;
            // the end of the block closes the probe, so later connections find no listener.
            ASSERT_TRUE(probe.listen(QHostAddress::LocalHost, 0));
            m_port = probe.serverPort();
        }
        home::Mirror &mirror = link().mirror();
        home::TerminalRecord camera;
        camera.kind = home::TerminalRecord::kIpCamera;
        camera.port = m_port;
        camera.user = QStringLiteral("730412");
        camera.password = QStringLiteral("730412");
        mirror.terminals.insertOrReplace(key(), camera);

        wire::RoomRecord room{};
        wire::writeText(room.name, QStringLiteral("Hall"));
        wire::writeText(room.camera, key());
        mirror.rooms.insertOrReplace(0, room);
        wire::DeviceRecord light{};
        // The room is given as text: "0" stands for key 0, under which the room was inserted
        // above.
        wire::writeText(light.room, QStringLiteral("0"));
        wire::writeText(light.name, QStringLiteral("Hall light"));
        mirror.devices.insertOrReplace(0, light);
        wire::ZoneRecord zone{};
        wire::writeText(zone.name, QStringLiteral("Hall"));
        wire::writeText(zone.camera, key());
        mirror.zones.insertOrReplace(kZone, zone);
    }

    void TearDown() override { home::ui::ClickSound::setSink({}); }

    CClient &link() { return *m_live.link; }
    static QString key() { return QString::fromLatin1(LiveCamera::kKey); }
    quint16 port() const { return m_port; }

    // The program's client of the camera; it tries again every 5 seconds,
    // the test has it try more often.
    CLcIPC *camera()
    {
        // The cast gives null both for no client and for a client of another type; the test's
        // assertion then stops it.
        auto *client = dynamic_cast<home::LcIPCCameraClient *>(link().cameraClient(key()));
        return client ? &client->camera() : nullptr;
    }

private:
    LiveCamera m_live;
    quint16 m_port = 0;
};

TEST_P(CameraWindowsUnreachable, ShowCameraUnreachableWithTheAddressOverTheVideoArea)
{
    // Declared before `shown`, so it outlives the window that was given its address.
    MyWidget mainWindow(nullptr, QStringLiteral("maindlg"));
    const OpenedWindow shown = GetParam().open(&mainWindow, link());
    ASSERT_NE(shown.view, nullptr);
    CLcIPC *client = camera();
    ASSERT_NE(client, nullptr) << "the window played no camera";
    EXPECT_EQ(shown.view->StateText(), QStringLiteral("Connecting...\n127.0.0.1:%1").arg(port()));
    client->SetRetryInterval(20);

    ASSERT_TRUE(QTest::qWaitFor([&] { return client->State() == CameraState::Unreachable; }, kWaitMs));
    EXPECT_EQ(shown.view->StateText(), QStringLiteral("Camera unreachable\n127.0.0.1:%1").arg(port()));
    EXPECT_FALSE(shown.view->isHidden());
    // The window shows it: the panel lies over the window's video area.
    const QImage picture = shown.window->grab().toImage();
    // Moves the panel from the view's coordinates to the window's, which the grabbed picture uses:
    // a panel at (10, 20) in a view at (100, 50) lies at (110, 70).
    const QRect panel = shown.view->StateRect().translated(shown.view->mapTo(shown.window.get(), QPoint()));
    EXPECT_EQ(picture.pixelColor(panel.left() + 4, panel.center().y()), home::ui::palette::kPanel);

    // Taken after the first failure was seen, so a count going from, say, 1 to 2 proves a further
    // attempt.
    const int failed = client->FailedAttempts();
    ASSERT_TRUE(QTest::qWaitFor([&] { return client->FailedAttempts() > failed; }, kWaitMs)) << "it stopped trying";
    EXPECT_EQ(client->State(), CameraState::Unreachable);
}

// The case names become test name suffixes, so they must be unique and hold no spaces or
// punctuation.
INSTANTIATE_TEST_SUITE_P(Windows, CameraWindowsUnreachable, ::testing::ValuesIn(kWindows),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace
