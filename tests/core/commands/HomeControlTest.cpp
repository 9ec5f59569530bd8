// The home-control, music and account commands, without any window: each operation
// sends exactly the message the server expects, through a real link to a
// scripted server.
#include "FakeServer.h"
#include "LinkFakes.h"
#include "MessageBytes.h"
#include "QtPrinters.h"

#include "commands/Accounts.h"
#include "commands/HomeControl.h"
#include "commands/Music.h"

#include <QTest>
#include <gtest/gtest.h>

#include <functional>
#include <string>

using linktest::FakeServer;
using linktest::LinkFixture;
using linktest::messageBytes;
using wire::MessageType;

namespace {

// A link connected to the scripted server, with the login traffic behind it.
class ConnectedLink
{
public:
    ConnectedLink()
    {
        CClient &link = *f.link;
        link.SetServerAddress(QStringLiteral("127.0.0.1"));
        link.SetServerPort(server.port());
        link.PrepareLogin();
        link.ConnectToServer();
        server.waitForConnections(1);
        QTest::qWaitFor([&] { return link.isConnected(); }, 5000);
        // Connecting sets off messages of its own. The pause lets them arrive, so that they are
        // counted as login traffic and not taken for the command's.
        QTest::qWait(50);
        loginTraffic = static_cast<int>(server.received.size());
    }

    // The bytes of what the link sent after the login traffic.
    QList<QByteArray> sentSince(int expected)
    {
        // The wait is for a total, not for new messages: with 4 login messages and 1 expected it
        // is for 5. The loop then takes everything that has arrived, so a surplus message already
        // there makes the caller's comparison fail.
        server.waitForMessages(loginTraffic + expected);
        QList<QByteArray> all;
        for (int i = loginTraffic; i < server.received.size(); ++i)
            all << server.received.at(i).bytes;
        loginTraffic = static_cast<int>(server.received.size());
        return all;
    }

