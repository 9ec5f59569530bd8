/*
 * Builds the protocol's messages and reads some of them back into structs. Nearly all builders
 * start from message(), which opens a writer of the final length with type and length already set,
 * then place their fields at the offsets from Protocol.h and take the bytes. Where text or picture
 * data ends a message, it is cut to its limit first, because its size decides the length.
 * pictureDatagram() stands apart: it has its own layout without the common header.
 */
#include "Protocol.h"

#include "ByteIO.h"

namespace homesim::proto {

// Types not listed, unknown numbers included, give 0. The other results are minimum lengths that
// cover the fixed fields, so those fields can be read once a message has passed this check.
int requiredLength(qint32 type)
{
    switch (type) {
    case TerminalState: return terminal::Length;
    case DeviceCommand: return command::Length;
    case Login: return login::Length;
    case Notice: return notice::Length;
    case Request: return request::Length;
    case UserAdd: case UserDelete: case UserModify: return user::Length;
    // A record message is the header, the record and its id: for a zone 8 + 480 + 4 = 492 bytes.
    case ZoneAdd: case ZoneModify: case ZoneDelete: return ZoneKind.messageLength();
    case DeviceAdd: case DeviceModify: case DeviceDelete: return DeviceKind.messageLength();
    case SceneAdd: case SceneModify: case SceneDelete: return SceneKind.messageLength();
    case TimerSave: return TimerKind.messageLength();
    case ZoneArmMap: return ZoneMapLength;
    // Data is the offset where the picture bytes begin, so this asks for the 272 fixed bytes and
    // leaves the data size open.
    case AlarmPictureChunk: return picture::Data;
    case PhoneSettings: return phone::Length;
    case LogRecord: return logrecord::Length;
    case SystemSettings: return settings::Length;
    case RoomSave: case RoomDelete: return RoomKind.messageLength();
    case GroupSwitch: return groupswitch::Length;
    case DataBackup: case DataRestore: return BackupLength;
    case SmsTest: return sms::Length;
    case TrackAdd: case TrackRemove: case FileImport: case FileDelete: return track::Length;
    case PlayerCommand: return player::Length;
    default: return 0;
    }
}

qint32 messageType(const QByteArray &message)
{
    return ByteReader(message).int32(0);
}

// The length counts the whole message, header included, as the receiving side expects when it cuts
// the stream.
QByteArray header(qint32 type, int length)
{
    return ByteWriter(length).int32(0, type).int32(4, length).take();
}

// Returns the writer still open, so that a builder can chain its fields and call take() at the
// end.
static ByteWriter message(qint32 type, int length)
{
    ByteWriter writer(length);
    writer.int32(0, type).int32(4, length);
    return writer;
}

QByteArray noticeMessage(qint32 subcode, qint32 value, const QString &text)
{
    return message(Notice, notice::Length)
        .int32(notice::Subcode, subcode)
        .int32(notice::Value, value)
        .text(notice::Text, notice::TextWidth, text)
        .take();
}

// Variable-length text messages: the text and its terminator from offset 8.
static QByteArray textMessage(qint32 type, const QString &text)
{
    // The limit is 6144 - 8 - 1 = 6135 encoded bytes, which keeps the message with its terminator
    // within MaxMessage.
    const QByteArray encoded = utf8Fitting(text, MaxMessage - HeaderSize - 1);
    // Counted in UTF-8 bytes, not characters: "abc" gives 8 + 3 + 1 = 12.
    const int length = HeaderSize + int(encoded.size()) + 1;
    return message(type, length).bytes(HeaderSize, encoded).take();
}

QByteArray showText(const QString &text) { return textMessage(ShowText, text); }
QByteArray settingsResultText(const QString &text) { return textMessage(SettingsResultText, text); }

QByteArray recordMessage(qint32 type, const RecordKind &kind, int id, const QByteArray &record)
{
    // A record longer than its kind allows is cut, so it cannot run into the id behind it; for a
    // zone the id is at 488.
    return message(type, kind.messageLength())
        .bytes(HeaderSize, record.left(kind.recordSize))
        .int32(kind.idOffset(), id)
        .take();
}

// oldName has a field of its own beside u.name. readUser() does not return it, so a receiver that
// needs it must read user::OldName itself.
QByteArray userMessage(qint32 type, const QString &oldName, const UserFields &u)
{
    return message(type, user::Length)
        .text(user::OldName, user::Width, oldName)
        .text(user::Name, user::Width, u.name)
        .text(user::Password, user::Width, u.password)
        .text(user::Created, user::Width, u.created)
        .int32(user::Enabled, u.enabled ? 1 : 0)
        .int32(user::Level, u.level)
        .take();
}

// Expects a whole user message of user::Length bytes and does not look at its type. Any non-zero
// Enabled value counts as true.
UserFields readUser(const QByteArray &m)
{
    const ByteReader r(m);
    UserFields u;
    u.name = r.text(user::Name, user::Width);
    u.password = r.text(user::Password, user::Width);
    u.created = r.text(user::Created, user::Width);
    u.enabled = r.int32(user::Enabled) != 0;
    u.level = r.int32(user::Level);
    return u;
}

QByteArray terminalMessage(const TerminalFields &t)
{
    return message(TerminalState, terminal::Length)
        .text(terminal::Key, terminal::KeyWidth, t.key)
        .uint16(terminal::Port, t.port)
        .uint16(terminal::Kind, t.kind)
        .uint16(terminal::Status, t.status)
        .text(terminal::User, terminal::UserWidth, t.user)
        .text(terminal::Password, terminal::PasswordWidth, t.password)
        .byte(terminal::Reverse, t.reverse ? 1 : 0)
        .take();
}

// Must use the same offsets and widths as terminalMessage(): port, kind and status are 16 bits
// wide, and reverse is the single byte that ends the message.
TerminalFields readTerminal(const QByteArray &m)
{
    const ByteReader r(m);
    TerminalFields t;
    t.key = r.text(terminal::Key, terminal::KeyWidth);
    t.port = r.uint16(terminal::Port);
    t.kind = r.uint16(terminal::Kind);
    t.status = r.uint16(terminal::Status);
    t.user = r.text(terminal::User, terminal::UserWidth);
    t.password = r.text(terminal::Password, terminal::PasswordWidth);
    t.reverse = r.byte(terminal::Reverse) != 0;
    return t;
}

// One byte per zone, starting right after the header. Bytes beyond the 64th are cut off because
// the message ends there.
QByteArray zoneArmMap(const QByteArray &armedByZone)
{
    return message(ZoneArmMap, ZoneMapLength).bytes(ZoneMapFirst, armedByZone.left(ZoneMapZones)).take();
}

QByteArray armState(quint8 indoor, quint8 outdoor)
{
    // Two state bytes after the header, padded to a whole int32.
    return message(ArmState, HeaderSize + 4).byte(8, indoor).byte(9, outdoor).take();
}

// The time takes bytes 8 to 27 and the zone the last four of the 32.
QByteArray alarmRecordReply(const QString &time, qint32 zone)
{
    return message(AlarmRecordReply, 32).text(8, 20, time).int32(28, zone).take();
}

QByteArray pictureChunk(const QString &name, qint32 chunk, const QByteArray &data)
{
    // At most 5000 bytes are kept, so the largest message is 272 + 5000 = 5272 bytes, below
    // MaxMessage. The length field carries the size after this cut.
    const QByteArray part = data.left(ChunkSize);
    return message(AlarmPictureChunk, picture::Data + int(part.size()))
        .text(picture::Name, picture::NameWidth, name)
        .int32(picture::Chunk, chunk)
        .int32(picture::DataLength, int(part.size()))
        .bytes(picture::Data, part)
        .take();
}

QByteArray logRecord(const QString &time, const QString &user, const QString &text, quint8 kind)
{
    return message(LogRecord, logrecord::Length)
        .text(logrecord::Time, logrecord::Width, time)
        .text(logrecord::User, logrecord::Width, user)
        .text(logrecord::Text, logrecord::TextWidth, text)
        .byte(logrecord::Kind, kind)
        .take();
}

// Serves every type that uses the track layout; the caller picks the type.
QByteArray trackMessage(qint32 type, qint32 list, const QString &name)
{
    return message(type, track::Length)
        .int32(track::List, list)
        .text(track::Name, track::NameWidth, name)
        .take();
}

QByteArray playerCommand(qint32 target, qint32 argument, qint32 command)
{
    return message(PlayerCommand, player::Length)
        .int32(player::Target, target)
        .int32(player::Argument, argument)
        .int32(player::Command, command)
        .take();
}

// Position and length are in ticks of 1/16384 s, so a qint32 reaches about 131072 s.
QByteArray playerStatus(qint32 list, qint32 state, qint32 position, qint32 length,
                        const QString &name)
{
    // Cut to 99 bytes, which leaves room for the terminator within the name width of 100. Only the
    // bytes used are sent: a 5-byte name makes a message of 24 + 5 + 1 = 30 bytes.
    const QByteArray encoded = utf8Fitting(name, track::NameWidth - 1);
    return message(PlayerStatus, player::StatusName + int(encoded.size()) + 1)
        .int32(player::StatusList, list)
        .int32(player::StatusState, state)
        .int32(player::StatusPosition, position)
        .int32(player::StatusLength, length)
        .bytes(player::StatusName, encoded)
        .take();
}

// The first byte tells the datagram's kind. The data length comes before the chunk number here,
// the reverse of pictureChunk(), so the two sets of offsets cannot be exchanged.
QByteArray pictureDatagram(const QString &name, qint32 chunk, const QByteArray &data)
{
    const QByteArray part = data.left(ChunkSize);
    ByteWriter writer(datagram::Data + int(part.size()));
    return writer.byte(0, quint8(datagram::PictureChunk))
        .text(datagram::Name, datagram::NameWidth, name)
        .int32(datagram::DataLength, int(part.size()))
        .int32(datagram::Chunk, chunk)
        .bytes(datagram::Data, part)
        .take();
}

} // namespace homesim::proto
