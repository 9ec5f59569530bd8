#include "Yuv420ToRgb565.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
#include <new>
#include <ostream>
#include <random>
#include <string>
#include <tuple>
#include <vector>

namespace home::video {
// Readable test parameters in failure messages and ctest names.
void PrintTo(const Yuv420ToRgb565Implementation &impl, std::ostream *os)
{
    *os << impl.name;
}
} // namespace home::video

namespace {

using home::video::Yuv420ToRgb565Implementation;
using home::video::yuv420ToRgb565Implementations;

// ---- One pixel ------------------------------------------------------------

struct PixelCase
{
    const char *name;
    int y, u, v;
    std::uint16_t expected;
};

void PrintTo(const PixelCase &c, std::ostream *os)
{
    *os << c.name;
}

class Rgb565Pixel : public ::testing::TestWithParam<PixelCase>
{
};

TEST_P(Rgb565Pixel, FollowsTheIntegerFormula)
{
    const PixelCase &c = GetParam();
    EXPECT_EQ(YuvToRgb565Pixel(c.y, c.u, c.v), c.expected)
        << "Y=" << c.y << " U=" << c.u << " V=" << c.v;
}

// Expected values worked out by hand from
//   R = (256Y + 359(V-128)) >> 8, G = (256Y - 88(U-128) - 183(V-128)) >> 8,
//   B = (256Y + 454(U-128)) >> 8, clamped, packed R5 G6 B5.
INSTANTIATE_TEST_SUITE_P(
    Formula, Rgb565Pixel,
    ::testing::Values(
        PixelCase{"MidGrey", 128, 128, 128, 0x8410},
        PixelCase{"Black", 0, 128, 128, 0x0000},
        PixelCase{"White", 255, 128, 128, 0xFFFF},
        // R = -180 -> 0, G = 34688 >> 8 = 135 -> 33 << 5, B = -227 -> 0.
        PixelCase{"AllZeroClampsRedAndBlueLow", 0, 0, 0, 0x0420},
        // R = 110873 >> 8 = 433 -> 255, G = 30863 >> 8 = 120 -> 30 << 5, B = 480 -> 255.
        PixelCase{"AllMaxClampsRedAndBlueHigh", 255, 255, 255, 0xFBDF},
        // R = (25600 + 359*-28) >> 8 = 15548 >> 8 = 60, G = (25600 + 88*28 + 183*28) >> 8
        // = 33188 >> 8 = 129, B = (25600 - 454*28) >> 8 = 12888 >> 8 = 50.
        PixelCase{"ChromaBelowBias", 100, 100, 100, (7 << 11) | (32 << 5) | 6},
        // R = (12800 + 359*72) >> 8 = 38648 >> 8 = 150, G = (12800 - 88*-78 - 183*72) >> 8
        // = 6440 >> 8 = 25, B = (12800 + 454*-78) >> 8 = -22612 >> 8 -> 0.
        PixelCase{"RedHue", 50, 50, 200, (18 << 11) | (6 << 5) | 0},
        // G = (2560 - 88*127 - 183*127) >> 8 = -31857 >> 8 -> 0; R = (2560 + 45593) >> 8 = 188,
        // B = (2560 + 57658) >> 8 = 235.
        PixelCase{"GreenClampsLow", 10, 255, 255, (23 << 11) | (0 << 5) | 29},
        // Negative chroma terms that do not clamp: arithmetic shift rounds down.
        // R = (51200 - 359) >> 8 = 198 (198.6), G = (51200 + 88 + 183) >> 8 = 201 (201.05),
        // B = (51200 - 454) >> 8 = 198 (198.2).
        PixelCase{"RoundsDown", 200, 127, 127, (24 << 11) | (50 << 5) | 24}),
    [](const ::testing::TestParamInfo<PixelCase> &info) { return std::string(info.param.name); });

// ---- Picture layout and chroma mapping --------------------------------------

// Builds a planar picture whose chroma samples are all different, so that the
// chroma sample each output pixel took can be read back from its value.
struct Picture
{
    int width, height;
    std::vector<std::uint8_t> yuv;
};

Picture rampPicture(int width, int height)
{
    Picture p{width, height, {}};
    const int chroma = (width / 2) * (height / 2);
    p.yuv.resize(static_cast<std::size_t>(width) * height + 2 * chroma);
    for (int i = 0; i < width * height; ++i)
        p.yuv[i] = static_cast<std::uint8_t>(100 + i);
    for (int i = 0; i < chroma; ++i) {
        p.yuv[width * height + i] = static_cast<std::uint8_t>(40 + 20 * i);         // U
        p.yuv[width * height + chroma + i] = static_cast<std::uint8_t>(220 - 25 * i); // V
    }
    return p;
}

struct LayoutCase
{
    const char *name;
    int width, height;
    // For every pixel, row by row: the index of the chroma sample it uses, or
    // -1 for no chroma (grey).
    std::vector<int> chromaOfPixel;
};

void PrintTo(const LayoutCase &c, std::ostream *os)
{
    *os << c.name;
}

class Rgb565Layout : public ::testing::TestWithParam<std::tuple<LayoutCase, Yuv420ToRgb565Implementation>>
{
};

TEST_P(Rgb565Layout, EachPixelUsesTheChromaOfItsBlock)
{
    const auto &[c, impl] = GetParam();
    const Picture p = rampPicture(c.width, c.height);
    const int chroma = (c.width / 2) * (c.height / 2);
    const std::uint8_t *u = p.yuv.data() + c.width * c.height;
    const std::uint8_t *v = u + chroma;

    std::vector<std::uint16_t> rgb(c.width * c.height + 1, 0xBEEF);
    impl.convert(c.width, c.height, p.yuv.data(), rgb.data());

    ASSERT_EQ(c.chromaOfPixel.size(), static_cast<std::size_t>(c.width * c.height));
    for (int i = 0; i < c.width * c.height; ++i) {
        const int k = c.chromaOfPixel[i];
        const std::uint16_t expected = k < 0 ? YuvToRgb565Pixel(p.yuv[i], 128, 128)
                                             : YuvToRgb565Pixel(p.yuv[i], u[k], v[k]);
        EXPECT_EQ(rgb[i], expected) << "pixel " << i;
    }
    EXPECT_EQ(rgb.back(), 0xBEEF) << "wrote past the picture";
}

const LayoutCase layoutCases[] = {
    {"Even4x4", 4, 4, {0, 0, 1, 1, 0, 0, 1, 1, 2, 2, 3, 3, 2, 2, 3, 3}},
    // The odd last column and row reuse the last chroma column and row.
    {"Odd5x3", 5, 3, {0, 0, 1, 1, 1, 0, 0, 1, 1, 1, 0, 0, 1, 1, 1}},
    {"Odd3x5", 3, 5, {0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1}},
    // One pixel wide or high: the chroma planes are empty.
    {"OneRow", 4, 1, {-1, -1, -1, -1}},
    {"OneColumn", 1, 3, {-1, -1, -1}},
};

std::string implementationName(const Yuv420ToRgb565Implementation &impl)
{
    return impl.name;
}

INSTANTIATE_TEST_SUITE_P(
    Layouts, Rgb565Layout,
    ::testing::Combine(::testing::ValuesIn(layoutCases), ::testing::ValuesIn(yuv420ToRgb565Implementations())),
    [](const auto &info) {
        return std::string(std::get<0>(info.param).name) + "_" + implementationName(std::get<1>(info.param));
    });

// ---- Fast paths against the reference ---------------------------------------

enum class Content { Random, Extremes };

struct SizeCase
{
    int width, height;
    Content content;
};

void PrintTo(const SizeCase &c, std::ostream *os)
{
    *os << c.width << "x" << c.height << (c.content == Content::Random ? " random" : " extremes");
}

class Rgb565MatchesReference
    : public ::testing::TestWithParam<std::tuple<SizeCase, Yuv420ToRgb565Implementation>>
{
};

TEST_P(Rgb565MatchesReference, BitExact)
{
    const auto &[size, impl] = GetParam();
    const std::size_t pixels = static_cast<std::size_t>(size.width) * size.height;
    // Exactly sized input, so that a sanitizer build catches a read past it.
    std::vector<std::uint8_t> yuv(pixels + 2 * static_cast<std::size_t>(size.width / 2) * (size.height / 2));
    std::mt19937 random(static_cast<unsigned>(size.width * 7919 + size.height));
    const std::uint8_t extremes[] = {0, 1, 2, 127, 128, 129, 253, 254, 255};
    for (auto &sample : yuv)
        sample = size.content == Content::Random ? static_cast<std::uint8_t>(random() & 0xFF)
                                                 : extremes[random() % std::size(extremes)];

    std::vector<std::uint16_t> expected(pixels);
    Yuv420ToRgb565Reference(size.width, size.height, yuv.data(), expected.data());
    std::vector<std::uint16_t> actual(pixels + 16, 0xBEEF);
    impl.convert(size.width, size.height, yuv.data(), actual.data());

    for (std::size_t i = 0; i < pixels; ++i)
        ASSERT_EQ(actual[i], expected[i]) << "first difference at x=" << i % size.width << " y=" << i / size.width;
    for (std::size_t i = pixels; i < actual.size(); ++i)
        ASSERT_EQ(actual[i], 0xBEEF) << "wrote past the picture";
}

// Widths around the vector block sizes (16 and 32 pixels), odd sizes, and
// the camera's picture.
const SizeCase sizeCases[] = {
    {1, 1, Content::Random},      {2, 2, Content::Random},     {3, 5, Content::Random},
    {15, 3, Content::Random},     {16, 2, Content::Random},    {17, 9, Content::Random},
    {31, 7, Content::Random},     {32, 4, Content::Random},    {33, 33, Content::Random},
    {65, 3, Content::Random},     {100, 61, Content::Random},  {1279, 719, Content::Random},
    {1280, 720, Content::Random}, {97, 45, Content::Extremes}, {1280, 720, Content::Extremes},
};

// The implementations that are checked against the reference.
std::vector<Yuv420ToRgb565Implementation> fastImplementations()
{
    std::vector<Yuv420ToRgb565Implementation> all = yuv420ToRgb565Implementations();
    all.erase(all.begin()); // the reference itself
    return all;
}

INSTANTIATE_TEST_SUITE_P(
    Pictures, Rgb565MatchesReference,
    ::testing::Combine(::testing::ValuesIn(sizeCases), ::testing::ValuesIn(fastImplementations())),
    [](const auto &info) {
        const SizeCase &s = std::get<0>(info.param);
        return implementationName(std::get<1>(info.param)) + "_" + std::to_string(s.width) + "x"
               + std::to_string(s.height) + (s.content == Content::Random ? "_Random" : "_Extremes");
    });

// Every combination of Y, U and V once: 2x2 blocks with all 65,536 chroma
// pairs, 64 block rows per U value so that each pair meets all 256 Y values.
class Rgb565AllInputs : public ::testing::TestWithParam<Yuv420ToRgb565Implementation>
{
};

TEST_P(Rgb565AllInputs, MatchesPixelFormula)
{
    constexpr int width = 512;               // 256 blocks per row: the V value
    constexpr int chromaHeight = 256 * 64;   // U value, then a group of 4 Y values
    constexpr int height = 2 * chromaHeight;
    constexpr std::size_t pixels = std::size_t(width) * height;
    constexpr std::size_t chroma = std::size_t(width / 2) * chromaHeight;
    std::vector<std::uint8_t> yuv(pixels + 2 * chroma);
    std::uint8_t *u = yuv.data() + pixels;
    std::uint8_t *v = u + chroma;
    for (int cy = 0; cy < chromaHeight; ++cy)
        for (int cx = 0; cx < width / 2; ++cx) {
            const std::size_t at = std::size_t(cy) * (width / 2) + cx;
            u[at] = static_cast<std::uint8_t>(cy / 64);
            v[at] = static_cast<std::uint8_t>(cx);
            const int group = 4 * (cy % 64);
            yuv[std::size_t(2 * cy) * width + 2 * cx] = static_cast<std::uint8_t>(group);
            yuv[std::size_t(2 * cy) * width + 2 * cx + 1] = static_cast<std::uint8_t>(group + 1);
            yuv[std::size_t(2 * cy + 1) * width + 2 * cx] = static_cast<std::uint8_t>(group + 2);
            yuv[std::size_t(2 * cy + 1) * width + 2 * cx + 1] = static_cast<std::uint8_t>(group + 3);
        }

    std::vector<std::uint16_t> rgb(pixels);
    GetParam().convert(width, height, yuv.data(), rgb.data());

    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const std::size_t at = std::size_t(y) * width + x;
            const std::size_t c = std::size_t(y / 2) * (width / 2) + x / 2;
            ASSERT_EQ(rgb[at], YuvToRgb565Pixel(yuv[at], u[c], v[c]))
                << "Y=" << int(yuv[at]) << " U=" << int(u[c]) << " V=" << int(v[c]);
        }
}

