// zemra-bridge between the demo home server and a real broker: it signs in
// as the client does, the test house appears with Home Assistant discovery,
// and what Home Assistant would send reaches the server as it would from the
// windows. The server's console tells what its devices are now; a test
// client of the broker's watches what the bridge publishes.
#include "BridgeTestHouse.h"
#include "HomesimHarness.h"
#include "MqttBroker.h"

#include "bridge/BridgeService.h"
#include "link/Client.h"

#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>
#include <optional>

using home::bridge::BridgeService;
using home::bridge::BridgeSettings;
using testmqtt::MqttBroker;
using testmqtt::MqttProbe;

namespace {

constexpr int kWaitMs = 10000;

// The last payload the probe saw on `topic`; nothing before the first.
std::optional<QByteArray> lastPayload(const MqttProbe &probe, const QByteArray &topic)
{
    std::optional<QByteArray> last;
    for (const MqttProbe::Message &m : probe.messages())
        if (m.topic == topic)
            last = m.payload;
    return last;
}

bool waitForPayload(const MqttProbe &probe, const QByteArray &topic, const QByteArray &payload)
{
    return QTest::qWaitFor([&] { return lastPayload(probe, topic) == payload; }, kWaitMs);
}

QList<QByteArray> configTopics(const QList<MqttProbe::Message> &messages)
{
    QList<QByteArray> topics;
    for (const MqttProbe::Message &m : messages)
        if (m.topic.endsWith("/config") && !m.payload.isEmpty() && !topics.contains(m.topic))
            topics << m.topic;
    return topics;
}

// The test house has 28 entities: a light, a curtain, a television, a scene,
// the two arming groups, four zones of three entities each, two terminals,
// two notice sensors and the music player's six.
constexpr int kTestHouseEntities = 28;

class EndToEnd : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (!MqttBroker::available())
            GTEST_SKIP() << "no mosquitto on this machine";
        ASSERT_TRUE(broker.start()) << broker.errorString().toStdString();
        ASSERT_TRUE(server.start());
        probe = std::make_unique<MqttProbe>(broker.port());
        ASSERT_TRUE(probe->connect());
        ASSERT_TRUE(probe->subscribe("zemra/#"));
        ASSERT_TRUE(probe->subscribe("homeassistant/#"));
    }

    BridgeSettings settings(const QString &password = QStringLiteral("rootpw")) const
    {
        BridgeSettings s;
        s.serverHost = QStringLiteral("127.0.0.1");
        s.serverPort = server.port;
        s.serverUser = QStringLiteral("root");
        s.serverPassword = password;
        s.picturePort = 0;
        s.brokerUrl = QStringLiteral("mqtt://127.0.0.1:%1").arg(broker.port());
        s.clientId = QStringLiteral("zemra-bridge-test");
        s.dataDir = data.path();
        return s;
    }

    // The bridge up, signed in and with the house published.
    void startBridge()
    {
        home::bridge::BridgeTuning tuning;
        tuning.reconnectIntervalMs = 200;
        tuning.settleMs = 300;
        tuning.pendingMs = 3000;
        service = std::make_unique<BridgeService>(settings(), tuning);
        QString error;
        ASSERT_TRUE(service->start(&error)) << error.toStdString();
        ASSERT_TRUE(waitForPayload(*probe, "zemra/link", "online"));
        ASSERT_TRUE(QTest::qWaitFor([&] { return configTopics(probe->messages()).size() >= kTestHouseEntities; },
                                    kWaitMs))
            << configTopics(probe->messages()).size();
        ASSERT_TRUE(QTest::qWaitFor([&] { return !service->bridge().isLoading(); }, kWaitMs));
    }

    bool publish(const QByteArray &topic, const QByteArray &payload) { return probe->publish(topic, payload); }

    // Whether the server's activity shows `text`, asked while the bridge
    // goes on running (the console's answers bring the activity along).
    bool serverPrinted(const QString &text)
    {
        return QTest::qWaitFor(
            [&] {
                server.command(QStringLiteral("help"));
                return server.hasPrinted(text);
            },
            kWaitMs);
    }

    bool serverShows(int device, const QString &state)
    {
        return QTest::qWaitFor(
            [&] { return server.command(QStringLiteral("device %1").arg(device)).endsWith(state); }, kWaitMs);
    }

    MqttBroker broker;
    homesim_test::HomesimProcess server;
    QTemporaryDir data;
    std::unique_ptr<MqttProbe> probe;
    std::unique_ptr<BridgeService> service;
};

