/*
 * Runs home::Startup::prepare on a temporary program folder and checks what it does to the whole
 * process: the working directory, the clientalarm folder and the application font. Each test
 * begins with the working directory in elsewhere, fills program with what its case needs, calls
 * prepare with that path and inspects the result. These effects outlive a test, so SetUp saves the
 * font, and TearDown puts it back and then loads the language and resets the codecs again.
 */
#include "ApplicationFont.h"
#include "Startup.h"
#include "language/LanguageLoader.h"
#include "settings/AppSettings.h"

#include "TempProgramDir.h"

#include <QApplication>
#include <QFileInfo>

namespace {

class StartupPrepare : public ::testing::Test
{
protected:
    void SetUp() override { m_font = QApplication::font(); }
    void TearDown() override
    {
        // The order matters: empty becomes the working directory before load is called, so the
        // loader no longer runs in the folder of the finished test. Leaving this function takes
        // the process back out of empty, and elsewhere later restores the directory from before
        // the test.
        QApplication::setFont(m_font);
        TempProgramDir empty;
        home::LanguageLoader::load();
        resetCodecs();
    }

    // A program folder elsewhere; start-up must move into it.
    TempProgramDir elsewhere;
    QTemporaryDir program;

private:
    QFont m_font;
};

TEST_F(StartupPrepare, MovesIntoProgramFolderAndCreatesAlarmFolder)
{
    home::Startup::prepare(program.path());
    // Both sides are made canonical because a temporary path may run through a symbolic link,
    // which the current directory can report already resolved.
    EXPECT_EQ(QFileInfo(QDir::currentPath()).canonicalFilePath(), QFileInfo(program.path()).canonicalFilePath());
    EXPECT_TRUE(QFileInfo(program.filePath(QStringLiteral("clientalarm"))).isDir());
    EXPECT_FALSE(QFileInfo::exists(elsewhere.file(QStringLiteral("clientalarm"))));
}

TEST_F(StartupPrepare, ExistingAlarmFolderKeepsItsPictures)
{
    ASSERT_TRUE(QDir(program.path()).mkpath(QStringLiteral("clientalarm")));
    const QString picture = program.filePath(QStringLiteral("clientalarm/p2014062712345605_2.jpg"));
    QFile file(picture);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("jpeg");
    file.close();

    home::Startup::prepare(program.path());
    EXPECT_TRUE(QFileInfo::exists(picture));
}

TEST_F(StartupPrepare, AlarmFolderThatCannotBeMadeIsIgnored)
{
    // A plain file where the folder should be: creating it fails, start-up
    // goes on with the language and the font.
    QFile blocker(program.filePath(QStringLiteral("clientalarm")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    QDir(program.path()).mkpath(QStringLiteral("language"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(HOME_PROGRAM_DIR "/language/language_zh.qm"),
                            program.filePath(QStringLiteral("language/language_zh.qm"))));
    // Language 1 is stored before prepare runs, and the font family expected at the end depends on
    // it.
    home::AppSettings(program.filePath(QStringLiteral("set.txt"))).setLanguage(1);

    home::Startup::prepare(program.path());
    EXPECT_TRUE(QFileInfo(program.filePath(QStringLiteral("clientalarm"))).isFile());
    EXPECT_EQ(QApplication::font().family(), QStringLiteral("WenQuanYi Micro Hei"));
}

TEST_F(StartupPrepare, ApplicationFontComesFromTheLanguage)
{
    QDir(program.path()).mkpath(QStringLiteral("language"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(HOME_PROGRAM_DIR "/language/language_english.qm"),
                            program.filePath(QStringLiteral("language/language_english.qm"))));
    home::Startup::prepare(program.path());
    const QFont font = QApplication::font();
    EXPECT_EQ(font.family(), QStringLiteral("DejaVu Sans"));
    EXPECT_EQ(font.pointSize(), 11);
    EXPECT_EQ(font.weight(), QFont::Bold);
    EXPECT_FALSE(font.italic());
}

} // namespace
