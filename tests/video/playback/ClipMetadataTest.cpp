/*
 * Runs alarmMarkFrom over a table of metadata entries and compares each result with the mark
 * expected. The cases accept a mark under a key of its own or as an item inside another value, in
 * either case, and expect an unusable number to count as none without hiding a good one in a later
 * entry.
 */
#include "ClipMetadata.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

using home::playback::alarmMarkFrom;
using home::playback::MetadataEntries;

struct MarkCase
{
    const char *name;
    MetadataEntries entries;
    // Empty where the entries must yield no mark.
    std::optional<double> mark;
};

TEST(ClipMetadata, AlarmMarkIsReadFromWhereverTheWriterPutsIt)
{
    const MarkCase cases[] = {
        {"comment", {{"encoder", "Lavf59"}, {"comment", "alarm=10"}}, 10.0},
        {"fraction", {{"comment", "alarm=9.52"}}, 9.52},
        {"other key", {{"description", "alarm=4"}}, 4.0},
        {"key of its own", {{"alarm", " 7.5 "}}, 7.5},
        {"among other items", {{"comment", "zone=4; alarm=3;camera=x"}}, 3.0},
        {"upper case", {{"COMMENT", "ALARM=2"}}, 2.0},
        {"none", {{"comment", "recorded by the client"}}, std::nullopt},
        {"empty", {}, std::nullopt},
        {"not a number", {{"comment", "alarm=soon"}}, std::nullopt},
        {"negative", {{"comment", "alarm=-3"}}, std::nullopt},
        {"infinite", {{"comment", "alarm=inf"}}, std::nullopt},
        {"not a number at all", {{"comment", "alarm=nan"}}, std::nullopt},
        {"longer than a day", {{"comment", "alarm=1e9"}}, std::nullopt},
        {"a bad one, then a good one", {{"comment", "alarm=x"}, {"alarm", "5"}}, 5.0},
    };
    for (const MarkCase &c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<double> mark = alarmMarkFrom(c.entries);
        // Must stop the test on a mismatch: the comparison below dereferences c.mark having
        // checked only mark.
        ASSERT_EQ(mark.has_value(), c.mark.has_value());
        if (mark) {
            EXPECT_DOUBLE_EQ(*mark, *c.mark);
        }
    }
}

} // namespace
