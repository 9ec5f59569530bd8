#include "text/WireCodec.h"

#include <QTextCodec>

namespace home {

namespace {
QTextCodec *g_codec = nullptr;
}

QTextCodec *WireCodec::active()
{
    if (!g_codec)
        g_codec = QTextCodec::codecForName("UTF-8");
    return g_codec;
}

void WireCodec::setActive(QTextCodec *codec)
{
    g_codec = codec;
}

QByteArray WireCodec::encode(const QString &text)
{
    return active()->fromUnicode(text);
}

QString WireCodec::decode(const char *bytes, int length)
{
    return active()->toUnicode(bytes, length);
}

QByteArray WireCodec::encodeFitting(const QString &text, int capacity)
{
    if (capacity <= 0)
        return {};
    QByteArray whole = encode(text);
    if (whole.size() <= capacity)
        return whole;
    // Every UTF-16 unit takes at least one byte in any 8-bit codec, so no more
    // than `capacity` units can fit: start from there (without splitting a
    // surrogate pair) so a very long text costs no more than a short one.
    QString prefix = text.left(capacity);
    if (prefix.size() < text.size() && prefix.back().isHighSurrogate())
        prefix.chop(1);
    // Drop whole characters (code points, surrogate pairs kept together) from
    // the end until the encoding fits; each step re-encodes only a prefix.
    while (!prefix.isEmpty()) {
        QByteArray bytes = encode(prefix);
        if (bytes.size() <= capacity)
            return bytes;
        int cut = 1;
        if (prefix.size() >= 2 && prefix.at(prefix.size() - 1).isLowSurrogate()
            && prefix.at(prefix.size() - 2).isHighSurrogate())
            cut = 2;
        prefix.chop(cut);
    }
    return {};
}

} // namespace home
