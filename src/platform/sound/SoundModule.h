#pragma once
// The machine's audio output, kept in a module of its own that the program
// loads at its first sound. The audio stack (Qt Multimedia with its sound
// server client and codecs) is a dozen libraries; linked into the program,
// every start would load them before the first window, although most runs
// never sound an alarm and a headless run never clicks.
//
// The module sits next to the program file. Without it (or without an audio
// device) the callers get no player and stay silent.
#include <QString>
#include <QtPlugin>

#include <functional>

namespace home::sound {

// One file played through the audio output.
class Track
{
public:
    virtual ~Track() = default;

    // A loudness of 0 to 100 as the user picks it on a slider (clamped); the
    // output gets the matching linear factor.
    virtual void setVolume(int loudness) = 0;
    // The linear factor the output plays at, 0 to 1.
    virtual float outputVolume() const = 0;

    // Starts `filePath` from its beginning, replacing what was playing.
    virtual void play(const QString &filePath) = 0;
    virtual void stop() = 0;

    // The file last given to play(); empty before.
    virtual QString source() const = 0;
    virtual bool isPlaying() const = 0;

    // Called from the event loop when the file has played to its end, and
    // when it cannot be played (unreadable file, no device).
    virtual void setHandlers(std::function<void()> ended, std::function<void()> failed) = 0;
};

// A short sound kept ready to play at once, over and over.
class Effect
{
public:
    virtual ~Effect() = default;
    virtual void play() = 0;
};

class SoundModule
{
public:
    virtual ~SoundModule() = default;

    // True when the machine has an audio output to play to.
    virtual bool hasOutput() const = 0;

    virtual Track *createTrack() = 0;
    virtual Effect *createEffect(const QString &filePath) = 0;
};

// The file name of the module in the program's folder.
QString moduleFileName();

// The module, loaded at the first call from the folder of the program file;
// null when it is missing or cannot be loaded (asked once). Needs the
// application object.
SoundModule *soundModule();

} // namespace home::sound

#define HOME_SOUND_MODULE_IID "org.zemra.home.SoundModule/1.0"
Q_DECLARE_INTERFACE(home::sound::SoundModule, HOME_SOUND_MODULE_IID)
