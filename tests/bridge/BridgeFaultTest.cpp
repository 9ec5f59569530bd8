// zemra-bridge through outages: the broker killed and started again on its
// port, the home server dropping its clients, both at once, and Home
// Assistant's birth in the middle of a reconnection. After every round a
// client of the broker of the test's own must find the whole test house
// available again (the bridge and its link "online", every discovery config
// retained as it was before the first round), and every command the bridge
// took while both links were up must have reached the home server, whose
// activity lines say what its devices did.
//
// How long the house took to be available again after both links were back
// is printed as figures; the reconnection intervals are shortened, and the
// bound asserted only tells a stalled reconnection from a slow machine.
#include "BridgeTestHouse.h"
#include "HomesimHarness.h"
#include "MqttBroker.h"

#include "bridge/BridgeService.h"
#include "link/Client.h"
#include "mqtt/MqttClient.h"

#include <QElapsedTimer>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <iostream>
#include <memory>
#include <optional>

using home::bridge::BridgeService;
using home::bridge::BridgeSettings;
using home::mqtt::MqttClient;
using testmqtt::MqttBroker;
using testmqtt::MqttProbe;

namespace {

constexpr int kWaitMs = 10000;
constexpr int kRounds = 20;
// The test house: a light, a curtain, a television, a scene, the two arming
// groups, four zones of three entities each, two terminals, two notice
// sensors and the music player's six.
constexpr int kTestHouseEntities = 28;
// No time is promised after a reconnection: far above what it takes, far
// below a reconnection that stalled.
constexpr qint64 kAvailableBoundMs = 10000;
constexpr int kCommandsPerRound = 4;

const QByteArray kStatus = "zemra/status";
const QByteArray kLink = "zemra/link";
const QByteArray kLight = "zemra/light/0/set";
const QString kLightOn = QStringLiteral("# Hall light: on");
const QString kLightOff = QStringLiteral("# Hall light: off");

std::optional<QByteArray> lastPayload(const QList<MqttProbe::Message> &messages, const QByteArray &topic)
{
    std::optional<QByteArray> last;
    for (const MqttProbe::Message &m : messages)
        if (m.topic == topic)
            last = m.payload;
    return last;
}

bool isConfig(const QByteArray &topic)
{
    return topic.startsWith("homeassistant/") && topic.endsWith("/config");
}

// The configs as the last message on each topic left them (removed ones left out).
QMap<QByteArray, QByteArray> liveConfigs(const QList<MqttProbe::Message> &messages)
{
    QMap<QByteArray, QByteArray> configs;
    for (const MqttProbe::Message &m : messages) {
        if (!isConfig(m.topic))
            continue;
        if (m.payload.isEmpty())
            configs.remove(m.topic);
        else
            configs.insert(m.topic, m.payload);
    }
    return configs;
}

// What the broker keeps for a client that comes now.
struct RetainedCopy
{
    QMap<QByteArray, QByteArray> configs;
    QSet<QByteArray> otherTopics;
};

RetainedCopy readRetained(quint16 port)
{
    RetainedCopy copy;
    MqttProbe late(port);
    if (!late.connect() || !late.subscribe("zemra/#") || !late.subscribe("homeassistant/#")
        || !late.subscribe("bridgefault/#"))
        return copy;
    // The retained messages come before anything published after the subscriptions.
    if (!late.publish("bridgefault/end", "end") || !late.waitFor("bridgefault/end", kWaitMs))
        return copy;
    for (const MqttProbe::Message &m : late.messages()) {
        if (!m.retained || m.payload.isEmpty())
            continue;
        if (isConfig(m.topic))
            copy.configs.insert(m.topic, m.payload);
        else
            copy.otherTopics.insert(m.topic);
    }
    return copy;
}

struct Figures
{
    QList<qint64> availableMs;
    int commandsSent = 0;
    int commandsTaken = 0;
    int commandsReceived = 0;
    QStringList refusals;

