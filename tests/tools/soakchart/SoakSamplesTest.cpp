// The soak samples as the chart reads them: each program its own series in
// file order, and a line that is not a whole sample skipped rather than drawn
// as a zero.
#include "SoakSamples.h"

#include <gtest/gtest.h>

namespace {

TEST(SoakSamples, EachProgramKeepsItsSamplesInFileOrder)
{
    const SoakSeries series = parseSoakCsv("seconds,program,rss_kb,cpu_percent,fds,threads\n"
                                           "0,client,85000,36.4,33,12\n"
                                           "0,bridge,18000,0.0,15,2\n"
                                           "10,client,86000,4.5,39,18\n");
    // The client comes first in the text but the bridge first here: the programs are listed by
    // name, and file order counts only within one program's samples.
    ASSERT_EQ(series.byProgram.keys(), (QStringList{QStringLiteral("bridge"), QStringLiteral("client")}));
    const QList<SoakSample> &client = series.byProgram.value(QStringLiteral("client"));
    ASSERT_EQ(client.size(), 2);
    EXPECT_EQ(client[1].seconds, 10);
    EXPECT_EQ(client[1].rssKb, 86000);
    EXPECT_DOUBLE_EQ(client[1].cpuPercent, 4.5);
    EXPECT_EQ(client[1].fds, 39);
    EXPECT_EQ(client[1].threads, 18);
    // The header on the first line is not counted as a skipped line.
    EXPECT_EQ(series.skippedLines, 0);
}

struct BrokenLine {
    const char *name;
    const char *line;
};

class SoakSamplesBrokenLine : public ::testing::TestWithParam<BrokenLine>
{
};

TEST_P(SoakSamplesBrokenLine, IsSkippedAndCounted)
{
    // The broken line sits between two whole ones, so the sample after it must still be read. The
    // text also starts without a header and ends without a newline, and neither may cost a sample.
    const QByteArray text = QByteArray("0,client,85000,1.0,33,12\n") + GetParam().line + "\n10,client,85100,1.0,33,12";
    const SoakSeries series = parseSoakCsv(text);
    EXPECT_EQ(series.skippedLines, 1);
    EXPECT_EQ(series.byProgram.value(QStringLiteral("client")).size(), 2);
    // WordForNumber names the bridge and NoProgram names nothing: a refused line must not leave an
    // empty series behind under its program.
    EXPECT_EQ(series.byProgram.size(), 1);
}

// HeaderNotFirst repeats the very header that the first line may hold; further down it counts as
// broken.
INSTANTIATE_TEST_SUITE_P(Lines, SoakSamplesBrokenLine, ::testing::Values(
    BrokenLine{"EmptyCpu", "5,client,85000,,33,12"},
    BrokenLine{"TooFewFields", "5,client,85000,1.0,33"},
    BrokenLine{"TooManyFields", "5,client,85000,1.0,33,12,9"},
    BrokenLine{"NoProgram", "5,,85000,1.0,33,12"},
    BrokenLine{"WordForNumber", "5,bridge,lots,1.0,33,12"},
    BrokenLine{"HeaderNotFirst", "seconds,program,rss_kb,cpu_percent,fds,threads"}),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace
