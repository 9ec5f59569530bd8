/*
 * Reads and writes little-endian numbers, text and raw bytes at given offsets of a byte buffer,
 * checking each access against the buffer's real size. The writer's buffer gets its size at
 * construction and never grows; its methods return the writer itself, so the fields of a message
 * can be chained in one expression. Numbers go in whole or not at all, whereas raw bytes and the
 * text read back are clipped to what is there.
 */
#include "ByteIO.h"

#include <QtEndian>

namespace homesim {

// A negative size gives an empty buffer, in which the number, text and byte writes below then do
// nothing.
ByteWriter::ByteWriter(int size) : m_data(qMax(size, 0), '\0') {}

bool ByteWriter::fits(int offset, int width) const
{
    // The sum is taken in 64 bits: an offset near the largest int plus 4 would overflow a 32-bit
    // sum and could slip past the comparison.
    return offset >= 0 && width >= 0 && qint64(offset) + width <= m_data.size();
}

ByteWriter &ByteWriter::int32(int offset, qint32 value)
{
    if (fits(offset, 4))
        qToLittleEndian<qint32>(value, m_data.data() + offset);
    return *this;
}

ByteWriter &ByteWriter::uint16(int offset, quint16 value)
{
    if (fits(offset, 2))
        qToLittleEndian<quint16>(value, m_data.data() + offset);
    return *this;
}

ByteWriter &ByteWriter::byte(int offset, quint8 value)
{
    if (fits(offset, 1))
        m_data[offset] = char(value);
    return *this;
}

ByteWriter &ByteWriter::text(int offset, int width, const QString &value)
{
    // A field of width 0 has no room even for the terminator, and would give utf8Fitting() a limit
    // of -1.
    if (!fits(offset, width) || width == 0)
        return *this;
    const QByteArray encoded = utf8Fitting(value, width - 1);
    // Clears the whole field first, so a shorter text leaves nothing of an earlier one behind and
    // is followed by at least one zero.
    std::fill(m_data.begin() + offset, m_data.begin() + offset + width, '\0');
    std::copy(encoded.begin(), encoded.end(), m_data.begin() + offset);
    return *this;
}

ByteWriter &ByteWriter::bytes(int offset, const QByteArray &value)
{
    if (offset < 0 || offset >= m_data.size())
        return *this;
    // Writing 5 bytes at offset 8 of a 10-byte buffer copies the first 2 and drops the rest.
    const qsizetype count = qMin<qsizetype>(value.size(), m_data.size() - offset);
    std::copy(value.begin(), value.begin() + count, m_data.begin() + offset);
    return *this;
}

bool ByteReader::fits(int offset, int width) const
{
    return offset >= 0 && width >= 0 && qint64(offset) + width <= m_data.size();
}

qint32 ByteReader::int32(int offset) const
{
    return fits(offset, 4) ? qFromLittleEndian<qint32>(m_data.constData() + offset) : 0;
}

quint16 ByteReader::uint16(int offset) const
{
    return fits(offset, 2) ? qFromLittleEndian<quint16>(m_data.constData() + offset) : 0;
}

quint8 ByteReader::byte(int offset) const
{
    return fits(offset, 1) ? quint8(m_data.at(offset)) : 0;
}

QString ByteReader::text(int offset, int width) const
{
    if (offset < 0 || offset >= m_data.size() || width <= 0)
        return {};
    // The search for the terminator is limited to the part of the field that exists; if no zero
    // turns up there, the text is all of that part.
    const qsizetype available = qMin<qsizetype>(width, m_data.size() - offset);
    const char *start = m_data.constData() + offset;
    const char *end = static_cast<const char *>(memchr(start, 0, size_t(available)));
    return QString::fromUtf8(start, end ? end - start : available);
}

QByteArray ByteReader::bytes(int offset, int count) const
{
    if (offset < 0 || offset >= m_data.size() || count <= 0)
        return {};
    return m_data.mid(offset, qMin<qsizetype>(count, m_data.size() - offset));
}

QByteArray utf8Fitting(const QString &value, int maxBytes)
{
    QByteArray encoded = value.toUtf8();
    if (encoded.size() <= maxBytes)
        return encoded;
    // encoded.at(cut) is the first byte to be dropped. With "aé" (3 bytes) and a limit of 2, it is
    // the second half of the é, so cut goes back to 1 and "a" remains.
    int cut = qMax(maxBytes, 0);
    // Step back over continuation bytes so no character is split.
    while (cut > 0 && (quint8(encoded.at(cut)) & 0xC0) == 0x80)
        --cut;
    encoded.truncate(cut);
    return encoded;
}

bool fitsField(const QString &value, int width)
{
    return value.toUtf8().size() <= width - 1;
}

} // namespace homesim