    void print(const char *what) const
    {
        QList<qint64> sorted = availableMs;
        std::sort(sorted.begin(), sorted.end());
        std::cout << "[ figures  ] " << what << ": ";
        if (!sorted.isEmpty())
            std::cout << sorted.size() << " rounds, available again after both links were back: median "
                      << sorted.at(sorted.size() / 2) << " ms, max " << sorted.last() << " ms; ";
        std::cout << "light commands sent " << commandsSent << ", taken by the bridge " << commandsTaken
                  << ", received by the server " << commandsReceived << std::endl;
        for (const QString &refusal : refusals)
            std::cout << "[ figures  ]   refused: " << refusal.toStdString() << std::endl;
    }
};

// Public: the tables of outages below drive it.
class BridgeFault : public ::testing::Test
{
public:
    void SetUp() override
    {
        if (!MqttBroker::available())
            GTEST_SKIP() << "no mosquitto on this machine";
        ASSERT_TRUE(broker.start()) << broker.errorString().toStdString();
        ASSERT_TRUE(server.start());
    }

    void TearDown() override
    {
        archiveWatcher();
        if (!seen.isEmpty())
            checkNoDuplicateOrRemovedEntity();
    }

    BridgeSettings settings() const
    {
        BridgeSettings s;
        s.serverHost = QStringLiteral("127.0.0.1");
        s.serverPort = server.port;
        s.serverUser = QStringLiteral("root");
        s.serverPassword = QStringLiteral("rootpw");
        s.picturePort = 0;
        s.brokerUrl = QStringLiteral("mqtt://127.0.0.1:%1").arg(broker.port());
        s.clientId = QStringLiteral("zemra-bridge-fault");
        s.dataDir = data.path();
        return s;
    }

    // The bridge up with the house published, and the retained copy it made.
    void startBridge(int serverReconnectMs = 200, int heartbeatMs = 20000)
    {
        home::bridge::BridgeTuning tuning;
        tuning.reconnectIntervalMs = serverReconnectMs;
        tuning.heartbeatMs = heartbeatMs;
        tuning.brokerRetryMs = 200;
        tuning.settleMs = 300;
        tuning.pendingMs = 3000;
        service = std::make_unique<BridgeService>(settings(), tuning);
        renewWatcher();
        QString error;
        ASSERT_TRUE(service->start(&error)) << error.toStdString();
        QObject::connect(&service->bridge(), &home::bridge::Bridge::commandHandled,
                         [this](const QString &description, const QString &refusal) {
                             // The test sends light commands only, and births.
                             if (description == QLatin1String("publish everything again"))
                                 return;
                             if (refusal.isEmpty())
                                 ++figures.commandsTaken;
                             else
                                 figures.refusals << description + QStringLiteral(": ") + refusal;
                         });
        ASSERT_TRUE(QTest::qWaitFor([&] { return available(); }, kWaitMs));
        ASSERT_TRUE(QTest::qWaitFor([&] { return !service->bridge().isLoading(); }, kWaitMs));
        first = readRetained(broker.port());
        ASSERT_EQ(first.configs.size(), kTestHouseEntities);
    }

    // A client that sees everything from now on (and what is retained).
    void renewWatcher()
    {
        archiveWatcher();
        watcher = std::make_unique<MqttProbe>(broker.port());
        ASSERT_TRUE(watcher->connect());
        ASSERT_TRUE(watcher->subscribe("zemra/#"));
        ASSERT_TRUE(watcher->subscribe("homeassistant/#"));
    }

    void archiveWatcher()
    {
        if (watcher)
            seen += watcher->messages();
        watcher.reset();
    }

    // The bridge and its link online and every entity of the house configured.
    bool available() const
    {
        const QList<MqttProbe::Message> messages = watcher->messages();
        return lastPayload(messages, kStatus) == QByteArray("online") && lastPayload(messages, kLink) == QByteArray("online")
            && liveConfigs(messages).size() == kTestHouseEntities;
    }

