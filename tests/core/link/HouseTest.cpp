// The house announces what the server's messages change and tell, to anyone
// listening and whatever window is open: a table of messages and the
// announcements each makes, and the resets of the link's own requests and of
// a lost connection.
#include "LinkFakes.h"
#include "MessageBytes.h"
#include "QtPrinters.h"

#include "mirror/House.h"

#include <QStringList>
#include <gtest/gtest.h>

#include <functional>
#include <string>

using namespace linktest;
using home::House;
using wire::MessageType;
using wire::NoticeCode;

namespace {

struct AnnouncementCase
{
    const char *name;
    std::function<void(home::Mirror &)> before; // the tables before the message
    std::function<QByteArray()> message;
    // The complete list, in the order heard. An empty one demands silence, as for the deletion of
    // a terminal that was never known.
    QStringList announced;
};

// GoogleTest finds this function by its argument type when it prints a parameter. Without it the
// struct would be shown as raw bytes.
void PrintTo(const AnnouncementCase &c, std::ostream *os)
{
    *os << c.name;
}

class HouseAnnounces : public ::testing::TestWithParam<AnnouncementCase>
{
};

// The cases all speak of the same terminal, cam1, so that the message meets the row knownTerminal
// puts in. Port 0 makes it a deletion, while the ports 80 and 81 used below add or change the
// terminal.
QByteArray terminal(quint16 port)
{
    return messageBytes(wire::makeTerminalState(QStringLiteral("cam1"), port, wire::TerminalKind::IpCamera,
                                                QStringLiteral("u"), QStringLiteral("p"), false));
}

// Saving and deleting a room use one message layout: the type tells which is meant, and roomId
// names the room in both.
QByteArray room(MessageType type, int roomId)
{
    auto m = wire::makeMessage<wire::RoomMessage>(type);
    m.roomId = roomId;
    return messageBytes(m);
}

void knownTerminal(home::Mirror &m)
{
    home::TerminalRecord record;
    // The KnownTerminal case sends port 81 against this 80, so its message really differs from the
    // stored row.
    record.port = 80;
    m.terminals.insertOrReplace(QStringLiteral("cam1"), record);
}

// The ids here and in knownZone have to match those in the table below, scene 2 and zone 5. With
// another id, a case would be testing a record the mirror does not know.
void knownScene(home::Mirror &m) { m.scenes.insertOrReplace(2, wire::SceneRecord{}); }
void knownZone(home::Mirror &m) { m.zones.insertOrReplace(5, wire::ZoneRecord{}); }
void nothing(home::Mirror &) {}

// The same message can give different news depending on the tables: a terminal with a port is an
// addition when cam1 is unknown and a change when it is known, and port 0 is a removal or nothing.
// A renamed user is announced with the new name first, so anna becoming bob gives "userChanged bob
// anna". For alarms the number decides: 3 is announced in two steps, 64 not at all.
const AnnouncementCase kCases[] = {
    {"NewTerminal", nothing, [] { return terminal(80); }, {"terminalAdded cam1"}},
    {"KnownTerminal", knownTerminal, [] { return terminal(81); }, {"terminalChanged cam1"}},
    {"TerminalDeleted", knownTerminal, [] { return terminal(0); }, {"terminalRemoved cam1"}},
    {"UnknownTerminalDeleted", nothing, [] { return terminal(0); }, {}},
    {"UserAdded", nothing, [] { return userMessage(MessageType::UserAdd, {}, QStringLiteral("bob")); },
     {"userAdded bob"}},
    {"UserRenamed", nothing,
     [] { return userMessage(MessageType::UserModify, QStringLiteral("anna"), QStringLiteral("bob")); },
     {"userChanged bob anna"}},
    {"UserDeleted", nothing, [] { return userMessage(MessageType::UserDelete, QStringLiteral("bob"), {}); },
     {"userRemoved bob"}},
    {"SceneAdded", nothing, [] { return messageBytes(wire::makeSceneMessage(MessageType::SceneAdd, {}, 2)); },
     {"sceneAdded 2"}},
    {"SceneModified", knownScene,
     [] { return messageBytes(wire::makeSceneMessage(MessageType::SceneModify, {}, 2)); }, {"sceneChanged 2"}},
    {"SceneDeleted", knownScene,
     [] { return messageBytes(wire::makeSceneMessage(MessageType::SceneDelete, {}, 2)); }, {"sceneRemoved 2"}},
    {"DeviceAdded", nothing,
     [] { return messageBytes(wire::makeDeviceMessage(MessageType::DeviceAdd, {}, 1003)); }, {"deviceAdded 1003"}},
    {"ZoneModified", knownZone, [] { return messageBytes(wire::makeZoneMessage(MessageType::ZoneModify, {}, 5)); },
     {"zoneChanged 5"}},
    {"ZoneDeleted", knownZone, [] { return messageBytes(wire::makeZoneDelete(5)); }, {"zoneRemoved 5"}},
    {"TimerSaved", nothing, [] { return messageBytes(wire::makeTimerSave({}, 3000)); }, {"timerAdded 3000"}},
    {"RoomSaved", nothing, [] { return room(MessageType::RoomSave, 4); }, {"roomAdded 4"}},
    {"RoomDeleted", [](home::Mirror &m) { m.rooms.insertOrReplace(4, wire::RoomRecord{}); },
     [] { return room(MessageType::RoomDelete, 4); }, {"roomRemoved 4"}},
    {"ZoneArmMap", knownZone, [] { return messageBytes(wire::makeZoneArmMap({})); }, {"zoneArmingChanged"}},
    {"GroupArmed", knownZone, [] { return notice(NoticeCode::GroupArming, 1001); }, {"zoneArmingChanged"}},
    {"ArmState", nothing, [] { return messageBytes(wire::makeMessage<wire::ArmState>()); }, {"armStatesChanged"}},
    {"SystemSettings", nothing, [] { return messageBytes(wire::makeMessage<wire::SystemSettings>()); },
     {"settingsChanged"}},
    {"TrackAdded", nothing, [] { return messageBytes(wire::makeTrackMessage(MessageType::TrackAdd, 2, QStringLiteral("a.mp3"))); },
     {"trackAdded 2 a.mp3"}},
    // Imports go to the local files, whatever list they name; a deletion
    // names its list.
    {"FileImported", nothing,
     [] { return messageBytes(wire::makeTrackMessage(MessageType::FileImport, 3, QStringLiteral("b.mp3"))); },
     {"fileImported b.mp3"}},
    {"FileDeleted", nothing,
     [] { return messageBytes(wire::makeTrackMessage(MessageType::FileDelete, 5, QStringLiteral("b.mp3"))); },
     {"fileDeleted 5 b.mp3"}},
    {"LoginRefused", nothing, [] { return noticeCode(1, 0); }, {"loginAnswered 1"}},
    {"CodeLearned", nothing, [] { return notice(NoticeCode::LearnCode, 7004, QStringLiteral("1a2b")); },
     {"codeLearned 7004 1a2b"}},
    {"CodeTaken", nothing, [] { return notice(NoticeCode::CodeAlreadyUsed, 7003); }, {"codeTaken 7003"}},
    // What must make way hears of the alarm before the alarm itself.
    {"AlarmRaised", nothing, [] { return notice(NoticeCode::AlarmRaised, 3, QStringLiteral("t")); },
     {"alarmRaising 3", "alarmRaised 3 t"}},
    {"AlarmOfNoDefenceZone", nothing, [] { return notice(NoticeCode::AlarmRaised, 64, QStringLiteral("t")); }, {}},
    {"AlarmEnded", nothing, [] { return notice(NoticeCode::AlarmEnded, 3); }, {"alarmEnded 3"}},
    {"AllDisarmed", nothing, [] { return notice(NoticeCode::AlarmCleared, -1); }, {"alarmsDisarmed -1"}},
    {"ZoneTriggered", nothing, [] { return notice(NoticeCode::ConfigWindow, 9); }, {"zoneTriggered 9"}},
    {"ServerVersion", nothing, [] { return textMessage(MessageType::SettingsResultText, "v2.1"); },
     {"serverVersionReceived v2.1"}},
    {"LogRecord", nothing,
     [] { return messageBytes(wire::makeLogRecord({}, QStringLiteral("armed"), wire::LogKind::System)); },
     {"logRecordReceived armed"}},
    {"NoticeText", nothing, [] { return textMessage(MessageType::ShowText, "Scene started"); },
     {"noticeText Scene started"}},
    {"AlarmRecord", nothing,
     [] {
         // Only the time is filled in, the one field the expected announcement shows.
         auto m = wire::makeMessage<wire::AlarmRecordReply>();
         wire::writeText(m.time, QStringLiteral("2024-05-06 07:08:09"));
         return messageBytes(m);
     },
     {"alarmRecordReceived 2024-05-06 07:08:09"}},
    {"PhoneSettings", nothing,
     [] {
         auto m = wire::makeMessage<wire::PhoneSettings>();
         wire::writeText(m.question, QStringLiteral("pet?"));
         return messageBytes(m);
     },
     {"phoneSettingsReceived pet?"}},
    {"PlayerStatus", nothing,
     [] {
         auto m = wire::makeMessage<wire::PlayerStatus>();
         m.state = 1;
         // The length 6 takes in the zero after the five characters of t.mp3, so the tail carries
         // an ended text.
         return withTail(m, QByteArray("t.mp3", 6));
     },
     {"playerStatusChanged 1 t.mp3"}},
    {"Volume", nothing, [] { return messageBytes(wire::makePlayerCommand(1, 40, wire::PlayerCommandCode::Volume)); },
     {"playerVolumeChanged 40"}},
};

TEST_P(HouseAnnounces, WhatTheMessageChangedOrTold)
{
    const AnnouncementCase &c = GetParam();
    LinkFixture f;
    // This name must match no user in the cases. A record of the logged-in user makes the link
    // reload its tables, and those resets would be heard beside the expected news.
    f.link->SetUserName(QStringLiteral("me"));
    c.before(f.link->mirror());
    // Listening starts only after the tables are prepared, so the preparation itself is not heard
    // as news.
    HouseNews heard(f.link->house());
    const QByteArray bytes = c.message();
    // A message that announces nothing must still be accepted. Otherwise an empty list could
    // simply mean that Dispatch had refused it.
    ASSERT_TRUE(f.link->dispatch().Dispatch(bytes.constData(), int(bytes.size())));
    EXPECT_EQ(heard.take(), c.announced);
}

// The case name becomes the end of the test name, as in
// Messages/HouseAnnounces.WhatTheMessageChangedOrTold/NewTerminal. It has to be unique and made of
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Messages, HouseAnnounces, ::testing::ValuesIn(kCases),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(HouseAnnounces, OnlyWhatHappened)
{
    LinkFixture f;
    HouseNews heard(f.link->house());
    // Scene 7 goes into an empty table. The whole list is compared afterwards, so a needless reset
    // or a second announcement would fail the test.
    const QByteArray bytes = messageBytes(wire::makeSceneMessage(MessageType::SceneAdd, {}, 7));
    f.link->dispatch().Dispatch(bytes.constData(), int(bytes.size()));
    EXPECT_EQ(heard.take(), QStringList{QStringLiteral("sceneAdded 7")});
}

TEST(HouseAnnounces, TheTablesTheLinkEmpties)
{
    LinkFixture f;
    HouseNews heard(f.link->house());
    // The link has no server here and the table is already empty, yet the reset is announced: it
    // waits neither for an answer nor for rows to remove.
    f.link->RequestScenes();
    EXPECT_EQ(heard.take(), QStringList{QStringLiteral("scenesReset")});
    f.link->ReloadTables();
    // take hands over what was heard and starts a new list, so this scenesReset comes from
    // ReloadTables and not from the request above. The users are not among the tables reset here,
    // while a lost connection announces usersReset too.
    EXPECT_EQ(heard.take(), (QStringList{QStringLiteral("scenesReset"), QStringLiteral("devicesReset"),
                                         QStringLiteral("timersReset"), QStringLiteral("zonesReset"),
                                         QStringLiteral("terminalsReset")}));
}

} // namespace
