#pragma once
// The media-player library that plays the alarm sound. Its five entries and
// the control function that every player carries are all the program uses:
//
//   Context_Init(u"homesrvr.exe", u"0.72", 3, nullptr, nullptr);
//   Player *player = Context() ? Context()->player : nullptr;
//   if (player) {
//       qint32 volume = 50;
//       player->functions->control(player, 64, &volume, 4);
//   }
//   ...
//   Context_Wnd(alarmWindow->winId());   // later Context_Wnd(0); Context_Done();
//
// Control codes (value: a 4-byte integer, size 4):
//   64  volume 0..100 (values outside are clamped)
//   46  with 1: start a new list, forgetting the files queued so far
//   162 repeat: 0 plays the list once, any other value repeats it until stopped
//   50  with 1: play the list from its first file; with 0: stop
// So "46 with 1, PlayerAdd(file), 162 with 0, 50 with 1" plays that file once.
//
// Everything runs on the GUI thread and needs the application object. With no
// audio device the player still accepts every call and plays nothing; no call
// blocks waiting for sound hardware.
#include <QtGlobal>

namespace home::mediaplayer {

struct Player;

// Returns Result::Ok or a negative Result.
using ControlFunction = int (*)(Player *player, int code, void *value, int size);

struct PlayerFunctions
{
    ControlFunction control;
};

// What callers see of a player: the table of functions it carries.
struct Player
{
    const PlayerFunctions *functions;
};

struct MediaContext
{
    Player *player; // null when no player could be made
};

enum Code : int {
    CodeNewList = 46,
    CodePlay = 50,
    CodeVolume = 64,
    CodeRepeat = 162,
};

enum Result : int {
    Ok = 0,
    NotReady = -1,       // library not initialised, or no application object
    BadArgument = -2,    // unknown player, null pointer, wrong value size
    UnknownCode = -3,
};

// Readies the library. The name, version and mode identify the caller and
// are not otherwise used; the reserved pointers are ignored. Calling it again
// while ready changes nothing.
int Context_Init(const char16_t *applicationName, const char16_t *version, int mode,
                 void *reserved1, void *reserved2);

// The context holding the player; null before Context_Init or after Context_Done.
MediaContext *Context();

// Queues a file in the player. `path` is zero-terminated 8-bit text in the
// program's text codec, relative to the working directory or absolute;
// `position` and `reserved` are not used (files are appended).
int PlayerAdd(Player *player, int position, const char *path, void *reserved);

// A native window the library may use, or 0 to forget it.
int Context_Wnd(quintptr window);

// Stops the sound and shuts the library down. A player pointer kept from
// before stays safe to pass: every call on it answers NotReady until the
// library is initialised again.
int Context_Done();

// Convenience for callers: the player's control function with one integer.
// BadArgument for a null or foreign player.
int PlayerControl(Player *player, int code, qint32 value);

} // namespace home::mediaplayer
