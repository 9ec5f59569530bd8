/*
 * Turns the argument vector into a set of flags and builds the help and version texts. Nothing
 * here prints, exits or alters the arguments; the caller gets plain values and acts on them. The
 * parser and the usage text share no table, so a new option needs a flag, a branch and a help
 * line.
 */
#include "CommandLine.h"
#include "runtime/Release.h"

#include <cstring>

namespace home {

// Flags only go from false to true, so order and repeats make no difference. An unmatched argument
// is skipped without an error.
CommandLine CommandLine::parse(int argc, const char *const *argv)
{
    CommandLine options;
    // Index 0 holds the program name by convention; with argc 0 or 1 every flag keeps its default.
    for (int i = 1; i < argc; ++i) {
        const char *arg = argv[i];
        // Matches whole arguments, case included: "--verbose=1" sets nothing, and in "-platform
        // offscreen --verbose" only the third sets a flag.
        if (std::strcmp(arg, "--help") == 0 || std::strcmp(arg, "-h") == 0)
            options.help = true;
        else if (std::strcmp(arg, "--version") == 0)
            options.version = true;
        else if (std::strcmp(arg, "--check-start") == 0)
            options.checkStart = true;
        else if (std::strcmp(arg, "--fullscreen") == 0)
            options.fullScreen = true;
        else if (std::strcmp(arg, "--keyboard") == 0)
            options.keyboard = true;
        else if (std::strcmp(arg, "--verbose") == 0)
            options.verbose = true;
    }
    return options;
}

QString CommandLine::usage()
{
    return QStringLiteral(
        "Usage: zemra [options] [toolkit options]\n"
        "Home-control client: signs in to the home server and shows its windows.\n"
        "\n"
        "Options:\n"
        "  -h, --help       show this help and end\n"
        "  --version        show the version and end\n"
        "  --fullscreen     fill the screen: the windows are scaled up to fit,\n"
        "                   keeping their proportions (also \"fullscreen=1\" in set.txt)\n"
        "  --keyboard       show the on-screen keyboard whenever a text field is tapped\n"
        "                   (it always is in full-screen mode and on a touch screen)\n"
        "  --verbose        write what the link, the dispatch and the cameras do\n"
        "                   to the standard error (also QT_LOGGING_RULES=\"zemra.*.debug=true\")\n"
        "  --check-start    start up to the sign-in window, say so and end\n"
        "                   (exit code 0 when the window was shown)\n"
        "\n"
        "Toolkit options such as -platform offscreen are passed on to Qt.\n"
        "\n"
        "Files: the program keeps its settings in set.txt and the alarm pictures in\n"
        "alarm/ and clientalarm/ beside itself, or in ~/.local/share/zemra/ when its\n"
        "own folder is read-only (an installed package).\n");
}

// Both values go into one arg() call, so a "%" sequence inside the first is not expanded by the
// second.
QString CommandLine::versionText()
{
    // The release the sign-in window shows.
    return QStringLiteral("zemra %1 (%2)\n").arg(QLatin1String(release::kVersion), QLatin1String(release::kDate));
}

} // namespace home
