/*
 * Draws one picture of the test pattern straight into the caller's YUV planes: colour bars above,
 * scrolling texture below and a square moving across it. Everything derives from the frame index
 * and the size, so the same arguments give the same picture. Later layers overwrite earlier ones,
 * and optional noise is added last.
 */
#include "TestPattern.h"

#include <algorithm>
#include <cmath>

namespace camsim {

namespace {

struct Yuv
{
    uint8_t y, u, v;
};

// Clamping precedes the narrowing: pure blue gives a U of about 255.5, and a rounded 256 would
// wrap to 0.
uint8_t Clamp(double value)
{
    return uint8_t(std::clamp(std::lround(value), 0L, 255L));
}

// Full-range BT.601, the inverse of what the client's converter applies.
Yuv ToYuv(Rgb c)
{
    const double y = 0.299 * c.r + 0.587 * c.g + 0.114 * c.b;
    return {Clamp(y), Clamp(128 + (c.b - y) / 1.772), Clamp(128 + (c.r - y) / 1.402)};
}

void FillRect(const YuvPicture &p, int left, int top, int right, int bottom, Rgb colour)
{
    // Keep to whole 2x2 blocks so chroma never bleeds across an edge.
    left &= ~1;
    top &= ~1;
    right = std::min(right & ~1, p.width);
    bottom = std::min(bottom & ~1, p.height);
    const Yuv c = ToYuv(colour);
    for (int row = top; row < bottom; ++row)
        std::fill_n(p.y + row * p.yStride + left, right - left, c.y);
    for (int row = top / 2; row < bottom / 2; ++row) {
        std::fill_n(p.u + row * p.chromaStride + left / 2, (right - left) / 2, c.u);
        std::fill_n(p.v + row * p.chromaStride + left / 2, (right - left) / 2, c.v);
    }
}

// A fixed grain that scrolls with the frames, so the lower half carries
// detail and motion as a filmed scene does, not only flat colour.
uint8_t Grain(int x, int y)
{
    // Unsigned arithmetic wraps by definition, and the top byte is taken because multiplication
    // mixes the high bits best.
    uint32_t h = uint32_t(x) * 374761393u + uint32_t(y) * 668265263u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return uint8_t(h >> 24);
}

void FillTexturedLowerHalf(const YuvPicture &p, int top, int index)
{
    const uint8_t base = ToYuv(kLowerBackground).y;
    // The texture moves left by four pixels per frame.
    const int shift = index * 4;
    for (int row = top; row < p.height; ++row) {
        uint8_t *line = p.y + row * p.yStride;
        for (int x = 0; x < p.width; ++x) {
            const int ramp = (x * 48) / std::max(1, p.width);
            // The ramp adds 0 to 47 from left to right and the grain 0 to 31, around a base
            // lowered by 24.
            line[x] = uint8_t(std::clamp(base - 24 + ramp + (Grain(x + shift, row) >> 3), 0, 255));
        }
    }
    for (int row = top / 2; row < p.height / 2; ++row) {
        std::fill_n(p.u + row * p.chromaStride, p.width / 2, uint8_t(128));
        std::fill_n(p.v + row * p.chromaStride, p.width / 2, uint8_t(128));
    }
}

// Multiplying before dividing lets neighbouring bars share an edge even when the width is no
// multiple of four.
int BarLeft(int bar, int width)
{
    return bar * width / 4;
}

} // namespace

QPoint BarCentre(int bar, QSize size)
{
    const int left = BarLeft(bar, size.width());
    const int right = BarLeft(bar + 1, size.width());
    return {(left + right) / 2, size.height() / 4};
}

void AddSensorNoise(const YuvPicture &p, int index, int amplitude)
{
    for (int row = 0; row < p.height; ++row) {
        uint8_t *line = p.y + row * p.yStride;
        for (int x = 0; x < p.width; ++x) {
            // An amplitude of 3 takes the grain modulo 7 and yields -3 to 3. The large multipliers
            // of the index change the grain from frame to frame.
            const int noise = int(Grain(x + index * 7919, row + index * 104729) % (2 * amplitude + 1)) - amplitude;
            line[x] = uint8_t(std::clamp(line[x] + noise, 0, 255));
        }
    }
}

void RenderPattern(const YuvPicture &p, int index, int loopLength, int sensorNoise)
{
    // Rounded down to even, so that the bars and the texture meet on a chroma row.
    const int half = (p.height / 2) & ~1;
    for (int bar = 0; bar < 4; ++bar)
        FillRect(p, BarLeft(bar, p.width), 0, BarLeft(bar + 1, p.width), half, kBarColours[bar]);
    FillTexturedLowerHalf(p, half, index);

    const int side = std::max(2, p.height / 4);
    const int travel = std::max(1, p.width - side);
    // At 1280x720 the side is 180 and the travel 1100, so frame 25 of 50 puts the square at 550.
    // The 64-bit product avoids overflow.
    const int x = loopLength > 0 ? int(int64_t(travel) * (index % loopLength) / loopLength) : 0;
    const int y = half + (p.height - half - side) / 2;
    FillRect(p, x, y, x + side, y + side, kSquareColour);
    if (sensorNoise > 0)
        AddSensorNoise(p, index, sensorNoise);
}

} // namespace camsim
