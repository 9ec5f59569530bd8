// The UDP side (discovery, pushed pictures), the control port and start-up.
#include "HomesimFixture.h"

#include <QDeadlineTimer>
#include <QNetworkDatagram>
#include <QTemporaryFile>
#include <QUdpSocket>

using namespace homesim_test;

namespace {

using homesim_test::operator<<; // readable parameters in failure messages

// Gives up after WaitMs and returns nothing, so a datagram that does not come fails the calling
// test instead of hanging it.
std::optional<QNetworkDatagram> receive(QUdpSocket &socket)
{
    const QDeadlineTimer deadline(WaitMs);
    while (!socket.hasPendingDatagrams()) {
        if (deadline.hasExpired())
            return std::nullopt;
        // The deadline can run out between the check above and this call, so the wait is kept to
        // at least 1 ms.
        socket.waitForReadyRead(int(qMax<qint64>(deadline.remainingTime(), 1)));
    }
    return socket.receiveDatagram();
}

// The client side of pushed pictures: a UDP socket homesim sends pictures to.
class PicturePushTest : public HomesimTest
{
protected:
    void SetUp() override
    {
        // The socket must be bound before the base SetUp starts homesim: the base calls
        // extraArguments(), which reads client.localPort(), and an unbound socket would give port
        // 0 there.
        ASSERT_TRUE(client.bind(QHostAddress::LocalHost, 0));
        HomesimTest::SetUp();
    }
    QStringList extraArguments() const override
    {
        // No resends during a test: every datagram is one the test asked for.
        return {QStringLiteral("--picture-port"), QString::number(client.localPort()),
                QStringLiteral("--udp-retry-ms"), QStringLiteral("600000")};
    }
    // The request is the chunk number as decimal text, sent from the same socket that receives the
    // pictures. The tests send -1 to finish a transfer, after which homesim prints a line with
    // "delivered".
    void askFor(qint32 expected)
    {
        client.writeDatagram(QByteArray::number(expected), QHostAddress::LocalHost, server.udpPort);
    }

