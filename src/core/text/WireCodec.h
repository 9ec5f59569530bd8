#pragma once
// The one 8-bit text codec of the process. Language loading chooses it; every
// text field on the server link and every translation source goes through it.
#include <QByteArray>
#include <QString>

class QTextCodec;

namespace home {

class WireCodec
{
public:
    // The active codec; UTF-8 until language loading chooses another.
    static QTextCodec *active();
    static void setActive(QTextCodec *codec);

    static QByteArray encode(const QString &text);
    static QString decode(const char *bytes, int length);

    // Encodes `text` so that it fits `capacity` bytes (the terminating zero not
    // included), cutting at a character boundary so the result never ends in a
    // partial multi-byte sequence.
    static QByteArray encodeFitting(const QString &text, int capacity);
};

} // namespace home
