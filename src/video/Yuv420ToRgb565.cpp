#include "Yuv420ToRgb565.h"

#include <algorithm>
#include <cstddef>

#if defined(__x86_64__) || defined(__i386__)
#define HOME_VIDEO_X86 1
#include <immintrin.h>
#endif

namespace {

struct Rgb
{
    int r, g, b; // 0..255 each
};

// The one colour formula every conversion here matches.
Rgb yuvToRgb(int y, int u, int v)
{
    const int d = 256 * y;
    u -= 128;
    v -= 128;
    return {std::clamp((d + 359 * v) >> 8, 0, 255), std::clamp((d - 88 * u - 183 * v) >> 8, 0, 255),
            std::clamp((d + 454 * u) >> 8, 0, 255)};
}

} // namespace

std::uint16_t YuvToRgb565Pixel(int y, int u, int v)
{
    const Rgb c = yuvToRgb(y, u, v);
    return static_cast<std::uint16_t>(((c.r >> 3) << 11) | ((c.g >> 2) << 5) | (c.b >> 3));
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


// ---- Conversion scaled down to the size it is shown at ------------------------------
//
// Each output pixel is the average of the source area it covers (a box
// filter with fractional weights at the edges), in each of Y, U and V, and
// is then converted like any other pixel: converting is linear apart from
// the clamping, so this is close to converting first and averaging the
// colours afterwards, at a fraction of the cost, since only output pixels
// are converted. At half size or less, luma is first averaged over 2x2
// blocks (row by row, as the output rows come to need them), which puts it
// on the chroma's grid. Then each plane goes through
// two passes per output row: a vertical one that averages the source rows
// of the output row into one row, and a horizontal one that reduces that
// row to the output width, in the order the output is written (so that
// turning costs nothing).

std::uint32_t YuvToRgb32Pixel(int y, int u, int v)
{
    const Rgb c = yuvToRgb(y, u, v);
    return 0xFF000000u | (static_cast<std::uint32_t>(c.r) << 16) | (static_cast<std::uint32_t>(c.g) << 8)
           | static_cast<std::uint32_t>(c.b);
}

namespace {

// Row and column weights add up to 64, so that two of them times a sample
// fit a signed byte multiply-add (and any sum of them 16 bits).
constexpr int RowWeightTotal = 64;
constexpr int RowShift = 6;
constexpr int ColumnWeightTotal = 64;
constexpr int ColumnShift = 6;
// Rows are read this far past their last sample by the vector loads (the
// values read there get zero weights).
constexpr int RowPadding = 32;

// Area weights along one axis, from `source` samples to `target` samples.
// Output sample o takes `taps` consecutive source samples from first[o] on,
// with weights that add up to `total`.
struct AxisTaps
{
    int taps = 0;
    std::vector<int> first;
    std::vector<std::uint16_t> weights; // target * taps
};

AxisTaps areaTaps(int source, int target, int total)
{
    AxisTaps axis;
    // Lengths in units of 1/target source sample: source sample i spans
    // [i * target, (i + 1) * target), output sample o spans [o * source, (o + 1) * source).
    const auto firstSource = [&](int o) { return static_cast<int>(static_cast<long long>(o) * source / target); };
    const auto endSource = [&](int o) {
        return static_cast<int>((static_cast<long long>(o + 1) * source + target - 1) / target);
    };
    for (int o = 0; o < target; ++o)
        axis.taps = std::max(axis.taps, endSource(o) - firstSource(o));
    axis.first.resize(target);
    axis.weights.assign(static_cast<std::size_t>(target) * axis.taps, 0);
    for (int o = 0; o < target; ++o) {
        const int begin = firstSource(o);
        const int end = endSource(o);
        // The taps are a fixed count: near the end they start earlier, with
        // zero weights in front, so that no tap reads past the last sample.
        const int first = std::min(begin, source - axis.taps);
        axis.first[o] = first;
        std::uint16_t *weights = &axis.weights[static_cast<std::size_t>(o) * axis.taps];
        const long long spanBegin = static_cast<long long>(o) * source;
        const long long spanEnd = spanBegin + source;
        int sum = 0;
        int largest = begin - first;
        for (int i = begin; i < end; ++i) {
            const long long overlap = std::min<long long>(static_cast<long long>(i + 1) * target, spanEnd)
                                      - std::max<long long>(static_cast<long long>(i) * target, spanBegin);
            const int weight = static_cast<int>((overlap * total + source / 2) / source);
            weights[i - first] = static_cast<std::uint16_t>(weight);
            sum += weight;
            if (weight > weights[largest])
                largest = i - first;
        }
        // Rounding may leave the sum a little off; the largest weight takes
        // the difference, so that flat areas keep their exact value.
        weights[largest] = static_cast<std::uint16_t>(weights[largest] + total - sum);
    }
    return axis;
}

// The horizontal pass of one axis: the taps in the order the output is
// written (from the right when turning) and, where the taps allow, the
// same laid out for vector kernels that make eight outputs at a time (a
// group). Each group reads two 16-byte windows of the row, one for its
// outputs 0 to 3 and one for 4 to 7; byte shuffles pick each output's
// samples in pairs out of its window, and a multiply-add of bytes weighs
// each pair. Groups come in twos, so that a 256-bit kernel takes two at
// once: per pair of groups and pair of taps, 96 bytes: the first window's
// shuffles for both groups, the second window's, then the weights.
struct ColumnTable
{
    int target = 0;
    int taps = 0;
    std::vector<int> first;                 // target
    std::vector<std::uint8_t> weights;      // target * taps
    bool vector = false;                    // every group's samples lie within its windows
    bool oneWindow = false;                 // ... within its first window alone (second unused)
    int pairs = 0;                          // (taps + 1) / 2
    std::vector<int> windows;               // 2 per group
    std::vector<std::uint8_t> lanes;        // 96 bytes per pair of groups and pair of taps
    // The same for kernels with a byte permute across 64 bytes: 32 outputs
    // at once (a wide group) from one 64-byte window of the row. Per wide
    // group and pair of taps, 128 bytes: each output's two sample indexes
    // into the window, then their weights. When the outputs are not a
    // multiple of 32, the last group is the last 32 outputs, overlapping the
    // one before it (those outputs come out the same twice).
    bool wide = false;                      // every wide group's samples lie within its window
    std::vector<int> wideWindows;           // 1 per wide group
    std::vector<int> wideOutputs;           // each wide group's first output
    std::vector<std::uint8_t> wideLanes;    // 128 bytes per wide group and pair of taps

    std::uint8_t *lane(int group, int pair, int part)
    {
        return &lanes[((static_cast<std::size_t>(group / 2) * pairs + pair) * 3 + part) * 32 + (group % 2) * 16];
    }
    const std::uint8_t *lane(int group, int pair, int part) const
    {
        return const_cast<ColumnTable *>(this)->lane(group, pair, part);
    }
};

ColumnTable columnTable(int source, int target, bool turn)
{
    const AxisTaps axis = areaTaps(source, target, ColumnWeightTotal);
    ColumnTable table;
    table.target = target;
    table.taps = axis.taps;
    table.first.resize(target);
    table.weights.resize(static_cast<std::size_t>(target) * axis.taps);
    for (int j = 0; j < target; ++j) {
        const int o = turn ? target - 1 - j : j;
        table.first[j] = axis.first[o];
        for (int k = 0; k < axis.taps; ++k)
            table.weights[static_cast<std::size_t>(j) * axis.taps + k] =
                static_cast<std::uint8_t>(axis.weights[static_cast<std::size_t>(o) * axis.taps + k]);
    }

    table.pairs = (axis.taps + 1) / 2;
    const int groups = ((target + 15) / 16) * 2;
    table.windows.assign(2 * static_cast<std::size_t>(groups), 0);
    table.lanes.assign(static_cast<std::size_t>(groups / 2) * table.pairs * 96, 0);
    for (int g = 0; g < groups; ++g)
        for (int k = 0; k < table.pairs; ++k)
            for (int part = 0; part < 2; ++part)
                std::fill_n(table.lane(g, k, part), 16, 0x80); // zero
    // When the eight outputs of every group take their samples from 16
    // bytes, one window serves them all and a kernel can skip the second.
    const auto lowestFirst = [&](int from, int count) {
        int lowest = table.first[std::min(from, target - 1)];
        for (int j = from; j < from + count && j < target; ++j)
            lowest = std::min(lowest, table.first[j]);
        return lowest;
    };
    table.oneWindow = true;
    for (int g = 0; g < groups && table.oneWindow; ++g) {
        const int window = lowestFirst(8 * g, 8);
        for (int j = 8 * g; j < 8 * g + 8 && j < target; ++j)
            table.oneWindow = table.oneWindow && table.first[j] + axis.taps - 1 - window <= 15;
    }
    table.vector = true;
    for (int g = 0; g < groups && table.vector; ++g) {
        for (int half = 0; half < 2; ++half) {
            // The window starts at the lowest first tap of its outputs (the
            // last one's when turning).
            const int window = table.oneWindow ? lowestFirst(8 * g, 8) : lowestFirst(8 * g + 4 * half, 4);
            table.windows[2 * g + half] = window;
            for (int i = 4 * half; i < 4 * half + 4; ++i) {
                const int j = 8 * g + i;
                if (j >= target)
                    continue; // zero weights, zero samples
                for (int k = 0; k < table.pairs; ++k) {
                    std::uint8_t *shuffle = table.lane(g, k, table.oneWindow ? 0 : half);
                    std::uint8_t *weight = table.lane(g, k, 2);
                    for (int b = 0; b < 2; ++b) {
                        const int tap = 2 * k + b;
                        if (tap >= axis.taps)
                            continue;
                        const int offset = table.first[j] + tap - window;
                        if (offset > 15) {
                            table.vector = false;
                            break;
                        }
                        shuffle[2 * i + b] = static_cast<std::uint8_t>(offset);
                        weight[2 * i + b] = table.weights[static_cast<std::size_t>(j) * axis.taps + tap];
                    }
                }
            }
        }
    }

    // Wide groups: the window starts at the group's lowest first tap, or
    // earlier near the row's end (loading it may read RowPadding bytes past
    // the row, no further), and must hold every weighed sample. Taps of
    // weight zero read the window's first byte.
    const int wideGroups = (target + 31) / 32;
    table.wide = target >= 32 && source + RowPadding >= 64;
    table.wideWindows.assign(wideGroups, 0);
    table.wideOutputs.assign(wideGroups, 0);
    table.wideLanes.assign(static_cast<std::size_t>(wideGroups) * table.pairs * 128, 0);
    for (int g = 0; g < wideGroups && table.wide; ++g) {
        const int firstOutput = std::min(32 * g, target - 32);
        const int window = std::min(lowestFirst(firstOutput, 32), source + RowPadding - 64);
        table.wideOutputs[g] = firstOutput;
        table.wideWindows[g] = window;
        for (int i = 0; i < 32 && table.wide; ++i) {
            const int j = firstOutput + i;
            for (int tap = 0; tap < axis.taps; ++tap) {
                const std::uint8_t weight = table.weights[static_cast<std::size_t>(j) * axis.taps + tap];
                const int offset = table.first[j] + tap - window;
                if (weight == 0)
                    continue;
                if (offset > 63) {
                    table.wide = false;
                    break;
                }
                std::uint8_t *lanes = &table.wideLanes[(static_cast<std::size_t>(g) * table.pairs + tap / 2) * 128];
                lanes[2 * i + tap % 2] = static_cast<std::uint8_t>(offset);
                lanes[64 + 2 * i + tap % 2] = weight;
            }
        }
    }
    return table;
}

// line[x] = the weighted average of the rows at x, rounded.
void averageRowsScalar(const std::uint8_t *const *rows, const std::uint16_t *weights, int taps, int from, int width,
                       std::uint8_t *line)
{
    for (int x = from; x < width; ++x) {
        int sum = 0;
        for (int k = 0; k < taps; ++k)
            sum += weights[k] * rows[k][x];
        line[x] = static_cast<std::uint8_t>((sum + RowWeightTotal / 2) >> RowShift);
    }
}

// The output samples of the table's entries from `from` on.
void reduceColumnsScalar(const std::uint8_t *line, const ColumnTable &table, int from, std::uint8_t *out)
{
    for (int j = from; j < table.target; ++j) {
        const std::uint8_t *s = line + table.first[j];
        const std::uint8_t *weights = &table.weights[static_cast<std::size_t>(j) * table.taps];
        int sum = 0;
        for (int k = 0; k < table.taps; ++k)
            sum += weights[k] * s[k];
        out[j] = static_cast<std::uint8_t>((sum + ColumnWeightTotal / 2) >> ColumnShift);
    }
}

// Averages luma over 2x2 blocks into a packed plane of (width/2) x (height/2).
void halveLumaScalar(const std::uint8_t *a, const std::uint8_t *b, int from, int halfWidth, std::uint8_t *out)
{
    for (int x = from; x < halfWidth; ++x)
        out[x] = static_cast<std::uint8_t>((a[2 * x] + a[2 * x + 1] + b[2 * x] + b[2 * x + 1] + 2) >> 2);
}

void convertRow444To32Scalar(const std::uint8_t *y, const std::uint8_t *u, const std::uint8_t *v, int from, int width,
                             std::uint32_t *out)
{
    for (int x = from; x < width; ++x)
        out[x] = YuvToRgb32Pixel(y[x], u[x], v[x]);
}

void convertRow444To565Scalar(const std::uint8_t *y, const std::uint8_t *u, const std::uint8_t *v, int from, int width,
                              std::uint16_t *out)
{
    for (int x = from; x < width; ++x)
        out[x] = YuvToRgb565Pixel(y[x], u[x], v[x]);
}

// Averages `taps` rows with their weights into one line of `width` samples.
using AverageRows = void (*)(const std::uint8_t *const *rows, const std::uint16_t *weights, int taps, int width,
                             std::uint8_t *line);
// Reduces `count` rows (at most 3) through the same table.
using ReduceColumns = void (*)(const std::uint8_t *const *lines, int count, const ColumnTable &,
                               std::uint8_t *const *outs);
using HalveLumaRow = void (*)(const std::uint8_t *, const std::uint8_t *, int, std::uint8_t *);
using ConvertRow32 = void (*)(const std::uint8_t *, const std::uint8_t *, const std::uint8_t *, int, std::uint32_t *);

void averageRowsPortable(const std::uint8_t *const *rows, const std::uint16_t *weights, int taps, int width,
                         std::uint8_t *line)
{
    averageRowsScalar(rows, weights, taps, 0, width, line);
}

void reduceColumnsPortable(const std::uint8_t *const *lines, int count, const ColumnTable &table,
                           std::uint8_t *const *outs)
{
    for (int l = 0; l < count; ++l)
        reduceColumnsScalar(lines[l], table, 0, outs[l]);
}

#ifdef HOME_VIDEO_X86
// The rows of a vertical pass that count (weight above zero), in pairs, each
// pair's two weights as the bytes of one 16-bit factor; an odd one out pairs
// with itself at weight zero. At most MaxRows rows: `fits` says whether they
// all found room.
struct WeightedRowPairs
{
    static constexpr int MaxRows = 8;
    const std::uint8_t *rows[MaxRows];
    std::uint16_t weights[MaxRows];
    short factors[MaxRows / 2];
    int count = 0;
    bool fits = true;

    WeightedRowPairs(const std::uint8_t *const *tapRows, const std::uint16_t *tapWeights, int taps)
    {
        for (int k = 0; k < taps && fits; ++k) {
            if (tapWeights[k] == 0)
                continue;
            fits = count < MaxRows;
            if (fits) {
                rows[count] = tapRows[k];
                weights[count++] = tapWeights[k];
            }
        }
        if (count % 2 != 0) {
            rows[count] = rows[count - 1];
            weights[count++] = 0;
        }
        for (int p = 0; p < pairs(); ++p)
            factors[p] = static_cast<short>(weights[2 * p] | weights[2 * p + 1] << 8);
    }
    int pairs() const { return count / 2; }
};

// Two rows at a time: their bytes interleaved, each pair of samples weighed
// by one multiply-add of bytes.
__attribute__((target("avx2"))) void averageRowsAvx2(const std::uint8_t *const *taps, const std::uint16_t *weights,
                                                     int count, int width, std::uint8_t *line)
{
    const WeightedRowPairs pairs(taps, weights, count);
    if (!pairs.fits) {
        averageRowsScalar(taps, weights, count, 0, width, line);
        return;
    }
    const std::uint8_t *const *rows = pairs.rows;
    __m256i factors[WeightedRowPairs::MaxRows / 2];
    for (int p = 0; p < pairs.pairs(); ++p)
        factors[p] = _mm256_set1_epi16(pairs.factors[p]);
    const __m256i round = _mm256_set1_epi16(RowWeightTotal / 2);
    int x = 0;
    for (; x + 32 <= width; x += 32) {
        __m256i low = round, high = round;
        for (int p = 0; p < pairs.pairs(); ++p) {
            const __m256i a = _mm256_loadu_si256(reinterpret_cast<const __m256i *>(rows[2 * p] + x));
            const __m256i b = _mm256_loadu_si256(reinterpret_cast<const __m256i *>(rows[2 * p + 1] + x));
            low = _mm256_add_epi16(low, _mm256_maddubs_epi16(_mm256_unpacklo_epi8(a, b), factors[p]));
            high = _mm256_add_epi16(high, _mm256_maddubs_epi16(_mm256_unpackhi_epi8(a, b), factors[p]));
        }
        // Per 128-bit half, the low unpack held samples 0 to 7 and the high
        // one 8 to 15: packing them puts the samples back in order.
        const __m256i bytes =
            _mm256_packus_epi16(_mm256_srli_epi16(low, RowShift), _mm256_srli_epi16(high, RowShift));
        _mm256_storeu_si256(reinterpret_cast<__m256i *>(line + x), bytes);
    }
    averageRowsScalar(taps, weights, count, x, width, line);
}

// Groups [from, to) of the table; returns the first output not made.
__attribute__((target("ssse3"))) int reduceGroupsSsse3(const std::uint8_t *line, const ColumnTable &table, int from,
                                                       int to, std::uint8_t *out)
{
    const __m128i round = _mm_set1_epi16(ColumnWeightTotal / 2);
    for (int g = from; g < to; ++g) {
        const __m128i first = _mm_loadu_si128(reinterpret_cast<const __m128i *>(line + table.windows[2 * g]));
        const __m128i second = _mm_loadu_si128(reinterpret_cast<const __m128i *>(line + table.windows[2 * g + 1]));
        __m128i sum = round;
        for (int k = 0; k < table.pairs; ++k) {
            const __m128i samples = _mm_or_si128(
                _mm_shuffle_epi8(first, _mm_loadu_si128(reinterpret_cast<const __m128i *>(table.lane(g, k, 0)))),
                _mm_shuffle_epi8(second, _mm_loadu_si128(reinterpret_cast<const __m128i *>(table.lane(g, k, 1)))));
            const __m128i weights = _mm_loadu_si128(reinterpret_cast<const __m128i *>(table.lane(g, k, 2)));
            sum = _mm_add_epi16(sum, _mm_maddubs_epi16(samples, weights));
        }
        const __m128i values = _mm_srli_epi16(sum, ColumnShift);
        _mm_storel_epi64(reinterpret_cast<__m128i *>(out + 8 * g), _mm_packus_epi16(values, values));
    }
    return 8 * to;
}

__attribute__((target("ssse3"))) void reduceColumnsSsse3(const std::uint8_t *const *lines, int count,
                                                         const ColumnTable &table, std::uint8_t *const *outs)
{
    for (int l = 0; l < count; ++l) {
        const int done = table.vector ? reduceGroupsSsse3(lines[l], table, 0, table.target / 8, outs[l]) : 0;
        reduceColumnsScalar(lines[l], table, done, outs[l]);
    }
}

// Two groups at once, one in each 128-bit half, for each of the rows with
// the same shuffles and weights.
__attribute__((target("avx2"))) void reduceColumnsAvx2(const std::uint8_t *const *lines, int count,
                                                       const ColumnTable &table, std::uint8_t *const *outs)
{
    if (!table.vector || table.pairs > 4) {
        reduceColumnsSsse3(lines, count, table, outs);
        return;
    }
    const __m256i round = _mm256_set1_epi16(ColumnWeightTotal / 2);
    const int doubleGroups = table.target / 16;
    const std::uint8_t *lanes = table.lanes.data();
    for (int d = 0; d < doubleGroups; ++d) {
        __m256i shuffleFirst[4], shuffleSecond[4], weights[4];
        for (int k = 0; k < table.pairs; ++k, lanes += 96) {
            shuffleFirst[k] = _mm256_loadu_si256(reinterpret_cast<const __m256i *>(lanes));
            shuffleSecond[k] = _mm256_loadu_si256(reinterpret_cast<const __m256i *>(lanes + 32));
            weights[k] = _mm256_loadu_si256(reinterpret_cast<const __m256i *>(lanes + 64));
        }
        const int *windows = &table.windows[4 * d];
        for (int l = 0; l < count; ++l) {
            const std::uint8_t *line = lines[l];
            const auto load = [line](int at) { return _mm_loadu_si128(reinterpret_cast<const __m128i *>(line + at)); };
            const __m256i first =
                _mm256_inserti128_si256(_mm256_castsi128_si256(load(windows[0])), load(windows[2]), 1);
            __m256i sum = round;
            if (table.oneWindow) {
                for (int k = 0; k < table.pairs; ++k) {
                    const __m256i samples = _mm256_shuffle_epi8(first, shuffleFirst[k]);
                    sum = _mm256_add_epi16(sum, _mm256_maddubs_epi16(samples, weights[k]));
                }
            } else {
                const __m256i second =
                    _mm256_inserti128_si256(_mm256_castsi128_si256(load(windows[1])), load(windows[3]), 1);
                for (int k = 0; k < table.pairs; ++k) {
                    const __m256i samples = _mm256_or_si256(_mm256_shuffle_epi8(first, shuffleFirst[k]),
                                                            _mm256_shuffle_epi8(second, shuffleSecond[k]));
                    sum = _mm256_add_epi16(sum, _mm256_maddubs_epi16(samples, weights[k]));
                }
            }
            const __m256i values = _mm256_srli_epi16(sum, ColumnShift);
            const __m256i bytes = _mm256_packus_epi16(values, values);
            _mm_storeu_si128(reinterpret_cast<__m128i *>(outs[l] + 16 * d),
                             _mm256_castsi256_si128(_mm256_permute4x64_epi64(bytes, 0x08)));
        }
    }
    for (int l = 0; l < count; ++l) {
        const int done = reduceGroupsSsse3(lines[l], table, 2 * doubleGroups, table.target / 8, outs[l]);
        reduceColumnsScalar(lines[l], table, done, outs[l]);
    }
}

// Sixteen outputs per 256-bit half are too few for AVX-512: with a byte
// permute (VBMI) one 64-byte window feeds 32 outputs at once, and each
// pair of taps costs a permute, a multiply-add and an add.
__attribute__((target("avx512f,avx512bw,avx512vbmi"))) void reduceColumnsAvx512Vbmi(const std::uint8_t *const *lines,
                                                                                     int count,
                                                                                     const ColumnTable &table,
                                                                                     std::uint8_t *const *outs)
{
    if (!table.wide || table.pairs > 4) {
        reduceColumnsAvx2(lines, count, table, outs);
        return;
    }
    const __m512i round = _mm512_set1_epi16(ColumnWeightTotal / 2);
    const int wideGroups = static_cast<int>(table.wideWindows.size());
    const std::uint8_t *lanes = table.wideLanes.data();
    for (int g = 0; g < wideGroups; ++g) {
        __m512i indexes[4], weights[4];
        for (int k = 0; k < table.pairs; ++k, lanes += 128) {
            indexes[k] = _mm512_loadu_si512(lanes);
            weights[k] = _mm512_loadu_si512(lanes + 64);
        }
        const int window = table.wideWindows[g];
        for (int l = 0; l < count; ++l) {
            const __m512i samples = _mm512_loadu_si512(lines[l] + window);
            __m512i sum = round;
            // The zero-masking forms: the plain ones start from an
            // undefined register, which GCC 12 warns about.
            for (int k = 0; k < table.pairs; ++k)
                sum = _mm512_add_epi16(
                    sum, _mm512_maddubs_epi16(_mm512_maskz_permutexvar_epi8(~__mmask64{0}, indexes[k], samples),
                                              weights[k]));
            // The weights add up to 64: every sum shifted fits a byte.
            _mm256_storeu_si256(reinterpret_cast<__m256i *>(outs[l] + table.wideOutputs[g]),
                                _mm512_maskz_cvtepi16_epi8(~__mmask32{0}, _mm512_srli_epi16(sum, ColumnShift)));
        }
    }
}

bool cpuHasAvx512Vbmi()
{
    __builtin_cpu_init();
    return __builtin_cpu_supports("avx512vbmi");
}

bool cpuHasSsse3()
{
    __builtin_cpu_init();
    return __builtin_cpu_supports("ssse3");
}

__attribute__((target("avx2"))) void halveLumaRowAvx2(const std::uint8_t *a, const std::uint8_t *b, int halfWidth,
                                                      std::uint8_t *out)
{
    const __m256i ones = _mm256_set1_epi8(1);
    const __m256i two = _mm256_set1_epi16(2);
    int x = 0;
    for (; x + 32 <= halfWidth; x += 32) {
        __m256i sums[2];
        for (int half = 0; half < 2; ++half) {
            const __m256i ra = _mm256_loadu_si256(reinterpret_cast<const __m256i *>(a + 2 * x + 32 * half));
            const __m256i rb = _mm256_loadu_si256(reinterpret_cast<const __m256i *>(b + 2 * x + 32 * half));
            // Neighbouring bytes added in pairs.
            const __m256i pairs = _mm256_add_epi16(_mm256_maddubs_epi16(ra, ones), _mm256_maddubs_epi16(rb, ones));
            sums[half] = _mm256_srli_epi16(_mm256_add_epi16(pairs, two), 2);
        }
        _mm256_storeu_si256(reinterpret_cast<__m256i *>(out + x),
                            _mm256_permute4x64_epi64(_mm256_packus_epi16(sums[0], sums[1]), 0xD8));
    }
    halveLumaScalar(a, b, x, halfWidth, out);
}

void halveLumaRow(const std::uint8_t *a, const std::uint8_t *b, int halfWidth, std::uint8_t *out)
{
    const __m128i low = _mm_set1_epi16(0x00FF);
    const __m128i two = _mm_set1_epi16(2);
    int x = 0;
    for (; x + 16 <= halfWidth; x += 16) {
        __m128i sums[2];
        for (int half = 0; half < 2; ++half) {
            const __m128i ra = _mm_loadu_si128(reinterpret_cast<const __m128i *>(a + 2 * x + 16 * half));
            const __m128i rb = _mm_loadu_si128(reinterpret_cast<const __m128i *>(b + 2 * x + 16 * half));
            const __m128i pa = _mm_add_epi16(_mm_and_si128(ra, low), _mm_srli_epi16(ra, 8));
            const __m128i pb = _mm_add_epi16(_mm_and_si128(rb, low), _mm_srli_epi16(rb, 8));
            sums[half] = _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(pa, pb), two), 2);
        }
        _mm_storeu_si128(reinterpret_cast<__m128i *>(out + x), _mm_packus_epi16(sums[0], sums[1]));
    }
    halveLumaScalar(a, b, x, halfWidth, out);
}