INSTANTIATE_TEST_SUITE_P(Implementations, Rgb565AllInputs,
                         ::testing::ValuesIn(yuv420ToRgb565Implementations()),
                         [](const auto &info) { return implementationName(info.param); });

// ---- Output alignment ---------------------------------------------------------

// A pixel buffer whose first pixel lies `offsetPixels` past a cache line,
// with guard pixels on both sides.
class PlacedOutput
{
public:
    static constexpr std::size_t Guard = 64;
    static constexpr std::uint16_t GuardValue = 0xBEEF;

    PlacedOutput(std::size_t pixels, int offsetPixels)
        : m_total(Guard + offsetPixels + pixels + Guard)
        , m_memory(static_cast<std::uint16_t *>(::operator new[](m_total * 2, std::align_val_t{64})))
        , m_pixels(m_memory.get() + Guard + offsetPixels)
        , m_count(pixels)
    {
        std::fill(m_memory.get(), m_memory.get() + m_total, GuardValue);
    }
    std::uint16_t *pixels() const { return m_pixels; }
    bool guardsIntact() const
    {
        for (const std::uint16_t *p = m_memory.get(); p < m_pixels; ++p)
            if (*p != GuardValue)
                return false;
        for (const std::uint16_t *p = m_pixels + m_count; p < m_memory.get() + m_total; ++p)
            if (*p != GuardValue)
                return false;
        return true;
    }

private:
    struct Free
    {
        void operator()(std::uint16_t *p) const { ::operator delete[](p, std::align_val_t{64}); }
    };
    std::size_t m_total;
    std::unique_ptr<std::uint16_t[], Free> m_memory;
    std::uint16_t *m_pixels;
    std::size_t m_count;
};

