/*
 * Passes each frame tapped from the camera client on to deliver() and notes when it came. A timer
 * compares that moment with the allowed silence and starts the video again with the same selector.
 * Both act only while the running flag is set, which start() raises before it asks for video and
 * stop() clears first.
 */
#include "LcIPCStream.h"

#include "CameraSettings.h"
#include "LcIPC.h"

namespace home::clips {

LcIPCStream::LcIPCStream(QObject *parent)
    : CameraStream(parent)
    , m_client(std::make_unique<CLcIPC>(lcipc::CameraSettings::Load()))
{
    m_client->SetFrameTap([this](const uint8_t *frame, int size, uint32_t timestamp) {
        if (!m_running)
            return;
        m_sinceFrame.restart();
        deliver(frame, size, timestamp);
    });
    // A check every 2500 ms, so a restart comes roughly 10 to 12.5 seconds after the last frame.
    m_watchdog.setInterval(kSilenceRestartMs / 4);
    connect(&m_watchdog, &QTimer::timeout, this, &LcIPCStream::checkSilence);
}

LcIPCStream::~LcIPCStream()
{
    // The tap captures this object and its members, and the client is destroyed after the timers,
    // so the tap is taken away first.
    m_running = false;
    m_client->SetFrameTap({});
}

void LcIPCStream::start(const CameraEndpoint &endpoint, int selector)
{
    m_client->SetHost(endpoint.host);
    m_client->SetPort(endpoint.port);
    m_client->SetUser(endpoint.user);
    m_client->SetPassword(endpoint.password);
    m_selector = selector;
    m_running = true;
    m_sinceFrame.start();
    m_watchdog.start();
    m_client->StartVideo(selector, nullptr);
}

void LcIPCStream::stop()
{
    m_running = false;
    m_watchdog.stop();
    m_client->StopVideo();
}

void LcIPCStream::checkSilence()
{
    if (!m_running || m_sinceFrame.elapsed() < kSilenceRestartMs)
        return;
    // Counting anew gives the restarted stream a full silence period before the next attempt.
    m_sinceFrame.restart();
    // From the timer, not from within the client's own call: a restart here is safe.
    m_client->StartVideo(m_selector, nullptr);
}

} // namespace home::clips
