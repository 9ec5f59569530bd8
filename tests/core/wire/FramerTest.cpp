/*
 * Checks that a byte stream is cut into messages however the reads fall. A message starts with two
 * little-endian 32-bit numbers, its type and its full length with this header included, and the
 * framer hands complete messages to a sink and keeps the rest for the next read. The tables feed
 * hand-made pieces, then one long stream in many chunk sizes. Later tests let the framer pull from
 * a device or a callback, clear it, and call it again from inside its own sink.
 */
#include "wire/Framer.h"

#include <QBuffer>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace {

// The value is shifted as an unsigned number so that negative lengths work too: 6145 becomes 01 18
// 00 00, and -36 becomes dc ff ff ff.
QByteArray le32(std::int32_t value)
{
    QByteArray bytes(4, '\0');
    for (int i = 0; i < 4; ++i)
        bytes[i] = static_cast<char>((static_cast<std::uint32_t>(value) >> (8 * i)) & 0xff);
    return bytes;
}

// A message of `length` bytes: header, then a body of bytes that tell position
// apart, so a shifted or torn message does not compare equal.
QByteArray message(std::int32_t type, std::int32_t length)
{
    // The body depends on type and position: byte 8 of a type 3 message is 3 * 31 + 8 = 101, and
    // the following ones count up from there.
    QByteArray bytes = le32(type) + le32(length);
    for (int i = 8; i < length; ++i)
        bytes.append(static_cast<char>((type * 31 + i) & 0xff));
    return bytes;
}

// The lengths are chosen for the framing: 6144 is exactly the framer's capacity and 8 is a bare
// header, the shortest length it accepts.
const QByteArray kNotice = message(3, 36);
const QByteArray kRequest = message(4, 16);
const QByteArray kZoneDelete = message(10, 492);
const QByteArray kBiggest = message(20, 6144);
const QByteArray kHeaderOnly = message(30, 8);

// One message as the sink got it, with the read that released it, so a message that comes out too
// late is noticed as well as a damaged one.
struct Dispatch
{
    int afterRead; // index of the read that completed the message
    QByteArray bytes;
    bool operator==(const Dispatch &) const = default;
};

// Found by gtest when a comparison fails; it prints a summary in place of thousands of bytes. The
// type is taken from its lowest byte, which is enough for the small types used here, and shows as
// -1 when there are fewer than four bytes.
void PrintTo(const Dispatch &d, std::ostream *os)
{
    *os << "{read " << d.afterRead << ", " << d.bytes.size() << " bytes, type "
        << (d.bytes.size() >= 4 ? static_cast<int>(static_cast<unsigned char>(d.bytes[0])) : -1) << "}";
}

struct FramingCase
{
    const char *name;
    std::vector<QByteArray> reads; // what each socket read delivers
    std::vector<Dispatch> expected;
    QByteArray pendingAfter;       // bytes left waiting at the end
};

void PrintTo(const FramingCase &c, std::ostream *os)
{
    *os << c.name;
}

class Framing : public ::testing::TestWithParam<FramingCase>
{
};

// Feeds the reads one by one and compares what came out, when it came out, and what is still
// waiting.
TEST_P(Framing, DispatchesCompleteMessagesInOrder)
{
    const FramingCase &c = GetParam();
    wire::Framer framer;
    std::vector<Dispatch> got;
    int readIndex = 0;
    for (const QByteArray &read : c.reads) {
        const int taken = framer.feed(read.constData(), read.size(), [&](const char *data, int length) {
            // The bytes are copied because the framer's buffer is used again after the sink
            // returns.
            got.push_back({readIndex, QByteArray(data, length)});
        });
        // Bytes dropped for a bad length count as taken too, so the caller need not offer them
        // again.
        EXPECT_EQ(taken, read.size());
        ++readIndex;
    }
    EXPECT_EQ(got, c.expected);
    EXPECT_EQ(framer.buffered(), c.pendingAfter.size());
    EXPECT_EQ(QByteArray(framer.pending().data(), static_cast<int>(framer.pending().size())), c.pendingAfter);
}

