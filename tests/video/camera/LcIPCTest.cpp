// The camera client against a scripted camera in this process: handshake
// steps and their failures, the requests on the wire, PTZ, stop and retry,
// a hostile stream, and what the client says of its camera.
#include "CameraRequests.h"
#include "FakeCamera.h"
#include "LcIPC.h"
#include "PatternStream.h"
#include "RtpPacketizer.h"
#include "StreamBytes.h"
#include "TraceCapture.h"

#include <QLabel>
#include <QLoggingCategory>
#include <QRandomGenerator>
#include <QTest>
#include <gtest/gtest.h>

#include <string>
#include <vector>

extern "C" {
#include <libavutil/log.h>
}

namespace {

// The encoder and decoder explain every broken frame on stderr; these tests
// break frames on purpose.
[[maybe_unused]] const bool kQuietCodecs = [] {
    av_log_set_level(AV_LOG_FATAL);
    return true;
}();

constexpr int kEventWaitMs = 15000; // upper bound only; every wait ends on an event

bool WaitFor(const std::function<bool()> &condition)
{
    return QTest::qWaitFor(condition, kEventWaitMs);
}

lcipc::CameraSettings DefaultSettings()
{
    return lcipc::CameraSettings{}; // user and password "730412", ft_username "emVtcmE"
}

class LcIPCTest : public testing::Test
{
protected:
    LcIPCTest()
        : client(DefaultSettings())
    {
        client.SetHost(QStringLiteral("127.0.0.1"));
    }

    void Start(FakeCamera &camera, int selector = 1)
    {
        ASSERT_TRUE(camera.Listen());
        client.SetPort(camera.Port());
        EXPECT_TRUE(client.StartVideo(selector, &view));
    }

    void StartAndStream(FakeCamera &camera)
    {
        Start(camera);
        ASSERT_TRUE(WaitFor([&] { return client.Step() == CLcIPC::Streaming && camera.SocketFor("/livestream/"); }));
    }

    QString Tip() const { return view.StatusLabel()->text(); }

