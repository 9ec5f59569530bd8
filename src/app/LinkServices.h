#pragma once
// What the link gets from the layers above the core in this program: the
// per-user local-server flag, the media-player library for the alarm sound,
// and camera clients built on CLcIPC. Start-up passes programLinkConfig() to
// CClient::SetInstanceConfig before the main window first reaches the link.
#include "link/CameraClient.h"
#include "link/LinkConfig.h"
#include "link/MediaPlayerPort.h"

#include <memory>

class CLcIPC;

namespace home {

LinkConfig programLinkConfig();

// The link's camera client on top of CLcIPC.
class LcIPCCameraClient : public CameraClient
{
public:
    LcIPCCameraClient();
    ~LcIPCCameraClient() override;

    void SetHost(const QString &host) override;
    void SetPort(quint16 port) override;
    void SetUser(const QString &user) override;
    void SetPassword(const QString &password) override;
    // Plays into `view` when it is the program's video view (CPlayWidget);
    // any other surface gets nothing: the client stops and returns false.
    bool StartVideo(int streamSelector, VideoSurface *view) override;
    void StopVideo() override;
    bool PtzControl(quint16 command, int value) override;
    void SetReverse(bool reverse) override;

    CLcIPC &camera() { return *m_camera; }

private:
    std::unique_ptr<CLcIPC> m_camera;
};

// Initialises the media-player library and returns its player, or nullptr
// when the library has none.
MediaPlayerPort *openMediaPlayerLibrary();

} // namespace home
