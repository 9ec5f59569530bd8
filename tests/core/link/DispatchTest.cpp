// The inbound dispatch on hand-built messages: what each message does to the
// mirror and what it sets off besides (the alarm sound, the warning box, the
// picture downloads), and what malformed messages do (nothing). What the
// house announces for each message is in HouseTest.
#include "LinkFakes.h"
#include "MessageBytes.h"

#include "clock/ClientClock.h"
#include "link/InboundDispatch.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>

using namespace linktest;
using wire::MessageType;
using wire::NoticeCode;

namespace {

// Every test builds its own LinkFixture, turns a message into bytes and sends it through the
// link's dispatch, then reads the outcome from the mirror tables, the fake player's calls, the
// calls recorded by the fake main window, the news list or the files in the fixture's folder.
// State builds up within a test, so earlier messages serve as setup, and recorders are emptied
// before the message that matters. The returned bool tells whether the type is handled, not
// whether the message was applied: a truncated message of a known type still gives true.
bool dispatch(LinkFixture &f, const QByteArray &message)
{
    return f.link->dispatch().Dispatch(message.constData(), static_cast<int>(message.size()));
}

// Creates the missing parent folders first, because opening a QFile for writing does not. The file
// is closed on return, so its content is there for the dispatch that follows.
void writeFile(const QString &path, const QByteArray &content)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content);
}

// A missing file and an empty one both read as an empty array, so this helper can only prove
// content that is not empty.
QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// ---- helpers -----------------------------------------------------------------------------

QByteArray terminal(quint16 port)
{
    // Only the port varies, so two calls describe the same terminal "cam1" and the second message
    // acts on the record of the first.
    return messageBytes(wire::makeTerminalState(QStringLiteral("cam1"), port, wire::TerminalKind::IpCamera,
                                           QStringLiteral("u"), QStringLiteral("p"), false));
}

QByteArray track(MessageType type, int list, const char *name)
{
    return messageBytes(wire::makeTrackMessage(type, list, QString::fromLatin1(name)));
}


// An import appends without looking for duplicates: the same name sent twice stands twice in list
// 6, although the message names list 3.
TEST(DispatchMirror, ImportsGoToTheLocalFiles)
{
    LinkFixture f;
    const QByteArray message = track(MessageType::FileImport, 3, "new.mp3");
    dispatch(f, message);
    dispatch(f, message);

    // Whatever list the message names, imports go to the local files.
    EXPECT_EQ(*f.link->mirror().musicLists.find(6),
              (QStringList{QStringLiteral("new.mp3"), QStringLiteral("new.mp3")}));
}

TEST(DispatchMirror, ArmStateIsKeptAndAnnounced)
{
    LinkFixture f;
    auto m = wire::makeMessage<wire::ArmState>();
    // The two states get different values so that swapped fields would show.
    m.indoor = 3;
    m.outdoor = 4;
    dispatch(f, messageBytes(m));
    EXPECT_EQ(f.main.armStateShown, 1);
    EXPECT_EQ(f.link->mirror().indoorArmState, 3);
    EXPECT_EQ(f.link->mirror().outdoorArmState, 4);
}

// ---- which types are handled ----------------------------------------------------------

class UnhandledType : public ::testing::TestWithParam<int>
{
};

TEST_P(UnhandledType, IsIgnoredWithResultFalse)
{
    LinkFixture f;
    // A complete Notice with only its type changed, so the type alone can be the reason for the
    // refusal.
    auto m = wire::makeMessage<wire::Notice>();
    m.header.type = GetParam();
    EXPECT_FALSE(dispatch(f, messageBytes(m)));
}

// These are the gaps in the table of handled types below (1, 2, 4, 29 and 31 to 33), the first
// number past its end, 40, and two far outside it.
INSTANTIATE_TEST_SUITE_P(Dispatch, UnhandledType, ::testing::Values(1, 2, 4, 29, 31, 32, 33, 40, -1, 1000),
                         [](const auto &info) {
                             // Test names may hold only letters, digits and underscores, so -1
                             // becomes "TypeMinus1".
                             return "Type" + std::string(info.param < 0 ? "Minus" : "")
                                    + std::to_string(std::abs(info.param));
                         });

