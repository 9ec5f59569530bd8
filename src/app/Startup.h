#pragma once
// Start-up of the client: first the steps that come before any window
// (working directory, the folder for fetched alarm pictures, the language and
// the application font), then the windows: the main window built hidden, the
// login window, and the event loop once somebody has logged in.
#include "main/MainDlg.h"

#include <QString>

namespace home {

class Startup
{
public:
    // Exit code when the first login window is left without a login.
    static constexpr int NoLoginExitCode = 1;

    // The application style sheet set after the first login: the selected
    // rows of every table in the program's blue.
    static QString applicationStyleSheet();

    // Needs the application object. Makes `programDirectory` the working
    // directory (every relative path of the program is relative to it), or
    // `userFolder` mirroring it when the program folder is read-only,
    // creates "./clientalarm" when missing (a failure is ignored), loads the
    // language and text codec, and sets the application font.
    static void prepare(const QString &programDirectory, const QString &userFolder = {});

    // Makes the server link (configured before with
    // CClient::SetInstanceConfig), builds the main window on it hidden and
    // runs `login` without a parent. Without a successful login both windows are gone and
    // the result is NoLoginExitCode, the main window never shown. Otherwise
    // sets the application style sheet, shows and raises the main window
    // (whose "poweroff" runs `login` again) and returns the event loop's result.
    static int runWindows(const CMainDlg::LoginPrompt &login);
};

} // namespace home
