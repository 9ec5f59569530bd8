#pragma once
// What the resident asks of the home server's music player and its lists.
// Each command builds its message and sends it through the link; the lists
// and the player's state change with the server's answers.
#include <QString>

#include <cstdint>

class CClient;

namespace home {

class MusicCommands
{
public:
    explicit MusicCommands(CClient &link);

    // Asks where the player stands (its answer is the player status).
    void requestStatus();

    // Transport, in `playlist` (0..4); play and pause name the track row.
    void play(int playlist, int track);
    void pause(int playlist, int track);
    void stop(int playlist);
    void previous(int playlist);
    void next(int playlist);
    // The position slider's value (0..1000) and the volume.
    void seek(int position);
    void setVolume(int volume);
    // The playlist was edited: the server saves it.
    void playlistChanged(int playlist);

    // The removable medium's and the local files' lists are forgotten and
    // asked for again.
    void refreshFiles();

    void addTrack(int playlist, const QString &name);
    void removeTrack(int playlist, const QString &name);
    // A file of the removable medium copied into the local files.
    void importFile(const QString &name);
    // A file deleted from the removable medium (5) or the local files (6).
    void deleteFile(int list, const QString &name);

private:
    void control(std::int32_t target, std::int32_t argument, int command);

    CClient &m_link;
};

} // namespace home