TEST(DispatchRobustness, TruncatedMessagesOfEveryTypeChangeNothing)
{
    // Every type the server sends, cut at every length below its own size, in
    // a buffer of exactly that length (a read past it is caught by the
    // sanitizers). The bytes are those of a full zone message, so a reader
    // that ignored the length would find plausible fields.
    const std::map<int, int> fullLength = {
        {0, 76},   {3, 36},   {5, 100},  {6, 100},  {7, 100},  {8, 492},  {9, 492},  {10, 492},
        {11, 144}, {12, 144}, {13, 144}, {14, 480}, {15, 480}, {16, 480}, {17, 88},  {18, 88},
        {19, 72},  {20, 9},   {21, 32},  {22, 272}, {23, 468}, {24, 168}, {25, 96},  {26, 9},
        {27, 72},  {28, 72},  {30, 10},  {34, 112}, {35, 112}, {36, 20},  {37, 25},  {38, 112},
        {39, 112}};
    // One fixture takes all the messages, so a record stored by any of them would still be there
    // for the checks after the loops.
    LinkFixture f;
    // The copies below take up to 491 bytes from this message, one less than the largest size in
    // the table, so it must be at least that long.
    const QByteArray full = zoneMessage(MessageType::ZoneAdd, 3, 0, 1, wire::NotifySiren);
    for (const auto &[type, size] : fullLength) {
        // Starts at 8, the size of the header, so the type can always be read. Type 20 with its 9
        // bytes is tried at length 8 only, type 30 with its 10 bytes at 8 and 9.
        for (int length = 8; length < size; ++length) {
            std::unique_ptr<char[]> bytes(new char[static_cast<std::size_t>(length)]);
            std::memcpy(bytes.get(), full.constData(), static_cast<std::size_t>(length));
            // The header states the shortened length and so agrees with the buffer. Only a check
            // against the size the type itself needs can refuse the message.
            const wire::Header header{type, length};
            std::memcpy(bytes.get(), &header, sizeof header);
            EXPECT_TRUE(f.link->dispatch().Dispatch(bytes.get(), length)) << type;
        }
    }
    const home::Mirror &mirror = f.link->mirror();
    EXPECT_TRUE(mirror.zones.isEmpty());
    EXPECT_TRUE(mirror.users.isEmpty());
    EXPECT_TRUE(mirror.devices.isEmpty());
    EXPECT_TRUE(mirror.scenes.isEmpty());
    EXPECT_TRUE(mirror.terminals.isEmpty());
    EXPECT_TRUE(mirror.musicLists.isEmpty());
    // Nothing was announced either.
    EXPECT_EQ(f.news->take(), QStringList{});
}

TEST(DispatchRobustness, HeaderClaimingMoreThanTheBytesGivenIsIgnored)
{
    LinkFixture f;
    const QByteArray message = zoneMessage(MessageType::ZoneAdd, 3);
    // The header keeps the full length of the zone message while only 200 bytes are handed over.
    // The type is a handled one, so the result is true, yet no zone is stored.
    EXPECT_TRUE(f.link->dispatch().Dispatch(message.constData(), 200));
    EXPECT_TRUE(f.link->mirror().zones.isEmpty());
    // Seven bytes are one short of a header, so there is no type to read and the result is false,
    // as for a null buffer of length 0.
    EXPECT_FALSE(f.link->dispatch().Dispatch(message.constData(), 7));
    EXPECT_FALSE(f.link->dispatch().Dispatch(nullptr, 0));
}

// ---- the mirror -------------------------------------------------------------------------

TEST(DispatchMirror, TerminalWithPortZeroIsRemoved)
{
    LinkFixture f;
    dispatch(f, terminal(554));
    const home::TerminalRecord *record = f.link->mirror().terminals.find(QStringLiteral("cam1"));
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->port, 554);
    // The record keeps the kind as a number; 2 is what the IP camera kind of the message arrives
    // as.
    EXPECT_EQ(record->kind, 2);
    EXPECT_EQ(record->user, QStringLiteral("u"));
    // The same name with port 0 deletes the record instead of updating its port.
    dispatch(f, terminal(0));
    EXPECT_TRUE(f.link->mirror().terminals.isEmpty());
}

