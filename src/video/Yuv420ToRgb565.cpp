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

Yuv420Planes Yuv420Planes::Packed(int width, int height, const std::uint8_t *yuv)
{
    const int chromaWidth = std::max(width, 0) / 2;
    if (!yuv)
        return {nullptr, nullptr, nullptr, width, chromaWidth, chromaWidth};
    const std::size_t lumaSize = static_cast<std::size_t>(std::max(width, 0)) * std::max(height, 0);
    const std::size_t chromaSize = static_cast<std::size_t>(chromaWidth) * (std::max(height, 0) / 2);
    return {yuv, yuv + lumaSize, yuv + lumaSize + chromaSize, width, chromaWidth, chromaWidth};
}

namespace {

bool validArguments(int width, int height, const std::uint8_t *yuv, const std::uint16_t *rgb)
{
    return width > 0 && height > 0 && yuv && rgb;
}

bool validArguments(int width, int height, const Yuv420Planes &planes, const std::uint16_t *rgb)
{
    if (width <= 0 || height <= 0 || !rgb || !planes.y || planes.yStride < width)
        return false;
    const bool hasChroma = width / 2 > 0 && height / 2 > 0;
    return !hasChroma || (planes.u && planes.v && planes.uStride >= width / 2 && planes.vStride >= width / 2);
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

// A kernel in both store flavours. The streaming one needs both output rows
// aligned to 64 bytes (a whole cache line per vector block); it leaves the
// stores in flight, and the caller fences once at the end of the picture.
struct Kernels
{
    RowPairKernel cached;
    RowPairKernel streaming;
};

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

// A picture one pixel wide or high has no chroma: grey.
void convertWithoutChroma(int width, int height, const Yuv420Planes &planes, std::uint16_t *rgb)
{
    for (int row = 0; row < height; ++row) {
        const std::uint8_t *y = planes.y + static_cast<std::ptrdiff_t>(row) * planes.yStride;
        std::uint16_t *out = rgb + static_cast<std::size_t>(row) * width;
        for (int x = 0; x < width; ++x)
            out[x] = YuvToRgb565Pixel(y[x], 128, 128);
    }
}

bool cacheLineAligned(const void *p)
{
    return reinterpret_cast<std::uintptr_t>(p) % 64 == 0;
}

void storeFence();

// Walks the picture by row pairs, lets the kernel do the bulk of each pair and
// finishes the columns it leaves, the odd last column included.
void convertByRowPairs(int width, int height, const Yuv420Planes &planes, std::uint16_t *rgb, Kernels kernels,
                       Rgb565Store store)
{
    if (!validArguments(width, height, planes, rgb))
        return;
    const int chromaWidth = width / 2;
    const int chromaHeight = height / 2;
    if (chromaWidth == 0 || chromaHeight == 0) {
        convertWithoutChroma(width, height, planes, rgb);
        return;
    }
    bool streamed = false;
    for (int row = 0; row < height; row += 2) {
        const int chromaRow = std::min(row / 2, chromaHeight - 1);
        const bool single = row + 1 == height;
        const std::uint8_t *y0 = planes.y + static_cast<std::ptrdiff_t>(row) * planes.yStride;
        std::uint16_t *out0 = rgb + static_cast<std::size_t>(row) * width;
        RowPair pair{y0,
                     single ? y0 : y0 + planes.yStride,
                     planes.u + static_cast<std::ptrdiff_t>(chromaRow) * planes.uStride,
                     planes.v + static_cast<std::ptrdiff_t>(chromaRow) * planes.vStride,
                     out0,
                     single ? out0 : out0 + width};
        const bool stream = store == Rgb565Store::Streaming && kernels.streaming && cacheLineAligned(pair.out0)
                            && cacheLineAligned(pair.out1);
        streamed = streamed || stream;
        const int done = (stream ? kernels.streaming : kernels.cached)(pair, 0, chromaWidth);
        scalarRowPair(pair, done, chromaWidth);
        if (width % 2 != 0) {
            const int x = width - 1;
            const int u = pair.u[chromaWidth - 1];
            const int v = pair.v[chromaWidth - 1];
            pair.out0[x] = YuvToRgb565Pixel(pair.y0[x], u, v);
            pair.out1[x] = YuvToRgb565Pixel(pair.y1[x], u, v);
        }
    }
    // Streaming stores are weakly ordered: make them visible before the
    // picture is handed on.
    if (streamed)
        storeFence();
}

void convertByRowPairs(int width, int height, const std::uint8_t *yuv, std::uint16_t *rgb, Kernels kernels,
                       Rgb565Store store)
{
    if (!validArguments(width, height, yuv, rgb))
        return;
    convertByRowPairs(width, height, Yuv420Planes::Packed(width, height, yuv), rgb, kernels, store);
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

void storeFence()
{
    _mm_sfence();
}

template <bool Stream>
inline void store128(std::uint16_t *at, __m128i value)
{
    if constexpr (Stream)
        _mm_stream_si128(reinterpret_cast<__m128i *>(at), value);
    else
        _mm_storeu_si128(reinterpret_cast<__m128i *>(at), value);
}

template <bool Stream>
__attribute__((target("avx2"))) inline void store256(std::uint16_t *at, __m256i value)
{
    if constexpr (Stream)
        _mm256_stream_si256(reinterpret_cast<__m256i *>(at), value);
    else
        _mm256_storeu_si256(reinterpret_cast<__m256i *>(at), value);
}

template <bool Stream>
__attribute__((target("avx512f,avx512bw"))) inline void store512(std::uint16_t *at, __m512i value)
{
    if constexpr (Stream)
        _mm512_stream_si512(reinterpret_cast<__m512i *>(at), value);
    else
        _mm512_storeu_si512(reinterpret_cast<__m512i *>(at), value);
}

template <bool Stream>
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
            std::uint16_t *out = outRows[r] + 2 * cx;
            store128<Stream>(out, _mm_unpacklo_epi8(low, high));
            store128<Stream>(out + 8, _mm_unpackhi_epi8(low, high));
        }
    }
    return cx;
}

