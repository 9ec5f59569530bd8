/*
 * Adapts the media-player library and CLcIPC to the interfaces the link works with.
 * programLinkConfig() only stores callbacks, so no library is opened and no camera client made
 * until one of them is called. Camera calls go straight through to the client's own CLcIPC;
 * StartVideo() alone decides something first.
 */
#include "LinkServices.h"

#include "LcIPC.h"
#include "LocalServerFlag.h"
#include "PlayWidget.h"
#include "mediaplayer/MediaPlayer.h"

namespace home {

namespace {

// The library's player behind the link's player port.
class LibraryPlayer : public MediaPlayerPort
{
public:
    // Must come before Control() and Add(), which pass the pointer on unchecked. The player is
    // borrowed, not owned.
    void attach(mediaplayer::Player *player) { m_player = player; }

    void Control(int code, int value) override { mediaplayer::PlayerControl(m_player, code, value); }
    void Add(const QByteArray &path) override { mediaplayer::PlayerAdd(m_player, 0, path.constData(), nullptr); }

private:
    mediaplayer::Player *m_player = nullptr;
};

} // namespace

MediaPlayerPort *openMediaPlayerLibrary()
{
    mediaplayer::Context_Init(u"homesrvr.exe", u"0.72", 3, nullptr, nullptr);
    mediaplayer::MediaContext *context = mediaplayer::Context();
    // Without a player the static object below is never attached or handed out.
    if (!context || !context->player)
        return nullptr;
    // Static, so the returned pointer stays valid after the call and the caller must not delete
    // it. A repeated call attaches the current player to the same object.
    static LibraryPlayer player;
    player.attach(context->player);
    return &player;
}

LinkConfig programLinkConfig()
{
    LinkConfig config;
    config.localServerFlag = [] { return LocalServerFlag::read(); };
    config.openMediaPlayer = [] { return openMediaPlayerLibrary(); };
    config.makeCameraClient = [] { return std::make_unique<LcIPCCameraClient>(); };
    return config;
}

LcIPCCameraClient::LcIPCCameraClient()
    : m_camera(std::make_unique<CLcIPC>())
{
}

// Defined here because the header only forward-declares CLcIPC, and unique_ptr needs the complete
// type to delete it.
LcIPCCameraClient::~LcIPCCameraClient() = default;

void LcIPCCameraClient::SetHost(const QString &host)
{
    m_camera->SetHost(host);
}

void LcIPCCameraClient::SetPort(quint16 port)
{
    m_camera->SetPort(port);
}

void LcIPCCameraClient::SetUser(const QString &user)
{
    m_camera->SetUser(user);
}

void LcIPCCameraClient::SetPassword(const QString &password)
{
    m_camera->SetPassword(password);
}

bool LcIPCCameraClient::StartVideo(int streamSelector, VideoSurface *view)
{
    // CLcIPC draws into the video layer's view only; no view at all still
    // connects, as it always did.
    auto *playWidget = dynamic_cast<CPlayWidget *>(view);
    // The cast gives null both for no view and for a foreign one; only the foreign one is refused,
    // and stopping first ends any video still playing.
    if (view && !playWidget) {
        m_camera->StopVideo();
        return false;
    }
    return m_camera->StartVideo(streamSelector, playWidget);
}

void LcIPCCameraClient::StopVideo()
{
    m_camera->StopVideo();
}

bool LcIPCCameraClient::PtzControl(quint16 command, int value)
{
    return m_camera->PtzControl(command, value);
}

void LcIPCCameraClient::SetReverse(bool reverse)
{
    m_camera->SetReverse(reverse);
}

} // namespace home
