#pragma once
// The server's simulated music player: which play list and row it plays, its
// state, position and volume. Positions are kept in 1/16384 s, the unit the
// status message carries; a playing track advances with the given clock.
#include <QByteArray>
#include <QMap>
#include <QString>
#include <QStringList>

namespace homesim {

class MusicPlayer
{
public:
    explicit MusicPlayer(int volume) : m_volume(volume) {}

    // Applies a player command; true when the player's status changed.
    bool apply(qint32 target, qint32 argument, qint32 command,
               const QMap<int, QStringList> &lists, qint64 nowMs);
    QByteArray statusMessage(const QMap<int, QStringList> &lists, qint64 nowMs) const;
    int volume() const { return m_volume; }
    bool isPlaying() const { return m_state == 0; }
    // While playing: a track played to its end gives way to the next one of
    // its play list (the first after the last); an emptied play list stops
    // the player. True when the track or state changed.
    bool advance(const QMap<int, QStringList> &lists, qint64 nowMs);

    // Length of a track, derived from its name so every run agrees.
    static qint64 trackLengthTicks(const QString &name);

private:
    QString currentTrack(const QMap<int, QStringList> &lists) const;
    qint64 positionTicks(const QMap<int, QStringList> &lists, qint64 nowMs) const;
    void startAt(qint64 ticks, qint64 nowMs);

    int m_volume;
    qint32 m_list = 0;
    qint32 m_row = 0;
    qint32 m_state = 2; // stopped
    qint64 m_baseTicks = 0;   // position when the state last changed
    qint64 m_baseMs = 0;      // clock at that moment
};

} // namespace homesim
