/*
 * Wraps the wire records in objects the client can read and edit. A wrapper keeps the raw record,
 * and beside it decoded copies of text fields; constructors decode them, and the setters write the
 * record first and then read it back, so both agree on what will travel. Flags and state rows have
 * no second copy: they are read and written in the record's own bytes. The system settings differ:
 * their two texts are put back into the message only when it is built for sending.
 */
#include "mirror/HouseRecords.h"

#include <QLatin1String>

#include <algorithm>

namespace home {

namespace {

constexpr char kOn = wire::kStateOn;
constexpr char kOff = wire::kStateOff;

// The span covers all N bytes, the last one included, and points into the field itself: it must
// not outlive the record.
template<std::size_t N>
std::span<char> whole(char (&field)[N])
{
    return std::span<char>(field, N);
}

template<std::size_t N>
std::span<const char> whole(const char (&field)[N])
{
    return std::span<const char>(field, N);
}

// Sets position `index` of a '1'/'0' string that the server reads up to its
// first zero: a short string is first filled up to `index` with '0'. The
// field's last byte stays zero.
template<std::size_t N>
void setFlag(char (&field)[N], int index, bool on)
{
    static_assert(N >= 2);
    // The last byte is refused too: with N = 8, indexes 0 to 6 pass. The sign test has to come
    // first, since -1 cast to size_t plus 1 wraps to 0 and would pass the second test.
    if (index < 0 || static_cast<std::size_t>(index) + 1 >= N)
        return;
    // A zero before `index` would end the string early and hide the flag. Setting index 3 in "1"
    // gives "1001".
    for (int i = 0; i < index; ++i) {
        if (field[i] == '\0')
            field[i] = kOff;
    }
    field[index] = on ? kOn : kOff;
    field[N - 1] = '\0';
}

// Only kOn counts as set; whatever else stateAt returns reads as off.
template<std::size_t N>
bool flagAt(const char (&field)[N], int index)
{
    return wire::stateAt(field, index) == kOn;
}

// Writes `text` into a text field and keeps what the field now reads as:
// the text as it will travel. False when it had to be shortened.
template<std::size_t N>
bool store(char (&field)[N], const QString &text, QString &decoded)
{
    // This local hides the function template `whole` for the rest of the body.
    const bool whole = wire::writeText(field, text);
    decoded = wire::readText(field);
    return whole;
}

// Empty text, text that is not a number and a value too large for int all give nullopt, which
// keeps "no number" apart from a real 0.
std::optional<int> numberIn(const QString &text)
{
    bool isNumber = false;
    const int number = text.toInt(&isNumber, 10);
    return isNumber ? std::optional<int>(number) : std::nullopt;
}

} // namespace

// Key 999 has no pad, 1000 to 1998 give the curtain pad, and from 1999 up the kind itself is the
// pad, so key 1999 with kind 3 gives 3. The key range is tested before the kind: key 1500 with
// kind 7 is still a curtain pad.
std::optional<int> remotePadOf(int deviceKey, int kind)
{
    constexpr int kFirstCurtainPadKey = 1000;
    constexpr int kLastCurtainPadKey = 1998;
    constexpr int kKindWithoutPad = 7;
    if (deviceKey < kFirstCurtainPadKey)
        return std::nullopt;
    if (deviceKey <= kLastCurtainPadKey)
        return kCurtainPad;
    if (kind == kKindWithoutPad)
        return std::nullopt;
    return kind;
}

// Matches anywhere in the key and is case-sensitive: "COM3" is local, "com3" is not.
bool isLocalTerminalKey(const QString &key)
{
    return key.contains(QLatin1String("COM"));
}

// ---- Room ---------------------------------------------------------------------------------

Room::Room(const wire::RoomRecord &record)
    : m_record(record)
    , m_name(wire::readText(record.name))
    , m_camera(wire::readText(record.camera))
{
}

// False means the name was shortened, not refused: the shortened name is already stored in the
// record and in m_name.
bool Room::setName(const QString &name)
{
    return store(m_record.name, name, m_name);
}

bool Room::setCameraKey(const QString &key)
{
    return store(m_record.camera, key, m_camera);
}

// ---- Device -------------------------------------------------------------------------------

Device::Device(const wire::DeviceRecord &record)
    : m_record(record)
{
    decode();
}

// Fills the decoded copies from the record. The room travels as decimal text, so m_roomNumber
// stays empty when that text is not a number.
void Device::decode()
{
    m_name = wire::readText(m_record.name);
    m_transceiver = wire::readText(m_record.transceiver);
    m_camera = wire::readText(m_record.camera);
    m_roomNumber = numberIn(wire::readText(m_record.room));
}

bool Device::setName(const QString &name)
{
    return store(m_record.name, name, m_name);
}

void Device::setRoomId(int roomId)
{
    wire::writeText(m_record.room, QString::number(roomId));
    // Read back from the field instead of taken from `roomId`, so the number matches the text that
    // will travel.
    m_roomNumber = numberIn(wire::readText(m_record.room));
}

bool Device::setTransceiverKey(const QString &key)
{
    return store(m_record.transceiver, key, m_transceiver);
}

bool Device::setCameraKey(const QString &key)
{
    return store(m_record.camera, key, m_camera);
}

// ---- Scene --------------------------------------------------------------------------------

Scene::Scene(const wire::SceneRecord &record)
    : m_record(record)
    , m_name(wire::readText(record.name))
{
}

// A new scene starts with Keep in all four rows; fill writes through the view into the scene's own
// record.
Scene Scene::made()
{
    Scene scene;
    for (Row row : {Row::Lights, Row::Curtains, Row::Appliances, Row::Zones})
        scene.states(row).fill(DeviceState::Keep);
    return scene;
}

bool Scene::setName(const QString &name)
{
    return store(m_record.name, name, m_name);
}

// The row is a view of this scene's bytes: writing to it changes the record at once, and it must
// not outlive the scene. Lights leaves the switch by break, so the return below serves it and also
// ends the function for a value outside the enum.
StateRow Scene::states(Row row)
{
    switch (row) {
    case Row::Curtains: return StateRow(whole(m_record.curtains));
    case Row::Appliances: return StateRow(whole(m_record.appliances));
    case Row::Zones: return StateRow(whole(m_record.zones));
    case Row::Lights: break;
    }
    return StateRow(whole(m_record.lights));
}

ConstStateRow Scene::states(Row row) const
{
    switch (row) {
    case Row::Curtains: return ConstStateRow(whole(m_record.curtains));
    case Row::Appliances: return ConstStateRow(whole(m_record.appliances));
    case Row::Zones: return ConstStateRow(whole(m_record.zones));
    case Row::Lights: break;
    }
    return ConstStateRow(whole(m_record.lights));
}

// ---- Timer --------------------------------------------------------------------------------

Timer::Timer(const wire::TimerRecord &record)
    : m_record(record)
{
}

// A new timer has every weekday on and every action off.
Timer Timer::made()
{
    Timer timer;
    wire::fillStates(timer.m_record.weekdays, kOn);
    wire::fillStates(timer.m_record.actions, kOff);
    return timer;
}

// Tells only that the slot holds some text. A slot with "2560" has a time here, while clockTime()
// returns nothing for it.
bool Timer::hasTime(int slot) const
{
    return slot >= 0 && slot < kSlots && !wire::textBytes(m_record.times[slot]).empty();
}

// Accepts exactly four digits, hour then minute: "0730" gives 0 * 10 + 7 = 7 and 3 * 10 + 0 = 30.
// "730" fails on length and "2400" on the hour.
std::optional<Timer::ClockTime> Timer::clockTime(int slot) const
{
    if (slot < 0 || slot >= kSlots)
        return std::nullopt;
    const std::string_view text = wire::textBytes(m_record.times[slot]);
    // The length is tested first, so the indexes 0 to 3 used below exist.
    if (text.size() != 4 || !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    const ClockTime time{(text[0] - '0') * 10 + (text[1] - '0'), (text[2] - '0') * 10 + (text[3] - '0')};
    if (time.hour > 23 || time.minute > 59)
        return std::nullopt;
    return time;
}

// Pads both parts to two digits, so 7 and 5 become "0705", the form clockTime() reads. The values
// are written as given: 24 and 0 are stored as "2400", which clockTime() turns down.
void Timer::setTime(int slot, int hour, int minute)
{
    if (slot < 0 || slot >= kSlots)
        return;
    const QString text = QStringLiteral("%1%2").arg(hour, 2, 10, QLatin1Char('0')).arg(minute, 2, 10, QLatin1Char('0'));
    wire::writeText(m_record.times[slot], text);
}

void Timer::clearTime(int slot)
{
    if (slot < 0 || slot >= kSlots)
        return;
    // Zeroes the whole slot, not just its first byte, so no old digits stay in the record;
    // hasTime() is false afterwards.
    std::fill(std::begin(m_record.times[slot]), std::end(m_record.times[slot]), '\0');
}

bool Timer::onWeekday(int day) const
{
    return flagAt(m_record.weekdays, day);
}

void Timer::setOnWeekday(int day, bool on)
{
    setFlag(m_record.weekdays, day, on);
}

void Timer::setEveryDay(bool on)
{
    wire::fillStates(m_record.weekdays, on ? kOn : kOff);
}

bool Timer::switchesOn(int slot) const
{
    return flagAt(m_record.actions, slot);
}

// `slot` is the position in the actions string, parallel to the times. Setting slot 2 on in an
// empty string gives "001", so the slots before it read as off.
void Timer::setSwitchesOn(int slot, bool on)
{
    setFlag(m_record.actions, slot, on);
}

// ---- Zone ---------------------------------------------------------------------------------

Zone::Zone(const wire::ZoneRecord &record)
    : m_record(record)
    , m_name(wire::readText(record.name))
    , m_camera(wire::readText(record.camera))
{
}

// Zone 7 gets kind 0 and zone 8 kind 1. The three linkage rows start at Keep.
Zone Zone::made(int zoneId)
{
    // Zones from 8 up are made with kind 1.
    constexpr int kFirstKindOneZone = 8;
    Zone zone;
    zone.m_record.kind = zoneId >= kFirstKindOneZone ? 1 : 0;
    zone.m_record.reserved52 = -1;
    for (DeviceCategory category : {DeviceCategory::Light, DeviceCategory::Curtain, DeviceCategory::Appliance})
        zone.linkage(category).fill(DeviceState::Keep);
    return zone;
}

bool Zone::setName(const QString &name)
{
    return store(m_record.name, name, m_name);
}

// Changes only the bits of `how`: with flags 5, switching bit 4 off leaves 1 and switching bit 2
// on gives 7. The operators work in int, hence the cast back to 16 bits.
void Zone::setNotifies(ZoneNotification how, bool on)
{
    const auto bit = static_cast<std::uint16_t>(how);
    m_record.notificationFlags = static_cast<std::uint16_t>(on ? m_record.notificationFlags | bit
                                                               : m_record.notificationFlags & ~bit);
}

// A writable view into the zone's record, under the same lifetime rule as Scene::states(); Light
// is served by the return after the switch.
StateRow Zone::linkage(DeviceCategory category)
{
    switch (category) {
    case DeviceCategory::Curtain: return StateRow(whole(m_record.curtainLinkage));
    case DeviceCategory::Appliance: return StateRow(whole(m_record.applianceLinkage));
    case DeviceCategory::Light: break;
    }
    return StateRow(whole(m_record.lightLinkage));
}

ConstStateRow Zone::linkage(DeviceCategory category) const
{
    switch (category) {
    case DeviceCategory::Curtain: return ConstStateRow(whole(m_record.curtainLinkage));
    case DeviceCategory::Appliance: return ConstStateRow(whole(m_record.applianceLinkage));
    case DeviceCategory::Light: break;
    }
    return ConstStateRow(whole(m_record.lightLinkage));
}

bool Zone::setCameraKey(const QString &key)
{
    return store(m_record.camera, key, m_camera);
}

// ---- ServerSettings -----------------------------------------------------------------------

ServerSettings::ServerSettings()
    : m_message(wire::makeMessage<wire::SystemSettings>())
{
}

ServerSettings::ServerSettings(const wire::SystemSettings &message)
    : m_message(message)
    , m_text1(wire::readText(message.serverText1))
    , m_text2(wire::readText(message.serverText2))
{
}

// Called on a freshly received message before it replaces the stored one; the other fields stay as
// the server sent them.
void ServerSettings::keepLockScreenOf(const ServerSettings &local)
{
    m_message.lockScreen = local.m_message.lockScreen;
    m_message.lockScreenTime = local.m_message.lockScreenTime;
}

void ServerSettings::setLockScreen(bool on, int seconds)
{
    m_message.lockScreen = on ? 1 : 0;
    m_message.lockScreenTime = seconds;
}

// Works on a copy, so m_message is unchanged. The decoded texts overwrite the raw ones in the
// copy, which makes m_text1 and m_text2 the values that travel.
wire::SystemSettings ServerSettings::wireMessage() const
{
    wire::SystemSettings message = m_message;
    wire::writeText(message.serverText1, m_text1);
    wire::writeText(message.serverText2, m_text2);
    return message;
}

// ---- what the server reports beside its tables ---------------------------------------------

AlarmPhones::AlarmPhones(const wire::PhoneSettings &message)
    : m_question(wire::readText(message.question))
    , m_answer(wire::readText(message.answer))
{
    for (int g = 0; g < kGroups; ++g) {
        for (int n = 0; n < kNumbersPerGroup; ++n)
            m_numbers[g][n] = wire::readText(message.numbers[g][n]);
    }
}

// An index out of range gives an empty string, which the caller cannot tell from a number left
// empty.
QString AlarmPhones::number(int group, int index) const
{
    if (group < 0 || group >= kGroups || index < 0 || index >= kNumbersPerGroup)
        return {};
    return m_numbers[group][index];
}

// The kind is cast without a range check, so code that switches on it must expect values the enum
// does not name.
LogEntry::LogEntry(const wire::LogRecord &record)
    : time(wire::readText(record.time))
    , user(wire::readText(record.user))
    , text(wire::readText(record.text))
    , kind(static_cast<Kind>(record.kind))
{
}

AlarmRecord::AlarmRecord(const wire::AlarmRecordReply &reply)
    : time(wire::readText(reply.time))
    , zone(reply.zone)
{
}

// Copies the fields out, so the state does not depend on the message's lifetime; the track name
// travels beside it in playerStatusChanged.
PlayerState::PlayerState(const wire::PlayerStatus &status)
    : playList(status.playList)
    , state(status.state)
    , position(status.position)
    , trackLength(status.trackLength)
{
}

} // namespace home
