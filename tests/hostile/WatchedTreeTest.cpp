// The check every hostile-server test ends with: what changed in the watched
// tree, and whether any of it lies outside the picture folders. A check that
// missed a write would let every test pass.
#include "HostileFixture.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

using namespace hostiletest;

void write(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Append));
    file.write(bytes);
}

struct WriteCase
{
    const char *name;
    const char *path; // relative to the watched tree
    bool outside;
};

class WatchedTree : public ::testing::TestWithParam<WriteCase>
{
};

TEST_P(WatchedTree, AWriteIsSeenAndJudgedByWhereItLies)
{
    const WriteCase &c = GetParam();
    QTemporaryDir watched;
    write(watched.filePath(QStringLiteral("nest/program/skin/main.xml")), "<skin/>");
    write(watched.filePath(QStringLiteral("nest/program/clientalarm/old.jpg")), "old");
    const QMap<QString, Entry> before = treeOf(watched.path());

    write(watched.filePath(QLatin1String(c.path)), "new");

    const QStringList changed = changedPaths(before, treeOf(watched.path()));
    EXPECT_TRUE(changed.contains(QLatin1String(c.path))) << changed.join(QLatin1Char(' ')).toStdString();
    EXPECT_EQ(!outsidePictureFolders(changed).isEmpty(), c.outside)
        << outsidePictureFolders(changed).join(QLatin1Char(' ')).toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Hostile, WatchedTree,
    ::testing::Values(WriteCase{"NewPushedPicture", "nest/program/alarm/a.jpg", false},
                      WriteCase{"GrownDownload", "nest/program/clientalarm/old.jpg", false},
                      WriteCase{"BesideTheProgramFolder", "nest/escape.jpg", true},
                      WriteCase{"AtTheTop", "escape.jpg", true},
                      WriteCase{"InTheProgramFolder", "nest/program/set.txt", true},
                      WriteCase{"ChangedSkin", "nest/program/skin/main.xml", true},
                      WriteCase{"LookAlikeFolder", "nest/program/alarmx/a.jpg", true}),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace
