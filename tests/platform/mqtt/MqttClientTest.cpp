// The bridge's MQTT client against a real mosquitto broker: messages both
// ways, the last will, taking the connection up again by itself, what it
// refuses, passwords, and deleting the client from its own signals.
#include "MqttTestSupport.h"
#include "TestCases.h"

#include <QPointer>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <functional>

namespace {

using namespace mqtttest;
using testcases::PrintTo;
using testmqtt::MqttBroker;
using testmqtt::MqttProbe;
using testmqtt::shutDownConnectionsTo;

// Mixed into the test classes beside testing::Test or testing::TestWithParam, so it has no gtest
// base of its own and both kinds of suite can share it. startBroker() reports failure in two ways:
// false with skipped set means there is no broker program, and false alone means the broker would
// not start. START_BROKER() turns the first into a skipped test and the second into a failed one.
class BrokerFixture
{
protected:
    // The accounts go to the broker when it is constructed, so a suite that needs them has to pass
    // them from its own constructor, as MqttClientLogin does; SetUp() would be too late.
    explicit BrokerFixture(QList<MqttBroker::Account> accounts = {})
        : broker(std::move(accounts))
    {
    }

    // False (and the test skipped) without a broker on this machine.
    bool startBroker()
    {
        // The flag is set before returning because the return value alone cannot tell a missing
        // program from a broker that failed to start.
        if (!MqttBroker::available()) {
            skipped = true;
            return false;
        }
        return broker.start();
    }

    // Some tests stop the broker and call this while it is down, then start it and expect the
    // client to find it. They rely on the port staying the same over a stop and a start. The
    // default client id is also the name that the log checks look for.
    MqttClient::Options options(const QString &clientId = QStringLiteral("bridge")) const
    {
        return localOptions(broker.port(), clientId);
    }

    // The broker has taken the client's subscription (it logs
    // "<client id> <qos> <filter>" once it has).
    bool waitSubscribed(const QString &clientId, const QString &filter, int qos, int times = 1)
    {
        // For client "bridge", qos 1 and filter "zemra/set/#" this is "bridge 1 zemra/set/#" and a
        // newline. The newline keeps a filter from matching a longer one that begins the same way.
        // The count covers the log as a whole, so after a reconnection a caller has to ask for one
        // more than before, not for one again.
        const QString line = QStringLiteral("%1 %2 %3\n").arg(clientId).arg(qos).arg(filter);
        return QTest::qWaitFor([&] { return broker.log().count(line) >= times; }, defaultWaitMs);
    }

