#pragma once
// CMusicPlay, the music player window: object name "musicdlg", skin
// "./skin/music.xml". A remote control for the home server's player; no audio
// is played here.
//
// It shows the five playlists as tabs over the track list of the current one,
// and the files of the server's removable storage and local storage. It sends
// play, pause, stop, previous, next, seek and volume commands and playlist
// edits; rows change only when the server's answers arrive through the
// dispatch (AddTrackRow, RemoveTrackRow). The server's status reports move
// the position slider and the time label (ShowStatus).
//
// Server data is checked before use: list keys outside 0 to 6 are ignored,
// positions past the track's length or a length of 0 keep the slider inside
// its range, and names of 100 bytes or more are cut at a character boundary
// when sent.
//
// The play mode ("Order play", "Random play", "Repeat") is kept in the
// settings file ("musicmode") and shown on the mode buttons; no message of
// the protocol carries it, so nothing is sent for it.
#include "MyWidget.h"
#include "mirror/HouseRecords.h"
#include "commands/Music.h"

#include <QString>

#include <array>
#include <cstdint>

class CClient;
class MyPushButton;
class QLabel;
class QSlider;
class QTableWidget;

class CMusicPlay : public MyWidget
{
    Q_OBJECT
public:
    static constexpr int PlaylistCount = 5;
    static constexpr int RemovableList = 5;
    static constexpr int LocalList = 6;
    static constexpr int TicksPerSecond = 16384;
    static constexpr int PositionSteps = 1000;
    static constexpr int NoPlaylist = -1;
    static constexpr char ObjectName[] = "musicdlg";

    // Made with the main window as parent and run modally.
    CMusicPlay(QWidget *parent, CClient &link);

    // "hh:mm:ss" of a time in 1/16384 s; a negative time reads as its
    // absolute value.
    static QString FormatTicks(std::int64_t ticks);
    // The position slider's value for a position in a track of `length`
    // (both in 1/16384 s): 0 to 1000, 0 for a length of 0 or less.
    static int sliderPosition(std::int64_t position, std::int64_t length);

public slots:
    // The house's news of the music lists and the player.
    void AddTrackRow(int list, const QString &name);
    void RemoveTrackRow(int list, const QString &name);
    void SetVolume(int volume);
    void ShowStatus(const home::PlayerState &status, const QString &track);
    // A file left the removable medium (list 5) or the local files (list 6).
    void RemoveFileRow(int list, const QString &name);

public:
    // What the window shows.
    QSlider *positionSlider() const { return m_position; }
    QSlider *volumeSlider() const { return m_volume; }
    QTableWidget *removableList() const { return m_removable; }
    QTableWidget *localList() const { return m_local; }
    QTableWidget *trackList() const { return m_tracks; }
    QLabel *timeLabel() const { return m_time; }
    MyPushButton *playButton() const { return m_play; }
    MyPushButton *pauseButton() const { return m_pause; }
    MyPushButton *playlistButton(int playlist) const;
    MyPushButton *modeButton(int mode) const;
    int currentPlaylist() const { return m_currentPlaylist; }
    bool playlistChanged() const { return m_playlistChanged != 0; }
    // 0 in order, 1 random, 2 repeat.
    int playMode() const { return m_mode; }

protected:
    void changeEvent(QEvent *event) override;

private:
    void setTexts();
    void setUpControls();
    MyPushButton *makePauseButton();
    void makePlaylistTabs();
    void registerCommands();
    void titleTabs();
    // Rows of `list` from the music lists, or a request for them when the
    // lists don't hold it.
    void fillList(int list);
    void choosePlaylist(int playlist);
    void chooseMode(int mode, bool store);
    home::MusicCommands music() const;
    void sendTrackAdd(const QTableWidget *from);
    void showPlaying(bool playing);
    void leave();

    // In the order of the player's description.
    QSlider *m_position = nullptr;
    QSlider *m_volume = nullptr;
    std::int32_t m_playlistChanged = 0;
    std::int32_t m_currentPlaylist = NoPlaylist;
    std::array<MyPushButton *, 3> m_modes{};
    QTableWidget *m_removable = nullptr;
    QTableWidget *m_local = nullptr;
    QTableWidget *m_tracks = nullptr;
    QLabel *m_time = nullptr;
    MyPushButton *m_play = nullptr;
    MyPushButton *m_pause = nullptr;

    CClient &m_link;
    std::array<MyPushButton *, PlaylistCount> m_tabs{};
    int m_mode = 0;
};
