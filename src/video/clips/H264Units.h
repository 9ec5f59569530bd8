#pragma once
// Small, bounded readers of the H.264 Annex B bytes the cameras send: where
// the NAL units lie, and the picture size an SPS gives. Every read stays
// within the bytes given; what does not parse is reported, never guessed.
#include <cstdint>
#include <vector>

namespace home::clips {

namespace nal {
inline constexpr int kSlice = 1;
inline constexpr int kIdrSlice = 5;
inline constexpr int kSps = 7;
inline constexpr int kPps = 8;
} // namespace nal

struct NalUnit
{
    const std::uint8_t *bytes = nullptr; // from the NAL header on, without the start code
    int size = 0;
    int type() const { return size > 0 ? bytes[0] & 0x1f : -1; }
};

// The NAL units of an Annex B byte stream (three- or four-byte start codes);
// bytes before the first start code are not a NAL unit. Empty NAL units are
// left out.
std::vector<NalUnit> splitNalUnits(const std::uint8_t *bytes, int size);

struct PictureSize
{
    int width = 0;
    int height = 0;
    bool operator==(const PictureSize &) const = default;
};

// The cropped picture size of an SPS NAL unit (header byte included), or
// false when it is cut short, malformed or gives a size beyond 8192 x 8192.
bool readSpsPictureSize(const NalUnit &sps, PictureSize *size);

} // namespace home::clips
