// The camera client against the camera simulator: a real H.264 stream of a
// known pattern decoded into the view, refused logins, PTZ and a stream
// with garbage in it.
#include "CamsimProcess.h"
#include "LcIPC.h"
#include "TestPattern.h"
#include "TraceCapture.h"

#include <QImage>
#include <QLabel>
#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

constexpr int kEventWaitMs = 30000; // upper bound only; every wait ends on an event
// Waiting for exactly this size also protects the colour checks, whose sample points are computed
// from it.
const QSize kPictureSize(640, 360);

// qWaitFor keeps the Qt event loop running while it polls the condition, so timers and sockets go
// on working during the wait. It returns true once the condition holds and false after
// kEventWaitMs.
bool WaitFor(const std::function<bool()> &condition)
{
    return QTest::qWaitFor(condition, kEventWaitMs);
}

// Camera, client and view, started once for the tests that only watch.
struct Playback
{
    // The member order is a lifetime rule. Members are destroyed in reverse, so client goes first,
    // while the view it plays into and the simulator it talks to still exist; trace is there
    // before all of them and goes last.
    TraceCapture trace;
    CamsimProcess camsim;
    CPlayWidget view;
    CLcIPC client{lcipc::CameraSettings{}};
};

class CamsimPlaybackTest : public testing::TestWithParam<int>
{
protected:
    // Runs once for all bars. Nothing is asserted here: after a failed Start it returns early, and
    // the result of the wait is dropped. SetUp then reports in each test whether the simulator or
    // the picture is missing.
    static void SetUpTestSuite()
    {
        s_playback = std::make_unique<Playback>();
        if (!s_playback->camsim.Start())
            return;
        s_playback->client.SetHost(QStringLiteral("127.0.0.1"));
        s_playback->client.SetPort(s_playback->camsim.Port());
        s_playback->client.StartVideo(1, &s_playback->view);
        WaitFor([] {
            const QImage *picture = s_playback->view.CurrentPicture();
            return picture && picture->size() == kPictureSize;
        });
    }
    // Destroys the client and the widget here instead of during static destruction, when the
    // application object a widget needs may be gone.
    static void TearDownTestSuite() { s_playback.reset(); }

    void SetUp() override
    {
        ASSERT_NE(s_playback->camsim.Port(), 0) << "camsim did not start";
        ASSERT_NE(s_playback->view.CurrentPicture(), nullptr) << "no picture arrived";
    }

    static std::unique_ptr<Playback> s_playback;
};

std::unique_ptr<Playback> CamsimPlaybackTest::s_playback;

TEST_P(CamsimPlaybackTest, BarShowsItsColour)
{
    const int bar = GetParam();
    // Takes a copy, so the sampled image does not depend on what the view does with its own
    // picture afterwards.
    const QImage picture = *s_playback->view.CurrentPicture();
    ASSERT_EQ(picture.size(), kPictureSize);
    const QColor seen = picture.pixelColor(camsim::BarCentre(bar, kPictureSize));
    const camsim::Rgb expected = camsim::kBarColours[bar];
    // RGB 5-6-5 and the encoder's losses leave a small difference.
    constexpr int tolerance = 24;
    // The tolerance applies in both directions: an expected channel value of 200 passes from 176
    // to 224.
    EXPECT_NEAR(seen.red(), expected.r, tolerance);
    EXPECT_NEAR(seen.green(), expected.g, tolerance);
    EXPECT_NEAR(seen.blue(), expected.b, tolerance);
}

std::string BarName(const testing::TestParamInfo<int> &info)
{
    // Indexed by the bar number, so the names must keep the order of camsim::kBarColours and be as
    // many as the range below yields.
    static const char *const names[] = {"Red", "Green", "Blue", "White"};
    return names[info.param];
}

INSTANTIATE_TEST_SUITE_P(Bars, CamsimPlaybackTest, testing::Range(0, 4), BarName);

TEST(CamsimPlayback, StreamRequestIsLoggedByTheCamera)
{
    TraceCapture trace;
    CamsimProcess camsim;
    ASSERT_TRUE(camsim.Start());
    CPlayWidget view;
    CLcIPC client{lcipc::CameraSettings{}};
    client.SetHost(QStringLiteral("127.0.0.1"));
    client.SetPort(camsim.Port());
    client.StartVideo(0, &view);
    // Selector 0 has to show up in the log as stream 12. The checks after this do not wait, so by
    // now the getftpattr request must be logged and the status label hidden.
    ASSERT_TRUE(WaitFor([&] { return camsim.HasLine(QStringLiteral("stream 12")); }));
    EXPECT_TRUE(camsim.HasLine(QStringLiteral("request /cgi-bin/hi3510/param.cgi?cmd=getftpattr")));
    EXPECT_TRUE(view.StatusLabel()->isHidden());
}

// A camera the client must give up on: the simulator options that make it so, and the status text
// the view has to show.
struct RefusalCase
{
    const char *name;
    QStringList arguments;
    const char *tip;
};

