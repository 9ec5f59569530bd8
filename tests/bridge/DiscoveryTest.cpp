// The house as Home Assistant discovers it: for every kind of thing, the
// discovery configs with the fields Home Assistant requires, ids that never
// meet, the device blocks, and the states the bridge knows.
#include "BridgeTestHouse.h"
#include "TestCases.h"

#include "bridge/Discovery.h"

#include <QJsonArray>
#include <QSet>
#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <vector>

using home::bridge::Discovery;
using home::bridge::ObservedStates;
using home::bridge::ThingRef;
using home::bridge::TopicLayout;

namespace {

using testcases::PrintTo;

// The setting on codes is the one thing that differs between tests. The base zemra, the prefix
// homeassistant and the name Our house reappear in the topics, ids and device blocks expected
// below.
Discovery::Options options(bool armNeedsCode = false)
{
    return {TopicLayout(QStringLiteral("zemra"), QStringLiteral("homeassistant")), armNeedsCode,
            QStringLiteral("Our house")};
}

// An ordinary class and not a gtest fixture, so the parameterised suites and the plain tests can
// both create one. Each test gets its own house and states and may change them before it calls
// describe.
class HouseFixture
{
public:
    HouseFixture() { bridgetest::fillHouse(house); }

    // A thing the discovery does not know fails the test but gives empty messages in its place, so
    // the caller can go on without dereferencing an empty optional. For things that are meant to
    // be missing, call discovery.describe directly.
    home::bridge::ThingMessages describe(const ThingRef &thing) const
    {
        const auto messages = discovery.describe(thing, house, states);
        EXPECT_TRUE(messages.has_value());
        return messages.value_or(home::bridge::ThingMessages{});
    }