TEST(DispatchMirror, RenamingAUserLeavesOnlyTheNewName)
{
    LinkFixture f;
    dispatch(f, userMessage(MessageType::UserAdd, {}, QStringLiteral("anna"), QStringLiteral("pw")));
    // The message carries both names: the record under "anna" goes and a new one is stored under
    // "bob".
    dispatch(f, userMessage(MessageType::UserModify, QStringLiteral("anna"), QStringLiteral("bob"),
                            QStringLiteral("new"), false, 2));
    const auto &users = f.link->mirror().users;
    EXPECT_FALSE(users.contains(QStringLiteral("anna")));
    ASSERT_TRUE(users.contains(QStringLiteral("bob")));
    // The time was not passed to the helper above; it is the one userMessage puts into its
    // messages. Comparing whole records also catches a field left over from the old one.
    const home::UserRecord expected{QStringLiteral("new"), false, 2, QStringLiteral("2024-01-02 03:04:05")};
    EXPECT_EQ(*users.find(QStringLiteral("bob")), expected);
}

TEST(DispatchMirror, OwnUserRecordReloadsTheTablesAndAnotherDoesNot)
{
    LinkFixture f;
    f.link->SetUserName(QStringLiteral("anna"));
    // The scene is put straight into the mirror as a marker: it vanishes when the tables are
    // emptied for a reload and stays otherwise.
    f.link->mirror().scenes.insertOrReplace(1, wire::SceneRecord{});

    dispatch(f, userMessage(MessageType::UserAdd, {}, QStringLiteral("bob")));
    EXPECT_EQ(f.link->mirror().scenes.count(), 1);

    // The name equals the one set as the link's own user, which is what makes this message clear
    // the tables while the one for "bob" did not.
    dispatch(f, userMessage(MessageType::UserAdd, {}, QStringLiteral("anna")));
    EXPECT_TRUE(f.link->mirror().scenes.isEmpty());
}

TEST(DispatchMirror, DeletingAnotherUserKeepsTheTables)
{
    LinkFixture f;
    f.link->SetUserName(QStringLiteral("anna"));
    dispatch(f, userMessage(MessageType::UserAdd, {}, QStringLiteral("bob")));
    // Inserted after bob was added, so that only the deletion could remove it.
    f.link->mirror().scenes.insertOrReplace(1, wire::SceneRecord{});
    // Taking the news empties the list, so the last check sees only what the deletion announces.
    f.news->take();

    dispatch(f, userMessage(MessageType::UserDelete, QStringLiteral("bob"), {}));

    EXPECT_FALSE(f.link->mirror().users.contains(QStringLiteral("bob")));
    EXPECT_EQ(f.link->mirror().scenes.count(), 1);
    EXPECT_EQ(f.news->take(), QStringList{QStringLiteral("userRemoved bob")});
}

TEST(DispatchMirror, ZoneRecordsAreKeptByteForByte)
{
    LinkFixture f;
    const QByteArray add = zoneMessage(MessageType::ZoneAdd, 12, 1, 1, 0x0f);
    dispatch(f, add);
    dispatch(f, zoneMessage(MessageType::ZoneModify, 12, 0, 0, 0));
    // The modify message replaced the record under key 12 instead of adding a second one, and its
    // class 0 reads back as Indoor.
    ASSERT_EQ(f.link->mirror().zones.count(), 1);
    EXPECT_EQ(f.link->mirror().zones.find(12)->zoneClass(), home::ZoneClass::Indoor);
    // An add for a zone that already exists replaces it too, which brings back the first record
    // for the comparison.
    dispatch(f, add);
    // The record starts after the 8-byte header, hence the offset. Comparing raw memory covers
    // every byte of the record, not just the fields with accessors.
    EXPECT_EQ(std::memcmp(&f.link->mirror().zones.find(12)->wireRecord(), add.constData() + 8, sizeof(wire::ZoneRecord)), 0);
    dispatch(f, messageBytes(wire::makeZoneDelete(12)));
    EXPECT_TRUE(f.link->mirror().zones.isEmpty());
}

TEST(DispatchMirror, TimersAreStoredAndDeleted)
{
    LinkFixture f;
    wire::TimerRecord record{};
    wire::writeText(record.times[0], QStringLiteral("0700"));
    dispatch(f, messageBytes(wire::makeTimerSave(record, 4002)));
    // Stops the test before the next line would dereference a null record.
    ASSERT_NE(f.link->mirror().timers.find(4002), nullptr);
    EXPECT_EQ(wire::readText(f.link->mirror().timers.find(4002)->wireRecord().times[0]), QStringLiteral("0700"));
    auto del = wire::makeMessage<wire::TimerMessage>(MessageType::TimerDelete);
    // The id is all this test fills in, and it is enough to find the timer.
    del.timerId = 4002;
    dispatch(f, messageBytes(del));
    EXPECT_TRUE(f.link->mirror().timers.isEmpty());
}

TEST(DispatchMirror, ZoneArmMapWithoutZonesDoesNothing)
{
    LinkFixture f;
    std::array<std::uint8_t, 64> armed;
    // The map claims that all 64 zones are armed, yet it creates no records: it only acts on zones
    // already in the mirror.
    armed.fill(1);
    EXPECT_TRUE(dispatch(f, messageBytes(wire::makeZoneArmMap(armed))));
    EXPECT_TRUE(f.news->take().isEmpty());
    EXPECT_TRUE(f.link->mirror().zones.isEmpty());
}

TEST(DispatchMirror, ZoneArmMapFlipsDifferingZones)
{
    LinkFixture f;
    dispatch(f, zoneMessage(MessageType::ZoneAdd, 0, 0, 0));
    dispatch(f, zoneMessage(MessageType::ZoneAdd, 1, 0, 1));
    // The braces zero the array, so zone 1 is reported as 0 while its record says 1.
    std::array<std::uint8_t, 64> armed{};
    armed[0] = 2; // any value other than the zone's own flips it
    dispatch(f, messageBytes(wire::makeZoneArmMap(armed)));
    // Zone 0 held 0 and was sent 2: it becomes 1, the opposite of its old state, not a copy of the
    // value sent.
    EXPECT_EQ(f.link->mirror().zones.find(0)->wireRecord().armed, 1);
    EXPECT_EQ(f.link->mirror().zones.find(1)->wireRecord().armed, 0);
}

TEST(DispatchMirror, GroupArmingNoticeArmsOnlyThatGroup)
{
    LinkFixture f;
    dispatch(f, zoneMessage(MessageType::ZoneAdd, 2, 1));
    dispatch(f, zoneMessage(MessageType::ZoneAdd, 3, 0));
    dispatch(f, zoneMessage(MessageType::ZoneAdd, 7001, 1));
    // The value 1001 selects class 1 here. Zone 2 is armed; zone 3 stays as it is because of its
    // class 0, and zone 7001 because of its number, although its class is 1.
    dispatch(f, notice(NoticeCode::GroupArming, 1001));
    EXPECT_EQ(f.link->mirror().zones.find(2)->wireRecord().armed, 1);
    EXPECT_EQ(f.link->mirror().zones.find(3)->wireRecord().armed, 0);
    EXPECT_EQ(f.link->mirror().zones.find(7001)->wireRecord().armed, 0);
}

