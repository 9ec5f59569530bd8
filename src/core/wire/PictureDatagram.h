#pragma once
// Datagrams on the link's UDP port: picture chunks the server pushes, the
// "show a picture" request and host discovery replies, each told apart by its
// first byte. Every read of their fields goes through here.
#include "wire/Records.h"

#include <QByteArray>

#include <cstdint>
#include <cstring>
#include <optional>
#include <string_view>

namespace home::udp {

inline constexpr char kPictureChunk = 13;
inline constexpr char kShowPicture = 14;
inline constexpr char kDiscoveryReply = ',';

// The server cuts a picture into chunks of this size; a shorter chunk
// (possibly empty) is the last one.
inline constexpr int kChunkSize = 5000;
// Sent as the expected chunk number when a picture is complete.
inline constexpr int kPictureComplete = -1;

#pragma pack(push, 1)
struct PictureChunkHeader
{
    std::uint8_t kind;        // kPictureChunk
    char name[203];           // file name, zero-terminated; only the part after the last "/" counts
    std::int32_t dataLength;  // bytes of this chunk
    std::int32_t chunk;       // chunk number, 0 first
};
#pragma pack(pop)

WIRE_CHECK_STRUCT(PictureChunkHeader, 212);
WIRE_CHECK_FIELD(PictureChunkHeader, kind, 0, 1);
WIRE_CHECK_FIELD(PictureChunkHeader, name, 1, 203);
WIRE_CHECK_FIELD(PictureChunkHeader, dataLength, 204, 4);
WIRE_CHECK_FIELD(PictureChunkHeader, chunk, 208, 4);

struct PictureChunkView
{
    std::string_view name;    // up to its zero; the whole field when unterminated
    bool nameTerminated = false;
    std::int32_t chunk = 0;
    std::int32_t dataLength = 0;
    std::string_view data;    // empty unless the datagram holds all dataLength bytes
    bool complete = false;    // the datagram holds 212 + dataLength bytes (dataLength >= 0)
};

// The fixed part of a picture chunk; empty when the datagram is shorter than
// it or is no picture chunk.
inline std::optional<PictureChunkView> readPictureChunk(const QByteArray &datagram)
{
    if (datagram.size() < static_cast<qsizetype>(sizeof(PictureChunkHeader))
        || datagram.at(0) != kPictureChunk)
        return std::nullopt;
    PictureChunkHeader header;
    std::memcpy(&header, datagram.constData(), sizeof header);
    PictureChunkView view;
    const std::string_view name = wire::textBytes(datagram.constData() + offsetof(PictureChunkHeader, name),
                                                  sizeof header.name);
    view.name = name;
    view.nameTerminated = name.size() < sizeof header.name;
    view.chunk = header.chunk;
    view.dataLength = header.dataLength;
    const qint64 available = datagram.size() - static_cast<qint64>(sizeof header);
    if (header.dataLength >= 0 && available >= header.dataLength) {
        view.complete = true;
        view.data = std::string_view(datagram.constData() + sizeof header,
                                     static_cast<std::size_t>(header.dataLength));
    }
    return view;
}

// The path of a "show a picture" datagram: the text from byte 1 up to its
// zero; empty when the datagram is another kind or the text is unterminated.
inline std::optional<QByteArray> readShowPicturePath(const QByteArray &datagram)
{
    if (datagram.isEmpty() || datagram.at(0) != kShowPicture)
        return std::nullopt;
    const qsizetype end = datagram.indexOf('\0', 1);
    if (end < 0)
        return std::nullopt;
    return datagram.mid(1, end - 1);
}

// The text after the leading "," of a discovery reply.
inline std::optional<QByteArray> readDiscoveryReply(const QByteArray &datagram)
{
    if (datagram.isEmpty() || datagram.at(0) != kDiscoveryReply)
        return std::nullopt;
    QByteArray text = datagram.mid(1);
    const qsizetype end = text.indexOf('\0');
    if (end >= 0)
        text.truncate(end);
    return text;
}

} // namespace home::udp
