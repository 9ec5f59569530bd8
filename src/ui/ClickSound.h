#pragma once
// The click of the picture buttons: "click_01.wav" in the program's directory,
// played asynchronously. A missing file or audio device is silently skipped.
#include <QString>

#include <functional>

namespace home::ui {

class ClickSound
{
public:
    // Plays the click once, never blocking the caller.
    static void play();

    // The file the click plays.
    static QString filePath();

    // Replaces what play() does (tests record the clicks instead of sounding
    // them); an empty function restores the real player.
    using Sink = std::function<void()>;
    static void setSink(Sink sink);
};

} // namespace home::ui
