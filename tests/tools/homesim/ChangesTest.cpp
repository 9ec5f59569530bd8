// Adds, changes and deletions: the server applies them and tells every
// logged-in client with a message of the same type; refusals reach the sender
// only.
#include "HomesimFixture.h"

#include <functional>

using namespace homesim_test;

namespace {

using homesim_test::operator<<; // readable parameters in failure messages

// Puts the id in the last four bytes of the message. A length of 72 places it at offset 68, 144 at
// 140 and 492 at 488, the same offsets at which the checks below read it back.
QByteArray recordMessage(qint32 type, int length, qint32 id)
{
    QByteArray m = raw::message(type, length);
    raw::putInt32(m, length - 4, id);
    return m;
}

// The texts start 21 bytes apart, at 8, 29 and 50. Deletion names the user in oldName and leaves
// name empty, adding does the reverse, and a rename fills both. The password is "pw" in every
// case, so a rename sends a new password too.
QByteArray userMessage(qint32 type, const QByteArray &oldName, const QByteArray &name, qint32 level = 0)
{
    QByteArray m = raw::message(type, 100);
    raw::putText(m, 8, oldName);
    raw::putText(m, 29, name);
    raw::putText(m, 50, "pw");
    raw::putInt32(m, 92, 1);
    raw::putInt32(m, 96, level);
    return m;
}

QByteArray roomSave(qint32 id, const QByteArray &name)
{
    QByteArray m = recordMessage(27, 72, id);
    raw::putText(m, 8, name);
    return m;
}

// The id lands at offset 84. Only the first time is filled in; passing an empty text gives a timer
// without times, which the server is expected to answer with type 18 instead of 17.
QByteArray timerSave(qint32 id, const QByteArray &firstTime)
{
    QByteArray m = recordMessage(17, 88, id);
    raw::putText(m, 8, firstTime);
    raw::putText(m, 8 + 60, "1111111");
    raw::putText(m, 8 + 68, "1");
    return m;
}

// Adding and deleting share message type 0; the deletion cases differ by sending port 0. The key
// has 30 bytes before the port at 38.
QByteArray terminal(const QByteArray &key, quint16 port, quint16 kind)
{
    QByteArray m = raw::message(0, 76);
    raw::putText(m, 8, key);
    raw::putUInt16(m, 38, port);
    raw::putUInt16(m, 40, kind);
    // Deliberately not the value expected back: CameraAdded wants 1 here, so a server that merely
    // echoed the message would fail.
    raw::putUInt16(m, 42, 0xffff);
    raw::putText(m, 44, "cam");
    return m;
}

// Used for playlist changes (34 and 35) and for files (38 and 39) alike. The name begins at 12,
// leaving 100 bytes up to the end of the message.
QByteArray trackMessage(qint32 type, qint32 list, const QByteArray &name)
{
    QByteArray m = raw::message(type, 112);
    raw::putInt32(m, 8, list);
    raw::putText(m, 12, name);
    return m;
}

struct NewsCase {
    const char *name;
    // A function rather than finished bytes, so the message is built while the test runs and not
    // when the parameters are registered.
    std::function<QByteArray()> change;
    qint32 newsType;
    // Receives only the last message, after its type and length have been compared, and is run
    // once for each logged-in client.
    std::function<void(const QByteArray &)> check;
    // News of the change's consequences, sent before it (types in order).
    QList<qint32> before = {};
};

// The fixture brings its own test base class, so only the parameter interface is added;
// TestWithParam would bring in a second one.
class News : public HomesimTest, public ::testing::WithParamInterface<NewsCase> {};

TEST_P(News, ReachesEveryLoggedInClient)
{
    auto sender = loggedInPeer();
    auto other = loggedInPeer("kid", "kidpw");
    auto stranger = connectedPeer(); // connected but not logged in
    sender->send(GetParam().change());
    const QList<QByteArray> atSender = sender->drain(); // the change is applied now
    // Read after the sender's drain, because that is where the change gets applied.
    const QList<QByteArray> atOther = other->drain();

    for (const QList<QByteArray> &received : {atSender, atOther}) {
        // The exact count rules out extra or repeated news. It has to be fatal, since last() below
        // needs a non-empty list.
        ASSERT_EQ(received.size(), GetParam().before.size() + 1)
            << "types: " << ::testing::PrintToString(typesOf(received));
        // Consequences must come first and in order. Deleting room 1 gives types 13, 28: mid(0, 1)
        // is compared with {13} and the last message with 28.
        EXPECT_EQ(typesOf(received).mid(0, GetParam().before.size()), GetParam().before);
        const QByteArray &news = received.last();
        EXPECT_EQ(raw::type(news), GetParam().newsType);
        // The length written in the message must agree with the number of bytes that arrived.
        EXPECT_EQ(raw::length(news), news.size());
        GetParam().check(news);
    }
    // Checked last, when the change has been applied and sent to the others, so silence here means
    // the news was withheld and not merely late.
    EXPECT_TRUE(stranger->drain().isEmpty());
}

// Some answers differ from the request on purpose: a file imported with list 5 is announced with
// list 6, and a deleted user's name, sent at offset 8 only, comes back at 29 as well.
INSTANTIATE_TEST_SUITE_P(Tables, News, ::testing::Values(
    NewsCase{"RoomSaved", [] { return roomSave(7, "Cellar"); }, 27,
             [](const QByteArray &m) { EXPECT_EQ(raw::int32(m, 68), 7); EXPECT_EQ(raw::text(m, 8, 30), "Cellar"); }},
    // The study's television goes with it.
    NewsCase{"RoomDeleted", [] { return recordMessage(28, 72, 1); }, 28,
             [](const QByteArray &m) { EXPECT_EQ(raw::int32(m, 68), 1); }, {13}},
    NewsCase{"UserAdded", [] { return userMessage(5, "", "zoe"); }, 5,
             [](const QByteArray &m) { EXPECT_EQ(raw::text(m, 29, 21), "zoe"); EXPECT_FALSE(raw::text(m, 71, 21).isEmpty()); }},
    NewsCase{"UserRenamed", [] { return userMessage(7, "kid", "kiddo"); }, 7,
             [](const QByteArray &m) { EXPECT_EQ(raw::text(m, 8, 21), "kid"); EXPECT_EQ(raw::text(m, 29, 21), "kiddo"); }},
    NewsCase{"UserDeleted", [] { return userMessage(6, "old", ""); }, 6,
             [](const QByteArray &m) { EXPECT_EQ(raw::text(m, 8, 21), "old"); EXPECT_EQ(raw::text(m, 29, 21), "old"); }},
    NewsCase{"ZoneChanged", [] { return recordMessage(9, 492, 1); }, 9,
             [](const QByteArray &m) { EXPECT_EQ(raw::int32(m, 488), 1); }},
    NewsCase{"RemoteButtonAdded", [] { return recordMessage(8, 492, 7005); }, 8,
             [](const QByteArray &m) { EXPECT_EQ(raw::int32(m, 488), 7005); }},
    NewsCase{"ZoneDeleted", [] { return recordMessage(10, 492, 0); }, 10,
             [](const QByteArray &m) { EXPECT_EQ(raw::int32(m, 488), 0); }},
    NewsCase{"DeviceAdded", [] { return recordMessage(11, 144, 5); }, 11,
             [](const QByteArray &m) { EXPECT_EQ(raw::int32(m, 140), 5); }},
    NewsCase{"DeviceDeleted", [] { return recordMessage(13, 144, 2001); }, 13,
             [](const QByteArray &m) { EXPECT_EQ(raw::int32(m, 140), 2001); }},
    NewsCase{"SceneAdded", [] { return recordMessage(14, 480, 1); }, 14,
             [](const QByteArray &m) { EXPECT_EQ(raw::int32(m, 476), 1); }},
    NewsCase{"SceneDeleted", [] { return recordMessage(16, 480, 0); }, 16,
             [](const QByteArray &m) { EXPECT_EQ(raw::int32(m, 476), 0); }},
    NewsCase{"TimerSaved", [] { return timerSave(1000, "0715"); }, 17,
             [](const QByteArray &m) { EXPECT_EQ(raw::int32(m, 84), 1000); EXPECT_EQ(raw::text(m, 8, 10), "0715"); }},
    NewsCase{"TimerWithoutTimesIsDeleted", [] { return timerSave(0, ""); }, 18,
             [](const QByteArray &m) { EXPECT_EQ(raw::int32(m, 84), 0); }},
    NewsCase{"CameraAdded", [] { return terminal("10.0.0.9", 3000, 2); }, 0,
             [](const QByteArray &m) {
                 EXPECT_EQ(raw::text(m, 8, 30), "10.0.0.9");
                 EXPECT_EQ(raw::uint16(m, 38), 3000);
                 EXPECT_EQ(raw::uint16(m, 42), 1); // cameras report connected
                 EXPECT_EQ(raw::text(m, 44, 16), "cam");
             }},
    NewsCase{"TerminalDeleted", [] { return terminal("10.0.0.5", 0, 2); }, 0,
             [](const QByteArray &m) { EXPECT_EQ(raw::uint16(m, 38), 0); }},
    NewsCase{"TrackAdded", [] { return trackMessage(34, 1, "c.mp3"); }, 34,
             [](const QByteArray &m) { EXPECT_EQ(raw::int32(m, 8), 1); EXPECT_EQ(raw::text(m, 12, 100), "c.mp3"); }},
    NewsCase{"TrackRemoved", [] { return trackMessage(35, 0, "b.mp3"); }, 35,
             [](const QByteArray &m) { EXPECT_EQ(raw::text(m, 12, 100), "b.mp3"); }},
    NewsCase{"FileImported", [] { return trackMessage(38, 5, "x.mp3"); }, 38,
             [](const QByteArray &m) { EXPECT_EQ(raw::int32(m, 8), 6); EXPECT_EQ(raw::text(m, 12, 100), "x.mp3"); }},
    NewsCase{"FileDeleted", [] { return trackMessage(39, 6, "y.mp3"); }, 39,
             [](const QByteArray &m) { EXPECT_EQ(raw::int32(m, 8), 6); }},
    NewsCase{"PhoneSettingsSaved", [] { QByteArray m = raw::message(23, 468); raw::putText(m, 108, "86-2"); return m; }, 23,
             [](const QByteArray &m) { EXPECT_EQ(raw::text(m, 108, 20), "86-2"); }},
    NewsCase{"SystemSettingsKeepServerTexts", [] {
                 // Both values written here must be overruled: the 3 at offset 12 is raised to 10,
                 // and the text at 52 is replaced by the server's own "one".
                 QByteArray m = raw::message(25, 96);
                 raw::putInt32(m, 12, 3);
                 raw::putText(m, 52, "forged");
                 return m;
             }, 25,
             [](const QByteArray &m) {
                 EXPECT_EQ(raw::int32(m, 12), 10); // the repeat alarm time is at least 10
                 EXPECT_EQ(raw::text(m, 52, 21), "one");
             }},
    NewsCase{"VolumeSet", [] {
                 // With 1 at offset 8 the news keeps type 36 and returns the 70 and the 7
                 // unchanged.
                 QByteArray m = raw::message(36, 20);
                 raw::putInt32(m, 8, 1);
                 raw::putInt32(m, 12, 70);
                 raw::putInt32(m, 16, 7);
                 return m;
             }, 36,
             [](const QByteArray &m) { EXPECT_EQ(raw::int32(m, 12), 70); EXPECT_EQ(raw::int32(m, 16), 7); }},
    NewsCase{"PlayStarted", [] {
                 // The same request type with 0 at offset 8 is announced as type 37, which carries
                 // the name of the track and not just its row.
                 QByteArray m = raw::message(36, 20);
                 raw::putInt32(m, 8, 0);
                 raw::putInt32(m, 12, 1);
                 return m; // command 0: play row 1 of list 0
             }, 37,
             [](const QByteArray &m) { EXPECT_EQ(raw::int32(m, 12), 0); EXPECT_EQ(raw::text(m, 24, 100), "b.mp3"); }}),
    [](const auto &info) { return std::string(info.param.name); });

// News alone could be sent without anything being stored, so this asks for the tables again after
// the changes.
TEST_F(HomesimTest, ChangesShowInLaterTableRequests)
{
    auto peer = loggedInPeer();
    peer->send(roomSave(7, "Cellar"));
    peer->send(recordMessage(28, 72, 0));
    peer->send(userMessage(7, "kid", "kiddo"));
    // Discards the news of the three changes; otherwise they would be counted among the rooms read
    // next.
    peer->drain();

    peer->send(raw::request(12));
    const QList<QByteArray> rooms = peer->drain();
    // Room 0 was deleted and room 7 added, which leaves 1 and 7 in that order. The check is fatal
    // because both entries are indexed below.
    ASSERT_EQ(rooms.size(), 2);
    EXPECT_EQ(raw::int32(rooms[0], 68), 1);
    EXPECT_EQ(raw::int32(rooms[1], 68), 7);
    EXPECT_EQ(raw::text(rooms[1], 8, 30), "Cellar");

    // A fresh connection tries both names. The new one is used with "pw", the password that
    // userMessage placed in the rename, so the test covers the stored password as well as the
    // name.
    auto renamed = connectedPeer();
    EXPECT_EQ(renamed->login("kid", "kidpw"), 0);
    EXPECT_EQ(renamed->login("kiddo", "pw"), 13);
}

struct RefusalCase {
    const char *name;
    std::function<QByteArray()> change;
};

class Refusal : public HomesimTest, public ::testing::WithParamInterface<RefusalCase> {};

// The second client is logged in and would receive any news, so its empty queue shows that nothing
// was announced.
TEST_P(Refusal, IsExplainedToTheSenderAlone)
{
    auto sender = loggedInPeer();
    auto other = loggedInPeer("kid", "kidpw");
    sender->send(GetParam().change());
    const QList<QByteArray> atSender = sender->drain();
    // Exactly one message of type 20 and nothing else, so a refusal cannot come together with news
    // of the change. It also guards the index on the next line.
    ASSERT_EQ(typesOf(atSender), QList<qint32>{20});
    EXPECT_FALSE(raw::text(atSender[0], 8, 200).isEmpty());
    EXPECT_TRUE(other->drain().isEmpty());
}

// These depend on the test house: "kid" and "root" must exist, "keeper" must be protected and
// "nothing.mp3" must be absent. Changing that data can turn a refusal into an accepted change.
INSTANTIATE_TEST_SUITE_P(Rules, Refusal, ::testing::Values(
    RefusalCase{"DuplicateUser", [] { return userMessage(5, "", "kid"); }},
    RefusalCase{"ProtectedAdministratorDeleted", [] { return userMessage(6, "keeper", ""); }},
    RefusalCase{"RenameOntoExistingUser", [] { return userMessage(7, "kid", "root"); }},
    RefusalCase{"LocalTerminalDeleted", [] { return terminal("COM2:", 0, 0); }},
    RefusalCase{"ImportOfMissingFile", [] { return trackMessage(38, 5, "nothing.mp3"); }}),
    [](const auto &info) { return std::string(info.param.name); });

struct IgnoredCase {
    const char *name;
    std::function<QByteArray()> change;
};

class IgnoredChange : public HomesimTest, public ::testing::WithParamInterface<IgnoredCase> {};

// Stricter than a refusal: the sender gets neither news nor an explaining text of type 20.
TEST_P(IgnoredChange, SendsNoNews)
{
    auto sender = loggedInPeer();
    sender->send(GetParam().change());
    EXPECT_TRUE(sender->drain().isEmpty());
}

// Most have an accepted counterpart among the news cases: remote button 7024 against 7005, device
// 3000 against 2001, and adding a track to list 6 against list 1.
INSTANTIATE_TEST_SUITE_P(Ids, IgnoredChange, ::testing::Values(
    IgnoredCase{"ZoneOutOfRange", [] { return recordMessage(8, 492, 64); }},
    IgnoredCase{"RemoteButtonOutOfRange", [] { return recordMessage(8, 492, 7024); }},
    IgnoredCase{"DeviceNumberOutOfRange", [] { return recordMessage(11, 144, 128); }},
    IgnoredCase{"DeviceCategoryOutOfRange", [] { return recordMessage(11, 144, 3000); }},
    IgnoredCase{"NegativeRoom", [] { return roomSave(-1, "x"); }},
    IgnoredCase{"TimerOfNothing", [] { return timerSave(3002, "0700"); }},
    IgnoredCase{"DeleteOfMissingDevice", [] { return recordMessage(13, 144, 7); }},
    IgnoredCase{"RemoveOfMissingTrack", [] { return trackMessage(35, 0, "zzz.mp3"); }},
    IgnoredCase{"TrackIntoFileList", [] { return trackMessage(34, 6, "c.mp3"); }}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(HomesimTest, ADeletedRoomTakesItsDevicesAndOnlyThem)
{
    auto peer = loggedInPeer();
    peer->send(recordMessage(28, 72, 0));
    const QList<QByteArray> news = peer->drain();
    QList<qint32> deleted;
    for (const QByteArray &m : news) {
        // Only device deletions are collected here; the room's own message, type 28, is checked
        // separately as the last one.
        if (raw::type(m) == 13)
            deleted << raw::int32(m, 140);
    }
    // The hall's light and curtain, then the hall.
    EXPECT_EQ(deleted, (QList<qint32>{0, 1000}));
    ASSERT_FALSE(news.isEmpty());
    EXPECT_EQ(raw::type(news.last()), 28);

    // Asks for the device table afresh, to show that the devices are gone from the server's data
    // and that the study's television, 2001, was left alone.
    peer->send(raw::request(2));
    QList<qint32> left;
    for (const QByteArray &m : peer->drain())
        left << raw::int32(m, 140);
    EXPECT_EQ(left, QList<qint32>{2001});
}

TEST_F(HomesimTest, BackupThenRestoreBringsDeletedRoomsBack)
{
    auto peer = loggedInPeer();
    auto other = loggedInPeer("kid", "kidpw");
    peer->send(raw::message(31, 72));
    // The backup has to be complete before the room is deleted, or the restore would have nothing
    // to bring back; draining here waits for its answer.
    ASSERT_EQ(typesOf(peer->drain()), QList<qint32>{20});
    peer->send(recordMessage(28, 72, 1));
    peer->drain();
    // Clears the deletion news from the second client, so what it receives later comes from the
    // restore.
    other->drain();

    peer->send(raw::message(32, 72));
    const QList<QByteArray> atSender = peer->drain();
    ASSERT_FALSE(atSender.isEmpty());
    // Type 20 is also used for refusals, so this message alone does not prove success; the room
    // arriving at the other client does.
    EXPECT_EQ(raw::type(atSender.last()), 20); // acknowledged
    const QList<QByteArray> atOther = other->drain();
    bool roomBack = false;
    // Looks for a saved-room message (27) with id 1 anywhere among the news, since a restore may
    // send other records before or after it.
    for (const QByteArray &m : atOther)
        roomBack = roomBack || (raw::type(m) == 27 && raw::int32(m, 68) == 1);
    EXPECT_TRUE(roomBack);
}

// Covers only the answer given when no SMS can be sent. The exact text is compared, so rewording
// it in the server means changing it here.
TEST_F(HomesimTest, SmsTestIsAnsweredWithAText)
{
    auto peer = loggedInPeer();
    QByteArray sms = raw::message(33, 168);
    raw::putText(sms, 8, "hello");
    raw::putText(sms, 148, "86-13800138000");
    peer->send(sms);
    const QList<QByteArray> answer = peer->drain();
    ASSERT_EQ(typesOf(answer), QList<qint32>{20});
    // The test house has no GSM server.
    EXPECT_EQ(raw::text(answer[0], 8, 200), "No GSM server to send the test SMS");
}

} // namespace