// Eight pixels of full-resolution Y, U, V to 8-bit R, G, B (in the low
// halves), with the arithmetic of the 4:2:0 kernels.
struct Rgb8
{
    __m128i r, g, b;
};

inline Rgb8 yuv444ToRgb8(const std::uint8_t *y, const std::uint8_t *u, const std::uint8_t *v)
{
    const __m128i zero = _mm_setzero_si128();
    const __m128i bias = _mm_set1_epi16(128);
    const __m128i cu =
        _mm_sub_epi16(_mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i *>(u)), zero), bias);
    const __m128i cv =
        _mm_sub_epi16(_mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i *>(v)), zero), bias);
    const __m128i luma = _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i *>(y)), zero);
    const __m128i red = _mm_add_epi16(cv, _mm_mulhi_epi16(cv, _mm_set1_epi16(103 * 256)));
    const __m128i green = _mm_sub_epi16(
        _mm_srai_epi16(
            _mm_add_epi16(_mm_mullo_epi16(cu, _mm_set1_epi16(-88)), _mm_mullo_epi16(cv, _mm_set1_epi16(73))), 8),
        cv);
    const __m128i blue = _mm_add_epi16(cu, _mm_srai_epi16(_mm_mullo_epi16(cu, _mm_set1_epi16(198)), 8));
    return {_mm_packus_epi16(_mm_add_epi16(luma, red), zero), _mm_packus_epi16(_mm_add_epi16(luma, green), zero),
            _mm_packus_epi16(_mm_add_epi16(luma, blue), zero)};
}

