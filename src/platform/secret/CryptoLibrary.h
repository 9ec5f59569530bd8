#pragma once
// OpenSSL's libcrypto, opened at the first secret sealed, opened or made
// rather than with the program: most starts never touch a remembered
// password, and loading the library (and its relocations) costs every start
// milliseconds before the first window. Only the functions the secret store
// uses, with the types of the headers built against.
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <cstddef>

namespace home::crypto {

struct Library
{
    decltype(&::EVP_CIPHER_CTX_new) EVP_CIPHER_CTX_new = nullptr;
    decltype(&::EVP_CIPHER_CTX_free) EVP_CIPHER_CTX_free = nullptr;
    decltype(&::EVP_CIPHER_CTX_ctrl) EVP_CIPHER_CTX_ctrl = nullptr;
    decltype(&::EVP_aes_256_gcm) EVP_aes_256_gcm = nullptr;
    decltype(&::EVP_EncryptInit_ex) EVP_EncryptInit_ex = nullptr;
    decltype(&::EVP_EncryptUpdate) EVP_EncryptUpdate = nullptr;
    decltype(&::EVP_EncryptFinal_ex) EVP_EncryptFinal_ex = nullptr;
    decltype(&::EVP_DecryptInit_ex) EVP_DecryptInit_ex = nullptr;
    decltype(&::EVP_DecryptUpdate) EVP_DecryptUpdate = nullptr;
    decltype(&::EVP_DecryptFinal_ex) EVP_DecryptFinal_ex = nullptr;
    decltype(&::RAND_bytes) RAND_bytes = nullptr;
    decltype(&::OPENSSL_cleanse) OPENSSL_cleanse = nullptr;
};

// The library, loaded at the first call and kept for the run; null when it
// cannot be loaded or lacks a function, and then every secret operation
// fails as a failing cipher would.
const Library *library();

// Overwrites `size` bytes at `data` with zeros in a way no compiler drops;
// through the library's own function once it is loaded.
void cleanse(void *data, std::size_t size);

} // namespace home::crypto
