// The music player window against a scripted server: what it asks for when it
// opens, the transport and slider commands, playlist edits that wait for the
// server's answer, the playlist-changed notice, the status display and the
// play mode kept in the settings file; and the server data it must survive.
#include "MusicWindowFixture.h"

#include "TestCases.h"

#include <QLabel>

using namespace musictest;

namespace {

using Player = CMusicPlay;
using Code = wire::PlayerCommandCode;

// Turns a command code into the plain number that a Command holds, so that sent commands can be
// compared with the expected ones.
constexpr int code(Code c) { return static_cast<int>(c); }

// ---- FormatTicks: a pure function, so a table ------------------------------------------

struct TicksCase
{
    const char *label;
    // 16384 ticks make one second. 64 bits leave room for negating the smallest 32-bit value.
    qint64 ticks;
    const char *text;
};

// Failing cases are printed by their label.
void PrintTo(const TicksCase &c, std::ostream *os) { *os << c.label; }

class FormatTicks : public ::testing::TestWithParam<TicksCase>
{
};

TEST_P(FormatTicks, ReadsAsHoursMinutesSeconds)
{
    EXPECT_EQ(CMusicPlay::FormatTicks(GetParam().ticks), QString::fromLatin1(GetParam().text));
}

// Part seconds are dropped: 16383 ticks still read 00:00:00. 3725 seconds are 3600 + 2 * 60 + 5,
// so 01:02:05. The largest 32-bit value gives 131071 whole seconds, 36:24:31, and the magnitude of
// the smallest is exactly 131072 seconds, one more.
INSTANTIATE_TEST_SUITE_P(
    Table, FormatTicks,
    ::testing::Values(TicksCase{"Zero", 0, "00:00:00"},
                      TicksCase{"JustUnderASecond", 16383, "00:00:00"},
                      TicksCase{"OneSecond", 16384, "00:00:01"},
                      TicksCase{"OneHourTwoMinutesFiveSeconds", 16384LL * 3725, "01:02:05"},
                      TicksCase{"NegativeReadsAsItsAbsoluteValue", -16384LL * 3725, "01:02:05"},
                      TicksCase{"LargestStatusValue", 2147483647LL, "36:24:31"},
                      TicksCase{"SmallestStatusValue", -2147483648LL, "36:24:32"}),
    [](const ::testing::TestParamInfo<TicksCase> &info) { return std::string(info.param.label); });

// The slider runs from 0 to 1000 over the track's length. A length of zero or less gives 0 instead
// of a division, and positions outside the track end at the nearer limit: 5000 of 1000 gives 1000,
// and -5 gives 0.
TEST(SliderPosition, StaysInsideItsRangeForAnyStatus)
{
    EXPECT_EQ(CMusicPlay::sliderPosition(500, 1000), 500);
    EXPECT_EQ(CMusicPlay::sliderPosition(16384 * 60, 0), 0) << "length 0";
    EXPECT_EQ(CMusicPlay::sliderPosition(5000, 1000), 1000) << "position past the length";
    EXPECT_EQ(CMusicPlay::sliderPosition(-5, 1000), 0);
    EXPECT_EQ(CMusicPlay::sliderPosition(10, -1000), 0);
    EXPECT_EQ(CMusicPlay::sliderPosition(999, 1000), 999) << "truncated";
}

// ---- the window ------------------------------------------------------------------------

class MusicPlayer : public MusicWindowTest
{
protected:
    // Opens the player with playlist 0 holding `tracks` and the two file
    // lists held, and forgets what opening sent.
    std::unique_ptr<CMusicPlay> openWith(const QStringList &tracks)
    {
        // Some tests connect first so they can hold further playlists; the others leave it to this
        // helper.
        if (!client().isConnected())
            connectToServer();
        // The lists must be in the mirror before the window opens, since it reads them then and
        // asks the server for what it lacks.
        holdList(0, tracks);
        holdList(CMusicPlay::RemovableList, {QStringLiteral("x.mp3"), QStringLiteral("y.mp3")});
        holdList(CMusicPlay::LocalList, {QStringLiteral("l1.mp3"), QStringLiteral("l2.mp3")});
        auto window = openWindow<CMusicPlay>();
        // Reading the sent messages also takes them away, so the test starts from an empty record.
        sentByWindow();
        return window;
    }

