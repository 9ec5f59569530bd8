// The simulated camera's two streams: the main stream (11) at --size, the
// sub-stream (12) at --sub-size, each a real stream the camera client plays;
// without --sub-size both streams have the one size.
#include "CamsimCamera.h"

#include <gtest/gtest.h>

namespace {

struct StreamCase
{
    const char *label;
    QStringList arguments; // after CamsimProcess's --size 640x360
    int selector;          // 1 main stream, 0 sub-stream
    QSize picture;
    const char *logged;    // the camera's line for the stream asked
};

void PrintTo(const StreamCase &c, std::ostream *os)
{
    *os << c.label;
}

class SubStreamTest : public testing::TestWithParam<StreamCase>
{
};

TEST_P(SubStreamTest, EachStreamHasItsSize)
{
    const StreamCase &c = GetParam();
    CamsimCamera camera;
    ASSERT_TRUE(camera.Start(c.arguments));
    camera.Play(c.selector);
    ASSERT_TRUE(QTest::qWaitFor([&] { return camera.view.CurrentPicture() != nullptr; }, CamsimProcess::kEventWaitMs))
        << "no picture";
    EXPECT_EQ(QSize(camera.view.PictureWidth(), camera.view.PictureHeight()), c.picture);
    EXPECT_TRUE(camera.camsim.HasLine(QString::fromLatin1(c.logged)));
}

const QStringList kSmallSub{"--sub-size", "320x180"};

INSTANTIATE_TEST_SUITE_P(
    Streams, SubStreamTest,
    testing::Values(StreamCase{"MainStream", kSmallSub, 1, {640, 360}, "stream 11"},
                    StreamCase{"SubStreamSmaller", kSmallSub, 0, {320, 180}, "stream 12"},
                    StreamCase{"SubStreamAsMainWithoutSubSize", {}, 0, {640, 360}, "stream 12"}),
    [](const testing::TestParamInfo<StreamCase> &info) { return std::string(info.param.label); });

TEST(CamsimOptions, BadSubSizeOrSceneIsRefused)
{
    for (const QStringList &arguments : {QStringList{"--sub-size", "big"}, QStringList{"--scene", "9"}}) {
        QProcess camsim;
        camsim.start(QStringLiteral(HOME_BIN_DIR "/camsim"), QStringList{"--port", "0"} + arguments);
        ASSERT_TRUE(camsim.waitForFinished(CamsimProcess::kEventWaitMs)) << arguments.join(' ').toStdString();
        EXPECT_EQ(camsim.exitCode(), 2) << arguments.join(' ').toStdString();
    }
}

} // namespace
