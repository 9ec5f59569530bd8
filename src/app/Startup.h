#pragma once
// The start-up steps that come before any window: working directory, the
// folder for fetched alarm pictures, the language and the application font.
#include <QString>

namespace home {

class Startup
{
public:
    // Needs the application object. Makes `programDirectory` the working
    // directory (every relative path of the program is relative to it),
    // creates "./clientalarm" when missing (a failure is ignored), loads the
    // language and text codec, and sets the application font.
    static void prepare(const QString &programDirectory);
};

} // namespace home
