#include "PatternUnits.h"

#include "PatternStream.h"

#include <gtest/gtest.h>

#include <map>
#include <utility>

namespace cliptest {

namespace {

const std::vector<camsim::EncodedFrame> &loopOf(QSize size)
{
    static std::map<std::pair<int, int>, std::vector<camsim::EncodedFrame>> loops;
    auto &loop = loops[{size.width(), size.height()}];
    if (loop.empty()) {
        camsim::PatternStreamOptions options;
        options.size = size;
        options.loopLength = 2 * kKeyInterval;
        options.keyInterval = kKeyInterval;
        QString error;
        loop = camsim::EncodePatternLoop(options, &error);
        EXPECT_FALSE(loop.empty()) << error.toStdString();
    }
    return loop;
}

} // namespace

std::vector<home::clips::AccessUnit> patternUnits(int count, std::uint32_t rtp, int first, QSize size)
{
    const auto &loop = loopOf(size);
    std::vector<home::clips::AccessUnit> units;
    if (loop.empty())
        return units;
    for (int i = 0; i < count; ++i) {
        const camsim::EncodedFrame &frame = loop[std::size_t(first + i) % loop.size()];
        units.push_back({frame.bytes, rtp + std::uint32_t(i) * kFrameTicks, frame.key});
    }
    return units;
}

} // namespace cliptest
