#pragma once
// The client's own command-line options. Everything else on the command line
// belongs to the GUI toolkit (-platform, -style, ...) and is passed on as it is.
#include <QString>

namespace home {

struct CommandLine
{
    bool help = false;       // --help, -h: print the usage and end
    bool version = false;    // --version: print the version and end
    bool checkStart = false; // --check-start: end once the sign-in window is shown
    bool fullScreen = false; // --fullscreen: fill the screen, scaled to fit
    bool keyboard = false;   // --keyboard: the on-screen keyboard at every tap on a text field
    bool verbose = false;    // --verbose: diagnostic output on the standard error

    static CommandLine parse(int argc, const char *const *argv);
    static QString usage();
    static QString versionText();
};

} // namespace home
