/*
 * Looks for the folder that exports go to. findStorageCard() tries the folder from the settings
 * first; after that, depending on the platform of the build, it either judges root folder entries
 * by attribute and name, or turns Qt's volume list into plain descriptions and filters those. The
 * filters work on the values handed to them, while blockDeviceIsRemovable() reads kernel files. No
 * result is kept between calls, so a card plugged in or pulled out shows at the next call.
 */
#include "StorageCard.h"

#include "settings/AppSettings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStorageInfo>

#ifdef Q_OS_WIN
#include <qt_windows.h>
#endif

namespace home::storage {

QString cardFolderAmongRootEntries(const QList<RootEntry> &entries)
{
    // The first match wins, so the order of the entries matters. With "Windows" (not temporary),
    // "NAND Flash" and "Storage Card" (both temporary), the result is "Storage Card".
    for (const RootEntry &entry : entries) {
        if (!entry.isDirectory || !entry.isTemporary)
            continue;
        if (entry.name.contains(QStringLiteral("网络")) || entry.name.contains(QLatin1String("NAND")))
            continue;
        return entry.name;
    }
    return {};
}

bool isNetworkFileSystem(const QString &fileSystemType)
{
    // Entries must be in lower case, because the type is lowered before the lookup. Whole names
    // are compared, so a FUSE type needs its "fuse." form listed as well.
    static const QStringList kinds = {
        QStringLiteral("nfs"),     QStringLiteral("nfs4"),         QStringLiteral("cifs"),
        QStringLiteral("smb3"),    QStringLiteral("smbfs"),        QStringLiteral("sshfs"),
        QStringLiteral("fuse.sshfs"), QStringLiteral("9p"),        QStringLiteral("davfs"),
        QStringLiteral("fuse.davfs2"), QStringLiteral("afs"),      QStringLiteral("ncpfs"),
        QStringLiteral("ceph"),    QStringLiteral("glusterfs"),    QStringLiteral("fuse.glusterfs"),
        QStringLiteral("lustre"),  QStringLiteral("coda"),         QStringLiteral("fuse.rclone"),
        QStringLiteral("fuse.s3fs"), QStringLiteral("virtiofs"),
    };
    return kinds.contains(fileSystemType.toLower());
}

bool isPseudoFileSystem(const QString &fileSystemType)
{
    static const QStringList kinds = {
        QStringLiteral("tmpfs"),   QStringLiteral("devtmpfs"),  QStringLiteral("ramfs"),
        QStringLiteral("proc"),    QStringLiteral("sysfs"),     QStringLiteral("overlay"),
        QStringLiteral("aufs"),    QStringLiteral("devpts"),
        QStringLiteral("cgroup"),  QStringLiteral("cgroup2"),   QStringLiteral("debugfs"),
        QStringLiteral("tracefs"), QStringLiteral("securityfs"), QStringLiteral("pstore"),
        QStringLiteral("bpf"),     QStringLiteral("autofs"),    QStringLiteral("mqueue"),
        QStringLiteral("hugetlbfs"), QStringLiteral("configfs"), QStringLiteral("fusectl"),
        QStringLiteral("efivarfs"), QStringLiteral("binfmt_misc"), QStringLiteral("rpc_pipefs"),
        QStringLiteral("nsfs"),    QStringLiteral("fuse.gvfsd-fuse"), QStringLiteral("fuse.portal"),
        QStringLiteral("fuse.lxcfs"),
    };
    return kinds.contains(fileSystemType.toLower());
}

namespace {

bool isUnder(const QString &path, const QString &folder)
{
    // The added slash keeps "/mnt2/card" from counting as under "/mnt". A volume mounted directly
    // at "/mnt" does not count either.
    return path.startsWith(folder + QLatin1Char('/'));
}

bool mountedWhereMediaGo(const QString &rootPath)
{
    return isUnder(rootPath, QStringLiteral("/media")) || isUnder(rootPath, QStringLiteral("/run/media"))
        || isUnder(rootPath, QStringLiteral("/mnt"));
}

} // namespace

bool isStorageCardVolume(const VolumeDescription &volume)
{
    if (!volume.isValid || !volume.isReady || volume.isReadOnly || volume.isRoot)
        return false;
    // Cleaning drops a trailing or doubled slash, so the comparison with "/" and the prefix tests
    // see one spelling.
    const QString rootPath = QDir::cleanPath(volume.rootPath);
    if (rootPath.isEmpty() || rootPath == QLatin1String("/"))
        return false;
    if (isNetworkFileSystem(volume.fileSystemType) || isPseudoFileSystem(volume.fileSystemType))
        return false;
    // A card is a block device; this also leaves out pseudo and network file
    // systems of types not listed above.
    if (!volume.device.startsWith(QLatin1String("/dev/")))
        return false;
    // Many external disks report themselves as not removable, so the mount place counts as a
    // second sign.
    return volume.isRemovable || mountedWhereMediaGo(rootPath);
}

QString chooseCardVolume(const QList<VolumeDescription> &volumes)
{
    for (const VolumeDescription &volume : volumes)
        if (isStorageCardVolume(volume))
            return QDir::cleanPath(volume.rootPath);
    return {};
}

bool blockDeviceIsRemovable(const QString &device, const QString &sysRoot)
{
    if (!device.startsWith(QLatin1String("/dev/")))
        return false;
    // Drops the five characters of "/dev/": "/dev/sdb1" becomes "sdb1".
    const QString name = device.mid(5);
    // The name becomes one path part below class/block. A slash, as in "/dev/mapper/x", or a
    // leading dot, as in "..", would lead to another folder, so such devices count as not
    // removable.
    if (name.isEmpty() || name.contains(QLatin1Char('/')) || name.startsWith(QLatin1Char('.')))
        return false;
    // <sysRoot>/class/block/<name> links to the device's folder; a partition's
    // folder sits inside its disk's folder, and the disk says "removable".
    const QString linked = QFileInfo(sysRoot + QLatin1String("/class/block/") + name).canonicalFilePath();
    // canonicalFilePath() is empty when the entry does not exist, for example on a system without
    // this folder.
    if (linked.isEmpty())
        return false;
    QString diskFolder = linked;
    // Only a partition's folder holds a file "partition". For sdb1 the link ends in
    // ".../block/sdb/sdb1", and path() cuts that to ".../block/sdb"; for the whole disk sdb the
    // folder stays as it is.
    if (QFile::exists(linked + QLatin1String("/partition")))
        diskFolder = QFileInfo(linked).path();
    QFile removable(diskFolder + QLatin1String("/removable"));
    if (!removable.open(QIODevice::ReadOnly))
        return false;
    // The kernel ends the value with a line break, so it is trimmed before the comparison.
    return removable.read(8).trimmed() == "1";
}

QList<VolumeDescription> mountedVolumes()
{
    QList<VolumeDescription> volumes;
    for (const QStorageInfo &info : QStorageInfo::mountedVolumes()) {
        VolumeDescription volume;
        volume.rootPath = info.rootPath();
        volume.device = QString::fromLocal8Bit(info.device());
        volume.fileSystemType = QString::fromLatin1(info.fileSystemType());
        volume.isValid = info.isValid();
        volume.isReady = info.isReady();
        volume.isReadOnly = info.isReadOnly();
        volume.isRoot = info.isRoot();
        // QStorageInfo has no such flag, so the kernel is asked. Where it gives no answer this is
        // false, and the mount place alone decides.
        volume.isRemovable = blockDeviceIsRemovable(volume.device);
        volumes.append(volume);
    }
    return volumes;
}

#ifdef Q_OS_WIN
namespace {

QList<RootEntry> rootEntries()
{
    QList<RootEntry> entries;
    const QString root = QDir::rootPath();
    // Without the Hidden and System filters QDir would leave out entries that carry those
    // attributes.
    const QFileInfoList infos = QDir(root).entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System
                                                         | QDir::NoDotAndDotDot);
    for (const QFileInfo &info : infos) {
        const std::wstring path = QDir::toNativeSeparators(info.absoluteFilePath()).toStdWString();
        // QFileInfo does not report the temporary attribute, so Windows is asked directly.
        const DWORD attributes = GetFileAttributesW(path.c_str());
        // The error value has all bits set; without this check an entry that vanished since the
        // listing would pass as a temporary folder.
        if (attributes == INVALID_FILE_ATTRIBUTES)
            continue;
        entries.append({info.fileName(), (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0,
                        (attributes & FILE_ATTRIBUTE_TEMPORARY) != 0});
    }
    return entries;
}

} // namespace
#endif

QString findStorageCard()
{
    // A folder the user named in the settings comes first.
    const QFileInfo chosen(AppSettings().cardFolder());
    // An unset, missing or read-only folder is no error; the search for a real card goes on below.
    if (!chosen.filePath().isEmpty() && chosen.isDir() && chosen.isWritable())
        return chosen.absoluteFilePath();
#ifdef Q_OS_WIN
    const QString name = cardFolderAmongRootEntries(rootEntries());
    // An empty name is returned as empty, because filePath() of an empty name would give the root
    // folder itself.
    return name.isEmpty() ? QString() : QDir(QDir::rootPath()).filePath(name);
#else
    return chooseCardVolume(mountedVolumes());
#endif
}

} // namespace home::storage
