// The camera client against a camera simulator that misbehaves: garbage,
// lying channel headers, oversized frames and noise on the stream, answers
// that trickle in and connections that are never answered. The client has
// to live through each, come back by its own rules (a restart after frames
// that keep failing to decode; otherwise it stays where it is until it is
// started again, as the camera window does) and show the pattern again once
// the camera behaves.
#include "CamsimCamera.h"
#include "TestPattern.h"

#include <QImage>
#include <QLabel>
#include <gtest/gtest.h>

#include <string>

extern "C" {
#include <libavutil/log.h>
}

namespace {

// The decoder explains every broken frame on stderr; these tests break
// frames on purpose.
[[maybe_unused]] const bool kQuietCodecs = [] {
    av_log_set_level(AV_LOG_FATAL);
    return true;
}();

constexpr int kEventWaitMs = 30000; // upper bound only; every wait ends on an event
// Short enough that a retry the client should not make would show within a
// test; the shipped interval is seconds.
constexpr int kTestRetryMs = 20;
constexpr int kTestDecodeFailureLimit = 5;

bool WaitFor(const std::function<bool()> &condition)
{
    return QTest::qWaitFor(condition, kEventWaitMs);
}

int CountLines(const CamsimProcess &camsim, const QString &line)
{
    return int(camsim.Lines().count(line));
}

// A camera client with a test-sized retry interval, pointed at camsim
// started with `arguments`.
class HostileCamera : public CamsimCamera
{
public:
    bool StartHostile(const QStringList &arguments)
    {
        client.SetRetryInterval(kTestRetryMs);
        return Start(arguments);
    }

    // What camsim and the client said, for a failure message.
    std::string Transcript() const
    {
        QStringList lines = camsim.Lines();
        for (const QByteArray &line : trace.Lines())
            lines.append(QStringLiteral("client: ") + QString::fromLatin1(line).left(80));
        return lines.join(QLatin1Char('\n')).toStdString();
    }

    // Waits until the view shows a picture, at whatever size it shows it.
    bool WaitForAnyPicture()
    {
        return WaitFor([this] {
            const QImage *picture = view.CurrentPicture();
            return picture && !picture->isNull();
        });
    }

