#include "Yuv420ToRgb565.h"

#include <algorithm>
#include <cstddef>

#if defined(__x86_64__) || defined(__i386__)
#define HOME_VIDEO_X86 1
#include <immintrin.h>
#endif

std::uint16_t YuvToRgb565Pixel(int y, int u, int v)
{
    const int d = 256 * y;
    u -= 128;
    v -= 128;
    const int r = std::clamp((d + 359 * v) >> 8, 0, 255);
    const int g = std::clamp((d - 88 * u - 183 * v) >> 8, 0, 255);
    const int b = std::clamp((d + 454 * u) >> 8, 0, 255);
    return static_cast<std::uint16_t>(((r >> 3) << 11) | ((g >> 2) << 5) | (b >> 3));
}

namespace {

struct Planes
{
    const std::uint8_t *y;
    const std::uint8_t *u;
    const std::uint8_t *v;
    int chromaWidth;
    int chromaHeight;
};

Planes planesOf(int width, int height, const std::uint8_t *yuv)
{
    const std::size_t lumaSize = static_cast<std::size_t>(width) * height;
    const int chromaWidth = width / 2;
    const int chromaHeight = height / 2;
    const std::size_t chromaSize = static_cast<std::size_t>(chromaWidth) * chromaHeight;
    return {yuv, yuv + lumaSize, yuv + lumaSize + chromaSize, chromaWidth, chromaHeight};
}

bool validArguments(int width, int height, const std::uint8_t *yuv, const std::uint16_t *rgb)
{
    return width > 0 && height > 0 && yuv && rgb;
}

// A row pair: two picture rows that share one chroma row. For the last row of
// an odd height both rows are the same row, written twice with equal values.
struct RowPair
{
    const std::uint8_t *y0;
    const std::uint8_t *y1;
    const std::uint8_t *u;
    const std::uint8_t *v;
    std::uint16_t *out0;
    std::uint16_t *out1;
};

// Converts the chroma columns [from, chromaWidth) with two pixels per row
// each; returns the first column not converted (a vector kernel may stop
// early and leave the rest to a narrower one).
using RowPairKernel = int (*)(const RowPair &pair, int from, int chromaWidth);

int scalarRowPair(const RowPair &pair, int from, int chromaWidth)
{
    for (int cx = from; cx < chromaWidth; ++cx) {
        const int u = pair.u[cx];
        const int v = pair.v[cx];
        const int x = 2 * cx;
        pair.out0[x] = YuvToRgb565Pixel(pair.y0[x], u, v);
        pair.out0[x + 1] = YuvToRgb565Pixel(pair.y0[x + 1], u, v);
        pair.out1[x] = YuvToRgb565Pixel(pair.y1[x], u, v);
        pair.out1[x + 1] = YuvToRgb565Pixel(pair.y1[x + 1], u, v);
    }
    return chromaWidth;
}

// Walks the picture by row pairs, lets `kernel` do the bulk of each pair and
// finishes the columns it leaves, the odd last column included.
void convertByRowPairs(int width, int height, const std::uint8_t *yuv, std::uint16_t *rgb, RowPairKernel kernel)
{
    if (!validArguments(width, height, yuv, rgb))
        return;
    const Planes planes = planesOf(width, height, yuv);
    if (planes.chromaWidth == 0 || planes.chromaHeight == 0) {
        Yuv420ToRgb565Reference(width, height, yuv, rgb);
        return;
    }
    for (int row = 0; row < height; row += 2) {
        const int chromaRow = std::min(row / 2, planes.chromaHeight - 1);
        const std::size_t rowStart = static_cast<std::size_t>(row) * width;
        const bool single = row + 1 == height;
        const std::size_t chromaStart = static_cast<std::size_t>(chromaRow) * planes.chromaWidth;
        RowPair pair{planes.y + rowStart,
                     planes.y + rowStart + (single ? 0 : width),
                     planes.u + chromaStart,
                     planes.v + chromaStart,
                     rgb + rowStart,
                     rgb + rowStart + (single ? 0 : width)};
        const int done = kernel(pair, 0, planes.chromaWidth);
        scalarRowPair(pair, done, planes.chromaWidth);
        if (width % 2 != 0) {
            const int x = width - 1;
            const int u = pair.u[planes.chromaWidth - 1];
            const int v = pair.v[planes.chromaWidth - 1];
            pair.out0[x] = YuvToRgb565Pixel(pair.y0[x], u, v);
            pair.out1[x] = YuvToRgb565Pixel(pair.y1[x], u, v);
        }
    }
}

#ifdef HOME_VIDEO_X86
// The vector kernels work on 16-bit lanes. With u = U - 128 and v = V - 128
// the formula splits exactly (the Y term is a multiple of 256, so it leaves
// the floor of the shift untouched) into terms that all fit 16 bits:
//   R = Y + v + floor(103v / 256)
//   G = Y - v + floor((73v - 88u) / 256)
//   B = Y + u + floor(198u / 256)
// floor(103v / 256) is the high half of v * (103 * 256). Saturating packing to
// bytes clamps to 0..255; RGB 5-6-5 is then assembled byte by byte:
//   high byte = R & 0xF8 | G >> 5, low byte = (G & 0x1C) << 3 | B >> 3.

int sse2RowPair(const RowPair &pair, int from, int chromaWidth)
{
    const __m128i zero = _mm_setzero_si128();
    const __m128i bias = _mm_set1_epi16(128);
    const __m128i redFactor = _mm_set1_epi16(103 * 256);
    const __m128i greenU = _mm_set1_epi16(-88);
    const __m128i greenV = _mm_set1_epi16(73);
    const __m128i blueFactor = _mm_set1_epi16(198);
    const __m128i maskF8 = _mm_set1_epi8(static_cast<char>(0xF8));
    const __m128i mask07 = _mm_set1_epi8(0x07);
    const __m128i maskE0 = _mm_set1_epi8(static_cast<char>(0xE0));
    const __m128i mask1F = _mm_set1_epi8(0x1F);

    int cx = from;
    for (; cx + 8 <= chromaWidth; cx += 8) {
        const __m128i u = _mm_sub_epi16(
            _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i *>(pair.u + cx)), zero), bias);
        const __m128i v = _mm_sub_epi16(
            _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i *>(pair.v + cx)), zero), bias);
        const __m128i red = _mm_add_epi16(v, _mm_mulhi_epi16(v, redFactor));
        const __m128i green = _mm_sub_epi16(
            _mm_srai_epi16(_mm_add_epi16(_mm_mullo_epi16(u, greenU), _mm_mullo_epi16(v, greenV)), 8), v);
        const __m128i blue = _mm_add_epi16(u, _mm_srai_epi16(_mm_mullo_epi16(u, blueFactor), 8));
        // Each chroma term serves two neighbouring pixels.
        const __m128i redLo = _mm_unpacklo_epi16(red, red), redHi = _mm_unpackhi_epi16(red, red);
        const __m128i greenLo = _mm_unpacklo_epi16(green, green), greenHi = _mm_unpackhi_epi16(green, green);
        const __m128i blueLo = _mm_unpacklo_epi16(blue, blue), blueHi = _mm_unpackhi_epi16(blue, blue);

        const std::uint8_t *lumaRows[2] = {pair.y0, pair.y1};
        std::uint16_t *outRows[2] = {pair.out0, pair.out1};
        for (int r = 0; r < 2; ++r) {
            const __m128i luma = _mm_loadu_si128(reinterpret_cast<const __m128i *>(lumaRows[r] + 2 * cx));
            const __m128i lumaLo = _mm_unpacklo_epi8(luma, zero);
            const __m128i lumaHi = _mm_unpackhi_epi8(luma, zero);
            const __m128i r8 = _mm_packus_epi16(_mm_add_epi16(lumaLo, redLo), _mm_add_epi16(lumaHi, redHi));
            const __m128i g8 = _mm_packus_epi16(_mm_add_epi16(lumaLo, greenLo), _mm_add_epi16(lumaHi, greenHi));
            const __m128i b8 = _mm_packus_epi16(_mm_add_epi16(lumaLo, blueLo), _mm_add_epi16(lumaHi, blueHi));
            const __m128i high = _mm_or_si128(_mm_and_si128(r8, maskF8), _mm_and_si128(_mm_srli_epi16(g8, 5), mask07));
            const __m128i low = _mm_or_si128(_mm_and_si128(_mm_slli_epi16(g8, 3), maskE0),
                                             _mm_and_si128(_mm_srli_epi16(b8, 3), mask1F));
            __m128i *out = reinterpret_cast<__m128i *>(outRows[r] + 2 * cx);
            _mm_storeu_si128(out, _mm_unpacklo_epi8(low, high));
            _mm_storeu_si128(out + 1, _mm_unpackhi_epi8(low, high));
        }
    }
    return cx;
}

