/*
 * Cuts an Annex B byte stream into NAL units and works out the cropped picture size from the
 * fields of an SPS. The units point into the caller's bytes, which must outlive them. Most SPS
 * fields have no fixed length, so the size reader has to walk through each one in order, even
 * those it throws away, to find the next. A read past the end gives zeros and sets a failure flag
 * that stays set; the size reader checks it before it works out a size.
 */
#include "H264Units.h"

namespace home::clips {

// A unit is stored only when the next start code, or the end of the bytes, shows where it stops.
// For 00 00 00 01 67 42 00 00 01 68 the start codes are found at 1 and 6, which gives the units 67
// 42 and 68.
std::vector<NalUnit> splitNalUnits(const std::uint8_t *bytes, int size)
{
    std::vector<NalUnit> units;
    if (!bytes || size < 3)
        return units;
    int start = -1; // first byte after the current start code
    int i = 0;
    while (i + 2 < size) {
        if (bytes[i] == 0 && bytes[i + 1] == 0 && bytes[i + 2] == 1) {
            if (start >= 0) {
                int end = i;
                // A NAL unit cannot end in a zero byte, so this cuts off nothing that belongs to
                // it.
                while (end > start && bytes[end - 1] == 0) // the zero of a four-byte start code, trailing zeros
                    --end;
                if (end > start)
                    units.push_back({bytes + start, end - start});
            }
            i += 3;
            start = i;
        } else {
            ++i;
        }
    }
    if (start >= 0 && start < size) {
        int end = size;
        while (end > start && bytes[end - 1] == 0)
            --end;
        if (end > start)
            units.push_back({bytes + start, end - start});
    }
    return units;
}

namespace {

// Reads the RBSP of a NAL unit bit by bit, skipping the emulation prevention
// bytes (00 00 03). Past the end it reads nothing and remembers the failure.
class BitReader
{
public:
    BitReader(const std::uint8_t *bytes, int size) : m_bytes(bytes), m_size(size) {}

    bool failed() const { return m_failed; }

    unsigned bit()
    {
        if (m_bitsLeft == 0 && !loadByte())
            return 0;
        --m_bitsLeft;
        return (m_current >> m_bitsLeft) & 1u;
    }
    unsigned bits(int count)
    {
        unsigned value = 0;
        for (int i = 0; i < count; ++i)
            value = value << 1 | bit();
        return value;
    }
    // ue(v): at most 31 leading zeros, else malformed.
    std::uint32_t ue()
    {
        int zeros = 0;
        // The zeros before the first 1 tell how many bits follow it: 00101 has two, so the value
        // is (4 - 1) + binary 01 = 4. A failed read also returns 0, so the failure flag must end
        // this loop.
        while (!m_failed && bit() == 0) {
            if (++zeros > 31) {
                m_failed = true;
                return 0;
            }
        }
        if (m_failed)
            return 0;
        const std::uint64_t value = (std::uint64_t(1) << zeros) - 1 + bits(zeros);
        return value > 0xffffffffu ? 0xffffffffu : std::uint32_t(value);
    }
    std::int64_t se()
    {
        const std::uint32_t code = ue();
        // Odd codes are positive, even ones zero or negative: 1, 2, 3, 4 give 1, -1, 2, -2.
        return (code & 1) ? std::int64_t(code / 2) + 1 : -std::int64_t(code / 2);
    }

private:
    bool loadByte()
    {
        if (m_pos >= m_size) {
            m_failed = true;
            return false;
        }
        // A 3 after two zero bytes is dropped and the count begins again, so that only zeros after
        // it can mark another such byte.
        if (m_zeros >= 2 && m_bytes[m_pos] == 3) {
            m_zeros = 0;
            if (++m_pos >= m_size) {
                m_failed = true;
                return false;
            }
        }
        m_current = m_bytes[m_pos++];
        m_zeros = m_current == 0 ? m_zeros + 1 : 0;
        m_bitsLeft = 8;
        return true;
    }