void convertRow444To32(const std::uint8_t *y, const std::uint8_t *u, const std::uint8_t *v, int width,
                       std::uint32_t *out)
{
    const __m128i opaque = _mm_set1_epi8(static_cast<char>(0xFF));
    int x = 0;
    for (; x + 8 <= width; x += 8) {
        const Rgb8 c = yuv444ToRgb8(y + x, u + x, v + x);
        // Memory order B, G, R, A: the 32-bit value 0xAARRGGBB.
        const __m128i blueGreen = _mm_unpacklo_epi8(c.b, c.g);
        const __m128i redAlpha = _mm_unpacklo_epi8(c.r, opaque);
        _mm_storeu_si128(reinterpret_cast<__m128i *>(out + x), _mm_unpacklo_epi16(blueGreen, redAlpha));
        _mm_storeu_si128(reinterpret_cast<__m128i *>(out + x + 4), _mm_unpackhi_epi16(blueGreen, redAlpha));
    }
    convertRow444To32Scalar(y, u, v, x, width, out);
}

__attribute__((target("avx2"))) inline __m256i widenBytes(const std::uint8_t *p)
{
    return _mm256_cvtepu8_epi16(_mm_loadu_si128(reinterpret_cast<const __m128i *>(p)));
}

__attribute__((target("avx2"))) void convertRow444To32Avx2(const std::uint8_t *y, const std::uint8_t *u,
                                                           const std::uint8_t *v, int width, std::uint32_t *out)
{
    const __m256i zero = _mm256_setzero_si256();
    const __m256i bias = _mm256_set1_epi16(128);
    const __m256i opaque = _mm256_set1_epi8(static_cast<char>(0xFF));
    if (width < 16) {
        convertRow444To32Scalar(y, u, v, 0, width, out);
        return;
    }
    // The last 16 pixels overlap the block before when the row is not a
    // multiple of 16 (see the AVX-512 kernel).
    for (int x = 0; x < width; x += 16) {
        x = std::min(x, width - 16);
        const __m256i cu = _mm256_sub_epi16(widenBytes(u + x), bias);
        const __m256i cv = _mm256_sub_epi16(widenBytes(v + x), bias);
        const __m256i luma = widenBytes(y + x);
        const __m256i red = _mm256_add_epi16(cv, _mm256_mulhi_epi16(cv, _mm256_set1_epi16(103 * 256)));
        const __m256i green = _mm256_sub_epi16(
            _mm256_srai_epi16(_mm256_add_epi16(_mm256_mullo_epi16(cu, _mm256_set1_epi16(-88)),
                                               _mm256_mullo_epi16(cv, _mm256_set1_epi16(73))),
                              8),
            cv);
        const __m256i blue = _mm256_add_epi16(cu, _mm256_srai_epi16(_mm256_mullo_epi16(cu, _mm256_set1_epi16(198)), 8));
        // Per 128-bit half: eight pixels' bytes in the low half.
        const __m256i r8 = _mm256_packus_epi16(_mm256_add_epi16(luma, red), zero);
        const __m256i g8 = _mm256_packus_epi16(_mm256_add_epi16(luma, green), zero);
        const __m256i b8 = _mm256_packus_epi16(_mm256_add_epi16(luma, blue), zero);
        const __m256i blueGreen = _mm256_unpacklo_epi8(b8, g8);
        const __m256i redAlpha = _mm256_unpacklo_epi8(r8, opaque);
        const __m256i low = _mm256_unpacklo_epi16(blueGreen, redAlpha);   // pixels 0-3 | 8-11
        const __m256i high = _mm256_unpackhi_epi16(blueGreen, redAlpha);  // pixels 4-7 | 12-15
        _mm256_storeu_si256(reinterpret_cast<__m256i *>(out + x), _mm256_permute2x128_si256(low, high, 0x20));
        _mm256_storeu_si256(reinterpret_cast<__m256i *>(out + x + 8), _mm256_permute2x128_si256(low, high, 0x31));
    }
}

