// The link against a scripted server on loopback: what it sends when it
// connects, when the logged-in user's record arrives, on the heartbeat tick,
// and what a lost connection clears. Time is driven by short intervals and
// by calling the tick directly.
#include "FakeServer.h"
#include "LinkFakes.h"
#include "MessageBytes.h"

#include <QSettings>
#include <QTcpSocket>
#include <gtest/gtest.h>

#include <string>

using namespace linktest;
using wire::MessageType;

namespace {

// Bytes of one TrackAdd message.
constexpr int kTrackMessageSize = 112;
// With 112 bytes a message, the read budget below comes to 1120 bytes, which is ten whole
// messages.
constexpr int kTracksPerRead = 10;

home::LinkConfig fastConfig()
{
    home::LinkConfig config;
    // The tests that lose the connection wait for the link to come back by itself. The start test
    // below finds 5000 ms where nothing is set, which would slow each of them down.
    config.reconnectIntervalMs = 50;
    // Small enough that a burst of messages takes several turns.
    config.readBudgetBytes = kTracksPerRead * kTrackMessageSize;
    return config;
}

// A link logged in (as far as the link knows) to the fake server.
class ConnectedLink : public ::testing::Test
{
protected:
    // The address, port and credentials have to be set before PrepareLogin and ConnectToServer use
    // them. Each test then begins with the four login messages already received, so it can take
    // received.size() as the point from which to count its own. If an assertion fails here,
    // GoogleTest skips the test body.
    void SetUp() override
    {
        link().SetServerAddress(QStringLiteral("127.0.0.1"));
        link().SetServerPort(server.port());
        link().SetUserName(QStringLiteral("anna"));
        link().SetPassword(QStringLiteral("secret"));
        link().PrepareLogin();
        link().ConnectToServer();
        ASSERT_TRUE(server.waitForConnections(1));
        // The server can have accepted the connection before the client's socket has reported it,
        // so both sides are waited for.
        ASSERT_TRUE(QTest::qWaitFor([this] { return link().isConnected(); }, 5000));
        ASSERT_TRUE(server.waitForMessages(4));
    }

    CClient &link() { return *f.link; }

