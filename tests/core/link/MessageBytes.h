/*
 * Each helper fills a wire struct, or a bare header, and returns its raw bytes as the server would
 * send them. Fixed-size messages go straight through messageBytes, while messages with trailing
 * data go through withTail, which corrects the header before the bytes are taken.
 */
#pragma once
// Builds server messages for the tests: the wire structs as bytes, and the
// server-only messages whose text or data runs past their fixed part.
#include "wire/Messages.h"

#include <QByteArray>
#include <QString>

namespace linktest {

template<wire::MessageLayout M>
QByteArray messageBytes(const M &message)
{
    // QByteArray copies the bytes, so the result stays valid after a temporary message is gone.
    return QByteArray(wire::bytesOf(message), wire::lengthOf(message));
}

// A fixed part followed by `tail`, with the header's length covering both.
template<wire::MessageLayout M>
QByteArray withTail(M message, const QByteArray &tail)
{
    // The message is a by-value copy, so the caller's header keeps its old length.
    message.header.length = static_cast<std::int32_t>(sizeof(M) + tail.size());
    return messageBytes(message) + tail;
}

inline QByteArray notice(wire::NoticeCode code, int value, const QString &text = {})
{
    return messageBytes(wire::makeNotice(code, value, text));
}

// Takes a bare number, so a test can also send subcodes that NoticeCode does not name.
inline QByteArray noticeCode(int subcode, int value)
{
    auto m = wire::makeMessage<wire::Notice>();
    m.subcode = subcode;
    m.value = value;
    return messageBytes(m);
}

// ShowText and SettingsResultText: a zero-terminated text from offset 8.
inline QByteArray textMessage(wire::MessageType type, const QByteArray &text)
{
    // The text "ok" gives length 11: 8 header bytes, 2 letters and the closing zero.
    wire::Header header{static_cast<std::int32_t>(type), static_cast<std::int32_t>(8 + text.size() + 1)};
    return QByteArray(reinterpret_cast<const char *>(&header), sizeof header) + text + QByteArray(1, '\0');
}

inline QByteArray userMessage(wire::MessageType type, const QString &oldName, const QString &name,
                              const QString &password = QStringLiteral("pw"), bool enabled = true, int level = 0)
{
    auto m = wire::makeMessage<wire::UserMessage>(type);
    wire::writeText(m.oldName, oldName);
    wire::writeText(m.name, name);
    wire::writeText(m.password, password);
    // A fixed creation time makes two messages with the same arguments identical byte for byte.
    wire::writeText(m.created, QStringLiteral("2024-01-02 03:04:05"));
    m.enabled = enabled ? 1 : 0;
    m.level = level;
    return messageBytes(m);
}

inline QByteArray zoneMessage(wire::MessageType type, int zoneId, int zoneClass = 0, std::uint8_t armed = 0,
                              std::uint16_t flags = 0)
{
    // Fields not set below stay zero.
    wire::ZoneRecord record{};
    record.zoneClass = zoneClass;
    record.armed = armed;
    record.notificationFlags = flags;
    wire::writeText(record.name, QStringLiteral("zone %1").arg(zoneId));
    return messageBytes(wire::makeZoneMessage(type, record, zoneId));
}

inline QByteArray pictureChunk(const QByteArray &name, int chunk, const QByteArray &data)
{
    auto m = wire::makeMessage<wire::AlarmPictureChunk>();
    wire::writeTextBytes(m.name, std::string_view(name.constData(), static_cast<std::size_t>(name.size())));
    m.chunk = chunk;
    // Counts the data alone, whereas the header length set by withTail covers the struct as well.
    m.dataLength = static_cast<std::int32_t>(data.size());
    return withTail(m, data);
}

} // namespace linktest