std::vector<std::uint8_t> randomPlanes(int width, int height, unsigned seed)
{
    std::vector<std::uint8_t> yuv(static_cast<std::size_t>(width) * height
                                  + 2 * static_cast<std::size_t>(width / 2) * (height / 2));
    std::mt19937 random(seed);
    for (auto &sample : yuv)
        sample = static_cast<std::uint8_t>(random() & 0xFF);
    return yuv;
}

struct AlignmentCase
{
    int width, height;
    int offsetPixels; // from a cache line
};

class Rgb565OutputAlignment
    : public ::testing::TestWithParam<std::tuple<AlignmentCase, Yuv420ToRgb565Implementation>>
{
};

// The streaming paths write whole cache lines where both rows of a pair start
// on one, and fall back to ordinary stores elsewhere: every placement of the
// output gives the reference's pixels and nothing outside them.
TEST_P(Rgb565OutputAlignment, SamePixelsWherever)
{
    const auto &[c, impl] = GetParam();
    const std::size_t pixels = static_cast<std::size_t>(c.width) * c.height;
    const std::vector<std::uint8_t> yuv = randomPlanes(c.width, c.height, unsigned(c.width * 31 + c.offsetPixels));
    std::vector<std::uint16_t> expected(pixels);
    Yuv420ToRgb565Reference(c.width, c.height, yuv.data(), expected.data());

    PlacedOutput output(pixels, c.offsetPixels);
    impl.convert(c.width, c.height, yuv.data(), output.pixels());

    for (std::size_t i = 0; i < pixels; ++i)
        ASSERT_EQ(output.pixels()[i], expected[i]) << "first difference at x=" << i % c.width << " y=" << i / c.width;
    EXPECT_TRUE(output.guardsIntact()) << "wrote outside the picture";
}