    // Members are destroyed in reverse order, so with the server declared first the link goes
    // while its server still exists.
    FakeServer server;
    LinkFixture f{fastConfig()};
};

TEST_F(ConnectedLink, LogsInAsksForUsersAndStartsTheHeartbeat)
{
    // A summary entry starts with the message type: "2" is the login, and the "4" entries are
    // requests with their code and argument. The login has to come first, and 4/9 is the request
    // the heartbeat tick repeats later.
    EXPECT_EQ(server.summary(), (QStringList{QStringLiteral("2"), QStringLiteral("4/0/-1"),
                                             QStringLiteral("4/9/-1"), QStringLiteral("4/10/-1")}));
    const auto login = wire::readMessage<wire::Login>(server.received.at(0).bytes.constData(), 56);
    ASSERT_TRUE(login);
    EXPECT_EQ(wire::readText(login->user), QStringLiteral("anna"));
    EXPECT_EQ(wire::readText(login->password), QStringLiteral("secret"));
    EXPECT_EQ(link().writeState(), 0);
    // The flag is up from the start, although a heartbeat request has just gone out. Were it down,
    // the first tick would take the server for gone and drop the link.
    EXPECT_TRUE(link().heartbeatAnswered());
}

TEST_F(ConnectedLink, SendReturnsWhatTheSocketTookWhileConnected)
{
    const auto request = wire::makeRequest(wire::RequestCode::PlayerStatus);
    // Send answers with the number of bytes taken, here the whole request of 16. Without a
    // connection the answer is 0.
    EXPECT_EQ(link().Send(request), 16);
    // A length of 0 means: up to the first zero byte.
    EXPECT_EQ(link().Send("abc", 0), 3);
}

TEST_F(ConnectedLink, LogEntryCarriesTheOperatorAndLeavesTheTimeToTheServer)
{
    link().SetOperatorName(QStringLiteral("admin"));
    // Messages arrive in the order they were sent, so the next one will stand at this index.
    const int before = static_cast<int>(server.received.size());
    link().WriteLog(QStringLiteral("The user disarm all defense zones!"), 0);
    ASSERT_TRUE(server.waitForMessages(before + 1));
    const QByteArray &bytes = server.received.at(before).bytes;
    const auto record = wire::readMessage<wire::LogRecord>(bytes.constData(), static_cast<int>(bytes.size()));
    ASSERT_TRUE(record);
    EXPECT_EQ(record->header.length, 168);
    EXPECT_EQ(wire::readText(record->time), QString());
    // The operator name set above is written, not anna, the name used for the login.
    EXPECT_EQ(wire::readText(record->user), QStringLiteral("admin"));
    EXPECT_EQ(wire::readText(record->text), QStringLiteral("The user disarm all defense zones!"));
    EXPECT_EQ(record->kind, 0);
}

TEST_F(ConnectedLink, NextPictureIsAskedForFromItsFirstChunk)
{
    link().RequestNextPicture(); // nothing pending: nothing sent
    link().mirror().pendingPictures << QStringLiteral("alarm/a.jpg") << QStringLiteral("alarm/b.jpg");
    // The count is taken after the call that should send nothing. No event loop has run since that
    // call, so a message it had sent by mistake would still arrive at this index and fail the
    // checks below.
    const int before = static_cast<int>(server.received.size());
    link().RequestNextPicture();
    ASSERT_TRUE(server.waitForMessages(before + 1));
    ASSERT_EQ(server.received.size(), before + 1);
    const QByteArray &bytes = server.received.at(before).bytes;
    const auto request = wire::readMessage<wire::AlarmPictureChunk>(bytes.constData(), static_cast<int>(bytes.size()));
    ASSERT_TRUE(request);
    EXPECT_EQ(request->header.length, 272);
    EXPECT_EQ(wire::readText(request->name), QStringLiteral("alarm/a.jpg"));
    // A request has the same layout as a delivered chunk, but it asks with the chunk number and
    // carries no data.
    EXPECT_EQ(request->chunk, 0);
    EXPECT_EQ(request->dataLength, 0);
    // The name stays pending until its transfer is complete.
    EXPECT_EQ(link().mirror().pendingPictures.size(), 2);
}

TEST_F(ConnectedLink, DeliveredChunkIsAnsweredWithARequestForTheNextOne)
{
    const int before = static_cast<int>(server.received.size());
    // The test queues no picture name, so the request that follows can take its name and number
    // only from the chunk itself: chunk 0 of alarm/p.jpg leads to a request for chunk 1.
    server.send(pictureChunk("alarm/p.jpg", 0, QByteArray(5000, 'j')));
    ASSERT_TRUE(server.waitForMessages(before + 1));
    const QByteArray &bytes = server.received.at(before).bytes;
    const auto request = wire::readMessage<wire::AlarmPictureChunk>(bytes.constData(), static_cast<int>(bytes.size()));
    ASSERT_TRUE(request);
    EXPECT_EQ(wire::readText(request->name), QStringLiteral("alarm/p.jpg"));
    EXPECT_EQ(request->chunk, 1);
}

struct ReloadCase
{
    const char *name;
    // The password in the record the server sends. It is compared with "secret", the one the link
    // logged in with.
    const char *password;
    bool enabled;
    int level;
    bool tablesAsked;
};

// ConnectedLink already derives from ::testing::Test, so only the parameter interface is added.
// TestWithParam would bring in a second Test base.
class OwnUserRecord : public ConnectedLink, public ::testing::WithParamInterface<ReloadCase>
{
};

TEST_P(OwnUserRecord, AsksForEveryTableInOrderOnlyForAUserWhoPassesTheCheck)
{
    const ReloadCase &c = GetParam();
    // A row from before the reload, so that the emptying of the table can be seen at the end.
    link().mirror().terminals.insertOrReplace(QStringLiteral("old"), home::TerminalRecord{});
    const int before = static_cast<int>(server.received.size());
    // The record bears the name the link logged in with, which makes it the user's own and starts
    // the reload.
    server.send(userMessage(MessageType::UserAdd, {}, QStringLiteral("anna"), QString::fromLatin1(c.password),
                            c.enabled, c.level));
    // The user's row shows that the link has handled the message. Without this wait, the refused
    // cases could look for requests before the link had decided anything.
    ASSERT_TRUE(QTest::qWaitFor([this] { return link().mirror().users.contains(QStringLiteral("anna")); }, 5000));

    if (c.tablesAsked) {
        ASSERT_TRUE(server.waitForMessages(before + 7));
        EXPECT_EQ(server.summary(before),
                  (QStringList{QStringLiteral("4/13/-1"), QStringLiteral("4/2/-1"), QStringLiteral("4/3/-1"),
                               QStringLiteral("4/1/-1"), QStringLiteral("4/4/0"), QStringLiteral("4/8/-1"),
                               QStringLiteral("4/12/-1")}));
    } else {
        // Give a wrongly sent request the time to arrive, by a round trip.
        link().Send(wire::makeRequest(wire::RequestCode::PlayerStatus));
        ASSERT_TRUE(server.waitForMessages(before + 1));
        // The status request was sent last and the order is kept, so a table request sent by
        // mistake would stand before it and change this list.
        EXPECT_EQ(server.summary(before), QStringList{QStringLiteral("4/16/-1")});
    }
    EXPECT_TRUE(link().mirror().terminals.isEmpty()); // cleared by the reload in both cases
}

// Levels 1 and 0 both get the tables, so the level does not decide. A disabled user or a password
// other than the one used for the login stops the requests.
INSTANTIATE_TEST_SUITE_P(Link, OwnUserRecord,
                         ::testing::Values(ReloadCase{"AdvancedUser", "secret", true, 1, true},
                                           ReloadCase{"OrdinaryUser", "secret", true, 0, true},
                                           ReloadCase{"Disabled", "secret", false, 1, false},
                                           ReloadCase{"PasswordDiffers", "other", true, 1, false}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(ConnectedLink, AnsweredHeartbeatIsAskedAgainAtTheNextTick)
{
    const int before = static_cast<int>(server.received.size());
    link().HeartbeatTick();
    ASSERT_TRUE(server.waitForMessages(before + 1));
    // Asking lowers the flag, and only an answer raises it again. A tick that finds it still down
    // drops the link.
    EXPECT_FALSE(link().heartbeatAnswered());

    // The server's time is the answer to the heartbeat. It must have been handled before the next
    // tick, hence the wait for the flag.
    server.send(notice(wire::NoticeCode::ServerTime, 0, QStringLiteral("2030-01-01 00:00:00")));
    ASSERT_TRUE(QTest::qWaitFor([this] { return link().heartbeatAnswered(); }, 5000));
    link().HeartbeatTick();
    ASSERT_TRUE(server.waitForMessages(before + 2));
    EXPECT_EQ(server.summary(before), (QStringList{QStringLiteral("4/9/-1"), QStringLiteral("4/9/-1")}));
    EXPECT_TRUE(link().isConnected());
}

TEST_F(ConnectedLink, UnansweredHeartbeatDropsTheLinkWhichComesBackAndLogsInAgain)
{
    home::Mirror &mirror = link().mirror();
    // One row in each of several tables, some of which a lost connection empties and some of which
    // it keeps. The checks after the drop tell them apart.
    mirror.rooms.insertOrReplace(1, wire::RoomRecord{});
    mirror.zones.insertOrReplace(1, wire::ZoneRecord{});
    mirror.users.insertOrReplace(QStringLiteral("anna"), home::UserRecord{});
    mirror.appendTrack(0, QStringLiteral("song"));
    mirror.pendingPictures << QStringLiteral("alarm/p.jpg");
    // Throws away what was announced so far, so that the later list holds only news of the loss.
    f.news->take();

    link().HeartbeatTick(); // asks
    // No event loop runs between the two ticks, so no answer could be read even if the server had
    // sent one.
    link().HeartbeatTick(); // no answer since: the server is taken for gone

    // The link is down as soon as the tick returns, so nothing has to be waited for. The write
    // state goes from 0 to -1 with it.
    EXPECT_FALSE(link().isConnected());
    EXPECT_EQ(link().writeState(), -1);
    EXPECT_TRUE(mirror.zones.isEmpty());
    EXPECT_TRUE(mirror.users.isEmpty());
    EXPECT_TRUE(mirror.musicLists.isEmpty());
    // Rooms and the names of pending pictures outlive the loss, while zones, users and music lists
    // have to be asked for again.
    EXPECT_EQ(mirror.rooms.count(), 1);
    EXPECT_EQ(mirror.pendingPictures.size(), 1);
    EXPECT_TRUE(f.news->take().contains(QStringLiteral("usersReset")));
    EXPECT_EQ(link().Send(wire::makeRequest(wire::RequestCode::PlayerStatus)), 0);

    // The reconnect timer brings the link back, and the login goes out again.
    const int before = static_cast<int>(server.received.size());
    // The count takes in the connection made in SetUp, so the second one is the reconnect.
    ASSERT_TRUE(server.waitForConnections(2));
    ASSERT_TRUE(server.waitForMessages(before + 4));
    EXPECT_EQ(server.summary(before).first(), QStringLiteral("2"));
    EXPECT_TRUE(link().isConnected());
}

TEST_F(ConnectedLink, LossEmptiesTheTablesItForgetsAndSaysSo)
{
    f.news->take();
    // Here the server ends the connection, so the link learns of it only through its socket and
    // the event loop has to run.
    server.dropClient();
    ASSERT_TRUE(QTest::qWaitFor([this] { return !link().isConnected(); }, 5000));
    // The list is compared whole and in order. The tables are announced as reset although the test
    // put nothing into them, and the rooms, which survive a loss, are not mentioned.
    EXPECT_EQ(f.news->take(), (QStringList{QStringLiteral("usersReset"), QStringLiteral("scenesReset"),
                                           QStringLiteral("devicesReset"), QStringLiteral("timersReset"),
                                           QStringLiteral("zonesReset"), QStringLiteral("terminalsReset"),
                                           QStringLiteral("musicReset")}));
}

TEST_F(ConnectedLink, HeartbeatTickWhileDownDoesNothing)
{
    link().DropConnection();
    EXPECT_FALSE(link().isConnected());
    // Two ticks without an answer are what drops a live link. With the link down they must pass
    // without effect, and no event loop runs here that could let the reconnect timer interfere.
    link().HeartbeatTick();
    link().HeartbeatTick();
    EXPECT_FALSE(link().isConnected());
}

TEST_F(ConnectedLink, RepeatedPrepareLoginTiesTheSocketOnlyOnce)
{
    // SetUp has called PrepareLogin once already, so these calls make it three. If each tied the
    // socket again, one reconnect would send several logins.
    link().PrepareLogin();
    link().PrepareLogin();
    link().DropConnection();
    const int before = static_cast<int>(server.received.size());
    ASSERT_TRUE(server.waitForConnections(2));
    ASSERT_TRUE(server.waitForMessages(before + 4));
    // One more round trip: a doubled connection would have sent a second login.
    link().Send(wire::makeRequest(wire::RequestCode::PlayerStatus));
    ASSERT_TRUE(server.waitForMessages(before + 5));
    // The exact list proves it: one login with its three requests, then the status request. A
    // repeated login would have taken a place before the last entry.
    EXPECT_EQ(server.summary(before),
              (QStringList{QStringLiteral("2"), QStringLiteral("4/0/-1"), QStringLiteral("4/9/-1"),
                           QStringLiteral("4/10/-1"), QStringLiteral("4/16/-1")}));
}

TEST_F(ConnectedLink, FloodIsReadABoundedAmountPerCall)
{
    // Take the read handler off the socket so the test decides when it runs.
    QObject::disconnect(link().tcpSocket(), &QTcpSocket::readyRead, &link(), &CClient::readFortunee);
    // 60 messages of 112 bytes make 6720 bytes. At 1120 bytes a call, the link needs six calls to
    // read them.
    constexpr int kMessages = 60;
    QByteArray flood;
    for (int i = 0; i < kMessages; ++i)
        flood += messageBytes(wire::makeTrackMessage(MessageType::TrackAdd, 1, QStringLiteral("t%1").arg(i)));
    server.send(flood);
    // Everything has to wait in the socket before the first read. Otherwise the call might stop
    // for want of data and not because of its budget.
    ASSERT_TRUE(QTest::qWaitFor([&] { return link().tcpSocket()->bytesAvailable() >= flood.size(); }, 5000));

    link().readFortunee();
    const QStringList *tracks = link().mirror().musicLists.find(1);
    // find gives a null pointer for a list that does not exist, so this has to stop the test
    // before the size is read.
    ASSERT_NE(tracks, nullptr);
    EXPECT_EQ(tracks->size(), kTracksPerRead);
    // The rest follows in later turns of the event loop, without new data.
    ASSERT_TRUE(QTest::qWaitFor([&] { return link().mirror().musicLists.find(1)->size() == kMessages; }, 5000));
    // The last name sent is also the last in the list, so splitting the reading into turns has not
    // changed the order.
    EXPECT_EQ(link().mirror().musicLists.find(1)->last(), QStringLiteral("t59"));
}

// ---- without a server --------------------------------------------------------------------

TEST(LinkStart, ReadsVolumeAndPortFromTheSettingsFile)
{
    QTemporaryDir settingsDir;
    const QString settingsPath = settingsDir.filePath(QStringLiteral("set.txt"));
    {
        // The inner block ends the life of this QSettings object, which writes the values to the
        // file. The link must find them there when it starts.
        QSettings settings(settingsPath, QSettings::IniFormat);
        settings.setValue(QStringLiteral("server/VOLUME"), 77);
        settings.setValue(QStringLiteral("server/port"), 12345);
    }
    home::LinkConfig config;
    FakePlayer player;
    // The link gets a pointer to this local player, so it has to be destroyed before the test
    // returns.
    config.openMediaPlayer = [&player] { return &player; };
    config.settingsPath = settingsPath;
    config.pictureUdpPort = 0;
    QTemporaryDir program;
    config.programDirectory = program.path();
    // The configuration has to be in place before Instance makes the link, which reads its
    // settings and opens the player as it starts.
    CClient::SetInstanceConfig(config);
    CClient *link = CClient::Instance();
    EXPECT_EQ(link->volume(), 77);
    EXPECT_EQ(link->serverPort(), 12345);
    // The volume from the file, 77, is also passed on to the player at the start.
    EXPECT_EQ(player.calls, QStringList{QStringLiteral("64:77")});
    EXPECT_TRUE(link->reconnectTimer().isActive());
    // QTemporaryDir gives its path without a slash at the end, so the link has added it. Relative
    // file names can then simply be appended.
    EXPECT_TRUE(link->programDirectory().endsWith(QLatin1Char('/')));
    CClient::DestroyInstance();
    // Puts back an empty configuration. The one set above would hand a later link a player that no
    // longer exists.
    CClient::SetInstanceConfig({});
}

TEST(LinkStart, WithoutSettingsUsesTheDefaultPortAndMakesNoConnection)
{
    LinkFixture f;
    EXPECT_EQ(f.link->serverPort(), 11000);
    EXPECT_EQ(f.link->volume(), 50);
    EXPECT_EQ(f.link->reconnectTimer().interval(), 5000);
    EXPECT_EQ(f.link->tcpSocket()->state(), QAbstractSocket::UnconnectedState);
    // -1 stands for no connection. Making the link starts the timer but does not by itself reach
    // for a server.
    EXPECT_EQ(f.link->writeState(), -1);
}

TEST(LinkStart, LocalServerFlagConnectsToThisComputerWhateverTheAddress)
{
    FakeServer server;
    home::LinkConfig config = fastConfig();
    config.localServerFlag = [] { return 1; };
    LinkFixture f(config);
    f.link->SetServerAddress(QStringLiteral("192.0.2.1")); // not reachable from here
    f.link->SetServerPort(server.port());
    f.link->PrepareLogin();
    f.link->ConnectToServer();
    // The fake server listens on this computer only, so a connection here proves that the flag has
    // overruled the address set above.
    ASSERT_TRUE(server.waitForConnections(1));
    EXPECT_TRUE(QTest::qWaitFor([&] { return f.link->isConnected(); }, 5000));
}

TEST(LinkRequests, EachEmptiesItsTableEvenWhenNothingCanBeSent)
{
    LinkFixture f;
    home::Mirror &m = f.link->mirror();
    // One row in each table, so that every emptying below has something to remove.
    m.users.insertOrReplace(QStringLiteral("a"), {});
    m.zones.insertOrReplace(1, {});
    m.devices.insertOrReplace(1, {});
    m.scenes.insertOrReplace(1, {});
    m.timers.insertOrReplace(1, {});
    m.terminals.insertOrReplace(QStringLiteral("t"), {});
    m.rooms.insertOrReplace(1, {});
    f.link->RequestUsers();
    f.link->RequestZones();
    f.link->RequestDevices();
    f.link->RequestScenes();
    f.link->RequestTimers();
    f.link->RequestTerminals();
    f.link->RequestRooms();
    EXPECT_TRUE(m.users.isEmpty() && m.zones.isEmpty() && m.devices.isEmpty() && m.scenes.isEmpty()
                && m.timers.isEmpty() && m.terminals.isEmpty() && m.rooms.isEmpty());
    // Each call returns the list number it was given, even though no request can go out.
    EXPECT_EQ(f.link->RequestMusic(5), 5);
    EXPECT_EQ(f.link->Send("abc", 3), 0);
}

struct LoginCheckCase
{
    const char *name;
    const char *user;
    const char *password;
    // 0 means an unknown user, 1 a wrong password, 2 a disabled user, 3 a user of a level above 0,
    // and 13 one of level 0 or below.
    int expected;
};

class LoginCheck : public ::testing::TestWithParam<LoginCheckCase>
{
};

TEST_P(LoginCheck, JudgesAgainstTheUserTable)
{
    LinkFixture f;
    auto &users = f.link->mirror().users;
    // The values are the password, whether the user is enabled, and the level, followed by an
    // empty last field.
    users.insertOrReplace(QStringLiteral("admin"), {QStringLiteral("pw"), true, 2, {}});
    users.insertOrReplace(QStringLiteral("guest"), {QStringLiteral("pw"), true, 0, {}});
    users.insertOrReplace(QStringLiteral("off"), {QStringLiteral("pw"), false, 1, {}});
    users.insertOrReplace(QStringLiteral("minus"), {QStringLiteral("pw"), true, -1, {}});
    const LoginCheckCase &c = GetParam();
    EXPECT_EQ(f.link->CheckLogin(QString::fromLatin1(c.user), QString::fromLatin1(c.password)), c.expected);
}

// The order of the checks shows in the user "off": with the right password the answer is 2, with a
// wrong one it is 1, so the password is judged before the enabled flag. Names and passwords have
// to match in case, for "Admin" is unknown and "PW" is wrong.
INSTANTIATE_TEST_SUITE_P(Link, LoginCheck,
                         ::testing::Values(LoginCheckCase{"UnknownUser", "nobody", "pw", 0},
                                           LoginCheckCase{"NameIsCaseSensitive", "Admin", "pw", 0},
                                           LoginCheckCase{"WrongPassword", "admin", "PW", 1},
                                           LoginCheckCase{"Disabled", "off", "pw", 2},
                                           LoginCheckCase{"DisabledWithWrongPassword", "off", "x", 1},
                                           LoginCheckCase{"Advanced", "admin", "pw", 3},
                                           LoginCheckCase{"Ordinary", "guest", "pw", 13},
                                           LoginCheckCase{"NegativeLevelIsOrdinary", "minus", "pw", 13}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(LinkLogin, PrepareLoginEmptiesTheDownloadFolder)
{
    LinkFixture f;
    QDir(f.dir.path()).mkpath(QStringLiteral("clientalarm"));
    // One file has an extension and one has none, so a clean-up that went by a pattern such as *.*
    // or *.jpg could be caught leaving one behind.
    for (const char *name : {"clientalarm/a.jpg", "clientalarm/noext"}) {
        QFile file(f.path(QString::fromLatin1(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    // This file lies beside the download folder, not in it, and has to survive.
    QFile keep(f.path(QStringLiteral("alarm.jpg")));
    ASSERT_TRUE(keep.open(QIODevice::WriteOnly));
    f.link->PrepareLogin();
    EXPECT_TRUE(QDir(f.path(QStringLiteral("clientalarm"))).entryList(QDir::Files).isEmpty());
    EXPECT_TRUE(QFile::exists(f.path(QStringLiteral("alarm.jpg"))));
}

TEST(LinkSound, PlaysAnExistingFileOnceAndAMissingOneNotAtAll)
{
    LinkFixture f;
    // Starting the link already sends the volume to the player. That call is removed so that only
    // those of PlayAlarmSound are counted.
    f.player.calls.clear();
    f.link->PlayAlarmSound(QStringLiteral("sound/missing.mp3"));
    EXPECT_TRUE(f.player.calls.isEmpty());

    QDir(f.dir.path()).mkpath(QStringLiteral("sound"));
    QFile sound(f.path(QStringLiteral("sound/alarm1.mp3")));
    // An empty file is enough: the link asks whether it exists, and the fake player only notes the
    // calls.
    ASSERT_TRUE(sound.open(QIODevice::WriteOnly));
    sound.close();
    f.link->PlayAlarmSound(QStringLiteral("sound/alarm1.mp3"));
    // The name given was relative, but the player receives the full path below the program's
    // folder. The comparison also fixes the order of the commands and allows the file to be added
    // only once.
    EXPECT_EQ(f.player.calls, (QStringList{QStringLiteral("46:1"),
                                           QStringLiteral("add ") + f.path(QStringLiteral("sound/alarm1.mp3")),
                                           QStringLiteral("162:0"), QStringLiteral("50:1")}));
}

TEST(LinkSound, NoPlayerNoSound)
{
    home::LinkConfig config;
    config.openMediaPlayer = [] { return static_cast<home::MediaPlayerPort *>(nullptr); };
    LinkFixture f(config);
    EXPECT_EQ(f.link->player(), nullptr);
    QDir(f.dir.path()).mkpath(QStringLiteral("sound"));
    // The file must exist, or PlayAlarmSound could stop at the missing file and never come to the
    // missing player.
    QFile sound(f.path(QStringLiteral("sound/alarm1.mp3")));
    ASSERT_TRUE(sound.open(QIODevice::WriteOnly));
    f.link->PlayAlarmSound(QStringLiteral("sound/alarm1.mp3")); // must not crash
}

// ---- cameras -----------------------------------------------------------------------------

struct CameraHostCase
{
    const char *name;
    const char *serverAddress;
    const char *key;
    const char *host;
};

class CameraHost : public ::testing::TestWithParam<CameraHostCase>
{
};

TEST_P(CameraHost, FollowsTheServerAddress)
{
    const CameraHostCase &c = GetParam();
    EXPECT_EQ(home::cameraHostFor(QString::fromLatin1(c.serverAddress), QString::fromLatin1(c.key)),
              QString::fromLatin1(c.host));
}

// A camera in the server's own network is reached by its key. If the server's address lies in
// another network, or is a name with a dot, the server's address is used instead. The two names
// without a dot yield an empty host.
INSTANTIATE_TEST_SUITE_P(
    Link, CameraHost,
    ::testing::Values(CameraHostCase{"SameNetwork", "192.168.1.10", "192.168.1.65", "192.168.1.65"},
                      CameraHostCase{"OtherNetwork", "10.0.0.5", "192.168.1.65", "10.0.0.5"},
                      CameraHostCase{"RegisteredName", "myHome.example.org", "192.168.1.65", "myHome.example.org"},
                      CameraHostCase{"LowerCaseNameWithDots", "home.example.org", "192.168.1.65",
                                     "home.example.org"},
                      CameraHostCase{"UpperThenLowerIsNoName", "Home", "192.168.1.65", ""},
                      CameraHostCase{"NoDot", "homeserver", "192.168.1.65", ""}),
    [](const auto &info) { return std::string(info.param.name); });

// Calling this again with the same key replaces the row, which is how a test changes a terminal
// between two openings.
void addTerminal(LinkFixture &f, const char *key, int kind, int port, bool reverse = false)
{
    home::TerminalRecord record;
    record.kind = kind;
    record.port = port;
    record.user = QStringLiteral("cu");
    record.password = QStringLiteral("cp");
    record.reverse = reverse ? 1 : 0;
    f.link->mirror().terminals.insertOrReplace(QString::fromLatin1(key), record);
}

TEST(LinkCamera, OpensOnlyIpCameraTerminals)
{
    LinkFixture f;
    // This terminal is known but its kind is 0, while the camera tests below use kind 2. The next
    // two calls therefore cover a terminal of the wrong kind and one that is missing.
    addTerminal(f, "COM2:", 0, 9600);
    f.link->OpenCamera(QStringLiteral("COM2:"), nullptr);
    f.link->OpenCamera(QStringLiteral("absent"), nullptr);
    EXPECT_TRUE(f.cameraJournal.isEmpty());
    EXPECT_EQ(f.link->cameraClient(QStringLiteral("COM2:")), nullptr);
    // A command needs a client made by OpenCamera, and false tells the caller that there is none.
    EXPECT_FALSE(f.link->CameraCommand(QStringLiteral("COM2:"), 1, 0));
}

TEST(LinkCamera, MakesOneClientPerCameraAndRestartsIt)
{
    LinkFixture f;
    // The server shares the camera's network, so the host handed to the client is the camera's own
    // key.
    f.link->SetServerAddress(QStringLiteral("192.168.1.10"));
    f.link->SetVideoQuality(1);
    addTerminal(f, "192.168.1.65", 2, 3000, true);
    f.link->OpenCamera(QStringLiteral("192.168.1.65"), nullptr);
    // The address and credentials have to reach the client before it starts. The 1 after start is
    // the video quality set above, and reverse follows once the client has been started.
    EXPECT_EQ(f.cameraJournal,
              (QStringList{QStringLiteral("host 192.168.1.65"), QStringLiteral("port 3000"), QStringLiteral("user cu"),
                           QStringLiteral("password cp"), QStringLiteral("start 1"), QStringLiteral("reverse 1")}));

    // Again with a changed terminal: the same client, its host kept.
    f.cameraJournal.clear();
    f.link->SetVideoQuality(0);
    addTerminal(f, "192.168.1.65", 2, 3001, false);
    // Taken before the second opening, so that the comparison after it shows whether the client
    // was kept or replaced.
    home::CameraClient *client = f.link->cameraClient(QStringLiteral("192.168.1.65"));
    f.link->OpenCamera(QStringLiteral("192.168.1.65"), nullptr);
    EXPECT_EQ(f.link->cameraClient(QStringLiteral("192.168.1.65")), client);
    EXPECT_EQ(f.cameraJournal, (QStringList{QStringLiteral("port 3001"), QStringLiteral("user cu"),
                                            QStringLiteral("password cp"), QStringLiteral("start 0"),
                                            QStringLiteral("reverse 0")}));

    f.cameraJournal.clear();
    EXPECT_TRUE(f.link->CameraCommand(QStringLiteral("192.168.1.65"), 13, 0));
    f.link->StopCamera(QStringLiteral("192.168.1.65"));
    f.link->StopCamera(QStringLiteral("unknown"));
    // Stopping an unknown camera leaves no entry, so the single "stop" belongs to the camera that
    // was opened.
    EXPECT_EQ(f.cameraJournal, (QStringList{QStringLiteral("ptz 13"), QStringLiteral("stop")}));
}

} // namespace
