#pragma once
// Finding the storage card that alarm snapshots are exported to.
//
// Windows CE presents a storage card as a folder in the root of the file
// system marked "temporary"; the card is the first such folder whose name is
// neither the network folder ("网络") nor the built-in flash ("NAND").
//
// Desktop systems have no such folder: a card (or a USB stick, or an external
// disk) is a mounted volume that is writable, backed by a block device, not
// the root file system, not a network share or pseudo file system, and either
// removable or mounted where removable media are mounted (/media, /run/media,
// /mnt).
//
// The choices are pure functions over descriptions, so they are tested with
// tables; findStorageCard() feeds them what the running system reports.
#include <QList>
#include <QString>

namespace home::storage {

// One entry of the root folder, as Windows CE lists it.
struct RootEntry
{
    QString name;
    bool isDirectory = false;
    bool isTemporary = false;
};

// The name of the storage card folder among `entries`, or empty.
QString cardFolderAmongRootEntries(const QList<RootEntry> &entries);

// One mounted volume.
struct VolumeDescription
{
    QString rootPath;       // where it is mounted
    QString device;         // "/dev/sdb1"
    QString fileSystemType; // "vfat", "nfs4", "tmpfs", ...
    bool isValid = false;
    bool isReady = false;
    bool isReadOnly = false;
    bool isRoot = false;
    bool isRemovable = false; // the block device reports removable media
};

// True for file system types of network shares.
bool isNetworkFileSystem(const QString &fileSystemType);
// True for file system types that hold no user's files (memory, kernel, layers).
bool isPseudoFileSystem(const QString &fileSystemType);
// True when `volume` can take exported files as a storage card.
bool isStorageCardVolume(const VolumeDescription &volume);
// The mount point of the first storage card among `volumes`, or empty.
QString chooseCardVolume(const QList<VolumeDescription> &volumes);

// Whether the block device `device` ("/dev/sdb1", "/dev/mmcblk0p1") sits on a
// disk that reports removable media, read from the kernel's block device
// folder under `sysRoot` ("<sysRoot>/class/block/<name>").
bool blockDeviceIsRemovable(const QString &device, const QString &sysRoot = QStringLiteral("/sys"));

// The mounted volumes as this system reports them.
QList<VolumeDescription> mountedVolumes();

// The folder of the storage card present now, without a trailing "/", or
// empty when there is none. An existing, writable folder set as "cardfolder"
// in the settings file stands in for a card and comes first.
QString findStorageCard();

} // namespace home::storage
