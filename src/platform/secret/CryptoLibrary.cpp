#include "CryptoLibrary.h"

#include <QLibrary>
#include <QtDebug>

#include <atomic>


namespace home::crypto {

namespace {

template <typename Function>
bool resolve(QLibrary &library, const char *name, Function &function)
{
    function = reinterpret_cast<Function>(library.resolve(name));
    if (!function)
        qWarning("secrets: %s has no %s", qPrintable(library.fileName()), name);
    return function != nullptr;
}

Library loadLibrary(bool &complete)
{
    Library c;
    // The major version of the headers built against ("libcrypto.so.3"),
    // since the table's types are those headers' types.
    static QLibrary crypto;
    crypto.setFileNameAndVersion(QStringLiteral("crypto"), OPENSSL_VERSION_MAJOR);
    complete = crypto.load();
    if (!complete) {
        qWarning("secrets: cannot load libcrypto: %s", qPrintable(crypto.errorString()));
        return c;
    }
    complete = resolve(crypto, "EVP_CIPHER_CTX_new", c.EVP_CIPHER_CTX_new)
               & resolve(crypto, "EVP_CIPHER_CTX_free", c.EVP_CIPHER_CTX_free)
               & resolve(crypto, "EVP_CIPHER_CTX_ctrl", c.EVP_CIPHER_CTX_ctrl)
               & resolve(crypto, "EVP_aes_256_gcm", c.EVP_aes_256_gcm)
               & resolve(crypto, "EVP_EncryptInit_ex", c.EVP_EncryptInit_ex)
               & resolve(crypto, "EVP_EncryptUpdate", c.EVP_EncryptUpdate)
               & resolve(crypto, "EVP_EncryptFinal_ex", c.EVP_EncryptFinal_ex)
               & resolve(crypto, "EVP_DecryptInit_ex", c.EVP_DecryptInit_ex)
               & resolve(crypto, "EVP_DecryptUpdate", c.EVP_DecryptUpdate)
               & resolve(crypto, "EVP_DecryptFinal_ex", c.EVP_DecryptFinal_ex)
               & resolve(crypto, "RAND_bytes", c.RAND_bytes)
               & resolve(crypto, "OPENSSL_cleanse", c.OPENSSL_cleanse);
    return c;
}

// Set once the library is loaded, so that cleanse() never loads it: wiping a
// buffer must not cost the start what the lazy load saves.
std::atomic<const Library *> loaded{nullptr};

} // namespace

const Library *library()
{
    static bool complete = false;
    static const Library table = loadLibrary(complete);
    if (complete)
        loaded = &table;
    return complete ? &table : nullptr;
}

void cleanse(void *data, std::size_t size)
{
    if (!data || size == 0)
        return;
    if (const Library *c = loaded.load()) {
        c->OPENSSL_cleanse(data, size);
        return;
    }
    // Writes through a volatile pointer are kept even for a buffer that is
    // never read again.
    auto *bytes = static_cast<volatile unsigned char *>(data);
    for (std::size_t i = 0; i < size; ++i)
        bytes[i] = 0;
}

} // namespace home::crypto
