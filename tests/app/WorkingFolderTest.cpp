/*
 * Checks how the working folder is picked and filled, and how the command line is read. The
 * fixture builds a small program folder under a temporary root, and its tests then mirror that
 * folder into a user folder or let `choose` decide between the two. Mirroring is judged by what
 * ends up on disk: links to program data, no trace of files the program writes, and user files
 * left as they were. The last test needs no folders and runs a table of argument lists through the
 * parser.
 */
#include "CommandLine.h"
#include "WorkingFolder.h"

#include "QtPrinters.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <unistd.h>

namespace {

using home::WorkingFolder;

// An installed program folder: data the program reads, and the files a
// previous run in that folder wrote, which a user folder must not link to.
class InstalledProgram : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(root.isValid());
        QDir(root.path()).mkpath(QStringLiteral("opt/skin"));
        QDir(root.path()).mkpath(QStringLiteral("opt/image"));
        // An empty folder is enough here: the mirror test only asks whether an entry of this name
        // turns up on the user side.
        QDir(root.path()).mkpath(QStringLiteral("opt/clientalarm"));
        write(QStringLiteral("opt/help.html"), "<p>help</p>");
        write(QStringLiteral("opt/skin/main.xml"), "<skin/>");
        write(QStringLiteral("opt/set.txt"), "[General]\nserverip=10.0.0.9\n");
    }

    // The parent folder must already exist, since opening a file does not create it. A failed
    // assertion here leaves only this helper, and the calling test goes on.
    void write(const QString &relative, const QByteArray &bytes) const
    {
        QFile f(root.filePath(relative));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }

    QString program() const { return root.filePath(QStringLiteral("opt")); }
    // Only a path: nothing creates it in `SetUp`, so `mirrorProgramFolder` has to make the whole
    // chain of parents itself.
    QString user() const { return root.filePath(QStringLiteral("home/.local/share/zemra")); }

    QTemporaryDir root;
};

TEST_F(InstalledProgram, UserFolderReachesTheProgramDataButKeepsItsOwnFiles)
{
    ASSERT_TRUE(WorkingFolder::mirrorProgramFolder(program(), user()));
    const QDir u(user());

    // Relative paths of the program resolve through the links.
    QFile skin(u.filePath(QStringLiteral("skin/main.xml")));
    ASSERT_TRUE(skin.open(QIODevice::ReadOnly));
    EXPECT_EQ(skin.readAll(), QByteArray("<skin/>"));
    EXPECT_TRUE(QFileInfo(u.filePath(QStringLiteral("help.html"))).isSymLink());
    // `isDir` follows links, so this holds for a linked folder as well as for a real one.
    EXPECT_TRUE(QFileInfo(u.filePath(QStringLiteral("image"))).isDir());

    // What the program writes is never shared with the program folder.
    EXPECT_FALSE(QFileInfo::exists(u.filePath(QStringLiteral("set.txt"))));
    // `exists` also follows links. Both names are present in the program folder, so a link to
    // either would resolve and fail these checks.
    EXPECT_FALSE(QFileInfo::exists(u.filePath(QStringLiteral("clientalarm"))));
}

TEST_F(InstalledProgram, MirroringAgainRepairsStaleLinksAndLeavesUserFilesAlone)
{
    QDir().mkpath(user());
    const QDir u(user());
    // A link left by an older installation elsewhere, and a file of the user.
    ASSERT_TRUE(QFile::link(root.filePath(QStringLiteral("gone/skin")), u.filePath(QStringLiteral("skin"))));
    {
        // The inner block closes the file, so its bytes are on disk before the mirroring starts.
        QFile own(u.filePath(QStringLiteral("help.html")));
        ASSERT_TRUE(own.open(QIODevice::WriteOnly));
        own.write("mine");
    }

    ASSERT_TRUE(WorkingFolder::mirrorProgramFolder(program(), user()));
    // The second pass meets the links the first one made and must still succeed.
    ASSERT_TRUE(WorkingFolder::mirrorProgramFolder(program(), user()));

    EXPECT_EQ(QFileInfo(u.filePath(QStringLiteral("skin"))).symLinkTarget(),
              QDir(program()).absoluteFilePath(QStringLiteral("skin")));
    EXPECT_FALSE(QFileInfo(u.filePath(QStringLiteral("help.html"))).isSymLink());
    QFile own(u.filePath(QStringLiteral("help.html")));
    ASSERT_TRUE(own.open(QIODevice::ReadOnly));
    EXPECT_EQ(own.readAll(), QByteArray("mine"));
}

TEST_F(InstalledProgram, WritableProgramFolderIsWorkedInDirectly)
{
    EXPECT_EQ(WorkingFolder::choose(program(), user()), program());
    EXPECT_FALSE(QFileInfo::exists(user()));
}

TEST_F(InstalledProgram, ReadOnlyProgramFolderMovesWorkIntoTheUserFolder)
{
    // Permission bits do not hold back the superuser; the package test runs
    // the installed program as an ordinary user instead.
    if (::geteuid() == 0)
        GTEST_SKIP() << "running as root: every folder is writable";
    // Without the owner's write bit the folder can be listed and entered, but no file can be
    // created in it.
    QFile::setPermissions(program(), QFile::ReadOwner | QFile::ExeOwner);
    const QString chosen = WorkingFolder::choose(program(), user());
    // Given back before the result is checked, because the temporary root cannot delete the
    // folder's entries without write permission.
    QFile::setPermissions(program(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    EXPECT_EQ(chosen, user());
}

TEST(WorkingFolderProbe, MissingFolderIsNotWritable)
{
    QTemporaryDir root;
    EXPECT_FALSE(WorkingFolder::isWritable(root.filePath(QStringLiteral("missing"))));
    EXPECT_TRUE(WorkingFolder::isWritable(root.path()));
    // The probe leaves nothing behind.
    EXPECT_TRUE(QDir(root.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden).isEmpty());
}

struct OptionCase
{
    // Starts with the program name, as `argv` does, but has no null pointer after the last entry,
    // so the count passed along marks the end.
    std::vector<const char *> args;
    bool help, version, checkStart;
    bool verbose = false;
};

TEST(CommandLineOptions, OwnOptionsAreFoundAmongToolkitOptions)
{
    const OptionCase cases[] = {
        {{"zemra"}, false, false, false},
        {{"zemra", "--help"}, true, false, false},
        {{"zemra", "-h"}, true, false, false},
        {{"zemra", "-platform", "offscreen", "--version"}, false, true, false},
        {{"zemra", "--check-start", "-platform", "offscreen"}, false, false, true},
        {{"zemra", "--verbose", "--fullscreen"}, false, false, false, true},
        // Toolkit options and look-alikes are not the program's.
        {{"zemra", "-style", "fusion", "--helpme", "-version"}, false, false, false},
    };
    for (const OptionCase &c : cases) {
        const auto options = home::CommandLine::parse(int(c.args.size()), c.args.data());
        EXPECT_EQ(options.help, c.help) << c.args.back();
        EXPECT_EQ(options.version, c.version) << c.args.back();
        EXPECT_EQ(options.checkStart, c.checkStart) << c.args.back();
        EXPECT_EQ(options.verbose, c.verbose) << c.args.back();
    }
    EXPECT_TRUE(home::CommandLine::versionText().startsWith(QStringLiteral("zemra ")));
}

} // namespace
