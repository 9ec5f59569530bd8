#include "mirror/Mirror.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using home::Mirror;

namespace {

// Everything except the class and the armed byte is zero, so a test that fails points at one of
// these two.
wire::ZoneRecord zoneOfClass(int zoneClass, std::uint8_t armed = 0)
{
    wire::ZoneRecord zone{};
    zone.zoneClass = zoneClass;
    zone.armed = armed;
    return zone;
}

// Keys are collected in the order the table yields them and are not sorted here, so comparing the
// result also checks the walk order.
template<typename Table>
auto keysOf(const Table &table)
{
    std::vector<typename Table::Map::key_type> keys;
    for (const auto &[key, value] : table)
        keys.push_back(key);
    return keys;
}

} // namespace

TEST(MirrorTable, LookupOfAbsentKeyCreatesNothing)
{
    Mirror mirror;
    EXPECT_EQ(mirror.devices.find(1005), nullptr);
    EXPECT_FALSE(mirror.devices.contains(1005));
    // Counted after both lookups: had either of them inserted an empty record, this would be 1.
    EXPECT_EQ(mirror.devices.count(), 0);
}

TEST(MirrorTable, InsertOrReplaceKeepsExactlyTheLastValue)
{
    Mirror mirror;
    wire::RoomRecord first{};
    wire::writeText(first.name, QStringLiteral("hall"));
    wire::RoomRecord second{};
    wire::writeText(second.name, QStringLiteral("kitchen"));

    mirror.rooms.insertOrReplace(3, first);
    mirror.rooms.insertOrReplace(3, second);

    ASSERT_EQ(mirror.rooms.count(), 1);
    EXPECT_EQ(mirror.rooms.find(3)->name(), QStringLiteral("kitchen"));
    mirror.rooms.remove(3);
    mirror.rooms.remove(3); // an absent key is no error
    EXPECT_TRUE(mirror.rooms.isEmpty());
}

TEST(MirrorTable, RecordsKeepEveryWireByte)
{
    // Fields the client does not know must go back to the server unchanged.
    Mirror mirror;
    wire::ZoneRecord zone{};
    zone.reserved52 = -1;
    zone.reserved61 = 0x5a;
    zone.camera[30] = 'x'; // not even terminated
    mirror.zones.insertOrReplace(9, zone);
    EXPECT_EQ(std::memcmp(&mirror.zones.find(9)->wireRecord(), &zone, sizeof zone), 0);
}

TEST(MirrorTable, IntegerKeysWalkInNumericOrder)
{
    Mirror mirror;
    // Inserted out of order on purpose. Sorted as text, 2005 would come before 63, and sorted as
    // unsigned numbers, -1 would come last.
    for (int id : {7001, 12, -1, 2005, 0, 63})
        mirror.zones.insertOrReplace(id, zoneOfClass(0));
    EXPECT_EQ(keysOf(mirror.zones), (std::vector<int>{-1, 0, 12, 63, 2005, 7001}));
}

TEST(MirrorTable, StringKeysWalkByUtf16CodeUnits)
{
    // Upper case sorts before lower case, and a non-ASCII letter after both.
    Mirror mirror;
    // The first letters have the codes 0x5A for Z, 0x41 for A, 0x61 for a, 0x62 for b and 0xE9 for
    // the accented e. A locale-aware comparison would put the two spellings of anna side by side
    // instead.
    for (const char16_t *name : {u"bob", u"\u00e9mile", u"Zoe", u"anna", u"Anna"})
        mirror.users.insertOrReplace(QString::fromUtf16(name), home::UserRecord{});
    const std::vector<QString> expected = {QStringLiteral("Anna"), QStringLiteral("Zoe"),
                                           QStringLiteral("anna"), QStringLiteral("bob"),
                                           QString::fromUtf16(u"\u00e9mile")};
    EXPECT_EQ(keysOf(mirror.users), expected);
}

TEST(MirrorTimers, StoreCreatesAnAbsentTimerAndOverwritesAPresentOne)
{
    Mirror mirror;
    wire::TimerRecord morning{};
    wire::writeText(morning.times[0], QStringLiteral("0730"));
    mirror.storeTimer(3000, morning);
    ASSERT_NE(mirror.timers.find(3000), nullptr);

    wire::TimerRecord evening{};
    wire::writeText(evening.times[0], QStringLiteral("2100"));
    mirror.storeTimer(3000, evening);
    EXPECT_EQ(wire::readText(mirror.timers.find(3000)->wireRecord().times[0]), QStringLiteral("2100"));
    EXPECT_EQ(mirror.timers.count(), 1);
}