// Widths whose rows are whole cache lines (multiples of 32 pixels) with
// remainders for each narrower kernel, rows that are not, an odd height, and
// outputs off the cache line.
const AlignmentCase alignmentCases[] = {
    {1280, 720, 0}, {1280, 720, 1}, {1280, 720, 8}, {96, 6, 0},  {224, 5, 0},
    {160, 4, 0},    {176, 4, 0},    {100, 4, 0},    {33, 3, 0}, {64, 2, 16},
};

INSTANTIATE_TEST_SUITE_P(
    Placements, Rgb565OutputAlignment,
    ::testing::Combine(::testing::ValuesIn(alignmentCases), ::testing::ValuesIn(fastImplementations())),
    [](const auto &info) {
        const AlignmentCase &c = std::get<0>(info.param);
        return implementationName(std::get<1>(info.param)) + "_" + std::to_string(c.width) + "x"
               + std::to_string(c.height) + "_offset" + std::to_string(c.offsetPixels);
    });

// ---- Padded input rows -----------------------------------------------------------

struct PaddingCase
{
    int width, height;
    int padding; // bytes after each row of every plane
    Rgb565Store store;
};

void PrintTo(const PaddingCase &c, std::ostream *os)
{
    *os << c.width << "x" << c.height << " padding " << c.padding;
}

class Rgb565PaddedPlanes : public ::testing::TestWithParam<PaddingCase>
{
};

