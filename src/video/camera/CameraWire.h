#pragma once
// Layouts of the camera's live stream: each RTP packet travels behind an
// 8-byte channel header on the HTTP connection. Every read of these fields
// goes through here.
#include <QtEndian>
#include <cstdint>

namespace lcipc {

// Channel header: marker "$", three bytes the client does not interpret,
// then the payload length as an unsigned 32-bit big-endian number.
struct ChannelHeader
{
    static constexpr int kSize = 8;
    static constexpr uint8_t kMarker = 0x24; // '$'

    uint8_t marker = 0;
    uint32_t payloadLength = 0;

    // `bytes` must hold at least kSize bytes.
    static ChannelHeader Read(const uint8_t *bytes)
    {
        ChannelHeader header;
        header.marker = bytes[0];
        header.payloadLength = qFromBigEndian<uint32_t>(bytes + 4);
        return header;
    }
};

// The fixed RTP header; the client reads only the payload type and the
// timestamp. No CSRC list or header extension is expected from the camera.
struct RtpHeader
{
    static constexpr int kSize = 12;

    uint8_t payloadType = 0;
    uint32_t timestamp = 0;

    // `bytes` must hold at least kSize bytes.
    static RtpHeader Read(const uint8_t *bytes)
    {
        RtpHeader header;
        header.payloadType = bytes[1] & 0x7f;
        header.timestamp = qFromBigEndian<uint32_t>(bytes + 4);
        return header;
    }
};

// Payload types the camera multiplexes on the stream.
enum RtpPayloadType : uint8_t {
    RtpAudioG711 = 8,
    RtpVideoH264 = 96,
    RtpAudioG726 = 97,
    RtpAlarmData = 100,
};

} // namespace lcipc
