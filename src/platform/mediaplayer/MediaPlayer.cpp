#include "mediaplayer/MediaPlayer.h"

#include "mediaplayer/AlarmSoundPlayer.h"
#include "text/WireCodec.h"

#include <QCoreApplication>

#include <cstring>
#include <memory>

namespace home::mediaplayer {

namespace {

int control(Player *player, int code, void *value, int size);

const PlayerFunctions playerFunctions{&control};

// The player object itself lives as long as the process, so a pointer that a
// caller keeps past Context_Done still points at valid memory; its control
// function then answers NotReady instead of touching freed objects.
struct Library
{
    bool ready = false;
    Player player{&playerFunctions};
    MediaContext context{nullptr};
    std::unique_ptr<AlarmSoundPlayer> sound;
    quintptr window = 0;
};

Library &library()
{
    static Library instance;
    return instance;
}

// The sound player behind `player` when it is the library's own player and
// the library is ready; null otherwise.
AlarmSoundPlayer *live(Player *player)
{
    Library &lib = library();
    if (!lib.ready || !player || player != &lib.player)
        return nullptr;
    return lib.sound.get();
}

int control(Player *player, int code, void *value, int size)
{
    if (player != &library().player)
        return BadArgument;
    AlarmSoundPlayer *sound = live(player);
    if (!sound)
        return NotReady;
    if (!value || size != int(sizeof(qint32)))
        return BadArgument;
    qint32 argument = 0;
    std::memcpy(&argument, value, sizeof argument);

    switch (code) {
    case CodeVolume:
        sound->setVolume(argument);
        return Ok;
    case CodeNewList:
        if (argument != 0)
            sound->clearList();
        return Ok;
    case CodeRepeat:
        sound->setRepeat(argument != 0);
        return Ok;
    case CodePlay:
        if (argument == 0) {
            sound->stop();
            return Ok;
        }
        return sound->play() ? Ok : NotReady;
    default:
        return UnknownCode;
    }
}

// The player's Qt objects must go before the application object does, even
// when nobody called Context_Done.
void shutDownWithApplication()
{
    Context_Done();
}

} // namespace

AlarmSoundPlayer *soundPlayerOf(Player *player)
{
    return live(player);
}

int Context_Init(const char16_t *applicationName, const char16_t *version, int mode,
                 void *reserved1, void *reserved2)
{
    Q_UNUSED(applicationName);
    Q_UNUSED(version);
    Q_UNUSED(mode);
    Q_UNUSED(reserved1);
    Q_UNUSED(reserved2);
    Library &lib = library();
    if (lib.ready)
        return Ok;
    if (!QCoreApplication::instance())
        return NotReady;
    static bool cleanupRegistered = false;
    if (!cleanupRegistered) {
        qAddPostRoutine(&shutDownWithApplication);
        cleanupRegistered = true;
    }
    lib.sound = std::make_unique<AlarmSoundPlayer>();
    lib.context.player = &lib.player;
    lib.ready = true;
    return Ok;
}

MediaContext *Context()
{
    Library &lib = library();
    return lib.ready ? &lib.context : nullptr;
}

int PlayerAdd(Player *player, int position, const char *path, void *reserved)
{
    Q_UNUSED(position);
    Q_UNUSED(reserved);
    if (player != &library().player)
        return BadArgument;
    AlarmSoundPlayer *sound = live(player);
    if (!sound)
        return NotReady;
    if (!path)
        return BadArgument;
    const QString file = WireCodec::decode(path, int(std::strlen(path)));
    if (file.isEmpty())
        return BadArgument;
    sound->add(file);
    return Ok;
}

int Context_Wnd(quintptr window)
{
    Library &lib = library();
    if (!lib.ready)
        return NotReady;
    // Kept for the library's own use; playing a sound needs no window.
    lib.window = window;
    return Ok;
}

int Context_Done()
{
    Library &lib = library();
    if (!lib.ready)
        return NotReady;
    lib.ready = false;
    lib.context.player = nullptr;
    lib.sound.reset();
    lib.window = 0;
    return Ok;
}

int PlayerControl(Player *player, int code, qint32 value)
{
    // Only the library's own player is called through; anything else could
    // carry an arbitrary function pointer.
    if (!player || player != &library().player)
        return BadArgument;
    return player->functions->control(player, code, &value, int(sizeof value));
}

} // namespace home::mediaplayer
