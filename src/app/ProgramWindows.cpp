#include "ProgramWindows.h"

#include "ClipRecorder.h"
#include "LcIPCStream.h"
#include "link/Client.h"
#include "settings/SettingsFile.h"
#include "main/MainDlg.h"
#include "mediaplayer/MediaPlayer.h"
#include "security/AlarmShow.h"

#include <QCoreApplication>

namespace home {

ProgramWindows::ProgramWindows()
    : m_link(*CClient::Instance())
    , m_recorder(std::make_unique<clips::ClipRecorder>(
          m_link, [] { return std::make_unique<clips::LcIPCStream>(); }, settingsFilePath()))
    , m_mainWindow(std::make_unique<CMainDlg>(m_link))
    , m_layer(std::make_unique<SkinnedWindowHooks>())
{
    m_link.SetMainWindow(m_layer.get());
    // The media-player library may use the alarm window's native window.
    // Making it native must not make the home screen's controls native too
    // (Qt would, as siblings of a native widget): native controls would sit
    // above the windows opened over the home screen and take their input.
    QCoreApplication::setAttribute(Qt::AA_DontCreateNativeWidgetSiblings);
    mediaplayer::Context_Wnd(m_mainWindow->alarmWindow()->winId());
}

ProgramWindows::~ProgramWindows()
{
    m_link.SetMainWindow(nullptr);
    m_layer.reset();
    m_mainWindow.reset();
    mediaplayer::Context_Wnd(0);
    mediaplayer::Context_Done();
    m_recorder.reset();
    CClient::DestroyInstance();
}

} // namespace home
