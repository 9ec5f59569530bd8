/*
 * Builds the process-wide password protector at its first use, choosing the key store once for the
 * run: the keychain backed by the key file, or the file alone.
 */
#include "Passwords.h"

#include "KeyFileStore.h"
#include "KeychainKeyStore.h"
#include "SecretBox.h"

namespace home {

namespace {

std::unique_ptr<KeyStore> defaultKeyStore()
{
    auto file = std::make_unique<KeyFileStore>(KeyFileStore::defaultDirectory());
    if (!KeychainKeyStore::isReachable())
        return file;
    return std::make_unique<FallbackKeyStore>(std::make_unique<KeychainKeyStore>(), std::move(file));
}

} // namespace

const PasswordProtector &passwordProtector()
{
    static const SecretBox box(defaultKeyStore());
    return box;
}

} // namespace home