    home::Mirror house;
    ObservedStates states;
    Discovery discovery{options()};
};

// ---- the configs of each kind of thing -----------------------------------------------------

struct ExpectedConfig
{
    const char *topic;
    // Just the fields listed here are compared; others in the config are passed over.
    // QJsonValue::Undefined as the value demands that the field is absent, because a QJsonObject
    // returns that for a key it lacks.
    std::vector<std::pair<const char *, QJsonValue>> fields;
};

struct ConfigCase
{
    const char *name;
    ThingRef thing;
    const char *device; // the identifier of the Home Assistant device it sits in
    std::vector<ExpectedConfig> configs;
};

const QJsonValue kTrue(true);

class DiscoveryConfig : public ::testing::TestWithParam<ConfigCase>
{
};

// First come the rules shared by every case: a retained message, valid JSON, a name, an id, a
// device and two availability topics. The case's own fields follow. Configs are compared by
// position, so the order in which the discovery lists them counts.
TEST_P(DiscoveryConfig, HoldsWhatHomeAssistantNeeds)
{
    const ConfigCase &c = GetParam();
    HouseFixture f;
    const auto messages = f.describe(c.thing);
    ASSERT_EQ(messages.configs.size(), static_cast<qsizetype>(c.configs.size()));
    for (std::size_t i = 0; i < c.configs.size(); ++i) {
        const ExpectedConfig &expected = c.configs[i];
        const home::bridge::MqttMessage &config = messages.configs.at(static_cast<qsizetype>(i));
        SCOPED_TRACE(expected.topic);
        EXPECT_EQ(config.topic, QByteArray(expected.topic));
        // The broker hands a retained config to a Home Assistant that starts after it was
        // published; without the flag the thing would be missing there until the next publishing.
        EXPECT_TRUE(config.retain);
        QJsonParseError error;
        const QJsonDocument document = QJsonDocument::fromJson(config.payload, &error);
        // Broken JSON would otherwise turn into an empty object and fail at one field after
        // another, hiding the real cause.
        ASSERT_EQ(error.error, QJsonParseError::NoError) << config.payload.constData();
        const QJsonObject o = document.object();
        EXPECT_FALSE(o.value(QLatin1String("name")).toString().isEmpty());
        EXPECT_FALSE(o.value(QLatin1String("unique_id")).toString().isEmpty());
        EXPECT_EQ(o.value(QLatin1String("device")).toObject().value(QLatin1String("identifiers")).toArray().first(),
                  QJsonValue(QLatin1String(c.device)));
        // Available only while the bridge is up and signed in to the home server.
        EXPECT_EQ(o.value(QLatin1String("availability_mode")).toString(), QStringLiteral("all"));
        const QJsonArray availability = o.value(QLatin1String("availability")).toArray();
        // The mode all makes the entity available when each listed topic says so, so leaving one
        // out would show things as usable too early. The checks below also fix the order.
        ASSERT_EQ(availability.size(), 2);
        EXPECT_EQ(availability.at(0).toObject().value(QLatin1String("topic")).toString(), QStringLiteral("zemra/status"));
        EXPECT_EQ(availability.at(1).toObject().value(QLatin1String("topic")).toString(), QStringLiteral("zemra/link"));
        for (const auto &[field, value] : expected.fields)
            EXPECT_EQ(o.value(QLatin1String(field)), value) << field;
    }
}

// Builds the JSON array for a table entry. Two arrays are equal when they hold the same texts in
// the same order.
QJsonValue strings(std::initializer_list<const char *> texts)
{
    QJsonArray array;
    for (const char *text : texts)
        array << QLatin1String(text);
    return array;
}

// Lights, curtains and appliances name their room's device, zemra_room_0 for light 0; the other
// things sit in zemra_house. Ids and topics use the number within the kind, so device 1000 is
// curtain_0. A scene without a name gets its number plus one, Scene 4 for scene 3. The colon of
// COM2: is 0x3a and becomes _3a. The command template passes the code through tojson, so quotes
// inside a code are escaped and the payload stays valid JSON. Light 1 does not dim and must have
// no brightness_scale.
INSTANTIATE_TEST_SUITE_P(
    Kinds, DiscoveryConfig,
    ::testing::Values(
        ConfigCase{"DimmableLight", ThingRef::device(0), "zemra_room_0",
                   {{"homeassistant/light/zemra/light_0/config",
                     {{"schema", QStringLiteral("json")},
                      {"command_topic", QStringLiteral("zemra/light/0/set")},
                      {"state_topic", QStringLiteral("zemra/light/0/state")},
                      {"supported_color_modes", strings({"brightness"})},
                      {"brightness_scale", 100},
                      {"optimistic", kTrue},
                      {"name", QStringLiteral("Hall light")},
                      {"unique_id", QStringLiteral("zemra_light_0")}}}}},
        ConfigCase{"PlainLight", ThingRef::device(1), "zemra_room_1",
                   {{"homeassistant/light/zemra/light_1/config",
                     {{"supported_color_modes", strings({"onoff"})}, {"brightness_scale", QJsonValue::Undefined}}}}},
        ConfigCase{"Curtain", ThingRef::device(1000), "zemra_room_0",
                   {{"homeassistant/cover/zemra/curtain_0/config",
                     {{"command_topic", QStringLiteral("zemra/curtain/0/set")},
                      {"state_topic", QStringLiteral("zemra/curtain/0/state")},
                      {"payload_open", QStringLiteral("OPEN")},
                      {"payload_close", QStringLiteral("CLOSE")},
                      {"payload_stop", QStringLiteral("STOP")},
                      {"optimistic", kTrue}}}}},
        ConfigCase{"Appliance", ThingRef::device(2001), "zemra_room_1",
                   {{"homeassistant/switch/zemra/appliance_1/config",
                     {{"command_topic", QStringLiteral("zemra/appliance/1/set")},
                      {"payload_on", QStringLiteral("ON")},
                      {"payload_off", QStringLiteral("OFF")},
                      {"optimistic", kTrue}}}}},
        ConfigCase{"Scene", ThingRef::scene(0), "zemra_house",
                   {{"homeassistant/scene/zemra/scene_0/config",
                     {{"command_topic", QStringLiteral("zemra/scene/0/set")},
                      {"payload_on", QStringLiteral("ON")},
                      {"name", QStringLiteral("Evening")}}}}},
        ConfigCase{"UnnamedScene", ThingRef::scene(3), "zemra_house",
                   {{"homeassistant/scene/zemra/scene_3/config", {{"name", QStringLiteral("Scene 4")}}}}},
        ConfigCase{"ArmingGroup", ThingRef::armingGroup(home::Mirror::kOutdoorGroup), "zemra_house",
                   {{"homeassistant/alarm_control_panel/zemra/alarm_outdoor/config",
                     {{"state_topic", QStringLiteral("zemra/alarm/outdoor/state")},
                      {"command_topic", QStringLiteral("zemra/alarm/outdoor/set")},
                      {"code", QStringLiteral("REMOTE_CODE_TEXT")},
                      {"code_arm_required", false},
                      {"code_disarm_required", kTrue},
                      {"supported_features", strings({"arm_away"})},
                      {"command_template", QStringLiteral("{\"action\":\"{{ action }}\",\"code\":{{ code | tojson }}}")}}}}},
        ConfigCase{"Zone", ThingRef::zone(0), "zemra_house",
                   {{"homeassistant/binary_sensor/zemra/zone_0/config",
                     {{"state_topic", QStringLiteral("zemra/zone/0/state")},
                      {"device_class", QStringLiteral("door")},
                      {"payload_on", QStringLiteral("ON")},
                      {"payload_off", QStringLiteral("OFF")},
                      {"name", QStringLiteral("Door")}}},
                    {"homeassistant/event/zemra/zone_0_alarm/config",
                     {{"state_topic", QStringLiteral("zemra/zone/0/event")},
                      {"event_types", strings({"alarm", "ended", "cleared"})}}},
                    {"homeassistant/image/zemra/zone_0_snapshot/config",
                     {{"image_topic", QStringLiteral("zemra/zone/0/snapshot")},
                      {"content_type", QStringLiteral("image/jpeg")}}}}},
        ConfigCase{"Terminal", ThingRef::terminal(QStringLiteral("COM2:")), "zemra_house",
                   {{"homeassistant/binary_sensor/zemra/terminal_COM2_3a/config",
                     {{"state_topic", QStringLiteral("zemra/terminal/COM2_3a/state")},
                      {"device_class", QStringLiteral("connectivity")}}}}},
        ConfigCase{"Notices", ThingRef::notices(), "zemra_house",
                   {{"homeassistant/sensor/zemra/notice/config",
                     {{"state_topic", QStringLiteral("zemra/house/notice/state")}}},
                    {"homeassistant/sensor/zemra/event_log/config",
                     {{"state_topic", QStringLiteral("zemra/house/log/state")}}}}},
        ConfigCase{"Player", ThingRef::player(), "zemra_house",
                   {{"homeassistant/button/zemra/music_play/config",
                     {{"command_topic", QStringLiteral("zemra/music/play/set")}, {"payload_press", QStringLiteral("PRESS")}}},
                    {"homeassistant/button/zemra/music_pause/config",
                     {{"command_topic", QStringLiteral("zemra/music/pause/set")}}},
                    {"homeassistant/button/zemra/music_next/config",
                     {{"command_topic", QStringLiteral("zemra/music/next/set")}}},
                    {"homeassistant/button/zemra/music_previous/config",
                     {{"command_topic", QStringLiteral("zemra/music/previous/set")}}},
                    {"homeassistant/number/zemra/music_volume/config",
                     {{"command_topic", QStringLiteral("zemra/music/volume/set")},
                      {"state_topic", QStringLiteral("zemra/music/volume/state")},
                      {"min", 0},
                      {"max", 100}}},
                    {"homeassistant/sensor/zemra/music_track/config",
                     {{"state_topic", QStringLiteral("zemra/music/track/state")}}}}}),
    testcases::CaseName{});

// ---- the whole house ---------------------------------------------------------------------------

TEST(Discovery, TheHouseHoldsEveryThingOnceAndNothingElse)
{
    HouseFixture f;
    const QList<ThingRef> things = f.discovery.things(f.house);
    const QList<ThingRef> expected = {
        ThingRef::device(0),     ThingRef::device(1),     ThingRef::device(5),
        ThingRef::device(1000),  ThingRef::device(2001),  ThingRef::device(2002),
        ThingRef::scene(0),      ThingRef::scene(3),      ThingRef::armingGroup(0),
        ThingRef::armingGroup(1), ThingRef::zone(0),      ThingRef::zone(1),
        ThingRef::terminal(QStringLiteral("10.0.0.5")), ThingRef::terminal(QStringLiteral("COM2:")),
        ThingRef::notices(),     ThingRef::player()};
    EXPECT_EQ(things, expected) << "key fob buttons are no defence zones";

    // Duplicates collapse in a set, so the sizes equal the count of configs just when no id or
    // topic occurs twice. The count goes by config and not by thing, as a zone has three and the
    // player six. A missing id is read as empty text and shows up here once two configs lack it.
    QSet<QString> uniqueIds;
    QSet<QByteArray> topics;
    int configs = 0;
    for (const ThingRef &thing : things) {
        for (const auto &config : f.describe(thing).configs) {
            ++configs;
            uniqueIds.insert(bridgetest::jsonObject(config.payload).value(QLatin1String("unique_id")).toString());
            topics.insert(config.topic);
        }
    }
    EXPECT_EQ(uniqueIds.size(), configs);
    EXPECT_EQ(topics.size(), configs);
}

TEST(Discovery, WhatTheHouseLacksHasNoEntities)
{
    HouseFixture f;
    // The entries are missing for different reasons: light 7, scene 9 and zone 5 have no record,
    // 3000 lies beyond the device numbers used here, zone 7000 has a record but is a key fob
    // button, and there is no group 2. In each case the answer is an empty optional, not a set of
    // empty messages.
    for (const ThingRef &thing : {ThingRef::device(7), ThingRef::device(3000), ThingRef::scene(9), ThingRef::zone(5),
                                  ThingRef::zone(7000), ThingRef::terminal(QStringLiteral("10.0.0.9")),
                                  ThingRef::armingGroup(2)})
        EXPECT_FALSE(f.discovery.describe(thing, f.house, f.states).has_value()) << static_cast<int>(thing.kind) << thing.id;
}

TEST(Discovery, DevicesSitInTheirRoomsAndTheRoomsInTheHouse)
{
    HouseFixture f;
    // Reads the block from the thing's first config, so a thing passed in here must have at least
    // one.
    const auto deviceBlock = [&f](const ThingRef &thing) {
        return bridgetest::jsonObject(f.describe(thing).configs.first().payload).value(QLatin1String("device")).toObject();
    };
    const QJsonObject hall = deviceBlock(ThingRef::device(1000));
    EXPECT_EQ(hall.value(QLatin1String("name")).toString(), QStringLiteral("Hall"));
    EXPECT_EQ(hall.value(QLatin1String("suggested_area")).toString(), QStringLiteral("Hall"));
    // Links the room's device to the house's, so that Home Assistant shows the two as connected.
    EXPECT_EQ(hall.value(QLatin1String("via_device")).toString(), QStringLiteral("zemra_house"));
    // A room the room table lacks still gets a device of its own.
    const QJsonObject unknown = deviceBlock(ThingRef::device(5));
    // The substitute name uses the room's number as it is, 9, whereas an unnamed scene gets its
    // number plus one.
    EXPECT_EQ(unknown.value(QLatin1String("name")).toString(), QStringLiteral("Room 9"));
    EXPECT_EQ(unknown.value(QLatin1String("identifiers")).toArray().first().toString(), QStringLiteral("zemra_room_9"));
    const QJsonObject house = deviceBlock(ThingRef::zone(1));
    EXPECT_EQ(house.value(QLatin1String("name")).toString(), QStringLiteral("Our house"));
    EXPECT_FALSE(house.value(QLatin1String("sw_version")).toString().isEmpty());
    // The house is the top of the tree, so it must not point to another device.
    EXPECT_FALSE(house.contains(QLatin1String("via_device")));
    EXPECT_TRUE(home::bridge::Discovery::isInRoom(ThingRef::device(1000), f.house, 0));
    EXPECT_FALSE(home::bridge::Discovery::isInRoom(ThingRef::device(1), f.house, 0));
}

TEST(Discovery, TheSettingDecidesWhetherArmingAsksForACode)
{
    HouseFixture f;
    const Discovery asking(options(true));
    // The config is copied here. A reference would point into the temporary optional, which is
    // gone at the end of this statement.
    const auto config = asking.describe(ThingRef::armingGroup(0), f.house, f.states)->configs.first();
    EXPECT_EQ(bridgetest::jsonObject(config.payload).value(QLatin1String("code_arm_required")), QJsonValue(true));
}

TEST(Discovery, ABaseWithLevelsGivesANodeIdWithoutThem)
{
    // A discovery topic has one level for the node id, so the slash in the base turns into an
    // underscore, giving home_zemra-1; the hyphen may stay. The entity's own topics keep the base
    // with its levels.
    const TopicLayout topics(QStringLiteral("home/zemra-1"), QStringLiteral("ha"));
    EXPECT_EQ(topics.nodeId(), QByteArray("home_zemra-1"));
    EXPECT_EQ(topics.config("light", "light_0"), QByteArray("ha/light/home_zemra-1/light_0/config"));
    EXPECT_EQ(topics.entity("light", 0, "set"), QByteArray("home/zemra-1/light/0/set"));
}

TEST(Discovery, TerminalKeysThatLookAlikeGetTopicsOfTheirOwn)
{
    // A dot is written as _2e, so the key a.b becomes a_2eb, which is also a key in this list. The
    // underscore therefore has to be escaped too, or the two terminals would share their topics.
    // The last key brings in a letter outside ASCII.
    const QList<QString> keys = {QStringLiteral("a.b"), QStringLiteral("a_b"), QStringLiteral("a_2eb"),
                                 QStringLiteral("a b"), QStringLiteral("ä")};
    QSet<QByteArray> escaped;
    for (const QString &key : keys) {
        const QByteArray level = TopicLayout::escapedKey(key);
        escaped.insert(level);
        // The cast is needed because isalnum is undefined for negative values, which the bytes of
        // a non-ASCII letter have where char is signed.
        for (const char c : level)
            EXPECT_TRUE(std::isalnum(static_cast<unsigned char>(c)) || c == '_') << level.constData();
    }
    EXPECT_EQ(escaped.size(), keys.size());
}

// ---- states --------------------------------------------------------------------------------------

struct StateCase
{
    const char *name;
    std::function<void(ObservedStates &)> observe;
    ThingRef thing;
    const char *topic;
    // Empty: no state is published on the topic.
    QByteArray payload;
};

class DiscoveryState : public ::testing::TestWithParam<StateCase>
{
};

TEST_P(DiscoveryState, IsWhatTheBridgeSentOrSaw)
{
    const StateCase &c = GetParam();
    HouseFixture f;
    if (c.observe)
        c.observe(f.states);
    // These starting values are what a topic without a state leaves behind: an empty payload,
    // which equals the case's empty one, and a flag that passes the last check.
    QByteArray payload;
    bool retained = true;
    for (const auto &state : f.describe(c.thing).states)
        if (state.topic == c.topic) {
            payload = state.payload;
            retained = state.retain;
        }
    // JSON is compared as objects, so the order of the keys is free. Plain texts and the picture's
    // bytes, which begin with 0xff and not with a brace, are compared byte by byte.
    if (c.payload.startsWith('{'))
        EXPECT_EQ(bridgetest::jsonObject(payload), bridgetest::jsonObject(c.payload)) << payload.constData();
    else
        EXPECT_EQ(payload, c.payload);
    EXPECT_TRUE(retained);
}

// A light or a volume that was not observed has no state, while a zone is OFF until an alarm is
// raised. The level of 40 is left out while the light is off and returns when it is switched on. A
// light that does not dim reports the mode onoff. A notice of 300 characters is cut to 255, the
// longest state Home Assistant accepts. The snapshot is given with its length, 2 + 4 = 6 bytes,
// and must come through unchanged.
INSTANTIATE_TEST_SUITE_P(
    Things, DiscoveryState,
    ::testing::Values(
        StateCase{"LightNeverCommanded", {}, ThingRef::device(0), "zemra/light/0/state", {}},
        StateCase{"LightDimmed", [](ObservedStates &s) { s.setDimmed(0, 40); }, ThingRef::device(0),
                  "zemra/light/0/state", R"({"state":"ON","brightness":40,"color_mode":"brightness"})"},
        StateCase{"DimmedLightSwitchedOffAndOn",
                  [](ObservedStates &s) {
                      // The level has to survive the switching off, or the light would come back
                      // on without a brightness.
                      s.setDimmed(0, 40);
                      s.setSwitched(0, false);
                      s.setSwitched(0, true);
                  },
                  ThingRef::device(0), "zemra/light/0/state",
                  R"({"state":"ON","brightness":40,"color_mode":"brightness"})"},
        StateCase{"LightOff", [](ObservedStates &s) { s.setDimmed(0, 40), s.setSwitched(0, false); },
                  ThingRef::device(0), "zemra/light/0/state", R"({"state":"OFF"})"},
        StateCase{"PlainLightOn", [](ObservedStates &s) { s.setSwitched(1, true); }, ThingRef::device(1),
                  "zemra/light/1/state", R"({"state":"ON","color_mode":"onoff"})"},
        StateCase{"CurtainOpened", [](ObservedStates &s) { s.setSwitched(1000, true); }, ThingRef::device(1000),
                  "zemra/curtain/0/state", "open"},
        StateCase{"CurtainClosed", [](ObservedStates &s) { s.setSwitched(1000, false); }, ThingRef::device(1000),
                  "zemra/curtain/0/state", "closed"},
        StateCase{"CurtainStopped", [](ObservedStates &s) { s.setStopped(1000); }, ThingRef::device(1000),
                  "zemra/curtain/0/state", "stopped"},
        StateCase{"ApplianceOn", [](ObservedStates &s) { s.setSwitched(2001, true); }, ThingRef::device(2001),
                  "zemra/appliance/1/state", "ON"},
        StateCase{"ZoneQuiet", {}, ThingRef::zone(0), "zemra/zone/0/state", "OFF"},
        StateCase{"ZoneInAlarm", [](ObservedStates &s) { s.raiseAlarm(0, QStringLiteral("2014-06-27 12:34:56")); },
                  ThingRef::zone(0), "zemra/zone/0/state", "ON"},
        StateCase{"ZoneAlarmOver",
                  [](ObservedStates &s) {
                      // With kAllZones in place of a zone number, the call ends the alarm of zone
                      // 0 without naming it.
                      s.raiseAlarm(0, QStringLiteral("2014-06-27 12:34:56"));
                      s.endAlarm(home::kAllZones);
                  },
                  ThingRef::zone(0), "zemra/zone/0/state", "OFF"},
        StateCase{"ZoneSnapshot", [](ObservedStates &s) { s.setSnapshot(0, QByteArray("\xff\xd8jpeg", 6)); },
                  ThingRef::zone(0), "zemra/zone/0/snapshot", QByteArray("\xff\xd8jpeg", 6)},
        StateCase{"NoSnapshotYet", {}, ThingRef::zone(0), "zemra/zone/0/snapshot", {}},
        StateCase{"TerminalConnected", {}, ThingRef::terminal(QStringLiteral("COM2:")), "zemra/terminal/COM2_3a/state", "ON"},
        StateCase{"TerminalConnecting", {}, ThingRef::terminal(QStringLiteral("10.0.0.5")),
                  "zemra/terminal/10_2e0_2e0_2e5/state", "OFF"},
        StateCase{"Notice", [](ObservedStates &s) { s.notice = QStringLiteral("Door open"); }, ThingRef::notices(),
                  "zemra/house/notice/state", "Door open"},
        StateCase{"LongNoticeIsCut", [](ObservedStates &s) { s.notice = QString(300, QLatin1Char('x')); },
                  ThingRef::notices(), "zemra/house/notice/state", QByteArray(255, 'x')},
        StateCase{"LastLogEntry", [](ObservedStates &s) { s.lastLogEntry = QStringLiteral("08:00 root: first"); },
                  ThingRef::notices(), "zemra/house/log/state", "08:00 root: first"},
        StateCase{"VolumeUnknown", {}, ThingRef::player(), "zemra/music/volume/state", {}},
        StateCase{"Volume", [](ObservedStates &s) { s.volume = 35; }, ThingRef::player(), "zemra/music/volume/state", "35"},
        StateCase{"Track", [](ObservedStates &s) { s.track = QStringLiteral("a.mp3"); }, ThingRef::player(),
                  "zemra/music/track/state", "a.mp3"}),
    testcases::CaseName{});

// ---- the arming groups ----------------------------------------------------------------------------

struct ArmingCase
{
    const char *name;
    std::vector<int> armedZones;
    std::vector<int> zonesInAlarm;
    bool pending;
    const char *indoor;
};

class ArmingState : public ::testing::TestWithParam<ArmingCase>
{
};

// The state is worked out from three things: the armed flags in the mirror, and the alarms and the
// pending mark in the observed states. The case's zone numbers must be among 0 to 3, since the
// armed ones are looked up and changed through the pointer found.
TEST_P(ArmingState, FollowsTheGroupsZonesAlarmsAndCommands)
{
    const ArmingCase &c = GetParam();
    home::Mirror house;
    // Indoor zones 0 and 2, outdoor zone 1, and zone 3 permanent.
    house.zones.insertOrReplace(0, bridgetest::zone(0, {}, home::ZoneClass::Indoor, 0));
    house.zones.insertOrReplace(1, bridgetest::zone(1, {}, home::ZoneClass::Outdoor, 0));
    house.zones.insertOrReplace(2, bridgetest::zone(2, {}, home::ZoneClass::Indoor, 0));
    // Armed from the start, so every case also proves that a permanent zone does not count for the
    // indoor group. If it did, the case with nothing armed would not give disarmed.
    house.zones.insertOrReplace(3, bridgetest::zone(3, {}, home::ZoneClass::Permanent, 0, true));
    ObservedStates states;
    for (int id : c.armedZones)
        house.zones.findForUpdate(id)->setArmedState(1);
    for (int id : c.zonesInAlarm)
        states.raiseAlarm(id, QStringLiteral("2014-06-27 12:34:56"));
    states.setPending(home::Mirror::kIndoorGroup, c.pending);
    EXPECT_EQ(Discovery::armingState(home::Mirror::kIndoorGroup, house, states), QByteArray(c.indoor));
}

// An alarm in the group comes first: zone 2 in alarm gives triggered although a command is pending
// and both zones are armed. A pending command shows in place of disarmed. Without either, the
// flags decide: 0 and 2 armed is armed_away, 2 alone armed_custom_bypass, none disarmed. Zones 1
// and 3 change nothing here, whether armed or in alarm.
INSTANTIATE_TEST_SUITE_P(Groups, ArmingState,
                         ::testing::Values(ArmingCase{"NothingArmed", {}, {}, false, "disarmed"},
                                           ArmingCase{"EveryZoneArmed", {0, 2}, {}, false, "armed_away"},
                                           ArmingCase{"SomeZonesArmed", {2}, {}, false, "armed_custom_bypass"},
                                           ArmingCase{"OtherGroupsZonesDoNotCount", {1, 3}, {}, false, "disarmed"},
                                           ArmingCase{"CommandNotAnswered", {}, {}, true, "pending"},
                                           ArmingCase{"AlarmInTheGroup", {0, 2}, {2}, true, "triggered"},
                                           ArmingCase{"AlarmInAnotherGroup", {0, 2}, {1, 3}, false, "armed_away"}),
                         testcases::CaseName{});

TEST(ArmingState, AGroupWithoutZonesIsDisarmed)
{
    // That every zone is armed is true of an empty group, so a plain check of that kind would
    // answer armed_away. The group needs at least one armed zone for that.
    EXPECT_EQ(Discovery::armingState(home::Mirror::kOutdoorGroup, home::Mirror{}, ObservedStates{}), QByteArray("disarmed"));
}

TEST(Discovery, DetectorTypesGiveTheirDeviceClasses)
{
    // Numbers without a class, such as 10 and the negative -1, give an empty text and not some
    // fallback class.
    const std::pair<int, const char *> types[] = {{0, "motion"}, {1, "smoke"},  {2, "door"},
                                                  {3, "window"}, {4, "gas"},    {7, "safety"},
                                                  {9, "vibration"}, {10, ""},   {-1, ""}};
    for (const auto &[type, deviceClass] : types)
        EXPECT_EQ(Discovery::zoneDeviceClass(type), QLatin1String(deviceClass)) << type;
}

TEST(Discovery, AnAlarmIsAnEventThatIsNotKept)
{
    HouseFixture f;
    const auto event = f.discovery.zoneEvent(1, QStringLiteral("alarm"), QStringLiteral("2014-06-27 12:34:56"));
    EXPECT_EQ(event.topic, QByteArray("zemra/zone/1/event"));
    // A retained event would be delivered again at a new subscription, and Home Assistant would
    // take an old alarm for a new one.
    EXPECT_FALSE(event.retain);
    // Comparing whole objects also catches a field too many. The time goes out as the text it came
    // in.
    EXPECT_EQ(bridgetest::jsonObject(event.payload),
              (QJsonObject{{QStringLiteral("event_type"), QStringLiteral("alarm")},
                           {QStringLiteral("time"), QStringLiteral("2014-06-27 12:34:56")}}));
}

} // namespace
