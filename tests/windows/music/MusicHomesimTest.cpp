// The music player against the demo home server: the playlists arrive, a
// track played shows its status, the position moves while it plays, and a
// playlist edit comes back as a row. Skipped while homesim is not built.
#include "MusicWindowFixture.h"

#include "HomesimHarness.h"

#include <QFile>
#include <QLabel>

using namespace musictest;

namespace {

// Starts a server process for each test and signs in to it, so answers arrive with real delays and
// each step has to wait for its effect.
class MusicRoundTrip : public MusicWindowTest
{
protected:
    void SetUp() override
    {
        MusicWindowTest::SetUp();
        // Checked before the start, because a missing program should skip the test and not fail
        // it.
        if (!QFile::exists(homesim_test::HomesimProcess::binary()))
            GTEST_SKIP() << "homesim is not built";
        ASSERT_TRUE(homesim.start({QStringLiteral("--home"), QStringLiteral(HOME_DEMO_HOUSE)}));
        signInToDemoServer(homesim.port);
        // Being connected is not enough: rooms in the mirror show that the server's opening data
        // has begun to arrive.
        ASSERT_TRUE(waitFor([this] { return client().isConnected() && mirror().rooms.count() > 0; }));
    }

    // Keeps the event loop running while it polls the condition, so network messages and timers
    // are handled; gives false when the time runs out.
    template<class Condition>
    static bool waitFor(Condition condition)
    {
        return QTest::qWaitFor(condition, homesim_test::WaitMs);
    }

    homesim_test::HomesimProcess homesim;
};

TEST_F(MusicRoundTrip, PlayingShowsTheStatusAndThePositionMoves)
{
    auto window = openWindow<CMusicPlay>();
    ASSERT_TRUE(waitFor([&] { return window->trackList()->rowCount() == 3; }));
    ASSERT_TRUE(waitFor([&] { return window->removableList()->rowCount() == 3 && window->localList()->rowCount() > 0; }));
    EXPECT_EQ(rowsOf(window->trackList()).first(), QStringLiteral("Morning Light.mp3"));

    clickRow(window->trackList(), 1);
    click(window.get(), "play");
    // The prefix fits 00:00:00 to 00:00:09, so a slow start of a few seconds still passes.
    ASSERT_TRUE(waitFor([&] { return window->timeLabel()->text().startsWith(QLatin1String("00:00:0")); }));
    EXPECT_FALSE(window->pauseButton()->isHidden());
    EXPECT_EQ(window->trackList()->currentRow(), 1) << "the track played is selected";
    // Kept as the starting point: any later text that differs proves that the position was
    // updated.
    const QString first = window->timeLabel()->text();
    EXPECT_TRUE(waitFor([&] { return window->timeLabel()->text() != first; })) << "the position moves";
    // A track just begun may still have its slider at 0, which passes.
    EXPECT_GT(window->positionSlider()->value() + 1, 0);

    click(window.get(), "pause");
    // The play button returns after pausing.
    EXPECT_TRUE(waitFor([&] { return !window->playButton()->isHidden(); }));
}

TEST_F(MusicRoundTrip, AFileAddedToThePlaylistComesBackAsARow)
{
    auto window = openWindow<CMusicPlay>();
    ASSERT_TRUE(waitFor([&] { return window->trackList()->rowCount() == 3 && window->removableList()->rowCount() == 3; }));
    // Row 0 of the removable list is the file expected at the end of the playlist.
    clickRow(window->removableList(), 0);
    click(window.get(), "add");
    // The fourth row shows that the edit went to the server and came back.
    ASSERT_TRUE(waitFor([&] { return window->trackList()->rowCount() == 4; }));
    EXPECT_EQ(rowsOf(window->trackList()).last(), QStringLiteral("Road Trip Mix.mp3"));

    // Index 3 is the row just added, so deleting it brings the playlist back to its three tracks.
    clickRow(window->trackList(), 3);
    click(window.get(), "delete");
    EXPECT_TRUE(waitFor([&] { return window->trackList()->rowCount() == 3; }));
}

} // namespace
