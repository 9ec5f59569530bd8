// A command from the broker reaches the home server as exactly the bytes the
// windows send for the same action: decoded, carried out through the domain
// commands, and read back by a scripted server. Codes sign disarms as the
// operator login does; what is refused sends nothing.
#include "BridgeTestHouse.h"
#include "MessageBytes.h"
#include "SentBytes.h"
#include "TestCases.h"

#include "bridge/CommandDecoder.h"
#include "bridge/CommandRunner.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

using commandstest::Expected;
using commandstest::i32;
using commandstest::text;
using commandstest::u8;
using commandstest::zeros;
using home::bridge::CommandDecoder;
using home::bridge::CommandRunner;
using home::bridge::ObservedStates;
using home::bridge::OperatorCodeCheck;
using home::bridge::TopicLayout;

namespace {

using testcases::PrintTo;

// The field checks cover every byte from 8 on: 16 zeros, the action at 24, 3 zeros and the target
// at 28, so 28 + 4 gives the 32 in front. The action is cut to one byte; the highest used here is
// 200, full brightness.
Expected deviceCommand(int action, int target)
{
    return {1, 32, {zeros(8, 16), u8(24, static_cast<std::uint8_t>(action)), zeros(25, 3), i32(28, target)}};
}
// Two 32-bit values and 20 zeros, 16 + 20 making 36. The subcode says what the news is about and
// the value carries its number, such as 1003 for scene 3.
Expected notice(int subcode, int value)
{
    return {3, 36, {i32(8, subcode), i32(12, value), zeros(16, 20)}};
}
// The user's text begins at 28 and the other one at 48, which leaves 20 bytes for the first. The
// last of the 168 bytes has to be zero.
Expected logRecord(const QByteArray &user, const QByteArray &what)
{
    return {24, 168, {zeros(8, 20), text(28, user), text(48, what), u8(167, 0)}};
}
Expected playerCommand(int target, int argument, int command)
{
    return {36, 20, {i32(8, target), i32(12, argument), i32(16, command)}};
}

// A link signed in to the scripted server, with the test house in its mirror.
class SignedInLink
{
public:
    // Members are built in the order they are declared below, not in the order of this list, so
    // connected and topics exist before the runner and the decoder that take them. The login
    // lambda asks the link when a code is checked, by which time the house has its users.
    explicit SignedInLink(bool armNeedsCode = false, bool signIn = true)
        : codes([this](const QString &u, const QString &p) { return link().CheckLogin(u, p); }, {},
                [] { return qint64(0); })
        , runner(link(), states, codes, {armNeedsCode})
        , decoder(topics, link().mirror())
    {
        if (signIn) {
            connected.server.send(linktest::notice(wire::NoticeCode::LoginAcceptedAdvanced, 0));
            // The wait runs the event loop, without which the server's answer would not be read.
            // EXPECT is used because ASSERT returns from the function and cannot stand in a
            // constructor.
            EXPECT_TRUE(QTest::qWaitFor([this] { return link().loginState().isLoggedIn(); }, 5000));
        }
        // Nothing more goes out on the login: what is sent from here on is
        // the command's.
        bridgetest::fillHouse(link().mirror());
    }

    CClient &link() { return connected.link(); }
    // A refusal by the decoder is passed to the runner too and comes back as a result that is not
    // done.
    CommandRunner::Result deliver(const QByteArray &topic, const QByteArray &payload)
    {
        return runner.run(decoder.decode(topic, payload));
    }