class CamsimRefusalTest : public testing::TestWithParam<RefusalCase>
{
};

TEST_P(CamsimRefusalTest, ClientWaitsWithTheReason)
{
    TraceCapture trace;
    CamsimProcess camsim;
    ASSERT_TRUE(camsim.Start(GetParam().arguments));
    CPlayWidget view;
    CLcIPC client{lcipc::CameraSettings{}};
    client.SetHost(QStringLiteral("127.0.0.1"));
    client.SetPort(camsim.Port());
    client.StartVideo(1, &view);
    // The text is the event waited for. After it the client must stand at LoginCheck and must not
    // have asked for getidentify.cgi, which shows that it did not go on past the refusal.
    ASSERT_TRUE(WaitFor([&] { return view.StatusLabel()->text() == QLatin1String(GetParam().tip); }));
    EXPECT_EQ(client.Step(), CLcIPC::LoginCheck);
    EXPECT_FALSE(camsim.HasLine(QStringLiteral("request /cgi-bin/hi3510/getidentify.cgi")));
}

// The client has its default settings in every case; only the simulator options differ. A wrong
// user and a wrong password share one text, and an unsupported camera shares the other with an
// unexpected FTP user.
INSTANTIATE_TEST_SUITE_P(
    Cameras, CamsimRefusalTest,
    testing::Values(RefusalCase{"WrongPassword", {"--password", "other"}, "Username or password is not correct!"},
                    RefusalCase{"WrongUser", {"--user", "admin"}, "Username or password is not correct!"},
                    RefusalCase{"UnsupportedCamera", {"--unsupported"}, "Do not support this kind of camera!"},
                    RefusalCase{"OtherExpectedFtpUser", {"--ftp-user", "QWxpY2U"},
                                "Do not support this kind of camera!"}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(CamsimPtz, ReversedCameraGetsMirroredMovesAndStop)
{
    TraceCapture trace;
    CamsimProcess camsim;
    ASSERT_TRUE(camsim.Start());
    CPlayWidget view;
    CLcIPC client{lcipc::CameraSettings{}};
    client.SetHost(QStringLiteral("127.0.0.1"));
    client.SetPort(camsim.Port());
    client.SetReverse(true);
    client.StartVideo(1, &view);
    // The moves are sent only once the client runs, since each PtzControl below has to return
    // true.
    ASSERT_TRUE(WaitFor([&] { return client.IsRunning(); }));

    // With reverse set, code 0 must arrive as right, code 2 as down and code 13 as stop with speed
    // 0. Waiting for each log line keeps the commands apart, and the last check makes sure no left
    // move was sent besides the mirrored one.
    ASSERT_TRUE(client.PtzControl(0));
    ASSERT_TRUE(WaitFor([&] { return camsim.HasLine(QStringLiteral("ptz right speed=34")); }));
    ASSERT_TRUE(client.PtzControl(2));
    ASSERT_TRUE(WaitFor([&] { return camsim.HasLine(QStringLiteral("ptz down speed=34")); }));
    ASSERT_TRUE(client.PtzControl(13));
    ASSERT_TRUE(WaitFor([&] { return camsim.HasLine(QStringLiteral("ptz stop speed=0")); }));
    EXPECT_FALSE(camsim.HasLine(QStringLiteral("ptz left speed=34")));
}

TEST(CamsimGarbage, PicturesStayRightAcrossGarbageInTheStream)
{
    TraceCapture trace;
    CamsimProcess camsim;
    ASSERT_TRUE(camsim.Start({"--garbage"}));
    CPlayWidget view;
    CLcIPC client{lcipc::CameraSettings{}};
    client.SetHost(QStringLiteral("127.0.0.1"));
    client.SetPort(camsim.Port());
    client.StartVideo(1, &view);
    // The reply header and two bursts of garbage: three dropped reads at least.
    ASSERT_TRUE(WaitFor([&] { return trace.Count("ERR: Channel header!") >= 3; }));
    // The size has to match before sampling, because BarCentre computes its points for
    // kPictureSize.
    ASSERT_TRUE(WaitFor([&] { return view.CurrentPicture() && view.CurrentPicture()->size() == kPictureSize; }));
    const QImage picture = *view.CurrentPicture();
    for (int bar = 0; bar < 4; ++bar) {
        SCOPED_TRACE(bar);
        const QColor seen = picture.pixelColor(camsim::BarCentre(bar, kPictureSize));
        EXPECT_NEAR(seen.red(), camsim::kBarColours[bar].r, 24);
        EXPECT_NEAR(seen.green(), camsim::kBarColours[bar].g, 24);
        EXPECT_NEAR(seen.blue(), camsim::kBarColours[bar].b, 24);
    }
    // Dropped reads must not end the session: the client is still in its streaming step.
    EXPECT_EQ(client.Step(), CLcIPC::Streaming);
}

} // namespace
