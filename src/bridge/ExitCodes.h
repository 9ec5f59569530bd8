#pragma once
// How zemra-bridge ends, for the service manager (the unit does not restart
// it after 2 or 3: they need the installer).
namespace home::bridge {

enum ExitCode : int {
    ExitStopped = 0,       // stopped by SIGTERM or SIGINT, or --help, --version, --save done
    ExitFailure = 1,       // anything else that went wrong
    ExitBadSettings = 2,   // bad settings, command line or password files
    ExitLoginRefused = 3,  // the home server refused the user name or password
};

} // namespace home::bridge
