/*
 * Fetches the password key from the user's secret store by running QtKeychain's asynchronous jobs
 * to their end, so that fetchKey() can return its result directly. isReachable() decides
 * beforehand whether such a store answers at all, and its branches follow the platform and the
 * build options. FallbackKeyStore joins two stores, asking the second only when the first returns
 * an empty key.
 */
#include "KeychainKeyStore.h"
#include "CryptoLibrary.h"

#include <QEventLoop>

#ifdef HOME_HAVE_DBUS
#include <QDBusConnection>
#include <QDBusMessage>
#endif
#ifdef HOME_HAVE_KEYCHAIN
#include <qt6keychain/keychain.h>
#endif


namespace home {

namespace {

#if defined(HOME_HAVE_KEYCHAIN)
// Runs a keychain job to its end. The jobs are asynchronous; the callers of
// the password protection are not, and a secret store answers quickly (or
// asks the user to unlock it, which is worth waiting for).
void runToEnd(QKeychain::Job &job)
{
    QEventLoop loop;
    QObject::connect(&job, &QKeychain::Job::finished, &loop, &QEventLoop::quit);
    // The job lives on the caller's stack and its result is read after this returns, so it must
    // not delete itself on finishing.
    job.setAutoDelete(false);
    job.start();
    // User input is held back while waiting, but timers and other events are still delivered, so
    // other code on this thread can run before the key arrives.
    loop.exec(QEventLoop::ExcludeUserInputEvents);
}
#endif

} // namespace

KeychainKeyStore::KeychainKeyStore(QString service, QString entry)
    : m_service(std::move(service)), m_entry(std::move(entry))
{
}

bool KeychainKeyStore::isReachable()
{
#if !defined(HOME_HAVE_KEYCHAIN)
    return false;
#elif defined(Q_OS_WIN) || defined(Q_OS_MACOS)
    return true;
#elif defined(HOME_HAVE_DBUS)
    // No session bus address: no session bus, and no D-Bus auto-launch either.
    if (qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"))
        return false;
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return false;
    QDBusMessage ask = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
        QStringLiteral("org.freedesktop.DBus"), QStringLiteral("NameHasOwner"));
    // NameHasOwner only asks and does not start the service, so a store that could be started but
    // is not running counts as unreachable.
    ask << QStringLiteral("org.freedesktop.secrets");
    const int timeoutMs = 300;
    const QDBusMessage reply = bus.call(ask, QDBus::Block, timeoutMs);
    // A timeout or a refusal comes back as an error message rather than a reply, and so gives
    // false.
    return reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty()
        && reply.arguments().constFirst().toBool();
#else
    return false;
#endif
}

QByteArray KeychainKeyStore::fetchKey(bool create)
{
#if defined(HOME_HAVE_KEYCHAIN)
    QKeychain::ReadPasswordJob reading(m_service);
    reading.setKey(m_entry);
    runToEnd(reading);
    if (reading.error() == QKeychain::NoError) {
        QByteArray key = reading.binaryData();
        if (key.size() == keySize)
            return key;
        // An entry of the wrong length cannot serve as a key. With create set, control goes on
        // below and the new key is written under the same entry name.
        crypto::cleanse(key.data(), size_t(key.size()));
        if (!create)
            return {};
    } else if (reading.error() != QKeychain::EntryNotFound || !create) {
        // Only a missing entry leads to a new key. After a refusal or a locked store the entry may
        // still exist, and writing would replace a key that stored passwords depend on.
        return {};
    }

    QByteArray key = newRandomKey();
    if (key.isEmpty())
        return {};
    QKeychain::WritePasswordJob writing(m_service);
    writing.setKey(m_entry);
    writing.setBinaryData(key);
    runToEnd(writing);
    if (writing.error() == QKeychain::NoError)
        return key;
    // A key that could not be stored is not handed out, since nothing sealed with it could be
    // opened in a later run.
    crypto::cleanse(key.data(), size_t(key.size()));
    return {};
#else
    Q_UNUSED(create);
    return {};
#endif
}

FallbackKeyStore::FallbackKeyStore(std::unique_ptr<KeyStore> primary,
                                   std::unique_ptr<KeyStore> fallback)
    : m_primary(std::move(primary)), m_fallback(std::move(fallback))
{
}

QByteArray FallbackKeyStore::fetchKey(bool create)
{
    QByteArray key = m_primary ? m_primary->fetchKey(create) : QByteArray();
    if (!key.isEmpty())
        return key;
    return m_fallback ? m_fallback->fetchKey(create) : QByteArray();
}

} // namespace home
