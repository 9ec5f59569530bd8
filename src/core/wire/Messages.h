#pragma once
// The message catalogue of the server link: one packed struct per message
// layout (the wire bytes themselves), enums for message types and subcodes,
// builders that return a message ready for the link's Send, and readers that
// check a received message is long enough for every field they read.
//
// Sending:   auto m = wire::makeRequest(wire::RequestCode::ZoneTable);
//            link.Send(wire::bytesOf(m), wire::lengthOf(m), 1);
// Receiving: if (auto n = wire::readMessage<wire::Notice>(data, length)) ...
//            if (auto t = wire::readShowText(data, length)) t->decoded() ...
#include "wire/Records.h"

#include <QtGlobal>

#include <algorithm>
#include <array>
#include <concepts>
#include <cstring>
#include <iterator>
#include <optional>
#include <string_view>

namespace wire {

enum class MessageType : std::int32_t {
    TerminalState = 0,
    DeviceCommand = 1,
    Login = 2,
    Notice = 3,
    Request = 4,
    UserAdd = 5,
    UserDelete = 6,
    UserModify = 7,
    ZoneAdd = 8,
    ZoneModify = 9,
    ZoneDelete = 10,
    DeviceAdd = 11,
    DeviceModify = 12,
    DeviceDelete = 13,
    SceneAdd = 14,
    SceneModify = 15,
    SceneDelete = 16,
    TimerSave = 17,
    TimerDelete = 18,
    ZoneArmMap = 19,
    ShowText = 20,
    AlarmRecordReply = 21,
    AlarmPictureChunk = 22,
    PhoneSettings = 23,
    LogRecord = 24,
    SystemSettings = 25,
    SettingsResultText = 26,
    RoomSave = 27,
    RoomDelete = 28,
    GroupSwitch = 29,
    ArmState = 30,
    DataBackup = 31,
    DataRestore = 32,
    SmsTest = 33,
    TrackAdd = 34,
    TrackRemove = 35,
    PlayerCommand = 36,
    PlayerStatus = 37,
    FileImport = 38,
    FileDelete = 39,
};
inline constexpr int kMessageTypeCount = 40;

// Subcodes of a Notice (type 3). Several serve both directions with a meaning
// per direction; the names follow the client's view.
enum class NoticeCode : std::int32_t {
    LoginUnknownUser = 0,       // S->C login refused: user name or password wrong
    LoginWrongPassword = 1,     // S->C login refused: user name or password wrong
    LoginUserDisabled = 2,      // S->C login refused: user not enabled
    LoginAcceptedAdvanced = 3,  // S->C login accepted
    TimerEditorLeft = 4,        // C->S value 0
    LearnCode = 5,              // C->S learn zone/remote code; S->C code learned (hex text)
    AlarmRaised = 6,            // S->C value zone, text alarm time
    AlarmEnded = 7,             // S->C value zone
    AlarmCleared = 8,           // C->S disarm alarm of zone (-1 all); S->C it was cleared
    TerminalWindowLeft = 9,     // C->S value 0
    ServerTime = 10,            // S->C heartbeat answer; C->S set the server clock
    CodeAlreadyUsed = 11,       // S->C value = remote number
    GroupArming = 12,           // both: value = groupArmingValue(group, armed)
    LoginAcceptedOrdinary = 13, // S->C login accepted
    StopServer = 14,            // C->S value 0
    ConfigWindow = 15,          // C->S kConfigWindowOpened/Left; S->C zone triggered
    StartScene = 17,            // C->S value = startSceneValue(scene id)
};

// Values that go with some Notice subcodes.
inline constexpr std::int32_t kAllZones = -1;              // AlarmCleared
inline constexpr std::int32_t kRemoteButtonBase = 7000;   // LearnCode, zone ids of remote buttons
inline constexpr std::int32_t kConfigWindowOpened = 2000; // ConfigWindow, C->S
inline constexpr std::int32_t kConfigWindowLeft = 1000;   // ConfigWindow, C->S
inline constexpr std::int32_t groupArmingValue(int group, bool armed) { return group * 1000 + (armed ? 1 : 0); }
inline constexpr std::int32_t startSceneValue(int sceneId) { return sceneId + 1000; }

// Subcodes of a Request (type 4).
enum class RequestCode : std::int32_t {
    UserTable = 0,
    ZoneTable = 1,
    DeviceTable = 2,
    SceneTable = 3,
    TimerTable = 4,
    AlarmRecords = 5,
    PhoneNumbers = 6,
    LogPage = 7,          // argument: page number, 0 first
    TerminalTable = 8,
    Heartbeat = 9,
    ConnectionOpened = 10, // sent once at every connection
    ServerVersion = 11,
    RoomTable = 12,
    LoginChecked = 13,     // sent when the logged-in user passes the local check
    MusicList = 15,        // argument: music list number 0..6
    PlayerStatus = 16,
};

// Action byte of a DeviceCommand.
enum class DeviceAction : std::uint8_t {
    SwitchOn = 17,  // also "open"
    SwitchOff = 18, // also "close"
    RemoteCode = 18, // the target is a remote-control code
    Stop = 19,      // curtains
    DimFirst = 101, // dim level 1; DimFirst + 99 is level 100
    Brighter = 202,
    Darker = 203,
};
// The action that sets a dimming level; levels outside 1..100 are clamped.
inline constexpr DeviceAction dimAction(int level)
{
    return static_cast<DeviceAction>(100 + std::clamp(level, 1, 100));
}
// The code sent for key `key` (1 up .. 5 centre, 6..23 pad buttons) of the
// remote-control pad of device `deviceId`.
inline constexpr std::int32_t remoteControlCode(int deviceId, int key)
{
    return 5000 + 2000 * (deviceId / 1000) + 18 * (deviceId % 1000) + key;
}

enum class TerminalKind : std::uint16_t { Transceiver = 0, GsmServer = 1, IpCamera = 2 };
inline constexpr std::uint16_t kTerminalStatusFromClient = 65535;

enum class LogKind : std::uint8_t { Alarm = 0, Login = 1, System = 2, EndOfPage = 255 };

enum class PlayerCommandCode : std::int32_t {
    Play = 0, Pause = 1, Stop = 2, Previous = 3, Next = 4,
    PlayListChanged = 5, Seek = 6, Volume = 7, Refresh = 8,
};

// Largest data part of one AlarmPictureChunk.
inline constexpr int kMaxPictureChunkData = 5000;

#pragma pack(push, 1)

// Each struct lists the message types that use its layout in kTypes.

struct TerminalState
{
    static constexpr MessageType kTypes[] = {MessageType::TerminalState};
    Header header;
    char key[30];           // terminal address or name
    std::uint16_t port;     // 0 deletes the terminal
    std::uint16_t kind;     // TerminalKind
    std::uint16_t status;   // S->C status; C->S kTerminalStatusFromClient
    char user[16];
    char password[15];
    std::uint8_t reverse;   // 1: camera mounted upside down
};

struct DeviceCommand
{
    static constexpr MessageType kTypes[] = {MessageType::DeviceCommand};
    Header header;
    char transceiver[16];   // only when the device editor tests a device
    std::uint8_t action;    // DeviceAction
    std::uint8_t reserved25[3];
    std::int32_t target;    // device id or remote-control code
};

struct Login
{
    static constexpr MessageType kTypes[] = {MessageType::Login};
    Header header;
    std::int32_t reserved8;
    char user[21];
    char password[23];
};

struct Notice
{
    static constexpr MessageType kTypes[] = {MessageType::Notice};
    Header header;
    std::int32_t subcode;   // NoticeCode
    std::int32_t value;
    char text[20];
};

struct Request
{
    static constexpr MessageType kTypes[] = {MessageType::Request};
    Header header;
    std::int32_t subcode;   // RequestCode
    std::int32_t argument;
};

struct UserMessage
{
    static constexpr MessageType kTypes[] = {MessageType::UserAdd, MessageType::UserDelete,
                                             MessageType::UserModify};
    Header header;
    char oldName[21];       // UserModify: name before; UserDelete: user to delete
    char name[21];
    char password[21];
    char created[21];       // "yyyy-MM-dd hh:mm:ss"
    std::int32_t enabled;   // 1 yes, 0 no
    std::int32_t level;     // 0 guest, 1 administrator, 2 protected administrator
};

struct ZoneMessage
{
    static constexpr MessageType kTypes[] = {MessageType::ZoneAdd, MessageType::ZoneModify,
                                             MessageType::ZoneDelete};
    Header header;
    ZoneRecord record;      // zero in a ZoneDelete
    std::int32_t zoneId;
};

struct DeviceMessage
{
    static constexpr MessageType kTypes[] = {MessageType::DeviceAdd, MessageType::DeviceModify,
                                             MessageType::DeviceDelete};
    Header header;
    DeviceRecord record;    // zero in a DeviceDelete
    std::int32_t deviceId;
};

struct SceneMessage
{
    static constexpr MessageType kTypes[] = {MessageType::SceneAdd, MessageType::SceneModify,
                                             MessageType::SceneDelete};
    Header header;
    SceneRecord record;     // zero in a SceneDelete
    std::int32_t sceneId;
};

struct TimerMessage
{
    static constexpr MessageType kTypes[] = {MessageType::TimerSave, MessageType::TimerDelete};
    Header header;
    TimerRecord record;     // not read in a TimerDelete
    std::int32_t timerId;
};

struct ZoneArmMap
{
    static constexpr MessageType kTypes[] = {MessageType::ZoneArmMap};
    Header header;
    std::uint8_t armed[64]; // per zone 0..63: 1 armed, 0 disarmed
};

// Server-only, "at least 32 bytes": the fields the client reads.
struct AlarmRecordReply
{
    static constexpr MessageType kTypes[] = {MessageType::AlarmRecordReply};
    Header header;
    char time[20];          // "yyyy-MM-dd hh:mm:ss"
    std::int32_t zone;
};

// A request (272 bytes, data length 0) or the fixed part of a delivery; the
// data of a delivery follows at 272 (read with readAlarmPictureChunk).
struct AlarmPictureChunk
{
    static constexpr MessageType kTypes[] = {MessageType::AlarmPictureChunk};
    static constexpr std::int32_t kTransferOver = -1;
    Header header;
    char name[256];         // picture name as the server names it
    std::int32_t chunk;     // 0 first; kTransferOver in the last delivery
    std::int32_t dataLength; // at most kMaxPictureChunkData; 0 in a request
};

struct PhoneSettings
{
    static constexpr MessageType kTypes[] = {MessageType::PhoneSettings};
    static constexpr int kGroups = 4;
    static constexpr int kNumbersPerGroup = 5;
    Header header;
    char numbers[kGroups][kNumbersPerGroup][20]; // "country-number"
    char question[30];
    char answer[30];
};

struct LogRecord
{
    static constexpr MessageType kTypes[] = {MessageType::LogRecord};
    Header header;
    char time[20];          // empty in an entry the client writes
    char user[20];
    char text[119];
    std::uint8_t kind;      // LogKind
};

struct SystemSettings
{
    static constexpr MessageType kTypes[] = {MessageType::SystemSettings};
    Header header;
    std::int32_t preAlarmTime;
    std::int32_t repeatAlarmTime;  // at least 10
    std::int32_t lockScreen;       // client-local: 1 on, 0 off
    std::int32_t outdoorAlarmDelay;
    std::int32_t indoorAlarmDelay;
    char reserved28[20];
    std::int32_t lockScreenTime;   // client-local, seconds
    char serverText1[21];          // returned unchanged by the client
    char serverText2[23];          // returned unchanged by the client
};

struct RoomMessage
{
    static constexpr MessageType kTypes[] = {MessageType::RoomSave, MessageType::RoomDelete};
    Header header;
    RoomRecord record;      // zero in a RoomDelete
    std::int32_t roomId;
};

struct GroupSwitch
{
    static constexpr MessageType kTypes[] = {MessageType::GroupSwitch};
    Header header;
    std::uint16_t roomId;
    std::uint8_t on;        // 1 all on, 0 all off
    std::uint8_t category;  // 0 lights, 1 curtains, 2 appliances
};

// Server-only, "at least 10 bytes".
struct ArmState
{
    static constexpr MessageType kTypes[] = {MessageType::ArmState};
    Header header;
    std::uint8_t indoor;    // 0..4
    std::uint8_t outdoor;   // 0..4
};

// DataBackup and DataRestore: a header and reserved bytes.
struct DataMessage
{
    static constexpr MessageType kTypes[] = {MessageType::DataBackup, MessageType::DataRestore};
    Header header;
    char reserved8[64];
};

struct SmsTest
{
    static constexpr MessageType kTypes[] = {MessageType::SmsTest};
    Header header;
    char text[140];
    char destination[20];   // "country-number"
};

// TrackAdd, TrackRemove, FileImport, FileDelete.
struct TrackMessage
{
    static constexpr MessageType kTypes[] = {MessageType::TrackAdd, MessageType::TrackRemove,
                                             MessageType::FileImport, MessageType::FileDelete};
    static constexpr std::int32_t kLocalFiles = 6;
    Header header;
    std::int32_t list;      // 0..4 play lists, 5 removable medium, 6 local files
    char name[100];
};

struct PlayerCommand
{
    static constexpr MessageType kTypes[] = {MessageType::PlayerCommand};
    Header header;
    std::int32_t target;
    std::int32_t argument;
    std::int32_t command;   // PlayerCommandCode
};

// Server-only, "at least 25 bytes": fixed part; the track name follows at 24.
struct PlayerStatus
{
    static constexpr MessageType kTypes[] = {MessageType::PlayerStatus};
    Header header;
    std::int32_t playList;
    std::int32_t state;     // 0 playing, 1 paused, 2 stopped
    std::int32_t position;  // 1/16384 s
    std::int32_t trackLength; // 1/16384 s
};

#pragma pack(pop)

// ---- layout checks ---------------------------------------------------------------

#define WIRE_CHECK_MESSAGE(T, size)                                                 \
    WIRE_CHECK_STRUCT(T, size);                                                     \
    static_assert(offsetof(T, header) == 0, #T " starts with its header")

WIRE_CHECK_MESSAGE(TerminalState, 76);
WIRE_CHECK_FIELD(TerminalState, key, 8, 30);
WIRE_CHECK_FIELD(TerminalState, port, 38, 2);
WIRE_CHECK_FIELD(TerminalState, kind, 40, 2);
WIRE_CHECK_FIELD(TerminalState, status, 42, 2);
WIRE_CHECK_FIELD(TerminalState, user, 44, 16);
WIRE_CHECK_FIELD(TerminalState, password, 60, 15);
WIRE_CHECK_FIELD(TerminalState, reverse, 75, 1);

WIRE_CHECK_MESSAGE(DeviceCommand, 32);
WIRE_CHECK_FIELD(DeviceCommand, transceiver, 8, 16);
WIRE_CHECK_FIELD(DeviceCommand, action, 24, 1);
WIRE_CHECK_FIELD(DeviceCommand, reserved25, 25, 3);
WIRE_CHECK_FIELD(DeviceCommand, target, 28, 4);

WIRE_CHECK_MESSAGE(Login, 56);
WIRE_CHECK_FIELD(Login, reserved8, 8, 4);
WIRE_CHECK_FIELD(Login, user, 12, 21);
WIRE_CHECK_FIELD(Login, password, 33, 23);

WIRE_CHECK_MESSAGE(Notice, 36);
WIRE_CHECK_FIELD(Notice, subcode, 8, 4);
WIRE_CHECK_FIELD(Notice, value, 12, 4);
WIRE_CHECK_FIELD(Notice, text, 16, 20);

WIRE_CHECK_MESSAGE(Request, 16);
WIRE_CHECK_FIELD(Request, subcode, 8, 4);
WIRE_CHECK_FIELD(Request, argument, 12, 4);

WIRE_CHECK_MESSAGE(UserMessage, 100);
WIRE_CHECK_FIELD(UserMessage, oldName, 8, 21);
WIRE_CHECK_FIELD(UserMessage, name, 29, 21);
WIRE_CHECK_FIELD(UserMessage, password, 50, 21);
WIRE_CHECK_FIELD(UserMessage, created, 71, 21);
WIRE_CHECK_FIELD(UserMessage, enabled, 92, 4);
WIRE_CHECK_FIELD(UserMessage, level, 96, 4);

WIRE_CHECK_MESSAGE(ZoneMessage, 492);
WIRE_CHECK_FIELD(ZoneMessage, record, kRecordOffset, 480);
WIRE_CHECK_FIELD(ZoneMessage, zoneId, 488, 4);

WIRE_CHECK_MESSAGE(DeviceMessage, 144);
WIRE_CHECK_FIELD(DeviceMessage, record, kRecordOffset, 132);
WIRE_CHECK_FIELD(DeviceMessage, deviceId, 140, 4);

WIRE_CHECK_MESSAGE(SceneMessage, 480);
WIRE_CHECK_FIELD(SceneMessage, record, kRecordOffset, 468);
WIRE_CHECK_FIELD(SceneMessage, sceneId, 476, 4);

WIRE_CHECK_MESSAGE(TimerMessage, 88);
WIRE_CHECK_FIELD(TimerMessage, record, kRecordOffset, 76);
WIRE_CHECK_FIELD(TimerMessage, timerId, 84, 4);

WIRE_CHECK_MESSAGE(ZoneArmMap, 72);
WIRE_CHECK_FIELD(ZoneArmMap, armed, 8, 64);

WIRE_CHECK_MESSAGE(AlarmRecordReply, 32);
WIRE_CHECK_FIELD(AlarmRecordReply, time, 8, 20);
WIRE_CHECK_FIELD(AlarmRecordReply, zone, 28, 4);

WIRE_CHECK_MESSAGE(AlarmPictureChunk, 272);
WIRE_CHECK_FIELD(AlarmPictureChunk, name, 8, 256);
WIRE_CHECK_FIELD(AlarmPictureChunk, chunk, 264, 4);
WIRE_CHECK_FIELD(AlarmPictureChunk, dataLength, 268, 4);

WIRE_CHECK_MESSAGE(PhoneSettings, 468);
WIRE_CHECK_FIELD(PhoneSettings, numbers, 8, 400);
static_assert(offsetof(PhoneSettings, numbers[1]) == 108 && offsetof(PhoneSettings, numbers[2]) == 208
                  && offsetof(PhoneSettings, numbers[3]) == 308 && sizeof(PhoneSettings::numbers[0][0]) == 20,
              "PhoneSettings number groups at 8, 108, 208, 308");
WIRE_CHECK_FIELD(PhoneSettings, question, 408, 30);
WIRE_CHECK_FIELD(PhoneSettings, answer, 438, 30);

WIRE_CHECK_MESSAGE(LogRecord, 168);
WIRE_CHECK_FIELD(LogRecord, time, 8, 20);
WIRE_CHECK_FIELD(LogRecord, user, 28, 20);
WIRE_CHECK_FIELD(LogRecord, text, 48, 119);
WIRE_CHECK_FIELD(LogRecord, kind, 167, 1);

WIRE_CHECK_MESSAGE(SystemSettings, 96);
WIRE_CHECK_FIELD(SystemSettings, preAlarmTime, 8, 4);
WIRE_CHECK_FIELD(SystemSettings, repeatAlarmTime, 12, 4);
WIRE_CHECK_FIELD(SystemSettings, lockScreen, 16, 4);
WIRE_CHECK_FIELD(SystemSettings, outdoorAlarmDelay, 20, 4);
WIRE_CHECK_FIELD(SystemSettings, indoorAlarmDelay, 24, 4);
WIRE_CHECK_FIELD(SystemSettings, reserved28, 28, 20);
WIRE_CHECK_FIELD(SystemSettings, lockScreenTime, 48, 4);
WIRE_CHECK_FIELD(SystemSettings, serverText1, 52, 21);
WIRE_CHECK_FIELD(SystemSettings, serverText2, 73, 23);

WIRE_CHECK_MESSAGE(RoomMessage, 72);
WIRE_CHECK_FIELD(RoomMessage, record, kRecordOffset, 60);
WIRE_CHECK_FIELD(RoomMessage, roomId, 68, 4);

WIRE_CHECK_MESSAGE(GroupSwitch, 12);
WIRE_CHECK_FIELD(GroupSwitch, roomId, 8, 2);
WIRE_CHECK_FIELD(GroupSwitch, on, 10, 1);
WIRE_CHECK_FIELD(GroupSwitch, category, 11, 1);

WIRE_CHECK_MESSAGE(ArmState, 10);
WIRE_CHECK_FIELD(ArmState, indoor, 8, 1);
WIRE_CHECK_FIELD(ArmState, outdoor, 9, 1);

WIRE_CHECK_MESSAGE(DataMessage, 72);
WIRE_CHECK_MESSAGE(SmsTest, 168);
WIRE_CHECK_FIELD(SmsTest, text, 8, 140);
WIRE_CHECK_FIELD(SmsTest, destination, 148, 20);

WIRE_CHECK_MESSAGE(TrackMessage, 112);
WIRE_CHECK_FIELD(TrackMessage, list, 8, 4);
WIRE_CHECK_FIELD(TrackMessage, name, 12, 100);

WIRE_CHECK_MESSAGE(PlayerCommand, 20);
WIRE_CHECK_FIELD(PlayerCommand, target, 8, 4);
WIRE_CHECK_FIELD(PlayerCommand, argument, 12, 4);
WIRE_CHECK_FIELD(PlayerCommand, command, 16, 4);

WIRE_CHECK_MESSAGE(PlayerStatus, 24);
WIRE_CHECK_FIELD(PlayerStatus, playList, 8, 4);
WIRE_CHECK_FIELD(PlayerStatus, state, 12, 4);
WIRE_CHECK_FIELD(PlayerStatus, position, 16, 4);
WIRE_CHECK_FIELD(PlayerStatus, trackLength, 20, 4);

// ---- the typed layer: generic part -------------------------------------------------

// A packed message layout of this catalogue.
template<class M>
concept MessageLayout = std::is_trivially_copyable_v<M> && std::is_standard_layout_v<M>
                        && alignof(M) == 1 && requires {
                               { M::kTypes[0] } -> std::convertible_to<MessageType>;
                           } && std::same_as<decltype(M::header), Header>;

template<MessageLayout M>
constexpr bool usesLayout(std::int32_t type)
{
    return std::any_of(std::begin(M::kTypes), std::end(M::kTypes),
                       [type](MessageType t) { return static_cast<std::int32_t>(t) == type; });
}

// A zeroed message of layout M with its header filled in.
template<MessageLayout M>
M makeMessage(MessageType type)
{
    Q_ASSERT_X(usesLayout<M>(static_cast<std::int32_t>(type)), "wire::makeMessage",
               "message type does not use this layout");
    M message{};
    message.header.type = static_cast<std::int32_t>(type);
    message.header.length = static_cast<std::int32_t>(sizeof(M));
    return message;
}

// For layouts used by one message type only.
template<MessageLayout M>
M makeMessage()
{
    static_assert(std::size(M::kTypes) == 1, "this layout serves several types: name one");
    return makeMessage<M>(M::kTypes[0]);
}

// The bytes to hand to the link's Send.
template<MessageLayout M>
const char *bytesOf(const M &message)
{
    return reinterpret_cast<const char *>(&message);
}

template<MessageLayout M>
constexpr int lengthOf(const M &)
{
    return static_cast<int>(sizeof(M));
}

// The header of a received message, when at least 8 bytes are there.
std::optional<Header> readHeader(const char *data, int length);

// The bytes of a received message that belong to it: the smaller of the bytes
// available and its header's length; 0 when not even a header is there or the
// header's length is below 8.
int messageExtent(const char *data, int length);

// Reads a message of layout M: empty unless the header's type uses this layout
// and the message holds every byte of M. Longer messages are accepted (the
// client reads the fields it knows and nothing beyond). No allocation.
template<MessageLayout M>
std::optional<M> readMessage(const char *data, int length)
{
    const std::optional<Header> header = readHeader(data, length);
    if (!header || !usesLayout<M>(header->type))
        return std::nullopt;
    if (messageExtent(data, length) < static_cast<int>(sizeof(M)))
        return std::nullopt;
    M message;
    std::memcpy(&message, data, sizeof(M));
    return message;
}

// ---- readers of the variable-length server messages ---------------------------------
// Views point into the received bytes and are valid as long as those are.

// ShowText (20) and SettingsResultText (26): a text from offset 8. A text
// without a zero ends at the end of the message.
struct TextView
{
    std::string_view text;
    QString decoded() const;
};
std::optional<TextView> readShowText(const char *data, int length);
std::optional<TextView> readSettingsResultText(const char *data, int length);

// AlarmPictureChunk (22): name, chunk number and the data that follows at 272.
// Rejected when the data length is negative, above kMaxPictureChunkData, or
// more than the message holds.
struct AlarmPictureChunkView
{
    std::string_view name; // up to its zero inside the 256-byte field
    std::int32_t chunk = 0;
    std::string_view data;
};
std::optional<AlarmPictureChunkView> readAlarmPictureChunk(const char *data, int length);

// PlayerStatus (37): the fixed fields and the track name from offset 24.
struct PlayerStatusView
{
    PlayerStatus fields;
    std::string_view track;
    QString decodedTrack() const;
};
std::optional<PlayerStatusView> readPlayerStatus(const char *data, int length);

// ---- builders -------------------------------------------------------------------------
// Texts are encoded with the active codec and shortened at a character boundary
// when they do not fit their field.

TerminalState makeTerminalState(const QString &key, std::uint16_t port, TerminalKind kind,
                                const QString &user, const QString &password, bool reverse);

DeviceCommand makeDeviceCommand(DeviceAction action, std::int32_t target,
                                const QString &transceiver = QString());

Login makeLogin(const QString &user, const QString &password);

// A subcode without a text leaves the 20 text bytes zero.
Notice makeNotice(NoticeCode subcode, std::int32_t value, const QString &text = QString());

// The argument every sender uses for a subcode with a fixed argument: 0 for
// the timer table (and the first log page), -1 for every other one.
constexpr std::int32_t standardRequestArgument(RequestCode subcode)
{
    return (subcode == RequestCode::TimerTable || subcode == RequestCode::LogPage) ? 0 : -1;
}
// With the standard argument.
Request makeRequest(RequestCode subcode);
// With an explicit argument (log page number, music list number).
Request makeRequest(RequestCode subcode, std::int32_t argument);

UserMessage makeUserAdd(const QString &name, const QString &password, const QString &created,
                        bool enabled, std::int32_t level);
// A modification that keeps the name carries the same name twice.
UserMessage makeUserModify(const QString &oldName, const QString &name, const QString &password,
                           const QString &created, bool enabled, std::int32_t level);
// Only the old name is filled.
UserMessage makeUserDelete(const QString &name);

// Add/Modify carry the whole record; Delete carries zeros before the id.
ZoneMessage makeZoneMessage(MessageType type, const ZoneRecord &record, std::int32_t zoneId);
ZoneMessage makeZoneDelete(std::int32_t zoneId);
DeviceMessage makeDeviceMessage(MessageType type, const DeviceRecord &record, std::int32_t deviceId);
DeviceMessage makeDeviceDelete(std::int32_t deviceId);
SceneMessage makeSceneMessage(MessageType type, const SceneRecord &record, std::int32_t sceneId);
SceneMessage makeSceneDelete(std::int32_t sceneId);
TimerMessage makeTimerSave(const TimerRecord &record, std::int32_t timerId);
RoomMessage makeRoomSave(const RoomRecord &record, std::int32_t roomId);
RoomMessage makeRoomDelete(std::int32_t roomId);

ZoneArmMap makeZoneArmMap(const std::array<std::uint8_t, 64> &armed);

// Asks for chunk `chunk` of a picture; `name` as the server names it, sent back
// byte for byte (use the bytes received, not a re-encoded text).
AlarmPictureChunk makeAlarmPictureRequest(std::string_view name, std::int32_t chunk);
AlarmPictureChunk makeAlarmPictureRequest(const QString &name, std::int32_t chunk);

// A log entry the client writes: the server stamps the time.
LogRecord makeLogRecord(const QString &user, const QString &text, LogKind kind);

GroupSwitch makeGroupSwitch(std::uint16_t roomId, bool on, std::uint8_t category);

DataMessage makeDataBackup();
DataMessage makeDataRestore();

SmsTest makeSmsTest(const QString &text, const QString &destination);

TrackMessage makeTrackMessage(MessageType type, std::int32_t list, const QString &name);

PlayerCommand makePlayerCommand(std::int32_t target, std::int32_t argument, PlayerCommandCode command);

} // namespace wire
