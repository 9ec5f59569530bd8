#pragma once
// The running program's windows on the server link: the link (configured
// before with CClient::SetInstanceConfig), the main window made on it, and
// the window layer through which the link reaches the windows. The end comes
// in that order backwards: the main window goes first, then the media-player
// library it handed a window to, then the link with the camera clients it
// owns.
#include "SkinnedWindowHooks.h"

#include <memory>

class CClient;
class CMainDlg;

namespace home {

class ProgramWindows
{
public:
    ProgramWindows();
    ~ProgramWindows();
    ProgramWindows(const ProgramWindows &) = delete;
    ProgramWindows &operator=(const ProgramWindows &) = delete;

    CClient &link() { return m_link; }
    CMainDlg &mainWindow() { return *m_mainWindow; }
    SkinnedWindowHooks &layer() { return *m_layer; }

private:
    CClient &m_link;
    std::unique_ptr<CMainDlg> m_mainWindow;
    std::unique_ptr<SkinnedWindowHooks> m_layer;
};

} // namespace home
