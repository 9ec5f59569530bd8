#pragma once
// Planar YUV 4:2:0 to 16-bit RGB 5-6-5 in the byte order QImage::Format_RGB16
// reads. The input holds width*height Y samples, then (width/2)*(height/2) U
// samples, then as many V samples (integer divisions). Each pixel takes the
// chroma of its 2x2 block; the last column of an odd width and the last row
// of an odd height reuse the last chroma column and row, and a picture one
// pixel wide or high has no chroma at all and comes out grey (U = V = 128).
// The output is width*height pixels, row by row, without padding.
// Yuv420ToRgb565Scaled and Yuv420ToRgb32Scaled convert a picture scaled down
// to the size it is shown at.
#include <cstdint>
#include <functional>
#include <vector>

// Fastest conversion this processor runs; bit-exact with the reference.
void Yuv420ToRgb565(int width, int height, const std::uint8_t *yuv, std::uint16_t *rgb);

// The three planes of a YUV 4:2:0 picture wherever they lie, each row
// `stride` bytes apart (a decoder pads its rows): rows of width Y samples,
// and (height/2) rows of width/2 U and V samples.
struct Yuv420Planes
{
    const std::uint8_t *y = nullptr;
    const std::uint8_t *u = nullptr;
    const std::uint8_t *v = nullptr;
    int yStride = 0;
    int uStride = 0;
    int vStride = 0;

    // The packed layout described above.
    static Yuv420Planes Packed(int width, int height, const std::uint8_t *yuv);
};

// How the output reaches memory. Streaming writes it past the caches: for a
// picture far larger than the cache that nothing reads soon (a slot of the
// video view waits for the next frame tick), it spares reading every output
// line into the cache first and keeps the decoder's data cached.
enum class Rgb565Store { Cached, Streaming };

// The same conversion from planes with padded rows; the output stays packed.
// Planes with a stride below their row length are refused (nothing written).
void Yuv420ToRgb565(int width, int height, const Yuv420Planes &planes, std::uint16_t *rgb,
                    Rgb565Store store = Rgb565Store::Cached);

// The conversion scaled down to outWidth x outHeight, for a picture shown
// smaller than it is: each output pixel takes the Y, U and V averaged over the
// source area it covers (fractional weights at the edges), then is converted
// with the formula below, so only output pixels are converted. With `turn` the
// output is turned by 180 degrees in the same pass. Needs an even width and
// height and an output no larger than the picture in either direction; false
// (nothing written) otherwise. The output is packed, outWidth pixels per row.
bool Yuv420ToRgb565Scaled(int width, int height, const Yuv420Planes &planes, int outWidth, int outHeight, bool turn,
                          std::uint16_t *rgb);
// The same with 32-bit pixels 0xFFRRGGBB (QImage::Format_RGB32, what a
// window's backing store holds, so that painting them is a plain copy),
// with the full 8 bits of each colour.
bool Yuv420ToRgb32Scaled(int width, int height, const Yuv420Planes &planes, int outWidth, int outHeight, bool turn,
                         std::uint32_t *rgb);

// Plain per-pixel conversion, kept as the reference the fast paths must match.
void Yuv420ToRgb565Reference(int width, int height, const std::uint8_t *yuv, std::uint16_t *rgb);

// One pixel: R = (256Y + 359(V-128)) >> 8, G = (256Y - 88(U-128) - 183(V-128)) >> 8,
// B = (256Y + 454(U-128)) >> 8, each clamped to 0..255, packed as RGB 5-6-5.
std::uint16_t YuvToRgb565Pixel(int y, int u, int v);
// The same R, G and B as 0xFFRRGGBB.
std::uint32_t YuvToRgb32Pixel(int y, int u, int v);

namespace home::video {

using Yuv420ToRgb565Function = void (*)(int, int, const std::uint8_t *, std::uint16_t *);

struct Yuv420ToRgb565Implementation
{
    const char *name;
    Yuv420ToRgb565Function convert;
};

// Every implementation this processor can run, the reference first; tests
// check each against the reference.
std::vector<Yuv420ToRgb565Implementation> yuv420ToRgb565Implementations();

// The scaled 32-bit conversion with each set of kernels this processor can
// run (Yuv420ToRgb32Scaled uses the last, the fastest); tests check that
// they all agree.
struct Yuv420ToRgb32ScaledImplementation
{
    const char *name;
    std::function<bool(int width, int height, const Yuv420Planes &planes, int outWidth, int outHeight, bool turn,
                       std::uint32_t *rgb)>
        convert;
};
std::vector<Yuv420ToRgb32ScaledImplementation> yuv420ToRgb32ScaledImplementations();

} // namespace home::video
