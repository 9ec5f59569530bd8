#pragma once
// Little-endian field access at explicit offsets, the only way the demo server
// touches message bytes. Writes outside the buffer and reads past its end are
// refused (reads give zero / empty), so a short or hostile message can never
// make the server read out of bounds.
#include <QByteArray>
#include <QString>

namespace homesim {

class ByteWriter
{
public:
    explicit ByteWriter(int size);

    ByteWriter &int32(int offset, qint32 value);
    ByteWriter &uint16(int offset, quint16 value);
    ByteWriter &byte(int offset, quint8 value);
    // Zero-terminated UTF-8 text in a field of `width` bytes; a text that does
    // not fit is cut at a character boundary so the terminator always fits.
    ByteWriter &text(int offset, int width, const QString &value);
    // Raw bytes, clipped to the buffer.
    ByteWriter &bytes(int offset, const QByteArray &value);

    const QByteArray &data() const { return m_data; }
    QByteArray take() { return std::move(m_data); }

private:
    bool fits(int offset, int width) const;
    QByteArray m_data;
};

class ByteReader
{
public:
    explicit ByteReader(const QByteArray &data) : m_data(data) {}

    qint32 int32(int offset) const;
    quint16 uint16(int offset) const;
    quint8 byte(int offset) const;
    // Bytes up to the first zero inside the field (and inside the data).
    QString text(int offset, int width) const;
    QByteArray bytes(int offset, int count) const;
    int size() const { return int(m_data.size()); }

private:
    bool fits(int offset, int width) const;
    QByteArray m_data; // implicitly shared: a cheap copy, never dangling
};

// The UTF-8 bytes of `value`, cut at a character boundary to at most `maxBytes`.
QByteArray utf8Fitting(const QString &value, int maxBytes);
// True when `value` plus its terminator fits a char[width] field.
bool fitsField(const QString &value, int width);

} // namespace homesim