TEST(DispatchMirror, SystemSettingsKeepTheLocalLockScreenValues)
{
    LinkFixture f;
    // Set before the message arrives, with values that differ from its 0 and 9, so that an
    // overwrite would show.
    f.link->SetLockScreen(true, 300);
    auto m = wire::makeMessage<wire::SystemSettings>();
    m.preAlarmTime = 5;
    m.repeatAlarmTime = 20;
    m.lockScreen = 0;
    m.lockScreenTime = 9;
    m.indoorAlarmDelay = 7;
    wire::writeText(m.serverText1, QStringLiteral("first"));
    wire::writeText(m.serverText2, QStringLiteral("second"));
    dispatch(f, messageBytes(m));

    const wire::SystemSettings copy = f.link->settingsCopy().wireMessage();
    // The copy is a complete message with its own header: type 25 and 96 bytes, the same pair as
    // in the size table above.
    EXPECT_EQ(copy.header.type, 25);
    EXPECT_EQ(copy.header.length, 96);
    EXPECT_EQ(copy.preAlarmTime, 5);
    EXPECT_EQ(copy.repeatAlarmTime, 20);
    EXPECT_EQ(copy.indoorAlarmDelay, 7);
    EXPECT_EQ(copy.lockScreen, 1);
    EXPECT_EQ(copy.lockScreenTime, 300);
    EXPECT_EQ(f.link->settingsCopy().text1(), QStringLiteral("first"));
    EXPECT_EQ(f.link->settingsCopy().text2(), QStringLiteral("second"));
}

TEST(DispatchMirror, MusicListsFollowTheirMessages)
{
    LinkFixture f;
    dispatch(f, track(MessageType::TrackAdd, 1, "a"));
    dispatch(f, track(MessageType::TrackAdd, 1, "a"));
    // Removes one occurrence, not every track of that name: two "a" entries become one.
    dispatch(f, track(MessageType::TrackRemove, 1, "a"));
    EXPECT_EQ(*f.link->mirror().musicLists.find(1), QStringList{QStringLiteral("a")});
    dispatch(f, track(MessageType::FileImport, 0, "x.mp3"));
    dispatch(f, track(MessageType::FileDelete, 0, "x.mp3"));
    // Import and delete both named list 0 and both worked on list 6. The emptied list keeps its
    // entry in the mirror, so the lookup still finds it.
    EXPECT_TRUE(f.link->mirror().musicLists.find(6)->isEmpty());
}

// ---- notices with actions of their own ------------------------------------------------------

TEST(DispatchNotice, ServerTimeAnswersTheHeartbeatAndSetsTheClock)
{
    LinkFixture f;
    // Cleared first, so that a true afterwards can only come from the notice.
    f.link->SetHeartbeatAnswered(false);
    dispatch(f, notice(NoticeCode::ServerTime, 0, QStringLiteral("2031-02-03 04:05:06")));
    EXPECT_TRUE(f.link->heartbeatAnswered());
    EXPECT_EQ(home::ClientClock::now(), QDateTime(QDate(2031, 2, 3), QTime(4, 5, 6)));

    // Without a text the clock runs on as it was.
    f.link->SetHeartbeatAnswered(false);
    // An empty time still counts as an answer to the heartbeat but leaves the clock alone.
    dispatch(f, notice(NoticeCode::ServerTime, 0));
    EXPECT_TRUE(f.link->heartbeatAnswered());
    EXPECT_EQ(home::ClientClock::now(), QDateTime(QDate(2031, 2, 3), QTime(4, 5, 6)));
    // The clock is static and outlives the fixture, so it is put back to local time or later tests
    // in this process would run in 2031.
    home::ClientClock::restartFromLocalTime();
}

struct CodeTakenCase
{
    const char *name;
    // Remotes count from 0 in the notice and from 1 in the warning: 5 is shown as 6. The 4-button
    // ones start at 7000, so 7003 is shown as number 4.
    int value;
    const char *expected;
};

class CodeTakenWarning : public ::testing::TestWithParam<CodeTakenCase>
{
};

TEST_P(CodeTakenWarning, NamesTheRemoteThatHoldsTheCode)
{
    LinkFixture f;
    dispatch(f, notice(NoticeCode::CodeAlreadyUsed, GetParam().value));
    // The expected texts are the untranslated pieces joined as they stand. No space is added when
    // joining, so the spacing has to come from the translations.
    EXPECT_EQ(f.main.warnings, QStringList{QString::fromLatin1(GetParam().expected)});
}