    // Waits for the house to be available again and, with `back`, notes the
    // time since both links were back.
    void expectAvailableAgain(const QElapsedTimer *back = nullptr)
    {
        const bool again = QTest::qWaitFor([&] { return available(); }, kWaitMs);
        const qint64 ms = back ? back->elapsed() : 0;
        ASSERT_TRUE(again) << "status " << lastPayload(watcher->messages(), kStatus).value_or("-").constData()
                           << ", link " << lastPayload(watcher->messages(), kLink).value_or("-").constData() << ", "
                           << liveConfigs(watcher->messages()).size() << " configs";
        if (back) {
            figures.availableMs << ms;
            EXPECT_LT(ms, kAvailableBoundMs);
        }
        const RetainedCopy now = readRetained(broker.port());
        EXPECT_EQ(now.configs, first.configs);
        // States may come later than the configs (a light's once it was
        // switched), but none goes.
        EXPECT_TRUE(now.otherTopics.contains(first.otherTopics))
            << "now retained: " << QList<QByteArray>(now.otherTopics.cbegin(), now.otherTopics.cend()).join(' ').constData();
    }

    // Light commands while both links are up: every one reaches the server.
    void expectCommandsGetThrough()
    {
        for (int n = 0; n < kCommandsPerRound; ++n) {
            const bool on = figures.commandsSent % 2 == 0;
            ASSERT_TRUE(watcher->publish(kLight, on ? "ON" : "OFF"));
            ++figures.commandsSent;
        }
        const bool all = QTest::qWaitFor(
            [&] {
                server.command(QStringLiteral("help"));
                return receivedCommands() >= figures.commandsSent;
            },
            kWaitMs);
        figures.commandsReceived = receivedCommands();
        EXPECT_TRUE(all) << figures.commandsReceived << " of " << figures.commandsSent << " commands reached the server";
        EXPECT_EQ(figures.commandsReceived, figures.commandsSent);
    }

    int receivedCommands() const { return server.countPrinted(kLightOn) + server.countPrinted(kLightOff); }

    // The home server closes its connections; the bridge notices it.
    void dropServer(qsizetype *watchedFrom = nullptr)
    {
        const qsizetype before = watcher->messages().size();
        ASSERT_EQ(server.command(QStringLiteral("drop")), QStringLiteral("ok drop 1"));
        if (watchedFrom)
            *watchedFrom = before;
    }

    bool linkOfflineSince(qsizetype from) const
    {
        const QList<MqttProbe::Message> messages = watcher->messages().mid(from);
        return std::any_of(messages.cbegin(), messages.cend(),
                           [](const MqttProbe::Message &m) { return m.topic == kLink && m.payload == "offline"; });
    }

    // Over everything any watcher saw: one config topic per unique id, one
    // config per topic, and nothing of the house ever removed.
    void checkNoDuplicateOrRemovedEntity()
    {
        QHash<QString, QSet<QByteArray>> topicsOfId;
        QHash<QByteArray, QSet<QByteArray>> payloadsOfTopic;
        for (const MqttProbe::Message &m : std::as_const(seen)) {
            if (!isConfig(m.topic))
                continue;
            EXPECT_TRUE(!m.payload.isEmpty() || removedOnPurpose.contains(m.topic)) << "removed: " << m.topic.constData();
            if (m.payload.isEmpty())
                continue;
            payloadsOfTopic[m.topic].insert(m.payload);
            topicsOfId[bridgetest::jsonObject(m.payload).value(QLatin1String("unique_id")).toString()].insert(m.topic);
        }
        EXPECT_EQ(topicsOfId.size(), kTestHouseEntities);
        for (auto it = topicsOfId.cbegin(); it != topicsOfId.cend(); ++it)
            EXPECT_EQ(it.value().size(), 1) << "unique id " << it.key().toStdString();
        for (auto it = payloadsOfTopic.cbegin(); it != payloadsOfTopic.cend(); ++it)
            EXPECT_EQ(it.value().size(), 1) << "configs differ on " << it.key().constData();
    }

