/*
 * Exercises password protection with real key files in temporary folders: protect() turns a
 * password into text starting with "enc1:", and reveal() turns it back. The key file appears when
 * the first non-empty password is protected, so the tests can check when it is made, who may read
 * it and when it is replaced. Damaged values are built by decoding the base64 after the prefix,
 * changing the bytes and encoding them again. The last tests run the protection through the
 * settings file and through the program's own protector.
 */
#include "secret/KeyFileStore.h"
#include "secret/KeychainKeyStore.h"
#include "secret/Passwords.h"
#include "secret/SecretBox.h"
#include "settings/AppSettings.h"

#include "PlatformTestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

namespace {

using home::KeyFileStore;
using home::SecretBox;

constexpr QFile::Permissions ownerReadWrite = QFile::ReadOwner | QFile::WriteOwner;
// The access bits that must be clear on the key file and its folder; masking with them gives an
// empty set when only the owner has access.
constexpr QFile::Permissions groupOrOther = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup
    | QFile::ReadOther | QFile::WriteOther | QFile::ExeOther;

// A box whose key file lives in a fresh folder of its own.
class SecretBoxTest : public ::testing::Test
{
protected:
    // The folder does not exist when a test starts. KeyFileStore has to make it, so a test can
    // tell whether a key was ever written.
    QString keyDir() const { return folder.filePath(QStringLiteral("ZEMRA")); }
    QString keyFile() const { return keyDir() + QStringLiteral("/password.key"); }
    // Each call gives a separate box over the same key folder, so a second box has to find the key
    // through the folder and not in the first box's memory.
    std::unique_ptr<SecretBox> makeBox() const
    {
        return std::make_unique<SecretBox>(std::make_unique<KeyFileStore>(keyDir()));
    }

