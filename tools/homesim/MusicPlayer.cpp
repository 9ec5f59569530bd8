/*
 * Simulates a music player without sound: the position is worked out from a base tick count and
 * the clock reading stored with it, so nothing is counted while a track plays. apply() carries out
 * commands, advance() moves on once a track has run out, and statusMessage() reports the outcome.
 * Callers pass in the play lists and the time, which must come from the same clock on each call.
 */
#include "MusicPlayer.h"

#include "Protocol.h"

namespace homesim {

using namespace proto;

qint64 MusicPlayer::trackLengthTicks(const QString &name)
{
    // The length derives from the name, so a track keeps it between calls: "A" (65) gives 150 + 65
    // = 215 seconds, an empty name 150.
    int sum = 0;
    for (QChar c : name)
        sum += c.unicode();
    return (150 + sum % 150) * player::TicksPerSecond; // 2.5 to 5 minutes
}

QString MusicPlayer::currentTrack(const QMap<int, QStringList> &lists) const
{
    // An unknown list or row yields an empty name.
    return lists.value(m_list).value(m_row);
}

qint64 MusicPlayer::positionTicks(const QMap<int, QStringList> &lists, qint64 nowMs) const
{
    qint64 ticks = m_baseTicks;
    if (m_state == player::Playing)
        ticks += (nowMs - m_baseMs) * player::TicksPerSecond / 1000;
    return qBound<qint64>(0, ticks, trackLengthTicks(currentTrack(lists)));
}

void MusicPlayer::startAt(qint64 ticks, qint64 nowMs)
{
    m_baseTicks = ticks;
    m_baseMs = nowMs;
}

// Returns false when the command changed nothing.
bool MusicPlayer::apply(qint32 target, qint32 argument, qint32 command,
                        const QMap<int, QStringList> &lists, qint64 nowMs)
{
    const int count = int(lists.value(m_list).size());
    switch (command) {
    case player::Play:
        if (target < 0 || target > track::LastPlayList || lists.value(target).isEmpty())
            return false;
        if (m_state == player::Paused && target == m_list && argument == m_row) {
            startAt(m_baseTicks, nowMs); // resume where it paused
        } else {
            m_list = target;
            // The list is not empty here, so the upper bound is at least 0.
            m_row = qBound(0, argument, int(lists.value(target).size()) - 1);
            startAt(0, nowMs);
        }
        m_state = player::Playing;
        return true;
    case player::Pause:
        if (m_state != player::Playing)
            return false;
        // Must precede the state change, because positionTicks() adds the elapsed time only while
        // playing.
        startAt(positionTicks(lists, nowMs), nowMs);
        m_state = player::Paused;
        return true;
    case player::Stop:
        m_state = player::Stopped;
        startAt(0, nowMs);
        return true;
    case player::Previous:
    case player::Next:
        if (count == 0)
            return false;
        // Adding count - 1 steps back without going negative: with 3 tracks, row 0 becomes (0 + 2)
        // % 3 = 2.
        m_row = (m_row + (command == player::Next ? 1 : count - 1)) % count;
        startAt(0, nowMs);
        return true;
    case player::Seek:
        // The argument is in thousandths of the track, so 500 seeks to the middle.
        startAt(trackLengthTicks(currentTrack(lists)) * qBound(0, argument, 1000) / 1000, nowMs);
        return true;
    case player::Volume:
        m_volume = qBound(0, argument, 100);
        return true;
    default: // play list changed, refresh: nothing to do for the player itself
        return false;
    }
}

bool MusicPlayer::advance(const QMap<int, QStringList> &lists, qint64 nowMs)
{
    if (m_state != player::Playing)
        return false;
    const int count = int(lists.value(m_list).size());
    // The list may have been emptied during play; stopping also avoids a modulo by zero below.
    if (count == 0) {
        m_state = player::Stopped;
        startAt(0, nowMs);
        return true;
    }
    const qint64 length = trackLengthTicks(currentTrack(lists));
    const qint64 played = m_baseTicks + (nowMs - m_baseMs) * player::TicksPerSecond / 1000;
    if (played < length)
        return false;
    // Moves one track per call, wrapping to the first; time played beyond the end is dropped.
    m_row = (m_row + 1) % count;
    startAt(0, nowMs);
    return true;
}

QByteArray MusicPlayer::statusMessage(const QMap<int, QStringList> &lists, qint64 nowMs) const
{
    const QString name = currentTrack(lists);
    return playerStatus(m_list, m_state, qint32(positionTicks(lists, nowMs)),
                        qint32(trackLengthTicks(name)), name);
}

} // namespace homesim
