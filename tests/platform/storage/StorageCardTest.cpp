/*
 * Tests how a storage card is found, in four independent groups. The first two hand made-up lists
 * of root entries and mounted volumes to the choosing functions, where an empty result means no
 * card. The third builds a small device tree in a temporary folder and reads the removable flag
 * from it. The last saves a folder in the settings and calls findStorageCard(), which gets no list
 * and so looks at the machine itself.
 */
#include "storage/StorageCard.h"

#include "settings/AppSettings.h"

#include "TestCases.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

namespace {

using namespace home::storage;
using testcases::PrintTo;

// ---- the root-folder rule ----

struct RootCase
{
    const char *name;
    // The values of an entry are its name, whether it is a folder and whether it is temporary.
    QList<RootEntry> entries;
    QString card;
};

class RootFolderRule : public ::testing::TestWithParam<RootCase> {};

TEST_P(RootFolderRule, PicksTheFirstTemporaryFolderThatIsNeitherNetworkNorFlash)
{
    EXPECT_EQ(cardFolderAmongRootEntries(GetParam().entries), GetParam().card);
}

const QString kNetwork = QStringLiteral("网络");

// The network word counts anywhere in a name, so "My网络" is skipped as well. The flash match
// respects case: "NAND Flash" is passed over, but "nand" is taken as a card. With two suitable
// folders, list order decides.
INSTANTIATE_TEST_SUITE_P(
    Entries, RootFolderRule,
    ::testing::Values(
        RootCase{"Empty", {}, {}},
        RootCase{"OnlyOrdinaryFolders", {{"Windows", true, false}, {"My Documents", true, false}}, {}},
        RootCase{"StorageCard", {{"Windows", true, false}, {"Storage Card", true, true}}, "Storage Card"},
        RootCase{"TemporaryFileIsNoCard", {{"Storage Card", false, true}}, {}},
        RootCase{"NetworkFolderSkipped", {{kNetwork, true, true}, {"SDMMC", true, true}}, "SDMMC"},
        RootCase{"NetworkInsideANameSkipped", {{"My" + kNetwork, true, true}}, {}},
        RootCase{"FlashSkipped", {{"NAND Flash", true, true}, {"USB Disk", true, true}}, "USB Disk"},
        RootCase{"FlashMatchIsCaseSensitive", {{"nand", true, true}}, "nand"},
        RootCase{"FirstOfTwoCards", {{"SD Card", true, true}, {"USB Disk", true, true}}, "SD Card"}),
    testcases::CaseName());

// ---- mounted volumes ----

VolumeDescription volume(const char *root, const char *device, const char *type, bool removable = false)
{
    // Describes a volume that is valid and ready. isRoot follows from the path, so it is true for
    // "/" alone; cases that need a fault add it through changed().
    VolumeDescription v;
    v.rootPath = QString::fromUtf8(root);
    v.device = QString::fromUtf8(device);
    v.fileSystemType = QString::fromUtf8(type);
    v.isValid = true;
    v.isReady = true;
    v.isRoot = v.rootPath == QLatin1String("/");
    v.isRemovable = removable;
    return v;
}

// Works on its own copy of v, so kStick stays intact for the other cases that start from it.
template<typename Change>
VolumeDescription changed(VolumeDescription v, Change change)
{
    change(v);
    return v;
}

// Chosen as it stands in RemovableStick, so when a case changes one flag and gets no card, that
// flag is the reason.
const VolumeDescription kStick = volume("/media/anna/STICK", "/dev/sdb1", "vfat", true);

struct VolumeCase
{
    const char *name;
    QList<VolumeDescription> volumes;
    QString card;
};

class VolumeChoice : public ::testing::TestWithParam<VolumeCase> {};

TEST_P(VolumeChoice, FindsAWritableRemovableVolume)
{
    EXPECT_EQ(chooseCardVolume(GetParam().volumes), GetParam().card);
}

// A volume qualifies if it is removable or mounted below /media, /run/media or /mnt; "/" never
// does, even when removable. /media itself and /mediastore/x show that a path must continue after
// the slash. The network and tmpfs cases are mounted in accepted places, so only their type or
// device can rule them out. "NFS" on /dev/sdx shows that the type is compared without regard to
// case and that a device path does not outweigh it.
INSTANTIATE_TEST_SUITE_P(
    Volumes, VolumeChoice,
    ::testing::Values(
        VolumeCase{"None", {}, {}},
        VolumeCase{"OnlyTheSystemDisk", {volume("/", "/dev/sda2", "ext4"), volume("/home", "/dev/sda3", "ext4")}, {}},
        VolumeCase{"RemovableStick", {volume("/", "/dev/sda2", "ext4"), kStick}, "/media/anna/STICK"},
        VolumeCase{"RemovableAnywhere", {volume("/srv/card", "/dev/mmcblk0p1", "exfat", true)}, "/srv/card"},
        VolumeCase{"ExternalDiskUnderRunMedia", {volume("/run/media/anna/Backup", "/dev/sdc1", "ntfs")},
                   "/run/media/anna/Backup"},
        VolumeCase{"DiskUnderMnt", {volume("/mnt/sd", "/dev/sdd1", "ext4")}, "/mnt/sd"},
        VolumeCase{"TrailingSlashCleaned", {volume("/media/anna/CARD/", "/dev/sdb1", "vfat", true)},
                   "/media/anna/CARD"},
        VolumeCase{"InternalDiskElsewhere", {volume("/data", "/dev/sda4", "ext4")}, {}},
        VolumeCase{"MediaItselfIsNoMountOfMedia", {volume("/media", "/dev/sda5", "ext4")}, {}},
        VolumeCase{"LookalikeFolderName", {volume("/mediastore/x", "/dev/sda5", "ext4")}, {}},
        VolumeCase{"RootEvenIfRemovable", {volume("/", "/dev/sdb1", "ext4", true)}, {}},
        VolumeCase{"ReadOnly", {changed(kStick, [](auto &v) { v.isReadOnly = true; })}, {}},
        VolumeCase{"NotReady", {changed(kStick, [](auto &v) { v.isReady = false; })}, {}},
        VolumeCase{"NotValid", {changed(kStick, [](auto &v) { v.isValid = false; })}, {}},
        VolumeCase{"NfsShareUnderMnt", {volume("/mnt/nas", "nas:/export", "nfs4")}, {}},
        VolumeCase{"CifsShareUnderMedia", {volume("/media/share", "//nas/share", "cifs")}, {}},
        VolumeCase{"SshfsUnderMnt", {volume("/mnt/remote", "anna@host:", "fuse.sshfs")}, {}},
        VolumeCase{"NetworkTypeWithDevicePath", {volume("/mnt/x", "/dev/sdx", "NFS")}, {}},
        VolumeCase{"TmpfsUnderMnt", {volume("/mnt/tmp", "tmpfs", "tmpfs")}, {}},
        VolumeCase{"OverlayUnderMedia", {volume("/media/layer", "overlay", "overlay")}, {}},
        VolumeCase{"UnlistedTypeWithoutBlockDevice", {volume("/mnt/odd", "oddfs", "oddfs")}, {}},
        VolumeCase{"FirstGoodOneWins",
                   {volume("/mnt/nas", "nas:/export", "nfs"), kStick, volume("/media/anna/SECOND", "/dev/sdc1", "vfat", true)},
                   "/media/anna/STICK"}),
    testcases::CaseName());

// ---- the kernel's removable flag ----

// A stand-in for /sys: class/block/<name> links into devices/, where a disk
// folder holds "removable" and its partitions' folders hold "partition".
class RemovableFlag : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(sys.isValid()); }

    // A partition's folder gets no "removable" file of its own, so the flag for sdb1 can only come
    // from sdb, one folder up.
    void addDisk(const QString &disk, const QByteArray &removable, const QStringList &partitions = {})
    {
        const QString diskFolder = sys.filePath(QStringLiteral("devices/pci0/") + disk);
        ASSERT_TRUE(QDir().mkpath(diskFolder));
        write(diskFolder + QStringLiteral("/removable"), removable);
        link(diskFolder, disk);
        for (const QString &partition : partitions) {
            const QString folder = diskFolder + QLatin1Char('/') + partition;
            ASSERT_TRUE(QDir().mkpath(folder));
            write(folder + QStringLiteral("/partition"), "1\n");
            link(folder, partition);
        }
    }

    // Returns void because ASSERT macros need it. A failed one leaves only this helper; the test
    // goes on but is marked as failed.
    void write(const QString &path, const QByteArray &bytes)
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    void link(const QString &target, const QString &name)
    {
        // mkpath() also succeeds when the folder is already there, so this can be repeated for
        // each link.
        ASSERT_TRUE(QDir().mkpath(sys.filePath(QStringLiteral("class/block"))));
        // The parent in the link's own path is class/block, not the disk. The link has to be
        // resolved before going up a folder leads from a partition to its disk.
        ASSERT_TRUE(QFile::link(target, sys.filePath(QStringLiteral("class/block/") + name)));
    }

    // Passes the temporary tree as the root, so the answer does not depend on the disks of the
    // machine running the test.
    bool removable(const char *device) { return blockDeviceIsRemovable(QString::fromLatin1(device), sys.path()); }

    QTemporaryDir sys;
};

TEST_F(RemovableFlag, PartitionsTakeTheirDisksFlag)
{
    addDisk(QStringLiteral("sda"), "0\n", {QStringLiteral("sda1")});
    addDisk(QStringLiteral("sdb"), "1\n", {QStringLiteral("sdb1")});
    // Cutting the digits off the end finds the disk of sdb1 but turns mmcblk0p1 into "mmcblk0p",
    // which does not exist; the folder tree gives the right disk for both.
    addDisk(QStringLiteral("mmcblk0"), "1\n", {QStringLiteral("mmcblk0p1")});
    EXPECT_FALSE(removable("/dev/sda"));
    EXPECT_FALSE(removable("/dev/sda1"));
    EXPECT_TRUE(removable("/dev/sdb"));
    EXPECT_TRUE(removable("/dev/sdb1"));
    EXPECT_TRUE(removable("/dev/mmcblk0p1"));
}

TEST_F(RemovableFlag, UnknownOrOddDevicesAreNotRemovable)
{
    // A removable sdb1 does exist here, so "sdb1", "/dev/../sdb1" and "/dev/mapper/sdb1" must be
    // refused for their form and not for want of a matching device.
    addDisk(QStringLiteral("sdb"), "1\n", {QStringLiteral("sdb1")});
    EXPECT_FALSE(removable("/dev/sdz1"));       // no such device
    EXPECT_FALSE(removable("sdb1"));            // not a device path
    EXPECT_FALSE(removable("/dev/../sdb1"));    // would leave class/block
    EXPECT_FALSE(removable("/dev/mapper/sdb1")); // not a plain device name
    EXPECT_FALSE(removable("/dev/"));
    EXPECT_FALSE(removable("nas:/export"));
}

} // namespace