    QTemporaryDir folder;
    // Must come after folder, because makeBox() reads its path through keyDir() while the members
    // are being initialized.
    std::unique_ptr<SecretBox> box = makeBox();
};

class SecretBoxRoundTrip : public SecretBoxTest, public ::testing::WithParamInterface<QString>
{
};

TEST_P(SecretBoxRoundTrip, ProtectedValueHidesAndReturnsPassword)
{
    const QString password = GetParam();
    const QString stored = box->protect(password);
    EXPECT_TRUE(stored.startsWith(QStringLiteral("enc1:"))) << stored.toStdString();
    EXPECT_FALSE(stored.contains(password));
    EXPECT_EQ(box->reveal(stored), password);
    // A later run of the program (new box, same key file) opens it too.
    EXPECT_EQ(makeBox()->reveal(stored), password);
}

INSTANTIATE_TEST_SUITE_P(Passwords, SecretBoxRoundTrip,
                         // "#" and the non-Latin text cannot turn up in base64 by chance.
                         ::testing::Values(QStringLiteral("#"), QStringLiteral("secret"),
                                           QStringLiteral("p\u00e4ss w\u00f6rd \u5ba2\u5385 enc1:"),
                                           QString(300, QLatin1Char('x'))),
                         [](const ::testing::TestParamInfo<QString> &info) {
                             // Test names must be unique within a suite, so no two passwords may
                             // have the same length; these give 1, 6, 18 and 300.
                             return "Length" + std::to_string(info.param.size());
                         });

TEST_F(SecretBoxTest, SamePasswordGivesDifferentValues)
{
    // A fresh nonce per value: equal passwords are not recognisable as such.
    EXPECT_NE(box->protect(QStringLiteral("secret")), box->protect(QStringLiteral("secret")));
}

TEST_F(SecretBoxTest, PlainTextFromOlderFilesPassesThrough)
{
    // Text without the "enc1:" prefix is handed back as it is, which lets settings with plain
    // passwords still be read.
    EXPECT_EQ(box->reveal(QStringLiteral("oldpassword")), QStringLiteral("oldpassword"));
    EXPECT_EQ(box->reveal(QString()), QString());
    EXPECT_FALSE(QFile::exists(keyFile())) << "reading plain text needs no key";
}

TEST_F(SecretBoxTest, EmptyPasswordStaysEmptyWithoutMakingAKey)
{
    EXPECT_EQ(box->protect(QString()), QString());
    EXPECT_FALSE(QFile::exists(keyFile()));
}

TEST_F(SecretBoxTest, KeyFileIsPrivateToTheUser)
{
    // Protecting a value is what creates the key file, so this has to come before the file is
    // examined.
    ASSERT_FALSE(box->protect(QStringLiteral("secret")).isEmpty());
    const QFileInfo key(keyFile());
    ASSERT_TRUE(key.exists());
    EXPECT_EQ(key.size(), home::KeyStore::keySize);
    // Qt also reports the rights of the current user as separate ReadUser and WriteUser bits. The
    // mask drops them; comparing the unmasked value would fail.
    EXPECT_EQ(key.permissions() & (ownerReadWrite | groupOrOther), ownerReadWrite);
    EXPECT_EQ(QFileInfo(keyDir()).permissions() & groupOrOther, QFile::Permissions());
    // No temporary files left beside it.
    EXPECT_EQ(QDir(keyDir()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("password.key")});
}

TEST_F(SecretBoxTest, LooseKeyFilePermissionsAreTightened)
{
    const QString stored = box->protect(QStringLiteral("secret"));
    // Opens the key to group and others, for example mode 0600 becomes 0644. The new box below
    // only reveals a value, yet must close the file up again.
    ASSERT_TRUE(QFile::setPermissions(keyFile(), ownerReadWrite | QFile::ReadGroup | QFile::ReadOther));
    EXPECT_EQ(makeBox()->reveal(stored), QStringLiteral("secret"));
    EXPECT_EQ(QFileInfo(keyFile()).permissions() & groupOrOther, QFile::Permissions());
}

TEST_F(SecretBoxTest, ValueFromAnotherKeyReadsEmpty)
{
    QTemporaryDir otherFolder;
    SecretBox other(std::make_unique<KeyFileStore>(otherFolder.path()));
    const QString foreign = other.protect(QStringLiteral("secret"));
    // Gives box a key of its own first. Without it, reveal() would return empty for want of a key
    // and the case of a wrong key would go untested.
    ASSERT_TRUE(box->protect(QStringLiteral("mine")).startsWith(QStringLiteral("enc1:")));
    EXPECT_EQ(box->reveal(foreign), QString());
}

TEST_F(SecretBoxTest, ProtectedValueWithoutAnyKeyReadsEmptyAndMakesNoKey)
{
    QTemporaryDir otherFolder;
    SecretBox other(std::make_unique<KeyFileStore>(otherFolder.path()));
    // Here box has no key at all. Making one would be useless, since a new key could not open a
    // value protected with another.
    EXPECT_EQ(box->reveal(other.protect(QStringLiteral("secret"))), QString());
    EXPECT_FALSE(QFile::exists(keyFile()));
}

TEST_F(SecretBoxTest, BrokenKeyFileIsReplaced)
{
    ASSERT_TRUE(QDir().mkpath(keyDir()));
    QFile broken(keyFile());
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("short");
    // Closing flushes the five bytes to disk before the box looks at the file.
    broken.close();

    const QString stored = box->protect(QStringLiteral("secret"));
    ASSERT_FALSE(stored.isEmpty());
    EXPECT_EQ(QFileInfo(keyFile()).size(), home::KeyStore::keySize);
    EXPECT_EQ(makeBox()->reveal(stored), QStringLiteral("secret"));
}

TEST_F(SecretBoxTest, NoPlaceForTheKeyMeansNothingIsStored)
{
    // The key folder would have to be made inside a plain file.
    QFile blocker(folder.filePath(QStringLiteral("blocker")));
    // Opening and closing leaves an empty plain file, so no folder can be made beneath it,
    // whatever rights the user running the test has.
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    SecretBox stuck(std::make_unique<KeyFileStore>(blocker.fileName() + QStringLiteral("/ZEMRA")));
    // An empty result is how protect() reports failure, so a caller that stores the result
    // unchecked loses the password but does not write it in clear.
    EXPECT_EQ(stuck.protect(QStringLiteral("secret")), QString()) << "never the plain text";
}

// Damaged protected values: each reads as empty, never crashes.
struct TamperCase
{
    const char *name;
    // Gets a freshly protected value and returns the damaged one. Cases that use a fixed text
    // ignore the argument.
    std::function<QString(const QString &stored)> damage;
};

void PrintTo(const TamperCase &c, std::ostream *out)
{
    *out << c.name;
}

// Flips the lowest bit of one decoded byte and encodes the value again; mid(5) skips the five
// characters of "enc1:". A negative index counts from the end: with 40 bytes, -1 gives 40 - 1 =
// 39, the last one. The index must lie within the data.
QString flipByte(const QString &stored, int index)
{
    QByteArray raw = QByteArray::fromBase64(stored.mid(5).toLatin1());
    const int at = index >= 0 ? index : int(raw.size()) + index;
    raw[at] = char(raw[at] ^ 0x01);
    return QStringLiteral("enc1:") + QString::fromLatin1(raw.toBase64());
}

class SecretBoxTampered : public SecretBoxTest, public ::testing::WithParamInterface<TamperCase>
{
};

TEST_P(SecretBoxTampered, ReadsEmpty)
{
    const QString stored = box->protect(QStringLiteral("secret password"));
    // Shows that the untouched value opens, so the empty result below comes from the damage and
    // not from a box that opens nothing.
    ASSERT_EQ(box->reveal(stored), QStringLiteral("secret password"));
    EXPECT_EQ(box->reveal(GetParam().damage(stored)), QString());
}

INSTANTIATE_TEST_SUITE_P(
    Damage, SecretBoxTampered,
    ::testing::Values(
        TamperCase{"NonceBit", [](const QString &s) { return flipByte(s, 0); }},
        TamperCase{"CiphertextBit", [](const QString &s) { return flipByte(s, SecretBox::nonceSize + 1); }},
        TamperCase{"TagBit", [](const QString &s) { return flipByte(s, -1); }},
        TamperCase{"Truncated", [](const QString &s) {
                       QByteArray raw = QByteArray::fromBase64(s.mid(5).toLatin1());
                       // The shortened bytes are encoded afresh, so the base64 stays valid and
                       // only the content is damaged.
                       raw.chop(1);
                       return QStringLiteral("enc1:") + QString::fromLatin1(raw.toBase64());
                   }},
        TamperCase{"ShorterThanNonceAndTag", [](const QString &) {
                       return QStringLiteral("enc1:") + QString::fromLatin1(QByteArray(20, 'a').toBase64());
                   }},
        TamperCase{"TagOnly", [](const QString &) { return QStringLiteral("enc1:"); }},
        TamperCase{"NotBase64", [](const QString &) { return QStringLiteral("enc1:!!not*base64!!"); }},
        TamperCase{"NonLatinText", [](const QString &) { return QStringLiteral("enc1:\u5ba2\u5385"); }}),
    [](const ::testing::TestParamInfo<TamperCase> &info) { return std::string(info.param.name); });

// The remembered passwords in the settings file, through the real protection.
class RememberedPasswords : public SecretBoxTest
{
protected:
    QString settingsPath() const { return folder.filePath(QStringLiteral("set.txt")); }
    QByteArray settingsText() const
    {
        QFile file(settingsPath());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    void writeSettings(const QByteArray &text) const
    {
        // The file is closed on return, so settings opened afterwards see the whole text.
        QFile file(settingsPath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    }
};

TEST_F(RememberedPasswords, PlainValuesAreReadThenSavedProtected)
{
    writeSettings("[General]\nbsave=1\nloguser=anna\nlogpass=oldsecret\n[server]\nuser=admin\npass=linksecret\n");
    home::AppSettings settings(settingsPath());
    EXPECT_EQ(settings.logPass(*box), QStringLiteral("oldsecret"));
    EXPECT_EQ(settings.serverPass(*box), QStringLiteral("linksecret"));

    // Writing each value back through the box is what replaces the plain text. The file is read
    // afresh just below, so both changes must have reached the disk by then.
    settings.setLogPass(*box, settings.logPass(*box));
    settings.setServerPass(*box, settings.serverPass(*box));
    const QByteArray text = settingsText();
    EXPECT_FALSE(text.contains("oldsecret")) << text.toStdString();
    EXPECT_FALSE(text.contains("linksecret")) << text.toStdString();
    EXPECT_EQ(settings.logPass(*box), QStringLiteral("oldsecret"));
    EXPECT_EQ(settings.serverPass(*box), QStringLiteral("linksecret"));
    // A setting that was not changed has to survive the rewriting of the file.
    EXPECT_EQ(settings.logUser(), QStringLiteral("anna"));
}

TEST(DefaultPasswordProtection, WithoutSecretStoreUsesUserKeyFile)
{
    QTemporaryDir config;
    ScopedEnv configHome("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    // A null value makes ScopedEnv remove the variable instead of setting it empty. With no
    // session bus to reach, the protector has to fall back to the key file.
    ScopedEnv noSessionBus("DBUS_SESSION_BUS_ADDRESS", QByteArray());
    EXPECT_FALSE(home::KeychainKeyStore::isReachable());
    EXPECT_EQ(KeyFileStore::defaultDirectory(), config.filePath(QStringLiteral("ZEMRA")));

    // Fetched only after both variables are set, since the reachable store and the key folder
    // depend on them.
    const home::PasswordProtector &protector = home::passwordProtector();
    const QString stored = protector.protect(QStringLiteral("secret"));
    EXPECT_TRUE(stored.startsWith(QStringLiteral("enc1:")));
    EXPECT_EQ(protector.reveal(stored), QStringLiteral("secret"));
    EXPECT_TRUE(QFile::exists(config.filePath(QStringLiteral("ZEMRA/password.key"))));
}

} // namespace
