// Cutting the camera stream into packets: reads split and joined anywhere,
// the wait for 20 buffered bytes, and the discard that follows a bad header.
#include "StreamBytes.h"
#include "StreamDeframer.h"
#include "TraceCapture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using streambytes::ChannelFrame;

// Drives a CStreamDeframer with chosen reads and compares the packets it hands out. A table of
// cases gives the reads, the expected packets and the state left after the last read, and one
// parameterised test runs each row through a Recorder that gathers packets and resync calls.
// Separate tests cut one stream at each pair of offsets, reset the deframer from inside its own
// packet callback, and push empty input. Fewer than 20 buffered bytes stay uncut, so some cases
// expect leftovers and others send one more read to push them out.
QByteArray Payload(int size, char fill)
{
    return QByteArray(size, fill);
}

struct DeframerCase
{
    // Becomes part of the gtest name, so it must be unique and hold only letters, digits or
    // underscores.
    std::string name;
    // Each element is one PushStream call; where the bytes are divided is what the case tests.
    std::vector<QByteArray> reads;
    std::vector<QByteArray> expectedPackets;
    // Compared with both the traced header errors and the resync calls, which must agree.
    int expectedHeaderErrors = 0;
    int receiveFillAfter = 0;
    // Payload bytes still missing from a packet whose header was already read; 0 between packets.
    int bytesNeededAfter = 0;
};

class Recorder
{
public:
    // The callbacks capture this, so a Recorder must stay where it was built. The packet bytes are
    // copied because the pointer is only used during the call.
    Recorder()
        : deframer([this](const uint8_t *p, int n) { packets.emplace_back(reinterpret_cast<const char *>(p), n); },
                   [this] { ++resyncs; })
    {
    }
    void Feed(const QByteArray &bytes) { deframer.PushStream(bytes.constData(), int(bytes.size())); }

    std::vector<QByteArray> packets;
    int resyncs = 0;
    // Declared last so that the members its callbacks write to are built before it and destroyed
    // after it.
    CStreamDeframer deframer;
};

std::vector<DeframerCase> Cases()
{
    const QByteArray a = Payload(30, 'a');
    const QByteArray b = Payload(40, 'b');
    const QByteArray c = Payload(5, 'c');
    const QByteArray pa = ChannelFrame(a); // 38 bytes
    const QByteArray pb = ChannelFrame(b); // 48 bytes
    const QByteArray pc = ChannelFrame(c); // 13 bytes
    const QByteArray httpReply = "HTTP/1.1 200 OK\r\nServer: Hipcam\r\n\r\n";

    std::vector<DeframerCase> cases;
    cases.push_back({"WholePacketInOneRead", {pa}, {a}});
    cases.push_back({"TwoPacketsJoinedInOneRead", {pa + pb}, {a, b}});
    // pa has 38 bytes, so the second read is its last 18 and the third is pb alone. Those 18 stay
    // below the 20-byte mark until pb arrives.
    cases.push_back({"PacketSplitInThreeReads", {pa.left(20), pa.mid(20, 20), pa.mid(40) + pb}, {a, b}});
    cases.push_back({"EndOfOneAndStartOfNextInOneRead",
                     {pa.left(30), pa.mid(30) + pb.left(20), pb.mid(20)},
                     {a, b}});
    cases.push_back({"ShortFirstReadWaits", {pa.left(10)}, {}, 0, 10, 0});
    cases.push_back({"ShortFirstReadJoinsTheNext", {pa.left(10), pa.mid(10)}, {a}});
    // The first 25 bytes give the header and 17 of 30 payload bytes, leaving 13 needed. The other
    // 13 arrive but are too few to be taken, so both counters end at 13.
    cases.push_back({"ShortTailWaitsEvenMidPacket", {pa.left(25), pa.mid(25)}, {}, 0, 13, 13});
    cases.push_back({"ShortTailGoesWithTheNextRead", {pa.left(25), pa.mid(25), pb}, {a, b}});
    cases.push_back({"TinyPacketWaitsForTwentyBytes", {pc}, {}, 0, 13, 0});
    // Two 13-byte packets make 26 bytes: the first is cut, then the remaining 13 wait again.
    cases.push_back({"TinyPacketsCutOnceTwentyBytesWait", {pc, pc}, {c}, 0, 13, 0});
    // A bad header throws away everything buffered, including the intact pb behind it.
    cases.push_back({"BadMarkerDropsFollowingValidPacket", {"X" + pa.mid(1) + pb}, {}, 1, 0, 0});
    cases.push_back({"ReplyTextBeforeFirstPacketDiscarded", {httpReply + pa, pb}, {b}, 1, 0, 0});
    // The 20 payload bytes lift the read to 28, enough for the header to be examined at all.
    cases.push_back({"ZeroLengthIsBadHeader", {ChannelFrame(Payload(20, 'z'), 0)}, {}, 1, 0, 0});
    cases.push_back({"NegativeLengthIsBadHeader", {ChannelFrame(Payload(20, 'z'), 0x80000000u)}, {}, 1, 0, 0});
    cases.push_back({"LengthBeyondPacketBufferIsBadHeader",
                     {ChannelFrame(Payload(20, 'z'), CStreamDeframer::kPacketCapacity + 1)}, {}, 1, 0, 0});
    // The 23 garbage bytes pass the 20-byte mark and are dropped with one error; the next read
    // starts on a packet boundary and is cut normally.
    cases.push_back({"BadHeaderMidStreamThenAlignedRead", {pa + "garbage-garbage-garbage", pa, pb}, {a, a, b}, 1, 0, 0});

    const QByteArray full = Payload(CStreamDeframer::kPacketCapacity, 'f');
    const QByteArray fullPacket = ChannelFrame(full);
    std::vector<QByteArray> reads;
    for (qsizetype at = 0; at < fullPacket.size(); at += 99999)
        reads.push_back(fullPacket.mid(at, 99999));
    // The last piece of the full packet may be shorter than 20 bytes; pa pushes it out.
    reads.push_back(pa);
    cases.push_back({"PacketAsLargeAsThePacketBuffer", reads, {full, a}});

    // One push larger than the receive buffer: cut in pieces, nothing lost.
    QByteArray many;
    std::vector<QByteArray> manyPayloads;
    for (int i = 0; i < 10000; ++i) {
        // Changing letters make a lost or swapped neighbour visible. The whole push is 10000
        // packets of 60 bytes.
        manyPayloads.push_back(Payload(52, char('A' + i % 26)));
        many += ChannelFrame(manyPayloads.back());
    }
    cases.push_back({"PushLargerThanReceiveBuffer", {many}, manyPayloads});
    return cases;
}

