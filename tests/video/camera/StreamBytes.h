#pragma once
// Builders for the camera's stream bytes, written out field by field so the
// tests do not share the client's reading of the layout.
#include <QByteArray>
#include <cstdint>

namespace streambytes {

// "$", three channel bytes, the 32-bit big-endian length, then the payload.
inline QByteArray ChannelFrame(const QByteArray &payload, uint32_t announcedLength)
{
    QByteArray out;
    out.append('$');
    out.append('\0');
    out.append('\0');
    out.append('\0');
    out.append(char(announcedLength >> 24));
    out.append(char(announcedLength >> 16));
    out.append(char(announcedLength >> 8));
    out.append(char(announcedLength));
    return out + payload;
}

inline QByteArray ChannelFrame(const QByteArray &payload)
{
    return ChannelFrame(payload, uint32_t(payload.size()));
}

// A 12-byte RTP header (version 2) followed by the payload.
inline QByteArray Rtp(uint8_t payloadTypeByte, uint32_t timestamp, const QByteArray &payload,
                      uint16_t sequence = 0)
{
    QByteArray out;
    out.append(char(0x80));
    out.append(char(payloadTypeByte));
    out.append(char(sequence >> 8));
    out.append(char(sequence));
    out.append(char(timestamp >> 24));
    out.append(char(timestamp >> 16));
    out.append(char(timestamp >> 8));
    out.append(char(timestamp));
    out.append("\x11\x22\x33\x44", 4); // SSRC
    return out + payload;
}

} // namespace streambytes
