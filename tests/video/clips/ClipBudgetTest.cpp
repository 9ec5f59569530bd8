// The clips folder's budget: which files count, which go first, what is
// never touched.
#include "ClipBudget.h"
#include "QtPrinters.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

using home::clips::ClipBudget;

namespace {

class ClipBudgetTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_root.isValid());
        ASSERT_TRUE(QDir(m_root.path()).mkdir("clips"));
        m_folder = m_root.filePath("clips");
    }

    QString put(const QString &name, qint64 size, int minutesAgo = 0, const QString &folder = {})
    {
        const QString path = QDir(folder.isEmpty() ? m_folder : folder).filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(int(size), 'c'));
        file.flush(); // before the time is set, or closing sets it again
        file.setFileTime(QDateTime::currentDateTime().addSecs(-60 * minutesAgo), QFileDevice::FileModificationTime);
        return path;
    }
    bool exists(const QString &name) const { return QFileInfo::exists(QDir(m_folder).filePath(name)); }

    QTemporaryDir m_root;
    QString m_folder;
};

TEST_F(ClipBudgetTest, DeletesTheOldestAlarmsFirstNeverTheKeptOnes)
{
    // Named by the alarm's time, whatever the files' times say; two alarms
    // of the same second (two zones) by their files' times.
    put("p2027010309000001.mp4", 1000, 1);
    put("p2027010308000002.mp4", 1000, 0); // the oldest alarm, written last
    put("p2027010310000005.mp4", 1000, 30);
    put("p2027010310000001.mp4", 1000, 20);
    put("p2027010307000004.mp4", 1000, 90); // the oldest, but being recorded
    ClipBudget budget(m_folder, 5000);
    EXPECT_EQ(budget.used(), 5000);

    bool fits = false;
    const QStringList deleted = budget.makeRoom(2500, {"p2027010307000004.mp4"}, &fits);
    EXPECT_TRUE(fits);
    EXPECT_EQ(deleted, QStringList({"p2027010308000002.mp4", "p2027010309000001.mp4", "p2027010310000005.mp4"}));
    EXPECT_TRUE(exists("p2027010307000004.mp4"));
    EXPECT_TRUE(exists("p2027010310000001.mp4"));
    EXPECT_EQ(budget.used(), 2000);

    EXPECT_TRUE(budget.makeRoom(3000, {}, &fits).isEmpty()); // already fits
    EXPECT_TRUE(fits);
}

TEST_F(ClipBudgetTest, CountsAndDeletesOnlyClipsInTheFolder)
{
    QTemporaryDir outside;
    const QString precious = put("p2027010300000001.mp4", 50000, 0, outside.path());
    // Not clips: other names, a link named like one (to a big file outside),
    // a folder named like one.
    put("notes.txt", 40000);
    put("p2027010300000001.jpg", 40000);
    put("p202701030000001.mp4", 40000);
    put("p2027010300000001_0.mp4", 40000);
    put("P2027010300000001.MP4", 40000);
    ASSERT_TRUE(QFile::link(precious, QDir(m_folder).filePath("p2027010200000001.mp4")));
    ASSERT_TRUE(QDir(m_folder).mkdir("p2027010100000001.mp4"));
    put("p2027010300000009.mp4", 40000, 0, QDir(m_folder).filePath("p2027010100000001.mp4"));
    put("p2027010312000001.mp4", 1000);

    ClipBudget budget(m_folder, 1500);
    EXPECT_EQ(budget.used(), 1000);
    bool fits = true;
    const QStringList deleted = budget.makeRoom(10000, {}, &fits);
    EXPECT_FALSE(fits); // nothing left to delete makes 10000 bytes fit in 1500
    EXPECT_EQ(deleted, QStringList({"p2027010312000001.mp4"}));
    EXPECT_EQ(QDir(m_folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System).size(), 7);
    EXPECT_TRUE(QFileInfo(QDir(m_folder).filePath("p2027010200000001.mp4")).isSymLink());
    EXPECT_EQ(QFileInfo(precious).size(), 50000);
    EXPECT_EQ(budget.used(), 0);
}

TEST_F(ClipBudgetTest, ReportsWhenTheKeptClipsLeaveNoRoom)
{
    put("p2027010309000001.mp4", 3000);
    put("p2027010310000001.mp4", 1000);
    ClipBudget budget(m_folder, 4000);
    bool fits = true;
    EXPECT_EQ(budget.makeRoom(1500, {"p2027010309000001.mp4"}, &fits), QStringList({"p2027010310000001.mp4"}));
    EXPECT_FALSE(fits);
    EXPECT_TRUE(exists("p2027010309000001.mp4"));
    // A missing folder holds nothing and takes nothing.
    ClipBudget missing(m_root.filePath("none"), 4000);
    EXPECT_EQ(missing.used(), 0);
    EXPECT_TRUE(missing.makeRoom(1000, {}, &fits).isEmpty());
    EXPECT_TRUE(fits);
}

} // namespace
