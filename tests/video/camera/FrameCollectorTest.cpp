// Sorting RTP packets by payload type and gathering video packets into
// frames by timestamp, within the fixed frame buffer.
#include "FrameCollector.h"
#include "StreamBytes.h"
#include "TraceCapture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using streambytes::Rtp;

class FrameRecorder
{
public:
    FrameRecorder()
        : collector([this](const uint8_t *f, int n) { frames.emplace_back(reinterpret_cast<const char *>(f), n); })
    {
    }
    void Feed(const QByteArray &packet)
    {
        collector.HandlePacket(reinterpret_cast<const uint8_t *>(packet.constData()), int(packet.size()));
    }

    std::vector<QByteArray> frames;
    CFrameCollector collector;
};

struct PayloadTypeCase
{
    const char *name;
    uint8_t typeByte;   // byte 1 of the RTP header, marker bit included
    const char *trace;  // expected line, empty for none
    bool collected;     // goes into the frame buffer
};

class PayloadTypeTest : public testing::TestWithParam<PayloadTypeCase>
{
};

TEST_P(PayloadTypeTest, HandledByType)
{
    const PayloadTypeCase &c = GetParam();
    TraceCapture trace;
    FrameRecorder recorder;
    recorder.Feed(Rtp(c.typeByte, 9000, QByteArray(33, 'p')));
    EXPECT_EQ(recorder.collector.FrameFill(), c.collected ? 33 : 0);
    if (*c.trace) {
        ASSERT_EQ(trace.Lines().size(), 1);
        EXPECT_EQ(trace.Lines().front().toStdString(), c.trace);
    } else {
        EXPECT_TRUE(trace.Lines().isEmpty());
    }
    EXPECT_TRUE(recorder.frames.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Types, PayloadTypeTest,
    testing::Values(PayloadTypeCase{"Video", 96, "", true},
                    PayloadTypeCase{"VideoWithMarkerBit", 0x80 | 96, "", true},
                    PayloadTypeCase{"AlarmData", 100, "~alarm data len: 33", false},
                    PayloadTypeCase{"AudioG711", 8, "~audio 711 data len: 33", false},
                    PayloadTypeCase{"AudioG711WithMarkerBit", 0x80 | 8, "~audio 711 data len: 33", false},
                    PayloadTypeCase{"AudioG726", 97, "~audio 726 data len: 33", false},
                    PayloadTypeCase{"OtherTypeIgnored", 33, "", false},
                    PayloadTypeCase{"TypeZeroIgnored", 0, "", false}),
    [](const auto &info) { return std::string(info.param.name); });

struct ShortPacketCase
{
    const char *name;
    int length;
    bool rejected;
};

class ShortPacketTest : public testing::TestWithParam<ShortPacketCase>
{
};

TEST_P(ShortPacketTest, PacketsWithoutFullHeaderAreRejected)
{
    TraceCapture trace;
    FrameRecorder recorder;
    const QByteArray packet = Rtp(96, 1234, QByteArray(8, 'x')).left(GetParam().length);
    recorder.Feed(packet);
    EXPECT_EQ(trace.Count("ERR: PackData!"), GetParam().rejected ? 1 : 0);
    EXPECT_EQ(recorder.collector.LastTimestamp(), GetParam().rejected ? 0u : 1234u);
}

INSTANTIATE_TEST_SUITE_P(Lengths, ShortPacketTest,
                         testing::Values(ShortPacketCase{"Empty", 0, true}, ShortPacketCase{"OneByte", 1, true},
                                         ShortPacketCase{"ElevenBytes", 11, true},
                                         ShortPacketCase{"HeaderOnly", 12, false},
                                         ShortPacketCase{"HeaderAndPayload", 20, false}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(FrameCollector, PacketsWithOneTimestampFormOneFrameHandedOverOnTheNextTimestamp)
{
    FrameRecorder recorder;
    recorder.Feed(Rtp(96, 3600, "AAA"));
    recorder.Feed(Rtp(96, 3600, "BB"));
    recorder.Feed(Rtp(8, 3600, "audio between"));
    recorder.Feed(Rtp(96, 3600, "C"));
    EXPECT_TRUE(recorder.frames.empty()); // the frame may go on

    recorder.Feed(Rtp(96, 7200, "DD"));
    ASSERT_EQ(recorder.frames.size(), 1u);
    EXPECT_EQ(recorder.frames[0], QByteArray("AAABBC"));
    EXPECT_EQ(recorder.collector.FrameFill(), 2);
    EXPECT_EQ(recorder.collector.LastTimestamp(), 7200u);

    recorder.Feed(Rtp(96, 3600, "E")); // any other timestamp closes, also an older one
    ASSERT_EQ(recorder.frames.size(), 2u);
    EXPECT_EQ(recorder.frames[1], QByteArray("DD"));
}

TEST(FrameCollector, FirstPacketOfAStreamHandsOverNoEmptyFrame)
{
    FrameRecorder recorder;
    recorder.Feed(Rtp(96, 90000, "first"));
    EXPECT_TRUE(recorder.frames.empty());
    EXPECT_EQ(recorder.collector.FrameFill(), 5);
}

struct OverflowCase
{
    const char *name;
    int extraBytes; // beyond the frame buffer
    bool handedOver;
};

class FrameLimitTest : public testing::TestWithParam<OverflowCase>
{
};

TEST_P(FrameLimitTest, FrameBeyondTheBufferIsDroppedWhole)
{
    TraceCapture trace;
    FrameRecorder recorder;
    const int total = CFrameCollector::kFrameCapacity + GetParam().extraBytes;
    const int piece = 1000000;
    for (int sent = 0; sent < total; sent += piece)
        recorder.Feed(Rtp(96, 500, QByteArray(std::min(piece, total - sent), 'v')));
    EXPECT_EQ(recorder.collector.Overflowed(), !GetParam().handedOver);
    EXPECT_LE(recorder.collector.FrameFill(), CFrameCollector::kFrameCapacity);

    recorder.Feed(Rtp(96, 1000, "next"));
    recorder.Feed(Rtp(96, 1500, "after"));
    if (GetParam().handedOver) {
        ASSERT_EQ(recorder.frames.size(), 2u);
        EXPECT_EQ(recorder.frames[0].size(), total);
    } else {
        ASSERT_EQ(recorder.frames.size(), 1u);
        EXPECT_EQ(trace.Count("ERR: Frame too large!"), 1);
    }
    EXPECT_EQ(recorder.frames.back(), QByteArray("next")); // collection goes on normally
}

INSTANTIATE_TEST_SUITE_P(Sizes, FrameLimitTest,
                         testing::Values(OverflowCase{"ExactlyFull", 0, true}, OverflowCase{"OneByteOver", 1, false},
                                         OverflowCase{"FarOver", 3000000, false}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(FrameCollector, ForgottenTimestampStillHandsOverTheFrameSoFar)
{
    FrameRecorder recorder;
    recorder.Feed(Rtp(96, 3600, "part"));
    recorder.collector.ForgetTimestamp();
    recorder.Feed(Rtp(96, 3600, "more"));
    ASSERT_EQ(recorder.frames.size(), 1u);
    EXPECT_EQ(recorder.frames[0], QByteArray("part"));
    EXPECT_EQ(recorder.collector.FrameFill(), 4);
}

// The clip recorder stamps each frame with the timestamp it came with,
// also the frame handed over after a forgotten timestamp.
TEST(FrameCollector, EachFrameIsHandedOverWithItsOwnTimestamp)
{
    std::vector<uint32_t> stamps;
    CFrameCollector *self = nullptr;
    CFrameCollector collector([&](const uint8_t *, int) { stamps.push_back(self->FrameTimestamp()); });
    self = &collector;
    const auto feed = [&](uint32_t timestamp) {
        const QByteArray packet = Rtp(96, timestamp, "slice");
        collector.HandlePacket(reinterpret_cast<const uint8_t *>(packet.constData()), int(packet.size()));
    };
    feed(3600);
    feed(7200);
    collector.ForgetTimestamp();
    feed(7200); // a new frame of the same timestamp: the one before goes out as 7200
    feed(0xFFFFF000u);
    feed(0x00000A00u); // across the wrap
    EXPECT_EQ(stamps, (std::vector<uint32_t>{3600, 7200, 7200, 0xFFFFF000u}));
}

TEST(FrameCollector, ResetFromFrameHandlerDropsTheClosingPacket)
{
    CFrameCollector *self = nullptr;
    int handed = 0;
    CFrameCollector collector([&](const uint8_t *, int) {
        ++handed;
        self->Reset();
    });
    self = &collector;
    const QByteArray first = Rtp(96, 10, "one"), second = Rtp(96, 20, "two");
    collector.HandlePacket(reinterpret_cast<const uint8_t *>(first.constData()), int(first.size()));
    collector.HandlePacket(reinterpret_cast<const uint8_t *>(second.constData()), int(second.size()));
    EXPECT_EQ(handed, 1);
    EXPECT_EQ(collector.FrameFill(), 0);
    EXPECT_EQ(collector.LastTimestamp(), 0u);
}

} // namespace
