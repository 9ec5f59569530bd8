/*
 * Holds the link's media player and starts alarm sounds on it; without a player, play() does
 * nothing.
 */
#include "link/AlarmSound.h"

#include "text/WireCodec.h"

#include <QFile>

namespace home {

AlarmSound::AlarmSound(QString programDirectory)
    : m_programDirectory(std::move(programDirectory))
{
}

void AlarmSound::openPlayer(const MediaPlayerOpener &open)
{
    m_player = open ? open() : nullptr;
    if (m_player)
        m_player->Control(MediaPlayerPort::Volume, m_volume);
}

void AlarmSound::play(const QString &file)
{
    // Plain concatenation, so the directory must already end in "/", which CClient's
    // programDirectoryOf() sees to.
    const QString path = m_programDirectory + file;
    if (!m_player || !QFile::exists(path))
        return;
    m_player->Control(MediaPlayerPort::PlayOnce, 1);
    m_player->Add(WireCodec::encode(path));
    m_player->Control(MediaPlayerPort::Position, 0);
    m_player->Control(MediaPlayerPort::Play, 1);
}

} // namespace home
