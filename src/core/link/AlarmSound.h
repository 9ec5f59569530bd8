#pragma once
// The alarm sound: the media player the program opened for the link, the
// volume it plays at, and playing one sound file of the program folder once.
#include "link/MediaPlayerPort.h"

#include <QString>

namespace home {

class AlarmSound
{
public:
    // Sound files are named relative to `programDirectory` (with a trailing "/").
    explicit AlarmSound(QString programDirectory);

    // Opens the player through `open` (none, or one that finds no player:
    // no sound) and sets it to the volume.
    void openPlayer(const MediaPlayerOpener &open);
    MediaPlayerPort *player() const { return m_player; }

    // The volume is handed to the player when it is opened; a later change
    // is kept for the settings window and the next link.
    int volume() const { return m_volume; }
    void setVolume(int volume) { m_volume = volume; }

    // Plays `file` once from the start. A missing file plays nothing, so the
    // player keeps whatever it was doing.
    void play(const QString &file);

private:
    QString m_programDirectory;
    MediaPlayerPort *m_player = nullptr;
    int m_volume = 50;
};

} // namespace home
