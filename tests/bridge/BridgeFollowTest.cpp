// The bridge follows the house: the server's news, as the link dispatches
// it, becomes retained configs, states and events on a stand-in broker. A
// change publishes only itself; what the server deletes is removed; a new
// login republishes what changed and removes what did not come back; the
// broker's reconnection and Home Assistant's birth publish everything again.
#include "BridgeTestHouse.h"
#include "MessageBytes.h"
#include "SentBytes.h"

#include "bridge/Bridge.h"

#include <QDir>

#include <cstring>
#include <QTest>
#include <gtest/gtest.h>

using bridgetest::FakeBroker;
using home::bridge::Bridge;
using home::bridge::TopicLayout;
using linktest::messageBytes;
using wire::MessageType;

namespace {

// All three intervals are 600000 ms, ten minutes, against the 5000 ms that the waits below allow.
// None of them elapses during a test, so what is published follows from what the test itself did.
Bridge::Options options()
{
    Bridge::Options o;
    // These two prefixes are spelled out in every topic the tests expect, such as zemra/link and
    // homeassistant/status, so changing one here means changing those strings too.
    o.discovery = {TopicLayout(QStringLiteral("zemra"), QStringLiteral("homeassistant")), false, QStringLiteral("Home")};
    // The tests say when the house is loaded.
    o.settleMs = 600000;
    o.heartbeatMs = 600000;
    o.logRefreshMs = 600000;
    return o;
}

// The key carries the category in its thousands: 2001 / 1000 gives category 2, and 1 / 1000 gives
// 0. The record is built without the key, which travels beside it in the message. In the topics
// the same device appears by category and remainder, so 2001 is appliance_1 and 1000 is curtain_0.
QByteArray deviceMessage(MessageType type, int key, int room, const QString &name, int kind = 0)
{
    const auto category = static_cast<home::DeviceCategory>(key / 1000);
    return messageBytes(wire::makeDeviceMessage(type, bridgetest::device(category, room, name, kind).wireRecord(), key));
}
// The id is passed to the message alone, not to the room's record. Sending a second message with
// the same id and another name is how a test renames a room.
QByteArray roomMessage(int id, const QString &name)
{
    return messageBytes(wire::makeRoomSave(bridgetest::room(name).wireRecord(), id));
}
// The id goes into both the record and the message, and into the name as well, so zone 1 is called
// "Zone 1".
QByteArray zoneMessage(int id, home::ZoneClass zoneClass, int type)
{
    return messageBytes(wire::makeZoneMessage(MessageType::ZoneAdd,
                                              bridgetest::zone(id, QStringLiteral("Zone %1").arg(id), zoneClass, type)
                                                  .wireRecord(),
                                              id));
}

class BridgeFixture
{
public:
    // The function given as the last argument returns 0 every time, so whatever the bridge takes
    // from it is the same in every run.
    BridgeFixture()
        : bridge(link(), broker, options(), [] { return qint64(0); })
    {
        // The name and password must match those in the user record that signInWithHouse sends,
        // since that record has to be the signed-in user's own.
        link().SetUserName(QStringLiteral("root"));
        link().SetPassword(QStringLiteral("rootpw"));
        bridge.start();
        // Connecting comes after start(), within the constructor, so a test finds the bridge's
        // first messages and subscriptions on the broker without waiting for them.
        broker.connectNow();
    }

    CClient &link() { return connected.link(); }
    // Sending only puts the bytes on their way. The link reads them while events are processed, so
    // a test has to wait or call settle() before it looks at the result.
    void serverSends(const QByteArray &bytes) { connected.server.send(bytes); }

    // The link signs in and the server sends the house; the bridge is told
    // it is complete.
    void signInWithHouse(const QList<QByteArray> &house)
    {
        // The order matters: the accepted login first, then the user's record, then the tables.
        // The house is sent last so that it answers the request which the user's record sets off.
        serverSends(linktest::notice(wire::NoticeCode::LoginAcceptedAdvanced, 0));
        // The user's own record makes the link ask for every table again.
        serverSends(linktest::userMessage(MessageType::UserAdd, {}, QStringLiteral("root"), QStringLiteral("rootpw"), true, 1));
        for (const QByteArray &message : house)
            serverSends(message);
        // Devices serve as the measure of progress: for kHouse the mirror must hold 3 of them. A
        // house without devices would meet the condition at once.
        EXPECT_TRUE(QTest::qWaitFor([&] { return link().mirror().devices.count() >= countDevices(house); }, 5000));
        EXPECT_TRUE(QTest::qWaitFor([&] { return bridge.isLoading(); }, 5000));
        // This call takes the place of the settle interval, which is too long to elapse here.
        // Until it is made the bridge regards the house as incomplete and removes nothing, so the
        // loading state is awaited first.
        bridge.houseSettled();
        // Some publishing is put off to the next turn of the event loop, and this gives it that
        // turn before the test goes on.
        QCoreApplication::processEvents();
    }