    LinkFixture f;
    FakeServer server;
    // Index in server.received of the first message not yet looked at. It starts behind the login
    // and sentSince moves it on, so later it covers more than login traffic.
    int loginTraffic = 0;
};

// The command takes the bare link, so one table can serve HomeControl, MusicCommands and
// AccountCommands. The expected messages are a function, built when the test runs and not when the
// table is set up.
struct CommandCase
{
    const char *name;
    std::function<void(CClient &)> command;
    std::function<QList<QByteArray>()> expected;
};

void PrintTo(const CommandCase &c, std::ostream *os)
{
    *os << c.name;
}

class Commands : public ::testing::TestWithParam<CommandCase>
{
};

// The expected bytes come from the wire layer's own makers, so these rows check which message and
// which numbers a command picks, not where the fields lie.
QByteArray device(wire::DeviceAction action, int target)
{
    return messageBytes(wire::makeDeviceCommand(action, target));
}

// For Play the target and argument are play's two numbers, 2 and 3. For Volume the argument is the
// level, 55, and the target is 1 without the caller naming it.
QByteArray player(int target, int argument, wire::PlayerCommandCode code)
{
    return messageBytes(wire::makePlayerCommand(target, argument, code));
}

QByteArray track(MessageType type, int list, const char *name)
{
    return messageBytes(wire::makeTrackMessage(type, list, QString::fromLatin1(name)));
}

using Code = wire::PlayerCommandCode;

// Dimming is sent as an action of 100 plus the level: 40 becomes 140, and 250 is cut to 100 and
// becomes 200. saveScene picks SceneAdd or SceneModify by its last argument. A remote key goes out
// as one target number computed from 2005 and 7.
const CommandCase kCases[] = {
    {"LightOn", [](CClient &l) { home::HomeControl(l).switchDevice(3, true); },
     [] { return QList<QByteArray>{device(wire::DeviceAction::SwitchOn, 3)}; }},
    {"CurtainClosed", [](CClient &l) { home::HomeControl(l).switchDevice(1002, false); },
     [] { return QList<QByteArray>{device(wire::DeviceAction::SwitchOff, 1002)}; }},
    {"CurtainStopped", [](CClient &l) { home::HomeControl(l).stopCurtain(1002); },
     [] { return QList<QByteArray>{device(wire::DeviceAction::Stop, 1002)}; }},
    {"DimmedToForty", [](CClient &l) { home::HomeControl(l).dim(4, 40); },
     [] { return QList<QByteArray>{device(wire::DeviceAction(140), 4)}; }},
    // Levels beyond 1..100 are clamped, never another action.
    {"DimmedBeyondFull", [](CClient &l) { home::HomeControl(l).dim(4, 250); },
     [] { return QList<QByteArray>{device(wire::DeviceAction(200), 4)}; }},
    {"Brighter", [](CClient &l) { home::HomeControl(l).brighten(4); },
     [] { return QList<QByteArray>{device(wire::DeviceAction::Brighter, 4)}; }},
    {"RemoteKey", [](CClient &l) { home::HomeControl(l).pressRemoteKey(2005, 7); },
     [] { return QList<QByteArray>{device(wire::DeviceAction::RemoteCode, wire::remoteControlCode(2005, 7))}; }},
    {"RoomLightsOn", [](CClient &l) { home::HomeControl(l).switchRoom(12, 0, true); },
     [] { return QList<QByteArray>{messageBytes(wire::makeGroupSwitch(12, true, 0))}; }},
    {"SceneStarted", [](CClient &l) { home::HomeControl(l).startScene(5); },
     [] { return QList<QByteArray>{linktest::notice(wire::NoticeCode::StartScene, wire::startSceneValue(5))}; }},
    {"NewSceneSaved", [](CClient &l) { home::HomeControl(l).saveScene(2, wire::SceneRecord{}, true); },
     [] { return QList<QByteArray>{messageBytes(wire::makeSceneMessage(MessageType::SceneAdd, {}, 2))}; }},
    {"SceneChanged", [](CClient &l) { home::HomeControl(l).saveScene(2, wire::SceneRecord{}, false); },
     [] { return QList<QByteArray>{messageBytes(wire::makeSceneMessage(MessageType::SceneModify, {}, 2))}; }},
    {"TimerEditorLeft", [](CClient &l) { home::HomeControl(l).leaveTimerEditor(); },
     [] { return QList<QByteArray>{linktest::notice(wire::NoticeCode::TimerEditorLeft, 0)}; }},
    {"Play", [](CClient &l) { home::MusicCommands(l).play(2, 3); },
     [] { return QList<QByteArray>{player(2, 3, Code::Play)}; }},
    {"VolumeNamesTheSliderTarget", [](CClient &l) { home::MusicCommands(l).setVolume(55); },
     [] { return QList<QByteArray>{player(1, 55, Code::Volume)}; }},
    {"TrackAdded", [](CClient &l) { home::MusicCommands(l).addTrack(1, QStringLiteral("a.mp3")); },
     [] { return QList<QByteArray>{track(MessageType::TrackAdd, 1, "a.mp3")}; }},
    {"ImportFromTheRemovableMedium", [](CClient &l) { home::MusicCommands(l).importFile(QStringLiteral("b.mp3")); },
     [] { return QList<QByteArray>{track(MessageType::FileImport, 5, "b.mp3")}; }},
    {"UserAdded",
     [](CClient &l) {
         home::AccountCommands(l).addUser(QStringLiteral("bob"), QStringLiteral("pw"), QStringLiteral("2024-01-01 00:00:00"),
                                          true, 1);
     },
     [] {
         return QList<QByteArray>{messageBytes(
             wire::makeUserAdd(QStringLiteral("bob"), QStringLiteral("pw"), QStringLiteral("2024-01-01 00:00:00"), true, 1))};
     }},
    {"UserDeleted", [](CClient &l) { home::AccountCommands(l).deleteUser(QStringLiteral("bob")); },
     [] { return QList<QByteArray>{messageBytes(wire::makeUserDelete(QStringLiteral("bob")))}; }},
    {"FileDeleted", [](CClient &l) { home::MusicCommands(l).deleteFile(6, QStringLiteral("c.mp3")); },
     [] { return QList<QByteArray>{track(MessageType::FileDelete, 6, "c.mp3")}; }},
};

TEST_P(Commands, SendTheServersMessage)
{
    const CommandCase &c = GetParam();
    ConnectedLink link;
    c.command(*link.f.link);
    const QList<QByteArray> expected = c.expected();
    // Whole lists are compared: the number, the order and the bytes of the messages must match.
    EXPECT_EQ(link.sentSince(int(expected.size())), expected);
}

INSTANTIATE_TEST_SUITE_P(HomeMusicAccounts, Commands, ::testing::ValuesIn(kCases),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(HomeControlCommands, ARoomTheMessageCannotCarryIsNotSwitched)
{
    ConnectedLink link;
    home::HomeControl home(*link.f.link);
    // Neither 70000 nor -1 may be shortened into some other room's number: switchRoom must refuse
    // by returning false and send nothing.
    EXPECT_FALSE(home.switchRoom(70000, 0, true));
    EXPECT_FALSE(home.switchRoom(-1, 0, false));
    home.startScene(1); // something that does go out, to wait for
    // Messages arrive in the order they were sent, so a room switch that got out would stand ahead
    // of the scene and break the comparison.
    EXPECT_EQ(link.sentSince(1),
              QList<QByteArray>{linktest::notice(wire::NoticeCode::StartScene, wire::startSceneValue(1))});
}

TEST(MusicCommands, RefreshingForgetsTheFileListsAndAsks)
{
    ConnectedLink link;
    home::Mirror &mirror = link.f.link->mirror();
    // Lists 5 and 6 are the ones the file commands in the table name, and refreshFiles must drop
    // them. List 0 is there to show that it does not clear everything.
    mirror.musicLists.insertOrReplace(5, {QStringLiteral("x.mp3")});
    mirror.musicLists.insertOrReplace(6, {QStringLiteral("y.mp3")});
    mirror.musicLists.insertOrReplace(0, {QStringLiteral("z.mp3")});
    home::MusicCommands(*link.f.link).refreshFiles();
    EXPECT_EQ(link.sentSince(1), QList<QByteArray>{player(0, 0, Code::Refresh)});
    EXPECT_FALSE(mirror.musicLists.contains(5));
    EXPECT_FALSE(mirror.musicLists.contains(6));
    EXPECT_TRUE(mirror.musicLists.contains(0));
}

TEST(AccountCommands, StoppingTheServerSendsNothingMoreAfterwards)
{
    ConnectedLink link;
    // stopServer has to send its notice before it drops the link, since the notice must still
    // reach the server.
    home::AccountCommands(*link.f.link).stopServer();
    EXPECT_EQ(link.sentSince(1), QList<QByteArray>{linktest::notice(wire::NoticeCode::StopServer, 0)});
    EXPECT_FALSE(link.f.link->isConnected());
    home::HomeControl(*link.f.link).startScene(1);
    // There is no message to wait for, so a fixed pause gives a stray one time to arrive.
    QTest::qWait(100);
    // sentSince has moved loginTraffic past the stop notice: with 4 login messages it is now 5,
    // and the count must still be 5.
    EXPECT_EQ(link.server.received.size(), link.loginTraffic);
}

} // namespace