__attribute__((target("avx2"))) int avx2RowPair(const RowPair &pair, int from, int chromaWidth)
{
    const __m256i zero = _mm256_setzero_si256();
    const __m256i bias = _mm256_set1_epi16(128);
    const __m256i redFactor = _mm256_set1_epi16(103 * 256);
    const __m256i greenU = _mm256_set1_epi16(-88);
    const __m256i greenV = _mm256_set1_epi16(73);
    const __m256i blueFactor = _mm256_set1_epi16(198);
    const __m256i maskF8 = _mm256_set1_epi8(static_cast<char>(0xF8));
    const __m256i mask07 = _mm256_set1_epi8(0x07);
    const __m256i maskE0 = _mm256_set1_epi8(static_cast<char>(0xE0));
    const __m256i mask1F = _mm256_set1_epi8(0x1F);

    int cx = from;
    for (; cx + 16 <= chromaWidth; cx += 16) {
        const __m256i u = _mm256_sub_epi16(
            _mm256_cvtepu8_epi16(_mm_loadu_si128(reinterpret_cast<const __m128i *>(pair.u + cx))), bias);
        const __m256i v = _mm256_sub_epi16(
            _mm256_cvtepu8_epi16(_mm_loadu_si128(reinterpret_cast<const __m128i *>(pair.v + cx))), bias);
        const __m256i red = _mm256_add_epi16(v, _mm256_mulhi_epi16(v, redFactor));
        const __m256i green = _mm256_sub_epi16(
            _mm256_srai_epi16(_mm256_add_epi16(_mm256_mullo_epi16(u, greenU), _mm256_mullo_epi16(v, greenV)), 8),
            v);
        const __m256i blue = _mm256_add_epi16(u, _mm256_srai_epi16(_mm256_mullo_epi16(u, blueFactor), 8));
        // Unpacking works within 128-bit lanes: "Lo" holds pixels 0-7 and
        // 16-23, "Hi" pixels 8-15 and 24-31, matching the luma unpacking below,
        // and the saturating pack restores pixel order.
        const __m256i redLo = _mm256_unpacklo_epi16(red, red), redHi = _mm256_unpackhi_epi16(red, red);
        const __m256i greenLo = _mm256_unpacklo_epi16(green, green), greenHi = _mm256_unpackhi_epi16(green, green);
        const __m256i blueLo = _mm256_unpacklo_epi16(blue, blue), blueHi = _mm256_unpackhi_epi16(blue, blue);

        const std::uint8_t *lumaRows[2] = {pair.y0, pair.y1};
        std::uint16_t *outRows[2] = {pair.out0, pair.out1};
        for (int r = 0; r < 2; ++r) {
            const __m256i luma = _mm256_loadu_si256(reinterpret_cast<const __m256i *>(lumaRows[r] + 2 * cx));
            const __m256i lumaLo = _mm256_unpacklo_epi8(luma, zero);
            const __m256i lumaHi = _mm256_unpackhi_epi8(luma, zero);
            const __m256i r8 =
                _mm256_packus_epi16(_mm256_add_epi16(lumaLo, redLo), _mm256_add_epi16(lumaHi, redHi));
            const __m256i g8 =
                _mm256_packus_epi16(_mm256_add_epi16(lumaLo, greenLo), _mm256_add_epi16(lumaHi, greenHi));
            const __m256i b8 =
                _mm256_packus_epi16(_mm256_add_epi16(lumaLo, blueLo), _mm256_add_epi16(lumaHi, blueHi));
            const __m256i high = _mm256_or_si256(_mm256_and_si256(r8, maskF8),
                                                 _mm256_and_si256(_mm256_srli_epi16(g8, 5), mask07));
            const __m256i low = _mm256_or_si256(_mm256_and_si256(_mm256_slli_epi16(g8, 3), maskE0),
                                                _mm256_and_si256(_mm256_srli_epi16(b8, 3), mask1F));
            // Interleaving is per lane too: the first result holds pixels
            // 0-7 and 16-23, the second 8-15 and 24-31.
            const __m256i first = _mm256_unpacklo_epi8(low, high);
            const __m256i second = _mm256_unpackhi_epi8(low, high);
            __m256i *out = reinterpret_cast<__m256i *>(outRows[r] + 2 * cx);
            _mm256_storeu_si256(out, _mm256_permute2x128_si256(first, second, 0x20));
            _mm256_storeu_si256(out + 1, _mm256_permute2x128_si256(first, second, 0x31));
        }
    }
    return sse2RowPair(pair, cx, chromaWidth);
}