// A decoder's planes: rows `padding` bytes longer than the picture, the
// padding full of values that would show if it were read as samples.
TEST_P(Rgb565PaddedPlanes, GiveThePixelsOfThePackedPicture)
{
    const PaddingCase &c = GetParam();
    const int chromaWidth = c.width / 2;
    const int chromaHeight = c.height / 2;
    const std::vector<std::uint8_t> packed = randomPlanes(c.width, c.height, unsigned(c.width + c.padding));
    const Yuv420Planes source = Yuv420Planes::Packed(c.width, c.height, packed.data());

    const int strides[3] = {c.width + c.padding, chromaWidth + c.padding, chromaWidth + c.padding};
    const int rows[3] = {c.height, chromaHeight, chromaHeight};
    const int rowBytes[3] = {c.width, chromaWidth, chromaWidth};
    const std::uint8_t *from[3] = {source.y, source.u, source.v};
    std::vector<std::uint8_t> padded[3];
    for (int plane = 0; plane < 3; ++plane) {
        padded[plane].assign(static_cast<std::size_t>(strides[plane]) * rows[plane], 0xFF);
        for (int row = 0; row < rows[plane]; ++row)
            std::memcpy(padded[plane].data() + static_cast<std::size_t>(row) * strides[plane],
                        from[plane] + static_cast<std::size_t>(row) * rowBytes[plane], rowBytes[plane]);
    }
    const Yuv420Planes planes{padded[0].data(), padded[1].data(), padded[2].data(),
                              strides[0],       strides[1],       strides[2]};

    const std::size_t pixels = static_cast<std::size_t>(c.width) * c.height;
    std::vector<std::uint16_t> expected(pixels);
    Yuv420ToRgb565Reference(c.width, c.height, packed.data(), expected.data());
    PlacedOutput output(pixels, 0);
    Yuv420ToRgb565(c.width, c.height, planes, output.pixels(), c.store);

    for (std::size_t i = 0; i < pixels; ++i)
        ASSERT_EQ(output.pixels()[i], expected[i]) << "first difference at x=" << i % c.width << " y=" << i / c.width;
    EXPECT_TRUE(output.guardsIntact()) << "wrote outside the picture";
}

INSTANTIATE_TEST_SUITE_P(
    Planes, Rgb565PaddedPlanes,
    ::testing::Values(PaddingCase{1280, 720, 64, Rgb565Store::Streaming}, PaddingCase{1280, 720, 64, Rgb565Store::Cached},
                      PaddingCase{33, 17, 15, Rgb565Store::Streaming}, PaddingCase{1, 3, 7, Rgb565Store::Cached},
                      PaddingCase{5, 1, 3, Rgb565Store::Cached}, PaddingCase{96, 4, 0, Rgb565Store::Streaming}),
    [](const auto &info) {
        const PaddingCase &c = info.param;
        return std::to_string(c.width) + "x" + std::to_string(c.height) + "_padding" + std::to_string(c.padding)
               + (c.store == Rgb565Store::Streaming ? "_Streaming" : "_Cached");
    });

TEST(Rgb565PaddedPlanes, StridesShorterThanARowAreRefused)
{
    const std::vector<std::uint8_t> packed = randomPlanes(8, 4, 1);
    const Yuv420Planes good = Yuv420Planes::Packed(8, 4, packed.data());
    Yuv420Planes shortLuma = good;
    shortLuma.yStride = 7;
    Yuv420Planes shortChroma = good;
    shortChroma.vStride = 3;
    Yuv420Planes noChroma = good;
    noChroma.u = nullptr;
    for (const Yuv420Planes &planes : {shortLuma, shortChroma, noChroma}) {
        std::vector<std::uint16_t> rgb(32, 0xBEEF);
        Yuv420ToRgb565(8, 4, planes, rgb.data());
        EXPECT_TRUE(std::all_of(rgb.begin(), rgb.end(), [](std::uint16_t p) { return p == 0xBEEF; }));
    }
}

// ---- Bad arguments ----------------------------------------------------------

TEST(Rgb565Arguments, EmptyOrNullPicturesWriteNothing)
{
    const std::uint8_t yuv[6] = {10, 20, 30, 40, 50, 60};
    for (const Yuv420ToRgb565Implementation &impl : yuv420ToRgb565Implementations()) {
        std::uint16_t rgb[4] = {1, 2, 3, 4};
        impl.convert(0, 2, yuv, rgb);
        impl.convert(2, -1, yuv, rgb);
        impl.convert(2, 2, nullptr, rgb);
        impl.convert(2, 2, yuv, nullptr);
        EXPECT_EQ(rgb[0], 1) << impl.name;
        EXPECT_EQ(rgb[3], 4) << impl.name;
    }
}

// ---- Scaled down while converting ------------------------------------------------

struct ScaledCase
{
    const char *name;
    int width, height, outWidth, outHeight;
};

void PrintTo(const ScaledCase &c, std::ostream *os)
{
    *os << c.name;
}

class Rgb565Scaled : public ::testing::TestWithParam<ScaledCase>
{
};

