// A "broker" that answers the client's CONNECT with garbage, a refusal, or
// nothing: the client reports it, passes no bad message on, and tries again.
#include "MqttTestSupport.h"
#include "TestCases.h"

#include <QHostAddress>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>

namespace {

using namespace mqtttest;
using testcases::PrintTo;

// Connection acknowledged, session not present, code 0.
const QByteArray accepted("\x20\x02\x00\x00", 4);

// Builds a QoS 0 PUBLISH, which has no packet id, so the payload follows straight after the topic.
QByteArray publishPacket(const QByteArray &topic, const QByteArray &payload)
{
    QByteArray packet;
    packet.append(char(0x30));
    // The length counts what follows it: two bytes of topic length, the topic and the payload. For
    // "zemra/x" and "hi" that is 2 + 7 + 2 = 11. One byte holds at most 127; above that, MQTT
    // reads the top bit as a sign that another length byte follows.
    packet.append(char(2 + topic.size() + payload.size())); // short packets only
    packet.append(char(topic.size() >> 8)).append(char(topic.size() & 0xff));
    return packet + topic + payload;
}

// Sent after an answer the client is to shrug off: it must still get through.
const QByteArray goodMessage = publishPacket("zemra/good", "fine");

enum class Outcome {
    Retried,   // reported, the connection dropped, and the client back for another go
    ShrugOff,  // the client stays connected and takes the good message after it
};

struct HostileCase
{
    const char *name;
    QByteArray answer;        // sent once the client's CONNECT has arrived
    Outcome outcome = Outcome::Retried;
    // disconnectFromHost() sends what is still waiting to be written first, so the client gets the
    // answer before the close.
    bool closeAfter = false;  // the connection is closed after the answer
    // Checked both ways for Retried cases: when false, the client must not have reported a
    // connection at all.
    bool connects = false;    // the client rightly counts itself connected first
    const char *error = "";   // a part of the first error reported
};

// Each case gets its own fixture, and so its own server, port and connection count. The server
// runs on the test's thread, so it accepts and answers only while a wait in the test body
// processes events.
class MqttHostileBroker : public testing::TestWithParam<HostileCase>
{
protected:
    void SetUp() override
    {
        // With no port given the system picks a free one, which the test reads back through
        // serverPort().
        ASSERT_TRUE(server.listen(QHostAddress::LocalHost));
        QObject::connect(&server, &QTcpServer::newConnection, &server, [this] {
            while (QTcpSocket *socket = server.nextPendingConnection()) {
                ++connections;
                QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
                    socket->readAll();
                    // The mark sits on the socket, so each connection is answered once and later
                    // packets, such as a SUBSCRIBE, are read and dropped. A client that comes back
                    // has a new socket and gets the same answer again.
                    if (socket->property("answered").toBool())
                        return;
                    socket->setProperty("answered", true);
                    const HostileCase &c = GetParam();
                    // The good message goes out in the same write, so the client may find several
                    // packets in one read and has to split them correctly.
                    socket->write(c.outcome == Outcome::ShrugOff ? c.answer + goodMessage : c.answer);
                    if (c.closeAfter)
                        socket->disconnectFromHost();
                });
            }
        });
    }

    QTcpServer server;
    int connections = 0;
};

TEST_P(MqttHostileBroker, IsReportedOrShruggedOffAndNeverPassedOn)
{
    const HostileCase &c = GetParam();
    MqttClient client;
    // Declared after the client and so destroyed before it: its connections are gone by the time
    // the client is torn down.
    Recorder record(client);
    // "#" matches the topic of every message sent here, so a message that stays away was not
    // merely left out by the filter.
    client.subscribe("#");
    client.setOptions(localOptions(server.serverPort()));
    client.connectToBroker();

    if (c.outcome == Outcome::ShrugOff) {
        ASSERT_TRUE(record.waitForMessages(1));
        // TCP keeps the order, so the odd answer has been dealt with once the good message is in.
        // Comparing the whole list also catches a message passed on from that answer.
        EXPECT_EQ(record.messages, (QList<QPair<QByteArray, QByteArray>>{{"zemra/good", "fine"}}));
        EXPECT_EQ(client.state(), MqttClient::Connected);
        EXPECT_EQ(connections, 1);
        // The text after << is evaluated only on failure, so first() is never called on an empty
        // list.
        EXPECT_TRUE(record.errors.isEmpty()) << record.errors.first().toStdString();
        return;
    }
    ASSERT_TRUE(record.waitForErrors(1));
    EXPECT_TRUE(record.errors.first().contains(QString::fromUtf8(c.error))) << record.errors.first().toStdString();
    // It comes back by itself for another go.
    ASSERT_TRUE(QTest::qWaitFor([&] { return connections >= 2; }, 3 * defaultWaitMs));
    EXPECT_NE(client.state(), MqttClient::Disconnected);
    // At least one rather than exactly one, since the second connection may already have been
    // accepted too.
    EXPECT_EQ(record.connects >= 1, c.connects);
    EXPECT_TRUE(record.messages.isEmpty()) << record.messages.first().first.toStdString();
}

