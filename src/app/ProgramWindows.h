#pragma once
// The running program's windows on the server link: the link (configured
// before with CClient::SetInstanceConfig), the main window made on it, and
// the window layer through which the link reaches the windows. The end comes
// in that order backwards: the main window goes first, then the media-player
// library it handed a window to, then the alarm clips' recorder (its clips
// closed) and the link with the camera clients it owns.
#include "SkinnedWindowHooks.h"

#include <memory>

class CClient;
class CMainDlg;

namespace home {

namespace clips {
class ClipRecorder;
}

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
    clips::ClipRecorder &recorder() { return *m_recorder; }

private:
    CClient &m_link;
    // Records the alarm clips for the whole run; closes them before the link goes.
    std::unique_ptr<clips::ClipRecorder> m_recorder;
    std::unique_ptr<CMainDlg> m_mainWindow;
    std::unique_ptr<SkinnedWindowHooks> m_layer;
};

} // namespace home