void convertRow444To565(const std::uint8_t *y, const std::uint8_t *u, const std::uint8_t *v, int width,
                        std::uint16_t *out)
{
    int x = 0;
    for (; x + 8 <= width; x += 8) {
        const Rgb8 c = yuv444ToRgb8(y + x, u + x, v + x);
        const __m128i high = _mm_or_si128(_mm_and_si128(c.r, _mm_set1_epi8(static_cast<char>(0xF8))),
                                          _mm_and_si128(_mm_srli_epi16(c.g, 5), _mm_set1_epi8(0x07)));
        const __m128i low = _mm_or_si128(_mm_and_si128(_mm_slli_epi16(c.g, 3), _mm_set1_epi8(static_cast<char>(0xE0))),
                                         _mm_and_si128(_mm_srli_epi16(c.b, 3), _mm_set1_epi8(0x1F)));
        _mm_storeu_si128(reinterpret_cast<__m128i *>(out + x), _mm_unpacklo_epi8(low, high));
    }
    convertRow444To565Scalar(y, u, v, x, width, out);
}

// AVX-512: the AVX2 kernels on 512-bit vectors (the byte unpacks, packs and
// multiply-adds work per 128-bit lane alike, so the lane bookkeeping is the
// same); each hands its last columns to the AVX2 kernel.
__attribute__((target("avx512f,avx512bw"))) void halveLumaRowAvx512(const std::uint8_t *a, const std::uint8_t *b,
                                                                    int halfWidth, std::uint8_t *out)
{
    const __m512i ones = _mm512_set1_epi8(1);
    const __m512i two = _mm512_set1_epi16(2);
    // After packing, 128-bit lane i holds eight sums of the first vector's
    // lane i and eight of the second's: put the first vector's back in front.
    const __m512i order = _mm512_setr_epi64(0, 2, 4, 6, 1, 3, 5, 7);
    int x = 0;
    for (; x + 64 <= halfWidth; x += 64) {
        __m512i sums[2];
        for (int half = 0; half < 2; ++half) {
            const __m512i ra = _mm512_loadu_si512(a + 2 * x + 64 * half);
            const __m512i rb = _mm512_loadu_si512(b + 2 * x + 64 * half);
            const __m512i pairs = _mm512_add_epi16(_mm512_maddubs_epi16(ra, ones), _mm512_maddubs_epi16(rb, ones));
            sums[half] = _mm512_srli_epi16(_mm512_add_epi16(pairs, two), 2);
        }
        const __m512i packed = _mm512_packus_epi16(sums[0], sums[1]);
        _mm512_storeu_si512(out + x, _mm512_permutex2var_epi64(packed, order, packed));
    }
    halveLumaRowAvx2(a + 2 * x, b + 2 * x, halfWidth - x, out + x);
}

