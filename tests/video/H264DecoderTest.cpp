/*
 * Feeds generated H.264 streams and deliberate garbage to CH264Decoder and checks the return
 * value, the reported size, the packed planes, the pixels in the caller's slot and the text on
 * stdout. Streams come from a cache shared by the tests, and a test that needs one is skipped when
 * it could not be made. Slots start out filled with a marker value, which shows whether a refused
 * frame or an overlong write touched them. Lossless streams allow exact comparison with the source
 * pattern. Frames go to a decoder in stream order, because later frames may refer to earlier ones.
 */
#include "H264Decoder.h"
#include "H264TestStream.h"
#include "Yuv420ToRgb565.h"

extern "C" {
#include <libavutil/log.h>
}

#include <gtest/gtest.h>

#include <map>
#include <new>
#include <ostream>
#include <random>
#include <string>
#include <tuple>
#include <vector>

namespace {

using home::videotest::EncodedStream;
using home::videotest::encodeTestPattern;
using home::videotest::testPatternYuv;

// Looked for only where nothing may have been written, behind a picture or in the slot of a
// refused frame, so a picture that happens to contain this value does no harm.
constexpr std::uint16_t Untouched = 0xBEEF;

// Encoding costs time; each stream is made once per test run.
const EncodedStream &losslessStream(int width, int height, int frames)
{
    // Map nodes do not move on insertion, so a test can hold references to two streams while the
    // second is being added. A failed encoding is cached too, with its empty frame list, and is
    // not tried again.
    static std::map<std::tuple<int, int, int>, EncodedStream> streams;
    auto key = std::make_tuple(width, height, frames);
    auto it = streams.find(key);
    if (it == streams.end())
        it = streams.emplace(key, encodeTestPattern(width, height, frames, {.lossless = true})).first;
    return it->second;
}

// GTEST_SKIP returns from the enclosing function, so this belongs directly in a test body; inside
// a helper it would leave only the helper. It expands to an if without braces, so an else written
// after it would attach to it.
#define REQUIRE_STREAM(stream)                                                                                 \
    if ((stream).frames.empty())                                                                               \
    GTEST_SKIP() << "no H.264 test stream: " << (stream).error

// Aligned to a cache line as the view's slots are, so that large pictures
// take the decoder's streaming path.
template <typename T>
struct CacheLineAllocator
{
    using value_type = T;
    CacheLineAllocator() = default;
    // Containers may rebind an allocator to another element type, which needs this conversion.
    // There is no state to carry over.
    template <typename U>
    CacheLineAllocator(const CacheLineAllocator<U> &)
    {
    }
    // Memory from the aligned form of new must be released with the same alignment, so the 64 here
    // and in deallocate() have to change together.
    T *allocate(std::size_t n) { return static_cast<T *>(::operator new[](n * sizeof(T), std::align_val_t{64})); }
    void deallocate(T *p, std::size_t) { ::operator delete[](p, std::align_val_t{64}); }
    // With no state, any instance can free what another allocated, which lets vectors hand over
    // their buffers when moved.
    bool operator==(const CacheLineAllocator &) const { return true; }
};

using Slot = std::vector<std::uint16_t, CacheLineAllocator<std::uint16_t>>;

Slot slot()
{
    // The extra 64 units keep the element just behind a picture inside the vector even at the
    // largest accepted size. For 1920x480 the tests read index 921,600, which would otherwise be
    // past the end.
    return Slot(CH264Decoder::MaxPicturePixels + 64, Untouched);
}

bool decode(CH264Decoder &decoder, const std::vector<std::uint8_t> &frame, std::uint16_t *target)
{
    return decoder.Decode(frame.data(), static_cast<int>(frame.size()), target);
}

// FFmpeg logs its complaints about bad input to stderr; the tests that feed
// it bad input on purpose keep that quiet.
class QuietFfmpeg
{
public:
    // The old level is read in the initialiser, before the body changes it. The level is global to
    // FFmpeg, so nested instances must end in reverse order, as scoped objects do.
    QuietFfmpeg() : m_level(av_log_get_level()) { av_log_set_level(AV_LOG_QUIET); }
    ~QuietFfmpeg() { av_log_set_level(m_level); }

private:
    int m_level;
};

// ---- Real pictures ------------------------------------------------------------

struct SizeCase
{
    int width, height;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of its
// type. Without it, a failing case would be shown as raw bytes.
void PrintTo(const SizeCase &c, std::ostream *os)
{
    *os << c.width << "x" << c.height;
}

class H264DecodePictures : public ::testing::TestWithParam<SizeCase>
{
};

TEST_P(H264DecodePictures, GivesThePackedPlanesAndTheirRgb565)
{
    const SizeCase size = GetParam();
    constexpr int frames = 3;
    const EncodedStream &stream = losslessStream(size.width, size.height, frames);
    REQUIRE_STREAM(stream);

    // One decoder takes all three frames, so state carried from frame to frame is tested as well.
    // A failed frame ends the test, since the ones after it may depend on it.
    CH264Decoder decoder;
    Slot target = slot();
    const std::size_t pixels = std::size_t(size.width) * size.height;
    for (int i = 0; i < frames; ++i) {
        SCOPED_TRACE("frame " + std::to_string(i));
        ASSERT_TRUE(decode(decoder, stream.frames[i], target.data()));
        EXPECT_EQ(decoder.PictureWidth(), size.width);
        EXPECT_EQ(decoder.PictureHeight(), size.height);

        // Lossless coding: the planes come back exactly, without the
        // decoder's line padding.
        const std::vector<std::uint8_t> pattern = testPatternYuv(size.width, size.height, i);
        ASSERT_TRUE(std::equal(pattern.begin(), pattern.end(), decoder.PictureBuffer()));

        std::vector<std::uint16_t> expected(pixels);
        // The decoder's pixels must equal the reference conversion bit for bit, so a faster
        // conversion path may not round differently.
        Yuv420ToRgb565Reference(size.width, size.height, pattern.data(), expected.data());
        ASSERT_TRUE(std::equal(expected.begin(), expected.end(), target.begin()));
        EXPECT_EQ(target[pixels], Untouched) << "wrote past the picture";
    }
}

// 200x122 is a multiple of the 16-pixel macroblock in neither direction, so the coded picture is
// larger than the visible one and has to be cropped. Its chroma planes are 100x61, with an odd
// number of lines.
INSTANTIATE_TEST_SUITE_P(Sizes, H264DecodePictures,
                         ::testing::Values(SizeCase{176, 144}, SizeCase{200, 122}, SizeCase{1280, 720},
                                           // 921,600 pixels: the largest area accepted
                                           SizeCase{1920, 480}),
                         [](const auto &info) {
                             return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

// ---- Pictures fitted to the view ------------------------------------------------

struct FitCase
{
    const char *name;
    CH264Decoder::Fit fit;
    bool fitted; // written at the fit; else as decoded, upright, RGB 5-6-5
};

void PrintTo(const FitCase &c, std::ostream *os)
{
    *os << c.name;
}

class H264DecodeFit : public ::testing::TestWithParam<FitCase>
{
};

TEST_P(H264DecodeFit, WritesThePictureAtTheFitWhenItIsNoLarger)
{
    const FitCase &c = GetParam();
    constexpr int width = 176, height = 144;
    const EncodedStream &stream = losslessStream(width, height, 3);
    REQUIRE_STREAM(stream);

    CH264Decoder decoder;
    Slot target = slot();
    const std::vector<std::uint8_t> &frame = stream.frames[0];
    ASSERT_TRUE(decoder.Decode(frame.data(), static_cast<int>(frame.size()), target.data(), c.fit));
    EXPECT_EQ(decoder.PictureWidth(), width);
    EXPECT_EQ(decoder.PictureHeight(), height);
    // When the fit is not used, the output falls back to the decoded size, and the turn and 32-bit
    // flags must read false even if the caller asked for them.
    const int outWidth = c.fitted ? c.fit.width : width;
    const int outHeight = c.fitted ? c.fit.height : height;
    const CH264Decoder::Fit output = decoder.Output();
    EXPECT_EQ(output.width, outWidth);
    EXPECT_EQ(output.height, outHeight);
    EXPECT_EQ(output.turn, c.fitted && c.fit.turn);
    EXPECT_EQ(output.rgb32, c.fitted && c.fit.rgb32);

    const std::vector<std::uint8_t> pattern = testPatternYuv(width, height, 0);
    const Yuv420Planes planes = Yuv420Planes::Packed(width, height, pattern.data());
    // In 16-bit units, as the slot holds them.
    const std::size_t units = std::size_t(outWidth) * outHeight * (output.rgb32 ? 2 : 1);
    std::vector<std::uint16_t> expected(units);
    // The expected pixels come from the same conversion functions that the project offers, so this
    // checks which conversion the decoder picks and with which arguments, not the quality of the
    // scaling.
    if (!c.fitted)
        Yuv420ToRgb565Reference(width, height, pattern.data(), expected.data());
    else if (c.fit.rgb32)
        ASSERT_TRUE(Yuv420ToRgb32Scaled(width, height, planes, outWidth, outHeight, c.fit.turn,
                                        reinterpret_cast<std::uint32_t *>(expected.data())));
    else
        ASSERT_TRUE(Yuv420ToRgb565Scaled(width, height, planes, outWidth, outHeight, c.fit.turn, expected.data()));
    EXPECT_TRUE(std::equal(expected.begin(), expected.end(), target.begin()));
    EXPECT_EQ(target[units], Untouched) << "wrote past the picture";
}

// One side over the decoded size is enough to drop the fit: TallerOnly asks for 100x145 from a
// 176x144 picture, and 145 exceeds 144. SameSizeUpright needs neither scaling, turning nor 32-bit
// pixels, so it takes the plain path. Larger and NoFit set both flags to show that these are
// dropped together with the size.
INSTANTIATE_TEST_SUITE_P(
    Cases, H264DecodeFit,
    ::testing::Values(FitCase{"Smaller", {100, 50, false, false}, true},
                      FitCase{"SmallerTurned", {67, 91, true, false}, true},
                      FitCase{"Smaller32Bit", {100, 50, false, true}, true},
                      FitCase{"SmallerTurned32Bit", {67, 91, true, true}, true},
                      FitCase{"SameSizeTurned", {176, 144, true, false}, true},
                      FitCase{"SameSize32Bit", {176, 144, false, true}, true},
                      FitCase{"SameSizeUpright", {176, 144, false, false}, false},
                      FitCase{"Larger", {300, 200, true, true}, false},
                      FitCase{"TallerOnly", {100, 145, false, false}, false},
                      FitCase{"NoFit", {0, 0, true, true}, false}),
    [](const ::testing::TestParamInfo<FitCase> &info) { return std::string(info.param.name); });

// ---- Pictures over the limit ----------------------------------------------------

class H264DecodeTooLarge : public ::testing::TestWithParam<SizeCase>
{
};

TEST_P(H264DecodeTooLarge, RefusedWithoutTouchingTheSlot)
{
    const SizeCase size = GetParam();
    const EncodedStream &stream = losslessStream(size.width, size.height, 1);
    REQUIRE_STREAM(stream);

    CH264Decoder decoder;
    // Set up before the capture starts, so that the success message of Init() does not end up in
    // the text compared below.
    ASSERT_TRUE(decoder.Init());
    Slot target = slot();
    testing::internal::CaptureStdout();
    const bool decoded = decode(decoder, stream.frames[0], target.data());
    const std::string out = testing::internal::GetCapturedStdout();

    EXPECT_FALSE(decoded);
    // Width and height are printed with nothing between them, so 1920x482 reads "1920482 >
    // 1280720". The comparison is exact, including the line break.
    const std::string expected = "Err decode: Picture too max! " + std::to_string(size.width)
                                 + std::to_string(size.height) + " > 1280720\n";
    EXPECT_EQ(out, expected);
    // The size of the refused picture is still reported, so these values alone do not tell whether
    // a picture was accepted.
    EXPECT_EQ(decoder.PictureWidth(), size.width);
    EXPECT_EQ(decoder.PictureHeight(), size.height);
    EXPECT_TRUE(std::all_of(target.begin(), target.end(), [](std::uint16_t p) { return p == Untouched; }));
}

// The limit is on the area, not on each side: 1282x720 has 923,040 pixels and 1920x482 has
// 925,440, both just over 921,600, while 1920x480 is accepted above.
INSTANTIATE_TEST_SUITE_P(Sizes, H264DecodeTooLarge,
                         ::testing::Values(SizeCase{1920, 482}, SizeCase{1282, 720}, SizeCase{1920, 1080}),
                         [](const auto &info) {
                             return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

// The packed planes are those of the last accepted picture, also when a
// refused one came after it and also when nobody looked at them in between.
TEST(H264DecodePictureBuffer, KeepsTheLastAcceptedPicture)
{
    const EncodedStream &small = losslessStream(176, 144, 3);
    const EncodedStream &large = losslessStream(1920, 482, 1);
    REQUIRE_STREAM(small);
    REQUIRE_STREAM(large);
    CH264Decoder decoder;
    Slot target = slot();
    // PictureBuffer() is deliberately not called after either frame. The planes of frame 1 must
    // therefore survive the refused picture without having been fetched first.
    ASSERT_TRUE(decode(decoder, small.frames[0], target.data()));
    ASSERT_TRUE(decode(decoder, small.frames[1], target.data()));
    testing::internal::CaptureStdout();
    EXPECT_FALSE(decode(decoder, large.frames[0], target.data()));
    testing::internal::GetCapturedStdout();
    // From here the reported size and the planes belong to different pictures: the width is that
    // of the refused 1920x482, the buffer still holds 176x144.
    EXPECT_EQ(decoder.PictureWidth(), 1920);

    const std::vector<std::uint8_t> pattern = testPatternYuv(176, 144, 1);
    EXPECT_TRUE(std::equal(pattern.begin(), pattern.end(), decoder.PictureBuffer()));
}

// ---- Set-up and release ------------------------------------------------------------

TEST(H264DecoderLifecycle, InitReportsOnceAndReleaseAllowsAFreshStart)
{
    CH264Decoder decoder;
    EXPECT_FALSE(decoder.IsInitialised());
    EXPECT_EQ(decoder.PictureWidth(), 0);
    EXPECT_EQ(decoder.PictureHeight(), 0);

    // Both calls succeed but the message is expected once, so the second Init() must leave a
    // working decoder alone.
    testing::internal::CaptureStdout();
    EXPECT_TRUE(decoder.Init());
    EXPECT_TRUE(decoder.Init());
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "OK: Init Decode Success!\n");
    EXPECT_TRUE(decoder.IsInitialised());
    EXPECT_NE(decoder.PictureBuffer(), nullptr);

    // The second call checks that releasing an already released decoder is harmless.
    decoder.Release();
    decoder.Release();
    EXPECT_FALSE(decoder.IsInitialised());
    EXPECT_EQ(decoder.PictureBuffer(), nullptr);

    // Decode sets the decoder up again by itself.
    const EncodedStream &stream = losslessStream(176, 144, 3);
    REQUIRE_STREAM(stream);
    Slot target = slot();
    // The same message appears again, which shows that Decode() went through a full set-up after
    // the release.
    testing::internal::CaptureStdout();
    EXPECT_TRUE(decode(decoder, stream.frames[0], target.data()));
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "OK: Init Decode Success!\n");
    EXPECT_TRUE(decoder.IsInitialised());
}

TEST(H264DecoderLifecycle, AfterReleaseTheNextStreamStartsClean)
{
    const EncodedStream &first = losslessStream(176, 144, 3);
    const EncodedStream &second = losslessStream(200, 122, 3);
    REQUIRE_STREAM(first);
    REQUIRE_STREAM(second);
    CH264Decoder decoder;
    Slot target = slot();
    // All frames are decoded first, so the decoder holds reference pictures of the old size when
    // it is released. The 200x122 stream must then start without them.
    for (const auto &frame : first.frames)
        ASSERT_TRUE(decode(decoder, frame, target.data()));
    decoder.Release();
    ASSERT_TRUE(decode(decoder, second.frames[0], target.data()));
    EXPECT_EQ(decoder.PictureWidth(), 200);
    EXPECT_EQ(decoder.PictureHeight(), 122);
}

// ---- Bad input ------------------------------------------------------------------------

struct BadInputCase
{
    const char *name;
    std::vector<std::uint8_t> bytes;
    int count; // -1: the size of `bytes`
};

std::vector<std::uint8_t> randomBytes(std::size_t n)
{
    // The fixed seed gives the same bytes on every run, so a failure can be repeated.
    std::mt19937 random(1234);
    std::vector<std::uint8_t> bytes(n);
    for (auto &b : bytes)
        b = static_cast<std::uint8_t>(random());
    return bytes;
}

std::vector<std::uint8_t> withStartCodes(std::vector<std::uint8_t> bytes)
{
    // Start codes every 97 bytes make the decoder parse the garbage as units.
    for (std::size_t i = 0; i + 4 < bytes.size(); i += 97) {
        bytes[i] = bytes[i + 1] = bytes[i + 2] = 0;
        bytes[i + 3] = 1;
    }
    return bytes;
}

void PrintTo(const BadInputCase &c, std::ostream *os)
{
    *os << c.name;
}

class H264DecodeBadInput : public ::testing::TestWithParam<BadInputCase>
{
};

TEST_P(H264DecodeBadInput, RefusedAndTheDecoderStaysUsable)
{
    const BadInputCase &c = GetParam();
    // Fetched early but required only further down, so the bad input is still tried when no test
    // stream could be made.
    const EncodedStream &stream = losslessStream(176, 144, 3);
    CH264Decoder decoder;
    Slot target = slot();
    {
        // Limited to this block, so the previous log level is back before the checks and the
        // possible skip below.
        QuietFfmpeg quiet;
        const int count = c.count < 0 ? static_cast<int>(c.bytes.size()) : c.count;
        // Empty input is passed as a null pointer together with a positive count of 10, so the
        // decoder must check the pointer and not just the count.
        EXPECT_FALSE(decoder.Decode(c.bytes.empty() ? nullptr : c.bytes.data(), count, target.data()));
    }
    EXPECT_TRUE(std::all_of(target.begin(), target.end(), [](std::uint16_t p) { return p == Untouched; }));

    REQUIRE_STREAM(stream);
    QuietFfmpeg quiet;
    // The same decoder object is used again, so leftovers of the bad input must not spoil a valid
    // stream that starts with its first frame.
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(decode(decoder, stream.frames[i], target.data())) << "frame " << i;
    EXPECT_EQ(decoder.PictureWidth(), 176);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, H264DecodeBadInput,
    ::testing::Values(BadInputCase{"NoBytes", {}, 10}, BadInputCase{"ZeroCount", {0, 0, 0, 1, 0x67}, 0},
                      BadInputCase{"NegativeCount", {0, 0, 0, 1, 0x67}, -5},
                      BadInputCase{"Zeros", std::vector<std::uint8_t>(4096, 0), -1},
                      BadInputCase{"RandomBytes", randomBytes(5000), -1},
                      BadInputCase{"RandomUnits", withStartCodes(randomBytes(20000)), -1}),
    [](const ::testing::TestParamInfo<BadInputCase> &info) { return std::string(info.param.name); });

TEST(H264DecodeBadInput, TruncatedKeyFrameGivesNoBrokenPicture)
{
    const EncodedStream &stream = losslessStream(176, 144, 3);
    REQUIRE_STREAM(stream);
    const std::vector<std::uint8_t> &key = stream.frames[0];
    CH264Decoder decoder;
    Slot target = slot();
    QuietFfmpeg quiet;
    // Whatever the decoder makes of half a frame, it must not read or write
    // out of bounds, and the next whole key frame decodes.
    decoder.Decode(key.data(), static_cast<int>(key.size() / 2), target.data());
    // The first element behind a 176x144 picture, index 25,344. The return value of the half frame
    // is left open, because a decoder may conceal the missing part or give up.
    EXPECT_EQ(target[176 * 144], Untouched);
    ASSERT_TRUE(decode(decoder, key, target.data()));
    EXPECT_EQ(decoder.PictureWidth(), 176);
}

TEST(H264DecodeBadInput, NullSlotDecodesButReportsNoPicture)
{
    const EncodedStream &stream = losslessStream(176, 144, 3);
    REQUIRE_STREAM(stream);
    CH264Decoder decoder;
    Slot target = slot();
    // The false result means only that no picture was delivered, since the frame has still gone
    // through the decoder.
    EXPECT_FALSE(decode(decoder, stream.frames[0], nullptr));
    // The skipped frame still served as reference for the next one.
    ASSERT_TRUE(decode(decoder, stream.frames[1], target.data()));
    // Frame 1 matching its pattern exactly is the proof that frame 0 was decoded in full, because
    // a missing reference would show up as differing bytes.
    const std::vector<std::uint8_t> pattern = testPatternYuv(176, 144, 1);
    EXPECT_TRUE(std::equal(pattern.begin(), pattern.end(), decoder.PictureBuffer()));
}

} // namespace
