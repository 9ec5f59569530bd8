// Arming, alarms with their pictures over TCP, and device commands.
#include "HomesimFixture.h"

#include <QImage>
#include <QSet>
#include <QTemporaryFile>
#include <QRegularExpression>

#include <utility>
#include <vector>

using namespace homesim_test;

namespace {

using homesim_test::operator<<; // readable parameters in failure messages

struct ArmingCase {
    const char *name;
    qint32 value; // group × 1000 + state
    // Expected state bytes: 1 is armed and 3 disarmed; other tests here also see 2 for partly
    // armed and 4 for alarm.
    quint8 indoor, outdoor;
    QByteArray armedZones0to3; // zones 2 (outdoor) and 3 (permanent) start armed
};

class GroupArming : public HomesimTest, public ::testing::WithParamInterface<ArmingCase> {};

TEST_P(GroupArming, ChangesTheZonesOfThatGroupAndTellsEveryClient)
{
    const ArmingCase &c = GetParam();
    auto sender = loggedInPeer();
    auto other = loggedInPeer("kid", "kidpw");
    sender->send(raw::notice(12, c.value));
    // The sender's drain returns once the server has dealt with the notice, so the news for the
    // other client is already ahead of its heartbeat answer.
    EXPECT_EQ(typesOf(sender->drain()), (QList<qint32>{3, 30, 19}));
    const QList<QByteArray> news = other->drain();
    ASSERT_EQ(typesOf(news), (QList<qint32>{3, 30, 19}));
    EXPECT_EQ(raw::int32(news[0], 8), 12);
    EXPECT_EQ(raw::int32(news[0], 12), c.value);
    EXPECT_EQ(raw::byte(news[1], 8), c.indoor);
    EXPECT_EQ(raw::byte(news[1], 9), c.outdoor);
    EXPECT_EQ(raw::length(news[2]), 72);
    EXPECT_EQ(news[2].mid(8, 4), c.armedZones0to3);
    // 72 bytes are the 8-byte header and one byte for each of 64 zones; the 60 beyond zone 3 must
    // stay 0.
    EXPECT_EQ(news[2].mid(12), QByteArray(60, '\0'));
}

// The house starts with the indoor zones 0 and 1 disarmed. So IndoorDisarmed and OutdoorArmed
// change no zone and still get the full answer, and 1000 (group 1, state 0) clears zone 2 but not
// the permanent zone 3. The explicit length 4 is needed because the literals contain zero bytes,
// where a QByteArray would otherwise end.
INSTANTIATE_TEST_SUITE_P(Groups, GroupArming, ::testing::Values(
    ArmingCase{"IndoorArmed", 1, 1, 1, QByteArray("\1\1\1\1", 4)},
    ArmingCase{"IndoorDisarmed", 0, 3, 1, QByteArray("\0\0\1\1", 4)},
    ArmingCase{"OutdoorArmed", 1001, 3, 1, QByteArray("\0\0\1\1", 4)},
    ArmingCase{"OutdoorDisarmed", 1000, 3, 3, QByteArray("\0\0\0\1", 4)}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(HomesimTest, ZoneMapArmsSingleZonesButNotPermanentOnes)
{
    auto peer = loggedInPeer();
    // The message is zero-filled, so zones not set below are asked to be disarmed, which is what
    // switches off zone 2.
    QByteArray wanted = raw::message(19, 72);
    wanted[8 + 0] = 1; // Door, indoor
    wanted[8 + 3] = 0; // Smoke, permanent: stays armed
    peer->send(wanted);
    const QList<QByteArray> news = peer->drain();
    // No type 3 here: a zone map is not echoed as a group notice is.
    ASSERT_EQ(typesOf(news), (QList<qint32>{30, 19}));
    EXPECT_EQ(raw::byte(news[0], 8), 2); // indoor partly armed
    EXPECT_EQ(raw::byte(news[0], 9), 3); // the yard was disarmed
    EXPECT_EQ(news[1].mid(8, 4), QByteArray("\1\0\0\1", 4));
}

TEST_F(HomesimTest, ArmCommandActsLikeAGroupNotice)
{
    auto peer = loggedInPeer();
    EXPECT_TRUE(server.command(QStringLiteral("arm 0 1")).startsWith(QLatin1String("ok arm")));
    EXPECT_EQ(typesOf(peer->drain()), (QList<qint32>{3, 30, 19}));
    EXPECT_TRUE(server.command(QStringLiteral("arm 2 1")).startsWith(QLatin1String("error arm")));
    // armstate sends the state alone, without a zone map. The same drain shows that the refused
    // command for group 2 sent nothing.
    EXPECT_EQ(server.command(QStringLiteral("armstate 4 0")), QStringLiteral("ok armstate 4 0"));
    const QList<QByteArray> forced = peer->drain();
    ASSERT_EQ(typesOf(forced), QList<qint32>{30});
    EXPECT_EQ(raw::byte(forced[0], 8), 4);
}

// Fetches one picture chunk by chunk as a client does; returns its bytes.
QByteArray fetchPicture(Peer &peer, const QByteArray &name, QList<int> *chunkSizes)
{
    QByteArray picture;
    // The limit ends the loop if the server never sends the closing chunk; the result is then
    // empty, as after a timeout.
    for (qint32 chunk = 0; chunk < 1000; ++chunk) {
        peer.send(raw::pictureRequest(name, chunk));
        const auto reply = peer.waitFor(22);
        if (!reply)
            return {};
        EXPECT_EQ(raw::text(*reply, 8, 256), name);
        const qint32 number = raw::int32(*reply, 264), length = raw::int32(*reply, 268);
        EXPECT_EQ(raw::length(*reply), 272 + length);
        // The closing message has number -1 and no data. It is not added to chunkSizes, which
        // therefore holds data chunks alone.
        if (number == -1) {
            EXPECT_EQ(length, 0);
            return picture;
        }
        EXPECT_EQ(number, chunk);
        chunkSizes->append(length);
        picture += reply->mid(272, length);
    }
    return {};
}

TEST_F(HomesimTest, AlarmNoticeIsFollowedByTheFirstChunkOfEachSnapshot)
{
    auto peer = loggedInPeer();
    const QString reply = server.command(QStringLiteral("alarm 1"));
    ASSERT_TRUE(reply.startsWith(QLatin1String("ok alarm 1 "))) << reply.toStdString();

    const QList<QByteArray> messages = peer->drain();
    // The first chunks of the four pictures come unasked, ahead of the heartbeat answer that ends
    // drain().
    ASSERT_EQ(typesOf(messages), (QList<qint32>{3, 30, 22, 22, 22, 22}));
    EXPECT_EQ(raw::int32(messages[0], 8), 6);
    EXPECT_EQ(raw::int32(messages[0], 12), 1);
    const QString time = QString::fromLatin1(raw::text(messages[0], 16, 20));
    ASSERT_TRUE(QRegularExpression(QStringLiteral("^\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d$")).match(time).hasMatch());
    EXPECT_EQ(raw::byte(messages[1], 8), 4); // an indoor zone is in alarm

    QString digits = time;
    // The file name is made of the time's digits, the zone in two digits and the snapshot:
    // 2014-06-27 12:34:56 in zone 2 gives p2014062712345602_0.jpg for snapshot 0.
    digits.remove(QRegularExpression(QStringLiteral("[- :]")));
    for (int n = 0; n < 4; ++n) {
        const QByteArray &chunk = messages[2 + n];
        EXPECT_EQ(QString::fromLatin1(raw::text(chunk, 8, 256)),
                  QStringLiteral("alarm/p%1%2_%3.jpg").arg(digits, QStringLiteral("01")).arg(n));
        EXPECT_EQ(raw::int32(chunk, 264), 0);
        EXPECT_EQ(raw::int32(chunk, 268), 5000);
    }

    EXPECT_TRUE(server.command(QStringLiteral("endalarm 1")).startsWith(QLatin1String("ok endalarm")));
    const QList<QByteArray> ended = peer->drain();
    ASSERT_EQ(typesOf(ended), (QList<qint32>{3, 30}));
    EXPECT_EQ(raw::int32(ended[0], 8), 7);
    EXPECT_EQ(raw::byte(ended[1], 8), 3);
}

TEST_F(HomesimTest, AlarmPictureArrivesInChunksOfAtMost5000BytesEndedByMinusOne)
{
    auto peer = loggedInPeer();
    peer->send(raw::request(5));
    const QList<QByteArray> records = peer->drain();
    ASSERT_EQ(records.size(), 1);
    EXPECT_EQ(raw::text(records[0], 8, 20), "2014-06-27 12:34:56");
    EXPECT_EQ(raw::int32(records[0], 28), 2);

    QList<int> sizes;
    const QByteArray picture = fetchPicture(*peer, "alarm/p2014062712345602_3.jpg", &sizes);
    ASSERT_GE(sizes.size(), 2);
    // A picture of 12345 bytes would give 5000, 5000 and 2345: the last size is what remains after
    // 5000 × i.
    for (int i = 0; i < sizes.size(); ++i)
        EXPECT_EQ(sizes[i], i + 1 < sizes.size() ? 5000 : picture.size() - 5000 * i);
    QImage image;
    EXPECT_TRUE(image.loadFromData(picture, "JPG"));
    EXPECT_EQ(image.size(), QSize(640, 480));
}

struct PictureNameCase {
    const char *name;
    QByteArray picture;
};

class RefusedPictureName : public HomesimTest, public ::testing::WithParamInterface<PictureNameCase> {};

// A refusal looks like the normal end of a transfer: one bare 272-byte message with number -1.
// drain() also shows that the connection stays open.
TEST_P(RefusedPictureName, EndsTheTransferWithoutData)
{
    auto peer = loggedInPeer();
    peer->send(raw::pictureRequest(GetParam().picture, 0));
    const QList<QByteArray> replies = peer->drain();
    ASSERT_EQ(typesOf(replies), QList<qint32>{22});
    EXPECT_EQ(raw::int32(replies[0], 264), -1);
    EXPECT_EQ(raw::int32(replies[0], 268), 0);
    EXPECT_EQ(raw::length(replies[0]), 272);
}

INSTANTIATE_TEST_SUITE_P(Names, RefusedPictureName, ::testing::Values(
    PictureNameCase{"Missing", "alarm/p2000010100000000_0.jpg"},
    PictureNameCase{"ParentFolder", "alarm/../../../etc/passwd"},
    PictureNameCase{"AbsolutePath", "/etc/passwd"},
    PictureNameCase{"Backslashes", "alarm\\..\\..\\etc\\passwd"},
    PictureNameCase{"HiddenFile", "alarm/.profile"},
    PictureNameCase{"Empty", ""},
    PictureNameCase{"FolderItself", "alarm/"}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(HomesimTest, ChunkPastTheEndEndsTheTransfer)
{
    auto peer = loggedInPeer();
    peer->send(raw::pictureRequest("alarm/p2014062712345602_0.jpg", 9999));
    const auto reply = peer->waitFor(22);
    ASSERT_TRUE(reply);
    EXPECT_EQ(raw::int32(*reply, 264), -1);
}

struct DeviceCase {
    const char *name;
    // Category × 1000 + number: 0 is a light, 1000 a curtain and 2001 an appliance.
    qint32 device;
    QList<int> actions;
    const char *state;
};

class DeviceCommand : public HomesimTest, public ::testing::WithParamInterface<DeviceCase> {};

TEST_P(DeviceCommand, ChangesTheDeviceState)
{
    auto peer = loggedInPeer();
    for (int action : GetParam().actions) {
        QByteArray command = raw::message(1, 32);
        // Actions above 127 become negative where char is signed, but the byte sent is the same:
        // 202 goes out as 0xCA.
        command[24] = char(action);
        raw::putInt32(command, 28, GetParam().device);
        peer->send(command);
    }
    // The commands go over TCP and the question below over the console, two routes with no order
    // between them. Waiting for the heartbeat answer makes sure the commands were carried out
    // first.
    peer->drain();
    const QString reply = server.command(QStringLiteral("device %1").arg(GetParam().device));
    EXPECT_TRUE(reply.startsWith(QLatin1String("ok device"))) << reply.toStdString();
    // The state must end the line right after ": ", so "on" does not match "on at 25%".
    EXPECT_TRUE(reply.endsWith(QLatin1String(": ") + QLatin1String(GetParam().state))) << reply.toStdString();
}

// 17 switches on, 18 off, and 19 stops a curtain. 125 sets 25% and 140 sets 40%, so the level is
// the action minus 100, while 202 adds 10, from 25% to 35%. A light that is switched off keeps its
// level, so 140, 18, 17 ends at 40%. The curtain ignores 150 and stays closed.
INSTANTIATE_TEST_SUITE_P(Actions, DeviceCommand, ::testing::Values(
    DeviceCase{"LightOn", 0, {17}, "on"},
    DeviceCase{"LightOnThenOff", 0, {17, 18}, "off"},
    DeviceCase{"LightDimmed", 0, {125}, "on at 25%"},
    DeviceCase{"LightBrighter", 0, {125, 202}, "on at 35%"},
    DeviceCase{"LightBackOnAtLastLevel", 0, {140, 18, 17}, "on at 40%"},
    DeviceCase{"CurtainOpened", 1000, {17}, "open"},
    DeviceCase{"CurtainStopped", 1000, {17, 19}, "stopped"},
    DeviceCase{"CurtainIgnoresDimming", 1000, {150}, "closed"},
    DeviceCase{"ApplianceOn", 2001, {17}, "on"}),
    [](const auto &info) { return std::string(info.param.name); });

// A GroupSwitch (type 29: room in 16 bits at 8, on/off at 10, category at 11)
// switches the devices of its category in its room, and no others.
struct GroupSwitchCase {
    const char *name;
    int room;
    bool on;
    int category;
    std::vector<std::pair<int, const char *>> states; // device -> state afterwards
};

class GroupSwitch : public HomesimTest, public ::testing::WithParamInterface<GroupSwitchCase> {};

TEST_P(GroupSwitch, SwitchesTheRoomsDevicesOfItsCategory)
{
    const GroupSwitchCase &c = GetParam();
    auto peer = loggedInPeer();
    QByteArray command = raw::message(29, 12);
    raw::putUInt16(command, 8, quint16(c.room));
    command[10] = char(c.on ? 1 : 0);
    command[11] = char(c.category);
    peer->send(command);
    // Waits until the switch is carried out, because the states are then read over the console.
    peer->drain();
    for (const auto &[device, state] : c.states) {
        const QString reply = server.command(QStringLiteral("device %1").arg(device));
        EXPECT_TRUE(reply.endsWith(QLatin1String(": ") + QLatin1String(state))) << reply.toStdString();
    }
}

// Light 0 and curtain 1000 are in room 0, appliance 2001 in room 1. The states list untouched
// devices as well: HallLightsOn expects the curtain of the same room to stay closed and the
// appliance to stay off. Room 9 and category 5 match nothing and change nothing.
INSTANTIATE_TEST_SUITE_P(Rooms, GroupSwitch, ::testing::Values(
    GroupSwitchCase{"HallLightsOn", 0, true, 0, {{0, "on"}, {1000, "closed"}, {2001, "off"}}},
    GroupSwitchCase{"HallCurtainsOpen", 0, true, 1, {{0, "off"}, {1000, "open"}}},
    GroupSwitchCase{"StudyAppliancesOn", 1, true, 2, {{2001, "on"}, {0, "off"}}},
    GroupSwitchCase{"StudyLightsLeaveTheHallAlone", 1, true, 0, {{0, "off"}}},
    GroupSwitchCase{"RoomNotInTheHouse", 9, true, 0, {{0, "off"}, {2001, "off"}}},
    GroupSwitchCase{"UnknownCategory", 0, true, 5, {{0, "off"}, {1000, "closed"}}}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(HomesimTest, DeviceCommandsAreLogged)
{
    auto peer = loggedInPeer();
    QByteArray command = raw::message(1, 32);
    command[24] = char(17);
    raw::putInt32(command, 28, 2001);
    peer->send(command);
    // Sent after the command on the same connection, so the log page already holds its entry, with
    // the user at 28 and the text at 48.
    peer->send(raw::request(7, 0));
    const QList<QByteArray> page = peer->drain();
    ASSERT_FALSE(page.isEmpty());
    EXPECT_EQ(raw::text(page[0], 48, 119), "Television: on"); // newest first
    EXPECT_EQ(raw::text(page[0], 28, 20), "root");
}

TEST_F(HomesimTest, SceneStartSwitchesItsDevicesAndZones)
{
    auto peer = loggedInPeer();
    peer->send(raw::notice(17, 1000)); // scene 0: light 0 on, television off, zone 2 armed
    const QList<QByteArray> news = peer->drain();
    // These messages cover the zones; the devices are read back through the console below.
    EXPECT_EQ(typesOf(news), (QList<qint32>{30, 19}));
    EXPECT_TRUE(server.command(QStringLiteral("device 0")).endsWith(QLatin1String(": on")));
    EXPECT_TRUE(server.command(QStringLiteral("device 2001")).endsWith(QLatin1String(": off")));
}

// A learn notice only starts learning; the code comes when the operator
// "presses" the detector with the console's learn command.
TEST_F(HomesimTest, LearningARemoteButtonStoresTheCodeTheOperatorDelivers)
{
    auto peer = loggedInPeer();
    auto other = loggedInPeer("kid", "kidpw");
    peer->send(raw::notice(5, 7002));
    EXPECT_TRUE(peer->drain().isEmpty()); // nothing until a code comes
    const QString reply = server.command(QStringLiteral("learn"));
    ASSERT_TRUE(reply.startsWith(QLatin1String("ok learn "))) << reply.toStdString();

    const QList<QByteArray> atSender = peer->drain();
    ASSERT_EQ(typesOf(atSender), (QList<qint32>{8, 3}));
    EXPECT_EQ(raw::int32(atSender[0], 488), 7002);
    EXPECT_EQ(raw::int32(atSender[1], 8), 5);
    EXPECT_EQ(raw::int32(atSender[1], 12), 7002);
    bool ok = false;
    // The notice carries the code as hexadecimal text, while the type 8 entry holds the same
    // number as an integer at offset 64.
    const qint32 code = raw::text(atSender[1], 16, 20).toInt(&ok, 16);
    ASSERT_TRUE(ok);
    EXPECT_NE(code, 0xe00001); // a fresh code, not the one remote 7000 uses
    EXPECT_EQ(raw::int32(atSender[0], 8 + 56), code);
    EXPECT_EQ(typesOf(other->drain()), QList<qint32>{8}); // the learned code goes to the learner only
    // One code per learning.
    EXPECT_TRUE(server.command(QStringLiteral("learn")).startsWith(QLatin1String("error learn:")));
}

struct LearnCase {
    const char *name;
    qint32 target;          // what the client learns for
    const char *code;       // what the operator delivers
    // Expected message types in order. The notice comes last, so the test reads it from the end of
    // the list.
    QList<qint32> toLearner;
    qint32 subcode;         // of the last notice to the learner
    qint32 value;           // its value: the target, or the code's owner
    QByteArray text;        // its text
};

class LearnedCode : public HomesimTest, public ::testing::WithParamInterface<LearnCase> {};

TEST_P(LearnedCode, ReachesTheLearnerOrNamesTheOwner)
{
    const LearnCase &c = GetParam();
    auto learner = loggedInPeer();
    auto other = loggedInPeer("kid", "kidpw");
    learner->send(raw::notice(5, c.target));
    // Makes sure the server has taken the learn notice before the console delivers a code.
    learner->drain();
    const QString reply = server.command(QStringLiteral("learn %1").arg(QLatin1String(c.code)));
    ASSERT_TRUE(reply.startsWith(QLatin1String("ok learn "))) << reply.toStdString();
    const QList<QByteArray> got = learner->drain();
    ASSERT_EQ(typesOf(got), c.toLearner);
    EXPECT_EQ(raw::int32(got.last(), 8), c.subcode);
    EXPECT_EQ(raw::int32(got.last(), 12), c.value);
    EXPECT_EQ(raw::text(got.last(), 16, 20), c.text);
    // Only a remote button's new code is news for the others.
    const bool stored = c.target >= 7000 && c.subcode == 5;
    // For 7010 with a taken code the target is a remote button but the subcode is 11, so the other
    // client must get nothing.
    EXPECT_EQ(typesOf(other->drain()), stored ? QList<qint32>{8} : QList<qint32>{});
}

// Subcode 5 delivers the code, 11 names the owner of a taken one. Codes are matched as numbers,
// not as text: "0badc0de" comes back as "badc0de", and "E00001" is found although it is written
// with a capital. A zone may learn the code it already has, as zone 3 does.
INSTANTIATE_TEST_SUITE_P(Codes, LearnedCode, ::testing::Values(
    // A zone's code is saved by the client, so the server only tells it.
    LearnCase{"ZoneGetsAFreeCode", 1, "123abc", {3}, 5, 1, "123abc"},
    LearnCase{"ZoneGetsItsOwnCodeAgain", 3, "c20001", {3}, 5, 3, "c20001"},
    LearnCase{"RemoteGetsAFreeCode", 7001, "0badc0de", {8, 3}, 5, 7001, "badc0de"},
    LearnCase{"ZoneCodeTakenByARemote", 1, "E00001", {3}, 11, 7000, ""},
    LearnCase{"RemoteCodeTakenByAZone", 7010, "c20001", {3}, 11, 3, ""}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(HomesimTest, ATakenCodeIsNotStored)
{
    auto learner = loggedInPeer();
    learner->send(raw::notice(5, 7010));
    learner->drain();
    ASSERT_TRUE(server.command(QStringLiteral("learn c20001")).startsWith(QLatin1String("ok learn")));
    // Takes the refusal notice off the connection, so that it is not read as a table entry below.
    learner->drain();
    learner->send(raw::request(1)); // the zone table
    QSet<qint32> ids;
    for (const QByteArray &zone : learner->drain())
        ids.insert(raw::int32(zone, 488));
    EXPECT_FALSE(ids.contains(7010));
    // Shows that the table did arrive; with an empty one the check for 7010 would pass by itself.
    EXPECT_TRUE(ids.contains(3));
}

struct LearnRefusedCase {
    const char *name;
    // Because -1 is taken for this, the case with a negative target uses -5.
    qint32 target; // -1: no learn notice at all
    const char *command;
};

class LearnRefused : public HomesimTest, public ::testing::WithParamInterface<LearnRefusedCase> {};

TEST_P(LearnRefused, AnswersAnErrorAndSendsNothing)
{
    auto learner = loggedInPeer();
    if (GetParam().target != -1)
        learner->send(raw::notice(5, GetParam().target));
    learner->drain();
    const QString reply = server.command(QLatin1String(GetParam().command));
    EXPECT_TRUE(reply.startsWith(QLatin1String("error learn:"))) << reply.toStdString();
    EXPECT_TRUE(learner->drain().isEmpty());
}

// Targets 64 and 7024 lie one past the last zone, 63, and the last remote button, 7023. The code
// cases use target 2, a valid zone, so the code alone is at fault; 80000000 in hexadecimal is one
// more than the largest qint32.
INSTANTIATE_TEST_SUITE_P(Refusals, LearnRefused, ::testing::Values(
    LearnRefusedCase{"NothingPending", -1, "learn"},
    LearnRefusedCase{"ZonePastTheLast", 64, "learn"},
    LearnRefusedCase{"RemotePastTheLast", 7024, "learn"},
    LearnRefusedCase{"NegativeTarget", -5, "learn 123"},
    LearnRefusedCase{"CodeNotHexadecimal", 2, "learn xyz"},
    LearnRefusedCase{"CodeZero", 2, "learn 0"},
    LearnRefusedCase{"CodeTooLarge", 2, "learn 80000000"},
    LearnRefusedCase{"TwoCodes", 2, "learn 1 2"}),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace

namespace {

// A recorded alarm can list snapshots the server no longer has: those are
// refused like any missing picture, the others are served.
TEST(HomesimRecordedAlarms, SnapshotsListedAsMissingAreNotServed)
{
    QTemporaryFile file;
    ASSERT_TRUE(file.open());
    file.write(R"({"users":[{"name":"a","password":"b","level":1}],
                  "alarms":[{"time":"2014-06-27 12:35:20","zone":4,"missing":[2,3]}]})");
    // Closed first so that homesim reads the complete file.
    file.close();
    HomesimProcess server;
    ASSERT_TRUE(server.start({QStringLiteral("--home"), file.fileName()}));
    Peer peer;
    ASSERT_TRUE(peer.connectTo(server.port));
    ASSERT_EQ(peer.login("a", "b"), 3);
    for (int n = 0; n < 4; ++n) {
        // The name is built from the record: 12:35:20 on 2014-06-27 in zone 4 gives 20140627123520
        // and then 04.
        peer.send(raw::pictureRequest(QStringLiteral("alarm/p2014062712352004_%1.jpg").arg(n).toLatin1(), 0));
        const auto reply = peer.waitFor(22);
        ASSERT_TRUE(reply);
        // Snapshots 0 and 1 answer with chunk 0; 2 and 3, listed as missing, answer with the
        // closing number -1.
        EXPECT_EQ(raw::int32(*reply, 264), n < 2 ? 0 : -1) << "snapshot " << n;
    }
}

} // namespace