TEST_F(EndToEnd, TheTestHouseIsDiscoveredWithItsStates)
{
    startBridge();
    const QList<MqttProbe::Message> seen = probe->messages();
    const QList<QByteArray> configs = configTopics(seen);
    EXPECT_EQ(configs.size(), kTestHouseEntities);
    for (const char *topic : {"homeassistant/light/zemra/light_0/config", "homeassistant/cover/zemra/curtain_0/config",
                              "homeassistant/switch/zemra/appliance_1/config", "homeassistant/scene/zemra/scene_0/config",
                              "homeassistant/alarm_control_panel/zemra/alarm_indoor/config",
                              "homeassistant/binary_sensor/zemra/zone_3/config",
                              "homeassistant/image/zemra/zone_1_snapshot/config",
                              "homeassistant/binary_sensor/zemra/terminal_10_2e0_2e0_2e5/config"})
        EXPECT_TRUE(configs.contains(topic)) << topic;
    EXPECT_EQ(bridgetest::jsonObject(*lastPayload(*probe, "homeassistant/light/zemra/light_0/config"))
                  .value(QLatin1String("name")).toString(),
              QStringLiteral("Hall light"));
    EXPECT_EQ(lastPayload(*probe, "zemra/status"), QByteArray("online"));
    // The yard is armed in the test house, the indoor zones are not.
    EXPECT_TRUE(waitForPayload(*probe, "zemra/alarm/outdoor/state", "armed_away"));
    EXPECT_TRUE(waitForPayload(*probe, "zemra/alarm/indoor/state", "disarmed"));
    EXPECT_TRUE(waitForPayload(*probe, "zemra/terminal/COM2_3a/state", "ON"));
    // Retained: a client that comes later finds the house.
    MqttProbe late(broker.port());
    ASSERT_TRUE(late.connect());
    ASSERT_TRUE(late.subscribe("homeassistant/#"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return configTopics(late.messages()).size() == kTestHouseEntities; }, kWaitMs));
}

TEST_F(EndToEnd, LightsCurtainsAndAppliancesAreSwitchedAtTheServer)
{
    startBridge();
    ASSERT_TRUE(publish("zemra/light/0/set", R"({"state":"ON"})"));
    EXPECT_TRUE(serverShows(0, QStringLiteral("Hall light: on")));
    EXPECT_TRUE(waitForPayload(*probe, "zemra/light/0/state", R"({"color_mode":"brightness","state":"ON"})"));
    ASSERT_TRUE(publish("zemra/light/0/set", R"({"state":"ON","brightness":40})"));
    EXPECT_TRUE(serverShows(0, QStringLiteral("Hall light: on at 40%")));
    ASSERT_TRUE(publish("zemra/curtain/0/set", "STOP"));
    EXPECT_TRUE(serverShows(1000, QStringLiteral("Hall curtain: stopped")));
    ASSERT_TRUE(publish("zemra/appliance/1/set", "ON"));
    EXPECT_TRUE(serverShows(2001, QStringLiteral("Television: on")));
}

TEST_F(EndToEnd, ASceneIsStartedAtTheServer)
{
    startBridge();
    // "Evening": the hall light on, the television off.
    ASSERT_TRUE(publish("zemra/appliance/1/set", "ON"));
    ASSERT_TRUE(serverShows(2001, QStringLiteral("Television: on")));
    ASSERT_TRUE(publish("zemra/scene/0/set", "ON"));
    EXPECT_TRUE(serverPrinted(QStringLiteral("Scene \"Evening\" started by root")));
    EXPECT_TRUE(serverShows(0, QStringLiteral("Hall light: on")));
    EXPECT_TRUE(serverShows(2001, QStringLiteral("Television: off")));
    EXPECT_TRUE(waitForPayload(*probe, "zemra/appliance/1/state", "OFF"));
}

