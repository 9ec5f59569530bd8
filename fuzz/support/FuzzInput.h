#pragma once
// Helpers shared by the link's fuzz targets: reading an input as a series of
// small records, building the server's byte stream from them, and checking
// that a scratch program folder holds nothing outside its picture folders.
#include "wire/Records.h"

#include <QByteArray>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace fuzzinput {

inline void require(bool condition)
{
    if (!condition)
        std::abort();
}

// Reads bytes off the front of the input; past its end everything reads 0.
class Reader
{
public:
    Reader(const std::uint8_t *data, std::size_t size)
        : m_data(data)
        , m_size(size)
    {
    }

    bool atEnd() const { return m_at >= m_size; }
    std::size_t left() const { return m_size - m_at; }

    std::uint8_t byte() { return m_at < m_size ? m_data[m_at++] : 0; }
    std::uint16_t u16()
    {
        const std::uint16_t low = byte();
        return static_cast<std::uint16_t>(low | byte() << 8);
    }
    std::int32_t i32()
    {
        std::uint32_t value = 0;
        for (int i = 0; i < 4; ++i)
            value |= std::uint32_t(byte()) << (8 * i);
        return static_cast<std::int32_t>(value);
    }
    // Up to `count` bytes (fewer at the end of the input).
    QByteArray bytes(std::size_t count)
    {
        count = std::min(count, left());
        QByteArray out(reinterpret_cast<const char *>(m_data + m_at), static_cast<qsizetype>(count));
        m_at += count;
        return out;
    }

private:
    const std::uint8_t *m_data;
    std::size_t m_size;
    std::size_t m_at = 0;
};

// A server message of type `type` whose header counts `body` exactly.
inline QByteArray message(std::int32_t type, const QByteArray &body)
{
    wire::Header header{type, static_cast<std::int32_t>(wire::kHeaderSize + body.size())};
    return QByteArray(reinterpret_cast<const char *>(&header), sizeof header) + body;
}

// The server's byte stream from records: a type byte below 0xff makes one
// well-formed message (u16 body length, then the body); 0xff adds raw bytes
// (u16 length, then the bytes), which may be anything: lying headers, cut
// messages, garbage.
inline QByteArray serverStream(Reader &in, qsizetype limit)
{
    QByteArray stream;
    while (!in.atEnd() && stream.size() < limit) {
        const std::uint8_t type = in.byte();
        const std::size_t length = std::min<std::size_t>(in.u16(), wire::kMaxMessageLength);
        if (type == 0xff)
            stream += in.bytes(length);
        else
            stream += message(type, in.bytes(std::min<std::size_t>(length, wire::kMaxMessageLength - wire::kHeaderSize)));
    }
    return stream;
}

// True when `path` lies inside `folder` (an absolute, clean path).
inline bool isInside(const QString &path, const QString &folder)
{
    const QString clean = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    return clean.startsWith(folder + QLatin1Char('/'));
}

// Aborts when `program` holds anything but the folders "alarm" and
// "clientalarm" (with any files in them) and the entries named in `allowed`,
// or when `outside` (a folder beside it that must stay empty; none when
// empty) holds anything.
inline void requireOnlyPictureFolders(const QString &program, const QString &outside,
                                      const QStringList &allowed = {})
{
    QDirIterator top(program, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    while (top.hasNext()) {
        top.next();
        const QFileInfo entry = top.fileInfo();
        const QString name = entry.fileName();
        if (allowed.contains(name))
            continue;
        require((name == QLatin1String("alarm") || name == QLatin1String("clientalarm")) && entry.isDir()
                && !entry.isSymLink());
        // Inside the picture folders: plain files only.
        QDirIterator inner(entry.filePath(), QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
        while (inner.hasNext()) {
            inner.next();
            require(inner.fileInfo().isFile() && !inner.fileInfo().isSymLink());
        }
    }
    if (!outside.isEmpty())
        require(QDir(outside).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot).isEmpty());
}

// Empties the picture folders (they stay).
inline void clearPictureFolders(const QString &program)
{
    for (const char *folder : {"alarm", "clientalarm"}) {
        QDir dir(program + QLatin1Char('/') + QLatin1String(folder));
        for (const QString &name : dir.entryList(QDir::Files | QDir::Hidden | QDir::System))
            dir.remove(name);
    }
}

} // namespace fuzzinput