    static int countDevices(const QList<QByteArray> &messages)
    {
        // The type is the first four bytes of a message, read in the machine's own byte order.
        // They are copied out because the bytes need not be aligned for an int32, and each message
        // must be at least that long. For kHouse the result is 3: keys 0, 1 and 2001.
        return static_cast<int>(std::count_if(messages.cbegin(), messages.cend(), [](const QByteArray &m) {
            std::int32_t type = 0;
            std::memcpy(&type, m.constData(), sizeof type);
            return type == static_cast<int>(MessageType::DeviceAdd);
        }));
    }

    // An empty payload stands for "whatever it holds", so this waits for the topic alone. With a
    // payload given, a missing topic yields an empty value, which cannot equal it, and the wait
    // goes on for up to five seconds.
    bool waitForRetained(const QByteArray &topic, const QByteArray &payload = {})
    {
        return QTest::qWaitFor(
            [&] { return payload.isEmpty() ? broker.retained.contains(topic) : broker.retained.value(topic) == payload; },
            5000);
    }
    // This is true at once for a topic that was never there, so it proves a removal only if the
    // test knows that the topic existed before.
    bool waitForGone(const QByteArray &topic)
    {
        return QTest::qWaitFor([&] { return !broker.retained.contains(topic); }, 5000);
    }
    // Lets everything queued be read and published.
    void settle()
    {
        // Used chiefly where a test must show that nothing further happens, as there is no
        // condition to wait for then. Two rounds of events follow because a change handled in the
        // first may leave its publishing to the next turn.
        connected.sent();
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
    }