// A flat colour stays exactly that colour at any size: the weights of each
// output pixel add up to one whole.
TEST_P(Rgb565Scaled, FlatColourStaysExact)
{
    const ScaledCase &c = GetParam();
    const int lumaSize = c.width * c.height;
    const int chromaSize = (c.width / 2) * (c.height / 2);
    for (const auto &[y, u, v] : {std::tuple{200, 90, 170}, std::tuple{0, 0, 0}, std::tuple{255, 255, 255}}) {
        std::vector<std::uint8_t> yuv(lumaSize + 2 * chromaSize);
        std::fill_n(yuv.begin(), lumaSize, std::uint8_t(y));
        std::fill_n(yuv.begin() + lumaSize, chromaSize, std::uint8_t(u));
        std::fill_n(yuv.begin() + lumaSize + chromaSize, chromaSize, std::uint8_t(v));
        std::vector<std::uint16_t> rgb(c.outWidth * c.outHeight + 1, 0xBEEF);
        ASSERT_TRUE(Yuv420ToRgb565Scaled(c.width, c.height, Yuv420Planes::Packed(c.width, c.height, yuv.data()),
                                         c.outWidth, c.outHeight, true, rgb.data()));
        const std::uint16_t expected = YuvToRgb565Pixel(y, u, v);
        EXPECT_TRUE(std::all_of(rgb.begin(), rgb.end() - 1, [&](std::uint16_t p) { return p == expected; }));
        EXPECT_EQ(rgb.back(), 0xBEEF) << "wrote past the picture";
        std::vector<std::uint32_t> rgb32(c.outWidth * c.outHeight);
        ASSERT_TRUE(Yuv420ToRgb32Scaled(c.width, c.height, Yuv420Planes::Packed(c.width, c.height, yuv.data()),
                                        c.outWidth, c.outHeight, false, rgb32.data()));
        const std::uint32_t expected32 = YuvToRgb32Pixel(y, u, v);
        EXPECT_TRUE(std::all_of(rgb32.begin(), rgb32.end(), [&](std::uint32_t p) { return p == expected32; }));
    }
}

// Each output pixel against the exact average of its source area, in Y, U and
// V, converted with the same formula. At half size or less luma is averaged
// over 2x2 blocks first, by design, so the reference averages the halved
// plane's area there. Every source row and column carries a random level of
// its own (a sample is its row's level plus its column's), so a pass that
// reads a wrong row or column, or puts samples in wrong lanes, is far off;
// and the exact area average of such a plane is the average of the row
// levels over the output row's span plus that of the column levels.
TEST_P(Rgb565Scaled, MatchesTheExactAreaAverage)
{
    const ScaledCase &c = GetParam();
    std::mt19937 random(static_cast<unsigned>(c.width * 7919 + c.height));
    const auto levels = [&](int count) {
        std::vector<double> values(count);
        for (double &v : values)
            v = double(random() % 128);
        return values;
    };
    struct Plane
    {
        std::vector<double> rows, columns;
    };
    const int chromaWidth = c.width / 2, chromaHeight = c.height / 2;
    const Plane planes[3] = {{levels(c.height), levels(c.width)},
                             {levels(chromaHeight), levels(chromaWidth)},
                             {levels(chromaHeight), levels(chromaWidth)}};
    std::vector<std::uint8_t> yuv;
    for (const Plane &plane : planes)
        for (double row : plane.rows)
            for (double column : plane.columns)
                yuv.push_back(static_cast<std::uint8_t>(row + column));

    // Luma levels as the passes see them: neighbours averaged when halved.
    Plane luma = planes[0];
    if (2 * c.outWidth <= c.width && 2 * c.outHeight <= c.height) {
        const auto halved = [](const std::vector<double> &values) {
            std::vector<double> pairs(values.size() / 2);
            for (std::size_t i = 0; i < pairs.size(); ++i)
                pairs[i] = (values[2 * i] + values[2 * i + 1]) / 2;
            return pairs;
        };
        luma = {halved(planes[0].rows), halved(planes[0].columns)};
    }
    // The mean of `values` over output sample o's span, of `target` samples.
    const auto spanMean = [](const std::vector<double> &values, int target, int o) {
        const double source = double(values.size());
        const double begin = o * source / target, end = (o + 1) * source / target;
        double sum = 0;
        for (int i = int(begin); i < int(values.size()) && i < end; ++i)
            sum += values[i] * (std::min<double>(i + 1, end) - std::max<double>(i, begin));
        return sum / (end - begin);
    };

    std::vector<std::uint32_t> rgb(c.outWidth * c.outHeight);
    ASSERT_TRUE(Yuv420ToRgb32Scaled(c.width, c.height, Yuv420Planes::Packed(c.width, c.height, yuv.data()),
                                    c.outWidth, c.outHeight, false, rgb.data()));
    int worst = 0;
    double total = 0;
    // (Every set of kernels gives the same pixels: see the next test.)
    for (int oy = 0; oy < c.outHeight; ++oy)
        for (int ox = 0; ox < c.outWidth; ++ox) {
            int mean[3];
            for (int p = 0; p < 3; ++p) {
                const Plane &plane = p == 0 ? luma : planes[p];
                mean[p] = int(std::lround(spanMean(plane.rows, c.outHeight, oy)
                                          + spanMean(plane.columns, c.outWidth, ox)));
            }
            const std::uint32_t expected = YuvToRgb32Pixel(mean[0], mean[1], mean[2]);
            const std::uint32_t actual = rgb[oy * c.outWidth + ox];
            for (int shift : {0, 8, 16}) {
                const int difference = std::abs(int(expected >> shift & 0xFF) - int(actual >> shift & 0xFF));
                worst = std::max(worst, difference);
                total += difference;
            }
        }
    // Rounding in each pass and weights in 64ths stay within a few steps;
    // a wrong row, column or lane costs tens.
    EXPECT_LE(worst, 8);
    EXPECT_LT(total / (3.0 * rgb.size()), 1.5);
}

