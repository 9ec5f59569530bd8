#pragma once
// The player behind the media-player library: a list of files played through
// the audio output at a given volume, once or repeated.
#include <QObject>
#include <QStringList>

#include <memory>

namespace home::sound {
class Track;
}

namespace home::mediaplayer {

struct Player;

class AlarmSoundPlayer : public QObject
{
    Q_OBJECT
public:
    explicit AlarmSoundPlayer(QObject *parent = nullptr);
    ~AlarmSoundPlayer() override;

    // 0..100, clamped.
    void setVolume(int volume);
    int volume() const { return m_volume; }

    void clearList();
    void add(const QString &filePath);
    const QStringList &list() const { return m_list; }

    void setRepeat(bool repeat) { m_repeat = repeat; }
    bool repeat() const { return m_repeat; }

    // Starts the list from its first file; false when the list is empty.
    bool play();
    void stop();

    // The current file has played to its end: the next one, the first again
    // when repeating, or the end of playing.
    void handleEndOfMedia();

    // True from play() until stop(), the end of a list played once, or a
    // playback error. Without an audio output the list still counts as
    // playing until it is stopped.
    bool isPlaying() const { return m_playing; }
    int currentIndex() const { return m_index; }

    // What plays the files, made at the first play; null before, and when
    // the program has no audio module.
    const sound::Track *track() const { return m_track.get(); }

private:
    void ensureBackend();
    void startCurrent();
    void applyVolume();

    QStringList m_list;
    int m_volume = 50;
    bool m_repeat = false;
    bool m_playing = false;
    int m_index = -1;
    bool m_trackAsked = false;
    std::unique_ptr<sound::Track> m_track;
};

// The sound player of the library's live player; null for any other pointer.
AlarmSoundPlayer *soundPlayerOf(Player *player);

} // namespace home::mediaplayer
