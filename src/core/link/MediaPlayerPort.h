#pragma once
// The player of the media-player library as the link uses it for the alarm
// sound. The platform layer opens the library (its Context_Init and Context)
// and hands the link the player it found, or none.
#include <QByteArray>

#include <functional>

namespace home {

class MediaPlayerPort
{
public:
    // Control codes the link and the windows send.
    enum Code : int {
        Volume = 64,     // value: the alarm volume
        PlayOnce = 46,   // value 1 before a file is added
        Position = 162,  // value 0: from the start
        Play = 50,       // value 1 plays, 0 stops
    };

    virtual ~MediaPlayerPort() = default;
    virtual void Control(int code, int value) = 0;
    // Queues a file, its path as 8-bit text in the wire codec.
    virtual void Add(const QByteArray &path) = 0;
};

// Initialises the library for the application "homesrvr.exe", version "0.72",
// and returns its player, or nullptr when there is none. The player stays
// owned by the library.
using MediaPlayerOpener = std::function<MediaPlayerPort *()>;

} // namespace home
