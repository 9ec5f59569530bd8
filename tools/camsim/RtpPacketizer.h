#pragma once
// Packs H.264 frames the way a hi3510 camera puts them on its live stream:
// each piece of a frame in one RTP packet (payload type 96, the frame's
// timestamp), each RTP packet behind an 8-byte channel header ("$", three
// bytes of channel data, the length as 32-bit big-endian).
#include <QByteArray>
#include <cstdint>

namespace camsim {

// One channel-framed RTP packet.
QByteArray ChannelPacket(uint8_t payloadType, uint32_t timestamp, uint16_t sequence,
                         bool marker, const QByteArray &payload);

class RtpPacketizer
{
public:
    static constexpr uint8_t kVideoPayloadType = 96;
    static constexpr uint32_t kClockRate = 90000;

    explicit RtpPacketizer(int maxPayload = 1400, uint32_t firstTimestamp = 3600);

    // The packets of one frame, back to back; advances the timestamp by one
    // frame at `frameRate`.
    QByteArray PackFrame(const QByteArray &frame, int frameRate);

private:
    int m_maxPayload;
    uint32_t m_timestamp;
    uint16_t m_sequence = 0;
};

} // namespace camsim