    static QStringList threeTracks()
    {
        return {QStringLiteral("a.mp3"), QStringLiteral("b.mp3"), QStringLiteral("c.mp3")};
    }
};

// Nothing is held, so the window has to ask for all it shows. The expected order is the two file
// lists, the status and then playlist 0.
TEST_F(MusicPlayer, OpeningWithEmptyListsAsksForFilesStatusAndFirstPlaylistInOrder)
{
    connectToServer();
    auto window = openWindow<CMusicPlay>();
    const QList<linktest::SentMessage> sent = sentByWindow();
    QStringList asked;
    // Each message becomes type/subcode/argument, so one comparison checks both content and order.
    for (const linktest::SentMessage &m : sent)
        asked << QStringLiteral("%1/%2/%3").arg(m.type).arg(m.subcode).arg(m.argument);
    EXPECT_EQ(asked, (QStringList{"4/15/5", "4/15/6", "4/16/-1", "4/15/0"}));
    EXPECT_EQ(window->currentPlaylist(), 0);
    // Image 1 marks the selected playlist's button, image 0 the others.
    EXPECT_EQ(window->playlistButton(0)->ImageIndex(), 1);
    EXPECT_TRUE(window->pauseButton()->isHidden());
    EXPECT_FALSE(window->playButton()->isHidden());
}

// Held lists are shown from the mirror without a request, which leaves the status as the one thing
// to ask for.
TEST_F(MusicPlayer, OpeningWithHeldListsShowsThemAndAsksOnlyForTheStatus)
{
    connectToServer();
    auto window = openWith(threeTracks());
    EXPECT_EQ(rowsOf(window->trackList()), threeTracks());
    EXPECT_EQ(rowsOf(window->removableList()), (QStringList{"x.mp3", "y.mp3"}));
    EXPECT_EQ(rowsOf(window->localList()), (QStringList{"l1.mp3", "l2.mp3"}));

    // Reopened: only the status is asked for.
    window.reset();
    // The mirror outlives the window, so the second window finds the same lists.
    window = openWindow<CMusicPlay>();
    const QList<linktest::SentMessage> sent = sentByWindow();
    ASSERT_EQ(sent.size(), 1);
    EXPECT_EQ(sent.first().subcode, 16);
}

TEST_F(MusicPlayer, TransportCommandsGoToTheCurrentPlaylist)
{
    connectToServer();
    // Playlist 2 is held before its button is pressed, so there are rows to select.
    holdList(2, threeTracks());
    auto window = openWith({});
    click(window.get(), "list2");
    // Drops what switching playlists sent, leaving only the transport commands for the comparison.
    sentByWindow();
    clickRow(window->trackList(), 1);

    click(window.get(), "play");
    EXPECT_TRUE(window->playButton()->isHidden());
    EXPECT_FALSE(window->pauseButton()->isHidden());
    click(window.get(), "pause");
    EXPECT_FALSE(window->playButton()->isHidden());
    click(window.get(), "stop");
    click(window.get(), "left");
    click(window.get(), "right");
    // A command is listed as target, value and code. Play and pause carry the selected row, 1;
    // stop, previous and next carry 0 although the same row is selected.
    EXPECT_EQ(commandsIn(sentByWindow()),
              (QList<Command>{{2, 1, code(Code::Play)},
                              {2, 1, code(Code::Pause)},
                              {2, 0, code(Code::Stop)},
                              {2, 0, code(Code::Previous)},
                              {2, 0, code(Code::Next)}}));
}

// A table without a selection has the current row -1, which must not reach the server: row 0 is
// sent instead.
TEST_F(MusicPlayer, PlayWithoutASelectedTrackStartsAtTheFirst)
{
    connectToServer();
    auto window = openWith(threeTracks());
    click(window.get(), "play");
    EXPECT_EQ(commandsIn(sentByWindow()), (QList<Command>{{0, 0, code(Code::Play)}}));
}

// Playlist 3 is chosen to tell the two apart: sliders address target 1, not the playlist on
// display.
TEST_F(MusicPlayer, SlidersSendTargetOneWhateverThePlaylist)
{
    connectToServer();
    holdList(3, threeTracks());
    auto window = openWith({});
    click(window.get(), "list3");
    sentByWindow();
    // Changing the value from code emits the slider's signal just as moving it by hand does, so
    // the command goes out from here.
    window->positionSlider()->setValue(420);
    window->volumeSlider()->setValue(35);
    EXPECT_EQ(commandsIn(sentByWindow()),
              (QList<Command>{{1, 420, code(Code::Seek)}, {1, 35, code(Code::Volume)}}));
}

// The slider follows the server's value without passing it on; otherwise each volume message would
// be answered with another one.
TEST_F(MusicPlayer, TheServersVolumeMovesTheSliderWithoutSendingIt)
{
    connectToServer();
    auto window = openWith({});
    serverSends(linktest::messageBytes(wire::makePlayerCommand(1, 72, Code::Volume)));
    EXPECT_EQ(window->volumeSlider()->value(), 72);
    EXPECT_TRUE(sentByWindow().isEmpty());
}

// "add" takes its file from the removable list and "add1" from the local list. Both name playlist
// 0, the current one, as the target.
TEST_F(MusicPlayer, AddingSendsTheSelectedFileAndWaitsForTheServer)
{
    connectToServer();
    auto window = openWith(threeTracks());
    clickRow(window->removableList(), 1);
    click(window.get(), "add");
    clickRow(window->localList(), 0);
    click(window.get(), "add1");
    QList<std::pair<int, QString>> tracks;
    for (const linktest::SentMessage &m : sentByWindow()) {
        EXPECT_EQ(m.type, kTrackAdd);
        tracks << trackOf(m);
    }
    EXPECT_EQ(tracks, (QList<std::pair<int, QString>>{{0, "y.mp3"}, {0, "l1.mp3"}}));
    // The playlist table is changed by the server's news, not by the button, so it shows what the
    // server has accepted.
    EXPECT_EQ(rowsOf(window->trackList()), threeTracks()) << "rows wait for the server";

    // The row is appended at the end once the server reports the track.
    serverSends(trackNews(MessageType::TrackAdd, 0, QStringLiteral("y.mp3")));
    EXPECT_EQ(rowsOf(window->trackList()).last(), QStringLiteral("y.mp3"));
}

TEST_F(MusicPlayer, AddingWithoutASelectionOrAnEmptyNameSendsNothing)
{
    connectToServer();
    // One row with an empty name, so a row can be selected and there is still nothing to send.
    holdList(CMusicPlay::RemovableList, {QString()});
    auto window = openWindow<CMusicPlay>();
    sentByWindow();
    click(window.get(), "add1"); // nothing selected
    clickRow(window->removableList(), 0);
    click(window.get(), "add"); // an empty name
    EXPECT_TRUE(sentByWindow().isEmpty());
}

// One message goes out for each row, in row order. The table keeps its rows meanwhile, so the
// names can be read without the rows shifting.
TEST_F(MusicPlayer, ClearingAllSendsOneRemovalPerTrackAndRowsGoOnlyWithTheServersAnswer)
{
    connectToServer();
    auto window = openWith(threeTracks());
    click(window.get(), "noall");
    const QList<linktest::SentMessage> sent = sentByWindow();
    EXPECT_EQ(typesOf(sent), (QList<int>{kTrackRemove, kTrackRemove, kTrackRemove}));
    QStringList names;
    for (const linktest::SentMessage &m : sent) {
        EXPECT_EQ(trackOf(m).first, 0);
        names << trackOf(m).second;
    }
    EXPECT_EQ(names, threeTracks());
    // Still all three: the requests alone remove nothing.
    EXPECT_EQ(window->trackList()->rowCount(), 3);

    // Each answer takes out the row of that name, from three down to none.
    for (const QString &name : threeTracks())
        serverSends(trackNews(MessageType::TrackRemove, 0, name));
    EXPECT_EQ(window->trackList()->rowCount(), 0);
}

TEST_F(MusicPlayer, DeleteRemovesTheSelectedTrackOnlyWhenOneIsSelected)
{
    connectToServer();
    auto window = openWith(threeTracks());
    // Without a selection there is no row to take a name from, so the button sends nothing.
    click(window.get(), "delete");
    EXPECT_TRUE(sentByWindow().isEmpty());
    clickRow(window->trackList(), 2);
    click(window.get(), "delete");
    const QList<linktest::SentMessage> sent = sentByWindow();
    ASSERT_EQ(typesOf(sent), QList<int>{kTrackRemove});
    // Row 2 is c.mp3, sent with playlist 0 as its key.
    EXPECT_EQ(trackOf(sent.first()), (std::pair<int, QString>{0, "c.mp3"}));
}

// Playlist 0 is on display while the news is for playlist 3. b.mp3 stands in the shown rows as
// well, so matching by name without the key would remove the wrong row.
TEST_F(MusicPlayer, RemovalOfAnotherPlaylistLeavesTheShownRowsAlone)
{
    connectToServer();
    auto window = openWith(threeTracks());
    serverSends(trackNews(MessageType::TrackRemove, 3, QStringLiteral("b.mp3")));
    EXPECT_EQ(rowsOf(window->trackList()), threeTracks());
    serverSends(trackNews(MessageType::TrackAdd, 3, QStringLiteral("z.mp3")));
    EXPECT_EQ(rowsOf(window->trackList()), threeTracks());
}

TEST_F(MusicPlayer, ReselectingTheCurrentPlaylistEmptiesTheListAndSendsNothing)
{
    connectToServer();
    auto window = openWith(threeTracks());
    click(window.get(), "list0");
    EXPECT_EQ(window->trackList()->rowCount(), 0);
    // The button stays marked as selected; pressing it again does not switch it off.
    EXPECT_EQ(window->playlistButton(0)->ImageIndex(), 1);
    EXPECT_EQ(window->currentPlaylist(), 0);
    EXPECT_TRUE(sentByWindow().isEmpty());
}

// A playlist counts as changed once rows are added to it. The notice goes out when the window
// leaves that playlist, by choosing another or by Back.
TEST_F(MusicPlayer, LeavingAChangedPlaylistTellsTheServerOnce)
{
    connectToServer();
    holdList(1, {QStringLiteral("d.mp3")});
    // Playlist 0 is not held, so it opens empty and is only asked for; playlist 1 is held, to be
    // shown later.
    auto window = openWindow<CMusicPlay>(); // lists requested: nothing changed yet
    sentByWindow();
    ASSERT_FALSE(window->playlistChanged());

    serverSends(trackNews(MessageType::TrackAdd, 0, QStringLiteral("new.mp3")));
    EXPECT_TRUE(window->playlistChanged());
    click(window.get(), "list1");
    // The command names playlist 0, the one being left, not playlist 1, which is being opened.
    EXPECT_EQ(commandsIn(sentByWindow()), (QList<Command>{{0, 0, code(Code::PlayListChanged)}}));
    EXPECT_EQ(window->playlistButton(0)->ImageIndex(), 0);
    EXPECT_EQ(rowsOf(window->trackList()), QStringList{"d.mp3"});

    // Filling playlist 1 counts as a change again, so Back tells the server.
    click(window.get(), "reback");
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(commandsIn(sentByWindow()), (QList<Command>{{1, 0, code(Code::PlayListChanged)}}));
}

// Playlist 0 has no rows here, so nothing marked it as changed and closing stays silent.
TEST_F(MusicPlayer, BackWithoutChangesSendsNothing)
{
    connectToServer();
    auto window = openWindow<CMusicPlay>();
    sentByWindow();
    click(window.get(), "reback");
    EXPECT_FALSE(window->isVisible());
    EXPECT_TRUE(sentByWindow().isEmpty());
}

// The refresh command goes out before the two list requests, so the server can look at its files
// again before it answers them.
TEST_F(MusicPlayer, RefreshDropsTheFileListsAndAsksForThemAgain)
{
    connectToServer();
    auto window = openWith(threeTracks());
    click(window.get(), "refresh");
    const QList<linktest::SentMessage> sent = sentByWindow();
    ASSERT_EQ(sent.size(), 3);
    EXPECT_EQ(commandOf(sent.at(0)), (Command{0, 0, code(Code::Refresh)}));
    EXPECT_EQ(sent.at(1).subcode, 15);
    EXPECT_EQ(sent.at(1).argument, 5);
    EXPECT_EQ(sent.at(2).argument, 6);
    // The table is emptied at once and fills again from the server's answers.
    EXPECT_EQ(window->removableList()->rowCount(), 0);
    // The list must leave the mirror too, since a held list would be shown again without asking.
    EXPECT_FALSE(mirror().musicLists.contains(CMusicPlay::RemovableList));
    EXPECT_TRUE(mirror().musicLists.contains(0)) << "playlists stay";
}

TEST_F(MusicPlayer, PlayingStatusShowsTimeSliderAndTheTrack)
{
    connectToServer();
    auto window = openWith(threeTracks());
    // The arguments are playlist, state, position, length and track name; state 0 is playing.
    serverSends(statusNews(0, 0, 16384 * 30, 16384 * 120, "b.mp3"));
    EXPECT_EQ(window->timeLabel()->text(), QStringLiteral("00:00:30/00:02:00"));
    // 30 of 120 seconds is a quarter of the slider's 1000 steps, so 250.
    EXPECT_EQ(window->positionSlider()->value(), 250);
    EXPECT_FALSE(window->pauseButton()->isHidden());
    EXPECT_TRUE(window->playButton()->isHidden());
    // The track is found by name: b.mp3 is the second row.
    EXPECT_EQ(window->trackList()->currentRow(), 1);
    EXPECT_TRUE(sentByWindow().isEmpty()) << "the slider moved without seeking";

    // Another playlist's track is not selected here.
    serverSends(statusNews(3, 0, 0, 16384, "c.mp3"));
    // c.mp3 would be row 2, but the status is for playlist 3, so the selection stays at row 1.
    EXPECT_EQ(window->trackList()->currentRow(), 1);
}

// State 1 is paused and state 2 stopped. Both bring the play button back, but only stopping moves
// the slider, to 0.
TEST_F(MusicPlayer, PausedAndStoppedStatusesShowPlay)
{
    connectToServer();
    auto window = openWith(threeTracks());
    serverSends(statusNews(0, 0, 500, 1000, "a.mp3"));
    ASSERT_EQ(window->positionSlider()->value(), 500);
    serverSends(statusNews(0, 1, 600, 1000, "a.mp3"));
    EXPECT_FALSE(window->playButton()->isHidden());
    // The paused status reports 600 of 1000, yet the slider keeps the 500 of the last playing
    // status.
    EXPECT_EQ(window->positionSlider()->value(), 500) << "paused keeps the place";
    // Clears the record so that the seek expected below can only come from the stop.
    sentByWindow();
    serverSends(statusNews(0, 2, 0, 1000, "a.mp3"));
    EXPECT_EQ(window->positionSlider()->value(), 0);
    // The slider is connected when a stop puts it back, so the server hears it.
    EXPECT_EQ(commandsIn(sentByWindow()), (QList<Command>{{1, 0, code(Code::Seek)}}));
}

// Status values no server should send, each handled without a crash.
struct StatusCase
{
    const char *label;
    // Position and length are signed 32-bit values, so negative ones can arrive and have to be
    // handled.
    qint32 position;
    qint32 length;
    // The slider value expected for this position and length, from 0 to 1000.
    int slider;
};

void PrintTo(const StatusCase &c, std::ostream *os) { *os << c.label; }

// Adds the case values to the player fixture; openWith() makes the connection itself.
class OddStatus : public MusicPlayer, public ::testing::WithParamInterface<StatusCase>
{
};

TEST_P(OddStatus, KeepsTheSliderInItsRange)
{
    const StatusCase &c = GetParam();
    auto window = openWith(threeTracks());
    serverSends(statusNews(0, 0, c.position, c.length, "a.mp3"));
    EXPECT_EQ(window->positionSlider()->value(), c.slider);
    // The time text is still written for odd values; its exact form is covered by the FormatTicks
    // table.
    EXPECT_FALSE(window->timeLabel()->text().isEmpty());
}

// Position 500 of 100 seconds is past the end and gives 1000. Zero and negative lengths give 0.
// For the largest values, position times 1000 would not fit in 32 bits, and the result must still
// be 1000.
INSTANTIATE_TEST_SUITE_P(
    Values, OddStatus,
    ::testing::Values(StatusCase{"LengthZero", 16384 * 5, 0, 0},
                      StatusCase{"PositionPastTheLength", 16384 * 500, 16384 * 100, 1000},
                      StatusCase{"NegativePosition", -16384, 16384 * 100, 0},
                      StatusCase{"NegativeLength", 16384, -16384, 0},
                      StatusCase{"LargestValues", 2147483647, 2147483647, 1000}),
    [](const ::testing::TestParamInfo<StatusCase> &info) { return std::string(info.param.label); });

TEST_F(MusicPlayer, ShortOrUnterminatedStatusesAreReadSafely)
{
    auto window = openWith(threeTracks());
    // Only the fixed part, no name at all.
    wire::PlayerStatus bare = wire::makeMessage<wire::PlayerStatus>();
    // One second of length, so the zero length of the next status visibly replaces it in the time
    // text.
    bare.trackLength = 16384;
    serverSends(linktest::messageBytes(bare));
    // A name without its terminating zero at the end of the message.
    wire::PlayerStatus named = wire::makeMessage<wire::PlayerStatus>();
    // The name is appended without a zero byte, so its end has to come from the message size.
    serverSends(linktest::withTail(named, QByteArray("b.mp3")));
    EXPECT_EQ(window->timeLabel()->text(), QStringLiteral("00:00:00/00:00:00"));
    EXPECT_EQ(window->trackList()->currentRow(), 1) << "the name ends with the message";
    // An unknown state changes nothing.
    serverSends(statusNews(0, 9, 16384 * 5, 16384 * 10, "c.mp3"));
    // State 9 is none of the three known ones. The status is dropped as a whole, with its time and
    // position, so the display keeps what the previous one showed.
    EXPECT_TRUE(window->playButton()->isHidden());
    EXPECT_EQ(window->positionSlider()->value(), 0);
    EXPECT_EQ(window->timeLabel()->text(), QStringLiteral("00:00:00/00:00:00"));
}

TEST_F(MusicPlayer, ListKeysOutsideTheMusicListsAreIgnored)
{
    connectToServer();
    auto window = openWindow<CMusicPlay>();
    // -1 and 7 lie just outside the list keys, 100 well outside, and the two limits would upset
    // any arithmetic on the key.
    for (int key : {-1, 7, 100, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()}) {
        serverSends(trackNews(MessageType::TrackAdd, key, QStringLiteral("odd.mp3")));
        serverSends(trackNews(MessageType::TrackRemove, key, QStringLiteral("odd.mp3")));
    }
    EXPECT_EQ(window->trackList()->rowCount(), 0);
    EXPECT_EQ(window->removableList()->rowCount(), 0);
    EXPECT_EQ(window->localList()->rowCount(), 0);
    // News without a valid key must not mark the playlist as changed either, or leaving it would
    // send a notice.
    EXPECT_FALSE(window->playlistChanged());
}

// A track added under a file list's key goes to that file list and not to the playlist on display.
TEST_F(MusicPlayer, FileNewsReachTheirLists)
{
    auto window = openWith(threeTracks());
    serverSends(trackNews(MessageType::TrackAdd, CMusicPlay::RemovableList, QStringLiteral("r.mp3")));
    // The key here is the removable list's, where the file came from; the row appears in the local
    // list all the same.
    serverSends(trackNews(MessageType::FileImport, CMusicPlay::RemovableList, QStringLiteral("x.mp3")));
    EXPECT_EQ(rowsOf(window->removableList()).last(), QStringLiteral("r.mp3"));
    EXPECT_EQ(rowsOf(window->localList()).last(), QStringLiteral("x.mp3")) << "an import lands in the local list";
}

TEST_F(MusicPlayer, NamesOfAHundredBytesOrMoreAreCutWhenSentAndNotReadPastWhenReceived)
{
    connectToServer();
    // Two-byte or three-byte characters, depending on the codec: cut at a
    // character boundary, the field ends with its zero.
    const QString longName = QString(80, QChar(0x97F3)) + QStringLiteral(".mp3");
    // 80 such characters take at least 160 bytes, well over the 100 of the name field, so the name
    // has to be cut.
    holdList(CMusicPlay::RemovableList, {longName});
    // An empty playlist 0 is held, so the name received at the end is the only row.
    holdList(0, {});
    auto window = openWindow<CMusicPlay>();
    sentByWindow();
    clickRow(window->removableList(), 0);
    click(window.get(), "add");
    const QList<linktest::SentMessage> sent = sentByWindow();
    ASSERT_EQ(typesOf(sent), QList<int>{kTrackAdd});
    // The name field begins at byte 12 of the message and is 100 bytes long.
    const QByteArray field = sent.first().bytes.mid(12, 100);
    EXPECT_TRUE(field.contains('\0')) << "terminated inside its field";
    const QString cut = trackOf(sent.first()).second;
    EXPECT_FALSE(cut.isEmpty());
    // A character cut in half would decode to something else, and the result would no longer be a
    // beginning of the long name.
    EXPECT_TRUE(longName.startsWith(cut)) << "whole characters only";
    EXPECT_LT(cut.size(), longName.size());

    // A received name filling all 100 bytes, without a zero.
    wire::TrackMessage full = wire::makeTrackMessage(MessageType::TrackAdd, 0, QString());
    // Fills the whole field and leaves no room for a zero, so reading has to stop at the field's
    // size.
    std::memset(full.name, 'a', sizeof full.name);
    serverSends(linktest::messageBytes(full));
    // Exactly 100 letters: none lost, and nothing from behind the field added.
    EXPECT_EQ(rowsOf(window->trackList()), QStringList{QString(100, QLatin1Char('a'))});
}

TEST_F(MusicPlayer, PlayModeIsKeptInTheSettingsAndNotSent)
{
    connectToServer();
    auto window = openWith({});
    EXPECT_EQ(window->playMode(), 0);
    EXPECT_EQ(window->modeButton(0)->ImageIndex(), 1);
    // Button names count from 1 and modes from 0, so "style2" is mode 1.
    click(window.get(), "style2");
    EXPECT_EQ(window->modeButton(0)->ImageIndex(), 0);
    EXPECT_EQ(window->modeButton(1)->ImageIndex(), 1);
    EXPECT_EQ(window->modeButton(2)->ImageIndex(), 0);
    // Written as soon as the button is pressed, not when the window closes.
    EXPECT_EQ(stored(QStringLiteral("musicmode")).toInt(), 1);
    // A selected mode pressed again stays selected.
    click(window.get(), "style2");
    EXPECT_EQ(window->modeButton(1)->ImageIndex(), 1);
    EXPECT_TRUE(sentByWindow().isEmpty());

    window.reset();
    // A new window reads the mode from the settings, so it opens with mode 1 selected.
    window = openWindow<CMusicPlay>();
    EXPECT_EQ(window->playMode(), 1);
    EXPECT_EQ(window->modeButton(1)->ImageIndex(), 1);
}

TEST_F(MusicPlayer, AnUnknownStoredModeReadsAsInOrder)
{
    // Stored before the window opens, because that is when the mode is read. The modes run from 0
    // to 2, so 7 falls back to 0.
    store(QStringLiteral("musicmode"), 7);
    auto window = openWindow<CMusicPlay>();
    EXPECT_EQ(window->playMode(), 0);
    EXPECT_EQ(window->modeButton(0)->ImageIndex(), 1);
}

TEST_F(MusicPlayer, TheFileManagerOpensOverThePlayerAndTheListsAreReadAgain)
{
    connectToServer();
    auto window = openWith(threeTracks());
    // The click returns only after the file manager closes, so the checks on that window and its
    // Back button run in the second function meanwhile.
    duringModalRun([&] { click(window.get(), "file"); },
                   [&] {
                       CMusicFile *files = windowOnTop<CMusicFile>();
                       ASSERT_NE(files, nullptr);
                       EXPECT_EQ(rowsOf(files->localList()), (QStringList{"l1.mp3", "l2.mp3"}));
                       click(files, "reback");
                   });
    // Reading the lists again must empty the tables first; otherwise each would show four rows
    // instead of two.
    EXPECT_EQ(rowsOf(window->removableList()), (QStringList{"x.mp3", "y.mp3"})) << "not doubled";
    EXPECT_EQ(rowsOf(window->localList()), (QStringList{"l1.mp3", "l2.mp3"}));
}

} // namespace
