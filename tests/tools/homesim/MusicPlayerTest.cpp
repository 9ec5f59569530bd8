// The demo server's music player: a playing track reports its advancing
// position without being asked, a track played to its end gives way to the
// next, and imports and deletions change the file lists it serves.
#include "HomesimFixture.h"

using namespace homesim_test;

namespace {

QByteArray playerCommand(qint32 target, qint32 argument, qint32 command)
{
    QByteArray m = raw::message(36, 20);
    raw::putInt32(m, 8, target);
    raw::putInt32(m, 12, argument);
    raw::putInt32(m, 16, command);
    return m;
}

QByteArray fileMessage(qint32 type, qint32 list, const QByteArray &name)
{
    QByteArray m = raw::message(type, 112);
    raw::putInt32(m, 8, list);
    raw::putText(m, 12, name);
    return m;
}

struct Status
{
    qint32 list = -1;
    qint32 state = -1;
    qint32 position = -1;
    qint32 length = -1;
    QByteArray track;
};

std::optional<Status> nextStatus(Peer &peer)
{
    const std::optional<QByteArray> m = peer.waitFor(37);
    if (!m)
        return std::nullopt;
    return Status{raw::int32(*m, 8), raw::int32(*m, 12), raw::int32(*m, 16), raw::int32(*m, 20),
                  raw::text(*m, 24, int(m->size()) - 24)};
}

// The names the server lists for a music list.
QList<QByteArray> listed(Peer &peer, qint32 list)
{
    peer.send(raw::request(15, list));
    QList<QByteArray> names;
    for (const QByteArray &m : peer.drain()) {
        if (raw::type(m) == 34 && raw::int32(m, 8) == list)
            names << raw::text(m, 12, 100);
    }
    return names;
}

TEST_F(HomesimTest, APlayingTrackReportsItsPositionUntilPaused)
{
    auto peer = loggedInPeer();
    peer->send(playerCommand(0, 1, 0)); // play row 1 of list 0
    const std::optional<Status> started = nextStatus(*peer);
    ASSERT_TRUE(started);
    EXPECT_EQ(started->state, 0);
    EXPECT_EQ(started->track, "b.mp3");
    EXPECT_GT(started->length, 0);

    // Reports come unasked while it plays, each further on.
    const std::optional<Status> later = nextStatus(*peer);
    ASSERT_TRUE(later);
    EXPECT_EQ(later->state, 0);
    EXPECT_GT(later->position, started->position);
    EXPECT_LE(later->position, later->length);

    peer->send(playerCommand(0, 1, 1)); // pause
    std::optional<Status> paused = nextStatus(*peer);
    while (paused && paused->state == 0) // a report already under way
        paused = nextStatus(*peer);
    ASSERT_TRUE(paused);
    EXPECT_EQ(paused->state, 1);
    EXPECT_GE(paused->position, later->position);
}

TEST_F(HomesimTest, ATrackPlayedToItsEndGivesWayToTheNext)
{
    auto peer = loggedInPeer();
    peer->send(playerCommand(0, 1, 0)); // play b.mp3, the last of list 0
    ASSERT_TRUE(nextStatus(*peer));
    peer->send(playerCommand(1, 1000, 6)); // seek to its end
    std::optional<Status> status = nextStatus(*peer);
    while (status && status->track == "b.mp3")
        status = nextStatus(*peer);
    ASSERT_TRUE(status);
    EXPECT_EQ(status->track, "a.mp3") << "the first follows the last";
    EXPECT_EQ(status->state, 0);
    EXPECT_LT(status->position, status->length);
}

TEST_F(HomesimTest, ImportAndDeleteChangeTheListsServed)
{
    auto peer = loggedInPeer();
    peer->send(fileMessage(38, 5, "x.mp3"));
    EXPECT_EQ(listed(*peer, 6), (QList<QByteArray>{"y.mp3", "x.mp3"}));
    // A second import of the same file adds nothing.
    peer->send(fileMessage(38, 5, "x.mp3"));
    EXPECT_EQ(listed(*peer, 6), (QList<QByteArray>{"y.mp3", "x.mp3"}));

    peer->send(fileMessage(39, 5, "x.mp3"));
    EXPECT_TRUE(listed(*peer, 5).isEmpty());
    peer->send(fileMessage(39, 6, "y.mp3"));
    EXPECT_EQ(listed(*peer, 6), QList<QByteArray>{"x.mp3"});
}

} // namespace
