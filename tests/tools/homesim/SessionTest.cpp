// Login, the answers to every request, the heartbeat and its muting, and what
// happens to a client that sends bad lengths.
#include "HomesimFixture.h"

#include <QRegularExpression>

using namespace homesim_test;

namespace {

using homesim_test::operator<<; // readable parameters in failure messages

// result is the notice subcode expected in answer. The table below covers 3 for an administrator,
// protected or not, 13 for a guest, 0 for an unknown name, 1 for a wrong password and 2 for a
// disabled user.
struct LoginCase {
    const char *name;
    QByteArray user, password;
    int result;
};

class LoginResult : public HomesimTest, public ::testing::WithParamInterface<LoginCase> {};

TEST_P(LoginResult, AnswersWithTheResultAsNoticeSubcode)
{
    auto peer = connectedPeer();
    EXPECT_EQ(peer->login(GetParam().user, GetParam().password), GetParam().result);
}

// rootPW differs from the right password only in case, so passwords must be compared
// case-sensitively. The unknown user sends root's valid password and must still get 0, not 1: a
// password counts only together with its own name.
INSTANTIATE_TEST_SUITE_P(Users, LoginResult, ::testing::Values(
    LoginCase{"Administrator", "root", "rootpw", 3},
    LoginCase{"ProtectedAdministrator", "keeper", "keeperpw", 3},
    LoginCase{"Guest", "kid", "kidpw", 13},
    LoginCase{"WrongPassword", "root", "rootPW", 1},
    LoginCase{"UnknownUser", "nobody", "rootpw", 0},
    LoginCase{"EmptyName", "", "", 0},
    LoginCase{"DisabledUser", "old", "oldpw", 2}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(HomesimTest, AcceptedLoginIsFollowedBySettingsAndArmingStates)
{
    auto peer = connectedPeer();
    peer->send(raw::login("kid", "kidpw"));
    const QList<QByteArray> messages = peer->drain();
    // Comparing the whole list fixes the order and rules out extra messages. It is an ASSERT
    // because the lines below index into messages and would run past its end if one were missing.
    ASSERT_EQ(typesOf(messages), (QList<qint32>{3, 25, 30}));
    EXPECT_EQ(raw::int32(messages[0], 8), 13);
    EXPECT_EQ(raw::length(messages[1]), 96);
    EXPECT_EQ(raw::int32(messages[1], 12), 30);          // repeat alarm time of the test house
    EXPECT_EQ(raw::text(messages[1], 52, 21), "one");     // the server's own texts
    EXPECT_EQ(raw::byte(messages[2], 8), 3);              // indoor: no zone armed
    EXPECT_EQ(raw::byte(messages[2], 9), 1);              // outdoor: every zone armed
}

TEST_F(HomesimTest, WithoutLoginOnlyTheHeartbeatIsAnswered)
{
    auto peer = connectedPeer();
    EXPECT_EQ(peer->login("root", "bad"), 1);
    peer->send(raw::request(0));
    peer->send(raw::request(12));
    // After a login these two requests bring four user records and two rooms, so an empty result
    // shows that a refused login opens neither table.
    EXPECT_TRUE(peer->drain().isEmpty());
}

// One request and the shape of its answer. With a count of 0 the loop over the replies never runs,
// so replyType and length go uncompared, as with the 24 and 168 of LogPagePastTheEnd.
struct RequestCase {
    const char *name;
    qint32 subcode, argument;
    qint32 replyType;
    int count;
    int length; // 0: variable
};

class RequestAnswer : public HomesimTest, public ::testing::WithParamInterface<RequestCase> {};

TEST_P(RequestAnswer, IsTheStatedMessageOncePerEntry)
{
    const RequestCase &c = GetParam();
    auto peer = loggedInPeer();
    peer->send(raw::request(c.subcode, c.argument));
    const QList<QByteArray> replies = peer->drain();
    // Without this check a request that got no answer would pass, since the loop below would have
    // nothing to look at.
    ASSERT_EQ(replies.size(), c.count);
    for (const QByteArray &reply : replies) {
        EXPECT_EQ(raw::type(reply), c.replyType);
        if (c.length) {
            EXPECT_EQ(raw::length(reply), c.length);
        }
        // The length field counts the whole message, header included. This holds for variable
        // replies too, which the fixed length above does not cover.
        EXPECT_EQ(raw::length(reply), reply.size());
    }
}

// Counts are those of tests/tools/homesim/data/test-home.json.
INSTANTIATE_TEST_SUITE_P(Subcodes, RequestAnswer, ::testing::Values(
    RequestCase{"Users", 0, -1, 5, 4, 100},
    RequestCase{"ZonesAndRemoteButtons", 1, -1, 8, 5, 492},
    RequestCase{"Devices", 2, -1, 11, 3, 144},
    RequestCase{"Scenes", 3, -1, 14, 1, 480},
    RequestCase{"Timers", 4, 0, 17, 2, 88},
    RequestCase{"AlarmRecords", 5, -1, 21, 1, 32},
    RequestCase{"PhoneNumbers", 6, -1, 23, 1, 468},
    // the three entries of the house, the login of this test, the end of the page
    RequestCase{"LogFirstPage", 7, 0, 24, 5, 168},
    RequestCase{"LogPagePastTheEnd", 7, 1, 24, 0, 168},
    RequestCase{"Terminals", 8, -1, 0, 2, 76},
    RequestCase{"SentOnConnection", 10, -1, 0, 0, 0},
    RequestCase{"Version", 11, -1, 26, 1, 0},
    RequestCase{"Rooms", 12, -1, 27, 2, 72},
    RequestCase{"SentForAdvancedUsers", 13, -1, 0, 0, 0},
    RequestCase{"PlayList", 15, 0, 34, 2, 112},
    RequestCase{"RemovableMedium", 15, 5, 34, 1, 112},
    RequestCase{"PlayerStatus", 16, -1, 37, 1, 0}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(HomesimTest, RepliesCarryTheHouseContent)
{
    auto peer = loggedInPeer();
    peer->send(raw::request(0));
    peer->send(raw::request(7, 0));
    peer->send(raw::request(11));
    peer->send(raw::request(16));
    const QList<QByteArray> replies = peer->drain();
    // All four requests go out before anything is read. Answers come in request order, which fixes
    // the indexes used below: 0 to 3 users, 4 to 8 log page, 9 version, 10 player.
    ASSERT_EQ(replies.size(), 4 + 5 + 1 + 1); // users, log page, version, player

    const QByteArray &keeper = replies[0]; // users in name order: keeper, kid, old, root
    // Three text fields of 21 bytes follow one another: 8 + 21 = 29 and 29 + 21 = 50. The first
    // holds the old name when a user is changed and is empty in a table listing.
    EXPECT_EQ(raw::text(keeper, 8, 21), "");
    EXPECT_EQ(raw::text(keeper, 29, 21), "keeper");
    EXPECT_EQ(raw::text(keeper, 50, 21), "keeperpw");
    EXPECT_EQ(raw::int32(keeper, 92), 1);
    EXPECT_EQ(raw::int32(keeper, 96), 2);
    EXPECT_EQ(raw::int32(replies[2], 92), 0); // old is disabled

    // Newest log entry first, the page closed by kind 255.
    EXPECT_TRUE(raw::text(replies[4], 48, 119).startsWith("root logged in from 127.0.0.1:"));
    // The kind is the last byte of the record: 8 header + 20 time + 20 user + 119 text = 167, in a
    // message of 168. A login has kind 1 here, the entry "third" from the house has 0.
    EXPECT_EQ(raw::byte(replies[4], 167), 1);
    EXPECT_EQ(raw::text(replies[5], 48, 119), "third");
    EXPECT_EQ(raw::byte(replies[5], 167), 0);
    EXPECT_EQ(raw::text(replies[5], 8, 20), "2014-06-20 08:02:00");
    EXPECT_EQ(raw::text(replies[5], 28, 20), "root");
    EXPECT_EQ(raw::text(replies[7], 48, 119), "first");
    EXPECT_EQ(raw::byte(replies[8], 167), 255);

    EXPECT_EQ(raw::text(replies[9], 8, 100), "test house 1.0");
    // 8 bytes of header, 14 characters of "test house 1.0" and one closing zero make 23, so the
    // message is cut to its text and not padded.
    EXPECT_EQ(raw::length(replies[9]), 8 + 14 + 1);

    const QByteArray &status = replies[10];
    // The file name starts at offset 24, so 25 is the least length that leaves room for any of it.
    EXPECT_GE(raw::length(status), 25);
    EXPECT_EQ(raw::int32(status, 12), 2); // stopped
    EXPECT_EQ(raw::text(status, 24, 100), "a.mp3");
}

TEST_F(HomesimTest, HeartbeatIsAnsweredWithTheServerTime)
{
    auto peer = connectedPeer(); // answered even before a login
    peer->send(raw::request(9));
    const auto answer = peer->waitFor(3);
    ASSERT_TRUE(answer);
    EXPECT_EQ(raw::int32(*answer, 8), 10);
    // The exact time cannot be known in advance, so only its form is checked, with anchors to
    // refuse extra characters. "2014-06-20 08:02:00" would fit: 19 characters, one less than the
    // field.
    const QRegularExpression form(QStringLiteral("^\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d$"));
    EXPECT_TRUE(form.match(QString::fromLatin1(raw::text(*answer, 16, 20))).hasMatch())
        << raw::text(*answer, 16, 20).constData();
}

TEST_F(HomesimTest, MutedHeartbeatGoesUnansweredUntilUnmuted)
{
    auto peer = loggedInPeer();
    // The reply is awaited so that the mute is confirmed before the heartbeat goes out.
    ASSERT_EQ(server.command(QStringLiteral("mute-heartbeat on")), QStringLiteral("ok mute-heartbeat on"));
    peer->send(raw::request(9));
    peer->send(raw::request(11)); // answered in order: the version marks the end
    const auto next = peer->next();
    ASSERT_TRUE(next);
    // Had the heartbeat been answered, its notice of type 3 would stand here before the version.
    // This proves silence without waiting for a timeout.
    EXPECT_EQ(raw::type(*next), 26) << "the muted heartbeat was answered";

    ASSERT_EQ(server.command(QStringLiteral("mute-heartbeat off")), QStringLiteral("ok mute-heartbeat off"));
    peer->send(raw::request(9));
    const auto answer = peer->next();
    ASSERT_TRUE(answer);
    EXPECT_EQ(raw::type(*answer), 3);
    EXPECT_EQ(raw::int32(*answer, 8), 10);
}

// length and bytes are separate so that a header can claim more or less than is really sent.
struct BadLengthCase {
    const char *name;
    qint32 type;
    qint32 length; // as written in the header
    int bytes;     // as sent
};

class BadLength : public HomesimTest, public ::testing::WithParamInterface<BadLengthCase> {};

TEST_P(BadLength, DropsOnlyTheClientThatSentIt)
{
    auto bystander = loggedInPeer("kid", "kidpw");
    auto offender = loggedInPeer();
    // bytes must be at least 8, because the type fills offsets 0 to 3 and the length 4 to 7.
    // Whatever follows stays zero.
    QByteArray bad(GetParam().bytes, '\0');
    raw::putInt32(bad, 0, GetParam().type);
    raw::putInt32(bad, 4, GetParam().length);
    offender->send(bad);

    // Waiting for the disconnect comes first: by then the server has dealt with the bad message,
    // so the checks on the bystander cannot pass merely by running too early.
    EXPECT_TRUE(offender->waitForDisconnected());
    EXPECT_TRUE(bystander->drain().isEmpty());
    EXPECT_TRUE(bystander->isConnected());
    auto newcomer = loggedInPeer(); // the server still accepts clients
    EXPECT_TRUE(newcomer->drain().isEmpty());
}

// The first five lengths must be refused from the header alone. With 6145 or 0x7fffffff only 16
// bytes are sent, so a server waiting for the rest would never drop the client. In the last three
// rows length and bytes agree, and the message is complete but too short for its type.
INSTANTIATE_TEST_SUITE_P(Lengths, BadLength, ::testing::Values(
    BadLengthCase{"ShorterThanHeader", 4, 7, 8},
    BadLengthCase{"Zero", 4, 0, 8},
    BadLengthCase{"Negative", 4, -16, 16},
    BadLengthCase{"LongerThanLimit", 4, 6145, 16},
    BadLengthCase{"HugeLength", 24, 0x7fffffff, 16},
    BadLengthCase{"RequestShorterThanItsType", 4, 12, 12},
    BadLengthCase{"LoginShorterThanItsType", 2, 20, 20},
    BadLengthCase{"ZoneAddShorterThanItsType", 8, 100, 100}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(HomesimTest, MessagesSplitAndJoinedAreFramedByTheirLength)
{
    auto peer = loggedInPeer();
    // A request split over two writes, then two requests in one write.
    QByteArray first = raw::request(12);
    // Five bytes hold the type and only the first byte of the length, so the server must keep them
    // until the rest of the header arrives.
    peer->send(first.left(5));
    peer->send(first.mid(5) + raw::request(11) + raw::request(6));
    // Two rooms, the version and the phone numbers, in request order: no request was lost or read
    // twice at the joins.
    EXPECT_EQ(typesOf(peer->drain()), (QList<qint32>{27, 27, 26, 23}));
}

TEST_F(HomesimTest, UnknownTypesAreIgnored)
{
    auto peer = loggedInPeer();
    // The length is valid, so the message can be skipped whole. Unlike a bad length, an unknown
    // type does not cost the client its connection.
    peer->send(raw::message(99, 16));
    peer->send(raw::message(30, 12)); // a type only the server sends
    EXPECT_TRUE(peer->drain().isEmpty());
    EXPECT_TRUE(peer->isConnected());
}

} // namespace
