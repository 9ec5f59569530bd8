// The session alone against a scripted server on loopback: the login and
// what follows it on every connection, the heartbeat that drops a silent
// server, the reconnect attempts, a dropped connection handled once, and
// where a connection attempt goes.
#include "FakeServer.h"
#include "MessageBytes.h"
#include "QtPrinters.h"

#include "link/LinkConfig.h"
#include "link/Session.h"

#include <QTcpSocket>
#include <QTest>
#include <gtest/gtest.h>

#include <ostream>
#include <string>

using namespace linktest;

namespace {

// A short reconnect interval keeps the tests that wait for a new login quick; the other options
// keep their defaults.
home::LinkConfig fastConfig()
{
    home::LinkConfig config;
    config.reconnectIntervalMs = 50;
    return config;
}

// A session whose socket is tied to it the way the link ties it (the loss
// only when `tieLoss`), recording the messages and losses it hands on.
class SessionOnLoopback
{
public:
    // The handler copies each message into a QByteArray, so the recorded bytes do not depend on
    // the pointer after the call returns.
    explicit SessionOnLoopback(bool tieLoss = true)
        : session(fastConfig(), [this](const char *message, int length) { messages << QByteArray(message, length); })
    {
        QTcpSocket *socket = session.socket();
        QObject::connect(socket, &QTcpSocket::readyRead, &session, &home::Session::readAvailable);
        QObject::connect(socket, &QTcpSocket::connected, &session, &home::Session::handleConnected);
        // Left untied, the socket's own disconnect signal never reaches handleLoss, which lets
        // SessionDrop check that drop() handles the loss by itself.
        if (tieLoss)
            QObject::connect(socket, &QTcpSocket::disconnected, &session, &home::Session::handleLoss);
        // Counts the losses the session announces, not the socket's disconnects; the tests rely on
        // that difference.
        QObject::connect(&session, &home::Session::lost, [this] { ++losses; });
        session.setServerAddress(QStringLiteral("127.0.0.1"));
        session.setServerPort(server.port());
        session.setUserName(QStringLiteral("anna"));
        session.setPassword(QStringLiteral("secret"));
    }

    // Connects and waits for the login and the two requests after it.
    bool connect()
    {
        // The stages are checked in turn, and the first one that fails ends the wait with false.
        // Three messages are expected: the login and the two requests the session sends by itself.
        session.connectToServer();
        return server.waitForConnections(1) && QTest::qWaitFor([this] { return session.isConnected(); }, 5000)
               && server.waitForMessages(3);
    }

