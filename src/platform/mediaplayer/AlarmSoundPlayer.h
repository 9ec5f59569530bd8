#pragma once
// The player behind the media-player library: a list of files played through
// Qt Multimedia at a given volume, once or repeated.
#include <QObject>
#include <QStringList>

class QAudioOutput;
class QMediaPlayer;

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
    // playback error.
    bool isPlaying() const { return m_playing; }
    int currentIndex() const { return m_index; }

    // The Qt Multimedia objects, made at the first play; null before.
    const QMediaPlayer *backend() const { return m_backend; }
    const QAudioOutput *audioOutput() const { return m_output; }

private:
    void ensureBackend();
    void startCurrent();
    void applyVolume();

    QStringList m_list;
    int m_volume = 50;
    bool m_repeat = false;
    bool m_playing = false;
    int m_index = -1;
    QMediaPlayer *m_backend = nullptr;
    QAudioOutput *m_output = nullptr;
};

// The sound player of the library's live player; null for any other pointer.
AlarmSoundPlayer *soundPlayerOf(Player *player);

} // namespace home::mediaplayer
