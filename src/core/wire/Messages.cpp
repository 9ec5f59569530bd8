#include "wire/Messages.h"

#include <cstring>

#include "text/WireCodec.h"

namespace wire {

namespace {

// Copies the four bytes instead of casting the pointer, since the buffer may have any alignment.
// The value is taken in the host's byte order.
std::int32_t int32At(const char *data, int offset)
{
    std::int32_t value;
    std::memcpy(&value, data + offset, sizeof value);
    return value;
}

// A text that starts at `offset` and may run to the end of the message: the
// bytes up to its zero, or up to `end` when there is none.
std::string_view trailingText(const char *data, int offset, int end)
{
    // `end` must not be below `offset`, or the difference would become a huge size_t. Both callers
    // make sure of at least one byte before coming here.
    return textBytes(data + offset, static_cast<std::size_t>(end - offset));
}

// A message whose text starts at `offset`: it must hold at least one byte of
// the text (its terminator, when empty).
std::optional<TextView> readTrailingText(MessageType type, const char *data, int length)
{
    const std::optional<Header> header = readHeader(data, length);
    // Compared by hand because these two texts have no packed struct whose kTypes readMessage
    // could check.
    if (!header || header->type != static_cast<std::int32_t>(type))
        return std::nullopt;
    const int extent = messageExtent(data, length);
    // An extent of 8 is refused and 9 is accepted; a ninth byte of zero gives an empty text.
    if (extent < kHeaderSize + 1)
        return std::nullopt;
    return TextView{trailingText(data, kHeaderSize, extent)};
}

// The codec is looked up at each call, so the same bytes can decode differently after setActive.
QString decode(std::string_view bytes)
{
    return home::WireCodec::decode(bytes.data(), static_cast<int>(bytes.size()));
}

} // namespace

// ---- readers --------------------------------------------------------------------------

std::optional<Header> readHeader(const char *data, int length)
{
    if (!data || length < kHeaderSize)
        return std::nullopt;
    // The claimed length is passed on unjudged; messageExtent weighs it against the bytes
    // available.
    return Header{int32At(data, 0), int32At(data, 4)};
}

int messageExtent(const char *data, int length)
{
    const std::optional<Header> header = readHeader(data, length);
    if (!header || header->length < kHeaderSize)
        return 0;
    // With 100 bytes available and a header length of 76 the extent is 76, so the bytes behind the
    // message are ignored. With only 50 available it is 50, and readMessage then refuses a 76-byte
    // layout.
    return std::min(length, header->length);
}

QString TextView::decoded() const
{
    return decode(text);
}

std::optional<TextView> readShowText(const char *data, int length)
{
    return readTrailingText(MessageType::ShowText, data, length);
}

std::optional<TextView> readSettingsResultText(const char *data, int length)
{
    return readTrailingText(MessageType::SettingsResultText, data, length);
}

std::optional<AlarmPictureChunkView> readAlarmPictureChunk(const char *data, int length)
{
    const std::optional<AlarmPictureChunk> head = readMessage<AlarmPictureChunk>(data, length);
    if (!head)
        return std::nullopt;
    const int extent = messageExtent(data, length);
    const std::int32_t dataLength = head->dataLength;
    constexpr int kDataOffset = static_cast<int>(sizeof(AlarmPictureChunk));
    // readMessage has already vouched for the 272 fixed bytes, so the subtraction cannot go below
    // 0. An extent of 1272 admits up to 1000 data bytes; 1001 are refused. The negative check must
    // come before the cast to size_t below.
    if (dataLength < 0 || dataLength > kMaxPictureChunkData || dataLength > extent - kDataOffset)
        return std::nullopt;
    // The name is read in place, not from the copy, so the view outlives `head`.
    const char *name = data + offsetof(AlarmPictureChunk, name);
    // The data is cut by its length alone and may contain zeros, unlike the name.
    return AlarmPictureChunkView{textBytes(name, sizeof head->name), head->chunk,
                                 std::string_view(data + kDataOffset, static_cast<std::size_t>(dataLength))};
}

QString PlayerStatusView::decodedTrack() const
{
    return decode(track);
}

std::optional<PlayerStatusView> readPlayerStatus(const char *data, int length)
{
    const std::optional<PlayerStatus> fields = readMessage<PlayerStatus>(data, length);
    if (!fields)
        return std::nullopt;
    constexpr int kTrackOffset = static_cast<int>(sizeof(PlayerStatus));
    const int extent = messageExtent(data, length);
    // The 24 fixed bytes alone are not enough: an empty track still needs its one terminating
    // byte.
    if (extent < kTrackOffset + 1)
        return std::nullopt;
    // The fields are a copy, but the track points into `data`, so it must not be used once the
    // receive buffer is reused.
    return PlayerStatusView{*fields, trailingText(data, kTrackOffset, extent)};
}

// ---- builders -------------------------------------------------------------------------

TerminalState makeTerminalState(const QString &key, std::uint16_t port, TerminalKind kind,
                                const QString &user, const QString &password, bool reverse)
{
    auto m = makeMessage<TerminalState>();
    writeText(m.key, key);
    m.port = port;
    m.kind = static_cast<std::uint16_t>(kind);
    m.status = kTerminalStatusFromClient;
    writeText(m.user, user);
    writeText(m.password, password);
    m.reverse = reverse ? 1 : 0;
    return m;
}

DeviceCommand makeDeviceCommand(DeviceAction action, std::int32_t target, const QString &transceiver)
{
    auto m = makeMessage<DeviceCommand>();
    writeText(m.transceiver, transceiver);
    // SwitchOff and RemoteCode are both 18, so on the wire only the target tells the two apart.
    m.action = static_cast<std::uint8_t>(action);
    m.target = target;
    return m;
}

Login makeLogin(const QString &user, const QString &password)
{
    auto m = makeMessage<Login>();
    writeText(m.user, user);
    writeText(m.password, password);
    return m;
}

// The value is sent as given, so callers encode it first: groupArmingValue(2, true) gives 2001,
// startSceneValue(12) gives 1012.
Notice makeNotice(NoticeCode subcode, std::int32_t value, const QString &text)
{
    auto m = makeMessage<Notice>();
    m.subcode = static_cast<std::int32_t>(subcode);
    m.value = value;
    writeText(m.text, text);
    return m;
}

Request makeRequest(RequestCode subcode)
{
    // ZoneTable goes out with -1, TimerTable with 0. MusicList would get -1 here too, so a list
    // number needs the overload below.
    return makeRequest(subcode, standardRequestArgument(subcode));
}

Request makeRequest(RequestCode subcode, std::int32_t argument)
{
    auto m = makeMessage<Request>();
    m.subcode = static_cast<std::int32_t>(subcode);
    m.argument = argument;
    return m;
}

UserMessage makeUserAdd(const QString &name, const QString &password, const QString &created,
                        bool enabled, std::int32_t level)
{
    // Built as a modification with an empty old name, then only the type is changed; the length
    // stays right because both types use UserMessage.
    auto m = makeUserModify(QString(), name, password, created, enabled, level);
    m.header.type = static_cast<std::int32_t>(MessageType::UserAdd);
    return m;
}

UserMessage makeUserModify(const QString &oldName, const QString &name, const QString &password,
                           const QString &created, bool enabled, std::int32_t level)
{
    auto m = makeMessage<UserMessage>(MessageType::UserModify);
    writeText(m.oldName, oldName);
    writeText(m.name, name);
    writeText(m.password, password);
    writeText(m.created, created);
    m.enabled = enabled ? 1 : 0;
    m.level = level;
    return m;
}

UserMessage makeUserDelete(const QString &name)
{
    auto m = makeMessage<UserMessage>(MessageType::UserDelete);
    writeText(m.oldName, name);
    return m;
}

namespace {

// A record taken from the server and sent back may hold a text that fills its
// field to the end; what the client sends is always ended inside the field
// (shortened by a whole character when it has to be).
template<std::size_t N>
void endText(char (&field)[N])
{
    if (std::memchr(field, 0, N) == nullptr)
        writeText(field, readText(field));
}

} // namespace

ZoneMessage makeZoneMessage(MessageType type, const ZoneRecord &record, std::int32_t zoneId)
{
    auto m = makeMessage<ZoneMessage>(type);
    m.record = record;
    endText(m.record.name);
    endText(m.record.camera);
    m.zoneId = zoneId;
    return m;
}

ZoneMessage makeZoneDelete(std::int32_t zoneId)
{
    return makeZoneMessage(MessageType::ZoneDelete, ZoneRecord{}, zoneId);
}

DeviceMessage makeDeviceMessage(MessageType type, const DeviceRecord &record, std::int32_t deviceId)
{
    auto m = makeMessage<DeviceMessage>(type);
    m.record = record;
    endText(m.record.room);
    endText(m.record.name);
    endText(m.record.transceiver);
    endText(m.record.camera);
    m.deviceId = deviceId;
    return m;
}

DeviceMessage makeDeviceDelete(std::int32_t deviceId)
{
    return makeDeviceMessage(MessageType::DeviceDelete, DeviceRecord{}, deviceId);
}

SceneMessage makeSceneMessage(MessageType type, const SceneRecord &record, std::int32_t sceneId)
{
    auto m = makeMessage<SceneMessage>(type);
    m.record = record;
    endText(m.record.name);
    m.sceneId = sceneId;
    return m;
}

SceneMessage makeSceneDelete(std::int32_t sceneId)
{
    return makeSceneMessage(MessageType::SceneDelete, SceneRecord{}, sceneId);
}

TimerMessage makeTimerSave(const TimerRecord &record, std::int32_t timerId)
{
    // The type is named because TimerMessage also serves TimerDelete; makeMessage without an
    // argument compiles only for layouts with a single type.
    auto m = makeMessage<TimerMessage>(MessageType::TimerSave);
    m.record = record;
    m.timerId = timerId;
    return m;
}

RoomMessage makeRoomSave(const RoomRecord &record, std::int32_t roomId)
{
    auto m = makeMessage<RoomMessage>(MessageType::RoomSave);
    m.record = record;
    endText(m.record.name);
    endText(m.record.camera);
    m.roomId = roomId;
    return m;
}

RoomMessage makeRoomDelete(std::int32_t roomId)
{
    // The record keeps the zeros from makeMessage, so no empty record needs copying in.
    auto m = makeMessage<RoomMessage>(MessageType::RoomDelete);
    m.roomId = roomId;
    return m;
}

ZoneArmMap makeZoneArmMap(const std::array<std::uint8_t, 64> &armed)
{
    auto m = makeMessage<ZoneArmMap>();
    // Both sides are 64 bytes, so the copy fills the field exactly and array index 5 stays zone 5.
    std::memcpy(m.armed, armed.data(), sizeof m.armed);
    return m;
}

AlarmPictureChunk makeAlarmPictureRequest(std::string_view name, std::int32_t chunk)
{
    auto m = makeMessage<AlarmPictureChunk>();
    writeTextBytes(m.name, name);
    m.chunk = chunk;
    // A length above 0 would promise data that this 272-byte message does not carry.
    m.dataLength = 0;
    return m;
}

AlarmPictureChunk makeAlarmPictureRequest(const QString &name, std::int32_t chunk)
{
    // The byte overload sets the chunk and length with an empty name; writeText then fills in the
    // encoded one.
    auto m = makeAlarmPictureRequest(std::string_view(), chunk);
    writeText(m.name, name);
    return m;
}

LogRecord makeLogRecord(const QString &user, const QString &text, LogKind kind)
{
    auto m = makeMessage<LogRecord>();
    writeText(m.user, user);
    writeText(m.text, text);
    m.kind = static_cast<std::uint8_t>(kind);
    return m;
}

GroupSwitch makeGroupSwitch(std::uint16_t roomId, bool on, std::uint8_t category)
{
    auto m = makeMessage<GroupSwitch>();
    m.roomId = roomId;
    m.on = on ? 1 : 0;
    m.category = category;
    return m;
}

DataMessage makeDataBackup()
{
    return makeMessage<DataMessage>(MessageType::DataBackup);
}

DataMessage makeDataRestore()
{
    return makeMessage<DataMessage>(MessageType::DataRestore);
}

SmsTest makeSmsTest(const QString &text, const QString &destination)
{
    auto m = makeMessage<SmsTest>();
    writeText(m.text, text);
    writeText(m.destination, destination);
    return m;
}

// Serves TrackAdd, TrackRemove, FileImport and FileDelete; as with zones, another type is caught
// only by the assertion.
TrackMessage makeTrackMessage(MessageType type, std::int32_t list, const QString &name)
{
    auto m = makeMessage<TrackMessage>(type);
    m.list = list;
    writeText(m.name, name);
    return m;
}

// `target` and `argument` have the same type, so swapping them compiles unnoticed.
PlayerCommand makePlayerCommand(std::int32_t target, std::int32_t argument, PlayerCommandCode command)
{
    auto m = makeMessage<PlayerCommand>();
    m.target = target;
    m.argument = argument;
    m.command = static_cast<std::int32_t>(command);
    return m;
}

} // namespace wire
