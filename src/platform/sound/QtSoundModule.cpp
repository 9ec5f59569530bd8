// The sound module on Qt Multimedia: tracks on a media player, effects on a
// sound effect. Built as a module of its own; see SoundModule.h.
#include "sound/SoundModule.h"

#include <QAudio>
#include <QAudioDevice>
#include <QAudioOutput>
#include <QMediaDevices>
#include <QMediaPlayer>
#include <QObject>
#include <QSoundEffect>
#include <QUrl>

#include <algorithm>

namespace home::sound {

namespace {

// A track on QMediaPlayer that reports back through two handlers. The player's signals are turned
// into one call for the end of the file and one for a failure; a stop() asked for by the owner
// calls neither by itself.
class MediaTrack final : public Track
{
public:
    MediaTrack()
    {
        m_player.setAudioOutput(&m_output);
        // The lambdas capture this, so both connections are kept for the destructor to cut before
        // it stops the player.
        m_statusConnection = QObject::connect(&m_player, &QMediaPlayer::mediaStatusChanged, &m_player,
                                              [this](QMediaPlayer::MediaStatus status) {
                                                  if (status == QMediaPlayer::EndOfMedia)
                                                      call(m_ended);
                                                  else if (status == QMediaPlayer::InvalidMedia)
                                                      call(m_failed);
                                              });
        // A file that cannot be played may show up both as InvalidMedia and as an error, so the
        // failure handler has to bear being called twice for one file.
        m_errorConnection = QObject::connect(&m_player, &QMediaPlayer::errorOccurred, &m_player,
                                             [this](QMediaPlayer::Error error) {
                                                 if (error != QMediaPlayer::NoError)
                                                     call(m_failed);
                                             });
    }

    ~MediaTrack() override
    {
        // The owner is going away: whatever stopping reports must not reach it.
        QObject::disconnect(m_statusConnection);
        QObject::disconnect(m_errorConnection);
        m_player.stop();
    }

    void setVolume(int loudness) override
    {
        // The 0..100 loudness is taken as a perceived level and converted to the linear gain the
        // output expects. For example, 50 becomes level 0.5 and a gain of about 0.15, while 0 and
        // 100 stay at 0 and 1. outputVolume() returns this gain, not the loudness.
        const double level = std::clamp(loudness, 0, 100) / 100.0;
        m_output.setVolume(float(
            QAudio::convertVolume(level, QAudio::LogarithmicVolumeScale, QAudio::LinearVolumeScale)));
    }
    float outputVolume() const override { return m_output.volume(); }

    void play(const QString &filePath) override
    {
        // The path is kept as given, so source() returns it unchanged rather than as a URL, also
        // after stop().
        m_source = filePath;
        m_player.setSource(QUrl::fromLocalFile(filePath));
        m_player.play();
    }

    void stop() override { m_player.stop(); }
    QString source() const override { return m_source; }
    bool isPlaying() const override { return m_player.playbackState() == QMediaPlayer::PlayingState; }

    void setHandlers(std::function<void()> ended, std::function<void()> failed) override
    {
        // Replaces both handlers together; an empty function turns that report off.
        m_ended = std::move(ended);
        m_failed = std::move(failed);
    }

private:
    static void call(const std::function<void()> &handler)
    {
        // Calling an empty std::function throws, and the handlers are empty until setHandlers() is
        // called.
        if (handler)
            handler();
    }

    // The output first: the player refers to it until it is gone.
    QAudioOutput m_output;
    QMediaPlayer m_player;
    QString m_source;
    QMetaObject::Connection m_statusConnection;
    QMetaObject::Connection m_errorConnection;
    std::function<void()> m_ended;
    std::function<void()> m_failed;
};

// A short sound bound to one file. The source is set at construction, so repeated play() calls use
// the same effect without setting it again.
class SoundEffect final : public Effect
{
public:
    explicit SoundEffect(const QString &filePath) { m_effect.setSource(QUrl::fromLocalFile(filePath)); }
    void play() override { m_effect.play(); }

private:
    QSoundEffect m_effect;
};

} // namespace

// The plugin's root object, through which the program reaches the classes above. Q_OBJECT in a
// .cpp file needs the .moc include at the end.
class QtSoundModule : public QObject, public SoundModule
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID HOME_SOUND_MODULE_IID)
    Q_INTERFACES(home::sound::SoundModule)

public:
    // Asks for the devices at each call, so the answer follows outputs being plugged in or
    // removed.
    bool hasOutput() const override { return !QMediaDevices::audioOutputs().isEmpty(); }
    // The module keeps no pointer to what it creates; deleting the track or effect is up to the
    // caller.
    Track *createTrack() override { return new MediaTrack; }
    Effect *createEffect(const QString &filePath) override { return new SoundEffect(filePath); }
};

} // namespace home::sound

#include "QtSoundModule.moc"