    MqttBroker broker;
    bool skipped = false;
};

// This is a macro because GTEST_SKIP and FAIL return from the function they stand in; inside a
// helper they would leave only the helper and SetUp() would go on. For the same reason it fits
// only functions that return void. The do/while makes it a single statement.
#define START_BROKER()                                                                                                \
    do {                                                                                                              \
        if (!startBroker()) {                                                                                         \
            if (skipped)                                                                                              \
                GTEST_SKIP() << "mosquitto is not installed";                                                         \
            FAIL() << broker.errorString().toStdString();                                                             \
        }                                                                                                             \
    } while (false)

// The suite for tests that need a broker but no parameters. MqttClientWill builds on it and calls
// its SetUp().
class MqttClientBroker : public testing::Test, public BrokerFixture
{
protected:
    void SetUp() override { START_BROKER(); }
};

// --- connecting and disconnecting --------------------------------------------

TEST_F(MqttClientBroker, StateFollowsConnectAndDisconnectAndRepeatedCallsChangeNothing)
{
    // The recorder is attached before the first call on the client, so the lists of states
    // compared below start with the very first change.
    MqttClient client;
    Recorder record(client);
    client.setOptions(options());

    client.connectToBroker();
    EXPECT_EQ(client.state(), MqttClient::Connecting);
    // Called once more while connecting and once more when connected. Neither call may start a
    // second attempt, which would show as extra entries in the exact list of states below.
    client.connectToBroker();
    ASSERT_TRUE(record.waitForConnects(1));
    client.connectToBroker();
    EXPECT_EQ(client.state(), MqttClient::Connected);
    EXPECT_EQ(record.states, (QList<State>{MqttClient::Connecting, MqttClient::Connected}));

    client.disconnectFromBroker();
    client.disconnectFromBroker();
    EXPECT_EQ(client.state(), MqttClient::Disconnected);
    EXPECT_EQ(record.states, (QList<State>{MqttClient::Connecting, MqttClient::Connected, MqttClient::Disconnected}));
    EXPECT_EQ(record.connects, 1);
    EXPECT_EQ(record.disconnects, 1);
    // The state of the client changes on its own side; this line in the broker's log shows that
    // the goodbye was sent and understood, and that the connection was not merely dropped.
    EXPECT_TRUE(broker.waitForLog(QStringLiteral("Client bridge disconnected.")));
    // A message given after disconnecting is refused, not kept for the next connection.
    EXPECT_FALSE(client.publish("zemra/status", "late"));

    // The same client connects again.
    client.connectToBroker();
    // The recorder counts connections from its creation, so the second one is awaited with 2.
    ASSERT_TRUE(record.waitForConnects(2));
    EXPECT_TRUE(record.errors.isEmpty()) << record.errors.join(QLatin1Char('\n')).toStdString();
}

// --- messages ------------------------------------------------------------------

struct PayloadCase
{
    const char *name;
    // A byte array with its own length, since some payloads contain NUL bytes that would end a C
    // string.
    QByteArray payload;
};

class MqttClientPayloads : public testing::TestWithParam<PayloadCase>, public BrokerFixture
{
protected:
    void SetUp() override { START_BROKER(); }
};

// Checks both directions with the same bytes. The client publishes a retained message before the
// probe exists, so the probe can get it only from what the broker kept; then the probe sends the
// payload back on a topic that the client subscribed to before it connected.
TEST_P(MqttClientPayloads, CrossBothWaysAndRetainedOnesReachLaterSubscribers)
{
    const QByteArray &payload = GetParam().payload;
    MqttClient client;
    Recorder record(client);
    client.setOptions(options());
    client.subscribe("zemra/set/#", 1);
    client.connectToBroker();
    ASSERT_TRUE(record.waitForConnects(1));

    ASSERT_TRUE(client.publish("zemra/light/state", payload, true, 1));
    MqttProbe probe(broker.port(), "watcher");
    ASSERT_TRUE(probe.connect());
    ASSERT_TRUE(probe.subscribe("zemra/light/state"));
    const auto retained = probe.waitFor("zemra/light/state");
    ASSERT_TRUE(retained.has_value());
    // A broker sets this flag when it sends a stored message to a new subscription and clears it
    // when it forwards one live, so it shows which way the message came.
    EXPECT_TRUE(retained->retained);
    EXPECT_EQ(retained->payload, payload);

    // A broker passes an ordinary message on only to subscriptions it already holds. Being
    // connected is not enough: without this wait the command could overtake the subscription and
    // never reach the client.
    ASSERT_TRUE(waitSubscribed(QStringLiteral("bridge"), QStringLiteral("zemra/set/#"), 1));
    ASSERT_TRUE(probe.publish("zemra/set/light", payload));
    ASSERT_TRUE(record.waitForMessages(1));
    EXPECT_EQ(record.messages.first().first, QByteArray("zemra/set/light"));
    EXPECT_EQ(record.messages.first().second, payload);
}

// All 256 byte values from 0 to 255, among them NUL and sequences that are not valid UTF-8, so a
// payload treated as text anywhere on the way would come out changed.
QByteArray everyByte()
{
    QByteArray bytes;
    for (int i = 0; i < 256; ++i)
        bytes.append(char(i));
    return bytes;
}

// Bytes that depend only on size and seed, so the receiving side can compute what it should have
// got without keeping a copy. The seed shifts all of them, which makes messages of equal size
// distinguishable.
QByteArray patterned(qsizetype size, int seed = 0)
{
    QByteArray bytes(size, '\0');
    // i * 7 alone repeats after 256 bytes, and a lost or swapped block of that size would go
    // unnoticed. The i / 251 term breaks the repetition: with seed 0, byte 0 is 0, while byte 256
    // is (1792 + 1) & 0xff = 1.
    for (qsizetype i = 0; i < bytes.size(); ++i)
        bytes[i] = char((i * 7 + i / 251 + seed) & 0xff);
    return bytes;
}

// The Utf8 text is split before "C" because a hex escape takes in all hex digits that follow, and
// C is one. StartsWithNul gives its length of 3, as a length taken from the C string would be 0.
INSTANTIATE_TEST_SUITE_P(Payloads, MqttClientPayloads,
                         testing::Values(PayloadCase{"Text", "ON"},
                                         PayloadCase{"Utf8", "Wohnzimmer 21,5 \xc2\xb0"
                                                             "C"},
                                         PayloadCase{"EveryByte", everyByte()},
                                         PayloadCase{"StartsWithNul", QByteArray("\0\0x", 3)},
                                         PayloadCase{"Large", patterned(1024 * 1024)}),
                         testcases::CaseName());

// Filters given before the connection are remembered and sent once it is made. The bad ones have
// "#" before the last level, "#" joined to other text, no characters, or a NUL inside.
TEST_F(MqttClientBroker, AFilterGivenAgainOnlyChangesItsQosAndInvalidOnesAreReportedAndForgotten)
{
    MqttClient client;
    Recorder record(client);
    client.setOptions(options());
    client.subscribe("zemra/set/#", 0);
    client.subscribe("zemra/set/#", 1);
    for (const QByteArray &bad : {QByteArray("zemra/#/x"), QByteArray("zemra#"), QByteArray(), QByteArray("a\0b", 3)})
        client.subscribe(bad, 0);
    client.subscribe("zemra/other", 3);
    // Four bad filters from the loop and the one with qos 3. The errors are there before any
    // connection is tried, so the client itself checks the filters.
    EXPECT_EQ(record.errors.size(), 5);

    client.connectToBroker();
    ASSERT_TRUE(record.waitForConnects(1));
    ASSERT_TRUE(waitSubscribed(QStringLiteral("bridge"), QStringLiteral("zemra/set/#"), 1));
    // The copy is taken after the broker has confirmed the subscription and before the later one
    // is made, so a single SUBSCRIBE is expected in it. The missing qos 0 line shows that the
    // second call replaced the first instead of adding to it.
    const QString log = broker.log();
    EXPECT_EQ(log.count(QStringLiteral("Received SUBSCRIBE from bridge")), 1) << log.toStdString();
    EXPECT_FALSE(log.contains(QStringLiteral("bridge 0 zemra/set/#")));
    EXPECT_FALSE(log.contains(QStringLiteral("zemra/other")));

    // Subscribing while connected takes effect at once.
    client.subscribe("zemra/late", 0);
    ASSERT_TRUE(waitSubscribed(QStringLiteral("bridge"), QStringLiteral("zemra/late"), 0));
}

TEST_F(MqttClientBroker, ABurstFarLargerThanTheSocketTakesGoesOutWholeAndInOrder)
{
    MqttClient client;
    Recorder record(client);
    client.setOptions(options());
    client.connectToBroker();
    ASSERT_TRUE(record.waitForConnects(1));
    MqttProbe probe(broker.port(), "watcher");
    ASSERT_TRUE(probe.connect());
    ASSERT_TRUE(probe.subscribe("zemra/burst", 0));

    // Each message alone outgrows the socket's buffers, so most of the
    // burst is written as the socket drains, not by publish().
    constexpr int count = 8;
    // Eight messages of 8 MiB make 64 MiB, and the loop hands them over without returning to the
    // event loop, so the client must hold what the socket does not take. The index serves as the
    // seed, so a message out of order fails the comparison.
    constexpr qsizetype size = 8 * 1024 * 1024;
    for (int i = 0; i < count; ++i)
        ASSERT_TRUE(client.publish("zemra/burst", patterned(size, i)));
    for (int i = 0; i < count; ++i) {
        const auto message = probe.waitFor("zemra/burst");
        ASSERT_TRUE(message.has_value()) << "message " << i;
        // Compared inside ASSERT_TRUE because ASSERT_EQ would print both 8 MiB payloads on a
        // mismatch.
        ASSERT_TRUE(message->payload == patterned(size, i)) << "message " << i;
    }
}

// --- what publish() refuses ------------------------------------------------------

enum class Situation { NeverConnected, BrokerUnreachable, AfterDisconnect, Connected };

// The defaults are a good topic and a good qos, so each case names just the one thing that is to
// cause the refusal: the situation, the topic or the qos.
struct PublishCase
{
    const char *name;
    Situation situation;
    QByteArray topic = "zemra/status";
    int qos = 0;
};

class MqttClientPublishRefused : public testing::TestWithParam<PublishCase>, public BrokerFixture
{
protected:
    void SetUp() override { START_BROKER(); }
};

// The switch brings the client into the wanted situation, then one publish() has to be refused.
// The refusal shows in the return value and must leave the connection state alone.
TEST_P(MqttClientPublishRefused, ReturnsFalseAndChangesNothing)
{
    const PublishCase &c = GetParam();
    MqttClient client;
    Recorder record(client);
    client.setOptions(options());
    switch (c.situation) {
    case Situation::NeverConnected:
        break;
    case Situation::BrokerUnreachable: {
        // The earlier options are replaced by ones with a port where nobody listens. The first
        // error proves that an attempt has failed, and the state stays Connecting because the
        // client will try again.
        auto unreachable = options();
        unreachable.port = testmqtt::freeLoopbackPort();
        client.setOptions(unreachable);
        client.connectToBroker();
        ASSERT_TRUE(record.waitForErrors(1));
        ASSERT_EQ(client.state(), MqttClient::Connecting);
        break;
    }
    case Situation::AfterDisconnect:
        client.connectToBroker();
        ASSERT_TRUE(record.waitForConnects(1));
        client.disconnectFromBroker();
        break;
    case Situation::Connected:
        client.connectToBroker();
        ASSERT_TRUE(record.waitForConnects(1));
        break;
    }
    // Taken after the situation is set up, so that the changes of state needed to get there do not
    // count.
    const QList<State> statesBefore = record.states;

    EXPECT_FALSE(client.publish(c.topic, "payload", false, c.qos));

    EXPECT_EQ(record.states, statesBefore);
    if (c.situation == Situation::Connected) {
        // Still connected, and a good message still goes out.
        MqttProbe probe(broker.port(), "watcher");
        ASSERT_TRUE(probe.connect());
        ASSERT_TRUE(probe.subscribe("zemra/#"));
        ASSERT_TRUE(client.publish("zemra/good", "yes", false, 1));
        EXPECT_TRUE(probe.waitFor("zemra/good").has_value());
        // The probe listens to everything below "zemra", so a count of 1 means that nothing but
        // the good message has reached it since it subscribed.
        EXPECT_EQ(probe.messages().size(), 1);
    }
}

// NulInTopic gives its length, 9, to carry the NUL and the "b" behind it. In InvalidUtf8Topic,
// 0xc3 opens a two-byte character but 0x28 cannot continue one. The qos cases lie just outside
// MQTT's range of 0 to 2.
INSTANTIATE_TEST_SUITE_P(
    Publish, MqttClientPublishRefused,
    testing::Values(PublishCase{.name = "NeverConnected", .situation = Situation::NeverConnected},
                    PublishCase{.name = "BrokerUnreachable", .situation = Situation::BrokerUnreachable},
                    PublishCase{.name = "AfterDisconnect", .situation = Situation::AfterDisconnect},
                    PublishCase{.name = "MultiLevelWildcard", .situation = Situation::Connected, .topic = "zemra/#"},
                    PublishCase{.name = "SingleLevelWildcard", .situation = Situation::Connected, .topic = "zemra/+/x"},
                    PublishCase{.name = "EmptyTopic", .situation = Situation::Connected, .topic = ""},
                    PublishCase{.name = "NulInTopic", .situation = Situation::Connected,
                                .topic = QByteArray("zemra/a\0b", 9)},
                    PublishCase{.name = "InvalidUtf8Topic", .situation = Situation::Connected,
                                .topic = "zemra/\xc3\x28"},
                    PublishCase{.name = "QosThree", .situation = Situation::Connected, .qos = 3},
                    PublishCase{.name = "NegativeQos", .situation = Situation::Connected, .qos = -1}),
    testcases::CaseName());

// --- the last will -------------------------------------------------------------

class MqttClientWill : public MqttClientBroker
{
protected:
    // The order matters: the will travels in the connect request, so the options are set before
    // connecting, and the probe subscribes first so that it sees the first "online" live.
    void SetUp() override
    {
        MqttClientBroker::SetUp();
        // A skip or a failure in the base SetUp() returns from that function only. Without this
        // check the code below would go on without a running broker.
        if (IsSkipped() || HasFatalFailure())
            return;
        auto o = options();
        o.willTopic = "zemra/status";
        o.willPayload = "offline";
        client->setOptions(o);
        // What a bridge does: say it is there on every connection.
        QObject::connect(client.get(), &MqttClient::connected, client.get(),
                         [this] { client->publish("zemra/status", "online", true, 1); });
        probe = std::make_unique<MqttProbe>(broker.port(), "watcher");
        ASSERT_TRUE(probe->connect());
        ASSERT_TRUE(probe->subscribe("zemra/#"));
        client->connectToBroker();
        ASSERT_TRUE(record.waitForConnects(1));
        // Takes the first "online" off the probe, so the next status a test reads is one that the
        // test itself caused.
        ASSERT_EQ(payloadOfNextStatus(), "online");
    }