INSTANTIATE_TEST_SUITE_P(
    Dispatch, CodeTakenWarning,
    ::testing::Values(
        CodeTakenCase{"AlarmRemote", 5, "Wireless code has been occupied byWireless alarm 6remote!"},
        CodeTakenCase{"LastAlarmRemote", 1000, "Wireless code has been occupied byWireless alarm 1001remote!"},
        CodeTakenCase{"FourButtonRemote", 7003, "Wireless code has been occupied by4-button 4remote!"},
        CodeTakenCase{"FirstFourButtonRemote", 7000, "Wireless code has been occupied by4-button 1remote!"}),
    [](const auto &info) { return std::string(info.param.name); });

struct AlarmSoundCase
{
    const char *name;
    bool zoneKnown;
    // Has an effect only when the zone is known, because otherwise no zone message is sent.
    std::uint16_t flags;
    bool soundPlays;
};

class AlarmSound : public ::testing::TestWithParam<AlarmSoundCase>
{
};

TEST_P(AlarmSound, PlaysOnlyForAKnownZoneWithTheSirenFlag)
{
    const AlarmSoundCase &c = GetParam();
    LinkFixture f;
    // The sound file has to exist in every case: a missing file plays nothing, and the silent
    // cases would then pass whatever the flags say.
    writeFile(f.path(QStringLiteral("sound/alarm1.mp3")), "mp3");
    if (c.zoneKnown)
        dispatch(f, zoneMessage(MessageType::ZoneAdd, 4, 0, 1, c.flags));
    // Drops what the player was told during setup, so that only the calls caused by the alarm are
    // compared.
    f.player.calls.clear();

    dispatch(f, notice(NoticeCode::AlarmRaised, 4, QStringLiteral("2024-01-01 10:00:00")));

    const QStringList played = {QStringLiteral("46:1"),
                                QStringLiteral("add ") + f.path(QStringLiteral("sound/alarm1.mp3")),
                                QStringLiteral("162:0"), QStringLiteral("50:1")};
    EXPECT_EQ(f.player.calls, c.soundPlays ? played : QStringList{});
    // The alarm shows in any case, and the zone table gains nothing.
    EXPECT_EQ(f.main.alarm.alarms.value(4), QStringLiteral("2024-01-01 10:00:00"));
    // An alarm for an unknown zone must not create a record for it.
    EXPECT_EQ(f.link->mirror().zones.contains(4), c.zoneKnown);
}

// The value 0x0f holds the siren bit among others and still plays, so the flag must be tested as a
// bit and not compared as a whole.
INSTANTIATE_TEST_SUITE_P(Dispatch, AlarmSound,
                         ::testing::Values(AlarmSoundCase{"Siren", true, wire::NotifySiren, true},
                                           AlarmSoundCase{"SirenAmongOthers", true, 0x0f, true},
                                           AlarmSoundCase{"NoSirenFlag", true, wire::NotifySms, false},
                                           AlarmSoundCase{"NoFlags", true, 0, false},
                                           AlarmSoundCase{"UnknownZone", false, 0, false}),
                         [](const auto &info) { return std::string(info.param.name); });

// A second alarm in zone 4 is passed on again with its new time rather than merged with the first,
// and the order of arrival is kept.
TEST(DispatchNotice, EveryAlarmIsAnnouncedWithItsTime)
{
    LinkFixture f;
    dispatch(f, notice(NoticeCode::AlarmRaised, 4, QStringLiteral("t1")));
    dispatch(f, notice(NoticeCode::AlarmRaised, 9, QStringLiteral("t2")));
    dispatch(f, notice(NoticeCode::AlarmRaised, 4, QStringLiteral("t3")));
    EXPECT_EQ(f.main.alarm.calls, (QStringList{QStringLiteral("raised 4 t1"), QStringLiteral("raised 9 t2"),
                                               QStringLiteral("raised 4 t3")}));
}

TEST(DispatchNotice, AnAlarmOutsideTheDefenceZonesRaisesNothing)
{
    LinkFixture f;
    writeFile(f.path(QStringLiteral("sound/alarm1.mp3")), "mp3");
    // Zone 64 is known and has the siren flag, so neither a missing record nor a missing flag can
    // explain the silence; only its number, just past 63, can.
    dispatch(f, zoneMessage(MessageType::ZoneAdd, 64, 0, 1, wire::NotifySiren));
    f.player.calls.clear();
    for (const int zone : {-1, 64, 7000, -2147483647})
        dispatch(f, notice(NoticeCode::AlarmRaised, zone, QStringLiteral("2024-01-01 10:00:00")));
    EXPECT_TRUE(f.main.alarm.calls.isEmpty());
    EXPECT_TRUE(f.player.calls.isEmpty());
}

