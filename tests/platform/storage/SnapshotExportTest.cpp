#include "storage/SnapshotExport.h"

#include "TestCases.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

namespace {

using home::storage::exportAlarmSnapshots;
using home::storage::SnapshotExportResult;
using Refusal = home::storage::SnapshotExportResult::Refusal;
using testcases::PrintTo;

// A snapshot folder with some snapshots, and a card (a folder inside a
// bigger folder, so that anything written beside the card shows).
class SnapshotExport : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Ends the test if the temporary folder could not be made, since the other paths are built
        // on it.
        ASSERT_TRUE(outer.isValid());
        ASSERT_TRUE(QDir(outer.path()).mkpath(QStringLiteral("pictures")));
        ASSERT_TRUE(QDir(outer.path()).mkpath(QStringLiteral("card")));
    }

    QString pictures() const { return outer.filePath(QStringLiteral("pictures")); }
    QString card() const { return outer.filePath(QStringLiteral("card")); }

    void addSnapshot(const QString &name, const QByteArray &bytes = "jpeg")
    {
        QFile file(pictures() + QLatin1Char('/') + name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    static QByteArray read(const QString &path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // Every file and folder under the outer folder, but the snapshots.
    QStringList everythingWritten() const
    {
        QStringList found;
        // By default a listing leaves out dot files and dangling links; Hidden and System bring
        // them in, so stray files of those kinds are noticed.
        QDirIterator it(outer.path(), QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = QDir(outer.path()).relativeFilePath(it.next());
            // Leaves out the two folders made by SetUp and the snapshots, so an empty list means
            // that nothing was written. The slash in "pictures/" keeps a neighbour such as
            // "pictures2" in the list.
            if (path != QLatin1String("pictures") && path != QLatin1String("card")
                && !path.startsWith(QLatin1String("pictures/")))
                found << path;
        }
        // The iterator promises no order; sorting lets the tests compare against a fixed list.
        found.sort();
        return found;
    }

    QTemporaryDir outer;
};

TEST_F(SnapshotExport, CopiesTheFourSnapshotsIntoTheDateFolder)
{
    for (int n = 0; n < 4; ++n)
        addSnapshot(QStringLiteral("p2014062712345605_%1.jpg").arg(n), QByteArray("picture ") + char('0' + n));
    addSnapshot(QStringLiteral("p2014062712345606_0.jpg")); // another zone's: not copied

    const SnapshotExportResult result = exportAlarmSnapshots(pictures(), QStringLiteral("2014-06-27 12:34:56"), 5, card());
    EXPECT_TRUE(result.accepted);
    EXPECT_EQ(result.refusal, Refusal::None);
    EXPECT_EQ(result.folder, QFileInfo(card()).canonicalFilePath() + QStringLiteral("/2014-06-27"));
    EXPECT_EQ(result.copied, 4);
    EXPECT_EQ(everythingWritten(), (QStringList{QStringLiteral("card/2014-06-27"),
                                                QStringLiteral("card/2014-06-27/p2014062712345605_0.jpg"),
                                                QStringLiteral("card/2014-06-27/p2014062712345605_1.jpg"),
                                                QStringLiteral("card/2014-06-27/p2014062712345605_2.jpg"),
                                                QStringLiteral("card/2014-06-27/p2014062712345605_3.jpg")}));
    EXPECT_EQ(read(card() + QStringLiteral("/2014-06-27/p2014062712345605_2.jpg")), "picture 2");
}

TEST_F(SnapshotExport, ZoneZeroAndMissingSnapshots)
{
    // Zone 0 is a valid zone and appears as 00 in the name. Pictures 0 and 2 are absent, so the
    // export must carry on past a gap to find 1 and 3.
    addSnapshot(QStringLiteral("p2014062712345600_1.jpg"));
    addSnapshot(QStringLiteral("p2014062712345600_3.jpg"));
    const SnapshotExportResult result = exportAlarmSnapshots(pictures(), QStringLiteral("2014-06-27 12:34:56"), 0, card());
    EXPECT_EQ(result.copied, 2);
    EXPECT_EQ(result.missing, 2);
    EXPECT_EQ(everythingWritten(), (QStringList{QStringLiteral("card/2014-06-27"),
                                                QStringLiteral("card/2014-06-27/p2014062712345600_1.jpg"),
                                                QStringLiteral("card/2014-06-27/p2014062712345600_3.jpg")}));
}

TEST_F(SnapshotExport, NeverOverwritesWhatTheCardHolds)
{
    for (int n = 0; n < 4; ++n)
        addSnapshot(QStringLiteral("p2014062712345605_%1.jpg").arg(n), "new");
    // The date folder and one of the four pictures are already on the card. The export has to use
    // the existing folder, keep that picture and add the other three.
    ASSERT_TRUE(QDir(card()).mkdir(QStringLiteral("2014-06-27")));
    QFile old(card() + QStringLiteral("/2014-06-27/p2014062712345605_1.jpg"));
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("old");
    old.close();

    SnapshotExportResult result = exportAlarmSnapshots(pictures(), QStringLiteral("2014-06-27 12:34:56"), 5, card());
    EXPECT_EQ(result.copied, 3);
    EXPECT_EQ(result.alreadyThere, 1);
    EXPECT_EQ(read(old.fileName()), "old");
    // Exporting again changes nothing.
    result = exportAlarmSnapshots(pictures(), QStringLiteral("2014-06-27 12:34:56"), 5, card());
    EXPECT_EQ(result.copied, 0);
    // The three pictures copied by the first export and the old one now all count as already
    // there.
    EXPECT_EQ(result.alreadyThere, 4);
    EXPECT_EQ(read(old.fileName()), "old");
}

TEST_F(SnapshotExport, DoesNotWriteThroughLinksOnTheCard)
{
    addSnapshot(QStringLiteral("p2014062712345605_0.jpg"), "secret");
    addSnapshot(QStringLiteral("p2014062712345605_1.jpg"), "secret");
    ASSERT_TRUE(QDir(outer.path()).mkdir(QStringLiteral("elsewhere")));
    // The date folder is a link out of the card: nothing is written.
    ASSERT_TRUE(QFile::link(outer.filePath(QStringLiteral("elsewhere")), card() + QStringLiteral("/2014-06-27")));
    SnapshotExportResult result = exportAlarmSnapshots(pictures(), QStringLiteral("2014-06-27 12:34:56"), 5, card());
    EXPECT_FALSE(result.accepted);
    EXPECT_EQ(result.refusal, Refusal::DateFolderRefused);
    EXPECT_TRUE(QDir(outer.filePath(QStringLiteral("elsewhere"))).isEmpty());

    // A dangling link in the date folder where a snapshot would go is left alone.
    ASSERT_TRUE(QDir(card()).mkdir(QStringLiteral("2014-06-28")));
    const QString target = outer.filePath(QStringLiteral("elsewhere/stolen.jpg"));
    ASSERT_TRUE(QFile::link(target, card() + QStringLiteral("/2014-06-28/p2014062812345605_0.jpg")));
    addSnapshot(QStringLiteral("p2014062812345605_0.jpg"), "secret");
    result = exportAlarmSnapshots(pictures(), QStringLiteral("2014-06-28 12:34:56"), 5, card());
    EXPECT_EQ(result.alreadyThere, 1);
    EXPECT_FALSE(QFile::exists(target));
}

// The clip goes beside the snapshots under its own name, only when asked,
// never over a file on the card, and never read through a link in the
// clips folder.
TEST_F(SnapshotExport, TheClipGoesBesideTheSnapshotsOnce)
{
    const QString clips = outer.filePath(QStringLiteral("clips"));
    ASSERT_TRUE(QDir().mkpath(clips));
    addSnapshot(QStringLiteral("p2014062712345605_0.jpg"));
    const auto writeClip = [&](const QString &name, const QByteArray &bytes) {
        QFile file(clips + QLatin1Char('/') + name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    };
    writeClip(QStringLiteral("p2014062712345605.mp4"), "the clip");
    writeClip(QStringLiteral("p2014062712345606.mp4"), "another zone's");
    const QString time = QStringLiteral("2014-06-27 12:34:56");
    const QString onCard = card() + QStringLiteral("/2014-06-27/p2014062712345605.mp4");

    SnapshotExportResult result = exportAlarmSnapshots(pictures(), time, 5, card());
    EXPECT_FALSE(result.clipCopied);
    EXPECT_FALSE(QFile::exists(onCard)) << "not asked for";

    result = exportAlarmSnapshots(pictures(), time, 5, card(), clips);
    EXPECT_TRUE(result.clipCopied);
    EXPECT_EQ(result.alreadyThere, 1); // the snapshot of the first export
    EXPECT_EQ(read(onCard), "the clip");

    writeClip(QStringLiteral("p2014062712345605.mp4"), "the clip, recorded again");
    result = exportAlarmSnapshots(pictures(), time, 5, card(), clips);
    EXPECT_FALSE(result.clipCopied);
    EXPECT_TRUE(result.clipAlreadyThere);
    EXPECT_EQ(read(onCard), "the clip");

    // A link in the clips folder in place of a clip is not followed.
    ASSERT_TRUE(QFile::link(pictures() + QStringLiteral("/p2014062712345605_0.jpg"),
                            clips + QStringLiteral("/p2014062712345607.mp4")));
    result = exportAlarmSnapshots(pictures(), time, 7, card(), clips);
    EXPECT_TRUE(result.accepted);
    EXPECT_FALSE(result.clipCopied);
    EXPECT_EQ(result.failed, 0);
    EXPECT_FALSE(QFile::exists(card() + QStringLiteral("/2014-06-27/p2014062712345607.mp4")));
    EXPECT_FALSE(QFile::exists(card() + QStringLiteral("/2014-06-27/p2014062712345606.mp4")));
}

TEST_F(SnapshotExport, NoCardFolderWritesNothing)
{
    addSnapshot(QStringLiteral("p2014062712345605_0.jpg"));
    for (const QString &cardRoot : {QString(), outer.filePath(QStringLiteral("no-such-card"))}) {
        const SnapshotExportResult result =
            exportAlarmSnapshots(pictures(), QStringLiteral("2014-06-27 12:34:56"), 5, cardRoot);
        EXPECT_FALSE(result.accepted);
        EXPECT_EQ(result.refusal, Refusal::NoCardFolder) << cardRoot.toStdString();
    }
    EXPECT_EQ(everythingWritten(), QStringList{});
}

// A file on the card where the date folder would go: no folder can be made
// there, and the file stays as it is.
TEST_F(SnapshotExport, AFileInPlaceOfTheDateFolderIsRefused)
{
    addSnapshot(QStringLiteral("p2014062712345605_0.jpg"));
    QFile inTheWay(card() + QStringLiteral("/2014-06-27"));
    ASSERT_TRUE(inTheWay.open(QIODevice::WriteOnly));
    inTheWay.write("notes");
    inTheWay.close();

    const SnapshotExportResult result = exportAlarmSnapshots(pictures(), QStringLiteral("2014-06-27 12:34:56"), 5, card());
    EXPECT_FALSE(result.accepted);
    EXPECT_EQ(result.refusal, Refusal::DateFolderRefused);
    EXPECT_EQ(result.folder, QFileInfo(card()).canonicalFilePath() + QStringLiteral("/2014-06-27"));
    EXPECT_EQ(result.copied, 0);
    EXPECT_EQ(read(inTheWay.fileName()), "notes");
}

struct HostileCase
{
    const char *name;
    QString time;
    int zone;
};

class HostileRecord : public SnapshotExport, public ::testing::WithParamInterface<HostileCase> {};

TEST_P(HostileRecord, WritesNothing)
{
    // Snapshots that a sloppy name builder could find for these records.
    addSnapshot(QStringLiteral("p2014062712345605_0.jpg"));
    addSnapshot(QStringLiteral("p2014062712345664_0.jpg"));
    const SnapshotExportResult result = exportAlarmSnapshots(pictures(), GetParam().time, GetParam().zone, card());
    EXPECT_FALSE(result.accepted);
    EXPECT_EQ(result.refusal, Refusal::NotAnAlarm);
    EXPECT_EQ(result.copied, 0);
    EXPECT_EQ(everythingWritten(), QStringList{});
}

// Begins with a valid time, followed by a NUL and a path. Code that stops at the NUL, as C string
// functions do, would take it for a good record.
const QString kWithNul = QStringLiteral("2014-06-27 12:34:56") + QChar(0) + QStringLiteral("/../x");

// The two zone cases carry a valid time, so only the zone can get them refused. ArabicDigits uses
// characters that QChar::isDigit() accepts, so the check has to ask for ASCII digits. TrailingText
// differs from a valid time by one space, so the whole text must match, not just its start.
INSTANTIATE_TEST_SUITE_P(
    Records, HostileRecord,
    ::testing::Values(
        HostileCase{"ParentFolders", QStringLiteral("../../etc 12:00:00"), 5},
        HostileCase{"DateWithAPath", QStringLiteral("2014-06-27/../x 12:34:56"), 5},
        HostileCase{"Empty", QString(), 5},
        HostileCase{"WithNul", kWithNul, 5},
        HostileCase{"NulInside", QStringLiteral("2014-06-27") + QChar(0) + QStringLiteral("12:34:56"), 5},
        HostileCase{"AbsolutePath", QStringLiteral("/tmp/x 12:34:56"), 5},
        HostileCase{"NoTime", QStringLiteral("2014-06-27"), 5},
        HostileCase{"TrailingText", QStringLiteral("2014-06-27 12:34:56 "), 5},
        HostileCase{"Backslashes", QStringLiteral("..\\..\\x 12:34:56"), 5},
        HostileCase{"ArabicDigits", QStringLiteral("٢٠١٤-06-27 12:34:56"), 5},
        HostileCase{"ZonePastTheLast", QStringLiteral("2014-06-27 12:34:56"), 64},
        HostileCase{"NegativeZone", QStringLiteral("2014-06-27 12:34:56"), -1}),
    testcases::CaseName());

} // namespace