    TraceCapture trace;
    CPlayWidget view;
    CLcIPC client;
};

TEST_F(LcIPCTest, HandshakeSendsOneRequestPerConnectionInOrder)
{
    FakeCamera camera;
    StartAndStream(camera);

    const QByteArray base64 = "NzMwNDEyOjczMDQxMg==";
    ASSERT_EQ(camera.ConnectionCount(), 4);
    EXPECT_EQ(camera.At(0).received, lcipc::FtpAttributesRequest("127.0.0.1", base64).toLatin1());
    EXPECT_EQ(camera.At(1).received, lcipc::IdentifyRequest("127.0.0.1", base64).toLatin1());
    EXPECT_EQ(camera.At(2).received, lcipc::DisplayAttributesRequest("127.0.0.1", base64).toLatin1());
    EXPECT_EQ(camera.At(3).received,
              lcipc::LiveStreamRequest("127.0.0.1", camera.Port(), 1, "730412", "730412").toLatin1());
    EXPECT_TRUE(client.IsRunning());
    EXPECT_TRUE(view.StatusLabel()->isHidden());
    EXPECT_TRUE(view.IsSetup());
    // The display connection is closed once its reply came; the others stay.
    EXPECT_TRUE(WaitFor([&] { return camera.At(2).socket->state() == QAbstractSocket::UnconnectedState; }));
    EXPECT_EQ(camera.At(0).socket->state(), QAbstractSocket::ConnectedState);
}

TEST_F(LcIPCTest, SubStreamAskedForAnySelectorButOne)
{
    FakeCamera camera;
    ASSERT_TRUE(camera.Listen());
    client.SetPort(camera.Port());
    client.StartVideo(0, &view);
    ASSERT_TRUE(WaitFor([&] { return camera.SocketFor("/livestream/"); }));
    EXPECT_TRUE(camera.At(3).received.contains("/livestream/12?action=play"));
}

struct FirstReplyCase
{
    const char *name;
    QByteArray reply;
    const char *tip;
};

class FirstReplyTest : public LcIPCTest, public testing::WithParamInterface<FirstReplyCase>
{
};

TEST_P(FirstReplyTest, RefusedCameraWaitsInLoginCheck)
{
    const FirstReplyCase &c = GetParam();
    FakeCamera camera([&](const QByteArray &) { return c.reply; });
    Start(camera);
    ASSERT_TRUE(WaitFor([&] { return Tip() == QLatin1String(c.tip); }));
    EXPECT_EQ(client.Step(), CLcIPC::LoginCheck);
    EXPECT_TRUE(client.IsRunning());
    EXPECT_EQ(camera.ConnectionCount(), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Replies, FirstReplyTest,
    testing::Values(
        FirstReplyCase{"Unauthorized", "HTTP/1.1 401 Unauthorized\r\n\r\n", "Username or password is not correct!"},
        FirstReplyCase{"OtherCameraKind", "HTTP/1.1 200 OK\r\n\r\nvar ft_username=\"YWRtaW4\";",
                       "Do not support this kind of camera!"},
        FirstReplyCase{"ValueWithoutQuotes", "HTTP/1.1 200 OK\r\n\r\nvar ft_username=emVtcmE;",
                       "Do not support this kind of camera!"},
        FirstReplyCase{"ValueOnlyAsPrefix", "HTTP/1.1 200 OK\r\n\r\nvar ft_username=\"emVtcmEx\";",
                       "Do not support this kind of camera!"},
        FirstReplyCase{"EntryAfterZeroByte",
                       QByteArray("HTTP/1.1 200 OK\r\n\r\n\0var ft_username=\"emVtcmE\";", 46),
                       "Username or password is not correct!"}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(LcIPCTest, IdentifyReplyWithoutOkIsIgnored)
{
    FakeCamera camera([](const QByteArray &request) -> QByteArray {
        if (request.contains("getidentify"))
            return "HTTP/1.1 403 Forbidden\r\n\r\nno";
        return FakeCamera::SupportedCamera(request);
    });
    Start(camera);
    ASSERT_TRUE(WaitFor([&] { return trace.Count("~identify reply without OK") == 1; }));
    EXPECT_EQ(client.Step(), CLcIPC::Identify);
    EXPECT_EQ(camera.ConnectionCount(), 2);
}

// A camera that sends its answers in pieces: the words the client looks for
// are cut between reads, and each piece is read before the next is sent.
TEST_F(LcIPCTest, AnswersCutBetweenReadsAreReadWhole)
{
    FakeCamera camera([](const QByteArray &request) -> QByteArray {
        if (request.contains("getftpattr") || request.contains("getidentify"))
            return {}; // the test answers piece by piece
        return FakeCamera::SupportedCamera(request);
    });
    Start(camera);
    ASSERT_TRUE(WaitFor([&] { return camera.CountRequests("getftpattr") == 1; }));
    QTcpSocket *control = camera.SocketFor("getftpattr");
    control->write("HTTP/1.1 200 OK\r\n\r\nvar ft_server=\"ftp\";\r\nvar ft_user");
    ASSERT_TRUE(WaitFor([&] { return Tip() == QStringLiteral("Username or password is not correct!"); }));
    control->write("name=\"emV");
    ASSERT_TRUE(WaitFor([&] { return Tip() == QStringLiteral("Do not support this kind of camera!"); }));
    control->write("tcmE\";\r\n");
    ASSERT_TRUE(WaitFor([&] { return camera.CountRequests("getidentify") == 1; }));

    QTcpSocket *identify = camera.SocketFor("getidentify");
    identify->write("HTTP/1.1 200 Fine\r\n\r\nvar identify=\"O");
    ASSERT_TRUE(WaitFor([&] { return trace.Count("~identify reply without OK") == 1; }));
    identify->write("K\";\r\n");
    ASSERT_TRUE(WaitFor([&] { return camera.CountRequests("/livestream/") == 1; }));
    EXPECT_EQ(client.Step(), CLcIPC::Streaming);
    EXPECT_EQ(camera.CountRequests("getftpattr"), 1);
}

// A new start forgets a half-received answer: it is not completed by the
// next run's answer.
TEST_F(LcIPCTest, NewStartForgetsAHalfReceivedAnswer)
{
    FakeCamera camera([](const QByteArray &request) -> QByteArray {
        if (request.contains("getftpattr"))
            return "HTTP/1.1 200 OK\r\n\r\nvar ft_username=\"emV";
        return FakeCamera::SupportedCamera(request);
    });
    Start(camera);
    ASSERT_TRUE(WaitFor([&] { return Tip() == QStringLiteral("Do not support this kind of camera!"); }));
    camera.SetResponder([](const QByteArray &) -> QByteArray { return "tcmE\";"; });
    client.StartVideo(1, &view);
    ASSERT_TRUE(WaitFor([&] { return Tip() == QStringLiteral("Username or password is not correct!"); }));
    EXPECT_EQ(client.Step(), CLcIPC::LoginCheck);
    EXPECT_EQ(camera.CountRequests("getidentify"), 0);
}

// The rest of the identify answer arrives after the display connection was
// opened and counts as the display answer (any will do). The display
// connection, connected only once the handshake has moved on to the stream,
// is closed without sending a request out of turn.
TEST_F(LcIPCTest, ConnectionOfALeftStepSendsNothing)
{
    FakeCamera camera([](const QByteArray &request) -> QByteArray {
        if (request.contains("getidentify"))
            return "HTTP/1.1 200 OK\r\n";
        return FakeCamera::SupportedCamera(request);
    });
    Start(camera);
    ASSERT_TRUE(WaitFor([&] { return client.Step() == CLcIPC::DisplayAttributes; }));
    QTcpSocket *identify = camera.SocketFor("getidentify");
    identify->write("\r\nvar identify=\"OK\";\r\n");
    identify->flush();
    ASSERT_TRUE(WaitFor([&] { return camera.CountRequests("/livestream/") >= 1; }));
    // The client closes the display connection either way; whatever it sent
    // on it has arrived by then.
    ASSERT_TRUE(WaitFor([&] {
        for (int i = 2; i < camera.ConnectionCount(); ++i) {
            const QTcpSocket *socket = camera.At(i).socket;
            if (!socket || socket->state() == QAbstractSocket::UnconnectedState)
                return true;
        }
        return false;
    }));
    EXPECT_EQ(camera.CountRequests("/livestream/"), 1);
    EXPECT_EQ(client.Step(), CLcIPC::Streaming);
}

TEST_F(LcIPCTest, DisplayStepAcceptsAnErrorPage)
{
    FakeCamera camera([](const QByteArray &request) -> QByteArray {
        if (request.contains("getvdisplayattr"))
            return "HTTP/1.1 500 Internal Server Error\r\n\r\n";
        return FakeCamera::SupportedCamera(request);
    });
    StartAndStream(camera);
    EXPECT_EQ(camera.CountRequests("/livestream/11"), 1);
}

TEST_F(LcIPCTest, TracesNeverShowCredentials)
{
    client.SetUser(QStringLiteral("admin"));
    client.SetPassword(QStringLiteral("s3cret!"));
    FakeCamera camera;
    StartAndStream(camera);
    ASSERT_TRUE(client.PtzControl(lcipc::PtzLeft));

    // The camera gets them; the trace does not.
    EXPECT_TRUE(camera.At(0).received.contains("Authorization: Basic YWRtaW46czNjcmV0IQ==\r\n"));
    EXPECT_TRUE(camera.At(3).received.contains("Authorization: admin s3cret!\r\n"));
    EXPECT_EQ(trace.Count("Authorization: ********"), 5);
    for (const QByteArray &line : trace.Lines()) {
        EXPECT_FALSE(line.contains("s3cret")) << line.toStdString();
        EXPECT_FALSE(line.contains("YWRtaW46czNjcmV0IQ")) << line.toStdString();
    }
}

TEST_F(LcIPCTest, CredentialsAreTakenAtTheStartOfEachRun)
{
    FakeCamera camera;
    StartAndStream(camera);
    client.SetPassword(QStringLiteral("changed")); // later requests of this run keep the old login
    ASSERT_TRUE(client.PtzControl(lcipc::PtzStop));
    ASSERT_TRUE(WaitFor([&] { return camera.SocketFor("ptzctrl.cgi"); }));
    EXPECT_EQ(camera.CountRequests("Authorization: Basic NzMwNDEyOjczMDQxMg=="), 4);
}

TEST_F(LcIPCTest, PtzBeforeRunningSendsNothing)
{
    FakeCamera camera;
    ASSERT_TRUE(camera.Listen());
    client.SetPort(camera.Port());
    EXPECT_FALSE(client.PtzControl(lcipc::PtzLeft));
    QCoreApplication::processEvents();
    EXPECT_EQ(camera.ConnectionCount(), 0);
    EXPECT_TRUE(trace.Lines().isEmpty());
}

struct PtzCase
{
    const char *name;
    quint16 code;
    bool reverse;
    const char *action; // in the request line; empty: nothing is sent
};

class PtzTest : public LcIPCTest, public testing::WithParamInterface<PtzCase>
{
};

TEST_P(PtzTest, CommandReachesTheCameraOnItsOwnConnection)
{
    const PtzCase &c = GetParam();
    FakeCamera camera;
    StartAndStream(camera);
    client.SetReverse(c.reverse);
    ASSERT_TRUE(client.PtzControl(c.code));

    ASSERT_TRUE(WaitFor([&] { return camera.ConnectionCount() == 5; }));
    const FakeCamera::Connection &ptz = camera.At(4);
    ASSERT_TRUE(WaitFor([&] { return ptz.socket->state() == QAbstractSocket::UnconnectedState; }));
    if (*c.action == '\0') {
        EXPECT_TRUE(ptz.received.isEmpty());
        return;
    }
    const QByteArray firstLine = ptz.received.left(ptz.received.indexOf("\r\n"));
    EXPECT_EQ(firstLine.toStdString(), std::string("GET /cgi-bin/hi3510/ptzctrl.cgi?-step=0&-act=") + c.action);
}

INSTANTIATE_TEST_SUITE_P(
    Commands, PtzTest,
    testing::Values(PtzCase{"Left", 0, false, "left&-speed=34 HTTP/1.1"},
                    PtzCase{"LeftReversedGoesRight", 0, true, "right&-speed=34 HTTP/1.1"},
                    PtzCase{"RightReversedGoesLeft", 1, true, "left&-speed=34 HTTP/1.1"},
                    PtzCase{"UpReversedGoesDown", 2, true, "down&-speed=34 HTTP/1.1"},
                    PtzCase{"DownReversedGoesUp", 3, true, "up&-speed=34 HTTP/1.1"},
                    PtzCase{"ZoomInUnchangedWhenReversed", 6, true, "zoomin&-speed=34 HTTP/1.1"},
                    PtzCase{"Stop", 13, false, "stop&-speed=0 HTTP/1.1"},
                    PtzCase{"CentreSendsNothing", 12, false, ""}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(LcIPCTest, ReverseFlagFollowsIntoTheView)
{
    client.SetReverse(true);
    FakeCamera camera;
    Start(camera);
    EXPECT_TRUE(view.IsReverse());
    client.SetReverse(false);
    EXPECT_FALSE(view.IsReverse());
}

TEST_F(LcIPCTest, StopReleasesViewAndClosesEveryConnection)
{
    FakeCamera camera;
    StartAndStream(camera);
    client.StopVideo();
    EXPECT_FALSE(client.IsRunning());
    EXPECT_FALSE(view.IsSetup());
    EXPECT_TRUE(WaitFor([&] {
        for (int i = 0; i < camera.ConnectionCount(); ++i)
            if (camera.At(i).socket && camera.At(i).socket->state() != QAbstractSocket::UnconnectedState)
                return false;
        return true;
    }));
    EXPECT_FALSE(client.PtzControl(lcipc::PtzLeft));
}

TEST_F(LcIPCTest, ClientStoppedBeforeConnectingStaysStopped)
{
    FakeCamera camera;
    Start(camera);
    client.StopVideo(); // before connected() could be delivered

    // A second client runs a whole handshake on the same camera; any late
    // signal for the first one would have been delivered by then.
    CLcIPC other(DefaultSettings());
    CPlayWidget otherView;
    other.SetHost(QStringLiteral("127.0.0.1"));
    other.SetPort(camera.Port());
    other.StartVideo(1, &otherView);
    ASSERT_TRUE(WaitFor([&] { return other.Step() == CLcIPC::Streaming; }));
    EXPECT_FALSE(client.IsRunning());
    EXPECT_EQ(client.Step(), CLcIPC::NotConnected);
    EXPECT_EQ(camera.CountRequests("getftpattr"), 1);
}

TEST_F(LcIPCTest, UnreachableCameraIsTriedAgainUntilItAnswers)
{
    quint16 port = 0;
    {
        QTcpServer probe; // a port nobody listens on, for now
        ASSERT_TRUE(probe.listen(QHostAddress::LocalHost, 0));
        port = probe.serverPort();
    }
    client.SetRetryInterval(20);
    client.SetPort(port);
    client.StartVideo(1, &view);
    EXPECT_EQ(view.StateText(), QStringLiteral("Connecting..."));
    EXPECT_FALSE(client.IsRunning());

    FakeCamera camera;
    ASSERT_TRUE(camera.Listen(port));
    ASSERT_TRUE(WaitFor([&] { return client.Step() == CLcIPC::Streaming; }));
}

TEST_F(LcIPCTest, LateReplyOnAnOlderConnectionIsNotSplicedIntoTheStream)
{
    FakeCamera camera;
    StartAndStream(camera);
    camera.SocketFor("getftpattr")->write(QByteArray(40, 'L'));
    ASSERT_TRUE(WaitFor([&] { return trace.Count("bytes on an older connection dropped") == 1; }));
    EXPECT_EQ(trace.Count("ERR: Channel header!"), 0);
}

// Writes `bytes` on the stream and waits until the client has dropped them
// for a bad channel header.
void WriteAndWaitForHeaderError(QTcpSocket *stream, const QByteArray &bytes, TraceCapture &trace)
{
    const int before = trace.Count("ERR: Channel header!");
    stream->write(bytes);
    ASSERT_TRUE(WaitFor([&] { return trace.Count("ERR: Channel header!") > before; }));
}

// The client takes the start of a read as the start of a packet. Sends
// small alarm-data packets until one is read on its own, so that the next
// bytes written begin a read on a packet boundary.
void AlignStream(QTcpSocket *stream, TraceCapture &trace)
{
    const QByteArray probe = streambytes::ChannelFrame(streambytes::Rtp(100, 1, QByteArray(777, 'p')));
    for (int attempt = 0; attempt < 1000; ++attempt) {
        const int probes = trace.Count("~alarm data len: 777");
        const int errors = trace.Count("ERR: Channel header!");
        stream->write(probe);
        ASSERT_TRUE(WaitFor([&] {
            return trace.Count("~alarm data len: 777") > probes || trace.Count("ERR: Channel header!") > errors;
        }));
        if (trace.Count("~alarm data len: 777") > probes)
            return;
    }
    FAIL() << "the stream never came back into step";
}

TEST_F(LcIPCTest, HostileStreamIsSurvivedAndPicturesFollow)
{
    QString error;
    camsim::PatternStreamOptions options;
    options.size = QSize(160, 96);
    options.loopLength = 6;
    options.keyInterval = 6;
    const std::vector<camsim::EncodedFrame> frames = camsim::EncodePatternLoop(options, &error);
    ASSERT_FALSE(frames.empty()) << error.toStdString();

    FakeCamera camera;
    StartAndStream(camera);
    QTcpSocket *stream = camera.SocketFor("/livestream/");

    // Megabytes of noise: every read of it is dropped, none starts a packet.
    QByteArray flood(3 * 1000 * 1000, '\0');
    QRandomGenerator noise(7);
    for (char &c : flood) {
        c = char(noise.bounded(256));
        if (c == '$')
            c = 'N';
    }
    stream->write(flood);
    AlignStream(stream, trace);
    // Channel headers that lie about the length.
    WriteAndWaitForHeaderError(stream, streambytes::ChannelFrame(QByteArray(40, 'x'), 0), trace);
    WriteAndWaitForHeaderError(stream, streambytes::ChannelFrame(QByteArray(40, 'x'), 0xffffffffu), trace);
    WriteAndWaitForHeaderError(stream, streambytes::ChannelFrame(QByteArray(40, 'x'), 2764801), trace);
    // A packet too short for an RTP header.
    stream->write(streambytes::ChannelFrame(QByteArray(3, 'r'))
                  + streambytes::ChannelFrame(streambytes::Rtp(33, 1, QByteArray(20, 's'))));
    ASSERT_TRUE(WaitFor([&] { return trace.Count("ERR: PackData!") == 1; }));
    AlignStream(stream, trace);
    trace.Clear();

    camsim::RtpPacketizer packetizer(500);
    QByteArray video;
    for (const camsim::EncodedFrame &frame : frames)
        video += packetizer.PackFrame(frame.bytes, 25);
    stream->write(video);
    ASSERT_TRUE(WaitFor([&] { return view.CurrentPicture() != nullptr; }));
    EXPECT_EQ(view.CurrentPicture()->size(), QSize(160, 96));
    EXPECT_EQ(trace.Count("ERR: Channel header!"), 0);
    EXPECT_EQ(client.Step(), CLcIPC::Streaming);
}

TEST_F(LcIPCTest, FramesThatKeepFailingToDecodeRestartTheCamera)
{
    client.SetDecodeFailureLimit(3);
    FakeCamera camera;
    StartAndStream(camera);
    QByteArray junk;
    for (uint32_t i = 1; i <= 5; ++i) // four frames close, three of them fail in a row
        junk += streambytes::ChannelFrame(streambytes::Rtp(96, i * 3600, QByteArray(300, '\xff')));
    QTcpSocket *stream = camera.SocketFor("/livestream/");
    AlignStream(stream, trace);
    stream->write(junk);

    ASSERT_TRUE(WaitFor([&] { return camera.CountRequests("getftpattr") == 2; }));
    EXPECT_EQ(trace.Count("ERR: Decoder failed, restarting the camera!"), 1);
    EXPECT_EQ(view.QueuedCount(), 0); // failed frames gave their slots back
    EXPECT_TRUE(WaitFor([&] { return client.Step() == CLcIPC::Streaming; }));
}

// ---- What the client says of its camera ------------------------------------------------

// A port on this machine that nobody listens on, for now.
quint16 UnusedPort()
{
    QTcpServer probe;
    return probe.listen(QHostAddress::LocalHost, 0) ? probe.serverPort() : 0;
}

// Sends a few pictures of the test pattern down the stream.
void WritePictures(QTcpSocket *stream, TraceCapture &trace)
{
    QString error;
    camsim::PatternStreamOptions options;
    options.size = QSize(160, 96);
    options.loopLength = 4;
    options.keyInterval = 4;
    const std::vector<camsim::EncodedFrame> frames = camsim::EncodePatternLoop(options, &error);
    ASSERT_FALSE(frames.empty()) << error.toStdString();
    AlignStream(stream, trace);
    camsim::RtpPacketizer packetizer(500);
    QByteArray video;
    for (const camsim::EncodedFrame &frame : frames)
        video += packetizer.PackFrame(frame.bytes, 25);
    stream->write(video);
}

class CameraStateTest : public LcIPCTest
{
protected:
    CameraStateTest()
    {
        m_listening = QObject::connect(&client, &CLcIPC::stateChanged,
                                       [this](CameraState state) { states.push_back(state); });
        client.SetRetryInterval(20);
    }
    // The client outlives this part of the fixture and stops as it goes.
    ~CameraStateTest() override { QObject::disconnect(m_listening); }

    std::vector<CameraState> states;

private:
    QMetaObject::Connection m_listening;
};

std::vector<std::string> Names(const std::vector<CameraState> &states)
{
    std::vector<std::string> names;
    for (CameraState state : states)
        names.emplace_back(cameraStateName(state));
    return names;
}

TEST_F(CameraStateTest, UnreachableCameraSaysSoKeepsTryingAndPlaysWhenItAnswers)
{
    const quint16 port = UnusedPort();
    ASSERT_NE(port, 0);
    client.SetPort(port);
    client.StartVideo(1, &view);
    EXPECT_EQ(client.State(), CameraState::Connecting);
    EXPECT_EQ(view.ShownCameraState(), CameraState::Connecting);

    ASSERT_TRUE(WaitFor([&] { return client.State() == CameraState::Unreachable; }));
    EXPECT_EQ(client.FailedAttempts(), lcipc::CameraReachability::kUnreachableAfter);
    EXPECT_EQ(view.ShownCameraState(), CameraState::Unreachable);
    EXPECT_EQ(view.StateText(), QStringLiteral("Camera unreachable"));
    EXPECT_TRUE(view.StatusLabel()->isHidden());
    // It goes on trying.
    ASSERT_TRUE(WaitFor([&] { return client.FailedAttempts() > lcipc::CameraReachability::kUnreachableAfter + 2; }));
    EXPECT_EQ(client.State(), CameraState::Unreachable);

    FakeCamera camera;
    ASSERT_TRUE(camera.Listen(port));
    ASSERT_TRUE(WaitFor([&] { return client.Step() == CLcIPC::Streaming && camera.SocketFor("/livestream/"); }));
    EXPECT_EQ(client.State(), CameraState::LoggingIn);
    EXPECT_TRUE(view.StateText().isEmpty());
    WritePictures(camera.SocketFor("/livestream/"), trace);
    ASSERT_TRUE(WaitFor([&] { return view.CurrentPicture() != nullptr; }));
    EXPECT_EQ(client.State(), CameraState::Playing);
    EXPECT_EQ(client.FailedAttempts(), 0);

    client.StopVideo();
    EXPECT_EQ(view.ShownCameraState(), CameraState::Stopped);
    EXPECT_EQ(Names(states), (std::vector<std::string>{"connecting", "unreachable", "logging in", "playing", "stopped"}));
}

struct FailingAddressCase
{
    const char *name;
    const char *host; // with the unused port; empty: a name that resolves to nothing
};

class FailingAddressTest : public CameraStateTest, public testing::WithParamInterface<FailingAddressCase>
{
};

TEST_P(FailingAddressTest, IsUnreachableAfterTheThirdFailedAttempt)
{
    client.SetHost(QLatin1String(GetParam().host));
    client.SetPort(UnusedPort());
    client.StartVideo(1, &view);
    ASSERT_TRUE(WaitFor([&] { return client.State() == CameraState::Unreachable; }));
    EXPECT_EQ(Names(states), (std::vector<std::string>{"connecting", "unreachable"}));
    EXPECT_FALSE(client.IsRunning());
    EXPECT_EQ(client.Step(), CLcIPC::NotConnected);
}

INSTANTIATE_TEST_SUITE_P(Addresses, FailingAddressTest,
                         testing::Values(FailingAddressCase{"RefusingPort", "127.0.0.1"},
                                         FailingAddressCase{"NameWithoutAddress", "camera.invalid"},
                                         FailingAddressCase{"NoHostAtAll", ""}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(CameraStateTest, CameraThatAnswersButRefusesTheLoginIsNotUnreachable)
{
    FakeCamera camera([](const QByteArray &) -> QByteArray { return "HTTP/1.1 401 Unauthorized\r\n\r\n"; });
    Start(camera);
    ASSERT_TRUE(WaitFor([&] { return Tip() == QStringLiteral("Username or password is not correct!"); }));
    EXPECT_EQ(client.State(), CameraState::LoggingIn);
    EXPECT_TRUE(view.StateText().isEmpty());
    EXPECT_FALSE(view.StatusLabel()->isHidden());
}

TEST_F(CameraStateTest, NewStartForgetsTheFailuresAndTheTextOfTheCameraBefore)
{
    FakeCamera refusing([](const QByteArray &) -> QByteArray { return "HTTP/1.1 401 Unauthorized\r\n\r\n"; });
    Start(refusing);
    ASSERT_TRUE(WaitFor([&] { return Tip() == QStringLiteral("Username or password is not correct!"); }));

    client.SetPort(UnusedPort());
    client.StartVideo(1, &view);
    EXPECT_TRUE(view.StatusLabel()->isHidden());
    EXPECT_EQ(view.StateText(), QStringLiteral("Connecting..."));
    ASSERT_TRUE(WaitFor([&] { return client.State() == CameraState::Unreachable; }));
    client.StartVideo(1, &view);
    EXPECT_EQ(client.State(), CameraState::Connecting);
    EXPECT_EQ(client.FailedAttempts(), 0);
}

// Collects what the client writes to its logging category.
class CameraLog
{
public:
    CameraLog()
    {
        s_lines = &m_lines;
        QLoggingCategory::setFilterRules(QStringLiteral("zemra.camera.info=true"));
        m_previous = qInstallMessageHandler([](QtMsgType, const QMessageLogContext &context, const QString &text) {
            if (s_lines && context.category && QByteArrayView(context.category) == "zemra.camera")
                s_lines->append(text);
        });
    }
    ~CameraLog()
    {
        qInstallMessageHandler(m_previous);
        QLoggingCategory::setFilterRules(QString());
        s_lines = nullptr;
    }
    const QStringList &Lines() const { return m_lines; }

private:
    static inline QStringList *s_lines = nullptr;
    QStringList m_lines;
    QtMessageHandler m_previous = nullptr;
};

TEST_F(CameraStateTest, StateChangesAreLoggedWithTheAddressNeverTheLogin)
{
    CameraLog log;
    client.SetUser(QStringLiteral("admin"));
    client.SetPassword(QStringLiteral("s3cret!"));
    const quint16 port = UnusedPort();
    client.SetPort(port);
    client.StartVideo(1, &view);
    ASSERT_TRUE(WaitFor([&] { return client.State() == CameraState::Unreachable; }));
    client.StopVideo();

    const QString address = QStringLiteral("127.0.0.1:%1").arg(port);
    EXPECT_EQ(log.Lines(), (QStringList{QStringLiteral("camera %1 connecting").arg(address),
                                        QStringLiteral("camera %1 unreachable after 3 failed attempts, still trying")
                                            .arg(address),
                                        QStringLiteral("camera %1 stopped").arg(address)}));
    for (const QString &line : log.Lines()) {
        EXPECT_FALSE(line.contains(QLatin1String("s3cret"))) << line.toStdString();
        EXPECT_FALSE(line.contains(QLatin1String("admin"))) << line.toStdString();
    }
}

} // namespace