    commandstest::ConnectedLink connected;
    FakeBroker broker;
    // Declared last because its constructor is given the link and the broker. Members are built in
    // this order and destroyed in reverse, so the bridge is gone before either of them.
    Bridge bridge;
};

// Tests pick messages by position: 0 is the room, 1 the hall light, 2 the hall lamp, 3 the
// television, 4 and 5 the zones. Inserting an entry shifts them all. The room stands before its
// devices so that its name is known when they arrive. The television is in room 1, for which no
// room message is sent, so it is unaffected by changes to room 0.
const QList<QByteArray> kHouse = {
    roomMessage(0, QStringLiteral("Hall")),
    deviceMessage(MessageType::DeviceAdd, 0, 0, QStringLiteral("Hall light"), 1),
    deviceMessage(MessageType::DeviceAdd, 1, 0, QStringLiteral("Hall lamp")),
    deviceMessage(MessageType::DeviceAdd, 2001, 1, QStringLiteral("Television"), 1),
    zoneMessage(0, home::ZoneClass::Indoor, 2),
    zoneMessage(1, home::ZoneClass::Outdoor, 0),
};

TEST(BridgeFollow, TheBrokerLearnsTheBridgeTheLinkAndTheHouse)
{
    BridgeFixture f;
    // Up, but not signed in yet; listening for commands and Home Assistant,
    // and nothing of a house it does not know yet.
    EXPECT_EQ(f.broker.retained.value("zemra/status"), QByteArray("online"));
    // The two topics tell different things: zemra/status is online as soon as the broker is
    // connected, while zemra/link stays offline until the home server has accepted the login.
    EXPECT_EQ(f.broker.retained.value("zemra/link"), QByteArray("offline"));
    EXPECT_EQ(f.broker.subscriptions,
              (QList<QByteArray>{"zemra/+/+/set", "zemra/+/+/remote", "homeassistant/status"}));
    // The exact count is what shows that no config or state went out before the login; looking for
    // single topics would miss an unexpected one.
    EXPECT_EQ(f.broker.retained.size(), 2);

    f.signInWithHouse(kHouse);
    EXPECT_TRUE(f.waitForRetained("zemra/link", "online"));
    EXPECT_TRUE(f.waitForRetained("homeassistant/light/zemra/light_0/config"));
    EXPECT_TRUE(f.waitForRetained("homeassistant/switch/zemra/appliance_1/config"));
    EXPECT_TRUE(f.waitForRetained("homeassistant/binary_sensor/zemra/zone_1/config"));
    EXPECT_TRUE(f.broker.retained.contains("homeassistant/alarm_control_panel/zemra/alarm_indoor/config"));
    // Zones and alarm groups have a state from the start, without any notice from the server.
    // Lights differ: they get a state topic only once a command has been sent to them.
    EXPECT_EQ(f.broker.retained.value("zemra/zone/1/state"), QByteArray("OFF"));
    EXPECT_EQ(f.broker.retained.value("zemra/alarm/outdoor/state"), QByteArray("disarmed"));
    // The room's name was in before the devices' configs went out.
    EXPECT_EQ(bridgetest::jsonObject(f.broker.retained.value("homeassistant/light/zemra/light_0/config"))
                  .value(QLatin1String("device")).toObject().value(QLatin1String("name")).toString(),
              QStringLiteral("Hall"));
}

TEST(BridgeFollow, WhileTheHouseLoadsWhatArrivesGoesOutAndNothingIsRemoved)
{
    BridgeFixture f;
    f.signInWithHouse(kHouse);
    f.settle();
    // The hall lamp's new state waits to go out when the link goes.
    f.broker.deliver("zemra/light/1/set", "ON");
    // No events are processed between the command and this call, so the lamp's state is still
    // unpublished when the link goes.
    f.link().DropConnection();
    f.settle();
    ASSERT_EQ(f.broker.retained.value("zemra/link"), QByteArray("offline"));
    // Emptying the record of published messages here means that the later check covers the second
    // login alone.
    f.broker.take();

    // Signed in again, the house half sent: the hall lamp and the zones not
    // (yet) back, the television renamed, a curtain new.
    f.link().ConnectToServer();
    // The fixture made the first connection, so the one expected now is the second. Bytes sent
    // before it exists would not reach the new login.
    ASSERT_TRUE(f.connected.server.waitForConnections(2));
    f.serverSends(linktest::notice(wire::NoticeCode::LoginAcceptedAdvanced, 0));
    f.serverSends(linktest::userMessage(MessageType::UserAdd, {}, QStringLiteral("root"), QStringLiteral("rootpw"), true, 1));
    for (const QByteArray &message : {kHouse[0], kHouse[1],
                                      deviceMessage(MessageType::DeviceAdd, 2001, 1, QStringLiteral("TV"), 1),
                                      deviceMessage(MessageType::DeviceAdd, 1000, 0, QStringLiteral("Hall curtain"))})
        f.serverSends(message);
    // The curtain is the last message sent. Messages are read in order, so once device 1000 is in
    // the mirror the room, the light and the renamed television have been read too.
    ASSERT_TRUE(QTest::qWaitFor([&] { return f.link().mirror().devices.contains(1000); }, 5000));
    f.settle();
    ASSERT_TRUE(f.bridge.isLoading());
    EXPECT_TRUE(f.waitForRetained("homeassistant/cover/zemra/curtain_0/config"));
    // The topic comes from the key 2001 and not from the name, so the rename shows as a new config
    // under the same topic instead of a second entity.
    EXPECT_EQ(bridgetest::jsonObject(f.broker.retained.value("homeassistant/switch/zemra/appliance_1/config"))
                  .value(QLatin1String("name")).toString(),
              QStringLiteral("TV"));
    // What has not come back is still there, and no message emptied a topic.
    for (const QByteArray &topic : {"homeassistant/light/zemra/light_1/config",
                                    "homeassistant/binary_sensor/zemra/zone_0/config",
                                    "homeassistant/binary_sensor/zemra/zone_1/config", "zemra/zone/1/state",
                                    "homeassistant/alarm_control_panel/zemra/alarm_indoor/config"})
        EXPECT_TRUE(f.broker.retained.contains(topic)) << topic.constData();
    const auto loading = f.broker.take();
    // In MQTT an empty retained message deletes what the broker holds for its topic. Checking the
    // messages themselves also catches a topic that was emptied and then filled again, which the
    // retained map would hide.
    EXPECT_TRUE(std::none_of(loading.cbegin(), loading.cend(),
                             [](const FakeBroker::Published &p) { return p.retain && p.payload.isEmpty(); }));
    // The unchanged hall light was not sent again.
    EXPECT_FALSE(FakeBroker::topicsOf(loading).contains("homeassistant/light/zemra/light_0/config"));

    // The zones come back; then the house is complete and the lamp goes.
    f.serverSends(kHouse[4]);
    f.serverSends(kHouse[5]);
    ASSERT_TRUE(QTest::qWaitFor([&] { return f.link().mirror().zones.count() == 2; }, 5000));
    f.settle();
    // Even with both zones back, the lamp may simply not have been sent yet. Only houseSettled()
    // turns "not back" into "gone", and this check just before it pins down that moment.
    EXPECT_TRUE(f.broker.retained.contains("homeassistant/light/zemra/light_1/config"));
    f.bridge.houseSettled();
    EXPECT_TRUE(f.waitForGone("homeassistant/light/zemra/light_1/config"));
    f.settle();
    for (const QByteArray &topic : {"homeassistant/light/zemra/light_0/config",
                                    "homeassistant/switch/zemra/appliance_1/config",
                                    "homeassistant/binary_sensor/zemra/zone_1/config", "zemra/zone/1/state",
                                    "homeassistant/cover/zemra/curtain_0/config"})
        EXPECT_TRUE(f.broker.retained.contains(topic)) << topic.constData();
}

TEST(BridgeFollow, AChangeToTheHousePublishesOnlyThatChange)
{
    BridgeFixture f;
    f.signInWithHouse(kHouse);
    f.settle();
    // The configs and states of the first login are set aside, so the next call to take() returns
    // only what the curtain caused.
    f.broker.take();

    f.serverSends(deviceMessage(MessageType::DeviceAdd, 1000, 0, QStringLiteral("Hall curtain")));
    ASSERT_TRUE(f.waitForRetained("homeassistant/cover/zemra/curtain_0/config"));
    f.settle();
    // Comparing the whole list shows that one message went out and no more: no other device's
    // config, and no state for a curtain which has not been commanded.
    EXPECT_EQ(FakeBroker::topicsOf(f.broker.take()), QList<QByteArray>{"homeassistant/cover/zemra/curtain_0/config"});

    f.serverSends(deviceMessage(MessageType::DeviceModify, 1000, 0, QStringLiteral("Curtain")));
    // The topic already holds the old config, so waiting for it to be retained would succeed at
    // once. A new message in the emptied record is the sign that the rename arrived.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !f.broker.published.isEmpty(); }, 5000));
    f.settle();
    const auto renamed = f.broker.take();
    ASSERT_EQ(renamed.size(), 1);
    EXPECT_EQ(bridgetest::jsonObject(renamed.first().payload).value(QLatin1String("name")).toString(),
              QStringLiteral("Curtain"));
}

TEST(BridgeFollow, WhatTheServerDeletesIsRemovedWithItsState)
{
    BridgeFixture f;
    f.signInWithHouse(kHouse);
    // The light shows the last command sent to it.
    f.broker.deliver("zemra/light/0/set", R"({"state":"ON","brightness":20})");
    // This state comes from the command alone, as the server sends nothing about the light here.
    // The test needs it to exist so that its removal can be seen later.
    ASSERT_TRUE(f.waitForRetained("zemra/light/0/state"));

    f.serverSends(messageBytes(wire::makeDeviceDelete(0)));
    EXPECT_TRUE(f.waitForGone("homeassistant/light/zemra/light_0/config"));
    // No second wait is made: by the time the config is gone, the state must be gone with it.
    EXPECT_FALSE(f.broker.retained.contains("zemra/light/0/state"));
    // Added again, it starts without a state.
    f.serverSends(deviceMessage(MessageType::DeviceAdd, 0, 0, QStringLiteral("Hall light"), 1));
    EXPECT_TRUE(f.waitForRetained("homeassistant/light/zemra/light_0/config"));
    f.settle();
    // A state kept in memory across the deletion would reappear when key 0 is added again.
    // Settling first gives such a message the time to show up.
    EXPECT_FALSE(f.broker.retained.contains("zemra/light/0/state"));
}

TEST(BridgeFollow, ARemovalLostWithABrokenConnectionIsSentAgainOnTheNextOne)
{
    BridgeFixture f;
    f.signInWithHouse(kHouse);
    f.broker.deliver("zemra/light/0/set", "ON");
    ASSERT_TRUE(f.waitForRetained("zemra/light/0/state"));
    f.settle();
    // A copy of all topics and payloads, taken while the connection still works; what the test
    // expects at the end is derived from it.
    const QMap<QByteArray, QByteArray> before = f.broker.retained;

    // The hall light is deleted while the broker's connection is dead but
    // not known to be: its removal is lost.
    f.broker.deadUnnoticed = true;
    f.serverSends(messageBytes(wire::makeDeviceDelete(0)));
    // The broker cannot show that the deletion arrived, since its messages are being lost. The
    // mirror is watched instead, so the removal is known to have been attempted in the dead
    // period.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !f.link().mirror().devices.contains(0); }, 5000));
    f.settle();
    // Makes sure that the removal really was lost; otherwise the rest of the test would pass
    // without proving anything.
    ASSERT_TRUE(f.broker.retained.contains("homeassistant/light/zemra/light_0/config"));

    // The broker kept its retained messages; on the new connection the
    // light goes, and nothing else.
    f.broker.deadUnnoticed = false;
    // The bridge learns of the broken connection only through this drop. What it believed it had
    // removed must be remembered until the new connection, where the two topics are emptied again.
    f.broker.dropNow();
    f.broker.connectNow();
    f.settle();
    QMap<QByteArray, QByteArray> expected = before;
    expected.remove("homeassistant/light/zemra/light_0/config");
    expected.remove("zemra/light/0/state");
    // The topics are compared first, so that a failure names the ones missing or left over; the
    // second comparison then covers the payloads.
    EXPECT_EQ(f.broker.retained.keys(), expected.keys());
    EXPECT_EQ(f.broker.retained, expected);
}

TEST(BridgeFollow, ARenamedRoomRenamesTheDeviceOfItsDevices)
{
    BridgeFixture f;
    f.signInWithHouse(kHouse);
    f.settle();
    f.broker.take();
    f.serverSends(roomMessage(0, QStringLiteral("Lobby")));
    // Two messages are due because two devices, the hall light and the hall lamp, are in room 0.
    // Each config holds the room's name as the name of its device, so both change although neither
    // light did.
    ASSERT_TRUE(QTest::qWaitFor([&] { return f.broker.published.size() >= 2; }, 5000));
    f.settle();
    const QList<QByteArray> topics = FakeBroker::topicsOf(f.broker.take());
    // The exact list also shows that the television in room 1 was left alone and that no state was
    // repeated.
    EXPECT_EQ(topics, (QList<QByteArray>{"homeassistant/light/zemra/light_0/config",
                                         "homeassistant/light/zemra/light_1/config"}));
    EXPECT_EQ(bridgetest::jsonObject(f.broker.retained.value("homeassistant/light/zemra/light_1/config"))
                  .value(QLatin1String("device")).toObject().value(QLatin1String("name")).toString(),
              QStringLiteral("Lobby"));
}

TEST(BridgeFollow, AnAlarmTurnsTheZoneOnTriggersItsGroupAndIsAnEvent)
{
    BridgeFixture f;
    f.signInWithHouse(kHouse);
    f.settle();
    f.broker.take();

    // Zone 0 is the indoor zone of kHouse, so the indoor group must be triggered while the outdoor
    // group, which has only zone 1, stays disarmed.
    f.serverSends(linktest::notice(wire::NoticeCode::AlarmRaised, 0, QStringLiteral("2014-06-27 12:34:56")));
    EXPECT_TRUE(f.waitForRetained("zemra/zone/0/state", "ON"));
    EXPECT_TRUE(f.waitForRetained("zemra/alarm/indoor/state", "triggered"));
    EXPECT_EQ(f.broker.retained.value("zemra/alarm/outdoor/state"), QByteArray("disarmed"));
    const auto published = f.broker.take();
    const auto event = std::find_if(published.cbegin(), published.cend(),
                                    [](const FakeBroker::Published &p) { return p.topic == "zemra/zone/0/event"; });
    // This must end the test when no event was found, as the lines after it read through the
    // iterator.
    ASSERT_NE(event, published.cend());
    // An event is a moment and not a state. If it were retained, the broker would hand the old
    // alarm to each new subscriber as though it had just happened.
    EXPECT_FALSE(event->retain);
    EXPECT_EQ(bridgetest::jsonObject(event->payload).value(QLatin1String("event_type")).toString(), QStringLiteral("alarm"));

    // Every alarm cleared.
    f.serverSends(linktest::notice(wire::NoticeCode::AlarmCleared, home::kAllZones));
    // One notice for kAllZones has to reach zone 0 and also return its group to disarmed.
    EXPECT_TRUE(f.waitForRetained("zemra/zone/0/state", "OFF"));
    EXPECT_TRUE(f.waitForRetained("zemra/alarm/indoor/state", "disarmed"));
}

TEST(BridgeFollow, ASnapshotGoesToTheZonesImage)
{
    BridgeFixture f;
    f.signInWithHouse(kHouse);
    const QByteArray jpeg = QByteArray("\xff\xd8\xff\xe0", 4) + QByteArray(300, 'j');
    const QByteArray name = "alarm/p2014062712345600_1.jpg";
    // The picture travels in two chunks, the data and then an empty one numbered -1. Neither names
    // a zone apart from the file name, so zone 0 in the expected topic has to be worked out from
    // that name.
    f.serverSends(linktest::pictureChunk(name, 0, jpeg));
    f.serverSends(linktest::pictureChunk(name, -1, {}));
    EXPECT_TRUE(f.waitForRetained("zemra/zone/0/snapshot", jpeg));
    // Kept for the broker, not on disk.
    EXPECT_TRUE(QDir(f.link().programDirectory() + QStringLiteral("clientalarm")).entryList(QDir::Files).isEmpty());
}

TEST(BridgeFollow, AnArmingCommandIsPendingUntilTheServerAnswers)
{
    BridgeFixture f;
    f.signInWithHouse(kHouse);
    // The code is null in this command, and arming must go ahead all the same. Compare the
    // disarming with a wrong code further down, which is refused.
    f.broker.deliver("zemra/alarm/indoor/set", R"({"action":"ARM_AWAY","code":null})");
    EXPECT_TRUE(f.waitForRetained("zemra/alarm/indoor/state", "pending"));
    // The answer is sent only after "pending" has been seen. Sent earlier, it could replace that
    // state before the test had looked. The armed state follows from this notice and not from the
    // command.
    f.serverSends(linktest::notice(wire::NoticeCode::GroupArming, 1));
    EXPECT_TRUE(f.waitForRetained("zemra/alarm/indoor/state", "armed_away"));
}

TEST(BridgeFollow, HomeAssistantsBirthAndTheBrokersReturnPublishEverythingAgain)
{
    BridgeFixture f;
    f.signInWithHouse(kHouse);
    f.settle();
    const QMap<QByteArray, QByteArray> everything = f.broker.retained;
    f.broker.take();

    // Takes the messages published since the last call and keeps the last payload for each topic.
    // Messages that are not retained are left out, so the result can be compared directly with a
    // copy of the broker's retained map.
    const auto republished = [&f] {
        QMap<QByteArray, QByteArray> again;
        for (const FakeBroker::Published &p : f.broker.take())
            if (p.retain)
                again.insert(p.topic, p.payload);
        return again;
    };
    f.broker.deliver("homeassistant/status", "online");
    f.settle();
    // The broker still holds everything at this point, so its retained map would prove nothing.
    // Only the messages sent since the birth message show that the bridge published it all again.
    EXPECT_EQ(republished(), everything);

    f.broker.dropNow();
    // A broker that comes back empty is the harder case: whatever the bridge left out would be
    // missing for good.
    f.broker.retained.clear();
    f.broker.connectNow();
    f.settle();
    EXPECT_EQ(republished(), everything);
    EXPECT_EQ(f.broker.retained, everything);
}

TEST(BridgeFollow, AfterTheServerCameBackOnlyWhatChangedIsPublished)
{
    BridgeFixture f;
    f.signInWithHouse(kHouse);
    f.settle();

    // The server goes: the entities become unavailable, none is removed.
    f.connected.server.dropClient();
    EXPECT_TRUE(f.waitForRetained("zemra/link", "offline"));
    f.settle();
    // A lost server says nothing about which devices exist. The configs stay, and zemra/link alone
    // tells that the entities cannot be used for now.
    EXPECT_TRUE(f.broker.retained.contains("homeassistant/light/zemra/light_1/config"));
    f.broker.take();

    // It comes back with the hall lamp gone and the television renamed.
    f.link().ConnectToServer();
    ASSERT_TRUE(f.connected.server.waitForConnections(2));
    QList<QByteArray> house = kHouse;
    // Removing the lamp at 2 moves the television from 3 to 2, which is why the renamed one is put
    // at position 2 and not 3.
    house.removeAt(2);
    house[2] = deviceMessage(MessageType::DeviceAdd, 2001, 1, QStringLiteral("TV"), 1);
    f.signInWithHouse(house);
    f.settle();
    const QList<QByteArray> topics = FakeBroker::topicsOf(f.broker.take());
    // The order follows the course of a login: the link comes online, the changed config goes out
    // as it arrives, and the lamp is removed only once the house is complete. The last entry is
    // that removal, an empty message on the lamp's config topic.
    EXPECT_EQ(topics, (QList<QByteArray>{"zemra/link", "homeassistant/switch/zemra/appliance_1/config",
                                         "homeassistant/light/zemra/light_1/config"}));
    EXPECT_FALSE(f.broker.retained.contains("homeassistant/light/zemra/light_1/config"));
}

TEST(BridgeFollow, ALostLinkRemovesNothingThatWaitedToBePublished)
{
    BridgeFixture f;
    f.signInWithHouse(kHouse);
    f.settle();
    // A command's new state waits for the next turn of the event loop; the
    // link goes before it, and the tables with it.
    f.broker.deliver("zemra/light/0/set", "ON");
    f.link().DropConnection();
    f.settle();
    // If the waiting work were checked against the emptied tables, light 0 would look deleted and
    // its config would be removed. It has to survive the lost link.
    EXPECT_TRUE(f.broker.retained.contains("homeassistant/light/zemra/light_0/config"));
    EXPECT_EQ(f.broker.retained.value("zemra/link"), QByteArray("offline"));
}

// The device commands the server received, as action and target.
QList<QPair<int, int>> deviceCommands(const linktest::FakeServer &server)
{
    QList<QPair<int, int>> commands;
    for (const linktest::SentMessage &m : server.received) {
        std::int32_t target = 0;
        // Only messages of type 1 count as device commands here. The action is the byte at 24 and
        // the target the four bytes from 28 to 31, hence the minimum of 32 bytes.
        if (m.type != 1 || m.bytes.size() < 32)
            continue;
        std::memcpy(&target, m.bytes.constData() + 28, sizeof target);
        // The cast keeps an action above 127 from turning negative where char is signed.
        commands.append({static_cast<std::uint8_t>(m.bytes.at(24)), target});
    }
    return commands;
}

// Signed in again after a lost link, with none of the house back yet: its
// entities are available again already, and Home Assistant switches two of
// them. `handled` gets what became of every command.
void signInAgainAndSwitch(BridgeFixture &f, QStringList *handled)
{
    f.signInWithHouse(kHouse);
    f.settle();
    f.link().DropConnection();
    f.settle();
    // Connected after the first login, so only the outcomes of the later commands are collected. A
    // command that was carried out has an empty refusal, which leaves its entry ending in " / ".
    QObject::connect(&f.bridge, &Bridge::commandHandled, [handled](const QString &description, const QString &refusal) {
        *handled << description + QStringLiteral(" / ") + refusal;
    });
    f.link().ConnectToServer();
    ASSERT_TRUE(f.connected.server.waitForConnections(2));
    f.serverSends(linktest::notice(wire::NoticeCode::LoginAcceptedAdvanced, 0));
    f.serverSends(linktest::userMessage(MessageType::UserAdd, {}, QStringLiteral("root"), QStringLiteral("rootpw"), true, 1));
    // Both conditions are needed: the second login has begun, and the mirror holds no device.
    // Commands delivered now therefore name devices that the link does not know.
    ASSERT_TRUE(QTest::qWaitFor([&] { return f.bridge.isLoading() && f.link().mirror().devices.count() == 0; }, 5000));
    ASSERT_TRUE(f.waitForRetained("zemra/link", "online"));
    f.broker.deliver("zemra/light/1/set", "ON");
    // Appliance 1 is the television with key 2001, so its command is later found under that number
    // and not under 1.
    f.broker.deliver("zemra/appliance/1/set", "OFF");
    f.settle();
}

TEST(BridgeFollow, ACommandForADeviceNotBackYetIsCarriedOutOnceTheHouseIsLoaded)
{
    BridgeFixture f;
    QStringList handled;
    signInAgainAndSwitch(f, &handled);
    // Neither outcome may be reported yet: an entry here would mean that a command was refused as
    // unknown or carried out too early.
    EXPECT_TRUE(handled.isEmpty()) << handled.join(QLatin1Char('\n')).toStdString();
    f.settle();
    EXPECT_TRUE(deviceCommands(f.connected.server).isEmpty());

    for (const QByteArray &message : kHouse)
        f.serverSends(message);
    ASSERT_TRUE(QTest::qWaitFor([&] { return f.link().mirror().devices.count() == 3; }, 5000));
    // The commands held back are released by this call and not by the arrival of their devices.
    f.bridge.houseSettled();
    // And from now on at once.
    f.broker.deliver("zemra/light/0/set", "OFF");
    // Read without waiting, so all three outcomes must be reported by the time deliver() returns.
    // The held commands come first in the order they arrived, and the new one after them.
    EXPECT_EQ(handled, (QStringList{QStringLiteral("switch device 1 on / "), QStringLiteral("switch device 2001 off / "),
                                    QStringLiteral("switch device 0 off / ")}));
    // The action is 17 for on and 18 for off, paired with the device's full key.
    const QList<QPair<int, int>> expected{{17, 1}, {18, 2001}, {18, 0}};
    EXPECT_TRUE(QTest::qWaitFor([&] { return deviceCommands(f.connected.server).size() >= 3; }, 5000));
    EXPECT_EQ(deviceCommands(f.connected.server), expected);
}

TEST(BridgeFollow, CommandsWaitingForTheHouseAreRefusedWhenTheLinkGoesMeanwhile)
{
    BridgeFixture f;
    QStringList handled;
    signInAgainAndSwitch(f, &handled);
    f.link().DropConnection();
    f.settle();
    ASSERT_EQ(handled.size(), 2);
    // Each outcome must carry a reason. Held commands are not kept for a later login, where they
    // would switch something long after the user asked for it.
    for (const QString &outcome : std::as_const(handled))
        EXPECT_FALSE(outcome.endsWith(QLatin1String(" / "))) << "carried out: " << outcome.toStdString();
    f.settle();
    EXPECT_TRUE(deviceCommands(f.connected.server).isEmpty());
}

TEST(BridgeFollow, TheServerRefusingTheLoginIsTold)
{
    BridgeFixture f;
    QList<home::LoginState::Refusal> refusals;
    QObject::connect(&f.bridge, &Bridge::loginRefused, [&refusals](home::LoginState::Refusal r) { refusals << r; });
    f.serverSends(linktest::notice(wire::NoticeCode::LoginWrongPassword, 0));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !refusals.isEmpty(); }, 5000));
    // value(0) gives a default instead of reading past the end if the wait above failed and the
    // list is empty.
    EXPECT_EQ(refusals.value(0), home::LoginState::Refusal::WrongPassword);
    EXPECT_EQ(f.broker.retained.value("zemra/link"), QByteArray("offline"));
}