TEST(MirrorDevices, APlaceKeepsTheRoomsNameApartFromTheDevicesName)
{
    Mirror mirror;
    wire::RoomRecord room{};
    wire::writeText(room.name, QStringLiteral("Living room"));
    mirror.rooms.insertOrReplace(2, room);
    const auto addDevice = [&](int key, const char *roomText, const char *name) {
        wire::DeviceRecord device{};
        wire::writeText(device.room, QString::fromLatin1(roomText));
        wire::writeText(device.name, QString::fromLatin1(name));
        mirror.devices.insertOrReplace(key, device);
    };
    addDevice(0, "2", "Ceiling light");
    addDevice(1, "9", "Porch light"); // no such room
    addDevice(2, "x", "Lamp");        // no room number

    EXPECT_EQ(mirror.devicePlace(0), QStringLiteral("Living room\nCeiling light"));
    EXPECT_EQ(mirror.devicePlace(1), QStringLiteral("Porch light"));
    EXPECT_EQ(mirror.devicePlace(2), QStringLiteral("Lamp"));
    EXPECT_EQ(mirror.devicePlace(3), std::nullopt);
    EXPECT_EQ(mirror.rooms.count(), 1) << "looking up changes no table";
}

TEST(MirrorMusic, AppendKeepsArrivalOrderAndDuplicates)
{
    Mirror mirror;
    mirror.appendTrack(2, QStringLiteral("a.mp3"));
    mirror.appendTrack(2, QStringLiteral("b.mp3"));
    mirror.appendTrack(2, QStringLiteral("a.mp3"));
    // A track may stand in a list twice, so the list must neither merge equal names nor sort them.
    EXPECT_EQ(*mirror.musicLists.find(2),
              (QStringList{QStringLiteral("a.mp3"), QStringLiteral("b.mp3"), QStringLiteral("a.mp3")}));
}

TEST(MirrorMusic, RemoveTakesOnlyTheFirstOccurrenceAndIgnoresAbsentNames)
{
    Mirror mirror;
    for (const char *name : {"a", "b", "a"})
        mirror.appendTrack(6, QString::fromLatin1(name));
    // From a, b, a this leaves b, a. Removing the last match would leave a, b, and removing each
    // match would leave b alone.
    mirror.removeTrack(6, QStringLiteral("a"));
    mirror.removeTrack(6, QStringLiteral("zzz"));
    mirror.removeTrack(4, QStringLiteral("a")); // no such list: nothing, and no list made
    EXPECT_EQ(*mirror.musicLists.find(6), (QStringList{QStringLiteral("b"), QStringLiteral("a")}));
    EXPECT_FALSE(mirror.musicLists.contains(4));
}

// ---- arming ------------------------------------------------------------------------

TEST(MirrorArming, GroupArmingTouchesOnlyDefenceZonesOfThatClass)
{
    Mirror mirror;
    mirror.zones.insertOrReplace(0, zoneOfClass(Mirror::kIndoorGroup));
    mirror.zones.insertOrReplace(5, zoneOfClass(Mirror::kOutdoorGroup));
    mirror.zones.insertOrReplace(63, zoneOfClass(Mirror::kOutdoorGroup));
    mirror.zones.insertOrReplace(64, zoneOfClass(Mirror::kOutdoorGroup));
    mirror.zones.insertOrReplace(7000, zoneOfClass(Mirror::kOutdoorGroup));
    mirror.zones.insertOrReplace(9, zoneOfClass(2)); // permanent

    // Notice value 1001: group 1 (outdoor), state 1 (armed).
    mirror.SetGroupArmed(1001 / 1000, 1001 % 1000);

    EXPECT_EQ(mirror.zones.find(5)->wireRecord().armed, 1);
    EXPECT_EQ(mirror.zones.find(63)->wireRecord().armed, 1);
    EXPECT_EQ(mirror.zones.find(0)->wireRecord().armed, 0);
    EXPECT_EQ(mirror.zones.find(64)->wireRecord().armed, 0);
    EXPECT_EQ(mirror.zones.find(7000)->wireRecord().armed, 0);
    EXPECT_EQ(mirror.zones.find(9)->wireRecord().armed, 0);

    mirror.SetGroupArmed(1, 0);
    EXPECT_EQ(mirror.zones.find(5)->wireRecord().armed, 0);
}

TEST(MirrorArming, SetArmedOfAbsentZoneAddsNothing)
{
    Mirror mirror;
    EXPECT_FALSE(mirror.setArmed(4, 1));
    EXPECT_TRUE(mirror.zones.isEmpty());
    mirror.zones.insertOrReplace(4, zoneOfClass(0));
    EXPECT_TRUE(mirror.setArmed(4, 1));
    EXPECT_EQ(mirror.zones.find(4)->wireRecord().armed, 1);
}