__attribute__((target("avx512f,avx512bw"))) void averageRowsAvx512(const std::uint8_t *const *taps,
                                                                   const std::uint16_t *weights, int count, int width,
                                                                   std::uint8_t *line)
{
    const WeightedRowPairs pairs(taps, weights, count);
    if (!pairs.fits) {
        averageRowsScalar(taps, weights, count, 0, width, line);
        return;
    }
    const std::uint8_t *const *rows = pairs.rows;
    __m512i factors[WeightedRowPairs::MaxRows / 2];
    for (int p = 0; p < pairs.pairs(); ++p)
        factors[p] = _mm512_set1_epi16(pairs.factors[p]);
    const __m512i round = _mm512_set1_epi16(RowWeightTotal / 2);
    int x = 0;
    for (; x + 64 <= width; x += 64) {
        __m512i low = round, high = round;
        for (int p = 0; p < pairs.pairs(); ++p) {
            const __m512i a = _mm512_loadu_si512(rows[2 * p] + x);
            const __m512i b = _mm512_loadu_si512(rows[2 * p + 1] + x);
            low = _mm512_add_epi16(low, _mm512_maddubs_epi16(_mm512_unpacklo_epi8(a, b), factors[p]));
            high = _mm512_add_epi16(high, _mm512_maddubs_epi16(_mm512_unpackhi_epi8(a, b), factors[p]));
        }
        _mm512_storeu_si512(line + x,
                            _mm512_packus_epi16(_mm512_srli_epi16(low, RowShift), _mm512_srli_epi16(high, RowShift)));
    }
    const std::uint8_t *rest[WeightedRowPairs::MaxRows];
    for (int r = 0; r < pairs.count; ++r)
        rest[r] = rows[r] + x;
    averageRowsAvx2(rest, pairs.weights, pairs.count, width - x, line + x);
}

