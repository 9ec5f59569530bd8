#pragma once
// Byte layouts shared by every message on the server link: the 8-byte header,
// the size limits and the five records that the server's tables are made of.
// The structs are the wire bytes themselves (packed, little-endian host), so a
// record can be copied whole into or out of a message with memcpy.
//
// A zero-initialised record (`wire::ZoneRecord r{};`) is a valid empty record:
// every byte the sender does not fill must be zero on the wire.
#include <QByteArray>
#include <QString>

#include <bit>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <type_traits>

static_assert(std::endian::native == std::endian::little,
              "the wire structs are the little-endian bytes of the link; a big-endian host "
              "would need byte swapping in every field");

namespace wire {

// Every message begins with this header; the body follows at offset 8.
inline constexpr int kHeaderSize = 8;
// A message is at least a header and at most one receive buffer long.
inline constexpr int kMinMessageLength = kHeaderSize;
inline constexpr int kMaxMessageLength = 6144;

// Record offset r sits at message offset r + kRecordOffset.
inline constexpr int kRecordOffset = kHeaderSize;

// State-string characters (scene records, zone linkage).
inline constexpr char kStateOn = '1';
inline constexpr char kStateOff = '0';
inline constexpr char kStateKeep = 'A';    // what the client writes for "leave alone"
inline constexpr char kStateCleared = 'n'; // a box the user cleared

#pragma pack(push, 1)

struct Header
{
    std::int32_t type;
    std::int32_t length; // whole message, header included
};

// Value of the zone table: one per defence zone (0..63) and per button of a
// wireless four-button remote (7000..7023).
struct ZoneRecord
{
    std::int32_t kind;        // client-made zones: 1 when the zone number is 8 or more
    char name[40];
    std::int32_t zoneClass;   // 0 indoor, 1 outdoor, 2 permanent, 3 disabled
    std::int32_t deviceType;  // index into the zone device-type names, 0..9
    std::int32_t reserved52;  // the client writes -1 in a zone it makes
    std::int32_t wirelessCode; // learned detector/button code; 0 none
    std::uint8_t armed;       // 1 armed, 0 disarmed
    std::uint8_t reserved61;
    std::uint16_t notificationFlags; // ZoneNotify bits
    std::uint8_t reserved64;
    char lightLinkage[128];     // state character per light 0..126
    char curtainLinkage[128];   // state character per curtain 0..126
    char applianceLinkage[128]; // state character per appliance 0..126
    char camera[31];            // camera terminal key shown with the alarm; empty none
};

// Bits of ZoneRecord::notificationFlags.
enum ZoneNotify : std::uint16_t {
    NotifySiren = 1u << 0, // the client also plays its alarm sound
    NotifyPhoneCall = 1u << 1,
    NotifySms = 1u << 2,
    NotifyMms = 1u << 3,
};

// Value of the device table; id = category * 1000 + number.
struct DeviceRecord
{
    std::int32_t category; // 0 light, 1 curtain, 2 appliance
    char room[51];         // room id as decimal text
    std::uint8_t slot;     // slot byte of the device editor
    std::int32_t kind;     // lights: 1 dimmable; appliances: remote pad kind; curtains 0
    char name[20];
    char transceiver[20];  // transceiver terminal key
    char camera[32];       // camera terminal key; empty means the room's camera
};

// Value of the scene table.
struct SceneRecord
{
    char name[20];
    char lights[128];     // state character per light 0..126
    char curtains[128];   // state character per curtain 0..126
    char appliances[128]; // state character per appliance 0..126
    char zones[64];       // state character per zone 0..62
};

// Value of the timer table; id = device id, 3000/3001 arming, 4000 + scene id.
struct TimerRecord
{
    static constexpr int kSlots = 6;
    char times[kSlots][10]; // "hhmm" each; empty text = slot without a time
    char weekdays[8];       // seven '1'/'0' characters, Monday to Sunday
    char actions[8];        // one '1'/'0' per time slot
};

// Value of the room table (room id = key).
struct RoomRecord
{
    char name[30];
    char camera[30]; // camera terminal key; empty none
};

#pragma pack(pop)

// ---- layout checks: every field where the wire has it -------------------------

#define WIRE_CHECK_FIELD(T, field, offset, size)                                   \
    static_assert(offsetof(T, field) == (offset), #T "::" #field " offset");       \
    static_assert(sizeof(T::field) == (size), #T "::" #field " size")

#define WIRE_CHECK_STRUCT(T, size)                                                  \
    static_assert(sizeof(T) == (size), #T " size");                                 \
    static_assert(alignof(T) == 1, #T " must be packed");                           \
    static_assert(std::is_trivially_copyable_v<T>, #T " must be trivially copyable"); \
    static_assert(std::is_standard_layout_v<T>, #T " must be standard layout")

WIRE_CHECK_STRUCT(Header, 8);
WIRE_CHECK_FIELD(Header, type, 0, 4);
WIRE_CHECK_FIELD(Header, length, 4, 4);

WIRE_CHECK_STRUCT(ZoneRecord, 480);
WIRE_CHECK_FIELD(ZoneRecord, kind, 0, 4);
WIRE_CHECK_FIELD(ZoneRecord, name, 4, 40);
WIRE_CHECK_FIELD(ZoneRecord, zoneClass, 44, 4);
WIRE_CHECK_FIELD(ZoneRecord, deviceType, 48, 4);
WIRE_CHECK_FIELD(ZoneRecord, reserved52, 52, 4);
WIRE_CHECK_FIELD(ZoneRecord, wirelessCode, 56, 4);
WIRE_CHECK_FIELD(ZoneRecord, armed, 60, 1);
WIRE_CHECK_FIELD(ZoneRecord, reserved61, 61, 1);
WIRE_CHECK_FIELD(ZoneRecord, notificationFlags, 62, 2);
WIRE_CHECK_FIELD(ZoneRecord, reserved64, 64, 1);
WIRE_CHECK_FIELD(ZoneRecord, lightLinkage, 65, 128);
WIRE_CHECK_FIELD(ZoneRecord, curtainLinkage, 193, 128);
WIRE_CHECK_FIELD(ZoneRecord, applianceLinkage, 321, 128);
WIRE_CHECK_FIELD(ZoneRecord, camera, 449, 31);

WIRE_CHECK_STRUCT(DeviceRecord, 132);
WIRE_CHECK_FIELD(DeviceRecord, category, 0, 4);
WIRE_CHECK_FIELD(DeviceRecord, room, 4, 51);
WIRE_CHECK_FIELD(DeviceRecord, slot, 55, 1);
WIRE_CHECK_FIELD(DeviceRecord, kind, 56, 4);
WIRE_CHECK_FIELD(DeviceRecord, name, 60, 20);
WIRE_CHECK_FIELD(DeviceRecord, transceiver, 80, 20);
WIRE_CHECK_FIELD(DeviceRecord, camera, 100, 32);

WIRE_CHECK_STRUCT(SceneRecord, 468);
WIRE_CHECK_FIELD(SceneRecord, name, 0, 20);
WIRE_CHECK_FIELD(SceneRecord, lights, 20, 128);
WIRE_CHECK_FIELD(SceneRecord, curtains, 148, 128);
WIRE_CHECK_FIELD(SceneRecord, appliances, 276, 128);
WIRE_CHECK_FIELD(SceneRecord, zones, 404, 64);

WIRE_CHECK_STRUCT(TimerRecord, 76);
WIRE_CHECK_FIELD(TimerRecord, times, 0, 60);
static_assert(sizeof(TimerRecord::times[0]) == 10, "TimerRecord time slot size");
WIRE_CHECK_FIELD(TimerRecord, weekdays, 60, 8);
WIRE_CHECK_FIELD(TimerRecord, actions, 68, 8);

WIRE_CHECK_STRUCT(RoomRecord, 60);
WIRE_CHECK_FIELD(RoomRecord, name, 0, 30);
WIRE_CHECK_FIELD(RoomRecord, camera, 30, 30);

// ---- text fields ---------------------------------------------------------------
//
// A char[N] field holds 8-bit text in the active codec, ended by a zero INSIDE
// the field. Readers never look past the field: a field without a zero reads as
// all N bytes. Writers never overflow: at most N-1 bytes, cut at a character
// boundary of the codec, then a zero, then zeros to the end of the field.

// The raw bytes of a text field, up to its first zero (or the whole field).
// No allocation; the view points into the field.
std::string_view textBytes(const char *field, std::size_t size);

// The text of a field, decoded with the active codec.
QString readText(const char *field, std::size_t size);

// Writes `text` encoded with the active codec; returns false when it had to be
// shortened to fit (the field then holds the longest prefix of whole characters).
bool writeText(char *field, std::size_t size, const QString &text);

// Writes bytes that are already in wire form (e.g. a text received from the
// server and sent back unchanged), cut to size - 1 bytes; returns false when cut.
bool writeTextBytes(char *field, std::size_t size, std::string_view bytes);

// Array-reference forms: the field size comes from the type, so a caller cannot
// pass the wrong one.
template<std::size_t N>
std::string_view textBytes(const char (&field)[N])
{
    return textBytes(field, N);
}

template<std::size_t N>
QString readText(const char (&field)[N])
{
    return readText(field, N);
}

template<std::size_t N>
bool writeText(char (&field)[N], const QString &text)
{
    return writeText(field, N, text);
}

template<std::size_t N>
bool writeTextBytes(char (&field)[N], std::string_view bytes)
{
    return writeTextBytes(field, N, bytes);
}

// ---- state strings ----------------------------------------------------------------
//
// A state string of a char[N] field holds N-1 state characters and a zero.

// Fills every state position with `state` and ends the string with a zero.
template<std::size_t N>
void fillStates(char (&field)[N], char state)
{
    static_assert(N >= 1);
    for (std::size_t i = 0; i + 1 < N; ++i)
        field[i] = state;
    field[N - 1] = '\0';
}

// The state character of position `index`, or '\0' when the index lies outside
// the string (negative, at the terminator or beyond the field).
template<std::size_t N>
char stateAt(const char (&field)[N], int index)
{
    if (index < 0 || static_cast<std::size_t>(index) + 1 >= N)
        return '\0';
    return field[index];
}

// Sets the state character of position `index`; returns false (and changes
// nothing) when the index lies outside the string.
template<std::size_t N>
bool setStateAt(char (&field)[N], int index, char state)
{
    if (index < 0 || static_cast<std::size_t>(index) + 1 >= N || state == '\0')
        return false;
    field[index] = state;
    return true;
}

} // namespace wire