template <bool Stream>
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
            std::uint16_t *out = outRows[r] + 2 * cx;
            store256<Stream>(out, _mm256_permute2x128_si256(first, second, 0x20));
            store256<Stream>(out + 16, _mm256_permute2x128_si256(first, second, 0x31));
        }
    }
    return sse2RowPair<Stream>(pair, cx, chromaWidth);
}

// The AVX2 kernel on 512-bit vectors: 32 chroma samples, 64 pixels per row.
template <bool Stream>
__attribute__((target("avx512f,avx512bw"))) int avx512RowPair(const RowPair &pair, int from, int chromaWidth)
{
    const __m512i zero = _mm512_setzero_si512();
    const __m512i bias = _mm512_set1_epi16(128);
    const __m512i redFactor = _mm512_set1_epi16(103 * 256);
    const __m512i greenU = _mm512_set1_epi16(-88);
    const __m512i greenV = _mm512_set1_epi16(73);
    const __m512i blueFactor = _mm512_set1_epi16(198);
    const __m512i maskF8 = _mm512_set1_epi8(static_cast<char>(0xF8));
    const __m512i mask07 = _mm512_set1_epi8(0x07);
    const __m512i maskE0 = _mm512_set1_epi8(static_cast<char>(0xE0));
    const __m512i mask1F = _mm512_set1_epi8(0x1F);
    // Unpacking works within 128-bit lanes, as in the AVX2 kernel: the first
    // interleaved result holds pixels 0-7, 16-23, 32-39 and 48-55, the second
    // the blocks of eight between them. These pick the 64-bit halves of the
    // lanes back into pixel order.
    const __m512i firstHalf = _mm512_setr_epi64(0, 1, 8, 9, 2, 3, 10, 11);
    const __m512i secondHalf = _mm512_setr_epi64(4, 5, 12, 13, 6, 7, 14, 15);

    int cx = from;
    for (; cx + 32 <= chromaWidth; cx += 32) {
        const __m512i u = _mm512_sub_epi16(
            _mm512_cvtepu8_epi16(_mm256_loadu_si256(reinterpret_cast<const __m256i *>(pair.u + cx))), bias);
        const __m512i v = _mm512_sub_epi16(
            _mm512_cvtepu8_epi16(_mm256_loadu_si256(reinterpret_cast<const __m256i *>(pair.v + cx))), bias);
        const __m512i red = _mm512_add_epi16(v, _mm512_mulhi_epi16(v, redFactor));
        const __m512i green = _mm512_sub_epi16(
            _mm512_srai_epi16(_mm512_add_epi16(_mm512_mullo_epi16(u, greenU), _mm512_mullo_epi16(v, greenV)), 8),
            v);
        const __m512i blue = _mm512_add_epi16(u, _mm512_srai_epi16(_mm512_mullo_epi16(u, blueFactor), 8));
        const __m512i redLo = _mm512_unpacklo_epi16(red, red), redHi = _mm512_unpackhi_epi16(red, red);
        const __m512i greenLo = _mm512_unpacklo_epi16(green, green), greenHi = _mm512_unpackhi_epi16(green, green);
        const __m512i blueLo = _mm512_unpacklo_epi16(blue, blue), blueHi = _mm512_unpackhi_epi16(blue, blue);

        const std::uint8_t *lumaRows[2] = {pair.y0, pair.y1};
        std::uint16_t *outRows[2] = {pair.out0, pair.out1};
        for (int r = 0; r < 2; ++r) {
            const __m512i luma = _mm512_loadu_si512(lumaRows[r] + 2 * cx);
            const __m512i lumaLo = _mm512_unpacklo_epi8(luma, zero);
            const __m512i lumaHi = _mm512_unpackhi_epi8(luma, zero);
            const __m512i r8 =
                _mm512_packus_epi16(_mm512_add_epi16(lumaLo, redLo), _mm512_add_epi16(lumaHi, redHi));
            const __m512i g8 =
                _mm512_packus_epi16(_mm512_add_epi16(lumaLo, greenLo), _mm512_add_epi16(lumaHi, greenHi));
            const __m512i b8 =
                _mm512_packus_epi16(_mm512_add_epi16(lumaLo, blueLo), _mm512_add_epi16(lumaHi, blueHi));
            const __m512i high = _mm512_or_si512(_mm512_and_si512(r8, maskF8),
                                                 _mm512_and_si512(_mm512_srli_epi16(g8, 5), mask07));
            const __m512i low = _mm512_or_si512(_mm512_and_si512(_mm512_slli_epi16(g8, 3), maskE0),
                                                _mm512_and_si512(_mm512_srli_epi16(b8, 3), mask1F));
            const __m512i first = _mm512_unpacklo_epi8(low, high);
            const __m512i second = _mm512_unpackhi_epi8(low, high);
            std::uint16_t *out = outRows[r] + 2 * cx;
            store512<Stream>(out, _mm512_permutex2var_epi64(first, firstHalf, second));
            store512<Stream>(out + 32, _mm512_permutex2var_epi64(first, secondHalf, second));
        }
    }
    return avx2RowPair<Stream>(pair, cx, chromaWidth);
}