__attribute__((target("avx512f,avx512bw"))) inline __m512i widenBytes512(const std::uint8_t *p)
{
    return _mm512_cvtepu8_epi16(_mm256_loadu_si256(reinterpret_cast<const __m256i *>(p)));
}

__attribute__((target("avx512f,avx512bw"))) void convertRow444To32Avx512(const std::uint8_t *y, const std::uint8_t *u,
                                                                         const std::uint8_t *v, int width,
                                                                         std::uint32_t *out)
{
    const __m512i zero = _mm512_setzero_si512();
    const __m512i bias = _mm512_set1_epi16(128);
    const __m512i opaque = _mm512_set1_epi8(static_cast<char>(0xFF));
    // 128-bit lane i of the unpacked vectors holds pixels 8i to 8i + 3 (low)
    // and 8i + 4 to 8i + 7 (high): interleave the lanes back into order.
    const __m512i firstHalf = _mm512_setr_epi64(0, 1, 8, 9, 2, 3, 10, 11);
    const __m512i secondHalf = _mm512_setr_epi64(4, 5, 12, 13, 6, 7, 14, 15);
    if (width < 32) {
        convertRow444To32Avx2(y, u, v, width, out);
        return;
    }
    // A row that is not a multiple of 32 pixels ends with the last 32,
    // overlapping the block before: those pixels come out the same twice,
    // which costs less than a scalar tail.
    for (int x = 0; x < width; x += 32) {
        x = std::min(x, width - 32);
        const __m512i cu = _mm512_sub_epi16(widenBytes512(u + x), bias);
        const __m512i cv = _mm512_sub_epi16(widenBytes512(v + x), bias);
        const __m512i luma = widenBytes512(y + x);
        const __m512i red = _mm512_add_epi16(cv, _mm512_mulhi_epi16(cv, _mm512_set1_epi16(103 * 256)));
        const __m512i green = _mm512_sub_epi16(
            _mm512_srai_epi16(_mm512_add_epi16(_mm512_mullo_epi16(cu, _mm512_set1_epi16(-88)),
                                               _mm512_mullo_epi16(cv, _mm512_set1_epi16(73))),
                              8),
            cv);
        const __m512i blue = _mm512_add_epi16(cu, _mm512_srai_epi16(_mm512_mullo_epi16(cu, _mm512_set1_epi16(198)), 8));
        const __m512i r8 = _mm512_packus_epi16(_mm512_add_epi16(luma, red), zero);
        const __m512i g8 = _mm512_packus_epi16(_mm512_add_epi16(luma, green), zero);
        const __m512i b8 = _mm512_packus_epi16(_mm512_add_epi16(luma, blue), zero);
        const __m512i blueGreen = _mm512_unpacklo_epi8(b8, g8);
        const __m512i redAlpha = _mm512_unpacklo_epi8(r8, opaque);
        const __m512i low = _mm512_unpacklo_epi16(blueGreen, redAlpha);
        const __m512i high = _mm512_unpackhi_epi16(blueGreen, redAlpha);
        _mm512_storeu_si512(out + x, _mm512_permutex2var_epi64(low, firstHalf, high));
        _mm512_storeu_si512(out + x + 16, _mm512_permutex2var_epi64(low, secondHalf, high));
    }
}
#else
void halveLumaRow(const std::uint8_t *a, const std::uint8_t *b, int halfWidth, std::uint8_t *out)
{
    halveLumaScalar(a, b, 0, halfWidth, out);
}