    const std::uint8_t *m_bytes;
    int m_size;
    int m_pos = 0;
    int m_zeros = 0;
    unsigned m_current = 0;
    int m_bitsLeft = 0;
    bool m_failed = false;
};

// Profiles whose SPS carries chroma format, bit depths and scaling lists. For the others these
// fields are absent, and reading them would shift every later field.
bool hasChromaFormat(unsigned profile)
{
    switch (profile) {
    case 100: case 110: case 122: case 244: case 44: case 83: case 86: case 118: case 128: case 138: case 139:
    case 134: case 135:
        return true;
    default:
        return false;
    }
}

void skipScalingList(BitReader &reader, int count)
{
    int last = 8, next = 8;
    for (int j = 0; j < count && !reader.failed(); ++j) {
        // The values are not kept, but they decide how many bits to read: once next is 0 the list
        // holds no more deltas. With last at 8, a delta of -8 ends it, while -10 wraps to 254 and
        // reading goes on.
        if (next != 0) {
            const std::int64_t delta = reader.se();
            next = int(((last + delta) % 256 + 256) % 256);
        }
        last = next == 0 ? last : next;
    }
}

} // namespace

bool readSpsPictureSize(const NalUnit &sps, PictureSize *size)
{
    if (sps.type() != nal::kSps || sps.size < 4)
        return false;
    BitReader r(sps.bytes + 1, sps.size - 1);
    const unsigned profile = r.bits(8);
    r.bits(16); // constraint flags, level
    if (r.ue() > 31)
        return false;
    unsigned chromaFormat = 1;
    bool separateColourPlanes = false;
    if (hasChromaFormat(profile)) {
        chromaFormat = r.ue();
        if (chromaFormat > 3)
            return false;
        if (chromaFormat == 3)
            separateColourPlanes = r.bit();
        if (r.ue() > 6 || r.ue() > 6) // bit depths
            return false;
        r.bit(); // lossless transform bypass
        if (r.bit()) {
            const int lists = chromaFormat != 3 ? 8 : 12;
            for (int i = 0; i < lists && !r.failed(); ++i)
                if (r.bit())
                    skipScalingList(r, i < 6 ? 16 : 64);
        }
    }
    if (r.ue() > 12) // log2 of the largest frame number, less 4
        return false;
    const std::uint32_t pocType = r.ue();
    if (pocType == 0) {
        if (r.ue() > 12)
            return false;
    } else if (pocType == 1) {
        r.bit();
        r.se();
        r.se();
        const std::uint32_t cycle = r.ue();
        if (cycle > 255)
            return false;
        for (std::uint32_t i = 0; i < cycle && !r.failed(); ++i)
            r.se();
    } else if (pocType != 2) {
        return false;
    }
    r.ue(); // reference frames
    r.bit(); // gaps allowed
    const std::uint32_t widthMbs = r.ue();
    const std::uint32_t heightUnits = r.ue();
    const bool frameMbsOnly = r.bit();
    if (!frameMbsOnly)
        r.bit();
    r.bit(); // direct 8x8 inference
    std::uint32_t crop[4] = {0, 0, 0, 0}; // left, right, top, bottom
    if (r.bit())
        for (auto &c : crop)
            c = r.ue();
    // Fewer than 512 macroblocks less one keeps the sums below small: 511 gives 512 * 16 = 8192.
    // Interlaced heights double after this, so the limit is tested again on the result.
    if (r.failed() || widthMbs >= 512 || heightUnits >= 512)
        return false;
    const int subWidth = (chromaFormat == 1 || chromaFormat == 2) && !separateColourPlanes ? 2 : 1;
    const int subHeight = chromaFormat == 1 && !separateColourPlanes ? 2 : 1;
    const bool monochrome = chromaFormat == 0 || separateColourPlanes;
    // Crop values count chroma samples, and line pairs when the picture may be interlaced. For
    // 4:2:0 frames with 68 macroblock rows and a bottom crop of 4, the height is 68 * 16 - 2 * 4 =
    // 1080.
    const std::int64_t cropX = monochrome ? 1 : subWidth;
    const std::int64_t cropY = (monochrome ? 1 : subHeight) * (frameMbsOnly ? 1 : 2);
    const std::int64_t width = std::int64_t(widthMbs + 1) * 16 - cropX * (std::int64_t(crop[0]) + crop[1]);
    const std::int64_t height
        = std::int64_t(heightUnits + 1) * 16 * (frameMbsOnly ? 1 : 2) - cropY * (std::int64_t(crop[2]) + crop[3]);
    if (width <= 0 || height <= 0 || width > 8192 || height > 8192)
        return false;
    *size = {int(width), int(height)};
    return true;
}

} // namespace home::clips
