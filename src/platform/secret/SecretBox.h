#pragma once
// Protection of remembered passwords: AES-256-GCM with a fresh random nonce
// per value, under a per-user key from a KeyStore. A protected value is text:
//   "enc1:" + base64(nonce[12] | ciphertext | tag[16])
// Values without the "enc1:" tag are plain text from older settings files and
// are returned as they are; the next save writes them protected.
#include "settings/PasswordProtector.h"

#include "KeyStore.h"

#include <QByteArray>
#include <QString>

#include <memory>

namespace home {

class SecretBox : public PasswordProtector
{
public:
    explicit SecretBox(std::unique_ptr<KeyStore> store);
    ~SecretBox() override;

    SecretBox(const SecretBox &) = delete;
    SecretBox &operator=(const SecretBox &) = delete;

    // The protected form; empty for an empty password, and empty (never the
    // plain text) when no key can be had.
    QString protect(const QString &plain) const override;

    // The plain password; plain-text values pass through unchanged; a
    // protected value that is damaged or was made under another key gives an
    // empty string.
    QString reveal(const QString &stored) const override;

    static bool isProtected(const QString &stored);

    static constexpr int nonceSize = 12;
    static constexpr int tagSize = 16;

private:
    QByteArray key(bool create) const;

    std::unique_ptr<KeyStore> m_store;
    mutable QByteArray m_key; // fetched once, wiped on destruction
};

} // namespace home
