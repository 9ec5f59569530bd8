/*
 * Turns a JSON house description into the wire-form tables and settings of a House, or into one
 * error text. loadHouse parses the document and hands its sections in turn to the load functions,
 * which all fill one local House and report to one Checker. A failed check does not stop the walk:
 * values are still built and stored, and the verdict is read at the end. Only a run without errors
 * is moved into the caller's house, so a failure leaves that untouched. Rooms have to be loaded
 * before devices, which look their room up.
 */
#include "HouseLoader.h"

#include "ByteIO.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

namespace homesim {

using namespace proto;

namespace {

// Collects the first error; later checks become no-ops once one failed.
class Checker
{
public:
    bool failed() const { return !m_error.isEmpty(); }
    QString error() const { return m_error; }

    // The stored text holds at least the separator, whatever the arguments are, so failed() can
    // take a non-empty m_error as the sign of failure.
    void fail(const QString &where, const QString &what)
    {
        if (!failed())
            m_error = where + QLatin1String(": ") + what;
    }
    // A missing key, or a value that is not a string, gives the fallback without an error. The
    // width includes one byte that text may not use, so a field of 20 bytes takes at most 19, and
    // the message names that smaller number. An overlong value is still returned; the recorded
    // failure is what keeps it out of the caller's house.
    QString text(const QJsonObject &o, const char *key, int width, const QString &where,
                 const QString &fallback = {})
    {
        const QString value = o.value(QLatin1String(key)).toString(fallback);
        if (!fitsField(value, width))
            fail(where, QStringLiteral("\"%1\" longer than %2 bytes").arg(QLatin1String(key)).arg(width - 1));
        return value;
    }
    // A missing key takes the fallback, while null, text or a boolean is an error. The fallback
    // passes through the range test too: a caller giving -1 with a lower bound of 0 makes the key
    // mandatory. The result can lie outside the range after a failure, so code using it as an
    // index or a count needs its own bound.
    int integer(const QJsonObject &o, const char *key, int low, int high, const QString &where,
                int fallback = 0)
    {
        const QJsonValue v = o.value(QLatin1String(key));
        if (!v.isUndefined() && !v.isDouble()) {
            fail(where, QStringLiteral("\"%1\" is not a number").arg(QLatin1String(key)));
            return fallback;
        }
        const int value = v.toInt(fallback);
        if (value < low || value > high)
            fail(where, QStringLiteral("\"%1\" = %2 outside %3..%4").arg(QLatin1String(key)).arg(value).arg(low).arg(high));
        return value;
    }

private:
    QString m_error;
};

// A state string of `width` bytes: 'A' (leave alone) everywhere, then '1' at
// the positions listed in `on` and '0' at those in `off`, ended by a zero byte.
// Entries are keys: position = key - base; keys of another hundred-block
// (another device category) are skipped, keys out of range reported.
QByteArray stateString(const QJsonArray &on, const QJsonArray &off, int base, int width,
                       Checker &check, const QString &where)
{
    // The last byte is the terminator, which leaves width - 1 positions for keys.
    QByteArray states(width, 'A');
    states[width - 1] = '\0';
    const auto mark = [&](const QJsonArray &keys, char value) {
        for (const QJsonValue &v : keys) {
            const int key = v.toInt(-1);
            // The thousands decide the category: with base 1000, key 1005 marks position 5, while
            // 2005 is passed over and left to the call with base 2000. Callers can therefore hand
            // the same lists to all three categories. Negative keys, among them the -1 that stands
            // for an entry that is no number, are not skipped but fall through to the range check.
            if (key >= 0 && key / 1000 != base / 1000)
                continue;
            const int position = key - base;
            if (position < 0 || position >= width - 1)
                check.fail(where, QStringLiteral("%1 is not a valid key here").arg(key));
            else
                states[position] = value;
        }
    };
    // The order settles conflicts: a key in both lists ends as '0', because the second pass
    // overwrites the first.
    mark(on, '1');
    mark(off, '0');
    return states;
}

// A missing key or a value of another type gives an empty array, so optional lists need no test of
// their own.
QJsonArray array(const QJsonObject &o, const char *key) { return o.value(QLatin1String(key)).toArray(); }

void loadUsers(const QJsonArray &list, House &house, Checker &check)
{
    // An entry that is not an object reads as an empty one, and is then reported for its empty
    // name.
    for (int i = 0; i < list.size(); ++i) {
        const QJsonObject o = list.at(i).toObject();
        const QString where = QStringLiteral("users[%1]").arg(i);
        User u;
        u.name = check.text(o, "name", user::Width, where);
        u.password = check.text(o, "password", user::Width, where);
        u.created = check.text(o, "created", user::Width, where, QStringLiteral("2014-06-01 08:00:00"));
        u.enabled = o.value(QLatin1String("enabled")).toBool(true);
        u.level = check.integer(o, "level", 0, 2, where);
        if (u.name.isEmpty())
            check.fail(where, QStringLiteral("empty name"));
        // Has to come before the insert, which would replace the earlier user and make each name
        // look like a duplicate of itself.
        if (house.users.contains(u.name))
            check.fail(where, QStringLiteral("duplicate user %1").arg(u.name));
        house.users.insert(u.name, u);
    }
}

void loadRooms(const QJsonArray &list, House &house, Checker &check)
{
    for (int i = 0; i < list.size(); ++i) {
        const QJsonObject o = list.at(i).toObject();
        const QString where = QStringLiteral("rooms[%1]").arg(i);
        // The fallback -1 is out of range, so a room without an id is reported instead of quietly
        // becoming room 0. A repeated id replaces the earlier room.
        const int id = check.integer(o, "id", 0, 65535, where, -1);
        ByteWriter record(RoomKind.recordSize);
        record.text(room::Name, room::NameWidth, check.text(o, "name", room::NameWidth, where))
            .text(room::Camera, room::CameraWidth, check.text(o, "camera", room::CameraWidth, where));
        house.rooms.records.insert(id, record.take());
    }
}

void loadDevices(const QJsonArray &list, House &house, Checker &check)
{
    for (int i = 0; i < list.size(); ++i) {
        const QJsonObject o = list.at(i).toObject();
        const QString where = QStringLiteral("devices[%1]").arg(i);
        const int category = check.integer(o, "category", 0, 2, where);
        // A house file may hold more devices than a client's editors offer
        // (numbers 0..127): any number a device key has room for loads.
        const int number = check.integer(o, "number", 0, device::KeysPerCategory - 1, where);
        // A device without "room" is placed in room 0, which must then exist like any other. The
        // lookup works only on rooms already loaded into this house.
        const int roomId = check.integer(o, "room", 0, 65535, where);
        if (!house.rooms.records.contains(roomId))
            check.fail(where, QStringLiteral("room %1 does not exist").arg(roomId));
        ByteWriter record(DeviceKind.recordSize);
        // The room is written as decimal text, the form devicefield::room parses back into a
        // number. The slot is derived rather than read from the file: number 23 gives 23 % 8 = 7.
        record.int32(device::Category, category)
            .text(device::Room, device::RoomWidth, QString::number(roomId))
            .byte(device::Slot, quint8(number % 8))
            .int32(device::Kind, check.integer(o, "kind", 0, 99, where))
            .text(device::Name, device::NameWidth, check.text(o, "name", device::NameWidth, where))
            .text(device::Transceiver, device::TransceiverWidth,
                  check.text(o, "transceiver", device::TransceiverWidth, where, QStringLiteral("COM2:")))
            .text(device::Camera, device::CameraWidth, check.text(o, "camera", device::CameraWidth, where));
        // Category 1, number 23 is stored under 1023, the same key that scenes, zone linkages and
        // timers use for the device.
        house.devices.records.insert(category * 1000 + number, record.take());
    }
}

void loadScenes(const QJsonArray &list, House &house, Checker &check)
{
    for (int i = 0; i < list.size(); ++i) {
        const QJsonObject o = list.at(i).toObject();
        const QString where = QStringLiteral("scenes[%1]").arg(i);
        const int id = check.integer(o, "id", 0, MaxSceneId, where);
        ByteWriter record(SceneKind.recordSize);
        record.text(scene::Name, scene::NameWidth, check.text(o, "name", scene::NameWidth, where));
        // "on"/"off" list device keys (category × 1000 + number), "arm"/"disarm" zone numbers.
        record.bytes(scene::Lights, stateString(array(o, "on"), array(o, "off"), 0, scene::StateWidth, check, where))
            .bytes(scene::Curtains, stateString(array(o, "on"), array(o, "off"), 1000, scene::StateWidth, check, where))
            .bytes(scene::Appliances, stateString(array(o, "on"), array(o, "off"), 2000, scene::StateWidth, check, where))
            .bytes(scene::Zones, stateString(array(o, "arm"), array(o, "disarm"), 0, scene::ZoneWidth, check, where));
        house.scenes.records.insert(id, record.take());
    }
}

void loadTimers(const QJsonArray &list, House &house, Checker &check)
{
    // Accepts 0000 to 2359, so 2400 and 0860 fail. Being static, both patterns are built once and
    // not on each call.
    static const QRegularExpression timeForm(QStringLiteral("^([01][0-9]|2[0-3])[0-5][0-9]$"));
    // Matches empty text as well, which is why the lengths of weekdays and actions are tested
    // separately.
    static const QRegularExpression bits(QStringLiteral("^[01]*$"));
    for (int i = 0; i < list.size(); ++i) {
        const QJsonObject o = list.at(i).toObject();
        const QString where = QStringLiteral("timers[%1]").arg(i);
        // The range sets only the outer limits, and the id tests close the gaps inside it: 1500
        // passes as a house device though isTimerId refuses it, while 3002 fails both.
        const int id = check.integer(o, "id", 0, 4000 + MaxSceneId, where);
        // Devices of the house beyond number 127 can have timers too.
        if (!isTimerId(id) && !isHouseDeviceId(id))
            check.fail(where, QStringLiteral("%1 is not a timer id").arg(id));
        const QJsonArray times = o.value(QLatin1String("times")).toArray();
        const QString weekdays = o.value(QLatin1String("weekdays")).toString(QStringLiteral("1111111"));
        const QString actions = o.value(QLatin1String("actions")).toString();
        if (times.size() > timer::Slots || times.isEmpty())
            check.fail(where, QStringLiteral("1 to 6 times expected"));
        if (weekdays.size() != 7 || !bits.match(weekdays).hasMatch())
            check.fail(where, QStringLiteral("weekdays must be seven 0/1 characters"));
        // Missing actions read as empty text and fail against a non-empty list of times. Two times
        // need two characters, such as "10", which is padded to "100000" when the record is
        // written.
        if (actions.size() != times.size() || !bits.match(actions).hasMatch())
            check.fail(where, QStringLiteral("one 0/1 action per time expected"));
        ByteWriter record(TimerKind.recordSize);
        // The failed checks above do not leave the function, so the slot bound is still needed:
        // without it, surplus times would be written past the area of the time slots.
        for (int slot = 0; slot < times.size() && slot < timer::Slots; ++slot) {
            const QString time = times.at(slot).toString();
            if (!timeForm.match(time).hasMatch())
                check.fail(where, QStringLiteral("time \"%1\" is not hhmm").arg(time));
            record.text(slot * timer::TimeWidth, timer::TimeWidth, time);
        }
        // Unused slots keep action '0' so the actions text has a character per slot.
        record.text(timer::Weekdays, timer::WeekdaysWidth, weekdays)
            .text(timer::Actions, timer::ActionsWidth, actions.leftJustified(timer::Slots, QLatin1Char('0')));
        house.timers.records.insert(id, record.take());
    }
}

// Names combine as bits: "siren" and "sms" give 1 | 4 = 5. Repeating a name changes nothing, an
// empty list gives 0, and an entry that is not a string is reported as an unknown name.
quint16 notificationFlags(const QJsonArray &names, Checker &check, const QString &where)
{
    quint16 flags = 0;
    for (const QJsonValue &v : names) {
        const QString name = v.toString();
        if (name == QLatin1String("siren")) flags |= 1;
        else if (name == QLatin1String("call")) flags |= 2;
        else if (name == QLatin1String("sms")) flags |= 4;
        else if (name == QLatin1String("mms")) flags |= 8;
        else check.fail(where, QStringLiteral("unknown notification \"%1\"").arg(name));
    }
    return flags;
}

qint32 hexCode(const QJsonObject &o, Checker &check, const QString &where)
{
    const QString text = o.value(QLatin1String("code")).toString(QStringLiteral("0"));
    bool ok = false;
    // Parsed as unsigned and then converted, so that the full 32 bits can be written: "FFFFFFFF"
    // is stored as -1, where a signed parse would refuse anything above 7FFFFFFF. Text that does
    // not parse gives 0 along with the error. The code must be a JSON string, as other types read
    // as "0".
    const qint32 code = qint32(text.toUInt(&ok, 16));
    if (!ok)
        check.fail(where, QStringLiteral("code \"%1\" is not hexadecimal").arg(text));
    return code;
}

void loadZones(const QJsonArray &list, House &house, Checker &check)
{
    for (int i = 0; i < list.size(); ++i) {
        const QJsonObject o = list.at(i).toObject();
        const QString where = QStringLiteral("zones[%1]").arg(i);
        // This range also lets through the numbers between the last zone and the first remote
        // button, such as 64 or 6999, so isZoneId has to narrow it. A missing id becomes -1 and is
        // reported.
        const int id = check.integer(o, "id", 0, zone::LastRemoteButton, where, -1);
        if (!isZoneId(id))
            check.fail(where, QStringLiteral("%1 is neither a zone (0..63) nor a remote button (7000..7023)").arg(id));
        // Without a linkage the lists below are empty, and the three state strings keep 'A' at
        // each position.
        const QJsonObject link = o.value(QLatin1String("linkage")).toObject();
        ByteWriter record(ZoneKind.recordSize);
        // The kind follows from the id and not from the file: zones 0 to 7 get 0, higher zones and
        // the remote buttons get 1.
        record.int32(zone::Kind, id >= 8 ? 1 : 0)
            .text(zone::Name, zone::NameWidth, check.text(o, "name", zone::NameWidth, where))
            .int32(zone::Class, check.integer(o, "class", 0, 3, where))
            .int32(zone::DeviceType, check.integer(o, "type", 0, 9, where))
            .int32(zone::Reserved, -1)
            .int32(zone::Code, hexCode(o, check, where))
            .byte(zone::Armed, o.value(QLatin1String("armed")).toBool() ? 1 : 0)
            .uint16(zone::Flags, notificationFlags(o.value(QLatin1String("notify")).toArray(), check, where))
            .bytes(zone::Lights, stateString(array(link, "on"), array(link, "off"), 0, zone::LinkWidth, check, where))
            .bytes(zone::Curtains, stateString(array(link, "on"), array(link, "off"), 1000, zone::LinkWidth, check, where))
            .bytes(zone::Appliances, stateString(array(link, "on"), array(link, "off"), 2000, zone::LinkWidth, check, where))
            .text(zone::Camera, zone::CameraWidth, check.text(o, "camera", zone::CameraWidth, where));
        house.zones.records.insert(id, record.take());
    }
}

void loadTerminals(const QJsonArray &list, House &house, Checker &check)
{
    for (int i = 0; i < list.size(); ++i) {
        const QJsonObject o = list.at(i).toObject();
        const QString where = QStringLiteral("terminals[%1]").arg(i);
        Terminal t;
        t.key = check.text(o, "key", terminal::KeyWidth, where);
        // The ranges fit into 16 bits, so the casts here and below lose nothing from a value that
        // passed its check. A terminal without a port gets 4001.
        t.port = quint16(check.integer(o, "port", 1, 65535, where, 4001));
        t.kind = quint16(check.integer(o, "kind", 0, 3, where));
        t.status = quint16(check.integer(o, "status", 0, 65534, where, 1));
        t.user = check.text(o, "user", terminal::UserWidth, where);
        t.password = check.text(o, "password", terminal::PasswordWidth, where);
        t.reverse = o.value(QLatin1String("reverse")).toBool();
        if (t.key.isEmpty())
            check.fail(where, QStringLiteral("empty key"));
        // The key text identifies the terminal, and a second entry with the same key replaces the
        // first.
        house.terminals.insert(t.key, t);
    }
}

void loadMusic(const QJsonObject &lists, House &house, Checker &check)
{
    for (auto it = lists.begin(); it != lists.end(); ++it) {
        bool ok = false;
        // A key that is not a number leaves 0 here, which is a valid list number. Testing ok and
        // skipping the entry keeps it from being stored as list 0.
        const int list = it.key().toInt(&ok);
        const QString where = QStringLiteral("music[%1]").arg(it.key());
        if (!ok || list < 0 || list > track::Local) {
            check.fail(where, QStringLiteral("list numbers are 0 to 6"));
            continue;
        }
        QStringList names;
        // Entries that are not strings read as empty text and are refused like empty names.
        // Accepted names keep the order of the file, and repeats stay.
        for (const QJsonValue &v : it.value().toArray()) {
            if (!fitsField(v.toString(), track::NameWidth) || v.toString().isEmpty())
                check.fail(where, QStringLiteral("name \"%1\" empty or too long").arg(v.toString()));
            names << v.toString();
        }
        house.music.insert(list, names);
    }
}

void loadLog(const QJsonArray &list, House &house, Checker &check)
{
    for (int i = 0; i < list.size(); ++i) {
        const QJsonObject o = list.at(i).toObject();
        const QString where = QStringLiteral("log[%1]").arg(i);
        LogEntry e;
        e.time = check.text(o, "time", logrecord::Width, where);
        e.user = check.text(o, "user", logrecord::Width, where);
        e.text = check.text(o, "text", logrecord::TextWidth, where);
        e.kind = quint8(check.integer(o, "kind", 0, 2, where));
        // Appended in file order, without sorting or comparing times, so the file itself must list
        // the entries oldest first, as House expects.
        house.log << e;
    }
}

void loadAlarms(const QJsonArray &list, House &house, Checker &check)
{
    // Tests digits and separators only, not whether the date exists in the calendar.
    static const QRegularExpression timeForm(QStringLiteral("^\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d$"));
    for (int i = 0; i < list.size(); ++i) {
        const QJsonObject o = list.at(i).toObject();
        const QString where = QStringLiteral("alarms[%1]").arg(i);
        AlarmEntry a;
        a.time = o.value(QLatin1String("time")).toString();
        a.zone = check.integer(o, "zone", 0, zone::Count - 1, where);
        if (!timeForm.match(a.time).hasMatch())
            check.fail(where, QStringLiteral("time must read yyyy-MM-dd hh:mm:ss"));
        // No "missing" list means that no snapshot is missing. Text and fractions turn into -1
        // here and end in the same error as a number above 3.
        for (const QJsonValue &v : array(o, "missing")) {
            const int picture = v.toInt(-1);
            if (!v.isDouble() || picture < 0 || picture > 3)
                check.fail(where, QStringLiteral("\"missing\" lists snapshots 0 to 3"));
            else
                a.missingPictures << picture;
        }
        house.alarms << a;
    }
}

void loadPhone(const QJsonObject &o, House &house, Checker &check)
{
    ByteWriter m(phone::Length);
    // Unlike the table records, this is a whole message, so its type and total length come first.
    m.int32(0, PhoneSettings).int32(4, phone::Length);
    // The order of the names is part of the layout: the index g decides where a group lands in the
    // message, so swapping two names would swap their numbers for the client.
    const char *groups[phone::Groups] = {"alarm", "error", "mms", "password"};
    for (int g = 0; g < phone::Groups; ++g) {
        const QJsonArray numbers = o.value(QLatin1String(groups[g])).toArray();
        const QString where = QStringLiteral("phone.%1").arg(QLatin1String(groups[g]));
        if (numbers.size() > phone::NumbersPerGroup)
            check.fail(where, QStringLiteral("at most five numbers"));
        // The bound holds even after the error above, and keeps a sixth number from being written
        // beyond its group's five places.
        for (int n = 0; n < numbers.size() && n < phone::NumbersPerGroup; ++n) {
            if (!fitsField(numbers.at(n).toString(), phone::NumberWidth))
                check.fail(where, QStringLiteral("number too long"));
            // The second "mms" number has g = 2 and n = 1, and so starts two group strides and one
            // number width after FirstGroup.
            m.text(phone::FirstGroup + g * phone::GroupStride + n * phone::NumberWidth,
                   phone::NumberWidth, numbers.at(n).toString());
        }
    }
    m.text(phone::Question, phone::QaWidth, check.text(o, "question", phone::QaWidth, QStringLiteral("phone")))
        .text(phone::Answer, phone::QaWidth, check.text(o, "answer", phone::QaWidth, QStringLiteral("phone")));
    house.phoneSettings = m.take();
}

void loadSystem(const QJsonObject &o, House &house, Checker &check)
{
    const QString where = QStringLiteral("system");
    ByteWriter m(settings::Length);
    // A house file without a "system" section still gets a complete message, built from the
    // fallbacks given here, such as 10 for "preAlarm". The fallbacks pass the same range tests as
    // values from the file, so a change to a limit has to keep its fallback inside.
    m.int32(0, SystemSettings).int32(4, settings::Length)
        .int32(settings::PreAlarm, check.integer(o, "preAlarm", 0, 3600, where, 10))
        .int32(settings::Repeat, check.integer(o, "repeatAlarm", settings::MinimumRepeat, 3600, where, 60))
        .int32(settings::Lock, o.value(QLatin1String("lockScreen")).toBool() ? 1 : 0)
        .int32(settings::OutdoorDelay, check.integer(o, "outdoorDelay", 0, 3600, where, 30))
        .int32(settings::IndoorDelay, check.integer(o, "indoorDelay", 0, 3600, where, 15))
        .int32(settings::LockTime, check.integer(o, "lockScreenSeconds", 0, 86400, where, 300))
        .text(settings::Text1, settings::Text1Width, check.text(o, "text1", settings::Text1Width, where))
        .text(settings::Text2, settings::Text2Width, check.text(o, "text2", settings::Text2Width, where));
    house.systemSettings = m.take();
}

} // namespace

LoadResult loadHouse(const QByteArray &json, House &house)
{
    QJsonParseError parseError;
    const QJsonDocument doc = QJsonDocument::fromJson(json, &parseError);
    // Catches text that does not parse as well as valid JSON whose top level is something else,
    // such as an array.
    if (!doc.isObject())
        return {false, QStringLiteral("JSON: %1 at offset %2").arg(parseError.errorString()).arg(parseError.offset)};
    const QJsonObject root = doc.object();

    House loaded;
    Checker check;
    loaded.version = root.value(QLatin1String("version")).toString(QStringLiteral("homesim"));
    loaded.volume = check.integer(root, "volume", 0, 100, QStringLiteral("volume"), 50);
    loadUsers(root.value(QLatin1String("users")).toArray(), loaded, check);
    loadRooms(root.value(QLatin1String("rooms")).toArray(), loaded, check);
    loadDevices(root.value(QLatin1String("devices")).toArray(), loaded, check);
    loadScenes(root.value(QLatin1String("scenes")).toArray(), loaded, check);
    loadTimers(root.value(QLatin1String("timers")).toArray(), loaded, check);
    loadZones(root.value(QLatin1String("zones")).toArray(), loaded, check);
    loadTerminals(root.value(QLatin1String("terminals")).toArray(), loaded, check);
    loadMusic(root.value(QLatin1String("music")).toObject(), loaded, check);
    loadLog(root.value(QLatin1String("log")).toArray(), loaded, check);
    loadAlarms(root.value(QLatin1String("alarms")).toArray(), loaded, check);
    loadPhone(root.value(QLatin1String("phone")).toObject(), loaded, check);
    loadSystem(root.value(QLatin1String("system")).toObject(), loaded, check);
    // Tested before the administrators so that an empty list gets its own message. Both tests need
    // the users loaded, and neither replaces an error found earlier.
    if (loaded.users.isEmpty())
        check.fail(QStringLiteral("users"), QStringLiteral("at least one user is needed"));
    else if (loaded.administratorCount() == 0)
        check.fail(QStringLiteral("users"), QStringLiteral("at least one administrator is needed"));
    // On a map, operator[] inserts an empty value for a missing key and leaves an existing one
    // alone, so the bare expression does the whole work.
    for (int list = 0; list <= track::Local; ++list)
        loaded.music[list]; // every list exists, possibly empty

    if (check.failed())
        return {false, check.error()};
    // Replaces everything the caller's house held, including its log and alarms; nothing is
    // merged.
    house = std::move(loaded);
    return {true, {}};
}

} // namespace homesim
