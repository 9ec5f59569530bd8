// The camera client against the camera simulator: a real H.264 stream of a
// known pattern decoded into the view, refused logins, PTZ and a stream
// with garbage in it.
#include "CamsimCamera.h"
#include "TestPattern.h"

#include <QImage>
#include <QLabel>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int kEventWaitMs = 30000; // upper bound only; every wait ends on an event
constexpr QSize kPictureSize = CamsimCamera::kPictureSize;

bool WaitFor(const std::function<bool()> &condition)
{
    return QTest::qWaitFor(condition, kEventWaitMs);
}

// The colour at the centre of test-pattern bar `bar` of `picture`: RGB 5-6-5
// and the encoder's losses leave a small difference.
void ExpectBarColour(const QImage &picture, int bar)
{
    constexpr int tolerance = 24;
    const QColor seen = picture.pixelColor(camsim::BarCentre(bar, kPictureSize));
    const camsim::Rgb expected = camsim::kBarColours[bar];
    EXPECT_NEAR(seen.red(), expected.r, tolerance);
    EXPECT_NEAR(seen.green(), expected.g, tolerance);
    EXPECT_NEAR(seen.blue(), expected.b, tolerance);
}

// Camera, client and view, started once for the tests that only watch.
class CamsimPlaybackTest : public testing::TestWithParam<int>
{
protected:
    static void SetUpTestSuite()
    {
        s_playback = std::make_unique<CamsimCamera>();
        if (!s_playback->Start())
            return;
        s_playback->Play(1);
        s_playback->WaitForPicture();
    }
    static void TearDownTestSuite() { s_playback.reset(); }

    void SetUp() override
    {
        ASSERT_NE(s_playback->camsim.Port(), 0) << "camsim did not start";
        ASSERT_NE(s_playback->view.CurrentPicture(), nullptr) << "no picture arrived";
    }

    static std::unique_ptr<CamsimCamera> s_playback;
};

std::unique_ptr<CamsimCamera> CamsimPlaybackTest::s_playback;

TEST_P(CamsimPlaybackTest, BarShowsItsColour)
{
    const int bar = GetParam();
    const QImage picture = *s_playback->view.CurrentPicture();
    ASSERT_EQ(picture.size(), kPictureSize);
    ExpectBarColour(picture, bar);
}

std::string BarName(const testing::TestParamInfo<int> &info)
{
    static const char *const names[] = {"Red", "Green", "Blue", "White"};
    return names[info.param];
}

INSTANTIATE_TEST_SUITE_P(Bars, CamsimPlaybackTest, testing::Range(0, 4), BarName);

TEST(CamsimPlayback, StreamRequestIsLoggedByTheCamera)
{
    CamsimCamera camera;
    ASSERT_TRUE(camera.Start());
    camera.Play(0);
    ASSERT_TRUE(WaitFor([&] { return camera.camsim.HasLine(QStringLiteral("stream 12")); }));
    EXPECT_TRUE(camera.camsim.HasLine(QStringLiteral("request /cgi-bin/hi3510/param.cgi?cmd=getftpattr")));
    EXPECT_TRUE(camera.view.StatusLabel()->isHidden());
}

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
    CamsimCamera camera;
    ASSERT_TRUE(camera.Start(GetParam().arguments));
    camera.Play(1);
    ASSERT_TRUE(WaitFor([&] { return camera.view.StatusLabel()->text() == QLatin1String(GetParam().tip); }));
    EXPECT_EQ(camera.client.Step(), CLcIPC::LoginCheck);
    EXPECT_FALSE(camera.camsim.HasLine(QStringLiteral("request /cgi-bin/hi3510/getidentify.cgi")));
}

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
    CamsimCamera camera;
    ASSERT_TRUE(camera.Start());
    CLcIPC &client = camera.client;
    const CamsimProcess &camsim = camera.camsim;
    client.SetReverse(true);
    camera.Play(1);
    ASSERT_TRUE(WaitFor([&] { return client.IsRunning(); }));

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
    CamsimCamera camera;
    ASSERT_TRUE(camera.Start({"--garbage"}));
    camera.Play(1);
    // The reply header and two bursts of garbage: three dropped reads at least.
    ASSERT_TRUE(WaitFor([&] { return camera.trace.Count("ERR: Channel header!") >= 3; }));
    ASSERT_TRUE(camera.WaitForPicture());
    const QImage picture = *camera.view.CurrentPicture();
    for (int bar = 0; bar < 4; ++bar) {
        SCOPED_TRACE(bar);
        ExpectBarColour(picture, bar);
    }
    EXPECT_EQ(camera.client.Step(), CLcIPC::Streaming);
}

// The clip recorder's way of receiving: no view, no decoder, every frame at
// the tap with its timestamp, on a connection of its own beside a view
// playing the same camera.
TEST(CamsimFrameTap, AClientWithoutAViewReceivesBesideOneThatPlays)
{
    CamsimCamera camera;
    ASSERT_TRUE(camera.Start());
    camera.Play(1);
    struct Frame
    {
        int size;
        uint32_t timestamp;
        bool key;
    };
    std::vector<Frame> frames;
    CLcIPC receiver{lcipc::CameraSettings{}};
    receiver.SetHost(QStringLiteral("127.0.0.1"));
    receiver.SetPort(camera.camsim.Port());
    receiver.SetFrameTap([&](const uint8_t *bytes, int size, uint32_t timestamp) {
        // An IDR slice (NAL type 5) after a start code.
        bool key = false;
        for (int i = 0; i + 3 < size && !key; ++i)
            key = bytes[i] == 0 && bytes[i + 1] == 0 && bytes[i + 2] == 1 && (bytes[i + 3] & 0x1F) == 5;
        frames.push_back({size, timestamp, key});
    });
    EXPECT_TRUE(receiver.StartVideo(0, nullptr));
    ASSERT_TRUE(WaitFor([&] { return frames.size() >= 60; }));
    ASSERT_TRUE(camera.WaitForPicture()) << "the view's own connection plays too";
    EXPECT_EQ(receiver.State(), CameraState::Playing);

    // 25 frames a second on the 90 kHz clock, a key frame a second.
    int keys = 0;
    for (size_t i = 1; i < frames.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_GT(frames[i].size, 0);
        EXPECT_EQ(frames[i].timestamp - frames[i - 1].timestamp, 3600u);
        keys += frames[i].key;
    }
    EXPECT_GE(keys, 2);
    receiver.StopVideo();
    const size_t stopped = frames.size();
    QTest::qWait(200);
    EXPECT_EQ(frames.size(), stopped) << "nothing reaches the tap after the stop";
}

} // namespace
