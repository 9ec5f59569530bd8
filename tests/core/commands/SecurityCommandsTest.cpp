// The security commands without any window: each operation sends the
// server's message with the bytes the server reads, through a real link to
// a scripted server.
#include "SentBytes.h"

#include "commands/Security.h"

#include <gtest/gtest.h>

#include <string>

using namespace commandstest;
using home::SecurityCommands;

namespace {

// Notice (type 3, 36 bytes): subcode at 8, value at 12.
Expected notice(int subcode, int value)
{
    return {3, 36, {i32(8, subcode), i32(12, value)}};
}

// The outdoor group adds 1000 to the arming flag: indoor armed is 1, outdoor armed 1001, outdoor
// disarmed 1000.
constexpr int kGroupArming = 12;
// The value names the zone to clear; -1 stands for all zones.
constexpr int kAlarmCleared = 8;
constexpr int kConfigWindow = 15;
// The value is the zone for a detector, or 7000 plus the button for a fob: button 3 gives 7003.
constexpr int kLearnCode = 5;

// Zone messages (492 bytes): the record from 8 (its name at 12, class at
// 52, device type at 56, wireless code at 64, camera at 457), the zone at 488.
wire::ZoneRecord hallDetector()
{
    wire::ZoneRecord zone{};
    wire::writeText(zone.name, QStringLiteral("Hall"));
    zone.zoneClass = 1;
    zone.deviceType = 4;
    // Its three used bytes all differ, so a wrong byte order would be caught.
    zone.wirelessCode = 0xa1b2c9;
    wire::writeText(zone.camera, QStringLiteral("cam1"));
    return zone;
}

// Type 8 adds, 9 changes. Which one saveZone sends depends on whether the mirror holds this very
// zone number.
Expected zoneSaved(int type, int zoneId)
{
    return {type, 492, {text(12, "Hall"), i32(52, 1), i32(56, 4), i32(64, 0xa1b2c9), text(457, "cam1"),
                        i32(488, zoneId)}};
}

// The record, 488 - 8 = 480 bytes, must be blank; only the number at the end says what goes.
// Forgetting a fob button is the same message with 7000 plus the button.
Expected zoneDeleted(int zoneId)
{
    return {10, 492, {zeros(8, 480), i32(488, zoneId)}};
}

SecurityCommands::ZoneArming someZonesArmed()
{
    SecurityCommands::ZoneArming states{};
    // First, sixth and last of the 64 places, so a shift by one or a missed end would show.
    states[0] = 1;
    states[5] = 1;
    states[63] = 1;
    return states;
}

// Written out by hand and not copied from the states. All 64 bytes after the header are compared,
// so a zone left at 0 that went out armed would fail too.
QByteArray someZonesArmedBytes()
{
    QByteArray bytes(64, '\0');
    bytes[0] = 1;
    bytes[5] = 1;
    bytes[63] = 1;
    return bytes;
}

using Case = CommandCase<SecurityCommands>;

const Case kCases[] = {
    {"IndoorGroupArmed", {}, [](SecurityCommands &s) { s.armGroup(home::Mirror::kIndoorGroup, true); },
     {notice(kGroupArming, 1)}},
    {"OutdoorGroupArmed", {}, [](SecurityCommands &s) { s.armGroup(home::Mirror::kOutdoorGroup, true); },
     {notice(kGroupArming, 1001)}},
    {"OutdoorGroupDisarmed", {}, [](SecurityCommands &s) { s.armGroup(home::Mirror::kOutdoorGroup, false); },
     {notice(kGroupArming, 1000)}},
    {"EachZoneAsChosen", {}, [](SecurityCommands &s) { s.armZones(someZonesArmed()); },
     {{19, 72, {{8, someZonesArmedBytes()}}}}},
    {"OneZoneDisarmed", {}, [](SecurityCommands &s) { s.disarmZone(4); }, {notice(kAlarmCleared, 4)}},
    {"EveryZoneDisarmed", {}, [](SecurityCommands &s) { s.disarmAll(); }, {notice(kAlarmCleared, -1)}},
    {"AlarmRecordsAskedFor", {}, [](SecurityCommands &s) { s.loadAlarmRecords(); },
     {{4, 16, {i32(8, 5), i32(12, -1)}}}},
    {"SetupEntered", {}, [](SecurityCommands &s) { s.beginSetup(); }, {notice(kConfigWindow, 2000)}},
    {"SetupLeft", {}, [](SecurityCommands &s) { s.endSetup(); }, {notice(kConfigWindow, 1000)}},
    {"ZoneTheHouseLacksIsAdded", {}, [](SecurityCommands &s) { s.saveZone(3, hallDetector()); },
     {zoneSaved(8, 3)}},
    {"ZoneTheHouseKnowsIsChanged",
     [](home::Mirror &m) { m.zones.insertOrReplace(3, wire::ZoneRecord{}); },
     [](SecurityCommands &s) { s.saveZone(3, hallDetector()); }, {zoneSaved(9, 3)}},
    // Another zone known to the house does not make zone 3 a change.
    {"OtherKnownZoneLeavesItAnAddition",
     [](home::Mirror &m) { m.zones.insertOrReplace(4, wire::ZoneRecord{}); },
     [](SecurityCommands &s) { s.saveZone(3, hallDetector()); }, {zoneSaved(8, 3)}},
    {"ZoneDeleted", {}, [](SecurityCommands &s) { s.deleteZone(6); }, {zoneDeleted(6)}},
    {"DetectorCodeLearned", {}, [](SecurityCommands &s) { s.learnZoneCode(2); }, {notice(kLearnCode, 2)}},
    {"FobButtonCodeLearned", {}, [](SecurityCommands &s) { s.learnRemoteCode(3); }, {notice(kLearnCode, 7003)}},
    {"FobButtonCodeForgotten", {}, [](SecurityCommands &s) { s.forgetRemoteCode(3); }, {zoneDeleted(7003)}},
};

class SecurityCommandBytes : public ::testing::TestWithParam<Case>
{
};

TEST_P(SecurityCommandBytes, AreWhatTheServerReads)
{
    // runCase gives each row a link and server of its own, so a zone put into the mirror by one
    // row is unknown to the next.
    runCase(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Security, SecurityCommandBytes, ::testing::ValuesIn(kCases),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(SecurityCommandNumbers, LearnedCodesBelongToDetectorsBelowTheFobButtons)
{
    // Numbers from 7000 on stand for fob buttons, so 6999 still yields -1 while 7000 yields button
    // 0 and 7063 button 63.
    const struct
    {
        int learnedFor;
        int button;
    } cases[] = {{0, -1}, {63, -1}, {6999, -1}, {7000, 0}, {7003, 3}, {7063, 63}};
    for (const auto &c : cases) {
        EXPECT_EQ(SecurityCommands::remoteButtonOf(c.learnedFor), c.button) << c.learnedFor;
        // Where there is a button the way back is checked too: button 3 must give 7003. For -1
        // there is none.
        if (c.button >= 0)
            EXPECT_EQ(SecurityCommands::remoteButtonZone(c.button), c.learnedFor);
    }
}

} // namespace