TEST_F(EndToEnd, ArmingTheIndoorZonesAndADisarmWithAWrongCode)
{
    startBridge();
    ASSERT_TRUE(publish("zemra/alarm/indoor/set", R"({"action":"ARM_AWAY","code":null})"));
    EXPECT_TRUE(waitForPayload(*probe, "zemra/alarm/indoor/state", "armed_away"));
    EXPECT_TRUE(serverPrinted(QStringLiteral("indoor zones armed by root")));

    // A wrong code: nothing reaches the server, the zones stay armed.
    ASSERT_TRUE(publish("zemra/alarm/indoor/set", R"({"action":"DISARM","code":"root:guess"})"));
    ASSERT_TRUE(publish("zemra/alarm/indoor/set", R"({"action":"DISARM","code":null})"));
    ASSERT_TRUE(publish("zemra/light/0/set", "ON"));
    ASSERT_TRUE(serverShows(0, QStringLiteral("Hall light: on")));
    EXPECT_FALSE(server.hasPrinted(QStringLiteral("zones disarmed")));
    EXPECT_EQ(lastPayload(*probe, "zemra/alarm/indoor/state"), QByteArray("armed_away"));

    // The right one: the server disarms and logs who signed.
    ASSERT_TRUE(publish("zemra/alarm/indoor/set", R"({"action":"DISARM","code":"kid:kidpw"})"));
    EXPECT_TRUE(waitForPayload(*probe, "zemra/alarm/indoor/state", "disarmed"));
    // The group disarmed, and the entry the bridge wrote with the signer.
    EXPECT_TRUE(serverPrinted(QStringLiteral("indoor zones disarmed by root")));
    EXPECT_TRUE(serverPrinted(QStringLiteral("Indoor zones disarmed")));
}

TEST_F(EndToEnd, AnAlarmAtTheServerTurnsTheZoneOnAndTriggersItsGroup)
{
    startBridge();
    ASSERT_TRUE(server.command(QStringLiteral("alarm 1")).startsWith(QLatin1String("ok alarm")));
    EXPECT_TRUE(waitForPayload(*probe, "zemra/zone/1/state", "ON"));
    EXPECT_TRUE(waitForPayload(*probe, "zemra/alarm/indoor/state", "triggered"));
    const auto event = probe->waitFor("zemra/zone/1/event", kWaitMs);
    ASSERT_TRUE(event.has_value());
    EXPECT_EQ(bridgetest::jsonObject(event->payload).value(QLatin1String("event_type")).toString(), QStringLiteral("alarm"));
    // The zone has a camera: its snapshots come, as JPEG.
    const auto snapshot = probe->waitFor("zemra/zone/1/snapshot", kWaitMs);
    ASSERT_TRUE(snapshot.has_value());
    EXPECT_TRUE(snapshot->payload.startsWith("\xff\xd8"));

    // Disarmed from Home Assistant: the alarm is cleared as from the alarm window.
    ASSERT_TRUE(publish("zemra/alarm/indoor/set", R"({"action":"DISARM","code":"root:rootpw"})"));
    EXPECT_TRUE(waitForPayload(*probe, "zemra/zone/1/state", "OFF"));
    EXPECT_TRUE(waitForPayload(*probe, "zemra/alarm/indoor/state", "disarmed"));
    EXPECT_TRUE(serverPrinted(QStringLiteral("Alarm of zone 2 cleared by root")));
}

