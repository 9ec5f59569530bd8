#pragma once
// Where the per-user key that protects remembered passwords is kept.
#include <QByteArray>

namespace home {

class KeyStore
{
public:
    static constexpr int keySize = 32; // AES-256

    virtual ~KeyStore() = default;

    // The stored key. When there is none yet and `create` is set, a fresh
    // random key is stored and returned. Empty when no key is available.
    virtual QByteArray fetchKey(bool create) = 0;
};

// A cryptographically random key of KeyStore::keySize bytes (empty on failure).
QByteArray newRandomKey();

} // namespace home
