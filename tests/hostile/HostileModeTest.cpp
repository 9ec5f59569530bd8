// The hostile mode of the demo server on its own: it exists only when asked
// for, and a seed names the same garbage in every run, so that a failure
// found with it can be replayed.
#include "HomesimHarness.h"

#include <QFile>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

using homesim_test::HomesimProcess;

// The digest of the bytes an answer to "hostile mutate" reports.
QString digestOf(const QString &answer)
{
    const QRegularExpressionMatch match = QRegularExpression(QStringLiteral("digest ([0-9a-f]{8})")).match(answer);
    return match.hasMatch() ? match.captured(1) : QString();
}

class HostileMode : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (!QFile::exists(HomesimProcess::binary()))
            GTEST_SKIP() << "homesim is not built";
    }
};

TEST_F(HostileMode, IsOffUnlessAskedFor)
{
    HomesimProcess server;
    ASSERT_TRUE(server.start());
    EXPECT_TRUE(server.command(QStringLiteral("hostile flood 10 0")).startsWith(QLatin1String("error hostile")));
}

TEST_F(HostileMode, ASeedGivesTheSameMutationsInEveryRun)
{
    HomesimProcess first, second;
    ASSERT_TRUE(first.start({QStringLiteral("--hostile")}));
    ASSERT_TRUE(second.start({QStringLiteral("--hostile")}));
    const QString seven = digestOf(first.command(QStringLiteral("hostile mutate 7 5")));
    ASSERT_FALSE(seven.isEmpty());
    EXPECT_EQ(digestOf(second.command(QStringLiteral("hostile mutate 7 5"))), seven);
    EXPECT_NE(digestOf(second.command(QStringLiteral("hostile mutate 8 5"))), seven);
}

TEST_F(HostileMode, MalformedCommandsAreRefused)
{
    HomesimProcess server;
    ASSERT_TRUE(server.start({QStringLiteral("--hostile")}));
    for (const char *command : {"hostile", "hostile mutate", "hostile mutate -1", "hostile mutate 1 0",
                                "hostile flood 0 1", "hostile flood x 1", "hostile drop-after-login -3",
                                "hostile picture-names", "hostile truncated abc"}) {
        EXPECT_TRUE(server.command(QLatin1String(command)).startsWith(QLatin1String("error hostile")))
            << command;
    }
}

} // namespace