TEST_F(EndToEnd, ADeviceAddedAndDeletedAtTheServerAppearsAndVanishes)
{
    startBridge();
    // Another client of the server, as the device editor would send it.
    homesim_test::Peer editor;
    ASSERT_TRUE(editor.connectTo(server.port));
    ASSERT_EQ(editor.login("root", "rootpw"), 3);
    QByteArray add = homesim_test::raw::message(11, 144);
    homesim_test::raw::putInt32(add, 8, 0);
    homesim_test::raw::putText(add, 12, "1");
    homesim_test::raw::putInt32(add, 64, 1);
    homesim_test::raw::putText(add, 68, "Study lamp");
    homesim_test::raw::putInt32(add, 140, 7);
    editor.send(add);
    ASSERT_TRUE(QTest::qWaitFor([&] { return lastPayload(*probe, "homeassistant/light/zemra/light_7/config").has_value(); },
                                kWaitMs));
    const QJsonObject config = bridgetest::jsonObject(*lastPayload(*probe, "homeassistant/light/zemra/light_7/config"));
    EXPECT_EQ(config.value(QLatin1String("name")).toString(), QStringLiteral("Study lamp"));
    EXPECT_EQ(config.value(QLatin1String("device")).toObject().value(QLatin1String("name")).toString(), QStringLiteral("Study"));

    QByteArray remove = homesim_test::raw::message(13, 144);
    homesim_test::raw::putInt32(remove, 140, 7);
    editor.send(remove);
    EXPECT_TRUE(waitForPayload(*probe, "homeassistant/light/zemra/light_7/config", QByteArray()));
}

TEST_F(EndToEnd, TheBrokersRestartAndHomeAssistantsBirthPublishEverythingAgain)
{
    startBridge();
    // A broker that keeps nothing: after its restart the bridge sends it all.
    ASSERT_TRUE(broker.restart());
    MqttProbe after(broker.port());
    ASSERT_TRUE(after.connect());
    ASSERT_TRUE(after.subscribe("homeassistant/#"));
    ASSERT_TRUE(after.subscribe("zemra/#"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return configTopics(after.messages()).size() == kTestHouseEntities; }, 20000));
    EXPECT_TRUE(waitForPayload(after, "zemra/status", "online"));
    EXPECT_TRUE(waitForPayload(after, "zemra/link", "online"));

    // Home Assistant starts: every config comes again, live.
    const qsizetype before = after.messages().size();
    ASSERT_TRUE(after.publish("homeassistant/status", "online"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return configTopics(after.messages().mid(before)).size() == kTestHouseEntities; },
                                kWaitMs));
}

TEST_F(EndToEnd, TheHomeServersLossMakesTheHouseUnavailableUntilItIsBack)
{
    startBridge();
    ASSERT_TRUE(server.command(QStringLiteral("drop")).startsWith(QLatin1String("ok drop")));
    EXPECT_TRUE(waitForPayload(*probe, "zemra/link", "offline"));
    EXPECT_TRUE(waitForPayload(*probe, "zemra/link", "online"));
    // Nothing was removed meanwhile, and the bridge takes commands again.
    for (const MqttProbe::Message &m : probe->messages())
        EXPECT_FALSE(m.topic.endsWith("/config") && m.payload.isEmpty()) << m.topic.constData();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !service->bridge().isLoading(); }, kWaitMs));
    ASSERT_TRUE(publish("zemra/appliance/1/set", "ON"));
    EXPECT_TRUE(serverShows(2001, QStringLiteral("Television: on")));
}

TEST_F(EndToEnd, BadMessagesAreIgnoredAndTheBridgeGoesOn)
{
    startBridge();
    for (const auto &[topic, payload] : std::initializer_list<std::pair<QByteArray, QByteArray>>{
             {"zemra/light/0/set", "{\"state\":\"ON\",\"brightness\":"},
             {"zemra/light/0/set", R"({"state":"ON","brightness":1e9})"},
             {"zemra/light/99/set", "ON"},
             {"zemra/appliance/1/set", QByteArray(4096, 'A')},
             {"zemra/appliance/1/remote", "-1"},
             {"zemra/scene/7/set", "ON"},
             {"zemra/alarm/outdoor/set", R"({"action":"DISARM","code":["root","rootpw"]})"},
             {"zemra/music/volume/set", "loud"},
             {"zemra/x/y/set", ""}})
        ASSERT_TRUE(publish(topic, payload));
    ASSERT_TRUE(publish("zemra/curtain/0/set", "OPEN"));
    EXPECT_TRUE(serverShows(1000, QStringLiteral("Hall curtain: open")));
    EXPECT_TRUE(serverShows(0, QStringLiteral("Hall light: off")));
    EXPECT_TRUE(serverShows(2001, QStringLiteral("Television: off")));
    EXPECT_EQ(lastPayload(*probe, "zemra/alarm/outdoor/state"), QByteArray("armed_away"));
}

} // namespace
