/*
 * Creates the music player and the music file manager over sample playlists. Both builders load
 * the language, fill the shared mirror and only then construct their window, so the lists are
 * there from the start. The player is then given a volume and a playback status by hand, and the
 * file manager gets a simulated cell click.
 */
#include "MusicShots.h"

#include "SampleHouse.h"

#include "link/Client.h"
#include "music/MusicFile.h"
#include "music/MusicPlay.h"
#include "wire/Messages.h"

#include <QSlider>
#include <QTableWidget>

namespace winshot {

namespace {

// A long first playlist (more rows than the list shows), short others, and
// the server's files.
void fillSampleMusic()
{
    const QStringList evening = {
        QStringLiteral("Morning Light.mp3"),       QStringLiteral("Coffee Walk.mp3"),
        QStringLiteral("Sunrise Avenue.mp3"),      QStringLiteral("Candle Dinner.mp3"),
        QStringLiteral("Blue Velvet Lounge.mp3"),  QStringLiteral("Dance All Night.mp3"),
        QStringLiteral("Disco Ball.mp3"),          QStringLiteral("Summer Party.mp3"),
        QStringLiteral("Last Train Home.mp3"),     QStringLiteral("Twinkle Star.mp3"),
        QStringLiteral("Sleepy Bear.mp3"),         QStringLiteral("Rainy Window Piano Improvisation No. 7.mp3"),
    };
    home::Mirror &mirror = CClient::Instance()->mirror();
    // Lists 0, 1, 5 and 6 are set and the numbers between are left alone. List 6 repeats the
    // twelve titles of list 0.
    mirror.musicLists.insertOrReplace(0, evening);
    mirror.musicLists.insertOrReplace(1, {QStringLiteral("Candle Dinner.mp3")});
    mirror.musicLists.insertOrReplace(5, {QStringLiteral("Road Trip Mix.mp3"), QStringLiteral("Podcast 42.mp3"),
                                          QStringLiteral("Holiday Songs.mp3"), QStringLiteral("Audiobook 01.mp3")});
    mirror.musicLists.insertOrReplace(6, evening);
}

MyWidget *playingPlayer(MyWidget *opener)
{
    loadProgramLanguage();
    fillSampleMusic();
    auto *player = new CMusicPlay(opener, *CClient::Instance());
    player->SetVolume(65);
    // The fourth track playing, 1:23 into 4:05.
    wire::PlayerStatus status{};
    // List 0 is the long one, where "Candle Dinner.mp3" stands fourth; the same title is also the
    // single entry of list 1.
    status.playList = 0;
    status.state = 0;
    // Positions are in ticks, so seconds are multiplied: 1:23 is 83 seconds and 4:05 is 245.
    status.position = 83 * CMusicPlay::TicksPerSecond;
    status.trackLength = 245 * CMusicPlay::TicksPerSecond;
    player->ShowStatus(status, QStringLiteral("Candle Dinner.mp3"));
    player->removableList()->selectRow(1);
    return player;
}

MyWidget *fileManager(MyWidget *opener)
{
    loadProgramLanguage();
    fillSampleMusic();
    auto *files = new CMusicFile(opener, *CClient::Instance());
    // Calls the click handler directly with the list's name, row 2 and column 0, so no mouse event
    // is needed.
    files->OnCellClicked(QStringLiteral("list2"), 2, 0);
    return files;
}

} // namespace

const QList<WindowEntry> &musicShots()
{
    static const QList<WindowEntry> entries = {
        {QStringLiteral("musicdlg"), QStringLiteral("music player, playing, a long playlist"),
         [](MyWidget *opener, const ShotRequest &) { return playingPlayer(opener); }},
        {QStringLiteral("musicfile"), QStringLiteral("music file manager, a local file selected"),
         [](MyWidget *opener, const ShotRequest &) { return fileManager(opener); }},
    };
    return entries;
}

} // namespace winshot
