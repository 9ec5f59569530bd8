#pragma once
// How the program asks for a login: start-up before the main window is shown,
// and the main window's "poweroff" to log in again. The sign-in window runs
// modally over `parent` (none at start-up) on the main window's link and
// tells the main window when it changed the language, so its texts follow.
#include "main/MainDlg.h"

namespace home {

// The program's own: the sign-in window CLoginSet.
CMainDlg::LoginPrompt programLoginPrompt();

} // namespace home