    commandstest::ConnectedLink connected;
    ObservedStates states;
    OperatorCodeCheck codes;
    CommandRunner runner;
    TopicLayout topics{QStringLiteral("zemra"), QStringLiteral("homeassistant")};
    CommandDecoder decoder;
};

struct BytesCase
{
    const char *name;
    bool armNeedsCode;
    // Runs after the login and the filling of the house; left empty where the plain test house
    // will do.
    std::function<void(home::Mirror &, ObservedStates &)> before;
    QByteArray topic;
    QByteArray payload;
    std::vector<Expected> expected;
};

// Empty, since each case builds its own link. The plain TESTs further down share the name but form
// a suite of their own, because the instantiated ones carry a prefix such as HomeControl/.
class CommandBytes : public ::testing::TestWithParam<BytesCase>
{
};

TEST_P(CommandBytes, AreTheWindowsBytes)
{
    const BytesCase &c = GetParam();
    SignedInLink f(c.armNeedsCode);
    if (c.before)
        c.before(f.link().mirror(), f.states);
    const CommandRunner::Result result = f.deliver(c.topic, c.payload);
    EXPECT_EQ(result.done, !c.expected.empty()) << result.refusal.toStdString();
    const QList<QByteArray> sent = f.connected.sent();
    // The loop reads the messages by index, so a wrong count has to end the test here. This also
    // catches a surplus message, which comparing in pairs would miss.
    ASSERT_EQ(sent.size(), static_cast<qsizetype>(c.expected.size()));
    for (std::size_t i = 0; i < c.expected.size(); ++i) {
        SCOPED_TRACE(i);
        commandstest::expectMessage(sent.at(static_cast<qsizetype>(i)), c.expected[i]);
    }
}

// The kid is an enabled user of level 0, which is enough to disarm but leaves the log entry for
// the cleared alarm without an operator's name.
const QByteArray kDisarmIndoor = R"({"action":"DISARM","code":"kid:kidpw"})";

// Topics number devices within their kind, while the messages carry the house's number: curtain 0
// is 1000, appliance 1 is 2001. Switching on or opening is action 17, off is 18 and stop 19; a
// dimmer at level 1 gives 100 + 1 = 101. Scene 3 goes out as a notice with 1000 + 3.
INSTANTIATE_TEST_SUITE_P(
    HomeControl, CommandBytes,
    ::testing::Values(
        BytesCase{"LightOn", false, {}, "zemra/light/0/set", R"({"state":"ON"})", {deviceCommand(17, 0)}},
        BytesCase{"LightOff", false, {}, "zemra/light/1/set", "OFF", {deviceCommand(18, 1)}},
        // The dimmer's slider: action 100 + level.
        BytesCase{"LightDimmedLowest", false, {}, "zemra/light/0/set", R"({"state":"ON","brightness":1})",
                  {deviceCommand(101, 0)}},
        BytesCase{"LightDimmedFull", false, {}, "zemra/light/0/set", R"({"state":"ON","brightness":100})",
                  {deviceCommand(200, 0)}},
        BytesCase{"CurtainOpened", false, {}, "zemra/curtain/0/set", "OPEN", {deviceCommand(17, 1000)}},
        BytesCase{"CurtainStopped", false, {}, "zemra/curtain/0/set", "STOP", {deviceCommand(19, 1000)}},
        BytesCase{"ApplianceOff", false, {}, "zemra/appliance/1/set", "OFF", {deviceCommand(18, 2001)}},
        // 5000 + 2000 x 2 + 18 x 1 + 6.
        BytesCase{"TelevisionKey", false, {}, "zemra/appliance/1/remote", "6", {deviceCommand(18, 9024)}},
        // 5000 + 2000 x 1 + 18 x 0 + 5.
        BytesCase{"CurtainPadCentre", false, {}, "zemra/curtain/0/remote", "5", {deviceCommand(18, 7005)}},
        BytesCase{"SceneStarted", false, {}, "zemra/scene/3/set", "ON", {notice(17, 1003)}},
        BytesCase{"DeviceTheHouseLacks", false, {}, "zemra/light/9/set", "ON", {}},
        BytesCase{"BadPayload", false, {}, "zemra/light/0/set", R"({"state":"ON","brightness":500})", {}}),
    testcases::CaseName{});

// The value of notice 12 is 1000 times the group plus 1 for arming: indoor gives 1 and 0, outdoor
// 1001 and 1000. Arming sends that notice alone, disarming adds a log record with the signer's
// name. The setting decides about codes for arming; a disarm without a valid code is refused even
// with the setting off.
INSTANTIATE_TEST_SUITE_P(
    Arming, CommandBytes,
    ::testing::Values(
        BytesCase{"ArmWithoutCode", false, {}, "zemra/alarm/indoor/set", R"({"action":"ARM_AWAY","code":null})",
                  {notice(12, 1)}},
        BytesCase{"ArmWithoutTheCodeTheSettingsAskFor", true, {}, "zemra/alarm/indoor/set",
                  R"({"action":"ARM_AWAY","code":null})", {}},
        BytesCase{"ArmWithTheCodeTheSettingsAskFor", true, {}, "zemra/alarm/outdoor/set",
                  R"({"action":"ARM_AWAY","code":"root:rootpw"})", {notice(12, 1001)}},
        // The home screen's disarm, signed: the group news and who disarmed.
        BytesCase{"DisarmSigned", false, {}, "zemra/alarm/outdoor/set", R"({"action":"DISARM","code":"root:rootpw"})",
                  {notice(12, 1000), logRecord("root", "Outdoor zones disarmed")}},
        BytesCase{"DisarmWithoutCode", false, {}, "zemra/alarm/outdoor/set", "DISARM", {}},
        BytesCase{"DisarmWithAWrongCode", false, {}, "zemra/alarm/outdoor/set",
                  R"({"action":"DISARM","code":"root:guess"})", {}},
        BytesCase{"DisarmByADisabledUser", false, {}, "zemra/alarm/outdoor/set",
                  R"({"action":"DISARM","code":"old:oldpw"})", {}},
        // A zone of the group in alarm is cleared first, as the alarm window
        // does it, with its log entry under the operator's name (none yet:
        // an ordinary user signed); the other group's alarm stays.
        BytesCase{"DisarmWhileInAlarm", false,
                  [](home::Mirror &, ObservedStates &s) {
                      // Zone 0 is indoor and zone 1 outdoor. With both in alarm, disarming the
                      // indoor group must give a single notice 8, for zone 0.
                      s.raiseAlarm(0, QStringLiteral("2014-06-27 12:34:56"));
                      s.raiseAlarm(1, QStringLiteral("2014-06-27 12:35:00"));
                  },
                  "zemra/alarm/indoor/set", kDisarmIndoor,
                  {notice(8, 0), logRecord("", CommandRunner::kAlarmClearedLogText), notice(12, 0),
                   logRecord("kid", "Indoor zones disarmed")}},
        // An advanced user who signs becomes the operator of the log entries.
        BytesCase{"DisarmWhileInAlarmByAnAdvancedUser", false,
                  [](home::Mirror &, ObservedStates &s) { s.raiseAlarm(1, QStringLiteral("2014-06-27 12:35:00")); },
                  "zemra/alarm/outdoor/set", R"({"action":"DISARM","code":"root:rootpw"})",
                  {notice(8, 1), logRecord("root", CommandRunner::kAlarmClearedLogText), notice(12, 1000),
                   logRecord("root", "Outdoor zones disarmed")}}),
    testcases::CaseName{});

// Commands are 0 play, 1 pause, 2 stop, 3 previous, 4 next and 7 volume. An unknown play list or
// track goes out as 0, as the pause case shows. For the volume the target is 1 although no play
// list was reported, so there it is not the list.
INSTANTIATE_TEST_SUITE_P(
    Music, CommandBytes,
    ::testing::Values(
        // The play list and the row of the track the player reported.
        BytesCase{"PlayTheCurrentTrack", false,
                  [](home::Mirror &m, ObservedStates &s) {
                      m.musicLists.insertOrReplace(2, {QStringLiteral("a.mp3"), QStringLiteral("b.mp3")});
                      s.playlist = 2;
                      s.track = QStringLiteral("b.mp3");
                  },
                  "zemra/music/play/set", "PRESS", {playerCommand(2, 1, 0)}},
        BytesCase{"PauseWithoutKnownTrack", false, {}, "zemra/music/pause/set", "PRESS", {playerCommand(0, 0, 1)}},
        BytesCase{"Next", false, [](home::Mirror &, ObservedStates &s) { s.playlist = 4; }, "zemra/music/next/set",
                  "PRESS", {playerCommand(4, 0, 4)}},
        BytesCase{"Previous", false, {}, "zemra/music/previous/set", "PRESS", {playerCommand(0, 0, 3)}},
        BytesCase{"Stop", false, {}, "zemra/music/stop/set", "PRESS", {playerCommand(0, 0, 2)}},
        BytesCase{"Volume", false, {}, "zemra/music/volume/set", "55", {playerCommand(1, 55, 7)}}),
    testcases::CaseName{});

TEST(CommandBytes, NothingGoesOutBeforeTheLogin)
{
    // The house is filled in even without a login, so light 0 exists and the command decodes; what
    // stops it is the missing login.
    SignedInLink f(false, false);
    const CommandRunner::Result result = f.deliver("zemra/light/0/set", "ON");
    EXPECT_FALSE(result.done);
    EXPECT_TRUE(f.connected.sent().isEmpty());
    // A refused command must not be recorded, or the light would be shown as on though nothing was
    // sent.
    EXPECT_FALSE(f.states.device(0).has_value());
}

TEST(CommandBytes, TheLastCommandIsWhatTheDevicesShow)
{
    SignedInLink f;
    f.deliver("zemra/light/0/set", R"({"state":"ON","brightness":30})");
    f.deliver("zemra/curtain/0/set", "STOP");
    f.deliver("zemra/appliance/2/set", "ON");
    ASSERT_TRUE(f.states.device(0));
    EXPECT_EQ(f.states.device(0)->level, 30);
    EXPECT_EQ(f.states.device(1000)->last, ObservedStates::Switch::Stopped);
    EXPECT_EQ(f.states.device(2002)->last, ObservedStates::Switch::On);

    // A scene sets what it switches: scene 0 lights 0 and 1, turns appliance 1 off.
    const CommandRunner::Result scene = f.deliver("zemra/scene/0/set", "ON");
    // Lights 0 and 1 and appliance 1 make three. Light 0 is counted although it was on already.
    EXPECT_EQ(scene.changed.size(), 3);
    EXPECT_EQ(f.states.device(0)->last, ObservedStates::Switch::On);
    // Switching on by a scene keeps the last known level.
    EXPECT_EQ(f.states.device(0)->level, 30);
    EXPECT_EQ(f.states.device(1)->last, ObservedStates::Switch::On);
    EXPECT_EQ(f.states.device(2001)->last, ObservedStates::Switch::Off);
    EXPECT_EQ(f.states.device(2002)->last, ObservedStates::Switch::On);
}

TEST(CommandBytes, AnArmingCommandWaitsForTheServer)
{
    SignedInLink f;
    const CommandRunner::Result result = f.deliver("zemra/alarm/outdoor/set", "ARM_AWAY");
    // The group whose command went out is marked pending, not armed. Discovery::armingState then
    // reports pending for it unless one of its zones is in alarm.
    EXPECT_EQ(result.armingSent, home::Mirror::kOutdoorGroup);
    EXPECT_TRUE(f.states.isPending(home::Mirror::kOutdoorGroup));
    EXPECT_FALSE(f.states.isPending(home::Mirror::kIndoorGroup));
}

} // namespace