    // A wait that runs out gives "(none)", so the comparison in the test fails with readable text
    // instead of reading an empty optional.
    QByteArray payloadOfNextStatus()
    {
        const auto message = probe->waitFor("zemra/status");
        return message ? message->payload : QByteArray("(none)");
    }

    // On the heap so that a test can delete it early. It must stay declared before the recorder,
    // whose initialiser dereferences it.
    std::unique_ptr<MqttClient> client = std::make_unique<MqttClient>();
    Recorder record{*client};
    std::unique_ptr<MqttProbe> probe;
};

// Each round cuts the connection without a goodbye, which makes the broker publish the will. The
// rounds after the first show that the will was registered anew when the client reconnected by
// itself.
TEST_F(MqttClientWill, IsPublishedWhenTheConnectionBreaksAndInForceAgainOnEveryNewConnection)
{
    for (int round = 1; round <= 3; ++round) {
        SCOPED_TRACE(round);
        // The probe's own socket is spared, as it has to witness the will. The result 1 confirms
        // that exactly the client's connection was cut.
        ASSERT_EQ(shutDownConnectionsTo(broker.port(), {probe->socket()}), 1);
        EXPECT_EQ(payloadOfNextStatus(), "offline");
        // SetUp() already made the first connection, so round 1 waits for the second.
        ASSERT_TRUE(record.waitForConnects(round + 1));
        EXPECT_EQ(payloadOfNextStatus(), "online");
        EXPECT_EQ(record.disconnects, round);
    }
}

TEST_F(MqttClientWill, IsPublishedWhenTheClientIsDeleted)
{
    // Deleting the client must not send the goodbye that disconnectFromBroker() sends, since a
    // broker drops the will on a goodbye.
    client.reset();
    EXPECT_EQ(payloadOfNextStatus(), "offline");
}

TEST_F(MqttClientWill, IsDroppedOnDisconnecting)
{
    client->disconnectFromBroker();
    ASSERT_TRUE(broker.waitForLog(QStringLiteral("Client bridge disconnected.")));
    // The broker has handled the goodbye; anything it was to publish for it
    // comes before this.
    ASSERT_TRUE(probe->publish("zemra/barrier", "x"));
    ASSERT_TRUE(probe->waitFor("zemra/barrier").has_value());
    // No waiting time is needed here: the barrier has arrived, so a will published before it would
    // have arrived too.
    EXPECT_FALSE(probe->waitFor("zemra/status", 0).has_value());
}

// --- the broker goes away and comes back ----------------------------------------

TEST_F(MqttClientBroker, TakesUpTheConnectionAgainAfterEveryBrokerRestartAndRenewsItsSubscriptions)
{
    // The subscription is given once, before the first connection. After each restart the client
    // has to send it again by itself, since the test never repeats the call.
    MqttClient client;
    Recorder record(client);
    client.setOptions(options());
    client.subscribe("zemra/set/#", 1);
    client.connectToBroker();
    ASSERT_TRUE(record.waitForConnects(1));

    for (int round = 1; round <= 3; ++round) {
        SCOPED_TRACE(round);
        ASSERT_TRUE(broker.restart()) << broker.errorString().toStdString();
        ASSERT_TRUE(record.waitForConnects(round + 1, 3 * defaultWaitMs));
        EXPECT_EQ(record.disconnects, round);
        // The log is kept over restarts, so the line is expected once for the first connection and
        // once more for each round: twice in round 1, four times in round 3.
        ASSERT_TRUE(waitSubscribed(QStringLiteral("bridge"), QStringLiteral("zemra/set/#"), 1, round + 1));

        // A new probe in each round, because the restart also ended the connection of the previous
        // one.
        MqttProbe probe(broker.port(), "commander");
        ASSERT_TRUE(probe.connect());
        const QByteArray command = "round " + QByteArray::number(round);
        ASSERT_TRUE(probe.publish("zemra/set/light", command));
        ASSERT_TRUE(record.waitForMessages(round));
        EXPECT_EQ(record.messages.last().second, command);
    }
    // One pair for the first connection and one for each of three restarts, eight states in all.
    // Disconnected is not among them: a connection lost against the client's will goes straight
    // back to Connecting.
    QList<State> expected{MqttClient::Connecting, MqttClient::Connected};
    for (int round = 1; round <= 3; ++round)
        expected << MqttClient::Connecting << MqttClient::Connected;
    EXPECT_EQ(record.states, expected);
}

TEST_F(MqttClientBroker, NoticesABrokerThatStoppedAnsweringAndComesBackWhenItAnswersAgain)
{
    MqttClient client;
    Recorder record(client);
    auto o = options();
    // A short interval keeps the test short, and 5 is the least the client takes:
    // MqttClientOptionsRefused shows 4 being refused.
    o.keepAliveSeconds = 5;
    client.setOptions(o);
    client.connectToBroker();
    ASSERT_TRUE(record.waitForConnects(1));

    // Nothing closes the connection: only the unanswered keepalive tells.
    broker.pause();
    // The loss is noticed only after a keepalive has been sent and has stayed unanswered, hence
    // the longer limit.
    ASSERT_TRUE(QTest::qWaitFor([&] { return record.disconnects == 1; }, 6 * defaultWaitMs));
    EXPECT_EQ(client.state(), MqttClient::Connecting);
    ASSERT_FALSE(record.errors.isEmpty());
    EXPECT_TRUE(record.errors.first().contains(QStringLiteral("keepalive"))) << record.errors.first().toStdString();
    broker.resume();
    EXPECT_TRUE(record.waitForConnects(2, 6 * defaultWaitMs));
}

TEST_F(MqttClientBroker, KeepsTryingWhileNoBrokerListensAndConnectsOnceOneDoes)
{
    broker.stop();
    MqttClient client;
    Recorder record(client);
    client.setOptions(options());
    client.connectToBroker();
    // The second error proves that the client tried again after the first failure.
    ASSERT_TRUE(record.waitForErrors(2, 3 * defaultWaitMs));
    EXPECT_EQ(client.state(), MqttClient::Connecting);
    // Several attempts, yet Connecting is reported once: a retry is not a change of state.
    EXPECT_EQ(record.states, QList<State>{MqttClient::Connecting});

    ASSERT_TRUE(broker.start());
    EXPECT_TRUE(record.waitForConnects(1, 3 * defaultWaitMs));
}

TEST_F(MqttClientBroker, DisconnectingWhileTryingEndsTheTriesAndAFreshStartWorks)
{
    broker.stop();
    MqttClient client;
    Recorder record(client);
    client.setOptions(options());
    client.connectToBroker();
    ASSERT_TRUE(record.waitForErrors(1));
    client.disconnectFromBroker();
    EXPECT_EQ(record.states, (QList<State>{MqttClient::Connecting, MqttClient::Disconnected}));
    // The state does go to Disconnected, but the disconnected signal belongs to connections that
    // had been made.
    EXPECT_EQ(record.disconnects, 0) << "it never was connected";
    EXPECT_FALSE(client.publish("zemra/status", "online"));

    ASSERT_TRUE(broker.start());
    client.connectToBroker();
    ASSERT_TRUE(record.waitForConnects(1));
    EXPECT_EQ(record.states, (QList<State>{MqttClient::Connecting, MqttClient::Disconnected, MqttClient::Connecting,
                                           MqttClient::Connected}));
}

// --- options that cannot work ----------------------------------------------------

struct OptionsCase
{
    const char *name;
    // Changes one thing in options that are otherwise good, so the error can be traced to that
    // change.
    std::function<void(MqttClient::Options &)> spoil;
};

// Needs no broker, because bad options are refused before anything is dialled.
class MqttClientOptionsRefused : public testing::TestWithParam<OptionsCase>
{
};

TEST_P(MqttClientOptionsRefused, AreReportedAndTheClientStaysDisconnected)
{
    MqttClient client;
    Recorder record(client);
    auto options = localOptions(1883);
    GetParam().spoil(options);
    client.setOptions(options);
    client.connectToBroker();
    EXPECT_EQ(client.state(), MqttClient::Disconnected);
    // Not even Connecting may appear. The checks run right after the call with no event loop
    // between, so the refusal has to come from within connectToBroker() itself.
    EXPECT_TRUE(record.states.isEmpty());
    EXPECT_EQ(record.errors.size(), 1);
}

// The keepalive cases lie just outside the accepted range: 5 is accepted in the keepalive test
// above, and MQTT carries the interval in 16 bits, which end at 65535.
INSTANTIATE_TEST_SUITE_P(
    Options, MqttClientOptionsRefused,
    testing::Values(OptionsCase{"NoHost", [](auto &o) { o.host.clear(); }},
                    OptionsCase{"BlankHost", [](auto &o) { o.host = QStringLiteral("  "); }},
                    OptionsCase{"PortZero", [](auto &o) { o.port = 0; }},
                    OptionsCase{"KeepAliveTooShort", [](auto &o) { o.keepAliveSeconds = 4; }},
                    OptionsCase{"KeepAliveTooLong", [](auto &o) { o.keepAliveSeconds = 65536; }},
                    OptionsCase{"NoRetryDelay", [](auto &o) { o.retryDelayMs = 0; }},
                    OptionsCase{"PasswordWithoutUser", [](auto &o) { o.password = QStringLiteral("pw"); }},
                    OptionsCase{"WillTopicWithWildcard", [](auto &o) { o.willTopic = "zemra/+/status"; }},
                    OptionsCase{"WillQosThree",
                                [](auto &o) {
                                    // The topic is valid, so the qos is the only thing wrong with
                                    // this will.
                                    o.willTopic = "zemra/status";
                                    o.willQos = 3;
                                }},
                    OptionsCase{"MissingCaFile",
                                [](auto &o) {
                                    // TLS is switched on so that the CA file matters.
                                    o.tls = true;
                                    o.caFile = QStringLiteral("/nonexistent/ca.pem");
                                }}),
    testcases::CaseName());

// --- TLS ----------------------------------------------------------------------

enum class Trust { TestCa, OtherCa, SystemCas, NoTls };

struct TlsCase
{
    const char *name;
    Trust trust;
    bool admitted;
    const char *error = ""; // a part of the error reported
};

class MqttClientTls : public testing::TestWithParam<TlsCase>, public BrokerFixture
{
protected:
    // The broker program is looked for first, so no certificates are made for a test that will be
    // skipped. Two sets are made: the broker uses "test", and the CA of "other" serves as one that
    // did not sign the broker's certificate. If making them fails, a missing openssl program skips
    // the test and any other cause fails it.
    void SetUp() override
    {
        if (!MqttBroker::available())
            GTEST_SKIP() << "mosquitto is not installed";
        QString error;
        if (!testmqtt::makeTestCertificates(certificates.path(), QStringLiteral("test"), &error)
            || !testmqtt::makeTestCertificates(certificates.path(), QStringLiteral("other"), &error)) {
            if (QStandardPaths::findExecutable(QStringLiteral("openssl")).isEmpty())
                GTEST_SKIP() << "no openssl program to make certificates with";
            FAIL() << error.toStdString();
        }
        broker.setTls(certificates.filePath(QStringLiteral("test-server.pem")),
                      certificates.filePath(QStringLiteral("test-server.key")));
        START_BROKER();
    }

