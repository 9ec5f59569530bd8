// The configuration commands without any window: each operation sends the
// server's message with the bytes the server reads, through a real link to
// a scripted server.
#include "SentBytes.h"

#include "commands/Configuration.h"

#include <gtest/gtest.h>

#include <string>

using namespace commandstest;
using home::ConfigurationCommands;

namespace {

// Notice (type 3, 36 bytes): subcode at 8, value at 12, text at 16.
Expected notice(int subcode, int value)
{
    // Only the listed fields are compared, so the text from 16 on goes unchecked here; a case that
    // cares about it lists its own fields, as ServerClockSet does.
    return {3, 36, {i32(8, subcode), i32(12, value)}};
}

// Request (type 4, 16 bytes): subcode at 8, argument at 12.
Expected request(int subcode, int argument)
{
    // Subcode and argument fill the whole body after the 8-byte header (8 + 4 + 4 = 16), so a
    // request is checked to its last byte.
    return {4, 16, {i32(8, subcode), i32(12, argument)}};
}

// Subcode of the notice that brackets a visit to the settings: value 2000 on entering, 1000 on
// leaving.
constexpr int kConfigWindow = 15;

// The numbers all differ, so two settings swapped on their way into the message would show up in
// the SettingsSaved case, which looks for them at 8, 12, 16, 20, 24 and 48.
wire::SystemSettings someSettings()
{
    auto settings = wire::makeMessage<wire::SystemSettings>();
    settings.preAlarmTime = 5;
    settings.repeatAlarmTime = 30;
    settings.lockScreen = 1;
    settings.outdoorAlarmDelay = 20;
    settings.indoorAlarmDelay = 10;
    settings.lockScreenTime = 600;
    wire::writeText(settings.serverText1, QStringLiteral("v1"));
    wire::writeText(settings.serverText2, QStringLiteral("v2"));
    return settings;
}

// Phone settings (type 23, 468 bytes): four groups of five 20-byte numbers
// from 8, 108, 208 and 308; the question at 408, the answer at 438.
ConfigurationCommands::PhoneBook somePhones()
{
    // The groups hold two, one, no and three numbers. The empty third one must still go out as 100
    // zero bytes at 208, so that the fourth group starts at 308 and not in its place.
    return {.groups = {QStringList{QStringLiteral("86-1391"), QStringLiteral("86-1392")},
                       QStringList{QStringLiteral("1-555")},
                       QStringList{},
                       QStringList{QStringLiteral("44-7700"), QStringLiteral("44-7701"), QStringLiteral("44-7702")}},
            .question = QStringLiteral("q?"),
            .answer = QStringLiteral("a!")};
}

// One number more than a group's five places of 20 bytes. The fifth, 86-5, belongs at 8 + 4 * 20 =
// 88; a sixth would land at 108, the first place of the next group, which the case therefore
// expects to be zero.
ConfigurationCommands::PhoneBook crowdedGroup()
{
    ConfigurationCommands::PhoneBook book;
    for (int n = 1; n <= 6; ++n)
        book.groups[0] << QStringLiteral("86-%1").arg(n);
    return book;
}

// Device messages (144 bytes): the record from 8 (category 8, room 12,
// slot 63, kind 64, name 68, transceiver 88, camera 108), the device at 140.
const ConfigurationCommands::DeviceSettings kBlind{
    .category = 1, .room = 12, .slot = 7, .kind = 3, .name = QStringLiteral("Blind"),
    .transceiver = QStringLiteral("t1"), .camera = QString()};

// What saving kBlind as device 1003 must put on the wire. Only the type varies: 11 adds a device,
// 12 changes one already in the mirror.
Expected deviceSaved(int type)
{
    // The room, a number in the settings, travels as the text 12, and the empty camera as 32 zero
    // bytes from 108 up to the device number at 140.
    return {type, 144, {i32(8, 1), text(12, "12"), u8(63, 7), i32(64, 3), text(68, "Blind"), text(88, "t1"),
                        zeros(108, 32), i32(140, 1003)}};
}

// Device command (type 1, 32 bytes): transceiver 8, action 24, target 28.
Expected deviceTest(int action)
{
    // The action is one byte, 17 for on and 18 for off. The transceiver is the name handed to
    // testDevice; these cases put no device 1003 into the mirror first.
    return {1, 32, {text(8, "t1"), u8(24, action), i32(28, 1003)}};
}

// Terminal state (type 0, 76 bytes): key 8, port 38, kind 40, status 42
// (65535 from the client), user 44, password 60, reverse 75.
const ConfigurationCommands::TerminalSettings kCamera{.key = QStringLiteral("192.168.1.80"),
                                                      .port = 8000,
                                                      .kind = ConfigurationCommands::IpCamera,
                                                      .user = QStringLiteral("admin"),
                                                      .password = QStringLiteral("pw"),
                                                      .reverse = true};

using Case = CommandCase<ConfigurationCommands>;

// An empty second column is an empty std::function, which runCase skips. Expected fields may leave
// gaps, and bytes in a gap are not compared. The clock case shows the padding: 2027, 1, 3, 6, 5, 9
// becomes 2027-01-03 06:05:09, 19 characters from 16 to 34, with its closing zero at 35, the last
// byte of the notice.
const Case kCases[] = {
    {"SettingsEntered", {}, [](ConfigurationCommands &c) { c.beginSettings(); }, {notice(kConfigWindow, 2000)}},
    {"SettingsLeft", {}, [](ConfigurationCommands &c) { c.endSettings(); }, {notice(kConfigWindow, 1000)}},
    {"ServerVersionAskedFor", {}, [](ConfigurationCommands &c) { c.askServerVersion(); }, {request(11, -1)}},
    {"SettingsSaved", {}, [](ConfigurationCommands &c) { c.saveSettings(someSettings()); },
     {{25, 96, {i32(8, 5), i32(12, 30), i32(16, 1), i32(20, 20), i32(24, 10), i32(48, 600), text(52, "v1"),
                text(73, "v2")}}}},
    {"ServerClockSet", {}, [](ConfigurationCommands &c) { c.setServerClock(2027, 1, 3, 6, 5, 9); },
     {{3, 36, {i32(8, 10), i32(12, 0), {16, "2027-01-03 06:05:09"}, zeros(35, 1)}}}},
    {"DataBackedUp", {}, [](ConfigurationCommands &c) { c.backUpData(); }, {{31, 72, {zeros(8, 64)}}}},
    {"DataRestored", {}, [](ConfigurationCommands &c) { c.restoreData(); }, {{32, 72, {zeros(8, 64)}}}},
    {"PhoneNumbersAskedFor", {}, [](ConfigurationCommands &c) { c.loadPhoneNumbers(); }, {request(6, -1)}},
    {"PhoneNumbersSavedInTheirGroups", {}, [](ConfigurationCommands &c) { c.savePhoneNumbers(somePhones()); },
     {{23, 468, {text(8, "86-1391"), text(28, "86-1392"), zeros(48, 60), text(108, "1-555"), zeros(128, 80),
                 zeros(208, 100), text(308, "44-7700"), text(328, "44-7701"), text(348, "44-7702"),
                 zeros(368, 40), text(408, "q?"), text(438, "a!")}}}},
    // A group keeps five numbers; a sixth never spills into the next group.
    {"SixthNumberOfAGroupStaysBehind", {}, [](ConfigurationCommands &c) { c.savePhoneNumbers(crowdedGroup()); },
     {{23, 468, {text(8, "86-1"), text(88, "86-5"), zeros(108, 100), zeros(408, 60)}}}},
    {"TestSmsSent", {}, [](ConfigurationCommands &c) { c.sendTestSms(QStringLiteral("hello"), QStringLiteral("86-139")); },
     {{33, 168, {text(8, "hello"), text(148, "86-139")}}}},
    {"LogPageAskedFor", {}, [](ConfigurationCommands &c) { c.loadLogPage(2); }, {request(7, 2)}},
    {"RoomSaved", {}, [](ConfigurationCommands &c) { c.saveRoom(12, QStringLiteral("Kitchen"), QStringLiteral("cam2")); },
     {{27, 72, {text(8, "Kitchen"), text(38, "cam2"), i32(68, 12)}}}},
    {"RoomDeleted", {}, [](ConfigurationCommands &c) { c.deleteRoom(12); }, {{28, 72, {zeros(8, 60), i32(68, 12)}}}},
    {"DeviceTheHouseLacksIsAdded", {}, [](ConfigurationCommands &c) { c.saveDevice(1003, kBlind); },
     {deviceSaved(11)}},
    {"DeviceTheHouseKnowsIsChanged",
     [](home::Mirror &m) { m.devices.insertOrReplace(1003, wire::DeviceRecord{}); },
     [](ConfigurationCommands &c) { c.saveDevice(1003, kBlind); }, {deviceSaved(12)}},
    {"DeviceDeleted", {}, [](ConfigurationCommands &c) { c.deleteDevice(1003); },
     {{13, 144, {zeros(8, 132), i32(140, 1003)}}}},
    {"DeviceTestedOn", {}, [](ConfigurationCommands &c) { c.testDevice(1003, true, QStringLiteral("t1")); },
     {deviceTest(17)}},
    {"DeviceTestedOff", {}, [](ConfigurationCommands &c) { c.testDevice(1003, false, QStringLiteral("t1")); },
     {deviceTest(18)}},
    {"TerminalSaved", {}, [](ConfigurationCommands &c) { c.saveTerminal(kCamera); },
     {{0, 76, {text(8, "192.168.1.80"), u16(38, 8000), u16(40, 2), u16(42, 65535), text(44, "admin"),
               text(60, "pw"), u8(75, 1)}}}},
    // Port 0 deletes; nothing of the terminal's login goes with it.
    {"TerminalDeleted", {},
     [](ConfigurationCommands &c) { c.deleteTerminal(QStringLiteral("10.0.0.9"), ConfigurationCommands::GsmServer); },
     {{0, 76, {text(8, "10.0.0.9"), u16(38, 0), u16(40, 1), u16(42, 65535), zeros(44, 31), u8(75, 0)}}}},
    {"TerminalEditingLeft", {}, [](ConfigurationCommands &c) { c.leaveTerminals(); }, {notice(9, 0)}},
};

class ConfigurationCommandBytes : public ::testing::TestWithParam<Case>
{
};

TEST_P(ConfigurationCommandBytes, AreWhatTheServerReads)
{
    // Fails on a surplus or missing message too: runCase compares the number of messages sent
    // before it looks at their fields.
    runCase(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Configuration, ConfigurationCommandBytes, ::testing::ValuesIn(kCases),
                         [](const auto &info) { return std::string(info.param.name); });

// The windows compare names and keys as the server will keep them; what
// they compare must be what goes out.
TEST(ConfigurationCommandTexts, NamesAsStoredAreTheOnesSent)
{
    // Both fields are 30 bytes long, from 8 up to the next field at 38, which leaves 29 characters
    // and the closing zero. Forty characters are therefore cut to 29.
    const QString longName(40, QLatin1Char('r'));
    // A distinct beginning proves which end is kept: of these 47 characters the first 29 stay,
    // "camera-" and 22 letters k.
    const QString longKey = QStringLiteral("camera-") + QString(40, QLatin1Char('k'));
    const QString storedName = ConfigurationCommands::roomNameAsStored(longName);
    const QString storedKey = ConfigurationCommands::terminalKeyAsStored(longKey);
    EXPECT_EQ(storedName, QString(29, QLatin1Char('r')));
    EXPECT_EQ(storedKey, longKey.left(29));
    EXPECT_EQ(ConfigurationCommands::roomNameAsStored(QStringLiteral("Kitchen")), QStringLiteral("Kitchen"));

    ConnectedLink connected;
    ConfigurationCommands commands(connected.link());
    commands.saveRoom(12, longName, QString());
    commands.saveTerminal({.key = longKey, .port = 1, .kind = ConfigurationCommands::Transceiver});
    const QList<QByteArray> sent = connected.sent();
    ASSERT_EQ(sent.size(), 2);
    // The expected text ends in a zero at 8 + 29 = 37, so a name cut one character too late would
    // fail here.
    expectMessage(sent.at(0), {27, 72, {text(8, storedName.toLatin1())}});
    expectMessage(sent.at(1), {0, 76, {text(8, storedKey.toLatin1())}});
}

} // namespace