void convertRow444To32(const std::uint8_t *y, const std::uint8_t *u, const std::uint8_t *v, int width,
                       std::uint32_t *out)
{
    convertRow444To32Scalar(y, u, v, 0, width, out);
}

void convertRow444To565(const std::uint8_t *y, const std::uint8_t *u, const std::uint8_t *v, int width,
                        std::uint16_t *out)
{
    convertRow444To565Scalar(y, u, v, 0, width, out);
}
#endif

// The kernels of the scaled conversion for one instruction set.
struct ScaledKernels
{
    const char *name;
    AverageRows averageRows;
    ReduceColumns reduceColumns;
    HalveLumaRow halveLumaRow;
    ConvertRow32 convertRow32;
};

// Every set this processor can run, the fastest last.
std::vector<ScaledKernels> scaledKernelSets()
{
    std::vector<ScaledKernels> sets{{"Portable", averageRowsPortable, reduceColumnsPortable, halveLumaRow,
                                     convertRow444To32}};
#ifdef HOME_VIDEO_X86
    sets.front().name = "Sse2";
    if (cpuHasSsse3())
        sets.push_back({"Ssse3", averageRowsPortable, reduceColumnsSsse3, halveLumaRow, convertRow444To32});
    if (cpuHasAvx2())
        sets.push_back({"Avx2", averageRowsAvx2, reduceColumnsAvx2, halveLumaRowAvx2, convertRow444To32Avx2});
    if (cpuHasAvx2() && cpuHasAvx512())
        sets.push_back(
            {"Avx512", averageRowsAvx512, reduceColumnsAvx2, halveLumaRowAvx512, convertRow444To32Avx512});
    if (cpuHasAvx2() && cpuHasAvx512() && cpuHasAvx512Vbmi())
        sets.push_back({"Avx512Vbmi", averageRowsAvx512, reduceColumnsAvx512Vbmi, halveLumaRowAvx512,
                        convertRow444To32Avx512});
#endif
    return sets;
}

const ScaledKernels &fastestScaledKernels()
{
    static const ScaledKernels fastest = scaledKernelSets().back();
    return fastest;
}

// Working memory of the scaled conversion, kept between pictures (all
// pictures of a camera are converted on the same thread).
struct ScaleScratch
{
    // Halved luma rows, made as the output rows come to need them: a ring of
    // as many rows as one output row reads.
    std::vector<std::uint8_t> halfLuma;
    std::vector<std::uint8_t> lines;
    std::vector<std::uint8_t> rows;
    std::vector<const std::uint8_t *> lumaTaps, chromaTaps[2];
    // The taps of the last picture's scaling; a camera's pictures are all
    // scaled alike, so they are made once.
    struct Key
    {
        int width = 0, height = 0, outWidth = 0, outHeight = 0;
        bool turn = false;
        bool operator==(const Key &) const = default;
    } key;
    AxisTaps lumaRows, chromaRows;
    ColumnTable lumaColumns, chromaColumns;
};

// The rows [first, first + count) of a plane.
void planeRows(const std::uint8_t *plane, std::ptrdiff_t stride, int first, int count, const std::uint8_t **rows)
{
    for (int k = 0; k < count; ++k)
        rows[k] = plane + static_cast<std::ptrdiff_t>(first + k) * stride;
}

