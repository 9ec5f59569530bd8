#include "SnapshotExport.h"

#include "link/AlarmSnapshots.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace home::storage {

namespace {

// True when `path` (canonical) is `root` (canonical) or inside it.
bool staysInside(const QString &path, const QString &root)
{
    if (path.isEmpty() || root.isEmpty())
        return false;
    const QString prefix = root.endsWith(QLatin1Char('/')) ? root : root + QLatin1Char('/');
    return path == root || path.startsWith(prefix);
}

enum class Copy { Missing, AlreadyThere, Copied, Failed };

// `source` to `target`, never over a file or through a link already there.
Copy copyOnce(const QString &source, const QString &target)
{
    if (!QFileInfo(source).isFile())
        return Copy::Missing;
    const QFileInfo targetInfo(target);
    // A dangling link does not "exist" but would be written through.
    if (targetInfo.exists() || targetInfo.isSymLink())
        return Copy::AlreadyThere;
    return QFile::copy(source, target) ? Copy::Copied : Copy::Failed;
}

} // namespace

SnapshotExportResult exportAlarmSnapshots(const QString &snapshotFolder, const QString &alarmTime, int zone,
                                          const QString &cardRoot, const QString &clipFolder)
{
    using Refusal = SnapshotExportResult::Refusal;
    SnapshotExportResult result;
    const auto refused = [&result](Refusal why) {
        result.refusal = why;
        return result;
    };
    const QString date = alarmDate(alarmTime);
    if (date.isEmpty() || !isAlarmZone(zone))
        return refused(Refusal::NotAnAlarm);
    const QString card = cardRoot.isEmpty() ? QString() : QFileInfo(cardRoot).canonicalFilePath();
    if (card.isEmpty() || !QFileInfo(card).isDir())
        return refused(Refusal::NoCardFolder);

    // The date folder, made only when it would lie on the card; a link named
    // like it that leads elsewhere is not followed, a file named like it is
    // no folder.
    const QString folder = card + QLatin1Char('/') + date;
    result.folder = folder;
    const QFileInfo folderInfo(folder);
    if (folderInfo.isSymLink())
        return refused(Refusal::DateFolderRefused);
    if (!folderInfo.exists() && !QDir(card).mkdir(date))
        return refused(Refusal::DateFolderRefused);
    const QFileInfo made(folder);
    if (!made.isDir() || !staysInside(made.canonicalFilePath(), card))
        return refused(Refusal::DateFolderRefused);
    result.accepted = true;

    for (int n = 0; n < kSnapshotsPerAlarm; ++n) {
        const QString name = alarmSnapshotFileName(alarmTime, zone, n);
        switch (copyOnce(QDir(snapshotFolder).filePath(name), folder + QLatin1Char('/') + name)) {
        case Copy::Missing:
            ++result.missing;
            break;
        case Copy::AlreadyThere:
            ++result.alreadyThere;
            break;
        case Copy::Copied:
            ++result.copied;
            break;
        case Copy::Failed:
            ++result.failed;
            break;
        }
    }
    if (!clipFolder.isEmpty()) {
        const QString name = alarmClipFileName(alarmTime, zone);
        const QString source = QDir(clipFolder).filePath(name);
        // The recorder writes plain files; a link there leads elsewhere.
        const Copy copy = QFileInfo(source).isSymLink() ? Copy::Missing
                                                        : copyOnce(source, folder + QLatin1Char('/') + name);
        switch (copy) {
        case Copy::Missing:
            break;
        case Copy::AlreadyThere:
            result.clipAlreadyThere = true;
            break;
        case Copy::Copied:
            result.clipCopied = true;
            break;
        case Copy::Failed:
            ++result.failed;
            break;
        }
    }
    return result;
}

} // namespace home::storage
