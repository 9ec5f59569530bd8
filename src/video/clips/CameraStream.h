#pragma once
// A camera's H.264 stream as the clip recorder receives it: started towards
// one camera, it hands on every access unit it gets until stopped. The
// program's streams are camera clients of their own (LcIPCStream); tests
// drive the recorder with streams they feed by hand.
#include "AccessUnit.h"

#include <QObject>
#include <QString>

#include <cstdint>
#include <functional>
#include <memory>

namespace home::clips {

// Where a camera is reached and how it is logged in to.
struct CameraEndpoint
{
    QString host;
    quint16 port = 0;
    QString user;
    QString password;
    bool operator==(const CameraEndpoint &) const = default;
};

class CameraStream : public QObject
{
    Q_OBJECT
public:
    // Stream selectors as the camera client takes them.
    static constexpr int kMainStream = 1;
    static constexpr int kSubStream = 0;

    using UnitHandler = std::function<void(const AccessUnit &unit)>;

    using QObject::QObject;
    // Connects (again) to `endpoint` and receives stream `selector`; the
    // units go to the handler as they come.
    virtual void start(const CameraEndpoint &endpoint, int selector) = 0;
    // Nothing reaches the handler after this call.
    virtual void stop() = 0;

    void setUnitHandler(UnitHandler handler) { m_onUnit = std::move(handler); }

protected:
    // For the implementations: one complete frame as received.
    void deliver(const std::uint8_t *bytes, int size, std::uint32_t rtpTimestamp)
    {
        if (!m_onUnit || !bytes || size <= 0)
            return;
        AccessUnit unit;
        unit.bytes = QByteArray(reinterpret_cast<const char *>(bytes), size);
        unit.rtpTimestamp = rtpTimestamp;
        unit.keyFrame = holdsKeyFrame(bytes, size);
        m_onUnit(unit);
    }

private:
    UnitHandler m_onUnit;
};

using CameraStreamFactory = std::function<std::unique_ptr<CameraStream>()>;

} // namespace home::clips
