#include "mediaplayer/AlarmSoundPlayer.h"
#include "sound/SoundModule.h"

#include <QFileInfo>

#include <algorithm>

namespace home::mediaplayer {

AlarmSoundPlayer::AlarmSoundPlayer(QObject *parent) : QObject(parent) {}

AlarmSoundPlayer::~AlarmSoundPlayer() = default;

void AlarmSoundPlayer::setVolume(int volume)
{
    m_volume = std::clamp(volume, 0, 100);
    applyVolume();
}

void AlarmSoundPlayer::applyVolume()
{
    if (!m_track)
        return;
    m_track->setVolume(m_volume);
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
    if (m_track)
        m_track->stop();
}

void AlarmSoundPlayer::ensureBackend()
{
    if (m_trackAsked)
        return;
    m_trackAsked = true;
    // Made on first use: loading the audio module and setting up its back end
    // takes a while, and most runs never sound an alarm.
    sound::SoundModule *module = sound::soundModule();
    if (!module)
        return;
    m_track.reset(module->createTrack());
    applyVolume();
    // The track is this player's own and goes with it, handlers and all.
    m_track->setHandlers([this] { handleEndOfMedia(); },
                         // No audio device, unreadable file: the alarm stays silent.
                         [this] { stop(); });
}

void AlarmSoundPlayer::startCurrent()
{
    if (m_track)
        m_track->play(m_list.at(m_index));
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