// One flip case: the armed byte before, the byte the map holds for that zone, and the armed byte
// expected afterwards.
struct ArmMapCase
{
    const char *name;
    std::uint8_t armedBefore;
    std::uint8_t mapByte;
    std::uint8_t armedAfter;
};

class ZoneArmMapFlip : public ::testing::TestWithParam<ArmMapCase>
{
};

TEST_P(ZoneArmMapFlip, ArmedByteFlipsWhenItDiffersFromTheMap)
{
    const ArmMapCase &c = GetParam();
    Mirror mirror;
    mirror.zones.insertOrReplace(17, zoneOfClass(0, c.armedBefore));
    std::array<std::uint8_t, Mirror::kDefenceZoneCount> states{};
    states[17] = c.mapByte;
    mirror.applyZoneArmMap(states);
    EXPECT_EQ(mirror.zones.find(17)->wireRecord().armed, c.armedAfter);
}

// The two odd cases show that the map byte is compared, not copied. Armed 0 against map 2 differs,
// so it flips to 1, not 2. Armed 5 against map 1 differs as well, so it flips to 0 although the
// map byte is not zero.
INSTANTIATE_TEST_SUITE_P(
    Mirror, ZoneArmMapFlip,
    ::testing::Values(ArmMapCase{"DisarmedToArmed", 0, 1, 1},
                      ArmMapCase{"ArmedToDisarmed", 1, 0, 0},
                      ArmMapCase{"ArmedStaysArmed", 1, 1, 1},
                      ArmMapCase{"DisarmedStaysDisarmed", 0, 0, 0},
                      ArmMapCase{"OddMapByteStillFlipsToOne", 0, 2, 1},
                      ArmMapCase{"OddArmedByteFlipsToZero", 5, 1, 0}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(MirrorArming, ZoneArmMapLeavesRemoteButtonsAndStrayIdsAlone)
{
    Mirror mirror;
    mirror.zones.insertOrReplace(7003, zoneOfClass(0, 0));
    mirror.zones.insertOrReplace(-2, zoneOfClass(0, 0));
    mirror.zones.insertOrReplace(64, zoneOfClass(0, 0));
    std::array<std::uint8_t, Mirror::kDefenceZoneCount> states;
    states.fill(1);
    mirror.applyZoneArmMap(states);
    for (int id : {7003, -2, 64})
        EXPECT_EQ(mirror.zones.find(id)->wireRecord().armed, 0) << id;
}

TEST(MirrorLifecycle, ConnectionLossKeepsRoomsPicturesArmingAndTypeNames)
{
    Mirror mirror;
    mirror.users.insertOrReplace(QStringLiteral("anna"), home::UserRecord{});
    mirror.terminals.insertOrReplace(QStringLiteral("cam"), home::TerminalRecord{});
    mirror.devices.insertOrReplace(1, wire::DeviceRecord{});
    mirror.scenes.insertOrReplace(1, wire::SceneRecord{});
    mirror.timers.insertOrReplace(1, wire::TimerRecord{});
    mirror.zones.insertOrReplace(1, wire::ZoneRecord{});
    mirror.appendTrack(0, QStringLiteral("song"));
    mirror.rooms.insertOrReplace(1, wire::RoomRecord{});
    mirror.pendingPictures << QStringLiteral("alarm/p.jpg");
    // Two different values, so that a reset or a mix-up of the two states would show.
    mirror.indoorArmState = 3;
    mirror.outdoorArmState = 4;
    mirror.zoneTypeNames << QStringLiteral("Gas");

    // Every table was filled beforehand, so an empty one afterwards can only come from this call.
    mirror.clearOnConnectionLoss();

    EXPECT_TRUE(mirror.users.isEmpty());
    EXPECT_TRUE(mirror.terminals.isEmpty());
    EXPECT_TRUE(mirror.devices.isEmpty());
    EXPECT_TRUE(mirror.scenes.isEmpty());
    EXPECT_TRUE(mirror.timers.isEmpty());
    EXPECT_TRUE(mirror.zones.isEmpty());
    EXPECT_TRUE(mirror.musicLists.isEmpty());
    // From here on the checks cover what must outlive the connection.
    EXPECT_EQ(mirror.rooms.count(), 1);
    EXPECT_EQ(mirror.pendingPictures.size(), 1);
    EXPECT_EQ(mirror.indoorArmState, 3);
    EXPECT_EQ(mirror.outdoorArmState, 4);
    EXPECT_EQ(mirror.zoneTypeNames.size(), 1);
}