void convertSse2(int width, int height, const std::uint8_t *yuv, std::uint16_t *rgb)
{
    convertByRowPairs(width, height, yuv, rgb, sse2RowPair);
}

void convertAvx2(int width, int height, const std::uint8_t *yuv, std::uint16_t *rgb)
{
    convertByRowPairs(width, height, yuv, rgb, avx2RowPair);
}

bool cpuHasAvx2()
{
    __builtin_cpu_init();
    return __builtin_cpu_supports("avx2");
}
#endif

void convertScalarRowPairs(int width, int height, const std::uint8_t *yuv, std::uint16_t *rgb)
{
    convertByRowPairs(width, height, yuv, rgb, scalarRowPair);
}

home::video::Yuv420ToRgb565Function fastestConversion()
{
#ifdef HOME_VIDEO_X86
    return cpuHasAvx2() ? convertAvx2 : convertSse2;
#else
    return convertScalarRowPairs;
#endif
}

} // namespace

void Yuv420ToRgb565Reference(int width, int height, const std::uint8_t *yuv, std::uint16_t *rgb)
{
    if (!validArguments(width, height, yuv, rgb))
        return;
    const Planes planes = planesOf(width, height, yuv);
    const bool hasChroma = planes.chromaWidth > 0 && planes.chromaHeight > 0;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            int u = 128;
            int v = 128;
            if (hasChroma) {
                const std::size_t chroma = static_cast<std::size_t>(std::min(y / 2, planes.chromaHeight - 1))
                                               * planes.chromaWidth
                                           + std::min(x / 2, planes.chromaWidth - 1);
                u = planes.u[chroma];
                v = planes.v[chroma];
            }
            const std::size_t pixel = static_cast<std::size_t>(y) * width + x;
            rgb[pixel] = YuvToRgb565Pixel(planes.y[pixel], u, v);
        }
    }
}

void Yuv420ToRgb565(int width, int height, const std::uint8_t *yuv, std::uint16_t *rgb)
{
    static const home::video::Yuv420ToRgb565Function convert = fastestConversion();
    convert(width, height, yuv, rgb);
}

namespace home::video {

std::vector<Yuv420ToRgb565Implementation> yuv420ToRgb565Implementations()
{
    std::vector<Yuv420ToRgb565Implementation> all{
        {"Reference", Yuv420ToRgb565Reference},
        {"ScalarRowPairs", convertScalarRowPairs},
        {"Fastest", Yuv420ToRgb565},
    };
#ifdef HOME_VIDEO_X86
    all.push_back({"Sse2", convertSse2});
    if (cpuHasAvx2())
        all.push_back({"Avx2", convertAvx2});
#endif
    return all;
}

} // namespace home::video
