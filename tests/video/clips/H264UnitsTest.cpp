// The bounded Annex B and SPS readers, against the parameter sets a real
// encoder writes, and cut short.
#include "AccessUnit.h"
#include "H264Units.h"
#include "PatternStream.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QProcess>
#include <QSize>
#include <QStringList>

#include <ostream>

using namespace home::clips;

namespace {

const std::uint8_t *bytesOf(const QByteArray &bytes)
{
    return reinterpret_cast<const std::uint8_t *>(bytes.constData());
}

// The key frame of a one-picture stream: the camera simulator's own (what
// the cameras send: Constrained Baseline), or FFmpeg's x264 with the
// arguments given, for the SPS fields only higher profiles have.
struct SpsCase
{
    const char *name;
    QSize size;
    QStringList x264Arguments; // empty: the camera simulator
};

void PrintTo(const SpsCase &c, std::ostream *os)
{
    *os << c.name;
}

QByteArray keyFrameOf(const SpsCase &c)
{
    if (c.x264Arguments.isEmpty()) {
        camsim::PatternStreamOptions options;
        options.size = c.size;
        options.loopLength = 2;
        options.keyInterval = 2;
        QString error;
        const auto frames = camsim::EncodePatternLoop(options, &error);
        EXPECT_FALSE(frames.empty()) << error.toStdString();
        EXPECT_FALSE(frames.size() < 2 || holdsKeyFrame(bytesOf(frames[1].bytes), int(frames[1].bytes.size())));
        return frames.empty() ? QByteArray() : frames[0].bytes;
    }
    QProcess ffmpeg;
    ffmpeg.start(QStringLiteral("ffmpeg"),
                 QStringList{"-nostdin", "-v", "error", "-f", "lavfi", "-i",
                             QStringLiteral("testsrc=size=%1x%2:rate=25").arg(c.size.width()).arg(c.size.height()),
                             "-frames:v", "1", "-c:v", "libx264"}
                     + c.x264Arguments + QStringList{"-f", "h264", "-"});
    EXPECT_TRUE(ffmpeg.waitForFinished(60000) && ffmpeg.exitCode() == 0)
        << "ffmpeg (Debian package ffmpeg): " << ffmpeg.readAllStandardError().toStdString();
    return ffmpeg.readAllStandardOutput();
}

class SpsPictureSize : public ::testing::TestWithParam<SpsCase>
{
};

TEST_P(SpsPictureSize, IsTheEncodedSizeAndCutShortNeverAnother)
{
    const SpsCase &c = GetParam();
    const QByteArray key = keyFrameOf(c);
    ASSERT_TRUE(holdsKeyFrame(bytesOf(key), int(key.size())));

    const NalUnit *sps = nullptr;
    const auto units = splitNalUnits(bytesOf(key), int(key.size()));
    for (const NalUnit &unit : units)
        if (unit.type() == nal::kSps)
            sps = &unit;
    ASSERT_NE(sps, nullptr);
    PictureSize size;
    ASSERT_TRUE(readSpsPictureSize(*sps, &size));
    EXPECT_EQ(size, (PictureSize{c.size.width(), c.size.height()}));

    // Every shorter copy, alone in its own buffer so that a read past it
    // shows under the sanitizers: unreadable, or (when only the trailing
    // VUI is missing) still the right size.
    for (int length = 0; length < sps->size; ++length) {
        const QByteArray cut(reinterpret_cast<const char *>(sps->bytes), length);
        PictureSize cutSize;
        if (readSpsPictureSize({bytesOf(cut), length}, &cutSize)) {
            EXPECT_EQ(cutSize, size) << "cut to " << length;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Streams, SpsPictureSize,
    ::testing::Values(SpsCase{"camsim_320x180", {320, 180}, {}}, SpsCase{"camsim_1280x720", {1280, 720}, {}},
                      SpsCase{"camsim_352x288", {352, 288}, {}}, SpsCase{"camsim_98x66", {98, 66}, {}},
                      SpsCase{"high", {98, 66}, {"-profile:v", "high", "-pix_fmt", "yuv420p"}},
                      SpsCase{"high_422", {98, 66}, {"-profile:v", "high422", "-pix_fmt", "yuv422p"}},
                      SpsCase{"high_444", {98, 66}, {"-profile:v", "high444", "-pix_fmt", "yuv444p"}},
                      SpsCase{"interlaced", {98, 68}, {"-pix_fmt", "yuv420p", "-flags", "+ildct+ilme"}}),
    [](const auto &info) { return std::string(info.param.name); });

// Writes an SPS bit by bit, with the emulation prevention bytes a NAL unit
// needs: for fields no encoder at hand writes (scaling matrices in the SPS,
// picture order count type 1).
class SpsWriter
{
public:
    void u(int bits, unsigned value)
    {
        for (int i = bits - 1; i >= 0; --i)
            bit((value >> i) & 1u);
    }
    void ue(unsigned value)
    {
        const std::uint64_t code = std::uint64_t(value) + 1;
        int length = 0;
        while ((code >> length) > 1)
            ++length;
        u(length, 0);
        for (int i = length; i >= 0; --i)
            bit(unsigned(code >> i) & 1u);
    }
    void se(int value) { ue(value > 0 ? unsigned(2 * value - 1) : unsigned(-2 * value)); }
    // The NAL unit: its header, the RBSP with its stop bit, escaped.
    QByteArray nal()
    {
        bit(1);
        while (m_bits % 8)
            bit(0);
        QByteArray out(1, char(0x67));
        int zeros = 0;
        for (char byte : m_rbsp) {
            if (zeros >= 2 && std::uint8_t(byte) <= 3) {
                out.append(char(3));
                zeros = 0;
            }
            out.append(byte);
            zeros = byte == 0 ? zeros + 1 : 0;
        }
        return out;
    }

private:
    void bit(unsigned b)
    {
        if (m_bits % 8 == 0)
            m_rbsp.append(char(0));
        if (b)
            m_rbsp[m_rbsp.size() - 1] = char(m_rbsp.back() | (0x80 >> (m_bits % 8)));
        ++m_bits;
    }
    QByteArray m_rbsp;
    int m_bits = 0;
};

TEST(SpsPictureSize, ReadsPastScalingMatricesAndOrderCycles)
{
    SpsWriter w;
    w.u(8, 100); // High
    w.u(8, 0);
    w.u(8, 30);
    w.ue(0);   // SPS id
    w.ue(1);   // 4:2:0
    w.ue(0);   // bit depths
    w.ue(0);
    w.u(1, 0); // no transform bypass
    w.u(1, 1); // scaling matrices follow
    for (int list = 0; list < 8; ++list) {
        const bool present = list == 0 || list == 6;
        w.u(1, present);
        if (list == 0) // all 16 deltas
            for (int j = 0; j < 16; ++j)
                w.se(j % 2 ? 3 : -1);
        if (list == 6) // the default matrix: one delta to 0 ends the list
            w.se(-8);
    }
    w.ue(0);  // log2 of the largest frame number, less 4
    w.ue(1);  // order count type 1
    w.u(1, 0);
    w.se(-3);
    w.se(2);
    w.ue(2);  // a cycle of two
    w.se(5);
    w.se(-7);
    w.ue(1);  // reference frames
    w.u(1, 0);
    w.ue(6);  // 7 macroblocks wide: 112
    w.ue(4);  // 5 high: 80
    w.u(1, 1); // frames only
    w.u(1, 1);
    w.u(1, 1); // cropped: left 1, right 2, top 0, bottom 3 (chroma units of 2)
    w.ue(1);
    w.ue(2);
    w.ue(0);
    w.ue(3);
    w.u(1, 0); // no VUI
    const QByteArray sps = w.nal();
    PictureSize size;
    ASSERT_TRUE(readSpsPictureSize({bytesOf(sps), int(sps.size())}, &size));
    EXPECT_EQ(size, (PictureSize{106, 74}));
}

TEST(SplitNalUnits, FindsUnitsBetweenThreeAndFourByteStartCodes)
{
    struct Case
    {
        const char *name;
        QByteArray bytes;
        std::vector<QByteArray> units;
    };
    const Case cases[] = {
        {"empty", QByteArray(), {}},
        {"no start code", QByteArray("\x65\x88\x84\x00", 4), {}},
        {"garbage before the first", QByteArray("\x12\x34\0\0\1\x67\x42", 7), {QByteArray("\x67\x42", 2)}},
        {"four then three bytes", QByteArray("\0\0\0\1\x67\x42\0\0\1\x68\xce", 11),
         {QByteArray("\x67\x42", 2), QByteArray("\x68\xce", 2)}},
        {"trailing zeros dropped", QByteArray("\0\0\1\x65\x88\0\0", 7), {QByteArray("\x65\x88", 2)}},
        {"start codes only", QByteArray("\0\0\1\0\0\1\0\0\0\1", 10), {}},
        {"cut in a start code", QByteArray("\0\0\1\x41\x9a\0\0", 7), {QByteArray("\x41\x9a", 2)}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Its own buffer, exactly as long: a read past it shows.
        const std::vector<std::uint8_t> bytes(c.bytes.begin(), c.bytes.end());
        const auto units = splitNalUnits(bytes.data(), int(bytes.size()));
        ASSERT_EQ(units.size(), c.units.size());
        for (std::size_t i = 0; i < units.size(); ++i)
            EXPECT_EQ(QByteArray(reinterpret_cast<const char *>(units[i].bytes), units[i].size), c.units[i]);
    }
}

} // namespace
