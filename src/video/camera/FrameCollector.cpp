#include "FrameCollector.h"

#include "CameraTrace.h"
#include "CameraWire.h"

#include <cstring>

using lcipc::RtpHeader;

CFrameCollector::CFrameCollector(FrameHandler onFrame)
    : m_onFrame(std::move(onFrame))
    , m_frame(std::make_unique_for_overwrite<uint8_t[]>(kFrameCapacity))
{
}

void CFrameCollector::HandlePacket(const uint8_t *packet, int length)
{
    if (!packet || length < RtpHeader::kSize) {
        lcipc::Trace("ERR: PackData!");
        return;
    }
    const RtpHeader header = RtpHeader::Read(packet);
    const uint8_t *payload = packet + RtpHeader::kSize;
    const int payloadSize = length - RtpHeader::kSize;
    switch (header.payloadType) {
    case lcipc::RtpVideoH264:
        CollectVideo(header.timestamp, payload, payloadSize);
        break;
    case lcipc::RtpAlarmData:
        lcipc::Trace("~alarm data len: %d", payloadSize);
        break;
    case lcipc::RtpAudioG711:
        lcipc::Trace("~audio 711 data len: %d", payloadSize);
        break;
    case lcipc::RtpAudioG726:
        lcipc::Trace("~audio 726 data len: %d", payloadSize);
        break;
    default:
        break;
    }
}

void CFrameCollector::CollectVideo(uint32_t timestamp, const uint8_t *payload, int size)
{
    if (timestamp == m_lastTimestamp) {
        Append(payload, size);
        return;
    }
    // Another timestamp: the frame collected so far is complete. A frame
    // with no bytes (the very first packet of a stream) or one that did not
    // fit the buffer is not handed over.
    if (m_frameFill > 0 && !m_overflowed && m_onFrame) {
        const uint64_t generation = m_generation;
        m_onFrame(m_frame.get(), m_frameFill);
        if (generation != m_generation)
            return;
    }
    m_frameFill = 0;
    m_overflowed = false;
    m_lastTimestamp = timestamp;
    m_frameTimestamp = timestamp;
    Append(payload, size);
}

void CFrameCollector::Append(const uint8_t *payload, int size)
{
    if (m_overflowed)
        return;
    if (size > kFrameCapacity - m_frameFill) {
        // A cut frame would only decode into a damaged picture; drop it whole
        // and collect again from the next timestamp.
        lcipc::Trace("ERR: Frame too large! %d > %d", m_frameFill + size, kFrameCapacity);
        m_overflowed = true;
        return;
    }
    std::memcpy(m_frame.get() + m_frameFill, payload, size_t(size));
    m_frameFill += size;
}

void CFrameCollector::Reset()
{
    m_frameFill = 0;
    m_lastTimestamp = 0;
    m_frameTimestamp = 0;
    m_overflowed = false;
    ++m_generation;
}