constexpr Kernels Sse2Kernels{sse2RowPair<false>, sse2RowPair<true>};
constexpr Kernels Avx2Kernels{avx2RowPair<false>, avx2RowPair<true>};
constexpr Kernels Avx512Kernels{avx512RowPair<false>, avx512RowPair<true>};

bool cpuHasAvx2()
{
    __builtin_cpu_init();
    return __builtin_cpu_supports("avx2");
}

bool cpuHasAvx512()
{
    __builtin_cpu_init();
    return __builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512bw");
}

Kernels fastestKernels()
{
    if (cpuHasAvx512())
        return Avx512Kernels;
    return cpuHasAvx2() ? Avx2Kernels : Sse2Kernels;
}

void convertSse2(int width, int height, const std::uint8_t *yuv, std::uint16_t *rgb)
{
    convertByRowPairs(width, height, yuv, rgb, Sse2Kernels, Rgb565Store::Cached);
}

void convertAvx2(int width, int height, const std::uint8_t *yuv, std::uint16_t *rgb)
{
    convertByRowPairs(width, height, yuv, rgb, Avx2Kernels, Rgb565Store::Cached);
}

void convertAvx512(int width, int height, const std::uint8_t *yuv, std::uint16_t *rgb)
{
    convertByRowPairs(width, height, yuv, rgb, Avx512Kernels, Rgb565Store::Cached);
}