// Each instruction set's kernels do the same integer arithmetic: the same
// pixels, upright and turned, whichever this processor runs.
TEST_P(Rgb565Scaled, EveryKernelSetGivesTheSamePixels)
{
    const ScaledCase &c = GetParam();
    const std::vector<std::uint8_t> yuv = randomPlanes(c.width, c.height, 11);
    const Yuv420Planes planes = Yuv420Planes::Packed(c.width, c.height, yuv.data());
    const auto implementations = home::video::yuv420ToRgb32ScaledImplementations();
    ASSERT_FALSE(implementations.empty());
    for (bool turn : {false, true}) {
        std::vector<std::uint32_t> expected(c.outWidth * c.outHeight);
        ASSERT_TRUE(implementations.front().convert(c.width, c.height, planes, c.outWidth, c.outHeight, turn,
                                                    expected.data()));
        for (const auto &implementation : implementations) {
            std::vector<std::uint32_t> rgb(c.outWidth * c.outHeight + 1, 0xDEADBEEF);
            ASSERT_TRUE(implementation.convert(c.width, c.height, planes, c.outWidth, c.outHeight, turn, rgb.data()));
            EXPECT_TRUE(std::equal(expected.begin(), expected.end(), rgb.begin()))
                << implementation.name << (turn ? " turned" : "");
            EXPECT_EQ(rgb.back(), 0xDEADBEEF) << implementation.name << " wrote past the picture";
        }
    }
}

// Turned output is the upright output turned by 180 degrees, pixel for pixel.
TEST_P(Rgb565Scaled, TurnedIsUprightTurned)
{
    const ScaledCase &c = GetParam();
    const std::vector<std::uint8_t> yuv = randomPlanes(c.width, c.height, 5);
    const Yuv420Planes planes = Yuv420Planes::Packed(c.width, c.height, yuv.data());
    const int pixels = c.outWidth * c.outHeight;
    std::vector<std::uint16_t> upright(pixels), turned(pixels);
    ASSERT_TRUE(Yuv420ToRgb565Scaled(c.width, c.height, planes, c.outWidth, c.outHeight, false, upright.data()));
    ASSERT_TRUE(Yuv420ToRgb565Scaled(c.width, c.height, planes, c.outWidth, c.outHeight, true, turned.data()));
    EXPECT_TRUE(std::equal(upright.begin(), upright.end(), turned.rbegin()));
}