// A length below 8 or above 6144 means that the next message cannot be found, so the whole buffer
// goes, including the good notice behind the bad header. A bare header is complete with its 8
// bytes, yet it waits until more bytes follow; then it goes out first, in the same read as the
// notice. In the compaction case 5 kept bytes and 6139 new ones fill the buffer exactly.
INSTANTIATE_TEST_SUITE_P(
    Wire, Framing,
    ::testing::Values(
        FramingCase{"TwoInOneRead", {kNotice + kRequest}, {{0, kNotice}, {0, kRequest}}, {}},
        FramingCase{"SplitOverThreeReads",
                    {kZoneDelete.left(5), kZoneDelete.mid(5, 300), kZoneDelete.mid(305)},
                    {{2, kZoneDelete}},
                    {}},
        FramingCase{"SplitInsideTheLengthField",
                    {kNotice.left(6), kNotice.mid(6)},
                    {{1, kNotice}},
                    {}},
        FramingCase{"LengthSevenEmptiesBuffer", {le32(3) + le32(7) + kNotice}, {}, {}},
        FramingCase{"LengthAboveCapacityEmptiesBuffer", {le32(20) + le32(6145) + kNotice}, {}, {}},
        FramingCase{"NegativeLengthEmptiesBuffer", {le32(3) + le32(-36) + kNotice}, {}, {}},
        FramingCase{"MessagesBeforeABadLengthAreDispatched",
                    {kNotice + le32(3) + le32(7) + kRequest},
                    {{0, kNotice}},
                    {}},
        // After a drop, framing resumes with the next read.
        FramingCase{"FramingResumesAfterDrop",
                    {le32(3) + le32(7) + kNotice, kRequest},
                    {{1, kRequest}},
                    {}},
        FramingCase{"ExactlyCapacityIsDispatched", {kBiggest}, {{0, kBiggest}}, {}},
        FramingCase{"CapacityOverTwoReads", {kBiggest.left(6000), kBiggest.mid(6000)}, {{1, kBiggest}}, {}},
        FramingCase{"NoticePlusFiveBytesKeepsThem", {kNotice + kBiggest.left(5)}, {{0, kNotice}}, kBiggest.left(5)},
        // The five bytes must have moved to the start of the buffer: otherwise
        // the rest of a 6144-byte message has nowhere to go.
        FramingCase{"KeptBytesAreCompactedToTheStart",
                    {kNotice + kBiggest.left(5), kBiggest.mid(5)},
                    {{0, kNotice}, {1, kBiggest}},
                    {}},
        FramingCase{"HeaderAloneWaits", {kHeaderOnly}, {}, kHeaderOnly},
        FramingCase{"HeaderAloneGoesOutWithTheNextBytes",
                    {kHeaderOnly, kNotice},
                    {{1, kHeaderOnly}, {1, kNotice}},
                    {}},
        FramingCase{"NineBytesOfALongerMessageWait", {kNotice.left(9)}, {}, kNotice.left(9)}),
    [](const auto &info) { return std::string(info.param.name); });

// ---- one long mixed stream, cut into reads of every size that matters ----------------------

QByteArray mixedStream()
{
    // One message grows from 25 to 36 bytes over the rounds, so later messages start at changing
    // offsets and the chunk borders cut them in different places. The whole stream has 12 * 6696 +
    // 366 = 80718 bytes.
    QByteArray stream;
    for (int round = 0; round < 12; ++round)
        stream += kNotice + kZoneDelete + kRequest + message(37, 25 + round) + kBiggest + kHeaderOnly;
    return stream;
}