void convertSse2Streaming(int width, int height, const std::uint8_t *yuv, std::uint16_t *rgb)
{
    convertByRowPairs(width, height, yuv, rgb, Sse2Kernels, Rgb565Store::Streaming);
}

void convertAvx2Streaming(int width, int height, const std::uint8_t *yuv, std::uint16_t *rgb)
{
    convertByRowPairs(width, height, yuv, rgb, Avx2Kernels, Rgb565Store::Streaming);
}

void convertAvx512Streaming(int width, int height, const std::uint8_t *yuv, std::uint16_t *rgb)
{
    convertByRowPairs(width, height, yuv, rgb, Avx512Kernels, Rgb565Store::Streaming);
}
#else
void storeFence()
{
}

Kernels fastestKernels()
{
    return {scalarRowPair, nullptr};
}
#endif

const Kernels &fastest()
{
    static const Kernels kernels = fastestKernels();
    return kernels;
}

void convertScalarRowPairs(int width, int height, const std::uint8_t *yuv, std::uint16_t *rgb)
{
    convertByRowPairs(width, height, yuv, rgb, Kernels{scalarRowPair, nullptr}, Rgb565Store::Cached);
}

void convertFastestStreaming(int width, int height, const std::uint8_t *yuv, std::uint16_t *rgb)
{
    convertByRowPairs(width, height, yuv, rgb, fastest(), Rgb565Store::Streaming);
}

} // namespace

void Yuv420ToRgb565Reference(int width, int height, const std::uint8_t *yuv, std::uint16_t *rgb)
{
    if (!validArguments(width, height, yuv, rgb))
        return;
    const Yuv420Planes planes = Yuv420Planes::Packed(width, height, yuv);
    const int chromaWidth = width / 2;
    const int chromaHeight = height / 2;
    const bool hasChroma = chromaWidth > 0 && chromaHeight > 0;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            int u = 128;
            int v = 128;
            if (hasChroma) {
                const std::size_t chroma = static_cast<std::size_t>(std::min(y / 2, chromaHeight - 1)) * chromaWidth
                                           + std::min(x / 2, chromaWidth - 1);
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
    convertByRowPairs(width, height, yuv, rgb, fastest(), Rgb565Store::Cached);
}

void Yuv420ToRgb565(int width, int height, const Yuv420Planes &planes, std::uint16_t *rgb, Rgb565Store store)
{
    convertByRowPairs(width, height, planes, rgb, fastest(), store);
}

namespace home::video {

std::vector<Yuv420ToRgb565Implementation> yuv420ToRgb565Implementations()
{
    std::vector<Yuv420ToRgb565Implementation> all{
        {"Reference", Yuv420ToRgb565Reference},
        {"ScalarRowPairs", convertScalarRowPairs},
        {"Fastest", Yuv420ToRgb565},
        {"FastestStreaming", convertFastestStreaming},
    };
#ifdef HOME_VIDEO_X86
    all.push_back({"Sse2", convertSse2});
    all.push_back({"Sse2Streaming", convertSse2Streaming});
    if (cpuHasAvx2()) {
        all.push_back({"Avx2", convertAvx2});
        all.push_back({"Avx2Streaming", convertAvx2Streaming});
    }
    if (cpuHasAvx512()) {
        all.push_back({"Avx512", convertAvx512});
        all.push_back({"Avx512Streaming", convertAvx512Streaming});
    }
#endif
    return all;
}

} // namespace home::video
