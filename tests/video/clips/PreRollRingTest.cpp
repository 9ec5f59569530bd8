// The pre-roll ring: the last seconds of a stream, always from a key frame,
// within its byte cap.
#include "PreRollRing.h"

#include <gtest/gtest.h>

#include <cstdint>

using home::clips::AccessUnit;
using home::clips::PreRollRing;

namespace {

constexpr std::uint32_t kTicks = 3600; // 25 pictures a second

// A unit of `size` bytes; the ring goes by the key flag, not the bytes.
AccessUnit unit(std::uint32_t rtp, bool key, int size = 100)
{
    return {QByteArray(size, 'u'), rtp, key};
}

// Pushes `count` units, a key frame every `keyInterval`, from `rtp`, and
// checks after each push what the ring promises.
void pushStream(PreRollRing &ring, int count, int keyInterval, std::uint32_t rtp, int seconds, qint64 cap,
                int size = 100)
{
    for (int i = 0; i < count; ++i) {
        ring.push(unit(rtp + std::uint32_t(i) * kTicks, i % keyInterval == 0, size));
        ASSERT_FALSE(ring.units().empty());
        ASSERT_TRUE(ring.units().front().keyFrame) << "after unit " << i;
        ASSERT_LE(ring.bytes(), cap);
        qint64 bytes = 0;
        for (const AccessUnit &kept : ring.units())
            bytes += kept.bytes.size();
        ASSERT_EQ(bytes, ring.bytes());
        // Whole groups only: the next group could not have gone as well.
        const double span = ring.seconds();
        if (i + 1 >= seconds * 25 + keyInterval) {
            ASSERT_GE(span, seconds) << "after unit " << i;
        }
        ASSERT_LT(span, seconds + double(keyInterval) / 25) << "after unit " << i;
    }
}

struct RingCase
{
    const char *name;
    int seconds;
    int keyInterval;
    std::uint32_t firstRtp;
};

class PreRollRingKeeps : public ::testing::TestWithParam<RingCase>
{
};

TEST_P(PreRollRingKeeps, AtLeastTheSecondsFromAKeyFrame)
{
    const RingCase &c = GetParam();
    PreRollRing ring(c.seconds, 1 << 30);
    pushStream(ring, 400, c.keyInterval, c.firstRtp, c.seconds, 1 << 30);
    // 400 units are 16 s: the ring holds the last whole groups covering
    // the seconds, and its last unit is the last pushed.
    EXPECT_EQ(ring.units().back().rtpTimestamp, c.firstRtp + 399 * kTicks);
    EXPECT_EQ(int(ring.units().size()) % c.keyInterval, 400 % c.keyInterval);
}

INSTANTIATE_TEST_SUITE_P(Rings, PreRollRingKeeps,
                         ::testing::Values(RingCase{"three_seconds_of_one_second_groups", 3, 25, 1000},
                                           RingCase{"five_seconds_of_two_second_groups", 5, 50, 1000},
                                           RingCase{"groups_longer_than_the_seconds", 1, 75, 1000},
                                           // The 32-bit clock wraps about 6 s in.
                                           RingCase{"across_the_clock_wrap", 3, 25, 0xffffffffu - 150 * kTicks},
                                           RingCase{"no_seconds", 0, 25, 1000}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(PreRollRing, KeepsNothingBeforeTheFirstKeyFrame)
{
    PreRollRing ring(3, 1 << 20);
    for (std::uint32_t i = 0; i < 10; ++i)
        ring.push(unit(i * kTicks, false));
    EXPECT_TRUE(ring.units().empty());
    EXPECT_EQ(ring.bytes(), 0);
    ring.push(unit(10 * kTicks, true));
    ring.push(unit(11 * kTicks, false));
    ASSERT_EQ(ring.units().size(), 2u);
    EXPECT_DOUBLE_EQ(ring.seconds(), 0.04);
    ring.clear();
    EXPECT_TRUE(ring.units().empty());
    EXPECT_EQ(ring.bytes(), 0);
}

TEST(PreRollRing, ByteCapDropsWholeGroupsBeforeTheSeconds)
{
    // Ten seconds wanted, room for about three groups of 25 units of 1000
    // bytes.
    const qint64 cap = 80000;
    PreRollRing ring(10, cap);
    for (int i = 0; i < 300; ++i) {
        ring.push(unit(std::uint32_t(i) * kTicks, i % 25 == 0, 1000));
        ASSERT_LE(ring.bytes(), cap);
        ASSERT_TRUE(ring.units().front().keyFrame);
    }
    EXPECT_EQ(ring.units().size(), 75u);
}

TEST(PreRollRing, GroupBeyondTheCapIsDroppedWhole)
{
    // A camera that stopped sending key frames: its one group outgrows the
    // cap and goes, since no clip could begin inside it; the next key frame
    // begins the ring again.
    PreRollRing ring(3, 10000);
    ring.push(unit(0, true, 1000));
    for (std::uint32_t i = 1; i < 30; ++i) {
        ring.push(unit(i * kTicks, false, 1000));
        ASSERT_LE(ring.bytes(), 10000);
    }
    EXPECT_TRUE(ring.units().empty());
    ring.push(unit(31 * kTicks, false, 1000));
    EXPECT_TRUE(ring.units().empty());
    ring.push(unit(32 * kTicks, true, 1000));
    EXPECT_EQ(ring.units().size(), 1u);
    // A single unit beyond the cap is never kept.
    ring.push(unit(33 * kTicks, true, 20000));
    EXPECT_TRUE(ring.units().empty());
    EXPECT_EQ(ring.bytes(), 0);
}

} // namespace