TEST(DispatchNotice, AlarmEndsAndDisarmingAreAnnounced)
{
    LinkFixture f;
    dispatch(f, notice(NoticeCode::AlarmEnded, 5));
    // The -1 is handed on unchanged, whereas a raised alarm with that number is dropped.
    dispatch(f, notice(NoticeCode::AlarmCleared, -1));
    EXPECT_EQ(f.main.alarm.calls, (QStringList{QStringLiteral("ended 5"), QStringLiteral("disarmed -1")}));
}

// ---- alarm picture transfer ---------------------------------------------------------------------

TEST(DispatchPicture, ChunksAreAppendedToTheDownloadedCopy)
{
    LinkFixture f;
    dispatch(f, pictureChunk("alarm/p1.jpg", 0, "abc"));
    // Chunk 1 is appended because chunk 0 of the same picture was received just before. The
    // server's "alarm/" folder becomes "clientalarm/" here.
    dispatch(f, pictureChunk("alarm/p1.jpg", 1, "def"));
    EXPECT_EQ(readFile(f.path(QStringLiteral("clientalarm/p1.jpg"))), QByteArray("abcdef"));
}

TEST(DispatchPicture, AnEarlierDownloadIsNeitherOverwrittenNorContinued)
{
    LinkFixture f;
    // This file was there before any chunk arrived, so chunk 0 neither truncates it nor adds to
    // it.
    writeFile(f.path(QStringLiteral("clientalarm/a.jpg")), "old");
    dispatch(f, pictureChunk("alarm/a.jpg", 0, "new"));
    EXPECT_EQ(readFile(f.path(QStringLiteral("clientalarm/a.jpg"))), QByteArray("old"));
}

TEST(DispatchPicture, TheQueueMovesOnWithThePictureItWaitedFor)
{
    LinkFixture f;
    // The first entry is the picture being waited for. The queue is filled by hand here, without
    // any request having been sent.
    f.link->mirror().pendingPictures << QStringLiteral("alarm/a.jpg") << QStringLiteral("alarm/b.jpg")
                                     << QStringLiteral("alarm/c.jpg");

    // A picture further down the queue (pushed meanwhile) leaves the queue
    // waiting for its first.
    dispatch(f, pictureChunk("alarm/b.jpg", -1, {}));
    EXPECT_EQ(f.link->mirror().pendingPictures, (QStringList{QStringLiteral("alarm/a.jpg"), QStringLiteral("alarm/c.jpg")}));
    // One nobody asked for changes nothing.
    dispatch(f, pictureChunk("alarm/x.jpg", -1, {}));
    EXPECT_EQ(f.link->mirror().pendingPictures.size(), 2);

    // Chunk number -1 without data marks the end of a picture. This one is the head of the queue,
    // so it is taken off and "c.jpg" becomes the first.
    dispatch(f, pictureChunk("alarm/a.jpg", -1, {}));
    EXPECT_EQ(f.link->mirror().pendingPictures, QStringList{QStringLiteral("alarm/c.jpg")});
    // The view hears of every finished picture in order of arrival, even of "x.jpg", which was
    // never queued, and always under the path of the downloaded copy.
    EXPECT_EQ(f.main.alarm.calls, (QStringList{QStringLiteral("snapshot clientalarm/b.jpg"),
                                               QStringLiteral("snapshot clientalarm/x.jpg"),
                                               QStringLiteral("snapshot clientalarm/a.jpg")}));
}

TEST(DispatchPicture, APictureTheServerPushedHereCompletesAtOnce)
{
    LinkFixture f;
    // Puts the picture under the server's own path in the program folder. Its presence there makes
    // the first data chunk count as completion, without a copy in the download folder.
    writeFile(f.path(QStringLiteral("alarm/a.jpg")), "pushed");
    dispatch(f, pictureChunk("alarm/a.jpg", 0, "xyz"));
    EXPECT_EQ(f.main.alarm.calls, QStringList{QStringLiteral("snapshot clientalarm/a.jpg")});
    EXPECT_FALSE(QFile::exists(f.path(QStringLiteral("clientalarm/a.jpg"))));
}

