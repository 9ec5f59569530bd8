/*
 * Checks how the local server flag is read from the user's ini file. XDG_CONFIG_HOME points at a
 * temporary folder, writeIni() puts a chosen text where iniPath() leads, and the number from
 * read() is compared with the expected one. Two fixed tests cover the path and the case of no
 * file; the parameterized suite runs the same read over several contents.
 */
#include "LocalServerFlag.h"

#include "PlatformTestSupport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

using home::LocalServerFlag;

// The per-user configuration folder is pointed at a fresh folder per test.
class LocalServerFlagTest : public ::testing::Test
{
protected:
    void writeIni(const QByteArray &text)
    {
        // Opening a file for writing does not create missing parent folders, so ZEMRA is made
        // first.
        ASSERT_TRUE(QDir(config.path()).mkpath(QStringLiteral("ZEMRA")));
        QFile file(config.filePath(QStringLiteral("ZEMRA/zemra.ini")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    }

    // Declared before configHome, which takes its path when it is initialized. Destruction runs
    // the other way: the variable is restored, then the folder is removed.
    QTemporaryDir config;
    ScopedEnv configHome{"XDG_CONFIG_HOME", config.path().toLocal8Bit()};
};

TEST_F(LocalServerFlagTest, FileLivesInUserConfigFolder)
{
    EXPECT_EQ(LocalServerFlag::iniPath(), config.filePath(QStringLiteral("ZEMRA/zemra.ini")));
}

TEST_F(LocalServerFlagTest, NoFileReadsZeroAndWritesNothing)
{
    EXPECT_EQ(LocalServerFlag::read(), 0);
    EXPECT_FALSE(QFile::exists(LocalServerFlag::iniPath()));
}

struct FlagCase
{
    const char *name;
    QByteArray iniText;
    int expected;
};

void PrintTo(const FlagCase &c, std::ostream *out)
{
    *out << c.name;
}

class LocalServerFlagValue : public LocalServerFlagTest, public ::testing::WithParamInterface<FlagCase>
{
};

TEST_P(LocalServerFlagValue, ReadsTypeKey)
{
    writeIni(GetParam().iniText);
    EXPECT_EQ(LocalServerFlag::read(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Files, LocalServerFlagValue,
    ::testing::Values(FlagCase{"SetInGeneral", "[General]\ntype=1\n", 1},
                      FlagCase{"WithoutSection", "type=2\n", 2},
                      FlagCase{"Zero", "[General]\ntype=0\n", 0},
                      FlagCase{"OtherSectionIgnored", "[server]\ntype=1\n", 0},
                      FlagCase{"NotANumber", "[General]\ntype=yes\n", 0},
                      FlagCase{"EmptyFile", "", 0}),
    [](const ::testing::TestParamInfo<FlagCase> &info) { return std::string(info.param.name); });

} // namespace