class StreamDeframerTest : public testing::TestWithParam<DeframerCase>
{
};

TEST_P(StreamDeframerTest, DeliversExpectedPackets)
{
    const DeframerCase &c = GetParam();
    TraceCapture trace;
    Recorder recorder;
    for (const QByteArray &read : c.reads)
        recorder.Feed(read);

    // Stops here on a wrong count, since the loop below indexes by the expected size.
    ASSERT_EQ(recorder.packets.size(), c.expectedPackets.size());
    for (size_t i = 0; i < c.expectedPackets.size(); ++i)
        EXPECT_EQ(recorder.packets[i], c.expectedPackets[i]) << "packet " << i;
    EXPECT_EQ(trace.Count("ERR: Channel header!"), c.expectedHeaderErrors);
    EXPECT_EQ(recorder.resyncs, c.expectedHeaderErrors);
    EXPECT_EQ(recorder.deframer.ReceiveFill(), c.receiveFillAfter);
    EXPECT_EQ(recorder.deframer.BytesNeeded(), c.bytesNeededAfter);
}

INSTANTIATE_TEST_SUITE_P(Feeds, StreamDeframerTest, testing::ValuesIn(Cases()),
                         [](const auto &info) { return info.param.name; });

TEST(StreamDeframer, EveryReadSplitGivesTheSamePackets)
{
    // The same three packets cut at every possible pair of offsets.
    const QByteArray a = Payload(30, 'a'), b = Payload(1, 'b'), c = Payload(70, 'c');
    const QByteArray stream = ChannelFrame(a) + ChannelFrame(b) + ChannelFrame(c);
    const QByteArray tail = ChannelFrame(Payload(20, 't')); // pushes out what waits
    for (int first = 1; first < stream.size(); ++first) {
        // Starting at first makes the middle read empty once per round, which must change nothing.
        for (int second = first; second < stream.size(); ++second) {
            Recorder recorder;
            recorder.Feed(stream.left(first));
            recorder.Feed(stream.mid(first, second - first));
            recorder.Feed(stream.mid(second));
            recorder.Feed(tail);
            // A piece under 20 bytes that starts a packet waits for the next
            // read; only then are all four packets certain to be out.
            ASSERT_EQ(recorder.packets.size(), 4u) << "cut at " << first << "," << second;
            EXPECT_EQ(recorder.packets[0], a);
            EXPECT_EQ(recorder.packets[1], b);
            EXPECT_EQ(recorder.packets[2], c);
            EXPECT_EQ(recorder.resyncs, 0);
        }
    }
}

TEST(StreamDeframer, ResetFromPacketHandlerDropsTheRestOfTheRead)
{
    std::vector<QByteArray> packets;
    CStreamDeframer *self = nullptr;
    CStreamDeframer deframer(
        [&](const uint8_t *p, int n) {
            packets.emplace_back(reinterpret_cast<const char *>(p), n);
            // Runs while PushStream is still cutting this read, so the loop must notice that its
            // buffer was emptied.
            self->Reset();
        },
        {});
    self = &deframer;
    // After the first packet 63 bytes remain, a whole second packet among them, so one delivered
    // packet proves the rest was dropped.
    const QByteArray read = ChannelFrame(Payload(30, 'a')) + ChannelFrame(Payload(30, 'b'))
                            + ChannelFrame(Payload(30, 'c')).left(25);
    deframer.PushStream(read.constData(), int(read.size()));
    ASSERT_EQ(packets.size(), 1u);
    EXPECT_EQ(deframer.ReceiveFill(), 0);
    EXPECT_EQ(deframer.BytesNeeded(), 0);
    EXPECT_EQ(deframer.PacketFill(), 0);
}

TEST(StreamDeframer, NoBytesChangeNothing)
{
    Recorder recorder;
    // Covers a null pointer with a positive count, then a valid pointer with zero and negative
    // counts.
    recorder.deframer.PushStream(nullptr, 100);
    recorder.deframer.PushStream("abc", 0);
    recorder.deframer.PushStream("abc", -5);
    EXPECT_EQ(recorder.deframer.ReceiveFill(), 0);
    EXPECT_TRUE(recorder.packets.empty());
}

} // namespace