struct HostileNameCase
{
    const char *name;
    const char *serverName;
    const char *landsAs; // nullptr: refused, nothing written
};

class HostilePictureName : public ::testing::TestWithParam<HostileNameCase>
{
};

TEST_P(HostilePictureName, NeverWritesOutsideTheDownloadFolder)
{
    const HostileNameCase &c = GetParam();
    LinkFixture f;
    dispatch(f, pictureChunk(c.serverName, 0, "data"));

    const QDir program(f.dir.path());
    QStringList written;
    // Lists files and folders at the top of the program folder, so a stray new folder would be
    // noticed as well as a stray file.
    for (const QString &entry : program.entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot))
        written << entry;
    const QStringList downloads = QDir(f.path(QStringLiteral("clientalarm"))).entryList(QDir::Files);
    if (c.landsAs) {
        EXPECT_EQ(downloads, QStringList{QString::fromLatin1(c.landsAs)});
    } else {
        EXPECT_TRUE(downloads.isEmpty());
    }
    // Nothing beside the program's own folders, and nothing in its parent.
    written.removeAll(QStringLiteral("clientalarm"));
    EXPECT_TRUE(written.isEmpty()) << written.join(QLatin1Char(' ')).toStdString();
    // The parent folder may hold unrelated entries, so it is searched for the one telling name
    // instead of being expected to be empty.
    QDir parent(f.dir.path());
    parent.cdUp();
    EXPECT_FALSE(QFile::exists(parent.filePath(QStringLiteral("evil.jpg"))));
}

// Both kinds of slash separate folders and only the last part of the name is kept. "alarm/.."
// leaves "..", and "alarm/" leaves nothing, so both are refused. A colon or a control character
// refuses the whole name; it is not stripped out.
INSTANTIATE_TEST_SUITE_P(
    Dispatch, HostilePictureName,
    ::testing::Values(HostileNameCase{"ParentFolders", "../evil.jpg", "evil.jpg"},
                      HostileNameCase{"BackslashParents", "..\\..\\evil.jpg", "evil.jpg"},
                      HostileNameCase{"AbsolutePath", "/tmp/evil.jpg", "evil.jpg"},
                      HostileNameCase{"DotDotItself", "alarm/..", nullptr},
                      HostileNameCase{"Dot", ".", nullptr},
                      HostileNameCase{"TrailingSlash", "alarm/", nullptr},
                      HostileNameCase{"Empty", "", nullptr},
                      HostileNameCase{"DriveLetter", "C:evil.jpg", nullptr},
                      HostileNameCase{"ControlCharacter", "alarm/ev\x01il.jpg", nullptr},
                      HostileNameCase{"NewLine", "alarm/evil\n.jpg", nullptr}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(DispatchPicture, OversizedOrLyingChunksWriteNothing)
{
    LinkFixture f;
    // Too much data refuses the whole chunk; no shortened file is written.
    dispatch(f, pictureChunk("alarm/big.jpg", 0, QByteArray(5001, 'x')));
    QByteArray lying = pictureChunk("alarm/lie.jpg", 0, "abc");
    auto m = wire::makeMessage<wire::AlarmPictureChunk>();
    // Copied out and back with memcpy because a byte array does not promise the alignment the
    // struct needs.
    std::memcpy(&m, lying.constData(), sizeof m);
    m.dataLength = 4000; // more than the message holds
    // Puts only the changed struct back in front of the three data bytes. The overall length in
    // the header stays true, so the refusal has to come from checking dataLength against the bytes
    // received.
    lying.replace(0, sizeof m, QByteArray(reinterpret_cast<const char *>(&m), sizeof m));
    dispatch(f, lying);
    EXPECT_TRUE(QDir(f.path(QStringLiteral("clientalarm"))).entryList(QDir::Files).isEmpty());
}

} // namespace