// Both pixel formats come from the same 8-bit colours: 5-6-5 keeps their top bits.
TEST_P(Rgb565Scaled, Rgb32HasTheSameColoursInFullBits)
{
    const ScaledCase &c = GetParam();
    const std::vector<std::uint8_t> yuv = randomPlanes(c.width, c.height, 7);
    const Yuv420Planes planes = Yuv420Planes::Packed(c.width, c.height, yuv.data());
    const int pixels = c.outWidth * c.outHeight;
    std::vector<std::uint16_t> rgb565(pixels);
    std::vector<std::uint32_t> rgb32(pixels + 1, 0xDEADBEEF);
    ASSERT_TRUE(Yuv420ToRgb565Scaled(c.width, c.height, planes, c.outWidth, c.outHeight, true, rgb565.data()));
    ASSERT_TRUE(Yuv420ToRgb32Scaled(c.width, c.height, planes, c.outWidth, c.outHeight, true, rgb32.data()));
    for (int i = 0; i < pixels; ++i) {
        const std::uint32_t p = rgb32[i];
        ASSERT_EQ(p >> 24, 0xFFu) << i;
        const std::uint16_t packed = static_cast<std::uint16_t>(((p >> 19) & 0x1F) << 11 | ((p >> 10) & 0x3F) << 5
                                                                | ((p >> 3) & 0x1F));
        ASSERT_EQ(packed, rgb565[i]) << i;
    }
    EXPECT_EQ(rgb32.back(), 0xDEADBEEF) << "wrote past the picture";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Rgb565Scaled,
    ::testing::Values(ScaledCase{"CameraWindow", 1280, 720, 492, 276},
                      ScaledCase{"SlightlySmaller", 1280, 720, 1000, 601},
                      ScaledCase{"SameSize", 64, 32, 64, 32}, ScaledCase{"HalfWidthOnly", 64, 32, 32, 30},
                      ScaledCase{"ToOnePixel", 16, 8, 1, 1}, ScaledCase{"OddOutput", 70, 46, 33, 17},
                      ScaledCase{"SmallestPicture", 2, 2, 1, 1},
                      // Rows that leave every vector width a remainder.
                      ScaledCase{"UnevenTails", 1000, 562, 333, 187},
                      // Far smaller: many taps per output sample.
                      ScaledCase{"Thumbnail", 1280, 720, 100, 56}),
    [](const ::testing::TestParamInfo<ScaledCase> &info) { return std::string(info.param.name); });

// Unscaled and upright it is the plain conversion; at half size each output
// pixel averages its 2x2 block (which shares one chroma sample).
TEST(Rgb565ScaledValues, SameSizeIsThePlainConversionAndHalfSizeAveragesBlocks)
{
    const int width = 12, height = 8;
    const std::vector<std::uint8_t> yuv = randomPlanes(width, height, 9);
    const Yuv420Planes planes = Yuv420Planes::Packed(width, height, yuv.data());
    std::vector<std::uint16_t> plain(width * height), scaled(width * height);
    Yuv420ToRgb565Reference(width, height, yuv.data(), plain.data());
    ASSERT_TRUE(Yuv420ToRgb565Scaled(width, height, planes, width, height, false, scaled.data()));
    EXPECT_EQ(plain, scaled);

    std::vector<std::uint16_t> half(width * height / 4);
    ASSERT_TRUE(Yuv420ToRgb565Scaled(width, height, planes, width / 2, height / 2, false, half.data()));
    for (int row = 0; row < height / 2; ++row)
        for (int col = 0; col < width / 2; ++col) {
            const std::uint8_t *y = planes.y + 2 * row * width + 2 * col;
            const int luma = (y[0] + y[1] + y[width] + y[width + 1] + 2) / 4;
            const int chroma = row * (width / 2) + col;
            EXPECT_EQ(half[row * (width / 2) + col], YuvToRgb565Pixel(luma, planes.u[chroma], planes.v[chroma]))
                << col << "," << row;
        }
}

TEST(Rgb565ScaledArguments, WhatCannotBeScaledDownIsRefused)
{
    const std::vector<std::uint8_t> yuv = randomPlanes(9, 9, 1);
    struct Refused
    {
        int width, height, outWidth, outHeight;
    };
    for (const Refused &r : {Refused{9, 8, 4, 4}, Refused{8, 9, 4, 4}, Refused{8, 8, 9, 4}, Refused{8, 8, 4, 10},
                             Refused{8, 8, 0, 4}, Refused{8, 8, 4, -1}, Refused{0, 0, 0, 0}}) {
        std::vector<std::uint16_t> rgb(100, 0xBEEF);
        EXPECT_FALSE(Yuv420ToRgb565Scaled(r.width, r.height, Yuv420Planes::Packed(r.width, r.height, yuv.data()),
                                          r.outWidth, r.outHeight, false, rgb.data()));
        EXPECT_TRUE(std::all_of(rgb.begin(), rgb.end(), [](std::uint16_t p) { return p == 0xBEEF; }));
    }
    std::vector<std::uint16_t> rgb(16, 0xBEEF);
    EXPECT_FALSE(Yuv420ToRgb565Scaled(8, 8, Yuv420Planes{}, 4, 4, false, rgb.data()));
    EXPECT_FALSE(Yuv420ToRgb565Scaled(8, 8, Yuv420Planes::Packed(8, 8, yuv.data()), 4, 4, false, nullptr));
}

} // namespace
