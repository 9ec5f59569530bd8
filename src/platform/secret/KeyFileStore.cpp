#include "KeyFileStore.h"
#include "CryptoLibrary.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryFile>


namespace home {

namespace {

constexpr QFile::Permissions ownerOnly = QFile::ReadOwner | QFile::WriteOwner;
constexpr QFile::Permissions groupOrOther = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup
    | QFile::ReadOther | QFile::WriteOther | QFile::ExeOther;

} // namespace

QByteArray newRandomKey()
{
    const crypto::Library *c = crypto::library();
    QByteArray key(KeyStore::keySize, Qt::Uninitialized);
    if (!c || c->RAND_bytes(reinterpret_cast<unsigned char *>(key.data()), int(key.size())) != 1)
        return {};
    return key;
}

KeyFileStore::KeyFileStore(QString directory) : m_directory(std::move(directory)) {}

QString KeyFileStore::defaultDirectory()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
        + QStringLiteral("/ZEMRA");
}

QString KeyFileStore::filePath() const
{
    return m_directory + QStringLiteral("/password.key");
}

QByteArray KeyFileStore::fetchKey(bool create)
{
    QByteArray key = readExisting();
    if (!key.isEmpty() || !create)
        return key;
    return createNew();
}

QByteArray KeyFileStore::readExisting()
{
    QFile file(filePath());
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QByteArray key = file.read(keySize + 1);
    if (key.size() != keySize) {
        // Not a key of ours: whatever it protected cannot be opened anyway.
        crypto::cleanse(key.data(), size_t(key.size()));
        return {};
    }
    // A copy restored from a backup may have lost its mode; keep it private.
    if (file.permissions() & groupOrOther)
        file.setPermissions(ownerOnly);
    return key;
}

bool KeyFileStore::placeNewKey(const QByteArray &key)
{
    // Written under a temporary name (created 0600) and renamed into place,
    // so no other process ever sees a half-written key; the rename never
    // replaces a key file that is already there.
    QTemporaryFile temp(m_directory + QStringLiteral("/password.key.XXXXXX"));
    if (!temp.open() || temp.write(key) != key.size() || !temp.flush())
        return false;
    temp.setPermissions(ownerOnly);
    temp.setAutoRemove(false);
    const QString tempPath = temp.fileName();
    if (temp.rename(filePath()))
        return true;
    QFile::remove(tempPath);
    return false;
}

QByteArray KeyFileStore::createNew()
{
    if (!QDir(m_directory).exists()) {
        if (!QDir().mkpath(m_directory))
            return {};
        QFile::setPermissions(m_directory, ownerOnly | QFile::ExeOwner);
    }

    QByteArray key = newRandomKey();
    if (key.isEmpty())
        return {};
    for (int attempt = 0; attempt < 2; ++attempt) {
        if (placeNewKey(key))
            return key;
        // Another process may have stored its key first: use that one.
        QByteArray existing = readExisting();
        if (!existing.isEmpty()) {
            crypto::cleanse(key.data(), size_t(key.size()));
            return existing;
        }
        // A broken key file is in the way; whatever it protected is lost
        // anyway, so it makes room for the new key.
        if (!QFile::exists(filePath()) || !QFile::remove(filePath()))
            break;
    }
    crypto::cleanse(key.data(), size_t(key.size()));
    return {};
}

} // namespace home