    // The view shows the test pattern: every bar in its colour.
    void ExpectPattern()
    {
        ASSERT_NE(view.CurrentPicture(), nullptr);
        const QImage picture = *view.CurrentPicture();
        constexpr int tolerance = 24; // RGB 5-6-5 and the encoder's losses
        for (int bar = 0; bar < 4; ++bar) {
            SCOPED_TRACE(bar);
            const QColor seen = picture.pixelColor(camsim::BarCentre(bar, picture.size()));
            const camsim::Rgb expected = camsim::kBarColours[bar];
            EXPECT_NEAR(seen.red(), expected.r, tolerance);
            EXPECT_NEAR(seen.green(), expected.g, tolerance);
            EXPECT_NEAR(seen.blue(), expected.b, tolerance);
        }
    }
};

// A stream that misbehaves for its first second, then plays the pattern:
// the client drops what it cannot use, gets back into step by itself and
// shows the pattern, all on the one stream connection.
struct StreamCase
{
    const char *name;
    const char *mode;
    const char *trace; // what the client says about the bad bytes
};

class CamsimHostileStreamTest : public testing::TestWithParam<StreamCase>
{
};

TEST_P(CamsimHostileStreamTest, ClientGetsBackIntoStepAndShowsThePattern)
{
    const StreamCase &c = GetParam();
    HostileCamera camera;
    ASSERT_TRUE(camera.StartHostile({"--hostile", c.mode, "--hostile-frames", "25", "--hostile-connections", "1"}));
    camera.Play(1);
    ASSERT_TRUE(WaitFor([&] { return camera.camsim.HasLine(QStringLiteral("stream behaves")); }));
    EXPECT_GT(camera.trace.Count(c.trace), 0);
    EXPECT_EQ(camera.view.CurrentPicture(), nullptr) << "a misbehaving stream carries no picture";

    ASSERT_TRUE(camera.WaitForAnyPicture()) << camera.Transcript();
    camera.ExpectPattern();
    EXPECT_EQ(camera.client.Step(), CLcIPC::Streaming);
    EXPECT_EQ(CountLines(camera.camsim, QStringLiteral("stream 11")), 1) << "no restart was needed";
    EXPECT_EQ(camera.trace.Count("restarting the camera"), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Streams, CamsimHostileStreamTest,
    testing::Values(StreamCase{"LongGarbageRuns", "garbage", "ERR: Channel header!"},
                    // Absurd lengths are refused at once; a length the
                    // client takes, with a kilobyte behind it, swallows the
                    // good stream that follows up to that length.
                    StreamCase{"LyingChannelLengths", "huge-length", "ERR: Channel header!"},
                    StreamCase{"FramesLargerThanTheFrameBuffer", "huge-frame", "ERR: Frame too large!"}),
    [](const auto &info) { return std::string(info.param.name); });

// Frames that keep failing to decode are the one stream fault the client
// restarts the camera for; the camera behaves on its second stream.
TEST(CamsimHostile, UndecodableStreamRestartsTheCameraAndThePatternFollows)
{
    HostileCamera camera;
    camera.client.SetDecodeFailureLimit(kTestDecodeFailureLimit); // the shipped limit is ten seconds of video
    ASSERT_TRUE(camera.StartHostile({"--hostile", "noise", "--hostile-connections", "1"}));
    camera.Play(1);
    ASSERT_TRUE(camera.WaitForAnyPicture()) << camera.Transcript();
    camera.ExpectPattern();
    EXPECT_EQ(camera.trace.Count("ERR: Decoder failed, restarting the camera!"), 1);
    EXPECT_EQ(CountLines(camera.camsim, QStringLiteral("stream 11")), 2);
    EXPECT_EQ(CountLines(camera.camsim, QStringLiteral("hostile noise stream")), 1);
    EXPECT_EQ(camera.client.Step(), CLcIPC::Streaming);
}

// A stream that never stops misbehaving, with nothing the decoder could
// fail on: the client stays on it (a broken stream is not retried), and a
// new start, as the camera window makes, plays the camera's next stream.
class CamsimEndlessHostilityTest : public testing::TestWithParam<StreamCase>
{
};

TEST_P(CamsimEndlessHostilityTest, NewStartPlaysThePatternOnceTheCameraBehaves)
{
    const StreamCase &c = GetParam();
    HostileCamera camera;
    ASSERT_TRUE(camera.StartHostile({"--hostile", c.mode, "--hostile-connections", "1"}));
    camera.Play(1);
    ASSERT_TRUE(WaitFor([&] { return camera.trace.Count(c.trace) >= 3; }));
    EXPECT_EQ(camera.client.Step(), CLcIPC::Streaming);
    EXPECT_EQ(camera.view.CurrentPicture(), nullptr);
    EXPECT_EQ(camera.trace.Count("restarting the camera"), 0);

    camera.Play(1);
    ASSERT_TRUE(camera.WaitForAnyPicture()) << camera.Transcript();
    camera.ExpectPattern();
    EXPECT_EQ(CountLines(camera.camsim, QStringLiteral("stream 11")), 2);
}

INSTANTIATE_TEST_SUITE_P(
    Streams, CamsimEndlessHostilityTest,
    testing::Values(StreamCase{"LongGarbageRuns", "garbage", "ERR: Channel header!"},
                    StreamCase{"LyingChannelLengths", "huge-length", "ERR: Channel header!"},
                    StreamCase{"FramesLargerThanTheFrameBuffer", "huge-frame", "ERR: Frame too large!"}),
    [](const auto &info) { return std::string(info.param.name); });

// Every answer and the stream come a few bytes at a time, so the words the
// client looks for ("ft_username", "OK") are split between reads.
TEST(CamsimHostile, CameraThatTricklesItsAnswersIsPlayed)
{
    HostileCamera camera;
    ASSERT_TRUE(camera.StartHostile({"--hostile", "slow"}));
    camera.Play(1);
    ASSERT_TRUE(camera.WaitForAnyPicture()) << camera.Transcript();
    camera.ExpectPattern();
    EXPECT_EQ(CountLines(camera.camsim, QStringLiteral("hostile slow connection")), 4);
    EXPECT_EQ(CountLines(camera.camsim, QStringLiteral("stream 11")), 1) << camera.Transcript();
}

// A camera that accepts and never answers: the client waits in the login
// step (the retry timer only reconnects while nothing is connected) and
// opens no second connection; started again, it plays the camera, which
// now behaves.
TEST(CamsimHostile, SilentCameraKeepsTheClientWaitingUntilStartedAgain)
{
    HostileCamera camera;
    ASSERT_TRUE(camera.StartHostile({"--hostile", "silent", "--hostile-connections", "1"}));
    camera.Play(1);
    ASSERT_TRUE(WaitFor([&] { return camera.camsim.HasLine(QStringLiteral("hostile silent connection")); }));
    ASSERT_TRUE(WaitFor([&] { return camera.client.Step() == CLcIPC::LoginCheck; }));
    QTest::qWait(25 * kTestRetryMs); // many retry ticks
    EXPECT_EQ(camera.client.Step(), CLcIPC::LoginCheck);
    EXPECT_EQ(camera.view.StatusLabel()->text(), QStringLiteral("Connected,Loging..."));
    EXPECT_FALSE(camera.camsim.HasLine(QStringLiteral("request /cgi-bin/hi3510/param.cgi?cmd=getftpattr")));

    camera.Play(1);
    ASSERT_TRUE(camera.WaitForAnyPicture()) << camera.Transcript();
    camera.ExpectPattern();
    EXPECT_EQ(CountLines(camera.camsim, QStringLiteral("hostile silent connection")), 1);
}

} // namespace