TEST(BridgeFollow, BadMessagesFromTheBrokerAreIgnored)
{
    BridgeFixture f;
    f.signInWithHouse(kHouse);
    f.settle();
    QStringList refusals;
    QObject::connect(&f.bridge, &Bridge::commandHandled,
                     [&refusals](const QString &, const QString &refusal) { refusals << refusal; });
    f.broker.take();
    for (const auto &[topic, payload] : std::initializer_list<std::pair<QByteArray, QByteArray>>{
             {"zemra/light/0/set", "{\"state\":"},
             {"zemra/light/77/set", "ON"},
             {"zemra/alarm/indoor/set", R"({"action":"DISARM","code":"root:wrong"})"},
             {"zemra/nothing", QByteArray(5000, 'x')},
             {"zemra/light/0/set", QByteArray("\xff\xfe\x00", 3)}})
        f.broker.deliver(topic, payload);
    f.settle();
    // Five messages must give five reports: cut-off JSON, a light that is not in the house, a
    // wrong code, a topic that takes no commands, and three bytes that are no command. The length
    // of 3 is written out because the last of these bytes is zero and would otherwise end the
    // string.
    EXPECT_EQ(refusals.size(), 5);
    EXPECT_FALSE(refusals.contains(QString()));
    // A refused command must leave the shown state alone, so nothing at all is published for any
    // of the five.
    EXPECT_TRUE(f.broker.take().isEmpty());
    EXPECT_TRUE(f.connected.sent().isEmpty());
}

} // namespace