// Literals with a zero byte inside need their explicit size, or QByteArray would stop at the zero.
// In "LengthFieldTooLong" the fourth length byte still announces another, though MQTT allows four.
// In "TopicLongerThanPacket" the body has 4 bytes, but the topic claims 9 and only 2 are left for
// it.
INSTANTIATE_TEST_SUITE_P(
    Answers, MqttHostileBroker,
    testing::Values(
        HostileCase{.name = "Junk", .answer = QByteArray("\xde\xad\xbe\xef\xde\xad\xbe\xef"),
                    .error = "protocol error"},
        HostileCase{.name = "NothingThenClosed", .answer = {}, .closeAfter = true, .error = "lost"},
        HostileCase{.name = "RefusedNotAuthorised", .answer = QByteArray("\x20\x02\x00\x05", 4),
                    .error = "not authorised"},
        HostileCase{.name = "RefusedUnknownCode", .answer = QByteArray("\x20\x02\x00\x63", 4)},
        HostileCase{.name = "AckCutShortThenClosed", .answer = QByteArray("\x20\x02\x00", 3), .closeAfter = true,
                    .error = "lost"},
        HostileCase{.name = "LengthFieldTooLong", .answer = QByteArray("\x30\xff\xff\xff\xff\x01", 6)},
        HostileCase{.name = "HugeLengthThenClosed", .answer = QByteArray("\x30\xff\xff\xff\x7f", 5),
                    .closeAfter = true},
        HostileCase{.name = "MessageBeforeAck", .answer = publishPacket("zemra/x", "hi") + accepted},
        HostileCase{.name = "InvalidUtf8Topic", .answer = accepted + publishPacket("zemra/\xc3\x28", "hi"),
                    .connects = true},
        HostileCase{.name = "NulInTopic", .answer = accepted + publishPacket(QByteArray("a\0b", 3), "hi"),
                    .connects = true},
        HostileCase{.name = "TopicLongerThanPacket", .answer = accepted + QByteArray("\x30\x04\x00\x09zz", 6),
                    .connects = true},
        HostileCase{.name = "AckWithExtraBytes", .answer = QByteArray("\x20\x03\x00\x00\x00", 5),
                    .outcome = Outcome::ShrugOff},
        HostileCase{.name = "WildcardTopic", .answer = accepted + publishPacket("zemra/#", "hi"),
                    .outcome = Outcome::ShrugOff},
        HostileCase{.name = "AcksForNothing",
                    .answer = accepted + QByteArray("\x90\x03\x7f\x7f\x00", 5) + QByteArray("\x40\x02\x12\x34", 4),
                    .outcome = Outcome::ShrugOff}),
    testcases::CaseName());

// The fake broker itself is sound: a good message gets through it.
TEST(MqttHostileBrokerControl, AGoodMessageGetsThrough)
{
    QTcpServer server;
    ASSERT_TRUE(server.listen(QHostAddress::LocalHost));
    QObject::connect(&server, &QTcpServer::newConnection, &server, [&] {
        QTcpSocket *socket = server.nextPendingConnection();
        QObject::connect(socket, &QTcpSocket::readyRead, socket, [socket] {
            socket->readAll();
            socket->write(accepted + publishPacket("zemra/x", "hi"));
        });
    });
    MqttClient client;
    Recorder record(client);
    client.setOptions(localOptions(server.serverPort()));
    client.connectToBroker();
    ASSERT_TRUE(record.waitForMessages(1));
    // Only the first message is compared, because this broker answers every read and may send the
    // message again.
    EXPECT_EQ(record.messages.first(), (QPair<QByteArray, QByteArray>("zemra/x", "hi")));
    EXPECT_TRUE(record.errors.isEmpty());
}

// A broker may turn a subscription down in its acknowledgement (QoS 0x80).
TEST(MqttHostileBrokerControl, ASubscriptionTurnedDownIsReportedAndTheConnectionKept)
{
    QTcpServer server;
    ASSERT_TRUE(server.listen(QHostAddress::LocalHost));
    QObject::connect(&server, &QTcpServer::newConnection, &server, [&] {
        QTcpSocket *socket = server.nextPendingConnection();
        QObject::connect(socket, &QTcpSocket::readyRead, socket, [socket] {
            const QByteArray packet = socket->readAll();
            // A read is judged by its first byte, which holds the packet type; readyRead means
            // there is at least one.
            if (quint8(packet.at(0)) == 0x10) // CONNECT
                socket->write(accepted);
            else if (quint8(packet.at(0)) == 0x82 && packet.size() >= 4) // SUBSCRIBE: its message id
                socket->write(QByteArray("\x90\x03", 2) + packet.mid(2, 2) + QByteArray("\x80", 1));
        });
    });
    MqttClient client;
    Recorder record(client);
    client.subscribe("zemra/secret/#", 1);
    client.setOptions(localOptions(server.serverPort()));
    client.connectToBroker();
    ASSERT_TRUE(record.waitForErrors(1));
    // The acknowledgement carries only the message id, so the client has to trace that back to the
    // filter it names.
    EXPECT_TRUE(record.errors.first().contains(QStringLiteral("zemra/secret/#"))) << record.errors.first().toStdString();
    EXPECT_EQ(client.state(), MqttClient::Connected);
    EXPECT_EQ(record.errors.size(), 1);
}

} // namespace