    QTemporaryDir certificates;
};

TEST_P(MqttClientTls, ConnectsOnlyToABrokerItsCaVouchesFor)
{
    const TlsCase &c = GetParam();
    MqttClient client;
    Recorder record(client);
    // Not options(), which would give the port of the plain listener.
    auto o = localOptions(broker.tlsPort());
    // SystemCas switches TLS on but names no CA file, so the broker is judged by the machine's own
    // CAs, which do not know the test CA. NoTls speaks plain MQTT to the TLS listener.
    o.tls = c.trust != Trust::NoTls;
    if (c.trust == Trust::TestCa)
        o.caFile = certificates.filePath(QStringLiteral("test-ca.pem"));
    if (c.trust == Trust::OtherCa)
        o.caFile = certificates.filePath(QStringLiteral("other-ca.pem"));
    client.setOptions(o);
    client.subscribe("zemra/set/#", 1);
    client.connectToBroker();

    if (!c.admitted) {
        // Reported, and reported again on the next try.
        ASSERT_TRUE(record.waitForErrors(2, 3 * defaultWaitMs));
        EXPECT_TRUE(record.errors.first().contains(QString::fromUtf8(c.error))) << record.errors.first().toStdString();
        EXPECT_EQ(record.connects, 0);
        // A refused certificate is handled like an unreachable broker: the client keeps trying
        // until it is told to stop.
        EXPECT_EQ(client.state(), MqttClient::Connecting);
        return;
    }
    ASSERT_TRUE(record.waitForConnects(1));
    ASSERT_TRUE(waitSubscribed(QStringLiteral("bridge"), QStringLiteral("zemra/set/#"), 1));
    MqttProbe probe(broker.port(), "commander");
    ASSERT_TRUE(probe.connect());
    ASSERT_TRUE(probe.subscribe("zemra/light/state"));
    // A TLS record holds at most 16 KiB, so 512 KiB come in at least 32 records that the client
    // has to join again.
    const QByteArray large = patterned(512 * 1024);
    ASSERT_TRUE(probe.publish("zemra/set/light", large));
    ASSERT_TRUE(client.publish("zemra/light/state", "ON", false, 1));
    ASSERT_TRUE(record.waitForMessages(1));
    EXPECT_TRUE(record.messages.first().second == large);
    const auto state = probe.waitFor("zemra/light/state");
    ASSERT_TRUE(state.has_value());
    EXPECT_EQ(state->payload, "ON");
    // errors.first() is evaluated only when the check fails, that is when the list has an entry.
    EXPECT_TRUE(record.errors.isEmpty()) << record.errors.first().toStdString();
}

INSTANTIATE_TEST_SUITE_P(Tls, MqttClientTls,
                         testing::Values(TlsCase{"TestCa", Trust::TestCa, true},
                                         TlsCase{"OtherCa", Trust::OtherCa, false, "TLS"},
                                         TlsCase{"SystemCas", Trust::SystemCas, false, "TLS"},
                                         TlsCase{"PlainToTlsListener", Trust::NoTls, false}),
                         testcases::CaseName());

// --- user name and password ----------------------------------------------------------

constexpr const char *password = "correct-horse-7";

struct LoginCase
{
    const char *name;
    const char *user;
    const char *password;
    bool admitted;
};

// The broker knows one account, named "bridge". The cases vary the user name and the password
// given by the client.
class MqttClientLogin : public testing::TestWithParam<LoginCase>, public BrokerFixture
{
protected:
    MqttClientLogin()
        : BrokerFixture({{QStringLiteral("bridge"), QString::fromUtf8(password)}})
    {
    }
    void SetUp() override { START_BROKER(); }
};

TEST_P(MqttClientLogin, AdmitsOnlyTheRightPasswordAndNeverShowsIt)
{
    const LoginCase &c = GetParam();
    // Capturing starts before the client exists, so whatever it logs from its creation on is
    // searched for passwords.
    LogCapture log;
    MqttClient client;
    Recorder record(client);
    auto o = localOptions(broker.securedPort());
    o.user = QString::fromUtf8(c.user);
    o.password = QString::fromUtf8(c.password);
    client.setOptions(o);
    client.connectToBroker();

    if (c.admitted) {
        ASSERT_TRUE(record.waitForConnects(1));
        EXPECT_TRUE(client.publish("zemra/status", "online"));
    } else {
        ASSERT_TRUE(record.waitForErrors(1));
        // MQTT brokers have two answers for a refused login, and either will do.
        EXPECT_TRUE(record.errors.first().contains(QStringLiteral("not authorised"))
                    || record.errors.first().contains(QStringLiteral("bad user name or password")))
            << record.errors.first().toStdString();
        EXPECT_EQ(record.connects, 0);
        EXPECT_EQ(client.state(), MqttClient::Connecting);
    }
    // Ends the retries of a refused client before the log is searched.
    client.disconnectFromBroker();

    // An empty capture would let all the searches below pass without showing anything.
    EXPECT_TRUE(log.text().contains(QStringLiteral("connecting to"))) << "the capture saw nothing";
    // Both the account's password and the one the client tried are searched for, in the log, in
    // the reported errors and in the URL made from the options.
    for (const QString &secret : {QString::fromUtf8(password), QString::fromUtf8(c.password)}) {
        // Each text contains the empty string, so a case without a password would fail the
        // searches.
        if (secret.isEmpty())
            continue;
        EXPECT_FALSE(log.text().contains(secret)) << log.text().toStdString();
        EXPECT_FALSE(record.errors.join(QLatin1Char('\n')).contains(secret));
        EXPECT_FALSE(MqttClient::toUrl(client.options()).contains(secret));
    }
}

INSTANTIATE_TEST_SUITE_P(Login, MqttClientLogin,
                         testing::Values(LoginCase{"RightPassword", "bridge", password, true},
                                         LoginCase{"WrongPassword", "bridge", "wrong-battery-9", false},
                                         LoginCase{"UnknownUser", "intruder", password, false},
                                         LoginCase{"NoUser", "", "", false}),
                         testcases::CaseName());

// --- deleting the client from its own signals ------------------------------------------

enum class DeleteIn { MessageReceived, Connected, StateChangedToConnected, Disconnected, ErrorOccurred };

struct DeleteCase
{
    const char *name;
    DeleteIn slot;
};

class MqttClientDeletedInSlot : public testing::TestWithParam<DeleteCase>, public BrokerFixture
{
protected:
    void SetUp() override { START_BROKER(); }
};

// The slot deletes the client while the client is still emitting the signal, so the client must
// not touch its own members after the emission. The test passes when the slot ran once and nothing
// arrived afterwards.
TEST_P(MqttClientDeletedInSlot, IsSafeAndNothingFollows)
{
    auto *client = new MqttClient;
    // Becomes null when the client is destroyed, so the test can wait for the deletion without
    // using the dangling pointer.
    QPointer<MqttClient> alive(client);
    int calls = 0;
    // Counts its calls, because a second one would delete the client twice.
    const auto destroy = [&calls, client] {
        ++calls;
        delete client;
    };
    client->setOptions(options());
    MqttProbe probe(broker.port(), "commander");
    ASSERT_TRUE(probe.connect());

    switch (GetParam().slot) {
    case DeleteIn::MessageReceived:
        QObject::connect(client, &MqttClient::messageReceived, destroy);
        client->subscribe("zemra/set/#", 1);
        client->connectToBroker();
        ASSERT_TRUE(waitSubscribed(QStringLiteral("bridge"), QStringLiteral("zemra/set/#"), 1));
        // The first message that arrives deletes the client; those behind it, perhaps already
        // received, must not be delivered any more.
        for (int i = 0; i < 5; ++i)
            ASSERT_TRUE(probe.publish("zemra/set/light", QByteArray::number(i)));
        break;
    case DeleteIn::Connected:
        QObject::connect(client, &MqttClient::connected, destroy);
        client->connectToBroker();
        break;
    case DeleteIn::StateChangedToConnected:
        // Connecting is reported through the same signal first and has to be let through.
        QObject::connect(client, &MqttClient::stateChanged, [&](State s) {
            if (s == MqttClient::Connected)
                destroy();
        });
        client->connectToBroker();
        break;
    case DeleteIn::Disconnected:
        QObject::connect(client, &MqttClient::disconnected, destroy);
        client->connectToBroker();
        ASSERT_TRUE(QTest::qWaitFor([&] { return client->state() == MqttClient::Connected; }, defaultWaitMs));
        // The probe's connection is spared because the barrier at the end still needs it.
        ASSERT_EQ(shutDownConnectionsTo(broker.port(), {probe.socket()}), 1);
        break;
    case DeleteIn::ErrorOccurred: {
        auto unreachable = options();
        unreachable.port = testmqtt::freeLoopbackPort();
        client->setOptions(unreachable);
        QObject::connect(client, &MqttClient::errorOccurred, destroy);
        client->connectToBroker();
        break;
    }
    }
    ASSERT_TRUE(QTest::qWaitFor([&] { return alive.isNull(); }, defaultWaitMs));

    // Let whatever was still on its way arrive: a message through the broker,
    // and every posted event.
    ASSERT_TRUE(probe.subscribe("zemra/barrier"));
    ASSERT_TRUE(probe.publish("zemra/barrier", "x"));
    ASSERT_TRUE(probe.waitFor("zemra/barrier").has_value());
    // Delivers events still queued for any object, so a late call of the slot would happen before
    // the count is checked.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    EXPECT_EQ(calls, 1);
}

INSTANTIATE_TEST_SUITE_P(Slots, MqttClientDeletedInSlot,
                         testing::Values(DeleteCase{"MessageReceived", DeleteIn::MessageReceived},
                                         DeleteCase{"Connected", DeleteIn::Connected},
                                         DeleteCase{"StateChangedToConnected", DeleteIn::StateChangedToConnected},
                                         DeleteCase{"Disconnected", DeleteIn::Disconnected},
                                         DeleteCase{"ErrorOccurred", DeleteIn::ErrorOccurred}),
                         testcases::CaseName());

} // namespace
