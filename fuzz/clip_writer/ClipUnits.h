#pragma once
// The input format of fuzz_clip_writer, shared by the target and its seed
// writer: one byte of byte limit (in KiB, 0 for none), then access units,
// each a four-byte header and its bytes:
//   bytes 0-1  the unit's length, big-endian (cut to what is left)
//   byte  2    bit 0: the key frame flag; bits 1-2: how the RTP clock moves
//              (0: one frame on, 1: byte 3 ticks on, 2: byte 3 x 256 ticks
//              back, 3: byte 3 x 2^24 ticks on, a jump or a wrap)
//   byte  3    the clock's parameter
#include <QByteArray>

#include <cstddef>
#include <cstdint>

namespace clipfuzz {

inline constexpr std::uint32_t kFirstRtp = 0xffff0000u; // wraps within a second

struct Unit
{
    QByteArray bytes;
    bool key = false;
    int clockMode = 0;
    std::uint8_t clockParameter = 0;
};

inline std::uint32_t nextRtp(std::uint32_t rtp, int mode, std::uint8_t parameter)
{
    switch (mode) {
    case 1:
        return rtp + parameter;
    case 2:
        return rtp - std::uint32_t(parameter) * 256u;
    case 3:
        return rtp + (std::uint32_t(parameter) << 24);
    default:
        return rtp + 3600;
    }
}

inline QByteArray header(const Unit &unit)
{
    QByteArray bytes(4, 0);
    bytes[0] = char(unit.bytes.size() >> 8);
    bytes[1] = char(unit.bytes.size() & 0xff);
    bytes[2] = char((unit.key ? 1 : 0) | (unit.clockMode & 3) << 1);
    bytes[3] = char(unit.clockParameter);
    return bytes;
}

} // namespace clipfuzz
