/*
 * Forwards the link's requests to the main window, which is held by reference and so must outlive
 * this object.
 */
#include "MainWindowLayer.h"

#include "main/MainDlg.h"
#include "security/AlarmShow.h"

namespace home {

MainWindowLayer::MainWindowLayer(CMainDlg &mainWindow)
    : m_mainWindow(mainWindow)
{
}

void MainWindowLayer::ShowArmState()
{
    m_mainWindow.ShowArmState();
}

QRect MainWindowLayer::MainGeometry() const
{
    return m_mainWindow.geometry();
}

AlarmWindowView *MainWindowLayer::AlarmWindow()
{
    return m_mainWindow.alarmWindow();
}

} // namespace home
