#pragma once
// The window layer of the running program: the skinned windows as the link
// sees them, plus what only the home screen has (its arming pictures and its
// geometry). Start-up registers it with the link for the main window's life.
#include "SkinnedWindowHooks.h"

class CMainDlg;

namespace home {

class MainWindowLayer : public SkinnedWindowHooks
{
public:
    explicit MainWindowLayer(CMainDlg &mainWindow);

    void ShowArmState() override;
    QRect MainGeometry() const override;
    AlarmWindowView *AlarmWindow() override;

private:
    CMainDlg &m_mainWindow;
};

} // namespace home