bool convertScaled(int width, int height, const Yuv420Planes &planes, int outWidth, int outHeight, bool turn,
                   bool rgb32, void *out, const ScaledKernels &kernels = fastestScaledKernels())
{
    if (width < 2 || height < 2 || width % 2 != 0 || height % 2 != 0 || outWidth < 1 || outHeight < 1
        || outWidth > width || outHeight > height || !out
        || !validArguments(width, height, planes, static_cast<const std::uint16_t *>(out)))
        return false;
    const int chromaWidth = width / 2;
    const int chromaHeight = height / 2;
    thread_local ScaleScratch scratch;

    // Luma as the passes read it: averaged over 2x2 blocks at half size or
    // less, else as it is.
    const bool halve = 2 * outWidth <= width && 2 * outHeight <= height;
    const int lumaWidth = halve ? chromaWidth : width;
    const int lumaHeight = halve ? chromaHeight : height;
    const ScaleScratch::Key key{width, height, outWidth, outHeight, turn};
    if (!(scratch.key == key)) {
        scratch.key = key;
        scratch.lumaRows = areaTaps(lumaHeight, outHeight, RowWeightTotal);
        scratch.lumaColumns = columnTable(lumaWidth, outWidth, turn);
        // Halved luma lies on the chroma's grid: the same taps.
        scratch.chromaRows = halve ? AxisTaps{} : areaTaps(chromaHeight, outHeight, RowWeightTotal);
        scratch.chromaColumns = halve ? ColumnTable{} : columnTable(chromaWidth, outWidth, turn);
    }
    const AxisTaps &lumaRows = scratch.lumaRows;
    const ColumnTable &lumaColumns = scratch.lumaColumns;
    const AxisTaps &chromaRows = halve ? lumaRows : scratch.chromaRows;
    const ColumnTable &chromaColumns = halve ? lumaColumns : scratch.chromaColumns;

    // An output row reads the rows [first, first + taps); first never goes
    // down from one output row to the next, so a ring of `taps` halved rows
    // holds every row still to be read once the new ones are made.
    const int ring = lumaRows.taps;
    int halvedUpTo = 0; // rows below this one are made (or never needed)
    if (halve)
        scratch.halfLuma.resize(static_cast<std::size_t>(ring) * chromaWidth);
    const HalveLumaRow halveRow = kernels.halveLumaRow;
    const auto halvedRow = [&](int row) {
        return scratch.halfLuma.data() + static_cast<std::size_t>(row % ring) * chromaWidth;
    };

    // The averaged rows of Y, U and V, with room for the vector loads past
    // their ends.
    const std::size_t lineBytes = static_cast<std::size_t>(lumaWidth) + RowPadding;
    scratch.lines.resize(3 * lineBytes);
    std::uint8_t *const lines[3] = {scratch.lines.data(), scratch.lines.data() + lineBytes,
                                    scratch.lines.data() + 2 * lineBytes};
    const int rowBytes = (outWidth + 15) & ~15;
    scratch.rows.resize(3 * static_cast<std::size_t>(rowBytes));
    std::uint8_t *const yuv[3] = {scratch.rows.data(), scratch.rows.data() + rowBytes,
                                  scratch.rows.data() + 2 * rowBytes};
    scratch.lumaTaps.resize(lumaRows.taps);
    for (auto &taps : scratch.chromaTaps)
        taps.resize(chromaRows.taps);
    const AverageRows averageRows = kernels.averageRows;
    const ReduceColumns reduceColumns = kernels.reduceColumns;
    const ConvertRow32 convertRow32 = kernels.convertRow32;
    for (int o = 0; o < outHeight; ++o) {
        const int lumaFirst = lumaRows.first[o];
        if (halve) {
            for (int row = std::max(halvedUpTo, lumaFirst); row < lumaFirst + lumaRows.taps; ++row) {
                const std::uint8_t *a = planes.y + static_cast<std::ptrdiff_t>(2 * row) * planes.yStride;
                halveRow(a, a + planes.yStride, chromaWidth, halvedRow(row));
            }
            halvedUpTo = std::max(halvedUpTo, lumaFirst + lumaRows.taps);
            for (int k = 0; k < lumaRows.taps; ++k)
                scratch.lumaTaps[k] = halvedRow(lumaFirst + k);
        } else {
            planeRows(planes.y, planes.yStride, lumaFirst, lumaRows.taps, scratch.lumaTaps.data());
        }
        averageRows(scratch.lumaTaps.data(), &lumaRows.weights[static_cast<std::size_t>(o) * lumaRows.taps],
                    lumaRows.taps, lumaWidth, lines[0]);
        const std::uint16_t *rowWeights = &chromaRows.weights[static_cast<std::size_t>(o) * chromaRows.taps];
        planeRows(planes.u, planes.uStride, chromaRows.first[o], chromaRows.taps, scratch.chromaTaps[0].data());
        planeRows(planes.v, planes.vStride, chromaRows.first[o], chromaRows.taps, scratch.chromaTaps[1].data());
        averageRows(scratch.chromaTaps[0].data(), rowWeights, chromaRows.taps, chromaWidth, lines[1]);
        averageRows(scratch.chromaTaps[1].data(), rowWeights, chromaRows.taps, chromaWidth, lines[2]);
        if (halve) {
            // One table for all three.
            reduceColumns(lines, 3, lumaColumns, yuv);
        } else {
            reduceColumns(lines, 1, lumaColumns, yuv);
            reduceColumns(lines + 1, 2, chromaColumns, yuv + 1);
        }
        const std::size_t outRow = static_cast<std::size_t>(turn ? outHeight - 1 - o : o);
        if (rgb32)
            convertRow32(yuv[0], yuv[1], yuv[2], outWidth, static_cast<std::uint32_t *>(out) + outRow * outWidth);
        else
            convertRow444To565(yuv[0], yuv[1], yuv[2], outWidth, static_cast<std::uint16_t *>(out) + outRow * outWidth);
    }
    return true;
}

} // namespace

bool Yuv420ToRgb565Scaled(int width, int height, const Yuv420Planes &planes, int outWidth, int outHeight, bool turn,
                          std::uint16_t *rgb)
{
    return convertScaled(width, height, planes, outWidth, outHeight, turn, false, rgb);
}

bool Yuv420ToRgb32Scaled(int width, int height, const Yuv420Planes &planes, int outWidth, int outHeight, bool turn,
                         std::uint32_t *rgb)
{
    return convertScaled(width, height, planes, outWidth, outHeight, turn, true, rgb);
}

namespace home::video {

std::vector<Yuv420ToRgb32ScaledImplementation> yuv420ToRgb32ScaledImplementations()
{
    std::vector<Yuv420ToRgb32ScaledImplementation> all;
    for (const ScaledKernels &kernels : scaledKernelSets()) {
        all.push_back({kernels.name, [kernels](int width, int height, const Yuv420Planes &planes, int outWidth,
                                               int outHeight, bool turn, std::uint32_t *rgb) {
                           return convertScaled(width, height, planes, outWidth, outHeight, turn, true, rgb, kernels);
                       }});
    }
    return all;
}

} // namespace home::video
