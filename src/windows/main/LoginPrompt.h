#pragma once
// How the program asks for a login: start-up before the main window is shown,
// and the main window's "poweroff" to log in again. The login window runs
// modally over `parent` (none at start-up) and tells `mainWindow` when it
// changed the language, so the main window's texts follow.
#include <functional>

class CMainDlg;
class QWidget;

namespace home {

// True after a successful login (the link is connected and logged in).
using LoginPrompt = std::function<bool(QWidget *parent, CMainDlg &mainWindow)>;

// The program's own: the sign-in window CLoginSet.
LoginPrompt programLoginPrompt();

} // namespace home
