#pragma once
// A camera stream received by a camera client of its own (its own
// connections, apart from the live view's client of the same camera),
// without a decoder or a view. A stream that stays silent for
// kSilenceRestartMs (a camera that rebooted, a connection that died without
// a word) is started again, so a camera kept ready for hours stays ready.
#include "CameraStream.h"

#include <QElapsedTimer>
#include <QTimer>

#include <memory>

class CLcIPC;

namespace home::clips {

class LcIPCStream : public CameraStream
{
    Q_OBJECT
public:
    static constexpr int kSilenceRestartMs = 10000;

    explicit LcIPCStream(QObject *parent = nullptr);
    ~LcIPCStream() override;

    void start(const CameraEndpoint &endpoint, int selector) override;
    void stop() override;

    CLcIPC &client() { return *m_client; }

private:
    void checkSilence();

    std::unique_ptr<CLcIPC> m_client;
    QTimer m_watchdog;
    QElapsedTimer m_sinceFrame;
    int m_selector = kSubStream;
    bool m_running = false;
};

} // namespace home::clips
