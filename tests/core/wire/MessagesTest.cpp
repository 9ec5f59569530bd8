#include "wire/Messages.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <optional>
#include <ostream>
#include <string>

namespace {

// Expected bytes are written by hand from the layouts: hex text (spaces free),
// runs of zeros, and runs of one repeated character.
QByteArray hex(const char *text)
{
    // fromHex skips the spaces, so they can be used freely to mark off fields.
    return QByteArray::fromHex(QByteArray(text));
}
QByteArray zeros(int count)
{
    return QByteArray(count, '\0');
}
QByteArray run(int count, char c)
{
    return QByteArray(count, c);
}
// An ASCII text followed by zeros up to the field width.
QByteArray field(const char *text, int width)
{
    // The text must fit the width: a longer one is not cut and would shift all that follows. A
    // text of exactly the width gets no closing zero.
    QByteArray bytes(text);
    return bytes + zeros(width - bytes.size());
}

// Copies the bytes at once, so it may be given a temporary message straight from a builder.
template<class M>
QByteArray asBytes(const M &message)
{
    return QByteArray(wire::bytesOf(message), wire::lengthOf(message));
}

// ---- builders produce the exact bytes -----------------------------------------------

struct GoldenCase
{
    const char *name;
    // A function rather than ready bytes, so the builder runs inside the test and not while the
    // table is set up.
    std::function<QByteArray()> build;
    QByteArray expected;
};

// Prints the case name on a failure, since a function object has no readable form.
void PrintTo(const GoldenCase &c, std::ostream *os)
{
    *os << c.name;
}

class MessageBytes : public ::testing::TestWithParam<GoldenCase>
{
};

// Sizes are compared first, because one missing or extra byte would make the rest of the dump
// differ. The hex form with spaces makes the differing byte easy to find.
TEST_P(MessageBytes, MatchHandWrittenLayout)
{
    const GoldenCase &c = GetParam();
    const QByteArray built = c.build();
    ASSERT_EQ(built.size(), c.expected.size());
    EXPECT_EQ(built.toHex(' '), c.expected.toHex(' '));
}

// Two of the time slots are filled. The others stay zero from the initialisation and make up the
// 40 zero bytes in the expected message.
wire::TimerRecord morningTimer()
{
    wire::TimerRecord timer{};
    wire::writeText(timer.times[0], QStringLiteral("0730"));
    wire::writeText(timer.times[1], QStringLiteral("2200"));
    wire::writeText(timer.weekdays, QStringLiteral("1111100"));
    wire::writeText(timer.actions, QStringLiteral("10"));
    return timer;
}

// Gives neighbouring fields different values where possible, so two that changed places would be
// noticed. The record takes 480 bytes on the wire.
wire::ZoneRecord doorZone()
{
    wire::ZoneRecord zone{};
    zone.kind = 1;
    wire::writeText(zone.name, QStringLiteral("Door"));
    zone.zoneClass = 1;
    zone.deviceType = 2;
    // Lies at byte 52 of the record, after kind (4), name (40), zone class (4) and device type
    // (4), and must go out as ff ff ff ff.
    zone.reserved52 = -1;
    // Four different bytes make the byte order visible: ef cd ab 00.
    zone.wirelessCode = 0x00abcdef;
    zone.armed = 1;
    // Two flags share one 16-bit field, sent as 05 00.
    zone.notificationFlags = wire::NotifySiren | wire::NotifySms;
    // The fill comes first because it writes the whole field; after setStateAt it would wipe out
    // the single state. The result is a "1", 126 times "A" and a closing zero, 128 bytes in all.
    // The linkage field that is not filled here stays all zero.
    wire::fillStates(zone.lightLinkage, wire::kStateKeep);
    wire::setStateAt(zone.lightLinkage, 0, wire::kStateOn);
    wire::fillStates(zone.curtainLinkage, wire::kStateKeep);
    wire::writeText(zone.camera, QStringLiteral("cam1"));
    return zone;
}

// The expected length is written out with the other bytes, so it is checked against the real size
// as well. Requests without an argument differ by code: the timer table sends 0, while the zone
// table, the room table and the heartbeat send -1. Deleting a user sends the same 100 bytes as
// changing one, with only the old name filled in. In the group switch 258 is sent as 02 01, which
// would show swapped bytes.
INSTANTIATE_TEST_SUITE_P(
    Wire, MessageBytes,
    ::testing::Values(
        GoldenCase{"Login",
                   [] { return asBytes(wire::makeLogin(QStringLiteral("admin"), QStringLiteral("1234"))); },
                   hex("02000000 38000000 00000000") + field("admin", 21) + field("1234", 23)},
        GoldenCase{"NoticeWithoutTextHasZeroText",
                   [] {
                       // The group and its switch state travel as one number, here 1001, sent as
                       // e9 03 00 00. No text is given, so the 20 text bytes must be zero and not
                       // left undefined.
                       return asBytes(wire::makeNotice(wire::NoticeCode::GroupArming,
                                                       wire::groupArmingValue(1, true)));
                   },
                   hex("03000000 24000000 0c000000 e9030000") + zeros(20)},
        GoldenCase{"NoticeWithText",
                   [] {
                       // The time has 19 characters, which leaves room for exactly one closing
                       // zero in the 20-byte field.
                       return asBytes(wire::makeNotice(wire::NoticeCode::ServerTime, 0,
                                                       QStringLiteral("2024-05-01 08:30:00")));
                   },
                   hex("03000000 24000000 0a000000 00000000") + "2024-05-01 08:30:00" + zeros(1)},
        GoldenCase{"NoticeStartScene",
                   [] {
                       // Scene 4 is sent as 1004, which is ec 03 00 00.
                       return asBytes(wire::makeNotice(wire::NoticeCode::StartScene, wire::startSceneValue(4)));
                   },
                   hex("03000000 24000000 11000000 ec030000") + zeros(20)},
        GoldenCase{"RequestTimerTableArgumentZero",
                   [] { return asBytes(wire::makeRequest(wire::RequestCode::TimerTable)); },
                   hex("04000000 10000000 04000000 00000000")},
        GoldenCase{"RequestZoneTableArgumentMinusOne",
                   [] { return asBytes(wire::makeRequest(wire::RequestCode::ZoneTable)); },
                   hex("04000000 10000000 01000000 ffffffff")},
        GoldenCase{"RequestRoomTableArgumentMinusOne",
                   [] { return asBytes(wire::makeRequest(wire::RequestCode::RoomTable)); },
                   hex("04000000 10000000 0c000000 ffffffff")},
        GoldenCase{"RequestHeartbeat",
                   [] { return asBytes(wire::makeRequest(wire::RequestCode::Heartbeat)); },
                   hex("04000000 10000000 09000000 ffffffff")},
        GoldenCase{"RequestMusicList",
                   [] { return asBytes(wire::makeRequest(wire::RequestCode::MusicList, 3)); },
                   hex("04000000 10000000 0f000000 03000000")},
        GoldenCase{"UserModifyRename",
                   [] {
                       // The old name comes before the new one, so the receiver can find the user
                       // and then rename it. Four fields of 21 bytes and two numbers make 8 + 84 +
                       // 8 = 100 bytes, hex 64.
                       return asBytes(wire::makeUserModify(QStringLiteral("bob"), QStringLiteral("robert"),
                                                           QStringLiteral("pw"),
                                                           QStringLiteral("2024-01-02 03:04:05"), true, 1));
                   },
                   hex("07000000 64000000") + field("bob", 21) + field("robert", 21) + field("pw", 21)
                       + field("2024-01-02 03:04:05", 21) + hex("01000000 01000000")},
        GoldenCase{"UserModifyKeepsNameTwice",
                   [] {
                       // The name is sent in both places even when it stays the same; an empty
                       // second field is not used to say "unchanged".
                       return asBytes(wire::makeUserModify(QStringLiteral("bob"), QStringLiteral("bob"),
                                                           QStringLiteral("pw"),
                                                           QStringLiteral("2024-01-02 03:04:05"), false, 0));
                   },
                   hex("07000000 64000000") + field("bob", 21) + field("bob", 21) + field("pw", 21)
                       + field("2024-01-02 03:04:05", 21) + hex("00000000 00000000")},
        GoldenCase{"UserDeleteOnlyOldName",
                   [] { return asBytes(wire::makeUserDelete(QStringLiteral("bob"))); },
                   hex("06000000 64000000") + field("bob", 21) + zeros(63 + 8)},
        GoldenCase{"ZoneDeleteIdAfterZeroRecord",
                   [] { return asBytes(wire::makeZoneDelete(12)); },
                   hex("0a000000 ec010000") + zeros(480) + hex("0c000000")},
        GoldenCase{"ZoneModifyRecordAtOffsetEight",
                   [] { return asBytes(wire::makeZoneMessage(wire::MessageType::ZoneModify, doorZone(), 8)); },
                   hex("09000000 ec010000")
                       + hex("01000000") + field("Door", 40)
                       + hex("01000000 02000000 ffffffff efcdab00 01 00 0500 00")
                       + "1" + run(126, 'A') + zeros(1)
                       + run(127, 'A') + zeros(1)
                       + zeros(128)
                       + field("cam1", 31)
                       + hex("08000000")},
        GoldenCase{"DeviceCommandRemoteCode",
                   // appliance 5 (device 2005), key 3: 5000 + 2000*2 + 18*5 + 3 = 9093
                   [] {
                       // 9093 is hex 2385, sent as 85 23 00 00. The action takes one byte, 12, and
                       // three zero bytes bring the number behind it to a multiple of four.
                       return asBytes(wire::makeDeviceCommand(wire::DeviceAction::RemoteCode,
                                                              wire::remoteControlCode(2005, 3)));
                   },
                   hex("01000000 20000000") + zeros(16) + hex("12 000000 85230000")},
        GoldenCase{"DeviceCommandDimWithTransceiver",
                   [] {
                       // The brightness is part of the action byte: 50 gives 150, hex 96. The
                       // transceiver's name fills the 16 bytes that are zero in the command
                       // without one.
                       return asBytes(wire::makeDeviceCommand(wire::dimAction(50), 3, QStringLiteral("tx1")));
                   },
                   hex("01000000 20000000") + field("tx1", 16) + hex("96 000000 03000000")},
        GoldenCase{"TimerSave",
                   [] { return asBytes(wire::makeTimerSave(morningTimer(), 4003)); },
                   hex("11000000 58000000") + field("0730", 10) + field("2200", 10) + zeros(40)
                       + field("1111100", 8) + field("10", 8) + hex("a30f0000")},
        GoldenCase{"GroupSwitch",
                   [] { return asBytes(wire::makeGroupSwitch(258, true, 1)); },
                   hex("1d000000 0c000000 0201 01 01")},
        GoldenCase{"TerminalStateFromClient",
                   [] {
                       // Port, kind and the field after them take two bytes each, so 80 is sent as
                       // 50 00. The password has 15 bytes, and the flag sits directly behind it in
                       // the last byte of the 76.
                       return asBytes(wire::makeTerminalState(QStringLiteral("192.168.1.20"), 80,
                                                              wire::TerminalKind::IpCamera,
                                                              QStringLiteral("admin"),
                                                              QStringLiteral("secret"), true));
                   },
                   hex("00000000 4c000000") + field("192.168.1.20", 30) + hex("5000 0200 ffff")
                       + field("admin", 16) + field("secret", 15) + hex("01")},
        GoldenCase{"LogRecordLeavesTimeEmpty",
                   [] {
                       // The 20 bytes of the time stay zero when the client builds the record. The
                       // text field has 119 bytes, an odd width that puts the kind into the last
                       // byte of the 168.
                       return asBytes(wire::makeLogRecord(QStringLiteral("oper"), QStringLiteral("Armed indoor"),
                                                          wire::LogKind::System));
                   },
                   hex("18000000 a8000000") + zeros(20) + field("oper", 20) + field("Armed indoor", 119)
                       + hex("02")},
        GoldenCase{"AlarmPictureRequest",
                   [] {
                       // The name field has 256 bytes, so the chunk number starts at byte 264 of
                       // the message, after the header and the name.
                       return asBytes(wire::makeAlarmPictureRequest(
                           std::string_view("alarm/p2024050108300012_0.jpg"), 3));
                   },
                   hex("16000000 10010000") + field("alarm/p2024050108300012_0.jpg", 256)
                       + hex("03000000 00000000")},
        GoldenCase{"AlarmPictureRequestFromText",
                   [] {
                       // The same name as a QString must give the same bytes as the raw text
                       // above; just the chunk number differs.
                       return asBytes(wire::makeAlarmPictureRequest(
                           QStringLiteral("alarm/p2024050108300012_0.jpg"), 0));
                   },
                   hex("16000000 10010000") + field("alarm/p2024050108300012_0.jpg", 256)
                       + hex("00000000 00000000")},
        GoldenCase{"PlayerCommandVolume",
                   [] { return asBytes(wire::makePlayerCommand(1, 55, wire::PlayerCommandCode::Volume)); },
                   hex("24000000 14000000 01000000 37000000 07000000")},
        GoldenCase{"FileDelete",
                   [] {
                       // The list number comes before the name. The local files have a number of
                       // their own, 6, in the same field that holds a play list for tracks.
                       return asBytes(wire::makeTrackMessage(wire::MessageType::FileDelete,
                                                             wire::TrackMessage::kLocalFiles,
                                                             QStringLiteral("song.mp3")));
                   },
                   hex("27000000 70000000 06000000") + field("song.mp3", 100)},
        GoldenCase{"DataRestoreHeaderOnly",
                   [] { return asBytes(wire::makeDataRestore()); },
                   hex("20000000 48000000") + zeros(64)}),
    [](const auto &info) { return std::string(info.param.name); });

// ---- fixed-layout readers -------------------------------------------------------------------

// ---- texts of records sent back end inside their fields ------------------------------

// Fills every byte of `field` with 'x': a text as long as its field, unended.
template<std::size_t N>
void fillWhole(char (&field)[N])
{
    std::memset(field, 'x', N);
}

// The field as it went out: its text is one byte shorter, then a zero.
template<std::size_t N>
::testing::AssertionResult endsInside(const char (&field)[N])
{
    const QByteArray bytes(field, int(N));
    if (bytes == QByteArray(int(N) - 1, 'x') + '\0')
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "field holds \"" << bytes.toStdString() << '"';
}

TEST(RecordMessages, TextsFillingTheirFieldsGoOutEndedByAZero)
{
    wire::ZoneRecord zone{};
    fillWhole(zone.name);
    fillWhole(zone.camera);
    const wire::ZoneMessage z = wire::makeZoneMessage(wire::MessageType::ZoneModify, zone, 3);
    EXPECT_TRUE(endsInside(z.record.name));
    EXPECT_TRUE(endsInside(z.record.camera));

    wire::DeviceRecord device{};
    fillWhole(device.room);
    fillWhole(device.name);
    fillWhole(device.transceiver);
    fillWhole(device.camera);
    const wire::DeviceMessage d = wire::makeDeviceMessage(wire::MessageType::DeviceModify, device, 1);
    EXPECT_TRUE(endsInside(d.record.room));
    EXPECT_TRUE(endsInside(d.record.name));
    EXPECT_TRUE(endsInside(d.record.transceiver));
    EXPECT_TRUE(endsInside(d.record.camera));

    wire::SceneRecord scene{};
    fillWhole(scene.name);
    EXPECT_TRUE(endsInside(wire::makeSceneMessage(wire::MessageType::SceneModify, scene, 2).record.name));

    wire::RoomRecord room{};
    fillWhole(room.name);
    fillWhole(room.camera);
    const wire::RoomMessage r = wire::makeRoomSave(room, 4);
    EXPECT_TRUE(endsInside(r.record.name));
    EXPECT_TRUE(endsInside(r.record.camera));
}

TEST(RecordMessages, StateCharactersAreSentAsTheyAre)
{
    // The linkage and scene states are one character per device, not texts.
    wire::SceneRecord scene{};
    std::memset(scene.lights, '1', sizeof scene.lights);
    const wire::SceneMessage m = wire::makeSceneMessage(wire::MessageType::SceneModify, scene, 2);
    EXPECT_EQ(QByteArray(m.record.lights, sizeof m.record.lights), QByteArray(sizeof scene.lights, '1'));
}

TEST(MessageReader, ReadsFieldsOfAFixedLayout)
{
    // 8 bytes of header, two numbers and a text of 20 bytes make the 36 that the header states as
    // 24 in hex.
    const QByteArray bytes = hex("03000000 24000000 06000000 05000000") + field("2024-05-01 08:30:00", 20);
    const auto notice = wire::readMessage<wire::Notice>(bytes.constData(), bytes.size());
    // An empty result would make the field accesses below undefined, so the test has to stop here.
    ASSERT_TRUE(notice);
    EXPECT_EQ(notice->subcode, static_cast<int>(wire::NoticeCode::AlarmRaised));
    EXPECT_EQ(notice->value, 5);
    EXPECT_EQ(wire::readText(notice->text), QStringLiteral("2024-05-01 08:30:00"));
}

// The record lies between the header and the id, so a wrong record size would show up as a wrong
// room id.
TEST(MessageReader, RecordsComeOutOfTheirMessages)
{
    // Two texts of 30 bytes and the id make 8 + 60 + 4 = 72 bytes, hex 48.
    const QByteArray bytes = hex("1b000000 48000000") + field("Kitchen", 30) + field("cam2", 30) + hex("07000000");
    const auto room = wire::readMessage<wire::RoomMessage>(bytes.constData(), bytes.size());
    ASSERT_TRUE(room);
    EXPECT_EQ(room->roomId, 7);
    EXPECT_EQ(wire::readText(room->record.name), QStringLiteral("Kitchen"));
    EXPECT_EQ(wire::readText(room->record.camera), QStringLiteral("cam2"));
}

struct RejectCase
{
    const char *name;
    QByteArray bytes;
    // May be smaller than the bytes above, to imitate a message of which only a part has arrived.
    int length; // bytes handed to the reader
};

void PrintTo(const RejectCase &c, std::ostream *os)
{
    *os << c.name;
}

class NoticeReaderRejects : public ::testing::TestWithParam<RejectCase>
{
};

TEST_P(NoticeReaderRejects, Input)
{
    const RejectCase &c = GetParam();
    // For length 0 a null pointer is passed, so the reader must check the length before it touches
    // the data.
    EXPECT_FALSE(wire::readMessage<wire::Notice>(c.length ? c.bytes.constData() : nullptr, c.length));
}

// Valid when handed over whole: in the cases that use it the short length is the only reason to
// refuse it.
const QByteArray kNotice = hex("03000000 24000000 0a000000 00000000") + zeros(20);

// Two lengths have to cover the 36 bytes of a notice: the bytes handed over and the length in the
// header. Each is made too short in turn, and the last case has both right but carries type 4
// instead of 3.
INSTANTIATE_TEST_SUITE_P(
    Wire, NoticeReaderRejects,
    ::testing::Values(
        RejectCase{"NoBytes", QByteArray(), 0},
        RejectCase{"HeaderOnly", kNotice, 8},
        RejectCase{"OneByteShort", kNotice, 35},
        // The header says 35 bytes: the 36th belongs to whatever follows.
        RejectCase{"HeaderLengthShort", hex("03000000 23000000 0a000000 00000000") + zeros(20), 36},
        RejectCase{"HeaderLengthBelowHeader", hex("03000000 04000000 0a000000 00000000") + zeros(20), 36},
        RejectCase{"OtherType", hex("04000000 24000000 0a000000 00000000") + zeros(20), 36}),
    [](const auto &info) { return std::string(info.param.name); });

// The four types have one layout, so the reader must accept any of them and leave the type in the
// header, where the caller can tell them apart.
TEST(MessageReader, LayoutSharedByATypeFamilyAcceptsEachMember)
{
    for (wire::MessageType type : {wire::MessageType::TrackAdd, wire::MessageType::TrackRemove,
                                   wire::MessageType::FileImport, wire::MessageType::FileDelete}) {
        const auto built = wire::makeTrackMessage(type, 2, QStringLiteral("a.mp3"));
        const auto read = wire::readMessage<wire::TrackMessage>(wire::bytesOf(built), wire::lengthOf(built));
        ASSERT_TRUE(read) << static_cast<int>(type);
        EXPECT_EQ(read->header.type, static_cast<int>(type));
        EXPECT_EQ(read->list, 2);
    }
    const auto notice = wire::makeNotice(wire::NoticeCode::AlarmEnded, 1);
    // A notice has a type outside this family and is also shorter than the 112 bytes of a track
    // message.
    EXPECT_FALSE(wire::readMessage<wire::TrackMessage>(wire::bytesOf(notice), wire::lengthOf(notice)));
}

// ---- readers of the messages only the server builds ("at least" lengths) -------------------

// Each reader summarised as one line, so one table covers them all.
using Summary = std::function<std::optional<std::string>(const char *, int)>;

// A string_view cannot be joined to a string with +, so it is copied. The copy also makes the
// summary independent of the message's bytes.
std::string str(std::string_view v)
{
    return std::string(v);
}

// The summaries return nullopt when the reader refuses the message, which keeps a refusal apart
// from an accepted message with an empty text.
const Summary showText = [](const char *d, int n) -> std::optional<std::string> {
    if (auto t = wire::readShowText(d, n))
        return "text=" + str(t->text);
    return std::nullopt;
};
// Goes through decoded(), so the conversion to a QString is tested together with the reading.
const Summary versionText = [](const char *d, int n) -> std::optional<std::string> {
    if (auto t = wire::readSettingsResultText(d, n))
        return "text=" + t->decoded().toStdString();
    return std::nullopt;
};
// textBytes must stop at the first zero or at the end of the field. The zone number lies right
// behind the time and would appear in the text if it did not.
const Summary alarmRecord = [](const char *d, int n) -> std::optional<std::string> {
    if (auto r = wire::readMessage<wire::AlarmRecordReply>(d, n))
        return "time=" + str(wire::textBytes(r->time)) + " zone=" + std::to_string(r->zone);
    return std::nullopt;
};
// Name and data are both shown, so a wrong start or length of either one changes the line.
const Summary pictureChunk = [](const char *d, int n) -> std::optional<std::string> {
    if (auto c = wire::readAlarmPictureChunk(d, n))
        return "name=" + str(c->name) + " chunk=" + std::to_string(c->chunk) + " data=" + str(c->data);
    return std::nullopt;
};
const Summary armState = [](const char *d, int n) -> std::optional<std::string> {
    if (auto a = wire::readMessage<wire::ArmState>(d, n))
        return "indoor=" + std::to_string(a->indoor) + " outdoor=" + std::to_string(a->outdoor);
    return std::nullopt;
};
// The numbers have fixed places and are read as one block. The track name has no fixed length and
// takes up the rest of the message.
const Summary playerStatus = [](const char *d, int n) -> std::optional<std::string> {
    if (auto s = wire::readPlayerStatus(d, n))
        return "list=" + std::to_string(s->fields.playList) + " state=" + std::to_string(s->fields.state)
               + " pos=" + std::to_string(s->fields.position) + " len=" + std::to_string(s->fields.trackLength)
               + " track=" + str(s->track);
    return std::nullopt;
};

struct ServerMessageCase
{
    const char *name;
    Summary read;
    QByteArray message; // handed over whole; guard bytes follow it in memory
    // nullopt when the reader must refuse the message.
    std::optional<std::string> expected;
};

void PrintTo(const ServerMessageCase &c, std::ostream *os)
{
    *os << c.name;
}

class ServerMessageReader : public ::testing::TestWithParam<ServerMessageCase>
{
};

// Runs all readers through the same check, whatever their result type, because the summaries turn
// each result into text.
TEST_P(ServerMessageReader, ReadsOnlyTheBytesOfTheMessage)
{
    const ServerMessageCase &c = GetParam();
    // Guard bytes after the message: a reader that runs past the length it was
    // given would show them in its result.
    const QByteArray buffer = c.message + "GUARD";
    // The size passed is that of the message without the guard bytes.
    EXPECT_EQ(c.read(buffer.constData(), c.message.size()), c.expected);
}

// The fixed part of a picture chunk: 4 + 4 + 256 + 4 + 4 = 272 bytes, hex 110. The message length
// and the data length are given separately, so that a case can make them contradict each other.
QByteArray chunkHead(const char *length, const char *chunk, const char *dataLength)
{
    return hex("16000000") + hex(length) + field("alarm/a.jpg", 256) + hex(chunk) + hex(dataLength);
}

// A text ends at its first zero or at the length in the header, whichever comes first: length 11
// leaves 3 of the 6 letters in "abcdef". A bare header without a text byte is refused, while a
// single zero byte is an empty text. A chunk must hold all the data it claims: 275 bytes leave 3
// after the fixed part, too few for 4. The limit is 5000 data bytes, so 5001 are refused even
// though they are all present. Chunk number -1 without data is accepted and ends the transfer.
INSTANTIATE_TEST_SUITE_P(
    Wire, ServerMessageReader,
    ::testing::Values(
        ServerMessageCase{"ShowTextTerminated", showText, hex("14000000 0f000000") + "hello" + zeros(2),
                          "text=hello"},
        ServerMessageCase{"ShowTextUnterminatedReadsToTheEnd", showText, hex("14000000 0d000000") + "hello",
                          "text=hello"},
        ServerMessageCase{"ShowTextEmpty", showText, hex("14000000 09000000 00"), "text="},
        ServerMessageCase{"ShowTextHeaderOnly", showText, hex("14000000 08000000"), std::nullopt},
        // More bytes available than the header's length: the text stops at the length.
        ServerMessageCase{"ShowTextStopsAtHeaderLength", showText, hex("14000000 0b000000") + "abcdef",
                          "text=abc"},
        ServerMessageCase{"ShowTextWrongType", showText, hex("1a000000 0b000000") + "abc", std::nullopt},
        ServerMessageCase{"VersionText", versionText, hex("1a000000 0e000000") + "v1.2.3", "text=v1.2.3"},
        ServerMessageCase{"VersionTextHeaderOnly", versionText, hex("1a000000 08000000"), std::nullopt},
        ServerMessageCase{"AlarmRecord", alarmRecord,
                          hex("15000000 20000000") + "2024-05-01 08:30:00" + zeros(1) + hex("0c000000"),
                          "time=2024-05-01 08:30:00 zone=12"},
        ServerMessageCase{"AlarmRecordLongerIsAccepted", alarmRecord,
                          hex("15000000 24000000") + "2024-05-01 08:30:00" + zeros(1) + hex("0c000000 ffffffff"),
                          "time=2024-05-01 08:30:00 zone=12"},
        // A time that fills its field without a zero stops at the field's end,
        // not at the zone number after it.
        ServerMessageCase{"AlarmRecordUnterminatedTime", alarmRecord,
                          hex("15000000 20000000") + run(20, 't') + hex("41424344"),
                          "time=tttttttttttttttttttt zone=1145258561"},
        ServerMessageCase{"AlarmRecordShort", alarmRecord,
                          hex("15000000 1f000000") + "2024-05-01 08:30:00" + zeros(1) + hex("0c0000"),
                          std::nullopt},
        ServerMessageCase{"ArmState", armState, hex("1e000000 0a000000 02 04"), "indoor=2 outdoor=4"},
        ServerMessageCase{"ArmStateShort", armState, hex("1e000000 09000000 02"), std::nullopt},
        ServerMessageCase{"PlayerStatus", playerStatus,
                          hex("25000000 1d000000 02000000 01000000 00400000 00800000") + "song" + zeros(1),
                          "list=2 state=1 pos=16384 len=32768 track=song"},
        ServerMessageCase{"PlayerStatusUnterminatedTrack", playerStatus,
                          hex("25000000 1c000000 02000000 01000000 00400000 00800000") + "song",
                          "list=2 state=1 pos=16384 len=32768 track=song"},
        ServerMessageCase{"PlayerStatusNoTrackByte", playerStatus,
                          hex("25000000 18000000 02000000 01000000 00400000 00800000"), std::nullopt},
        ServerMessageCase{"PictureChunkWithData", pictureChunk,
                          chunkHead("14010000", "01000000", "04000000") + "JPEG",
                          "name=alarm/a.jpg chunk=1 data=JPEG"},
        ServerMessageCase{"PictureTransferOver", pictureChunk,
                          chunkHead("10010000", "ffffffff", "00000000"),
                          "name=alarm/a.jpg chunk=-1 data="},
        ServerMessageCase{"PictureChunkDataBeyondMessage", pictureChunk,
                          chunkHead("13010000", "01000000", "04000000") + "JPE", std::nullopt},
        ServerMessageCase{"PictureChunkNegativeDataLength", pictureChunk,
                          chunkHead("14010000", "01000000", "ffffffff") + "JPEG", std::nullopt},
        ServerMessageCase{"PictureChunkOverLimit", pictureChunk,
                          chunkHead("99140000", "01000000", "89130000") + run(5001, 'x'), std::nullopt},
        ServerMessageCase{"PictureChunkAtLimit", pictureChunk,
                          chunkHead("98140000", "01000000", "88130000") + run(5000, 'x'),
                          "name=alarm/a.jpg chunk=1 data=" + std::string(5000, 'x')},
        ServerMessageCase{"PictureChunkHeadShort", pictureChunk,
                          (hex("16000000 0f010000") + field("alarm/a.jpg", 256) + hex("01000000 000000")),
                          std::nullopt},
        // A name that fills its 256 bytes ends there, not in the chunk number.
        ServerMessageCase{"PictureChunkUnterminatedName", pictureChunk,
                          hex("16000000 10010000") + run(256, 'n') + hex("02000000 00000000"),
                          "name=" + std::string(256, 'n') + " chunk=2 data="}),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace
