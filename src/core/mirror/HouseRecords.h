#pragma once
// The records of the house as the rest of the program reads them: a room, a
// device, a scene, a timer, a zone, and what the server reports beside its
// tables (the system settings, the alarm phones, log entries, alarm records,
// the player's status).
//
// Each type is made once from the bytes the server sent, decodes its texts
// then, and answers in the house's own terms: a light knows whether it dims,
// a device whether it goes through the server's own transceiver, a state row
// holds DeviceState values. Each also keeps every byte it came with, fields
// the client does not interpret included, so that a record changed through
// its setters and sent back carries the server's other bytes unchanged.
// Only the commands and the dispatch see those bytes (wireRecord()).
#include "wire/Messages.h"
#include "wire/Records.h"

#include <QString>

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <type_traits>

namespace home {

// ---- keys ---------------------------------------------------------------------------

// Room ids run from 0 to 65535: the room window switches a room's devices
// with the id in 16 bits.
inline constexpr int kFirstRoomId = 0;
inline constexpr int kLastRoomId = 65535;

constexpr bool isRoomId(int id)
{
    return id >= kFirstRoomId && id <= kLastRoomId;
}

enum class DeviceCategory : int { Light = 0, Curtain = 1, Appliance = 2 };

// Device key = category x 1000 + number; numbers 0 to 127. Records the server
// sends under other keys are not shown and never sent back.
inline constexpr int kCategoryCount = 3;
inline constexpr int kKeysPerCategory = 1000;
inline constexpr int kNumbersPerCategory = 128;

constexpr bool isDeviceKey(int key)
{
    return key >= 0 && key / kKeysPerCategory < kCategoryCount && key % kKeysPerCategory < kNumbersPerCategory;
}

constexpr int deviceKey(int category, int number)
{
    return category * kKeysPerCategory + number;
}

constexpr int deviceKey(DeviceCategory category, int number)
{
    return deviceKey(static_cast<int>(category), number);
}

// Zone ids: 0..63 defence zones, from 7000 the buttons of the wireless
// remotes; kAllZones stands for every zone where an operation takes one.
inline constexpr int kAllZones = wire::kAllZones;
inline constexpr int kRemoteButtonBase = wire::kRemoteButtonBase;

// The remote pad the room window opens for the device under `deviceKey`
// whose record has `kind`: none for a light (its kind says whether it dims),
// the curtain pad for the curtain keys 1000..1998, else the appliance's own
// kind, where kind 7 is an appliance without a pad.
inline constexpr int kCurtainPad = 7;
std::optional<int> remotePadOf(int deviceKey, int kind);

// Terminals on the server's own serial ports ("COM2:") are its local
// transceivers: they cannot be deleted, and a device that names one is
// switched by the server itself.
bool isLocalTerminalKey(const QString &key);
// The server's own transceiver, which drives a device until another is chosen.
inline constexpr char kServerTransceiverKey[] = "COM2:";

// ---- state rows -----------------------------------------------------------------------

// What a scene or a zone's linkage does with one device (or zone).
enum class DeviceState : char {
    None = '\0',   // no such position
    On = wire::kStateOn,
    Off = wire::kStateOff,
    Keep = wire::kStateKeep,       // leave it as it is
    Cleared = wire::kStateCleared, // the resident cleared both boxes
};

// One row of states inside a record: a state per position, ended by the
// row's last byte. A character the server wrote that is none of the above is
// kept and read back as it is.
template<typename Char>
class BasicStateRow
{
public:
    explicit BasicStateRow(std::span<Char> field)
        : m_field(field)
    {
    }
    // A row that can be changed reads as one that cannot.
    template<typename Other>
        requires(std::is_const_v<Char> && std::is_same_v<Other, std::remove_const_t<Char>>)
    BasicStateRow(const BasicStateRow<Other> &row) // NOLINT: a widening conversion
        : m_field(row.m_field)
    {
    }

    // Positions the row has room for (the last byte ends it).
    int size() const { return m_field.empty() ? 0 : static_cast<int>(m_field.size()) - 1; }

    // None outside the row.
    DeviceState at(int index) const
    {
        return index >= 0 && index < size() ? static_cast<DeviceState>(m_field[static_cast<std::size_t>(index)])
                                            : DeviceState::None;
    }

    // False (and nothing changes) outside the row or for None.
    bool set(int index, DeviceState state) const
        requires(!std::is_const_v<Char>)
    {
        if (index < 0 || index >= size() || state == DeviceState::None)
            return false;
        m_field[static_cast<std::size_t>(index)] = static_cast<char>(state);
        return true;
    }

    void fill(DeviceState state) const
        requires(!std::is_const_v<Char>)
    {
        for (int i = 0; i < size(); ++i)
            m_field[static_cast<std::size_t>(i)] = static_cast<char>(state);
        if (!m_field.empty())
            m_field.back() = '\0';
    }

private:
    template<typename>
    friend class BasicStateRow;

    std::span<Char> m_field;
};

using StateRow = BasicStateRow<char>;
using ConstStateRow = BasicStateRow<const char>;

// ---- the tables' records ----------------------------------------------------------------

class Room
{
public:
    Room() = default;
    Room(const wire::RoomRecord &record); // NOLINT: a record as the server sent it

    const QString &name() const { return m_name; }
    // Each setter returns false when the text had to be shortened to fit.
    bool setName(const QString &name);
    // The camera terminal shown with the room; empty none.
    const QString &cameraKey() const { return m_camera; }
    bool setCameraKey(const QString &key);

    const wire::RoomRecord &wireRecord() const { return m_record; }

private:
    wire::RoomRecord m_record{};
    QString m_name;
    QString m_camera;
};

class Device
{
public:
    Device() = default;
    Device(const wire::DeviceRecord &record); // NOLINT: a record as the server sent it

    DeviceCategory category() const { return static_cast<DeviceCategory>(m_record.category); }
    const QString &name() const { return m_name; }
    // The room the device is in; empty when its room text is no room id.
    std::optional<int> roomId() const
    {
        return m_roomNumber && isRoomId(*m_roomNumber) ? m_roomNumber : std::nullopt;
    }
    // The room text read as a decimal number, whether or not it is a room
    // id; empty when it is no number.
    std::optional<int> roomNumber() const { return m_roomNumber; }
    // The slot byte of the device editor.
    int slot() const { return m_record.slot; }
    // Lights: 1 dimmable; appliances: the kind of their remote pad.
    int kind() const { return m_record.kind; }
    bool dims() const { return category() == DeviceCategory::Light && m_record.kind != 0; }
    const QString &transceiverKey() const { return m_transceiver; }
    bool usesLocalTransceiver() const { return isLocalTerminalKey(m_transceiver); }
    // The camera terminal of the device; empty means the room's camera.
    const QString &cameraKey() const { return m_camera; }

    void setCategory(DeviceCategory category) { m_record.category = static_cast<std::int32_t>(category); }
    bool setName(const QString &name);
    void setRoomId(int roomId);
    void setSlot(int slot) { m_record.slot = static_cast<std::uint8_t>(slot); }
    void setKind(int kind) { m_record.kind = kind; }
    bool setTransceiverKey(const QString &key);
    bool setCameraKey(const QString &key);

    const wire::DeviceRecord &wireRecord() const { return m_record; }

private:
    void decode();

    wire::DeviceRecord m_record{};
    QString m_name;
    QString m_transceiver;
    QString m_camera;
    std::optional<int> m_roomNumber;
};

class Scene
{
public:
    enum class Row { Lights, Curtains, Appliances, Zones };

    Scene() = default;
    Scene(const wire::SceneRecord &record); // NOLINT: a record as the server sent it
    // A scene the resident starts making: it leaves everything alone.
    static Scene made();

    const QString &name() const { return m_name; }
    bool setName(const QString &name);
    StateRow states(Row row);
    ConstStateRow states(Row row) const;

    const wire::SceneRecord &wireRecord() const { return m_record; }

private:
    wire::SceneRecord m_record{};
    QString m_name;
};

class Timer
{
public:
    static constexpr int kSlots = wire::TimerRecord::kSlots;
    static constexpr int kWeekdays = 7;

    Timer() = default;
    Timer(const wire::TimerRecord &record); // NOLINT: a record as the server sent it
    // A timer the resident starts making: every weekday, no times, each
    // slot switching off.
    static Timer made();

    // Whether a slot holds a time at all (readable or not).
    bool hasTime(int slot) const;
    // The hour and minute of a slot whose time reads as one ("hhmm", a time
    // of day); empty for a slot without a time or with one that does not.
    struct ClockTime
    {
        int hour = 0;
        int minute = 0;
    };
    std::optional<ClockTime> clockTime(int slot) const;
    void setTime(int slot, int hour, int minute);
    void clearTime(int slot);

    // Monday is day 0. The server reads the weekday and action strings up to
    // their first zero, so setting a position behind a short string first
    // fills it up to there with '0', which reads as off, as it was shown.
    bool onWeekday(int day) const;
    void setOnWeekday(int day, bool on);
    void setEveryDay(bool on);
    // What a slot does when its time comes: switch on (true) or off.
    bool switchesOn(int slot) const;
    void setSwitchesOn(int slot, bool on);

    const wire::TimerRecord &wireRecord() const { return m_record; }

private:
    wire::TimerRecord m_record{};
};

enum class ZoneClass : int { Indoor = 0, Outdoor = 1, Permanent = 2, Disabled = 3 };

enum class ZoneNotification : std::uint16_t {
    Siren = wire::NotifySiren, // the client also plays its alarm sound
    PhoneCall = wire::NotifyPhoneCall,
    Sms = wire::NotifySms,
    Mms = wire::NotifyMms,
};

// A defence zone (0..63) or a button of a wireless remote (7000..7023).
class Zone
{
public:
    Zone() = default;
    Zone(const wire::ZoneRecord &record); // NOLINT: a record as the server sent it
    // A zone the resident makes under `zoneId`: kind 1 from zone 8 up, -1 in
    // the field the client marks its own zones with, every linkage leaving
    // the devices alone.
    static Zone made(int zoneId);

    const QString &name() const { return m_name; }
    bool setName(const QString &name);
    ZoneClass zoneClass() const { return static_cast<ZoneClass>(m_record.zoneClass); }
    void setZoneClass(ZoneClass zoneClass) { m_record.zoneClass = static_cast<std::int32_t>(zoneClass); }
    // Index into the zone device-type names, 0..9.
    int deviceType() const { return m_record.deviceType; }
    void setDeviceType(int type) { m_record.deviceType = type; }
    // The learned detector or button code; 0 none.
    int wirelessCode() const { return m_record.wirelessCode; }
    void setWirelessCode(int code) { m_record.wirelessCode = code; }

    bool isArmed() const { return m_record.armed != 0; }
    // The armed byte as the server keeps it (1 armed, 0 disarmed).
    std::uint8_t armedState() const { return m_record.armed; }
    void setArmedState(std::uint8_t armed) { m_record.armed = armed; }

    bool notifies(ZoneNotification how) const { return (m_record.notificationFlags & static_cast<std::uint16_t>(how)) != 0; }
    void setNotifies(ZoneNotification how, bool on);
    // Whether the server watches the zone at all: armed, or announcing its
    // alarms in any way.
    bool isWatched() const { return m_record.armed != 0 || m_record.reserved61 != 0 || m_record.notificationFlags != 0; }

    // What an alarm of the zone does with the devices of a category.
    StateRow linkage(DeviceCategory category);
    ConstStateRow linkage(DeviceCategory category) const;

    // The camera shown with the zone's alarm; empty none.
    const QString &cameraKey() const { return m_camera; }
    bool setCameraKey(const QString &key);

    const wire::ZoneRecord &wireRecord() const { return m_record; }

private:
    wire::ZoneRecord m_record{};
    QString m_name;
    QString m_camera;
};

// ---- what the server reports beside its tables ------------------------------------

// The server's system settings, with the client's own lock-screen values.
class ServerSettings
{
public:
    ServerSettings();
    ServerSettings(const wire::SystemSettings &message); // NOLINT: as the server sent it
    // Keeps the lock-screen values of `local` (this computer's, never the
    // server's) over these settings.
    void keepLockScreenOf(const ServerSettings &local);

    int preAlarmTime() const { return m_message.preAlarmTime; }
    int repeatAlarmTime() const { return m_message.repeatAlarmTime; }
    int outdoorAlarmDelay() const { return m_message.outdoorAlarmDelay; }
    int indoorAlarmDelay() const { return m_message.indoorAlarmDelay; }
    bool locksScreen() const { return m_message.lockScreen != 0; }
    int lockScreenSeconds() const { return m_message.lockScreenTime; }
    // The server's two texts, which travel back unchanged.
    const QString &text1() const { return m_text1; }
    const QString &text2() const { return m_text2; }

    void setPreAlarmTime(int value) { m_message.preAlarmTime = value; }
    void setRepeatAlarmTime(int value) { m_message.repeatAlarmTime = value; }
    void setOutdoorAlarmDelay(int value) { m_message.outdoorAlarmDelay = value; }
    void setIndoorAlarmDelay(int value) { m_message.indoorAlarmDelay = value; }
    void setLockScreen(bool on, int seconds);

    // The message that sends these settings: the server's texts as they
    // came, but always ended by a zero inside their fields (a text that
    // filled its field is shortened by a character rather than sent unended).
    wire::SystemSettings wireMessage() const;

private:
    wire::SystemSettings m_message;
    QString m_text1;
    QString m_text2;
};

// The phone numbers the GSM unit calls or texts with an alarm, in four groups
// of five, each "country-number", and the question and answer of the call.
class AlarmPhones
{
public:
    static constexpr int kGroups = wire::PhoneSettings::kGroups;
    static constexpr int kNumbersPerGroup = wire::PhoneSettings::kNumbersPerGroup;
    // Bytes a field holds, its ending zero included.
    static constexpr int kNumberCapacity = sizeof(wire::PhoneSettings::numbers[0][0]);
    static constexpr int kQuestionCapacity = sizeof(wire::PhoneSettings::question);
    static constexpr int kAnswerCapacity = sizeof(wire::PhoneSettings::answer);

    AlarmPhones() = default;
    AlarmPhones(const wire::PhoneSettings &message); // NOLINT: as the server sent it

    // Empty outside the groups.
    QString number(int group, int index) const;
    const QString &question() const { return m_question; }
    const QString &answer() const { return m_answer; }

private:
    std::array<std::array<QString, kNumbersPerGroup>, kGroups> m_numbers;
    QString m_question;
    QString m_answer;
};

// One entry of the server's event log.
struct LogEntry
{
    enum class Kind : std::uint8_t {
        Alarm = static_cast<std::uint8_t>(wire::LogKind::Alarm),
        Login = static_cast<std::uint8_t>(wire::LogKind::Login),
        System = static_cast<std::uint8_t>(wire::LogKind::System),
        // Not an entry: the server's mark that a page is complete.
        EndOfPage = static_cast<std::uint8_t>(wire::LogKind::EndOfPage),
    };

    LogEntry() = default;
    LogEntry(const wire::LogRecord &record); // NOLINT: as the server sent it

    bool endsPage() const { return kind == Kind::EndOfPage; }

    QString time; // empty in an entry the client writes
    QString user;
    QString text;
    Kind kind = Kind::System;
};

// One record of the server's alarm list.
struct AlarmRecord
{
    AlarmRecord() = default;
    AlarmRecord(const wire::AlarmRecordReply &reply); // NOLINT: as the server sent it

    QString time; // "yyyy-MM-dd hh:mm:ss"
    int zone = 0;
};

// The server's music player as it last reported.
struct PlayerState
{
    enum class Play : int { Playing = 0, Paused = 1, Stopped = 2 };
    // The player counts time in 1/16384 s.
    static constexpr int kTicksPerSecond = 16384;

    PlayerState() = default;
    PlayerState(const wire::PlayerStatus &status); // NOLINT: as the server sent it

    int playList = 0;
    int state = static_cast<int>(Play::Stopped); // a Play value, or what the server sent
    int position = 0;    // ticks
    int trackLength = 0; // ticks
};

} // namespace home