    MqttBroker broker;
    homesim_test::HomesimProcess server;
    QTemporaryDir data;
    std::unique_ptr<BridgeService> service;
    std::unique_ptr<MqttProbe> watcher;
    QList<MqttProbe::Message> seen;
    RetainedCopy first;
    // Configs the test has the server delete.
    QSet<QByteArray> removedOnPurpose;
    Figures figures;
};

TEST_F(BridgeFault, TheBrokerKilledAndStartedAgainTwentyTimes)
{
    startBridge();
    for (int round = 1; round <= kRounds; ++round) {
        SCOPED_TRACE(round);
        broker.kill();
        ASSERT_TRUE(broker.start()) << broker.errorString().toStdString();
        QElapsedTimer back;
        back.start();
        renewWatcher();
        expectAvailableAgain(&back);
        expectCommandsGetThrough();
    }
    figures.print("broker killed and started again");
}

TEST_F(BridgeFault, TheHomeServerLostTwentyTimes)
{
    startBridge();
    for (int round = 1; round <= kRounds; ++round) {
        // Every other round the server is away for a while: the bridge's
        // tries are refused until it listens again on its port.
        const bool restart = round % 2 == 0;
        SCOPED_TRACE(testing::Message() << "round " << round << (restart ? ": killed and started again" : ": dropped"));
        const qsizetype from = watcher->messages().size();
        if (restart) {
            server.kill();
            ASSERT_TRUE(QTest::qWaitFor([&] { return linkOfflineSince(from); }, kWaitMs));
            QTest::qWait(300);
            ASSERT_TRUE(server.start({QStringLiteral("--port"), QString::number(server.port)}));
        } else {
            dropServer();
        }
        // Back: it takes connections again.
        QElapsedTimer back;
        back.start();
        ASSERT_TRUE(QTest::qWaitFor([&] { return linkOfflineSince(from); }, kWaitMs));
        expectAvailableAgain(&back);
        expectCommandsGetThrough();
    }
    figures.print("home server dropped its clients or killed");
}

// How the two outages lie over each other, round after round.
struct Overlap
{
    const char *name;
    std::function<void(BridgeFault &)> outage;
};

TEST_F(BridgeFault, BothLinksLostTogetherTwentyTimes)
{
    startBridge();
    const QList<Overlap> overlaps{
        {"broker, then the server while it is away",
         [](BridgeFault &t) {
             t.broker.kill();
             QTest::qWait(100);
             t.dropServer();
             QTest::qWait(300);
         }},
        {"the server, then the broker while the bridge signs in again",
         [](BridgeFault &t) {
             t.dropServer();
             QTest::qWait(250);
             t.broker.kill();
             QTest::qWait(100);
         }},
        {"both at the same moment",
         [](BridgeFault &t) {
             t.broker.kill();
             t.dropServer();
         }},
        {"the server again while the bridge republishes to the broker",
         [](BridgeFault &t) {
             t.broker.kill();
             ASSERT_TRUE(t.broker.start());
             ASSERT_TRUE(QTest::qWaitFor([&] { return t.service->mqtt().state() == MqttClient::Connected; }, kWaitMs));
             t.dropServer();
             t.broker.kill();
         }},
    };
    for (int round = 1; round <= kRounds; ++round) {
        const Overlap &overlap = overlaps.at(round % overlaps.size());
        SCOPED_TRACE(testing::Message() << "round " << round << ": " << overlap.name);
        overlap.outage(*this);
        if (HasFatalFailure())
            return;
        ASSERT_TRUE(broker.start()) << broker.errorString().toStdString();
        QElapsedTimer back;
        back.start();
        renewWatcher();
        expectAvailableAgain(&back);
        expectCommandsGetThrough();
    }
    figures.print("broker and home server lost together");
}

// Where Home Assistant's birth falls in a reconnection.
struct BirthMoment
{
    const char *name;
    // Brings the bridge to the moment; the birth is published right after.
    std::function<void(BridgeFault &)> reach;
    // Whether the home server's link is down at that moment.
    bool linkDown;
};

TEST_F(BridgeFault, HomeAssistantsBirthInTheMiddleOfAReconnection)
{
    // Long enough to be born while the link is away.
    startBridge(1000);
    const QList<BirthMoment> moments{
        {"the home server's link is down",
         [](BridgeFault &t) {
             qsizetype from = 0;
             t.dropServer(&from);
             ASSERT_TRUE(QTest::qWaitFor([&] { return t.linkOfflineSince(from); }, kWaitMs));
         },
         true},
        {"the bridge republishes to a broker that came back",
         [](BridgeFault &t) {
             t.broker.kill();
             ASSERT_TRUE(t.broker.start());
             t.renewWatcher();
             ASSERT_TRUE(t.watcher->waitFor(kStatus, kWaitMs).has_value());
         },
         false},
        {"the house loads after the bridge signed in again",
         [](BridgeFault &t) {
             qsizetype from = 0;
             t.dropServer(&from);
             ASSERT_TRUE(QTest::qWaitFor([&] { return t.linkOfflineSince(from); }, kWaitMs));
             ASSERT_TRUE(QTest::qWaitFor([&] { return t.service->bridge().isLoading(); }, kWaitMs));
         },
         false},
        {"the broker came back while the home server's link is down",
         [](BridgeFault &t) {
             t.broker.kill();
             qsizetype from = 0;
             t.dropServer(&from);
             ASSERT_TRUE(t.broker.start());
             t.renewWatcher();
             ASSERT_TRUE(t.watcher->waitFor(kStatus, kWaitMs).has_value());
         },
         true},
    };
    QList<qint64> republishedMs;
    for (int round = 1; round <= 2 * int(moments.size()); ++round) {
        const BirthMoment &moment = moments.at(round % moments.size());
        SCOPED_TRACE(testing::Message() << "round " << round << ": " << moment.name);
        moment.reach(*this);
        if (HasFatalFailure())
            return;
        const qsizetype born = watcher->messages().size();
        const bool linkWasDown = !service->link().loginState().isLoggedIn();
        QElapsedTimer sinceBirth;
        sinceBirth.start();
        ASSERT_TRUE(watcher->publish("homeassistant/status", "online"));
        // Everything comes again at once, also while the link is down.
        EXPECT_TRUE(QTest::qWaitFor([&] { return liveConfigs(watcher->messages().mid(born)).size() == kTestHouseEntities; },
                                    kWaitMs));
        republishedMs << sinceBirth.elapsed();
        if (moment.linkDown && linkWasDown) {
            EXPECT_TRUE(QTest::qWaitFor([&] { return linkOfflineSince(born); }, kWaitMs))
                << "the birth did not hear that the link is down";
        }
        expectAvailableAgain();
        ASSERT_TRUE(QTest::qWaitFor([&] { return !service->bridge().isLoading(); }, kWaitMs));
        expectCommandsGetThrough();
    }
    std::sort(republishedMs.begin(), republishedMs.end());
    std::cout << "[ figures  ] every config again after the birth: median " << republishedMs.at(republishedMs.size() / 2)
              << " ms, max " << republishedMs.last() << " ms" << std::endl;
    figures.print("Home Assistant born in a reconnection");
}

// Home Assistant does not wait for the bridge: commands keep coming while
// the link is away and in the moment it signs in again. Refused while it is
// away, and from the login on every one carried out, none refused, none lost.
TEST_F(BridgeFault, CommandsSentThroughTheHomeServersReturnAreNotLost)
{
    startBridge();
    QStringList refusedSignedIn;
    QObject::connect(&service->bridge(), &home::bridge::Bridge::commandHandled,
                     [&](const QString &description, const QString &refusal) {
                         if (!refusal.isEmpty() && service->link().loginState().isLoggedIn())
                             refusedSignedIn << description + QStringLiteral(": ") + refusal;
                     });
    int flooded = 0;
    for (int round = 1; round <= kRounds / 2; ++round) {
        SCOPED_TRACE(round);
        const qsizetype from = watcher->messages().size();
        dropServer();
        // Commands from here on go out on the next connection or not at all.
        ASSERT_TRUE(QTest::qWaitFor([&] { return linkOfflineSince(from); }, kWaitMs));
        const int takenBefore = figures.commandsTaken;
        const int receivedBefore = receivedCommands();
        QElapsedTimer sinceOnline;
        while (!sinceOnline.isValid() || sinceOnline.elapsed() < 100) {
            ASSERT_TRUE(watcher->publish(kLight, flooded % 2 == 0 ? "ON" : "OFF"));
            ++flooded;
            QTest::qWait(2);
            if (!sinceOnline.isValid() && lastPayload(watcher->messages(), kLink) == QByteArray("online"))
                sinceOnline.start();
        }
        ASSERT_TRUE(QTest::qWaitFor([&] { return !service->bridge().isLoading(); }, kWaitMs));
        const int taken = figures.commandsTaken - takenBefore;
        EXPECT_GT(taken, 0);
        EXPECT_TRUE(QTest::qWaitFor(
            [&] {
                server.command(QStringLiteral("help"));
                return receivedCommands() - receivedBefore >= taken;
            },
            kWaitMs));
        EXPECT_EQ(receivedCommands() - receivedBefore, taken);
    }
    EXPECT_TRUE(refusedSignedIn.isEmpty()) << refusedSignedIn.join(QLatin1Char('\n')).toStdString();
    std::cout << "[ figures  ] commands through the home server's return: " << flooded << " sent, "
              << figures.commandsTaken << " carried out, " << receivedCommands() << " received by the server, "
              << refusedSignedIn.size() << " refused while signed in" << std::endl;
}

// A broker that keeps its retained messages on disk loses what came after
// its last clean stop when it dies: a removal among it would come back as a
// retained config of a thing that is gone, available since the bridge is.
TEST_F(BridgeFault, ARemovalTheBrokerLostWhenItDiedIsNotLeftRetained)
{
    broker.stop();
    broker.setPersistent(true);
    ASSERT_TRUE(broker.start()) << broker.errorString().toStdString();
    startBridge();
    // On disk, with the hall light.
    broker.stop();
    ASSERT_TRUE(broker.start()) << broker.errorString().toStdString();
    renewWatcher();
    expectAvailableAgain();

    const QByteArray light = "homeassistant/light/zemra/light_0/config";
    removedOnPurpose << light;
    homesim_test::Peer editor;
    ASSERT_TRUE(editor.connectTo(server.port));
    ASSERT_EQ(editor.login("root", "rootpw"), 3);
    QByteArray remove = homesim_test::raw::message(13, 144);
    homesim_test::raw::putInt32(remove, 140, 0);
    editor.send(remove);
    ASSERT_TRUE(QTest::qWaitFor([&] { return lastPayload(watcher->messages(), light) == QByteArray(); }, kWaitMs));

    broker.kill();
    ASSERT_TRUE(broker.start()) << broker.errorString().toStdString();
    renewWatcher();
    EXPECT_TRUE(QTest::qWaitFor([&] { return lastPayload(watcher->messages(), light) == QByteArray(); }, kWaitMs))
        << "the broker keeps the hall light's config";
    ASSERT_TRUE(QTest::qWaitFor([&] { return lastPayload(watcher->messages(), kLink) == QByteArray("online"); }, kWaitMs));
    QMap<QByteArray, QByteArray> expected = first.configs;
    expected.remove(light);
    EXPECT_EQ(readRetained(broker.port()).configs.keys(), expected.keys());
}

// A home server that keeps the connection open and stops answering is only
// told by its unanswered heartbeat: the house unavailable meanwhile, and
// back once it answers again.
TEST_F(BridgeFault, AHomeServerThatStopsAnsweringMakesTheHouseUnavailableUntilItAnswers)
{
    startBridge(200, 300);
    for (int round = 1; round <= 3; ++round) {
        SCOPED_TRACE(round);
        const qsizetype from = watcher->messages().size();
        ASSERT_EQ(server.command(QStringLiteral("mute-heartbeat on")), QStringLiteral("ok mute-heartbeat on"));
        ASSERT_TRUE(QTest::qWaitFor([&] { return linkOfflineSince(from); }, kWaitMs));
        ASSERT_EQ(server.command(QStringLiteral("mute-heartbeat off")), QStringLiteral("ok mute-heartbeat off"));
        QElapsedTimer back;
        back.start();
        expectAvailableAgain(&back);
        // Long enough for a few heartbeats: it stays.
        QTest::qWait(1000);
        EXPECT_EQ(lastPayload(watcher->messages(), kLink), QByteArray("online"));
        expectCommandsGetThrough();
    }
    figures.print("home server stopped answering");
}

} // namespace

