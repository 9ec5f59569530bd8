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

} // namespace

SnapshotExportResult exportAlarmSnapshots(const QString &snapshotFolder, const QString &alarmTime, int zone,
                                          const QString &cardRoot)
{
    SnapshotExportResult result;
    const QString date = alarmDate(alarmTime);
    if (date.isEmpty() || !isAlarmZone(zone) || cardRoot.isEmpty())
        return result;
    const QString card = QFileInfo(cardRoot).canonicalFilePath();
    if (card.isEmpty() || !QFileInfo(card).isDir())
        return result;

    // The date folder, made only when it would lie on the card; a link named
    // like it that leads elsewhere is not followed.
    const QString folder = card + QLatin1Char('/') + date;
    const QFileInfo folderInfo(folder);
    if (folderInfo.isSymLink())
        return result;
    if (!folderInfo.exists() && !QDir(card).mkdir(date))
        return result;
    if (!staysInside(QFileInfo(folder).canonicalFilePath(), card))
        return result;
    result.accepted = true;
    result.folder = folder;

    for (int n = 0; n < kSnapshotsPerAlarm; ++n) {
        const QString name = alarmSnapshotFileName(alarmTime, zone, n);
        const QString source = QDir(snapshotFolder).filePath(name);
        if (!QFileInfo(source).isFile()) {
            ++result.missing;
            continue;
        }
        const QString target = folder + QLatin1Char('/') + name;
        const QFileInfo targetInfo(target);
        // A dangling link does not "exist" but would be written through.
        if (targetInfo.exists() || targetInfo.isSymLink()) {
            ++result.alreadyThere;
            continue;
        }
        if (QFile::copy(source, target))
            ++result.copied;
        else
            ++result.failed;
    }
    return result;
}

} // namespace home::storage