    QUdpSocket client;
};

// One picture datagram taken apart. Byte 0 is the type 13, the name fills bytes 1 to 203, the
// length stands at 204, the chunk number at 208, and the picture bytes run from 212 to the end of
// the datagram.
struct Chunk {
    QByteArray name;
    qint32 length, number;
    QByteArray data;
};

// Returns nothing both when no datagram comes in time and when one comes that is shorter than the
// 212-byte header or has another type. The length field is passed on as sent, so a test has to
// compare it with data.size() itself.
std::optional<Chunk> receiveChunk(QUdpSocket &socket)
{
    const auto datagram = receive(socket);
    if (!datagram)
        return std::nullopt;
    const QByteArray d = datagram->data();
    if (d.size() < 212 || d.at(0) != 13)
        return std::nullopt;
    return Chunk{raw::text(d, 1, 203), raw::int32(d, 204), raw::int32(d, 208), d.mid(212)};
}

// 10000 is an exact multiple of the 5000-byte chunk, so the last full chunk cannot mark the end by
// being short. Chunks 0 and 1 carry 5000 bytes each and chunk 2 carries none.
TEST_F(PicturePushTest, PictureOfExactly10000BytesEndsWithAnEmptyThirdChunk)
{
    QTemporaryFile file(server.dataDir() + QStringLiteral("/pushXXXXXX.jpg"));
    ASSERT_TRUE(file.open());
    // The byte pattern repeats every 256 bytes, which does not divide 5000. Chunk 0 starts with
    // byte 0 and chunk 1 with 35000 mod 256 = 184, so swapped or repeated chunks would not add up
    // to the same content.
    QByteArray content(10000, '\0');
    for (int i = 0; i < content.size(); ++i)
        content[i] = char(i * 7);
    file.write(content);
    // Closing writes out what is still buffered, so homesim reads all 10000 bytes. The file itself
    // stays until the QTemporaryFile object is destroyed.
    file.close();
    const QString reply = server.command(QStringLiteral("picture %1 127.0.0.1").arg(file.fileName()));
    ASSERT_TRUE(reply.startsWith(QLatin1String("ok picture"))) << reply.toStdString();

    // The command is given the full path, but the chunks must carry the bare file name.
    const QByteArray name = QFileInfo(file.fileName()).fileName().toUtf8();
    QByteArray received;
    for (qint32 expected = 0; expected < 3; ++expected) {
        // Chunk 0 arrives because of the command alone; each later chunk is sent only when asked
        // for, since resends are put off for ten minutes.
        if (expected > 0)
            askFor(expected);
        const auto chunk = receiveChunk(client);
        ASSERT_TRUE(chunk) << "chunk " << expected;
        EXPECT_EQ(chunk->name, name);
        EXPECT_EQ(chunk->number, expected);
        EXPECT_EQ(chunk->length, expected < 2 ? 5000 : 0);
        EXPECT_EQ(chunk->data.size(), chunk->length);
        received += chunk->data;
    }
    EXPECT_EQ(received, content);
    askFor(-1);
    EXPECT_TRUE(server.waitForLine(QStringLiteral("delivered")));
}

// The client steers the transfer: a request is answered with the chunk it names, even when the
// numbers go backwards.
TEST_F(PicturePushTest, ExpectedNumberIsAnsweredWithThatChunk)
{
    const QString path = server.dataDir() + QStringLiteral("/alarm/p2014062712345602_1.jpg");
    ASSERT_TRUE(server.command(QStringLiteral("picture %1 127.0.0.1").arg(path)).startsWith(QLatin1String("ok")));
    // Chunk 0 has to be taken off the socket here, or it would be read below as the answer to the
    // first request.
    ASSERT_TRUE(receiveChunk(client));
    askFor(2); // a client that lost chunk 1 asks for it again by the expected number
    askFor(1);
    // The two variables are initialised from left to right, so the first datagram to arrive, chunk
    // 2, goes into second.
    const auto second = receiveChunk(client), first = receiveChunk(client);
    ASSERT_TRUE(second && first);
    EXPECT_EQ(second->number, 2);
    EXPECT_EQ(first->number, 1);
    askFor(999); // past the end: ignored
    askFor(-1);
    EXPECT_TRUE(server.waitForLine(QStringLiteral("delivered")));
    // The request for 999 went out before the -1, so by the time "delivered" is printed an answer
    // to it would already have been sent and would be waiting here.
    EXPECT_FALSE(client.hasPendingDatagrams());
}

// Covers three refusals: a file that does not exist, a host that is not an address, and no host
// while nobody is logged in. Each must be answered with an error line, not with silence.
TEST_F(PicturePushTest, PictureCommandRefusesWhatItCannotSend)
{
    EXPECT_TRUE(server.command(QStringLiteral("picture /no/such/file.jpg 127.0.0.1")).startsWith(QLatin1String("error picture")));
    EXPECT_TRUE(server.command(QStringLiteral("picture %1/alarm/p2014062712345602_0.jpg not-an-address").arg(server.dataDir()))
                    .startsWith(QLatin1String("error picture")));
    // Without a host it goes to logged-in clients, and there are none.
    EXPECT_TRUE(server.command(QStringLiteral("picture %1/alarm/p2014062712345602_0.jpg").arg(server.dataDir()))
                    .startsWith(QLatin1String("error picture")));
}

// The request is a single comma. The reply must start with a comma too and be longer than one
// byte, so an echo of the request would not pass.
TEST_F(HomesimTest, DiscoveryIsAnsweredWithCommaAndName)
{
    QUdpSocket client;
    ASSERT_TRUE(client.bind(QHostAddress::LocalHost, 0));
    client.writeDatagram(QByteArray(","), QHostAddress::LocalHost, server.udpPort);
    const auto reply = receive(client);
    ASSERT_TRUE(reply);
    EXPECT_TRUE(reply->data().startsWith(','));
    EXPECT_GT(reply->data().size(), 1);
}

// Asks for a control port of the system's choosing. HomesimProcess::start() learns the real number
// from the "control" line homesim prints before "listening".
class ControlPortTest : public HomesimTest
{
protected:
    QStringList extraArguments() const override { return {QStringLiteral("--control-port"), QStringLiteral("0")}; }
};

TEST_F(ControlPortTest, TakesTheSameCommandsAsStandardInput)
{
    ASSERT_NE(server.controlPort, 0);
    // This client must be logged in before the commands are written, as it is the witness that
    // they reached the clients.
    auto peer = loggedInPeer();
    QTcpSocket control;
    control.connectToHost(QHostAddress::LocalHost, server.controlPort);
    ASSERT_TRUE(control.waitForConnected(WaitMs));
    // Three commands in one write: homesim has to split them at the line ends and answer each, in
    // order, the unknown one included.
    control.write("text Hello from the console\nterminal COM2: 3\nbogus\n");
    QStringList replies;
    const QDeadlineTimer deadline(WaitMs);
    // Replies may come in pieces. Only whole lines are taken, and a half line stays in the
    // socket's buffer until the rest arrives.
    while (replies.size() < 3 && !deadline.hasExpired()) {
        if (!control.canReadLine())
            control.waitForReadyRead(int(qMax<qint64>(deadline.remainingTime(), 1)));
        while (control.canReadLine())
            replies << QString::fromUtf8(control.readLine()).trimmed();
    }
    ASSERT_EQ(replies.size(), 3);
    EXPECT_EQ(replies[0], QStringLiteral("ok text Hello from the console"));
    EXPECT_EQ(replies[1], QStringLiteral("ok terminal COM2: 3"));
    EXPECT_TRUE(replies[2].startsWith(QLatin1String("error bogus")));

    const QList<QByteArray> messages = peer->drain();
    // The parentheses keep the macro from taking the comma inside the braces as the start of
    // another argument.
    ASSERT_EQ(typesOf(messages), (QList<qint32>{20, 0}));
    EXPECT_EQ(raw::text(messages[0], 8, 100), "Hello from the console");
    // Message bodies start after the 8-byte header, hence offset 8. The number that followed the
    // colon in the command travels as a separate 16-bit value at 42.
    EXPECT_EQ(raw::text(messages[1], 8, 30), "COM2:");
    EXPECT_EQ(raw::uint16(messages[1], 42), 3);
}

// One client is logged in and the other is merely connected; the count of 2 shows that both are
// dropped.
TEST_F(HomesimTest, DropClosesEveryClientConnection)
{
    auto first = loggedInPeer();
    auto second = connectedPeer();
    EXPECT_EQ(server.command(QStringLiteral("drop")), QStringLiteral("ok drop 2"));
    EXPECT_TRUE(first->waitForDisconnected());
    EXPECT_TRUE(second->waitForDisconnected());
    auto again = loggedInPeer(); // clients may come back
    EXPECT_TRUE(again->drain().isEmpty());
}

// Renaming at the panel: the changed record reaches every client, a refused
// rename reaches none.
struct RenameCase {
    // The name becomes part of the test's name in the suite below, so it may hold only letters,
    // digits and underscores and must be unique.
    const char *name;
    const char *command;
    const char *answerStart;
    qint32 type;       // of the broadcast record; 0 when nothing is sent
    int nameOffset;    // of the name in that message
    int idOffset;
    qint32 id;
    const char *newName;
};

// Takes the fixture from HomesimTest and the parameter from WithParamInterface, because
// TestWithParam would bring in a second testing::Test base.
class ConsoleRename : public HomesimTest, public ::testing::WithParamInterface<RenameCase>
{
};

TEST_P(ConsoleRename, ChangesTheRecordForEveryClientOrNone)
{
    const RenameCase &c = GetParam();
    auto watcher = loggedInPeer();
    auto other = loggedInPeer("kid", "kidpw");
    EXPECT_TRUE(server.command(QString::fromLatin1(c.command)).startsWith(QLatin1String(c.answerStart)));
    // The list holds plain pointers because an initializer list copies its elements and a
    // unique_ptr cannot be copied. Both clients stay owned by watcher and other.
    for (const auto &peer : {watcher.get(), other.get()}) {
        const QList<QByteArray> news = peer->drain();
        if (c.type == 0) {
            // A dead connection does not pass as silence: drain() then returns a marker entry, so
            // the list is not empty.
            EXPECT_TRUE(news.isEmpty());
            continue;
        }
        // Exactly one message is allowed. The assertion also guards the news[0] reads below.
        ASSERT_EQ(typesOf(news), QList<qint32>{c.type});
        EXPECT_EQ(raw::text(news[0], c.nameOffset, 40), QByteArray(c.newName));
        EXPECT_EQ(raw::int32(news[0], c.idOffset), c.id);
    }
}

// Offsets are written as 8 header bytes plus the place in the record: a zone's name is at 12 and
// its id at 488, a device's at 68 and 140. Device 2001 is number 1 of category 2. DEVICE in
// capitals shows that the table word is matched ignoring case.
INSTANTIATE_TEST_SUITE_P(Console, ConsoleRename, ::testing::Values(
    RenameCase{"Zone", "rename zone 1 Cellar door", "ok rename", 9, 8 + 4, 8 + 480, 1, "Cellar door"},
    RenameCase{"Device", "rename DEVICE 2001 Old set", "ok rename", 12, 8 + 60, 8 + 132, 2001, "Old set"},
    RenameCase{"NoSuchZone", "rename zone 40 Loft", "error rename", 0, 0, 0, 0, ""},
    RenameCase{"NotARenamableTable", "rename room 1 Loft", "error rename", 0, 0, 0, 0, ""},
    RenameCase{"NoName", "rename zone 1", "error rename", 0, 0, 0, 0, ""},
    RenameCase{"DeviceNameTooLong", "rename device 0 A name far too long for it", "error rename", 0, 0, 0, 0, ""}),
    [](const auto &info) { return std::string(info.param.name); });

// The accepted line must still be the newest record after the 200-character one was refused; had
// the refused one been stored, it would be page[0].
TEST_F(HomesimTest, LogCommandWritesTheNewestLogRecord)
{
    auto peer = loggedInPeer();
    EXPECT_EQ(server.command(QStringLiteral("log Panel lid opened")), QStringLiteral("ok log Panel lid opened"));
    EXPECT_TRUE(server.command(QStringLiteral("log ") + QString(200, QLatin1Char('x'))).startsWith(QLatin1String("error log")));
    peer->send(raw::request(7, 0));
    const QList<QByteArray> page = peer->drain();
    ASSERT_FALSE(page.isEmpty());
    EXPECT_EQ(raw::text(page[0], 48, 119), "Panel lid opened"); // newest first
    // The 20 bytes from 28 end where the text starts, at 48.
    EXPECT_EQ(raw::text(page[0], 28, 20), "system");
}

// Runs the house built into homesim as a Qt resource instead of the test house, since start() adds
// its own --home only when none is given.
TEST(HomesimDemoHome, LoadsAndLetsTheDemoAdministratorIn)
{
    HomesimProcess server;
    ASSERT_TRUE(server.start({QStringLiteral("--home"), QStringLiteral(":/homesim/demo-home.json")}));
    Peer peer;
    ASSERT_TRUE(peer.connectTo(server.port));
    EXPECT_EQ(peer.login("admin", "admin123"), 3);
    peer.send(raw::request(2));
    QSet<qint32> applianceKinds;
    // A device id is its category times 1000 plus its number, so the division picks category 2:
    // 2001 / 1000 = 2, while 998 / 1000 = 0.
    for (const QByteArray &device : peer.drain())
        if (raw::int32(device, 140) / 1000 == 2)
            applianceKinds.insert(raw::int32(device, 8 + 56));
    // Every remote kind, the kind without a remote (7) and one the client has no pad of its own for (9).
    EXPECT_EQ(applianceKinds, (QSet<qint32>{0, 1, 2, 3, 4, 5, 6, 7, 9}));
}

// The json is the whole home file, and the complaint is a part of the text homesim must print
// before it exits with code 2.
struct BrokenHomeCase {
    const char *name;
    const char *json;
    const char *complaint;
};

class BrokenHome : public ::testing::TestWithParam<BrokenHomeCase> {};

TEST_P(BrokenHome, StopsWithAClearMessage)
{
    QTemporaryFile file;
    ASSERT_TRUE(file.open());
    file.write(GetParam().json);
    file.close();
    HomesimProcess server;
    // start() returns false once homesim ends without a "listening" line, so a refused house need
    // not use up the whole wait.
    EXPECT_FALSE(server.start({QStringLiteral("--home"), file.fileName()}));
    QString output;
    EXPECT_EQ(server.waitForExit(&output), 2);
    EXPECT_TRUE(output.contains(QLatin1String(GetParam().complaint))) << output.toStdString();
}

// Apart from the first three, each house breaks one rule and has a level 1 user, so it is not
// stopped for lack of an administrator. Several sit just past a limit: device number 1000 in
// category 0 would get the key 1000, which belongs to category 1, and timer 3500 would belong to
// category 3, the fourth one.
INSTANTIATE_TEST_SUITE_P(Houses, BrokenHome, ::testing::Values(
    BrokenHomeCase{"NotJson", "{", "JSON"},
    BrokenHomeCase{"NoUsers", "{}", "at least one user"},
    BrokenHomeCase{"NoAdministrator", R"({"users":[{"name":"a","password":"b","level":0}]})", "administrator"},
    BrokenHomeCase{"NameTooLong", R"({"users":[{"name":"abcdefghijklmnopqrstuvwxyz","level":1}]})", "users[0]"},
    BrokenHomeCase{"ZoneIdOutOfRange", R"({"users":[{"name":"a","level":1}],"zones":[{"id":64}]})", "zones[0]"},
    BrokenHomeCase{"DeviceInMissingRoom", R"({"users":[{"name":"a","level":1}],"devices":[{"category":0,"number":1,"room":3}]})", "room 3"},
    BrokenHomeCase{"MissingSnapshotOutOfRange", R"({"users":[{"name":"a","level":1}],"alarms":[{"time":"2014-06-27 12:35:20","zone":4,"missing":[4]}]})", "alarms[0]"},
    BrokenHomeCase{"DeviceNumberBeyondItsKey", R"({"users":[{"name":"a","level":1}],"rooms":[{"id":0}],"devices":[{"category":0,"number":1000,"room":0}]})", "devices[0]"},
    BrokenHomeCase{"TimerOfAFourthCategory", R"({"users":[{"name":"a","level":1}],"timers":[{"id":3500,"times":["0700"],"actions":"1"}]})", "timers[0]"}),
    [](const auto &info) { return std::string(info.param.name); });

// A big house numbers its devices past 127 (up to 999 a category): they load,
// with their timers, and a client gets them like any other.
TEST(BigHouse, DevicesPastTheEditorsNumbersLoadWithTheirTimers)
{
    QTemporaryFile file;
    ASSERT_TRUE(file.open());
    // Timers name their device by its key: 998 is category 0, number 998, and 2500 is category 2,
    // number 500 (2 * 1000 + 500).
    file.write(R"({"users":[{"name":"a","password":"b","level":1}],"rooms":[{"id":0,"name":"Hall"}],
        "devices":[{"category":0,"number":998,"room":0,"name":"Far light"},
                   {"category":2,"number":500,"room":0,"name":"Far fan"}],
        "timers":[{"id":998,"times":["0700"],"actions":"1"},{"id":2500,"times":["0800"],"actions":"0"}]})");
    file.close();
    HomesimProcess server;
    ASSERT_TRUE(server.start({QStringLiteral("--home"), file.fileName()}));
    Peer peer;
    ASSERT_TRUE(peer.connectTo(server.port));
    const int result = peer.login("a", "b");
    ASSERT_TRUE(result == 3 || result == 13) << "login result " << result;
    // Clears whatever the login brought, so that idsOf() reads only answers to its own requests.
    peer.drain();

    // Asks for one table and collects the ids of the records of the given type, skipping other
    // messages. It stops at two because a further waitFor() would sit out the full WaitMs; if
    // fewer come, the short list fails the comparison.
    const auto idsOf = [&peer](qint32 subcode, qint32 argument, qint32 type, int idOffset) {
        peer.send(raw::request(subcode, argument));
        QList<qint32> ids;
        while (const std::optional<QByteArray> m = peer.waitFor(type)) {
            ids << raw::int32(*m, idOffset);
            if (ids.size() == 2)
                break;
        }
        return ids;
    };
    // Devices come as type 11 with the id at 140, timers as type 17 with it at 84. The order of
    // the ids is checked as well.
    EXPECT_EQ(idsOf(2, -1, 11, 140), (QList<qint32>{998, 2500}));
    EXPECT_EQ(idsOf(4, 0, 17, 84), (QList<qint32>{998, 2500}));
}

} // namespace
