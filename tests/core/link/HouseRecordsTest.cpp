// The house's records read the server's bytes in the house's terms, and a
// record changed through its setters goes back with every other byte the
// server sent.
#include "mirror/HouseRecords.h"

#include <gtest/gtest.h>

#include <QByteArray>

#include <cstring>
#include <optional>

namespace {

// Every byte of a record set to a pattern no field takes by default, so that
// a setter that touches a byte outside its field shows.
template<typename Record>
Record patterned()
{
    Record record;
    auto *bytes = reinterpret_cast<unsigned char *>(&record);
    // The values run from 0x41 to 0x57 and start again every 23 bytes, so offset 22 holds 0x57 and
    // offset 23 holds 0x41. None of them is zero, which also leaves the text fields without an
    // ending.
    for (std::size_t i = 0; i < sizeof record; ++i)
        bytes[i] = static_cast<unsigned char>(0x41 + i % 23);
    return record;
}

template<typename Record>
QByteArray bytesOf(const Record &record)
{
    return QByteArray(reinterpret_cast<const char *>(&record), sizeof record);
}

// The offsets at which two records differ.
template<typename Record>
std::vector<std::size_t> changedOffsets(const Record &before, const Record &after)
{
    std::vector<std::size_t> offsets;
    const auto *a = reinterpret_cast<const unsigned char *>(&before);
    const auto *b = reinterpret_cast<const unsigned char *>(&after);
    for (std::size_t i = 0; i < sizeof before; ++i) {
        if (a[i] != b[i])
            offsets.push_back(i);
    }
    return offsets;
}

// The range is half open: with first 10 and size 4, offsets 10 to 13 pass and 14 fails. An empty
// list passes too, so a caller that needs a change to have happened must check for one separately.
bool onlyWithin(const std::vector<std::size_t> &offsets, std::size_t first, std::size_t size)
{
    for (std::size_t offset : offsets) {
        if (offset < first || offset >= first + size)
            return false;
    }
    return true;
}

TEST(HouseRecords, SettersChangeOnlyTheirOwnFields)
{
    const wire::ZoneRecord zoneBytes = patterned<wire::ZoneRecord>();
    home::Zone zone(zoneBytes);
    zone.setName(QStringLiteral("Hall"));
    auto changed = changedOffsets(zoneBytes, zone.wireRecord());
    // onlyWithin accepts an empty list, so a setName that did nothing would go unnoticed without
    // this line.
    EXPECT_FALSE(changed.empty());
    EXPECT_TRUE(onlyWithin(changed, offsetof(wire::ZoneRecord, name), 40));

    // Start again from the same bytes, or the changed name would count among the offsets of the
    // next setter.
    zone = home::Zone(zoneBytes);
    // Asking for the opposite of the present value makes a change certain, whatever bit the
    // pattern holds. The field is two bytes wide, yet one flag may alter only one of them.
    zone.setNotifies(home::ZoneNotification::Sms, !zone.notifies(home::ZoneNotification::Sms));
    changed = changedOffsets(zoneBytes, zone.wireRecord());
    ASSERT_EQ(changed.size(), 1u);
    EXPECT_TRUE(onlyWithin(changed, offsetof(wire::ZoneRecord, notificationFlags), 2));

    zone = home::Zone(zoneBytes);
    // The row writes through to the zone it came from. It holds one character for each device, so
    // index 3 must change the byte at offset 3 of curtainLinkage and no other.
    EXPECT_TRUE(zone.linkage(home::DeviceCategory::Curtain).set(3, home::DeviceState::Off));
    changed = changedOffsets(zoneBytes, zone.wireRecord());
    EXPECT_EQ(changed, std::vector<std::size_t>{offsetof(wire::ZoneRecord, curtainLinkage) + 3});

    const wire::DeviceRecord deviceBytes = patterned<wire::DeviceRecord>();
    home::Device device(deviceBytes);
    device.setCameraKey(QStringLiteral("192.168.1.20"));
    changed = changedOffsets(deviceBytes, device.wireRecord());
    EXPECT_TRUE(onlyWithin(changed, offsetof(wire::DeviceRecord, camera), 32));
    // The offsets alone would also pass for a setter that wrote nothing, so the text is read back.
    EXPECT_EQ(device.cameraKey(), QStringLiteral("192.168.1.20"));

    const wire::SceneRecord sceneBytes = patterned<wire::SceneRecord>();
    home::Scene scene(sceneBytes);
    scene.setName(QStringLiteral("Evening"));
    changed = changedOffsets(sceneBytes, scene.wireRecord());
    EXPECT_TRUE(onlyWithin(changed, offsetof(wire::SceneRecord, name), 20));
}

TEST(HouseRecords, ARecordReadBackUnchangedKeepsEveryByte)
{
    const wire::ZoneRecord zoneBytes = patterned<wire::ZoneRecord>();
    // The pattern leaves the texts without an ending zero, so a constructor or a wireRecord that
    // tidied them up would fail here.
    EXPECT_EQ(bytesOf(home::Zone(zoneBytes).wireRecord()), bytesOf(zoneBytes));
    const wire::TimerRecord timerBytes = patterned<wire::TimerRecord>();
    EXPECT_EQ(bytesOf(home::Timer(timerBytes).wireRecord()), bytesOf(timerBytes));
}

TEST(HouseRecords, TextsWithoutTheirEndingZeroReadWithinTheField)
{
    wire::RoomRecord bytes;
    // With no zero anywhere in the record, a reader that searched for one would run on from the
    // name into the fields behind it. The size of the field has to stop it, after 30 characters.
    std::memset(&bytes, 'x', sizeof bytes);
    const home::Room room(bytes);
    EXPECT_EQ(room.name(), QString(30, QLatin1Char('x')));
    EXPECT_EQ(room.cameraKey(), QString(30, QLatin1Char('x')));
}

TEST(HouseRecords, ASetterShortensAndTellsSo)
{
    home::Room room;
    EXPECT_FALSE(room.setName(QString(40, QLatin1Char('r'))));
    // The name reads as what will travel: 29 bytes and the zero.
    EXPECT_EQ(room.name(), QString(29, QLatin1Char('r')));
    // The shorter name has to replace the long one entirely: without a new ending zero, the old
    // letters would still follow "Kitchen".
    EXPECT_TRUE(room.setName(QStringLiteral("Kitchen")));
    EXPECT_EQ(room.name(), QStringLiteral("Kitchen"));
}

struct DeviceCase
{
    const char *name;
    int category;
    int kind;
    const char *room;
    const char *transceiver;
    bool dims;
    // The id is given only where the number can serve as one: "4" yields 4 for both, while "70000"
    // and "-2" yield a number and no id. A text that is no number yields neither.
    std::optional<int> roomId;
    std::optional<int> roomNumber;
    bool local;
};

class DeviceReading : public ::testing::TestWithParam<DeviceCase>
{
};

TEST_P(DeviceReading, SaysWhatTheDeviceIs)
{
    const DeviceCase &c = GetParam();
    // The braces zero the record, so the fields a case does not set are the same in each run.
    wire::DeviceRecord bytes{};
    bytes.category = c.category;
    bytes.kind = c.kind;
    wire::writeText(bytes.room, QString::fromLatin1(c.room));
    wire::writeText(bytes.transceiver, QString::fromLatin1(c.transceiver));
    const home::Device device(bytes);
    EXPECT_EQ(device.dims(), c.dims);
    EXPECT_EQ(device.roomId(), c.roomId);
    EXPECT_EQ(device.roomNumber(), c.roomNumber);
    EXPECT_EQ(device.usesLocalTransceiver(), c.local);
}

INSTANTIATE_TEST_SUITE_P(
    Devices, DeviceReading,
    ::testing::Values(DeviceCase{"DimmingLight", 0, 1, "3", "COM2:", true, 3, 3, true},
                      DeviceCase{"AnyKindButZeroDims", 0, 2, "3", "COM1:", true, 3, 3, true},
                      DeviceCase{"PlainLight", 0, 0, "0", "192.168.1.80", false, 0, 0, false},
                      // An appliance's kind names its pad, never dimming.
                      DeviceCase{"Appliance", 2, 1, "4", "192.168.1.80", false, 4, 4, false},
                      DeviceCase{"RoomBeyondTheIds", 0, 0, "70000", "", false, std::nullopt, 70000, false},
                      DeviceCase{"NegativeRoom", 0, 0, "-2", "", false, std::nullopt, -2, false},
                      DeviceCase{"RoomNoNumber", 0, 0, "hall", "", false, std::nullopt, std::nullopt, false},
                      DeviceCase{"NoRoom", 1, 0, "", "", false, std::nullopt, std::nullopt, false}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(HouseRecords, RemotePadsFollowTheKeyAndTheKind)
{
    struct Case
    {
        int key;
        int kind;
        std::optional<int> pad;
    };
    // The key selects the group of devices, and the kind selects the pad within it. Keys 1000 and
    // 1998 give the curtain pad with kinds 0 and 5 alike, so the kind has no say there, while key
    // 2000 with kind 1 gives pad 1.
    const Case cases[] = {
        {0, 1, std::nullopt},      // a light, even a dimming one, has no pad
        {127, 3, std::nullopt},
        {1000, 0, home::kCurtainPad},
        {1998, 5, home::kCurtainPad},
        {2000, 1, 1},              // an appliance's own pad
        {2005, 7, std::nullopt},   // the appliance kind without a pad
        {2006, 0, 0},
    };
    for (const Case &c : cases)
        EXPECT_EQ(home::remotePadOf(c.key, c.kind), c.pad) << c.key << " kind " << c.kind;
}

TEST(HouseRecords, StateRowsStayInsideTheirField)
{
    home::Scene scene = home::Scene::made();
    // The row is a view on the scene's own bytes: what is set through it below shows in
    // scene.wireRecord(). The scene therefore has to outlive it.
    const home::StateRow zones = scene.states(home::Scene::Row::Zones);
    // 64 bytes: states 0..62 and the zero that ends them.
    EXPECT_EQ(zones.size(), 63);
    EXPECT_EQ(zones.at(62), home::DeviceState::Keep);
    // Index 63 holds the ending zero and lies outside the row, as does -1. Both answer None.
    EXPECT_EQ(zones.at(63), home::DeviceState::None);
    EXPECT_EQ(zones.at(-1), home::DeviceState::None);
    EXPECT_FALSE(zones.set(63, home::DeviceState::On));
    EXPECT_FALSE(zones.set(-1, home::DeviceState::On));
    // None stands for the absence of a state, so writing it is refused even at a valid index.
    EXPECT_FALSE(zones.set(0, home::DeviceState::None));
    EXPECT_EQ(scene.wireRecord().zones[63], '\0');
    EXPECT_TRUE(zones.set(62, home::DeviceState::Cleared));
    EXPECT_EQ(scene.wireRecord().zones[62], 'n');

    // A character the server wrote that the client does not know reads back
    // as it came.
    wire::SceneRecord bytes = scene.wireRecord();
    bytes.lights[4] = 'x';
    const home::Scene foreign(bytes);
    EXPECT_EQ(static_cast<char>(foreign.states(home::Scene::Row::Lights).at(4)), 'x');
}

TEST(HouseRecords, TimerFlagsFillAShortStringWithOff)
{
    wire::TimerRecord bytes{};
    std::memcpy(bytes.weekdays, "11", 3);
    home::Timer timer(bytes);
    // Index 5 lies past the two flags given. The gap at 2, 3 and 4 is filled with '0', for a zero
    // byte left there would end the text before the new flag.
    timer.setOnWeekday(5, true);
    EXPECT_EQ(QByteArray(timer.wireRecord().weekdays), QByteArray("110001"));
    EXPECT_TRUE(timer.onWeekday(5));
    EXPECT_FALSE(timer.onWeekday(3));
    // Outside the week nothing changes.
    timer.setOnWeekday(7, true);
    timer.setOnWeekday(-1, true);
    EXPECT_EQ(QByteArray(timer.wireRecord().weekdays), QByteArray("110001"));
    // Index 7 is the ending zero, which the call for day 7 must not have overwritten.
    EXPECT_EQ(timer.wireRecord().weekdays[7], '\0');
}

TEST(HouseRecords, TimerSlotsReadOnlyTimesOfDay)
{
    struct Case
    {
        const char *text;
        bool hasTime;
        std::optional<int> hour;
        std::optional<int> minute;
    };
    // hasTime only asks whether the slot holds text, so "2400" counts as a time although clockTime
    // refuses it. A reading needs four digits, an hour up to 23 and a minute up to 59.
    const Case cases[] = {
        {"0730", true, 7, 30}, {"2359", true, 23, 59}, {"", false, std::nullopt, std::nullopt},
        {"2400", true, std::nullopt, std::nullopt}, {"0760", true, std::nullopt, std::nullopt},
        {"730", true, std::nullopt, std::nullopt}, {"07:30", true, std::nullopt, std::nullopt},
        {"ab12", true, std::nullopt, std::nullopt},
    };
    for (const Case &c : cases) {
        wire::TimerRecord bytes{};
        wire::writeText(bytes.times[2], QString::fromLatin1(c.text));
        const home::Timer timer(bytes);
        EXPECT_EQ(timer.hasTime(2), c.hasTime) << c.text;
        const auto time = timer.clockTime(2);
        EXPECT_EQ(time.has_value(), c.hour.has_value()) << c.text;
        // EXPECT_EQ lets the test go on after a mismatch, so both optionals are checked before
        // they are read.
        if (time && c.hour) {
            EXPECT_EQ(time->hour, *c.hour) << c.text;
            EXPECT_EQ(time->minute, *c.minute) << c.text;
        }
    }
    home::Timer timer = home::Timer::made();
    EXPECT_FALSE(timer.hasTime(-1));
    EXPECT_FALSE(timer.clockTime(home::Timer::kSlots).has_value());
    // Both parts are padded to two digits. Written as "65", the time would fail the four-digit
    // rule when read back.
    timer.setTime(1, 6, 5);
    EXPECT_EQ(QByteArray(timer.wireRecord().times[1]), QByteArray("0605"));
    timer.clearTime(1);
    EXPECT_FALSE(timer.hasTime(1));
}

TEST(HouseRecords, SettingsGoBackWithTheirTextsEndedInsideTheirFields)
{
    auto message = wire::makeMessage<wire::SystemSettings>();
    std::memset(message.serverText1, 'a', sizeof message.serverText1);
    wire::writeText(message.serverText2, QStringLiteral("kept"));
    message.reserved28[3] = 9;
    const home::ServerSettings settings(message);
    EXPECT_EQ(settings.text1(), QString(21, QLatin1Char('a')));
    // Reading gives all 21 letters, but the message to be sent gives up its last byte for the
    // ending zero, so 20 letters travel. The text that already had its zero and the reserved bytes
    // pass through as they were.
    const wire::SystemSettings sent = settings.wireMessage();
    EXPECT_EQ(sent.serverText1[20], '\0');
    EXPECT_EQ(QByteArray(sent.serverText1), QByteArray(20, 'a'));
    EXPECT_EQ(QByteArray(sent.serverText2), QByteArray("kept"));
    EXPECT_EQ(sent.reserved28[3], 9);
}

TEST(HouseRecords, MadeZonesLeaveEveryDeviceAlone)
{
    // 7 and 8 sit on either side of the point at which the kind turns from 0 to 1.
    for (int id : {0, 7, 8, 63}) {
        const home::Zone zone = home::Zone::made(id);
        EXPECT_EQ(zone.wireRecord().kind, id >= 8 ? 1 : 0) << id;
        EXPECT_EQ(zone.wireRecord().reserved52, -1) << id;
        for (auto category : {home::DeviceCategory::Light, home::DeviceCategory::Curtain, home::DeviceCategory::Appliance}) {
            const home::ConstStateRow row = zone.linkage(category);
            EXPECT_EQ(row.size(), 127);
            EXPECT_EQ(row.at(0), home::DeviceState::Keep);
            EXPECT_EQ(row.at(126), home::DeviceState::Keep);
        }
    }
}

} // namespace
