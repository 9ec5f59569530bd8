#pragma once
// The password key in the user's secret store (Secret Service on Linux, the
// credential store on Windows, the keychain on macOS), through QtKeychain.
#include "KeyStore.h"

#include <QString>

#include <memory>

namespace home {

class KeychainKeyStore : public KeyStore
{
public:
    explicit KeychainKeyStore(QString service = QStringLiteral("ZEMRA"),
                              QString entry = QStringLiteral("password-key"));

    QByteArray fetchKey(bool create) override;

    // Whether a secret store can be used right now. On Linux this means a
    // Secret Service is running on the session bus, asked with a short
    // timeout so that headless machines never wait on D-Bus. False when the
    // program was built without QtKeychain.
    static bool isReachable();

private:
    QString m_service;
    QString m_entry;
};

// Tries `primary` first and uses `fallback` when the primary has no key to
// give (store locked, access refused, error).
class FallbackKeyStore : public KeyStore
{
public:
    FallbackKeyStore(std::unique_ptr<KeyStore> primary, std::unique_ptr<KeyStore> fallback);

    QByteArray fetchKey(bool create) override;

private:
    std::unique_ptr<KeyStore> m_primary;
    std::unique_ptr<KeyStore> m_fallback;
};

} // namespace home
