/*
 * Turns passwords into tagged text and back with AES-256-GCM. protect() encodes the password as
 * UTF-8, seals it with sealBytes() and writes the result as base64 behind the tag; reveal() takes
 * the same steps backwards through openSealed(). Both get their key from key(), which asks the
 * store and remembers the answer in m_key. Failures along the way come out as an empty string, and
 * the temporary buffers that held the password's bytes are wiped after use.
 */
#include "SecretBox.h"

#include "CryptoLibrary.h"

#include <memory>
#include <optional>

namespace home {

namespace {

const QLatin1String protectedTag("enc1:");

// Carries the function table because the free function is found at run time and has no linked
// symbol to call.
struct CipherContextDeleter
{
    const crypto::Library *c;
    void operator()(EVP_CIPHER_CTX *context) const { c->EVP_CIPHER_CTX_free(context); }
};
using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, CipherContextDeleter>;

const unsigned char *bytes(const QByteArray &data)
{
    return reinterpret_cast<const unsigned char *>(data.constData());
}

unsigned char *bytes(QByteArray &data)
{
    return reinterpret_cast<unsigned char *>(data.data());
}

// data() detaches a shared QByteArray, so the original bytes are overwritten only when this array
// is their sole holder. Keep no copies of an array that is to be wiped.
void wipe(QByteArray &data)
{
    if (!data.isEmpty())
        crypto::cleanse(data.data(), size_t(data.size()));
    data.clear();
}

// nonce | ciphertext | tag, or empty on failure.
QByteArray sealBytes(const QByteArray &key, const QByteArray &plain)
{
    const crypto::Library *c = crypto::library();
    if (!c)
        return {};
    // GCM loses its protection if a nonce repeats under one key, so each value draws its own, and
    // a failing generator ends the sealing.
    QByteArray nonce(SecretBox::nonceSize, Qt::Uninitialized);
    if (c->RAND_bytes(bytes(nonce), int(nonce.size())) != 1)
        return {};
    CipherContext context(c->EVP_CIPHER_CTX_new(), CipherContextDeleter{c});
    // The cipher is set first without key or nonce, because the nonce length has to be fixed
    // before the nonce is passed in.
    if (!context
        || c->EVP_EncryptInit_ex(context.get(), c->EVP_aes_256_gcm(), nullptr, nullptr, nullptr) != 1
        || c->EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_SET_IVLEN, int(nonce.size()), nullptr) != 1
        || c->EVP_EncryptInit_ex(context.get(), nullptr, nullptr, bytes(key), bytes(nonce)) != 1)
        return {};

    QByteArray cipher(plain.size(), Qt::Uninitialized);
    int written = 0;
    int finalWritten = 0;
    if (c->EVP_EncryptUpdate(context.get(), bytes(cipher), &written, bytes(plain), int(plain.size())) != 1
        || c->EVP_EncryptFinal_ex(context.get(), bytes(cipher) + written, &finalWritten) != 1)
        return {};
    // GCM adds no padding, so the ciphertext is as long as the plain text.
    cipher.resize(written + finalWritten);

    QByteArray tag(SecretBox::tagSize, Qt::Uninitialized);
    if (c->EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_GET_TAG, int(tag.size()), tag.data()) != 1)
        return {};
    // A 5-byte password gives 12 + 5 + 16 = 33 bytes, which is 44 base64 characters and 49 with
    // the tag text in front.
    return nonce + cipher + tag;
}

// The plain bytes, or nothing when the tag does not verify.
std::optional<QByteArray> openSealed(const QByteArray &key, const QByteArray &sealed)
{
    // Anything under 12 + 16 = 28 bytes cannot hold a nonce and a tag, and the length computed for
    // the ciphertext would be negative.
    if (sealed.size() < SecretBox::nonceSize + SecretBox::tagSize)
        return std::nullopt;
    const QByteArray nonce = sealed.left(SecretBox::nonceSize);
    const QByteArray cipher = sealed.mid(SecretBox::nonceSize,
                                         sealed.size() - SecretBox::nonceSize - SecretBox::tagSize);
    QByteArray tag = sealed.right(SecretBox::tagSize);
    const crypto::Library *c = crypto::library();
    if (!c)
        return std::nullopt;

    CipherContext context(c->EVP_CIPHER_CTX_new(), CipherContextDeleter{c});
    if (!context
        || c->EVP_DecryptInit_ex(context.get(), c->EVP_aes_256_gcm(), nullptr, nullptr, nullptr) != 1
        || c->EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_SET_IVLEN, int(nonce.size()), nullptr) != 1
        || c->EVP_DecryptInit_ex(context.get(), nullptr, nullptr, bytes(key), bytes(nonce)) != 1)
        return std::nullopt;

    QByteArray plain(cipher.size(), Qt::Uninitialized);
    int written = 0;
    int finalWritten = 0;
    // The update already writes plain bytes before they are verified; only the final call checks
    // the tag, which must be set by then. On a mismatch those bytes are wiped and not returned.
    if (c->EVP_DecryptUpdate(context.get(), bytes(plain), &written, bytes(cipher), int(cipher.size())) != 1
        || c->EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_SET_TAG, int(tag.size()), tag.data()) != 1
        || c->EVP_DecryptFinal_ex(context.get(), bytes(plain) + written, &finalWritten) != 1) {
        wipe(plain);
        return std::nullopt;
    }
    plain.resize(written + finalWritten);
    return plain;
}

} // namespace

SecretBox::SecretBox(std::unique_ptr<KeyStore> store) : m_store(std::move(store)) {}

SecretBox::~SecretBox()
{
    wipe(m_key);
}

bool SecretBox::isProtected(const QString &stored)
{
    return stored.startsWith(protectedTag);
}

QByteArray SecretBox::key(bool create) const
{
    // An empty answer is not remembered, so a reveal() that finds no key does not stop a later
    // protect() from creating one.
    if (m_key.isEmpty() && m_store)
        m_key = m_store->fetchKey(create);
    return m_key.size() == KeyStore::keySize ? m_key : QByteArray();
}

QString SecretBox::protect(const QString &plain) const
{
    if (plain.isEmpty())
        return {};
    const QByteArray secretKey = key(true);
    if (secretKey.isEmpty())
        return {};
    QByteArray plainBytes = plain.toUtf8();
    const QByteArray sealed = sealBytes(secretKey, plainBytes);
    wipe(plainBytes);
    if (sealed.isEmpty())
        return {};
    return protectedTag + QString::fromLatin1(sealed.toBase64());
}

QString SecretBox::reveal(const QString &stored) const
{
    if (!isProtected(stored))
        return stored;
    // Stray characters make the decoding fail instead of being skipped.
    const auto decoded = QByteArray::fromBase64Encoding(stored.mid(protectedTag.size()).toLatin1(),
                                                        QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded)
        return {};
    // No key is created here: a fresh one could not open a value sealed earlier.
    const QByteArray secretKey = key(false);
    if (secretKey.isEmpty())
        return {};
    std::optional<QByteArray> plain = openSealed(secretKey, *decoded);
    if (!plain)
        return {};
    const QString password = QString::fromUtf8(*plain);
    wipe(*plain);
    return password;
}

} // namespace home
