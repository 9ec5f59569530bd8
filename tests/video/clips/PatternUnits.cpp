/*
 * Serves runs of access units from pattern streams encoded once per size and key interval and then
 * kept, so pictures repeat while timestamps run on.
 */
#include "PatternUnits.h"

#include "PatternStream.h"

#include <gtest/gtest.h>

#include <map>
#include <tuple>

namespace cliptest {

namespace {

const std::vector<camsim::EncodedFrame> &loopOf(QSize size, int keyInterval)
{
    static std::map<std::tuple<int, int, int>, std::vector<camsim::EncodedFrame>> loops;
    auto &loop = loops[{size.width(), size.height(), keyInterval}];
    // A failed encode leaves the entry empty, so the next call with the same key tries again.
    if (loop.empty()) {
        camsim::PatternStreamOptions options;
        options.size = size;
        options.loopLength = 2 * keyInterval;
        options.keyInterval = keyInterval;
        QString error;
        loop = camsim::EncodePatternLoop(options, &error);
        EXPECT_FALSE(loop.empty()) << error.toStdString();
    }
    return loop;
}

} // namespace

std::vector<home::clips::AccessUnit> patternUnits(int count, std::uint32_t rtp, int first, QSize size,
                                                  int keyInterval)
{
    const auto &loop = loopOf(size, keyInterval);
    std::vector<home::clips::AccessUnit> units;
    if (loop.empty())
        return units;
    for (int i = 0; i < count; ++i) {
        // Wraps at the loop's end: in a loop of 50, first 48 and i 3 give picture 1.
        const camsim::EncodedFrame &frame = loop[std::size_t(first + i) % loop.size()];
        // Unsigned, so timestamps wrap past 32 bits as an RTP clock does.
        units.push_back({frame.bytes, rtp + std::uint32_t(i) * kFrameTicks, frame.key});
    }
    return units;
}

} // namespace cliptest
