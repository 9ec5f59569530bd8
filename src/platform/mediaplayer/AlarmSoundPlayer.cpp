#include "mediaplayer/AlarmSoundPlayer.h"

#include <QAudio>
#include <QAudioOutput>
#include <QFileInfo>
#include <QMediaPlayer>
#include <QUrl>

#include <algorithm>

namespace home::mediaplayer {

AlarmSoundPlayer::AlarmSoundPlayer(QObject *parent) : QObject(parent) {}

AlarmSoundPlayer::~AlarmSoundPlayer()
{
    if (m_backend)
        m_backend->stop();
}

void AlarmSoundPlayer::setVolume(int volume)
{
    m_volume = std::clamp(volume, 0, 100);
    applyVolume();
}

void AlarmSoundPlayer::applyVolume()
{
    if (!m_output)
        return;
    // The volume is a loudness the user picked on a slider; the output wants
    // a linear factor.
    m_output->setVolume(float(QAudio::convertVolume(m_volume / 100.0, QAudio::LogarithmicVolumeScale,
                                                    QAudio::LinearVolumeScale)));
}

void AlarmSoundPlayer::clearList()
{
    stop();
    m_list.clear();
}

void AlarmSoundPlayer::add(const QString &filePath)
{
    if (!filePath.isEmpty())
        m_list.append(QFileInfo(filePath).absoluteFilePath());
}

bool AlarmSoundPlayer::play()
{
    if (m_list.isEmpty())
        return false;
    ensureBackend();
    m_index = 0;
    m_playing = true;
    startCurrent();
    return true;
}

void AlarmSoundPlayer::stop()
{
    m_playing = false;
    m_index = -1;
    if (m_backend)
        m_backend->stop();
}

void AlarmSoundPlayer::ensureBackend()
{
    if (m_backend)
        return;
    // Made on first use: setting up the multimedia back end takes a while and
    // most runs never sound an alarm.
    m_backend = new QMediaPlayer(this);
    m_output = new QAudioOutput(this);
    m_backend->setAudioOutput(m_output);
    applyVolume();
    connect(m_backend, &QMediaPlayer::mediaStatusChanged, this, [this](QMediaPlayer::MediaStatus status) {
        if (status == QMediaPlayer::EndOfMedia)
            handleEndOfMedia();
        else if (status == QMediaPlayer::InvalidMedia)
            stop();
    });
    connect(m_backend, &QMediaPlayer::errorOccurred, this, [this](QMediaPlayer::Error error) {
        // No audio device, unreadable file: the alarm stays silent.
        if (error != QMediaPlayer::NoError)
            stop();
    });
}

void AlarmSoundPlayer::startCurrent()
{
    m_backend->setSource(QUrl::fromLocalFile(m_list.at(m_index)));
    m_backend->play();
}

void AlarmSoundPlayer::handleEndOfMedia()
{
    if (!m_playing)
        return;
    ++m_index;
    if (m_index >= m_list.size()) {
        if (!m_repeat) {
            stop();
            return;
        }
        m_index = 0;
    }
    startCurrent();
}

} // namespace home::mediaplayer