// Cuts the stream without the framer, as an independent expectation. Two length bytes are enough
// up to 65535: ec 01 gives 236 + 256 = 492. The stream must be well formed, since a length of zero
// would never move the loop on.
std::vector<QByteArray> messagesOf(const QByteArray &stream)
{
    std::vector<QByteArray> messages;
    for (int at = 0; at < stream.size();) {
        const int length = static_cast<int>(static_cast<unsigned char>(stream[at + 4]))
                           | static_cast<int>(static_cast<unsigned char>(stream[at + 5])) << 8;
        messages.push_back(stream.mid(at, length));
        at += length;
    }
    return messages;
}

class FramingChunks : public ::testing::TestWithParam<int>
{
};

// The same 71 messages must come out whatever the chunk size; the 72nd is the bare header at the
// end.
TEST_P(FramingChunks, EveryMessageOnceInOrder)
{
    const QByteArray stream = mixedStream();
    const int chunk = GetParam();
    wire::Framer framer;
    std::vector<QByteArray> got;
    for (int at = 0; at < stream.size(); at += chunk) {
        // mid() shortens the last piece to what is left of the stream.
        const QByteArray piece = stream.mid(at, chunk);
        framer.feed(piece.constData(), piece.size(),
                    [&](const char *data, int length) { got.emplace_back(data, length); });
    }
    std::vector<QByteArray> expected = messagesOf(stream);
    // The stream ends in a header alone, which waits for more bytes.
    expected.pop_back();
    EXPECT_EQ(got.size(), expected.size());
    EXPECT_TRUE(got == expected);
    EXPECT_EQ(framer.buffered(), 8);
}

// The sizes lie on and around the borders: single bytes, one less and one more than a header, a
// whole notice, a full buffer. The largest exceeds the 80718 bytes of the stream, so a single feed
// must work through more than the buffer holds.
INSTANTIATE_TEST_SUITE_P(Wire, FramingChunks, ::testing::Values(1, 7, 8, 9, 36, 1460, 6144, 100000),
                         [](const auto &info) { return "Chunk" + std::to_string(info.param); });

// ---- sources: a socket-like device and a byte source callback -------------------------------

TEST(FramerSources, ReadsADeviceWhileBytesAreAvailable)
{
    // More than one buffer's worth: the framer must come back for the rest.
    QByteArray data = kBiggest + kNotice + kBiggest + kRequest;
    // The device holds 12340 bytes, about twice the capacity of 6144.
    QBuffer device(&data);
    ASSERT_TRUE(device.open(QIODevice::ReadOnly));
    wire::Framer framer;
    std::vector<QByteArray> got;
    framer.readFrom(device, [&](const char *d, int n) { got.emplace_back(d, n); });
    EXPECT_EQ(got, (std::vector<QByteArray>{kBiggest, kNotice, kBiggest, kRequest}));
    EXPECT_EQ(device.bytesAvailable(), 0);
}

// The callback must not be offered more room than the buffer has left, or it would write past the
// end.
TEST(FramerSources, AsksASourceForAtMostTheFreeSpace)
{
    const QByteArray data = kNotice + kBiggest.left(100);
    int offset = 0;
    std::vector<std::int64_t> asked;
    wire::Framer framer;
    int dispatched = 0;
    framer.readFrom(
        [&](char *into, std::int64_t capacity) -> std::int64_t {
            asked.push_back(capacity);
            // Gives at most 40 bytes a call, so the 136 bytes arrive as 40, 40, 40 and 16. After
            // that the count is 0, which tells the framer that nothing is left.
            const int count = static_cast<int>(std::min<std::int64_t>({capacity, 40, data.size() - offset}));
            std::memcpy(into, data.constData() + offset, static_cast<std::size_t>(count));
            offset += count;
            return count;
        },
        [&](const char *, int) { ++dispatched; });
    EXPECT_EQ(dispatched, 1);
    // 40 read; the notice (36) dispatched and 4 moved to the start; then 8 more
    // wait with every further read.
    ASSERT_GE(asked.size(), 3u);
    EXPECT_EQ(asked[0], 6144);
    EXPECT_EQ(asked[1], 6144 - 4);
    EXPECT_EQ(asked[2], 6144 - 44);
    EXPECT_EQ(framer.buffered(), 100);
}

