/*
 * Sends player commands, a status request and track or file edits over the link. Transport, slider
 * and refresh calls meet in control, which packs a target, an argument and a command code; edits
 * that need a name go as track messages instead. The one state touched here is the link's mirror,
 * from which a refresh drops two lists.
 */
#include "commands/Music.h"

#include "link/Client.h"
#include "wire/Messages.h"

namespace home {

namespace {

using Code = wire::PlayerCommandCode;

// The sliders' commands name target 1, whatever the playlist.
constexpr std::int32_t kSliderTarget = 1;
constexpr int kRemovableList = 5;

} // namespace

MusicCommands::MusicCommands(CClient &link)
    : m_link(link)
{
}

// Callers in this class pass a Code enumerator as int, so the cast back restores the same value.
// The meaning of the argument depends on the command: play(2, 7) sends target 2 with track 7,
// seek(500) sends target 1 with position 500.
void MusicCommands::control(std::int32_t target, std::int32_t argument, int command)
{
    m_link.Send(wire::makePlayerCommand(target, argument, static_cast<Code>(command)));
}

void MusicCommands::requestStatus()
{
    m_link.Send(wire::makeRequest(wire::RequestCode::PlayerStatus, -1));
}

void MusicCommands::play(int playlist, int track) { control(playlist, track, int(Code::Play)); }
void MusicCommands::pause(int playlist, int track) { control(playlist, track, int(Code::Pause)); }
void MusicCommands::stop(int playlist) { control(playlist, 0, int(Code::Stop)); }
void MusicCommands::previous(int playlist) { control(playlist, 0, int(Code::Previous)); }
void MusicCommands::next(int playlist) { control(playlist, 0, int(Code::Next)); }
void MusicCommands::seek(int position) { control(kSliderTarget, position, int(Code::Seek)); }
void MusicCommands::setVolume(int volume) { control(kSliderTarget, volume, int(Code::Volume)); }
void MusicCommands::playlistChanged(int playlist) { control(playlist, 0, int(Code::PlayListChanged)); }

void MusicCommands::refreshFiles()
{
    // Both lists leave the mirror before the request goes out, so until they are filled again a
    // lookup finds neither, even if the link drops the command.
    m_link.mirror().musicLists.remove(kRemovableList);
    m_link.mirror().musicLists.remove(Mirror::kLocalFilesList);
    control(0, 0, int(Code::Refresh));
}

void MusicCommands::addTrack(int playlist, const QString &name)
{
    m_link.Send(wire::makeTrackMessage(wire::MessageType::TrackAdd, playlist, name));
}

void MusicCommands::removeTrack(int playlist, const QString &name)
{
    m_link.Send(wire::makeTrackMessage(wire::MessageType::TrackRemove, playlist, name));
}

void MusicCommands::importFile(const QString &name)
{
    // The list in the message is the source of the copy; the destination is implied by the message
    // type.
    m_link.Send(wire::makeTrackMessage(wire::MessageType::FileImport, kRemovableList, name));
}

void MusicCommands::deleteFile(int list, const QString &name)
{
    m_link.Send(wire::makeTrackMessage(wire::MessageType::FileDelete, list, name));
}

} // namespace home
