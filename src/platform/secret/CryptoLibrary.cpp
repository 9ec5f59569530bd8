#include "CryptoLibrary.h"

#include "runtime/RuntimeLibrary.h"

#include <atomic>

namespace home::crypto {

namespace {

Library loadLibrary(bool &complete)
{
    Library c;
    static RuntimeLibrary crypto("secrets");
    complete = crypto.open("crypto", OPENSSL_VERSION_MAJOR);
    if (!complete)
        return c;
    complete = crypto.resolve("EVP_CIPHER_CTX_new", c.EVP_CIPHER_CTX_new)
               & crypto.resolve("EVP_CIPHER_CTX_free", c.EVP_CIPHER_CTX_free)
               & crypto.resolve("EVP_CIPHER_CTX_ctrl", c.EVP_CIPHER_CTX_ctrl)
               & crypto.resolve("EVP_aes_256_gcm", c.EVP_aes_256_gcm)
               & crypto.resolve("EVP_EncryptInit_ex", c.EVP_EncryptInit_ex)
               & crypto.resolve("EVP_EncryptUpdate", c.EVP_EncryptUpdate)
               & crypto.resolve("EVP_EncryptFinal_ex", c.EVP_EncryptFinal_ex)
               & crypto.resolve("EVP_DecryptInit_ex", c.EVP_DecryptInit_ex)
               & crypto.resolve("EVP_DecryptUpdate", c.EVP_DecryptUpdate)
               & crypto.resolve("EVP_DecryptFinal_ex", c.EVP_DecryptFinal_ex)
               & crypto.resolve("RAND_bytes", c.RAND_bytes)
               & crypto.resolve("OPENSSL_cleanse", c.OPENSSL_cleanse);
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