// Without the clear the notice would be taken for more of the unfinished 492-byte message, and
// nothing would come out.
TEST(FramerClear, DropsPartialMessage)
{
    wire::Framer framer;
    std::vector<QByteArray> got;
    auto sink = [&](const char *d, int n) { got.emplace_back(d, n); };
    framer.feed(kZoneDelete.constData(), 100, sink);
    framer.clear();
    EXPECT_EQ(framer.buffered(), 0);
    // The first byte after a clear counts as the start of a new header.
    framer.feed(kNotice.constData(), kNotice.size(), sink);
    EXPECT_EQ(got, std::vector<QByteArray>{kNotice});
}

// ---- a sink that re-enters the framer (nested event loop in the dispatch) -------------------

TEST(FramerReentry, NestedReadKeepsTheOuterMessageIntact)
{
    // The outer feed delivers the notice and 10 bytes of the next message. From inside the sink a
    // nested feed brings the other 482 bytes, a request and 20 bytes of a third message. The
    // nested call dispatches what is complete; the outer one then finds 20 bytes and must not
    // deliver anything twice.
    wire::Framer framer;
    std::vector<QByteArray> order;
    bool nestedDone = false;
    QByteArray outerAfterNested;
    const QByteArray first = kNotice + kZoneDelete.left(10);
    const QByteArray later = kZoneDelete.mid(10) + kRequest + kZoneDelete.left(20);

    // A std::function, because the lambda passes itself to the nested feed and needs a name for
    // that.
    std::function<void(const char *, int)> sink = [&](const char *data, int length) {
        order.emplace_back(data, length);
        if (!nestedDone) {
            // Set before the nested feed: that feed calls this sink again, which would otherwise
            // nest without end.
            nestedDone = true;
            // More data arrives while the first message is still being handled.
            EXPECT_EQ(framer.feed(later.constData(), later.size(), sink), later.size());
            // Read through the outer pointer after the nested feed, to prove that its bytes were
            // not moved or overwritten meanwhile.
            outerAfterNested = QByteArray(data, length);
        }
    };
    framer.feed(first.constData(), first.size(), sink);

    EXPECT_EQ(outerAfterNested, kNotice) << "the nested read overwrote the message being handled";
    EXPECT_EQ(order, (std::vector<QByteArray>{kNotice, kZoneDelete, kRequest}));
    EXPECT_EQ(QByteArray(framer.pending().data(), static_cast<int>(framer.pending().size())), kZoneDelete.left(20));

    // Back at the outer level the rest was compacted: a full-size message fits.
    order.clear();
    // 472 bytes complete the waiting message, and 6144 more need the full buffer from its start.
    const QByteArray rest = kZoneDelete.mid(20) + kBiggest;
    framer.feed(rest.constData(), rest.size(), sink);
    EXPECT_EQ(order, (std::vector<QByteArray>{kZoneDelete, kBiggest}));
}

// After a clear the framer must not go on with the bytes it was working through: the request and
// the second notice of this feed are lost, and the next feed starts afresh.
TEST(FramerReentry, ClearInsideASinkStopsFramingTheRest)
{
    wire::Framer framer;
    std::vector<QByteArray> got;
    const QByteArray data = kNotice + kRequest + kNotice;
    framer.feed(data.constData(), data.size(), [&](const char *d, int n) {
        got.emplace_back(d, n);
        framer.clear(); // the link lost its connection while dispatching
    });
    EXPECT_EQ(got, std::vector<QByteArray>{kNotice});
    EXPECT_EQ(framer.buffered(), 0);
    framer.feed(kRequest.constData(), kRequest.size(), [&](const char *d, int n) { got.emplace_back(d, n); });
    EXPECT_EQ(got, (std::vector<QByteArray>{kNotice, kRequest}));
}

} // namespace
