// What the broker's messages ask for: each topic and payload gives one
// operation on a thing the house has, with every value checked, or a
// refusal; what Home Assistant's birth asks for; and that a code never shows
// in what the log is told.
#include "BridgeTestHouse.h"
#include "TestCases.h"

#include "bridge/CommandDecoder.h"

#include <gtest/gtest.h>

using home::bridge::Command;
using home::bridge::CommandDecoder;
using home::bridge::TopicLayout;
namespace command = home::bridge::command;

namespace {

using testcases::PrintTo;

struct DecodeCase
{
    const char *name;
    QByteArray topic;
    QByteArray payload;
    // What the command does as the log tells it, or "refused: <reason>".
    const char *expected;
};

class CommandDecoding : public ::testing::TestWithParam<DecodeCase>
{
};

// Comparing the described text checks the kind of command, its target and its values in one
// string, and for a refusal the exact reason. A code is not part of that text and has a test of
// its own below.
TEST_P(CommandDecoding, GivesOneOperationOrARefusal)
{
    const DecodeCase &c = GetParam();
    home::Mirror house;
    bridgetest::fillHouse(house);
    const TopicLayout topics(QStringLiteral("zemra"), QStringLiteral("homeassistant"));
    const Command command = CommandDecoder(topics, house).decode(c.topic, c.payload);
    EXPECT_EQ(CommandDecoder::describe(command), QString::fromUtf8(c.expected));
}

// The number is checked before the house is asked: 128, 00 and -1 are no device numbers, while 7
// is one that the house lacks. The huge number does not fit 64 bits and must not wrap round to a
// valid one. Plain text is trimmed and may be lower case, but the JSON state must be upper case.
// Brightness is ignored with OFF; with ON, 100.0 is whole and passes, 50.5 and a quoted 50 do not.
// Light 1 has kind 0 and does not dim, so even a valid 50 is refused.
INSTANTIATE_TEST_SUITE_P(
    Lights, CommandDecoding,
    ::testing::Values(
        DecodeCase{"JsonOn", "zemra/light/0/set", R"({"state":"ON"})", "switch device 0 on"},
        DecodeCase{"JsonOff", "zemra/light/0/set", R"({"state":"OFF","brightness":30})", "switch device 0 off"},
        DecodeCase{"JsonBrightness", "zemra/light/0/set", R"({"state":"ON","brightness":55})", "dim light 0 to 55%"},
        DecodeCase{"BrightnessAsDecimal", "zemra/light/0/set", R"({"state":"ON","brightness":100.0})", "dim light 0 to 100%"},
        DecodeCase{"LowestBrightness", "zemra/light/0/set", R"({"state":"ON","brightness":1})", "dim light 0 to 1%"},
        DecodeCase{"PlainOn", "zemra/light/1/set", "ON", "switch device 1 on"},
        DecodeCase{"PlainOffAnyCase", "zemra/light/1/set", " off\n", "switch device 1 off"},
        DecodeCase{"BrightnessZero", "zemra/light/0/set", R"({"state":"ON","brightness":0})",
                   "refused: a brightness is a whole number from 1 to 100"},
        DecodeCase{"BrightnessTooHigh", "zemra/light/0/set", R"({"state":"ON","brightness":101})",
                   "refused: a brightness is a whole number from 1 to 100"},
        DecodeCase{"BrightnessFraction", "zemra/light/0/set", R"({"state":"ON","brightness":50.5})",
                   "refused: a brightness is a whole number from 1 to 100"},
        DecodeCase{"BrightnessText", "zemra/light/0/set", R"({"state":"ON","brightness":"50"})",
                   "refused: a brightness is a whole number from 1 to 100"},
        DecodeCase{"LightThatDoesNotDim", "zemra/light/1/set", R"({"state":"ON","brightness":50})",
                   "refused: the light does not dim"},
        DecodeCase{"StateMissing", "zemra/light/0/set", R"({"brightness":50})", "refused: a light's state is ON or OFF"},
        DecodeCase{"StateLowerCase", "zemra/light/0/set", R"({"state":"on"})", "refused: a light's state is ON or OFF"},
        DecodeCase{"JsonArray", "zemra/light/0/set", R"(["ON"])", "refused: a light takes ON, OFF or a JSON object"},
        DecodeCase{"BrokenJson", "zemra/light/0/set", R"({"state":"ON")", "refused: a light takes ON, OFF or a JSON object"},
        DecodeCase{"EmptyPayload", "zemra/light/0/set", "", "refused: a light takes ON, OFF or a JSON object"},
        DecodeCase{"LightNotInTheHouse", "zemra/light/7/set", "ON", "refused: the house has no such device"},
        DecodeCase{"NumberBeyondTheCategory", "zemra/light/128/set", "ON", "refused: no such device number"},
        DecodeCase{"NumberWithLeadingZero", "zemra/light/00/set", "ON", "refused: no such device number"},
        DecodeCase{"NegativeNumber", "zemra/light/-1/set", "ON", "refused: no such device number"},
        DecodeCase{"NumberWithSpace", "zemra/light/ 0/set", "ON", "refused: no such device number"},
        DecodeCase{"HugeNumber", "zemra/light/99999999999999999999/set", "ON", "refused: no such device number"}),
    testcases::CaseName{});

// Curtains share the switching command: OPEN and CLOSE become on and off of device 1000 + n, while
// STOP is a command of its own that appliances refuse. For the remote, 0 and 24 lie just outside
// the pad's 1 to 23. Appliance 2 is refused with the valid key 1 because its kind, 7, has no pad;
// the television has kind 1. A light has no remote topic, so there the topic is refused and not
// the device.
INSTANTIATE_TEST_SUITE_P(
    CurtainsAndAppliances, CommandDecoding,
    ::testing::Values(
        DecodeCase{"CurtainOpen", "zemra/curtain/0/set", "OPEN", "switch device 1000 on"},
        DecodeCase{"CurtainClose", "zemra/curtain/0/set", "CLOSE", "switch device 1000 off"},
        DecodeCase{"CurtainStop", "zemra/curtain/0/set", "STOP", "stop curtain 1000"},
        DecodeCase{"CurtainOn", "zemra/curtain/0/set", "ON", "refused: a curtain takes OPEN, CLOSE or STOP"},
        DecodeCase{"CurtainNotInTheHouse", "zemra/curtain/1/set", "OPEN", "refused: the house has no such device"},
        DecodeCase{"ApplianceOn", "zemra/appliance/1/set", "ON", "switch device 2001 on"},
        DecodeCase{"ApplianceOff", "zemra/appliance/2/set", "OFF", "switch device 2002 off"},
        DecodeCase{"ApplianceStop", "zemra/appliance/1/set", "STOP", "refused: an appliance takes ON or OFF"},
        DecodeCase{"RemoteKeyOfATelevision", "zemra/appliance/1/remote", "6", "remote key 6 of device 2001"},
        DecodeCase{"RemoteKeyOfACurtain", "zemra/curtain/0/remote", "5", "remote key 5 of device 1000"},
        DecodeCase{"RemoteKeyBeyondThePad", "zemra/appliance/1/remote", "24", "refused: a remote key is a number from 1 to 23"},
        DecodeCase{"RemoteKeyZero", "zemra/appliance/1/remote", "0", "refused: a remote key is a number from 1 to 23"},
        DecodeCase{"ApplianceWithoutPad", "zemra/appliance/2/remote", "1", "refused: the device has no remote pad"},
        DecodeCase{"LightsHaveNoPad", "zemra/light/0/remote", "1", "refused: no such command topic"}),
    testcases::CaseName{});

// The decoder checks the form of a code, not whether it is right. A null code counts as none, the
// number 1234 is refused and not turned into text, and 65 characters are too many. If the action
// is missing, that is the reason given although a code is there. Scene 3 can be started though its
// name is empty.
INSTANTIATE_TEST_SUITE_P(
    ScenesAndArming, CommandDecoding,
    ::testing::Values(
        DecodeCase{"SceneOn", "zemra/scene/3/set", "ON", "start scene 3"},
        DecodeCase{"SceneOff", "zemra/scene/3/set", "OFF", "refused: a scene takes ON"},
        DecodeCase{"SceneNotInTheHouse", "zemra/scene/2/set", "ON", "refused: the house has no such scene"},
        DecodeCase{"ArmIndoor", "zemra/alarm/indoor/set", R"({"action":"ARM_AWAY","code":null})", "arm the indoor zones"},
        DecodeCase{"DisarmOutdoorWithCode", "zemra/alarm/outdoor/set", R"({"action":"DISARM","code":"root:rootpw"})",
                   "disarm the outdoor zones"},
        DecodeCase{"PlainArm", "zemra/alarm/outdoor/set", "ARM_AWAY", "arm the outdoor zones"},
        DecodeCase{"ArmHomeNotOffered", "zemra/alarm/indoor/set", R"({"action":"ARM_HOME"})",
                   "refused: an arming group takes ARM_AWAY or DISARM"},
        DecodeCase{"ActionMissing", "zemra/alarm/indoor/set", R"({"code":"1234"})",
                   "refused: an arming command names its action"},
        DecodeCase{"CodeAsNumber", "zemra/alarm/indoor/set", R"({"action":"DISARM","code":1234})", "refused: a code is a text"},
        DecodeCase{"CodeTooLong", "zemra/alarm/indoor/set",
                   QByteArray(R"({"action":"DISARM","code":")") + QByteArray(65, 'x') + "\"}", "refused: the code is too long"},
        DecodeCase{"NoSuchGroup", "zemra/alarm/permanent/set", "ARM_AWAY", "refused: no such arming group"}),
    testcases::CaseName{});

// A volume may be 0, unlike a brightness, and 40.0 is taken as 40. The text nan has a case of its
// own because NaN compares false with both limits, so a check for below 0 or above 100 would let
// it pass.
INSTANTIATE_TEST_SUITE_P(
    Music, CommandDecoding,
    ::testing::Values(DecodeCase{"Play", "zemra/music/play/set", "PRESS", "player play"},
                      DecodeCase{"Previous", "zemra/music/previous/set", "PRESS", "player previous"},
                      DecodeCase{"PlayWithoutPress", "zemra/music/play/set", "ON", "refused: a player button takes PRESS"},
                      DecodeCase{"Volume", "zemra/music/volume/set", "55", "volume 55"},
                      DecodeCase{"VolumeAsDecimal", "zemra/music/volume/set", "40.0", "volume 40"},
                      DecodeCase{"VolumeTooLoud", "zemra/music/volume/set", "101",
                                 "refused: a volume is a whole number from 0 to 100"},
                      DecodeCase{"VolumeNotANumber", "zemra/music/volume/set", "nan",
                                 "refused: a volume is a whole number from 0 to 100"},
                      DecodeCase{"Shuffle", "zemra/music/shuffle/set", "PRESS", "refused: no such player command"}),
    testcases::CaseName{});

// Offline gives nothing to do, which is not a refusal; an unknown word is refused. The base is
// compared as a whole, so zemra2 is not taken for zemra. A state topic is no command topic, so a
// state the bridge publishes cannot come back as an order. The long payload has 2002 bytes and
// would trim to a valid ON, so its length has to be checked before trimming.
INSTANTIATE_TEST_SUITE_P(
    Topics, CommandDecoding,
    ::testing::Values(
        DecodeCase{"HomeAssistantOnline", "homeassistant/status", "online", "publish everything again"},
        DecodeCase{"HomeAssistantOffline", "homeassistant/status", "offline", "nothing to do"},
        DecodeCase{"HomeAssistantSomethingElse", "homeassistant/status", "restarting",
                   "refused: Home Assistant's status is neither online nor offline"},
        DecodeCase{"AnotherBase", "zemra2/light/0/set", "ON", "refused: not a topic of the bridge"},
        DecodeCase{"StateTopic", "zemra/light/0/state", "ON", "refused: no such command topic"},
        DecodeCase{"TooDeep", "zemra/light/0/set/x", "ON", "refused: no such command topic"},
        DecodeCase{"TooShallow", "zemra/light/set", "ON", "refused: no such command topic"},
        DecodeCase{"UnknownKind", "zemra/garage/0/set", "ON", "refused: no such command topic"},
        DecodeCase{"OversizedPayload", "zemra/light/0/set", QByteArray(2000, ' ') + "ON", "refused: payload too long"}),
    testcases::CaseName{});

TEST(CommandDecoding, TheCodeIsKeptButNeverDescribed)
{
    home::Mirror house;
    bridgetest::fillHouse(house);
    const TopicLayout topics(QStringLiteral("zemra"), QStringLiteral("homeassistant"));
    const Command command = CommandDecoder(topics, house).decode("zemra/alarm/indoor/set",
                                                                  R"({"action":"DISARM","code":"root:secret"})");
    // In command::ArmGroup the name still means the namespace: before the double colon the
    // language looks for namespaces and types and passes over the variable called command.
    const auto *arming = std::get_if<command::ArmGroup>(&command);
    // The pointer is null if another kind of command, such as a refusal, was decoded.
    ASSERT_NE(arming, nullptr);
    // The test house gives root the password rootpw, so this code is wrong, and yet the decoder
    // keeps it as it came.
    EXPECT_EQ(arming->code, QStringLiteral("root:secret"));
    EXPECT_FALSE(CommandDecoder::describe(command).contains(QLatin1String("secret")));
    // An empty code is no code.
    const Command empty = CommandDecoder(topics, house).decode("zemra/alarm/indoor/set", R"({"action":"DISARM","code":""})");
    // Checked first, as std::get throws on a variant that holds something else. An empty text has
    // to become no value, so that it is treated like a missing code.
    ASSERT_NE(std::get_if<command::ArmGroup>(&empty), nullptr);
    EXPECT_FALSE(std::get<command::ArmGroup>(empty).code.has_value());
}

TEST(CommandDecoding, ATopicOfAnotherBaseIsNotTaken)
{
    home::Mirror house;
    bridgetest::fillHouse(house);
    // The base has two levels here, so the topics are one level deeper than in the tables above; a
    // decoder that counted levels from the start would take zemra for the kind. The status topic
    // follows the discovery prefix, ha, and not the base.
    const TopicLayout topics(QStringLiteral("home/zemra"), QStringLiteral("ha"));
    const CommandDecoder decoder(topics, house);
    EXPECT_EQ(CommandDecoder::describe(decoder.decode("home/zemra/light/0/set", "ON")), QStringLiteral("switch device 0 on"));
    EXPECT_EQ(CommandDecoder::describe(decoder.decode("ha/status", "online")), QStringLiteral("publish everything again"));
    // The last level of the base is not enough: without home/ in front, the topic is not the
    // bridge's.
    EXPECT_EQ(CommandDecoder::describe(decoder.decode("zemra/light/0/set", "ON")),
              QStringLiteral("refused: not a topic of the bridge"));
}

} // namespace
