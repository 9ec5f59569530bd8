/*
 * Cuts an encoded frame into pieces and wraps each in an RTP header behind a channel header.
 * Sequence numbers run on across frames, while the timestamp moves once per frame, so packets must
 * be sent in the order they are packed.
 */
#include "RtpPacketizer.h"

#include <QtEndian>
#include <algorithm>

namespace camsim {

QByteArray ChannelPacket(uint8_t payloadType, uint32_t timestamp, uint16_t sequence,
                         bool marker, const QByteArray &payload)
{
    // Counts the RTP header but not the channel header: 1400 payload bytes give 1412.
    const uint32_t rtpLength = 12 + uint32_t(payload.size());
    QByteArray out(8 + 12, '\0');
    auto *p = reinterpret_cast<uchar *>(out.data());
    p[0] = '$';
    p[1] = 0; // channel 0: video and audio data
    qToBigEndian<uint16_t>(uint16_t(rtpLength), p + 2);
    qToBigEndian<uint32_t>(rtpLength, p + 4);
    uchar *rtp = p + 8;
    rtp[0] = 0x80; // version 2, no padding, no extension, no CSRC
    rtp[1] = uchar((marker ? 0x80 : 0) | (payloadType & 0x7f));
    qToBigEndian<uint16_t>(sequence, rtp + 2);
    qToBigEndian<uint32_t>(timestamp, rtp + 4);
    qToBigEndian<uint32_t>(0x48695369u, rtp + 8); // SSRC
    out.append(payload);
    return out;
}

RtpPacketizer::RtpPacketizer(int maxPayload, uint32_t firstTimestamp)
    : m_maxPayload(std::max(1, maxPayload))
    , m_timestamp(firstTimestamp)
{
}

QByteArray RtpPacketizer::PackFrame(const QByteArray &frame, int frameRate)
{
    QByteArray out;
    // With a limit of 1400, 3000 bytes become 1400, 1400 and 200, and only the last packet carries
    // the marker.
    for (qsizetype offset = 0; offset < frame.size(); offset += m_maxPayload) {
        const QByteArray piece = frame.mid(offset, m_maxPayload);
        const bool last = offset + piece.size() >= frame.size();
        out += ChannelPacket(kVideoPayloadType, m_timestamp, m_sequence++, last, piece);
    }
    // At 25 fps this adds 3600 ticks.
    m_timestamp += kClockRate / uint32_t(std::max(1, frameRate));
    return out;
}

} // namespace camsim