// ---- a folder named in the settings ----

class CardFolderSetting : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_previous = QDir::currentPath();
        ASSERT_TRUE(QDir::setCurrent(program.path()));
    }
    // The working directory belongs to the whole process. It is put back before the temporary
    // folders are removed, or later tests would start in a folder that is gone.
    void TearDown() override { QDir::setCurrent(m_previous); }

    // The settings object lasts only for this statement, so the value must be saved when it goes
    // for findStorageCard() to see it.
    void setCardFolder(const QString &folder) { home::AppSettings().setCardFolder(folder); }

    QTemporaryDir program;
    QTemporaryDir card;

private:
    QString m_previous;
};

TEST_F(CardFolderSetting, AnExistingFolderStandsInForTheCard)
{
    setCardFolder(card.path());
    EXPECT_EQ(findStorageCard(), QFileInfo(card.path()).absoluteFilePath());
}

TEST_F(CardFolderSetting, AMissingFolderOrAFileIsNoCard)
{
    QFile file(card.filePath(QStringLiteral("plain.txt")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    for (const QString &folder : {card.filePath(QStringLiteral("gone")), file.fileName()}) {
        setCardFolder(folder);
        // Rules out the unusable path instead of expecting an empty result, since the machine
        // running the test may have a real card that is found.
        EXPECT_NE(findStorageCard(), folder) << folder.toStdString();
    }
}