    // Declared before the session, so its port is known when the session is set up, and it is
    // still there when the session is destroyed.
    FakeServer server;
    home::Session session;
    QList<QByteArray> messages;
    int losses = 0;
};

TEST(Session, LogsInAndLetsTheLinkAskBeforeTheHeartbeat)
{
    SessionOnLoopback s;
    // What a receiver of loggedIn sends goes out right after the login.
    QObject::connect(&s.session, &home::Session::loggedIn,
                     [&s] { s.session.sendRequest(wire::RequestCode::UserTable); });
    // The receiver above has to be connected before this call, or loggedIn would already have
    // passed.
    ASSERT_TRUE(s.connect());
    ASSERT_TRUE(s.server.waitForMessages(4));
    // The table request 4/0/-1 stands between the login and the heartbeat 4/9/-1, so receivers of
    // loggedIn are served before the session's own requests.
    EXPECT_EQ(s.server.summary(), (QStringList{QStringLiteral("2"), QStringLiteral("4/0/-1"),
                                               QStringLiteral("4/9/-1"), QStringLiteral("4/10/-1")}));
    const QByteArray &bytes = s.server.received.at(0).bytes;
    const auto login = wire::readMessage<wire::Login>(bytes.constData(), static_cast<int>(bytes.size()));
    // Reading yields nothing if the bytes do not form a login, so this guards the dereferences
    // below.
    ASSERT_TRUE(login);
    EXPECT_EQ(wire::readText(login->user), QStringLiteral("anna"));
    EXPECT_EQ(wire::readText(login->password), QStringLiteral("secret"));
    EXPECT_EQ(s.session.writeState(), 0);
    // The flag is set on a fresh connection, so the first tick does not take the server for
    // silent.
    EXPECT_TRUE(s.session.heartbeatAnswered());
}

TEST(Session, ServerMessagesReachTheHandlerWhole)
{
    SessionOnLoopback s;
    ASSERT_TRUE(s.connect());
    const QByteArray first = notice(wire::NoticeCode::AlarmEnded, 3);
    const QByteArray second = notice(wire::NoticeCode::ServerTime, 0, QStringLiteral("2030-01-01 00:00:00"));
    // The second message arrives in two pieces.
    s.server.send(first + second.left(10));
    ASSERT_TRUE(QTest::qWaitFor([&s] { return s.messages.size() == 1; }, 5000));
    s.server.send(second.mid(10));
    ASSERT_TRUE(QTest::qWaitFor([&s] { return s.messages.size() == 2; }, 5000));
    // The handler sees two messages equal to those sent, with no trace of the split.
    EXPECT_EQ(s.messages, (QList<QByteArray>{first, second}));
}

// The answer between two ticks decides both how many heartbeats go out and whether the connection
// survives.
struct HeartbeatCase
{
    const char *name;
    bool answeredBetweenTicks;
    QStringList heartbeatsSent;
    bool connectedAfter;
};

void PrintTo(const HeartbeatCase &c, std::ostream *os)
{
    *os << c.name;
}

class SessionHeartbeat : public ::testing::TestWithParam<HeartbeatCase>
{
};

TEST_P(SessionHeartbeat, SecondTickDependsOnTheServersAnswer)
{
    const HeartbeatCase &c = GetParam();
    SessionOnLoopback s;
    ASSERT_TRUE(s.connect());
    // Taken after the login, so that summary(before) lists only what the ticks send.
    const int before = static_cast<int>(s.server.received.size());

    s.session.heartbeatTick();
    ASSERT_TRUE(s.server.waitForMessages(before + 1));
    // Sending a heartbeat clears the flag; it stays false until an answer is reported.
    EXPECT_FALSE(s.session.heartbeatAnswered());
    if (c.answeredBetweenTicks)
        s.session.setHeartbeatAnswered(true);
    // With the flag set this tick sends another heartbeat. With it still false the tick drops the
    // connection and sends none.
    s.session.heartbeatTick();
    if (c.answeredBetweenTicks) {
        ASSERT_TRUE(s.server.waitForMessages(before + 2));
    }

    EXPECT_EQ(s.session.isConnected(), c.connectedAfter);
    if (!c.connectedAfter) {
        // The socket is tied here, so the disconnect and the drop both report, yet the loss counts
        // once.
        EXPECT_EQ(s.losses, 1);
        EXPECT_EQ(s.session.writeState(), -1);
        // Nothing is written on a lost connection, and the returned count says so.
        EXPECT_EQ(s.session.send("abc", 3), 0);
    }
    // What the two ticks sent (a dropped link logs in again afterwards).
    EXPECT_EQ(s.server.summary(before).mid(0, c.heartbeatsSent.size()), c.heartbeatsSent);
}

INSTANTIATE_TEST_SUITE_P(
    Link, SessionHeartbeat,
    ::testing::Values(HeartbeatCase{"Answered", true, {QStringLiteral("4/9/-1"), QStringLiteral("4/9/-1")}, true},
                      HeartbeatCase{"Unanswered", false, {QStringLiteral("4/9/-1")}, false}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(Session, AfterALossTheReconnectTimerLogsInAgain)
{
    SessionOnLoopback s;
    ASSERT_TRUE(s.connect());
    const int before = static_cast<int>(s.server.received.size());
    s.server.dropClient();
    // The loss has to be seen before the new connection is awaited, otherwise the first connection
    // could be mistaken for it.
    ASSERT_TRUE(QTest::qWaitFor([&s] { return s.losses == 1; }, 5000));
    EXPECT_FALSE(s.session.isConnected());

    // Connections are counted from the server's start, so 2 means the first one and the one the
    // timer made.
    ASSERT_TRUE(s.server.waitForConnections(2));
    // The new connection repeats the whole opening: login, heartbeat and the second request, three
    // more messages.
    ASSERT_TRUE(s.server.waitForMessages(before + 3));
    EXPECT_EQ(s.server.summary(before),
              (QStringList{QStringLiteral("2"), QStringLiteral("4/9/-1"), QStringLiteral("4/10/-1")}));
    EXPECT_TRUE(s.session.isConnected());
    // Logging in again must not count as a further loss.
    EXPECT_EQ(s.losses, 1);
}

class SessionDrop : public ::testing::TestWithParam<bool>
{
};

TEST_P(SessionDrop, HandlesTheLossOnceWhetherOrNotTheSocketReportsIt)
{
    // The parameter decides whether the socket reports the disconnect. When it does, the report
    // and drop() meet, and the loss must still be handled once.
    SessionOnLoopback s(GetParam());
    ASSERT_TRUE(s.connect());
    s.session.drop();
    EXPECT_FALSE(s.session.isConnected());
    EXPECT_EQ(s.losses, 1);
    // The next attempt must be scheduled even when the socket stays silent, or the session would
    // remain down.
    EXPECT_TRUE(s.session.reconnectTimer().isActive());
    s.session.drop(); // already down: nothing more
    EXPECT_EQ(s.losses, 1);
}

INSTANTIATE_TEST_SUITE_P(Link, SessionDrop, ::testing::Bool(),
                         [](const auto &info) { return info.param ? "SocketTied" : "SocketUntied"; });

// ---- without a connection -------------------------------------------------------------------

TEST(SessionDown, SendsNothingAndTheHeartbeatRests)
{
    home::Session session(fastConfig(), [](const char *, int) {});
    int losses = 0;
    QObject::connect(&session, &home::Session::lost, [&losses] { ++losses; });
    EXPECT_EQ(session.send("abc", 3), 0);
    EXPECT_EQ(session.send(wire::makeRequest(wire::RequestCode::Heartbeat)), 0);
    session.heartbeatTick();
    // Two unanswered ticks would drop a live connection. Without one they must do nothing, so the
    // loss count stays 0.
    session.heartbeatTick();
    EXPECT_EQ(losses, 0);
    EXPECT_EQ(session.writeState(), -1);
}

TEST(SessionDown, PortZeroMeansTheDefaultPort)
{
    home::LinkConfig config;
    config.defaultServerPort = 12000;
    home::Session session(config, [](const char *, int) {});
    EXPECT_EQ(session.serverPort(), 12000);
    session.setServerPort(4321);
    EXPECT_EQ(session.serverPort(), 4321);
    // Zero brings back the configured 12000 instead of keeping the 4321 set before.
    session.setServerPort(0);
    EXPECT_EQ(session.serverPort(), 12000);
}

// One target case; peer has a meaning only when attempts is true.
struct TargetCase
{
    const char *name;
    const char *address;
    int localServerFlag;
    bool attempts;
    const char *peer; // where the attempt goes
};

void PrintTo(const TargetCase &c, std::ostream *os)
{
    *os << c.name;
}

class SessionTarget : public ::testing::TestWithParam<TargetCase>
{
};

TEST_P(SessionTarget, AttemptGoesToThisComputerOrTheAddress)
{
    const TargetCase &c = GetParam();
    home::Session session(fastConfig(), [](const char *, int) {});
    session.setServerAddress(QString::fromLatin1(c.address));
    // Nobody has to listen on this port: the test looks at where the attempt is headed, not at
    // whether it succeeds.
    session.setServerPort(1);
    session.setLocalServerFlag(c.localServerFlag);
    session.connectToServer();
    // Read straight after the call, without running the event loop, so an attempt shows as a state
    // other than unconnected.
    EXPECT_EQ(session.socket()->state() != QAbstractSocket::UnconnectedState, c.attempts);
    if (c.attempts) {
        EXPECT_EQ(session.socket()->peerName(), QString::fromLatin1(c.peer));
    }
    // Ends a pending attempt at once instead of leaving it open until the session is destroyed.
    session.abort();
}

// A set flag sends the attempt to this computer with or without an address. Only with the flag at
// 0 does the address matter, and an empty one then means no attempt at all.
INSTANTIATE_TEST_SUITE_P(Link, SessionTarget,
                         ::testing::Values(TargetCase{"NoAddress", "", 0, false, ""},
                                           TargetCase{"Address", "127.0.0.2", 0, true, "127.0.0.2"},
                                           TargetCase{"LocalServerWinsOverTheAddress", "192.0.2.1", 1, true,
                                                      "127.0.0.1"},
                                           TargetCase{"LocalServerWithoutAddress", "", 1, true, "127.0.0.1"}),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace
