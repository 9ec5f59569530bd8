#include "HouseService.h"

#include "ByteIO.h"

#include <QSet>

namespace homesim {

using namespace proto;

namespace {

QString groupName(int group) { return group == zone::Indoor ? QStringLiteral("indoor") : QStringLiteral("outdoor"); }

// Tells whether a timer record has no time left in any slot. recordChange treats saving such a
// record as a deletion. One filled slot is enough to keep the timer.
bool allTimesEmpty(const QByteArray &record)
{
    const ByteReader r(record);
    for (int slot = 0; slot < timer::Slots; ++slot)
        if (!r.text(slot * timer::TimeWidth, timer::TimeWidth).isEmpty())
            return false;
    return true;
}

// A fresh record for a remote button the server learns a code for.
QByteArray remoteButtonRecord(int id)
{
    ByteWriter record(ZoneKind.recordSize);
    // The three link texts share this filler: the letter in each position but the last, which is a
    // zero byte so that the text ends inside its field.
    QByteArray leaveAlone(zone::LinkWidth, 'A');
    leaveAlone[zone::LinkWidth - 1] = '\0';
    // Cells count from 0 in groups of four, while names count from 1: cell 5 gives 5 / 4 + 1 = 2
    // and 5 % 4 + 1 = 2, so it is called "Remote 2 button 2".
    const int cell = id - zone::FirstRemoteButton;
    return record.int32(zone::Kind, 1)
        .text(zone::Name, zone::NameWidth, QStringLiteral("Remote %1 button %2").arg(cell / 4 + 1).arg(cell % 4 + 1))
        .int32(zone::Reserved, -1)
        .bytes(zone::Lights, leaveAlone)
        .bytes(zone::Curtains, leaveAlone)
        .bytes(zone::Appliances, leaveAlone)
        .take();
}

} // namespace

// The player takes its volume from m_house, not from the parameter, which has been moved from by
// then. m_snapshots is kept as a plain pointer and used without a null check, so the store has to
// outlive the service.
HouseService::HouseService(House house, SnapshotStore *snapshots, QObject *parent)
    : QObject(parent), m_house(std::move(house)), m_snapshots(snapshots), m_player(m_house.volume)
{
    // Started before the clock below is connected, because player positions are measured on this
    // timer. They do not follow now(), so a client that sets the clock does not make a track jump.
    m_uptime.start();
    // A playing track moves on: its position is reported, and at its end the
    // next track of the play list starts.
    m_playerClock.setInterval(PlayerReportMs);
    connect(&m_playerClock, &QTimer::timeout, this, [this] {
        // A stopped player costs nothing but this test. The clock keeps running, so no other
        // method has to start or stop it when playback changes.
        if (!m_player.isPlaying())
            return;
        m_player.advance(m_house.music, m_uptime.elapsed());
        // News goes out as a signal because a timer tick answers no message and therefore has no
        // Outbox to write into. Advancing comes first, so that the report already names the next
        // track when one has just ended.
        emit playerNews(m_player.statusMessage(m_house.music, m_uptime.elapsed()));
    });
    m_playerClock.start();
    // Gives logins a correct arming picture from the start, and gives updateArmState a value to
    // compare with, so that the first change is recognised as one.
    m_armState[zone::Indoor] = computedGroupState(zone::Indoor);
    m_armState[zone::Outdoor] = computedGroupState(zone::Outdoor);
}

QDateTime HouseService::now() const
{
    // The system clock is never touched: a client's clock setting lives only in this offset. With
    // an offset of 3600, log entries, alarms and heartbeat answers are stamped one hour ahead of
    // the machine.
    return QDateTime::currentDateTime().addSecs(m_clockOffsetSecs);
}

void HouseService::log(quint8 kind, const QString &user, const QString &text)
{
    // Entries are appended in order of arrival, and sendLogPage relies on that order to count back
    // from the newest. The time is the shifted house time, so setting the clock back can leave a
    // later entry with an earlier stamp.
    m_house.log.append({now().toString(QLatin1String(TimeFormat)), user, text, kind});
    emit activity(text);
}

// Draws the pictures for alarms that were in the House already, as raiseAlarm does for new ones,
// and returns how many pictures resulted. Name and camera come from the zone's present record; for
// a zone without a record they are read from an empty one.
int HouseService::drawRecordedAlarmPictures()
{
    int drawn = 0;
    for (const AlarmEntry &a : std::as_const(m_house.alarms)) {
        const QByteArray record = m_house.zones.records.value(a.zone);
        drawn += int(m_snapshots->drawAlarm(a.time, a.zone, zonefield::name(record), zonefield::camera(record),
                                            a.missingPictures).size());
    }
    return drawn;
}

Verdict HouseService::handle(SessionState &s, const QByteArray &m, Outbox &out)
{
    const qint32 type = messageType(m);
    // A required length of 0 marks a type that is not accepted here and is ignored, whereas a
    // known type that is too short is malformed. The handlers read fields at fixed offsets without
    // checking the size again, so a new message type needs its length entered in requiredLength
    // first.
    const int required = requiredLength(type);
    if (required == 0)
        return Verdict::Ignored;
    if (m.size() < required)
        return Verdict::Malformed;
    // Login comes before the loggedIn test because it is what sets that flag. A connection may log
    // in again at any time, and the newest result replaces the old one.
    if (type == Login)
        return login(s, m, out);
    // The heartbeat is answered on any connection; everything else needs a login.
    if (type == Request && ByteReader(m).int32(request::Subcode) == request::Heartbeat)
        return request(s, m, out);
    if (!s.loggedIn)
        return Verdict::Ignored;

    switch (type) {
    case Request: return request(s, m, out);
    case Notice: return notice(s, m, out);
    case UserAdd: case UserModify: case UserDelete: return userChange(s, type, m, out);
    case ZoneAdd: case ZoneModify: case ZoneDelete:
    case DeviceAdd: case DeviceModify: case DeviceDelete:
    case SceneAdd: case SceneModify: case SceneDelete:
    case TimerSave: case RoomSave: case RoomDelete:
        return recordChange(type, m, out);
    case TerminalState: return terminalChange(m, out);
    case DeviceCommand: return deviceCommand(s, m);
    case GroupSwitch: return groupSwitch(s, m);
    case ZoneArmMap: return zoneArmMap(s, m, out);
    case TrackAdd: case TrackRemove: case FileImport: case FileDelete: return musicChange(type, m, out);
    case PlayerCommand: return playerCommand(m, out);
    case AlarmPictureChunk: return pictureRequest(m, out);
    case PhoneSettings: return phoneSettings(m, out);
    case SystemSettings: return systemSettings(m, out);
    case LogRecord: return logEntry(s, m);
    case SmsTest: return smsTest(s, m, out);
    case DataBackup: return backup(s, out);
    case DataRestore: return restore(s, out);
    default: return Verdict::Ignored;
    }
}

// ---- login and requests ----

Verdict HouseService::login(SessionState &s, const QByteArray &m, Outbox &out)
{
    const ByteReader r(m);
    const QString name = r.text(login::User, login::UserWidth);
    const QString password = r.text(login::Password, login::PasswordWidth);
    // The result starts as unknown user and is only refined when the name is found. The password
    // is compared before the enabled flag, so a disabled user with a wrong password gets the wrong
    // password result.
    qint32 result = notice::LoginUnknownUser;
    const auto found = m_house.users.constFind(name);
    if (found != m_house.users.cend()) {
        if (found->password != password)
            result = notice::LoginWrongPassword;
        else if (!found->enabled)
            result = notice::LoginDisabled;
        else
            result = found->level > 0 ? notice::LoginAdvanced : notice::LoginOrdinary;
    }
    // A refused login also clears an earlier successful one on the same connection: user and level
    // are reset, and handle then ignores everything but logins and heartbeats.
    s.loggedIn = result == notice::LoginAdvanced || result == notice::LoginOrdinary;
    s.user = s.loggedIn ? name : QString();
    s.level = s.loggedIn ? found->level : 0;
    out.reply(noticeMessage(result, 0)); // the login result is the subcode
    if (!s.loggedIn) {
        emit activity(QStringLiteral("login refused for \"%1\" from %2 (result %3)").arg(name, s.peer).arg(result));
        return Verdict::Handled;
    }
    // What a client shows right after logging in: the shared settings and the arming pictures.
    out.reply(m_house.systemSettings);
    // Sends the stored picture instead of computing it, so a state set by forceArmState is also
    // what a newly logged in client sees.
    out.reply(armState(m_armState[zone::Indoor], m_armState[zone::Outdoor]));
    log(logrecord::LoginKind, name, QStringLiteral("%1 logged in from %2").arg(name, s.peer));
    return Verdict::Handled;
}

// Answers go to the asking client alone. A list request produces one message per entry and no
// closing message, so an empty table gives no answer at all; the log pages are the exception with
// their end record. The heartbeat branch must not depend on s, as it also runs before login.
Verdict HouseService::request(SessionState &s, const QByteArray &m, Outbox &out)
{
    const ByteReader r(m);
    const qint32 argument = r.int32(request::Argument);
    // Sends a whole table as add messages, the same form a client receives when another client
    // creates a record, so it can handle both alike.
    const auto sendTable = [&](const RecordTable &table) {
        for (auto it = table.records.cbegin(); it != table.records.cend(); ++it)
            out.reply(recordMessage(table.kind->addType, *table.kind, it.key(), it.value()));
    };
    switch (r.int32(request::Subcode)) {
    case request::Users:
        for (const User &u : std::as_const(m_house.users))
            out.reply(userMessage(UserAdd, {}, {u.name, u.password, u.created, u.enabled, u.level}));
        break;
    case request::Zones: sendTable(m_house.zones); break;
    case request::Devices: sendTable(m_house.devices); break;
    case request::Scenes: sendTable(m_house.scenes); break;
    case request::Timers: sendTable(m_house.timers); break;
    case request::Rooms: sendTable(m_house.rooms); break;
    case request::AlarmRecords:
        // Walks backwards over a list that raiseAlarm appends to, so the newest alarm is sent
        // first.
        for (auto it = m_house.alarms.crbegin(); it != m_house.alarms.crend(); ++it)
            out.reply(alarmRecordReply(it->time, it->zone));
        break;
    case request::Phone: out.reply(m_house.phoneSettings); break;
    case request::LogPage: sendLogPage(argument, out); break;
    case request::Terminals:
        for (const Terminal &t : std::as_const(m_house.terminals))
            out.reply(terminalMessage({t.key, t.port, t.kind, t.status, t.user, t.password, t.reverse}));
        break;
    case request::Heartbeat:
        // When muted, the heartbeat stays unanswered but still counts as handled, so the caller
        // cannot tell it from an answered one by the verdict.
        if (!m_heartbeatMuted)
            out.reply(noticeMessage(notice::Clock, 0, now().toString(QLatin1String(TimeFormat))));
        break;
    case request::Version: out.reply(settingsResultText(m_house.version)); break;
    case request::MusicList:
        // Lists run from 0 to track::Local. A list number in that range without an entry reads as
        // an empty list, and value() does not create one for it.
        if (argument < 0 || argument > track::Local)
            return Verdict::Ignored;
        for (const QString &name : m_house.music.value(argument))
            out.reply(trackMessage(TrackAdd, argument, name));
        break;
    case request::PlayerState:
        out.reply(m_player.statusMessage(m_house.music, m_uptime.elapsed()));
        break;
    case request::Hello:
    case request::AdvancedHello:
        emit activity(QStringLiteral("%1 (%2) is ready").arg(s.user, s.peer));
        break;
    default:
        return Verdict::Ignored;
    }
    return Verdict::Handled;
}

void HouseService::sendLogPage(int page, Outbox &out) const
{
    // Newest first; every page that holds entries ends with an end-of-page
    // record, a page past the end stays empty, which ends a client's paging.
    const QList<LogEntry> &entries = m_house.log;
    // The product is taken in 64 bits, because a client chooses the page and a large number would
    // overflow an int. The int product below is reached only when it is smaller than the number of
    // entries.
    if (page < 0 || qint64(page) * LogPageSize >= entries.size())
        return;
    const int first = page * LogPageSize;
    const int last = qMin(first + LogPageSize, int(entries.size()));
    for (int i = first; i < last; ++i) {
        // Turns a position counted from the newest entry into an index. With 45 entries and, for
        // instance, 20 to a page, page 2 covers i = 40 to 44 and reads the indices 4 down to 0,
        // the oldest five.
        const LogEntry &e = entries.at(entries.size() - 1 - i);
        out.reply(logRecord(e.time, e.user, e.text, e.kind));
    }
    out.reply(logRecord({}, {}, {}, logrecord::EndOfPage));
}

// ---- notices ----

Verdict HouseService::notice(SessionState &s, const QByteArray &m, Outbox &out)
{
    const ByteReader r(m);
    const qint32 value = r.int32(notice::Value);
    switch (r.int32(notice::Subcode)) {
    case notice::TimerEditorLeft:
    case notice::TerminalWindowLeft:
        return Verdict::Handled;
    case notice::LearnCode:
        startLearning(s, value);
        return Verdict::Handled;
    case notice::AlarmCleared:
        clearAlarm(s, value, out);
        return Verdict::Handled;
    case notice::Clock:
        setClock(r.text(notice::Text, notice::TextWidth), out);
        return Verdict::Handled;
    case notice::GroupArm: {
        // Group and state share one number: 1001 is group 1 with state 1, and 0 disarms group 0. A
        // negative value such as -1 divides to group 0 but leaves the remainder -1, so the state
        // test rejects it.
        const int group = value / 1000, state = value % 1000;
        if ((group != zone::Indoor && group != zone::Outdoor) || (state != 0 && state != 1))
            return Verdict::Ignored;
        armGroup(group, state, s.user, out);
        return Verdict::Handled;
    }
    case notice::StopServer:
        log(logrecord::System, s.user, QStringLiteral("Stop requested by %1; the demo server keeps running").arg(s.user));
        out.reply(showText(QStringLiteral("The demo server keeps running")));
        return Verdict::Handled;
    case notice::ConfigWindow:
        // 2000 opens and 1000 closes the window; another value leaves the flag as it is. The flag
        // belongs to the session, so each connection reports its own window.
        if (value == 2000 || value == 1000)
            s.configWindowOpen = value == 2000;
        return Verdict::Handled;
    case notice::SceneStart:
        // Scene numbers arrive shifted by 1000, so 1003 starts scene 3. A value below 1000 gives a
        // negative id, which startScene does not find and drops.
        startScene(s, value - 1000, out);
        return Verdict::Handled;
    default:
        return Verdict::Ignored;
    }
}

void HouseService::startLearning(SessionState &s, int target)
{
    // Only zones and remote buttons learn codes; a newer request replaces an
    // older one, as there is one receiver listening for new detectors.
    if (!isZoneId(target))
        return;
    // The ticket ties the later answer to this request. It is stored both in the session and in
    // m_learning, and deliverCode addresses its answer by ticket, since it runs on an operator's
    // action and has no session at hand.
    s.learnTicket = ++m_lastLearnTicket;
    m_learning = Learning{target, s.learnTicket};
    emit activity(QStringLiteral("%1 learns a code for %2; deliver it with \"learn [hexcode]\"").arg(s.user).arg(target));
}

// Ends the pending learning request with a given code or, without one, with the next free code. A
// collision is reported to the learner and still returns success, because the delivery itself
// worked. Otherwise the learner gets the code, and for a remote button the record is stored as
// well.
ActionResult HouseService::deliverCode(std::optional<qint32> code, Outbox &out)
{
    if (!m_learning)
        return {false, QStringLiteral("no client is learning a code")};
    const Learning learning = *m_learning;
    // Cleared before the code is examined, so a taken code also uses up the request; the client
    // has to ask again before another code can be delivered.
    m_learning.reset();
    const int target = learning.target;

    // Which zone or remote button uses each code (code 0 is "none").
    QMap<qint32, int> owners;
    // The target's own code is left out of the map. Learning the same code again for the same zone
    // or button is therefore accepted and not reported as a collision with itself.
    for (auto it = m_house.zones.records.cbegin(); it != m_house.zones.records.cend(); ++it)
        if (const qint32 used = zonefield::code(*it); used != 0 && it.key() != target)
            owners.insert(used, it.key());
    if (!code) {
        // Skips 0, which means no code, and the codes in use. With m_nextCode at 5 and codes 5 and
        // 6 taken, 7 is handed out and the counter moves on to 8, so a code drawn for a zone is
        // not offered again even before the client has saved that zone.
        while (owners.contains(m_nextCode) || m_nextCode == 0)
            ++m_nextCode;
        code = m_nextCode++;
    }
    if (const auto owner = owners.constFind(*code); owner != owners.cend()) {
        // The client names the owner: a zone by its number, a remote button
        // by 7000 + its cell.
        out.toLearner(learning.ticket, noticeMessage(notice::CodeTaken, *owner));
        emit activity(QStringLiteral("code %1 for %2 is taken by %3").arg(*code, 0, 16).arg(target).arg(*owner));
        return {true, QStringLiteral("%1 taken by %2").arg(*code, 0, 16).arg(*owner)};
    }
    if (target >= zone::FirstRemoteButton) {
        // Remote buttons are stored by the server itself; zones are saved by the client.
        auto it = m_house.zones.records.find(target);
        // Remembered before the insertion, because afterwards the iterator is valid in both cases
        // and could no longer decide between an add and a modify message.
        const bool existed = it != m_house.zones.records.end();
        if (!existed)
            it = m_house.zones.records.insert(target, remoteButtonRecord(target));
        zonefield::setCode(*it, *code);
        out.broadcast(recordMessage(existed ? ZoneModify : ZoneAdd, ZoneKind, target, *it));
    }
    // The code travels as hexadecimal text of at least six digits: 0x1a2b is sent as "001a2b".
    // Padding only fills up, so a longer code is not cut.
    const QString text = QString::number(*code, 16).rightJustified(6, QLatin1Char('0'));
    out.toLearner(learning.ticket, noticeMessage(notice::LearnCode, target, text));
    emit activity(QStringLiteral("learned code %1 for %2").arg(text).arg(target));
    return {true, QStringLiteral("%1 %2").arg(text).arg(target)};
}

void HouseService::clearAlarm(SessionState &s, int zoneId, Outbox &out)
{
    // -1 clears every zone at once and is announced even when nothing was in alarm. A single zone
    // that is not in alarm ends here without news or a log entry, so a repeated click by a second
    // client leaves no trace.
    if (zoneId == -1)
        m_activeAlarms.clear();
    else if (!m_activeAlarms.remove(zoneId))
        return;
    out.broadcast(noticeMessage(notice::AlarmCleared, zoneId));
    log(logrecord::Alarm, s.user,
        zoneId == -1 ? QStringLiteral("All alarms cleared by %1").arg(s.user)
                     : QStringLiteral("Alarm of zone %1 cleared by %2").arg(zoneId + 1).arg(s.user));
    updateArmState(out);
}

void HouseService::setClock(const QString &text, Outbox &out)
{
    const QDateTime wanted = QDateTime::fromString(text, QLatin1String(TimeFormat));
    if (!wanted.isValid())
        return;
    // Only the difference is stored, in whole seconds, and it is set before the log call, so the
    // entry about the change already carries the new time. Text that does not parse in TimeFormat
    // has been dropped above.
    m_clockOffsetSecs = QDateTime::currentDateTime().secsTo(wanted);
    log(logrecord::System, {}, QStringLiteral("Clock set to %1").arg(text));
    out.broadcast(noticeMessage(notice::Clock, 0, now().toString(QLatin1String(TimeFormat))));
}

// Applies a scene's wanted states to devices and zones. Devices are switched through m_devices
// without a message to clients; zones are changed in their records and announced once at the end.
void HouseService::startScene(SessionState &s, int id, Outbox &out)
{
    const auto found = m_house.scenes.records.constFind(id);
    if (found == m_house.scenes.records.cend())
        return;
    const QByteArray &record = *found;
    const struct { int offset, base; } parts[] = {
        {scene::Lights, 0}, {scene::Curtains, 1000}, {scene::Appliances, 2000}};
    for (const auto &part : parts)
        for (int n = 0; n < scene::StateWidth - 1; ++n) {
            // Position n in a part stands for device base + n, so index 4 of the curtains is
            // device 1004. Any character but '1' and '0' leaves the device alone, and so does a
            // position without a device. The last byte of each text is its terminator and is not
            // read.
            const char state = record.at(part.offset + n);
            if ((state == '1' || state == '0') && m_house.devices.records.contains(part.base + n))
                m_devices.switchTo(part.base + n, state == '1');
        }
    bool zonesChanged = false;
    for (int n = 0; n < scene::ZoneWidth - 1; ++n) {
        const char state = record.at(scene::Zones + n);
        auto it = m_house.zones.records.find(n);
        if ((state != '1' && state != '0') || it == m_house.zones.records.end())
            continue;
        // Only indoor and outdoor zones follow a scene; zones of another class keep their state
        // even when the scene names them.
        const int zoneClass = zonefield::zoneClass(*it);
        if (zoneClass != zone::Indoor && zoneClass != zone::Outdoor)
            continue;
        zonefield::setArmed(*it, state == '1');
        zonesChanged = true;
    }
    log(logrecord::System, s.user, QStringLiteral("Scene \"%1\" started by %2")
            .arg(ByteReader(record).text(scene::Name, scene::NameWidth), s.user));
    if (zonesChanged)
        sendArmingNews(out);
}

// ---- arming ----

quint8 HouseService::computedGroupState(int group) const
{
    // 0 no zones in the group, 1 all armed, 2 partly armed, 3 disarmed,
    // 4 a zone of the group is in alarm.
    int zones = 0, armed = 0;
    bool alarm = false;
    for (auto it = m_house.zones.records.cbegin(); it != m_house.zones.records.cend(); ++it) {
        // The zone table also holds the remote buttons, whose ids start above the real zones. They
        // must not count as zones of a group.
        if (it.key() >= zone::Count || zonefield::zoneClass(*it) != group)
            continue;
        ++zones;
        armed += zonefield::armed(*it) ? 1 : 0;
        alarm = alarm || m_activeAlarms.contains(it.key());
    }
    if (zones == 0)
        return 0;
    // Alarm is tested before the arming counts, so one zone in alarm hides how many are armed.
    // Without an alarm, three zones with one armed give 2, with three armed 1, with none armed 3.
    if (alarm)
        return 4;
    return armed == zones ? 1 : armed > 0 ? 2 : 3;
}

void HouseService::updateArmState(Outbox &out)
{
    const quint8 indoor = computedGroupState(zone::Indoor), outdoor = computedGroupState(zone::Outdoor);
    // Compares with the picture last sent and stays silent when nothing changed, so callers may
    // use this after any change that might matter. sendArmingNews is the counterpart that reports
    // in every case.
    if (indoor == m_armState[zone::Indoor] && outdoor == m_armState[zone::Outdoor])
        return;
    m_armState[zone::Indoor] = indoor;
    m_armState[zone::Outdoor] = outdoor;
    out.broadcast(armState(indoor, outdoor));
}

// Sends the group picture and the map of single zones together. Both are needed after zones were
// switched, because swapping which of two zones is armed changes the map while the group stays at
// partly armed.
void HouseService::sendArmingNews(Outbox &out)
{
    m_armState[zone::Indoor] = computedGroupState(zone::Indoor);
    m_armState[zone::Outdoor] = computedGroupState(zone::Outdoor);
    out.broadcast(armState(m_armState[zone::Indoor], m_armState[zone::Outdoor]));
    out.broadcast(proto::zoneArmMap(m_house.armedMap()));
}

// Shared by the client notice and the operator; an empty name in by is logged as the operator. The
// check is repeated here because the operator's numbers do not pass through notice.
ActionResult HouseService::armGroup(int group, int state, const QString &by, Outbox &out)
{
    if ((group != zone::Indoor && group != zone::Outdoor) || (state != 0 && state != 1))
        return {false, QStringLiteral("group is 0 (indoor) or 1 (outdoor), state 0 or 1")};
    int count = 0;
    for (auto it = m_house.zones.records.begin(); it != m_house.zones.records.end(); ++it)
        if (it.key() < zone::Count && zonefield::zoneClass(*it) == group) {
            zonefield::setArmed(*it, state == 1);
            ++count;
        }
    // The same packing that notice takes apart: group 1 with state 1 is sent as 1001. It goes out
    // even when the group has no zones, before the resulting picture and map.
    out.broadcast(noticeMessage(notice::GroupArm, group * 1000 + state));
    sendArmingNews(out);
    log(logrecord::System, by, QStringLiteral("%1 zones %2 by %3").arg(groupName(group),
        state ? QStringLiteral("armed") : QStringLiteral("disarmed"), by.isEmpty() ? QStringLiteral("operator") : by));
    return {true, QStringLiteral("%1 %2 zones").arg(groupName(group)).arg(count)};
}

// Overrides the group picture only; no zone is armed or disarmed. The values last until
// updateArmState or sendArmingNews next computes the picture from the zones. Bytes beyond the
// computed states 0 to 4 are allowed as well.
ActionResult HouseService::forceArmState(int indoor, int outdoor, Outbox &out)
{
    if (indoor < 0 || indoor > 255 || outdoor < 0 || outdoor > 255)
        return {false, QStringLiteral("states are bytes")};
    m_armState[zone::Indoor] = quint8(indoor);
    m_armState[zone::Outdoor] = quint8(outdoor);
    out.broadcast(armState(quint8(indoor), quint8(outdoor)));
    return {true, QStringLiteral("%1 %2").arg(indoor).arg(outdoor)};
}

Verdict HouseService::zoneArmMap(SessionState &s, const QByteArray &m, Outbox &out)
{
    // Only indoor and outdoor zones take the wanted state; permanent and
    // disabled zones keep theirs.
    for (auto it = m_house.zones.records.begin(); it != m_house.zones.records.end(); ++it) {
        const int zoneClass = zonefield::zoneClass(*it);
        // The map has one byte per zone, found by adding the zone id to ZoneMapFirst, and any
        // value but 0 arms. The id test comes first, because a remote button's id would index far
        // beyond the map.
        if (it.key() < zone::Count && (zoneClass == zone::Indoor || zoneClass == zone::Outdoor))
            zonefield::setArmed(*it, m.at(ZoneMapFirst + it.key()) != 0);
    }
    sendArmingNews(out);
    log(logrecord::System, s.user, QStringLiteral("Zones armed one by one by %1").arg(s.user));
    return Verdict::Handled;
}

// ---- alarms (operator) ----

ActionResult HouseService::raiseAlarm(int zoneId, Outbox &out)
{
    if (zoneId < 0 || zoneId >= zone::Count)
        return {false, QStringLiteral("zones are 0 to 63")};
    // The zone need not exist: a missing one gives an empty record, and the alarm is still
    // recorded and announced. The trimmed() below removes the blank that an empty name leaves at
    // the end of the log text.
    const QByteArray record = m_house.zones.records.value(zoneId);
    const QString time = now().toString(QLatin1String(TimeFormat));
    const QString name = zonefield::name(record);
    m_house.alarms.append({time, zoneId});
    // Has to happen before updateArmState, which finds the alarm only through this map. A second
    // alarm in the same zone replaces the time here but adds another entry to the alarm list.
    m_activeAlarms.insert(zoneId, time);
    const QStringList pictures = m_snapshots->drawAlarm(time, zoneId, name, zonefield::camera(record));
    log(logrecord::Alarm, QStringLiteral("system"),
        QStringLiteral("Alarm in zone %1 %2").arg(zoneId + 1).arg(name).trimmed());

    out.broadcast(noticeMessage(notice::Alarm, zoneId, time));
    out.toConfigWindows(noticeMessage(notice::ConfigWindow, zoneId));
    updateArmState(out);
    // The first chunk of each snapshot; clients ask for the rest themselves.
    for (const QString &picture : pictures) {
        QByteArray data;
        // A picture that cannot be read is skipped, and the alarm itself is not affected. A client
        // that wants more than this first piece asks from chunk 1 on, which pictureRequest
        // answers.
        if (m_snapshots->read(picture, &data))
            out.broadcast(pictureChunk(picture, 0, data.left(ChunkSize)));
    }
    return {true, QStringLiteral("%1 %2 %3").arg(zoneId).arg(time, pictures.join(QLatin1Char(' ')))};
}

// Unlike clearAlarm, this announces the end even when the zone was not in alarm, and it writes no
// log entry. The alarm stays in the list of recorded alarms.
ActionResult HouseService::endAlarm(int zoneId, Outbox &out)
{
    if (zoneId < 0 || zoneId >= zone::Count)
        return {false, QStringLiteral("zones are 0 to 63")};
    m_activeAlarms.remove(zoneId);
    out.broadcast(noticeMessage(notice::AlarmEnded, zoneId));
    updateArmState(out);
    return {true, QString::number(zoneId)};
}

ActionResult HouseService::setTerminalStatus(const QString &key, int status, Outbox &out)
{
    auto it = m_house.terminals.find(key);
    if (it == m_house.terminals.end())
        return {false, QStringLiteral("no terminal \"%1\"").arg(key)};
    if (status < 0 || status > 65534)
        return {false, QStringLiteral("status is 0 to 65534")};
    it->status = quint16(status);
    out.broadcast(terminalMessage({it->key, it->port, it->kind, it->status, it->user, it->password, it->reverse}));
    return {true, QStringLiteral("%1 %2").arg(key).arg(status)};
}

ActionResult HouseService::broadcastText(const QString &text, Outbox &out)
{
    out.broadcast(proto::showText(text));
    return {true, text};
}

ActionResult HouseService::describeDevice(int id) const
{
    const auto found = m_house.devices.records.constFind(id);
    if (found == m_house.devices.records.cend())
        return {false, QStringLiteral("no device %1").arg(id)};
    return {true, QStringLiteral("%1 %2: %3").arg(id).arg(devicefield::name(*found), m_devices.describe(id))};
}

ActionResult HouseService::renameRecord(const QString &table, int id, const QString &name, Outbox &out)
{
    const bool zones = table == QLatin1String("zone");
    if (!zones && table != QLatin1String("device"))
        return {false, QStringLiteral("rename a zone or a device")};
    RecordTable &records = zones ? m_house.zones : m_house.devices;
    const auto found = records.records.find(id);
    if (found == records.records.end())
        return {false, QStringLiteral("no %1 %2").arg(table).arg(id)};
    const int width = zones ? zone::NameWidth : device::NameWidth;
    if (name.isEmpty() || !fitsField(name, width))
        return {false, QStringLiteral("a name of 1 to %1 bytes").arg(width - 1)};
    ByteWriter record(int(found->size()));
    record.bytes(0, *found).text(zones ? zone::Name : device::Name, width, name);
    *found = record.take();
    out.broadcast(recordMessage(records.kind->modifyType, *records.kind, id, *found));
    emit activity(QStringLiteral("%1 %2 renamed %3").arg(table).arg(id).arg(name));
    return {true, QStringLiteral("%1 %2 %3").arg(table).arg(id).arg(name)};
}

ActionResult HouseService::addLogRecord(const QString &text)
{
    if (text.isEmpty() || !fitsField(text, logrecord::TextWidth))
        return {false, QStringLiteral("a text of 1 to %1 bytes").arg(logrecord::TextWidth - 1)};
    log(logrecord::System, QStringLiteral("system"), text);
    return {true, text};
}

// ---- table changes ----

RecordTable *HouseService::tableFor(qint32 type)
{
    // Finds a table by comparing the message type with the types of its kind. recordChange uses
    // the result at once, so a type that handle routes there must belong to one of these kinds.
    for (RecordTable *table : {&m_house.zones, &m_house.devices, &m_house.scenes, &m_house.timers, &m_house.rooms})
        if (type == table->kind->addType || type == table->kind->modifyType || type == table->kind->deleteType)
            return table;
    return nullptr;
}

// One path for the five record tables. It checks the id by the rules of the table, then removes or
// stores the raw record and repeats the change to the clients. An add for an existing id simply
// replaces the record, and a modify for a missing one creates it.
Verdict HouseService::recordChange(qint32 type, const QByteArray &m, Outbox &out)
{
    RecordTable *table = tableFor(type);
    const RecordKind &kind = *table->kind;
    const int id = ByteReader(m).int32(kind.idOffset());
    const bool validId = table == &m_house.zones ? isZoneId(id)
                       : table == &m_house.devices ? isDeviceId(id)
                       : table == &m_house.scenes ? id >= 0 && id <= MaxSceneId
                       : table == &m_house.timers ? isTimerId(id)
                       : id >= 0 && id <= 65535; // rooms: GroupSwitch carries the id in 16 bits
    if (!validId)
        return Verdict::Ignored;

    const QByteArray record = m.mid(HeaderSize, kind.recordSize);
    // A timer saved without any time is a deleted timer.
    const bool deletion = type == kind.deleteType || (table == &m_house.timers && allTimesEmpty(record));
    if (deletion) {
        // Removing something that is not there is ignored, so clients get no deletion news for an
        // unknown id. This also covers an empty timer that was never saved.
        if (!table->records.remove(id))
            return Verdict::Ignored;
        if (table == &m_house.devices)
            m_devices.forget(id);
        // The room's record is already gone here, but its deletion is broadcast only below, after
        // the devices have been announced.
        if (table == &m_house.rooms)
            deleteDevicesOfRoom(id, out);
        out.broadcast(recordMessage(kind.deleteType, kind, id, QByteArray(kind.recordSize, '\0')));
    } else {
        table->records.insert(id, record);
        out.broadcast(recordMessage(type, kind, id, record));
    }
    emit activity(QStringLiteral("%1 %2 %3").arg(QLatin1String(kind.name)).arg(id)
                      .arg(deletion ? QStringLiteral("deleted") : QStringLiteral("saved")));
    // Adding or deleting a zone, or changing its class or arming, can alter a group's state. The
    // comparison inside keeps an edit of the name alone from producing arming news.
    if (table == &m_house.zones)
        updateArmState(out);
    return Verdict::Handled;
}

void HouseService::deleteDevicesOfRoom(int roomId, Outbox &out)
{
    // The room's devices go with it, each told to the clients before the
    // room itself.
    const RecordKind &kind = *m_house.devices.kind;
    // Works on a copy of the ids, because records are removed inside the loop and an iterator over
    // the table would not survive that.
    const QList<int> ids = m_house.devices.records.keys();
    for (int id : ids) {
        if (devicefield::room(m_house.devices.records.value(id)) != roomId)
            continue;
        m_house.devices.records.remove(id);
        m_devices.forget(id);
        out.broadcast(recordMessage(kind.deleteType, kind, id, QByteArray(kind.recordSize, '\0')));
        emit activity(QStringLiteral("device %1 deleted with room %2").arg(id).arg(roomId));
    }
}

// Adds, changes or deletes a user under three rules: names are unique, a protected administrator
// (level 2) cannot be deleted or demoted, and an administrator remains. A refusal is sent to the
// asking client as text and changes nothing.
Verdict HouseService::userChange(SessionState &s, qint32 type, const QByteArray &m, Outbox &out)
{
    const QString oldName = ByteReader(m).text(user::OldName, user::Width);
    UserFields fields = readUser(m);
    const auto refuse = [&](const QString &why) {
        out.reply(showText(why));
        return Verdict::Handled;
    };

    if (type == UserDelete) {
        const auto found = m_house.users.constFind(oldName);
        if (found == m_house.users.cend())
            return Verdict::Ignored;
        if (found->level == 2)
            return refuse(QStringLiteral("A protected administrator cannot be deleted"));
        if (found->level > 0 && m_house.administratorCount(oldName) == 0)
            return refuse(QStringLiteral("The last administrator cannot be deleted"));
        // The copy is needed because the removal below ends the life of the entry that found
        // points to, while the broadcast still needs its fields.
        const User gone = *found;
        m_house.users.remove(oldName);
        out.broadcast(userMessage(UserDelete, oldName, {gone.name, gone.password, gone.created, gone.enabled, gone.level}));
        log(logrecord::System, s.user, QStringLiteral("User %1 deleted by %2").arg(oldName, s.user));
        return Verdict::Handled;
    }

    if (fields.name.isEmpty() || fields.level < 0 || fields.level > 2)
        return refuse(QStringLiteral("Invalid user"));
    if (type == UserAdd) {
        // Users are stored under their names, so an insertion without this test would overwrite
        // the existing user instead of adding one.
        if (m_house.users.contains(fields.name))
            return refuse(QStringLiteral("User %1 already exists").arg(fields.name));
        if (fields.level == 2)
            fields.level = 1; // protected administrators come only with the house
        if (fields.created.isEmpty())
            fields.created = now().toString(QLatin1String(TimeFormat));
        m_house.users.insert(fields.name, {fields.name, fields.password, fields.created, fields.enabled, fields.level});
        out.broadcast(userMessage(UserAdd, {}, fields));
        log(logrecord::System, s.user, QStringLiteral("User %1 added by %2").arg(fields.name, s.user));
        return Verdict::Handled;
    }

    // UserModify
    const auto found = m_house.users.constFind(oldName);
    if (found == m_house.users.cend())
        return refuse(QStringLiteral("No user %1").arg(oldName));
    if (fields.name != oldName && m_house.users.contains(fields.name))
        return refuse(QStringLiteral("User %1 already exists").arg(fields.name));
    if (found->level == 2) {
        fields.level = 2; // a protected administrator stays enabled and protected
        fields.enabled = true;
    } else if (fields.level == 2) {
        fields.level = 1;
    }
    // Only a change that takes away administrator rights, by level 0 or by disabling, needs this
    // test. It comes after the level corrections above, so a protected administrator has been
    // restored to level 2 and enabled by now and passes.
    if (found->level > 0 && (fields.level == 0 || !fields.enabled)
        && m_house.administratorCount(oldName) == 0)
        return refuse(QStringLiteral("The last administrator must stay an enabled administrator"));
    // The creation time belongs to the server and is copied before the old entry is removed, as
    // found is no longer valid afterwards. Removing and inserting, instead of editing in place,
    // lets a rename move the user to the new key.
    fields.created = found->created;
    m_house.users.remove(oldName);
    m_house.users.insert(fields.name, {fields.name, fields.password, fields.created, fields.enabled, fields.level});
    out.broadcast(userMessage(UserModify, oldName, fields));
    log(logrecord::System, s.user, QStringLiteral("User %1 changed by %2").arg(fields.name, s.user));
    return Verdict::Handled;
}

// Saves a network terminal, or deletes it when the port is 0. Status is decided here and not taken
// from the message, so a client cannot report a terminal as connected.
Verdict HouseService::terminalChange(const QByteArray &m, Outbox &out)
{
    TerminalFields t = readTerminal(m);
    if (t.key.isEmpty())
        return Verdict::Ignored;
    const auto existing = m_house.terminals.constFind(t.key);
    if (t.port == 0) {
        if (existing == m_house.terminals.cend())
            return Verdict::Ignored;
        if (existing->isLocal()) {
            out.reply(showText(QStringLiteral("A local device cannot be deleted")));
            return Verdict::Handled;
        }
        // Kind and status are filled in from the server's side before the entry is removed, so the
        // deletion news describes the terminal that was stored and not what the client happened to
        // send.
        t.kind = existing->kind;
        t.status = 0;
        m_house.terminals.remove(t.key);
        out.broadcast(terminalMessage(t));
        emit activity(QStringLiteral("terminal %1 deleted").arg(t.key));
        return Verdict::Handled;
    }
    if (t.kind > terminal::Camera)
        return Verdict::Ignored;
    // Cameras answer at once; other network terminals start out connecting.
    t.status = t.kind == terminal::Camera ? 1 : existing != m_house.terminals.cend() ? existing->status : 0;
    // Replaces the whole entry under its key. A terminal that is not a camera keeps its earlier
    // status through an edit, so changing its password does not make it look disconnected.
    m_house.terminals.insert(t.key, {t.key, t.port, t.kind, t.status, t.user, t.password, t.reverse});
    out.broadcast(terminalMessage(t));
    emit activity(QStringLiteral("terminal %1 saved").arg(t.key));
    return Verdict::Handled;
}

// ---- devices ----

QString HouseService::deviceLabel(int id) const
{
    // A missing device reads as an empty record, whose name is empty too, so log texts fall back
    // to the number.
    const QString name = devicefield::name(m_house.devices.records.value(id));
    return name.isEmpty() ? QStringLiteral("device %1").arg(id) : name;
}

std::optional<HouseService::RemoteKey> HouseService::remoteKeyOf(int code) const
{
    // code = 5000 + 2000 x category + 18 x number + key, with keys 0 to 23:
    // the numbers overlap, so a code is read as the first device with a
    // remote (every curtain, appliances of any kind but 7) it can stand for,
    // the smallest key first.
    constexpr int kLastKey = 23;
    for (int category = device::Curtains; category <= device::Appliances; ++category) {
        // What remains is 18 x number + key. Code 7020 leaves 20 for category 1: key 2 gives
        // device 1001 and key 20 gives device 1000. The smaller key is tried first, so 1000 is
        // chosen only if 1001 does not exist. A code below the category's base leaves a negative
        // rest, and the key loop does not run.
        const int rest = code - command::RemoteCodeBase - 2000 * category;
        for (int key = 0; key <= kLastKey && key <= rest; ++key) {
            if ((rest - key) % 18 != 0)
                continue;
            const int number = (rest - key) / 18;
            // Numbers above 999 would run into the ids of the next category, as the id is category
            // x 1000 + number.
            if (number > 999)
                continue;
            const int id = category * 1000 + number;
            const auto found = m_house.devices.records.constFind(id);
            if (found == m_house.devices.records.cend())
                continue;
            if (category == device::Appliances && devicefield::kind(*found) == 7)
                continue;
            return RemoteKey{id, key};
        }
    }
    return std::nullopt;
}

Verdict HouseService::deviceCommand(SessionState &s, const QByteArray &m)
{
    const ByteReader r(m);
    const int action = r.byte(command::Action);
    const qint32 target = r.int32(command::Target);
    const QString transceiver = r.text(command::Transceiver, command::TransceiverWidth);
    // Switching off doubles as sending a remote code when the target is at or above the base. This
    // has to be decided before the device lookup, since such a number is a code and not a device
    // id.
    if (action == command::Off && target >= command::RemoteCodeBase) {
        const std::optional<RemoteKey> key = remoteKeyOf(target);
        if (key)
            m_devices.pressKey(key->device, key->key);
        // A code that fits no device is logged and handled all the same; it just presses no key.
        log(logrecord::System, s.user,
            key ? QStringLiteral("Remote code %1 sent: %2, key %3").arg(target).arg(deviceLabel(key->device)).arg(key->key)
                : QStringLiteral("Remote code %1 sent").arg(target));
        return Verdict::Handled;
    }
    const auto found = m_house.devices.records.constFind(target);
    if (found == m_house.devices.records.cend())
        return Verdict::Ignored;
    // An empty state text means that the action does not apply to this device. It is then ignored
    // without a log entry, so the log shows only commands that had an effect to report.
    const QString state = m_devices.apply(target, *found, action);
    if (state.isEmpty())
        return Verdict::Ignored;
    log(logrecord::System, s.user, QStringLiteral("%1%2: %3").arg(deviceLabel(target),
        transceiver.isEmpty() ? QString() : QStringLiteral(" (test via %1)").arg(transceiver), state));
    return Verdict::Handled;
}

Verdict HouseService::groupSwitch(SessionState &s, const QByteArray &m)
{
    const ByteReader r(m);
    const int roomId = r.uint16(groupswitch::Room);
    const bool on = r.byte(groupswitch::On) != 0;
    const int category = r.byte(groupswitch::Category);
    if (category > device::Appliances)
        return Verdict::Ignored;
    int count = 0;
    // The thousands of a device id are its category: 2004 / 1000 = 2. Switching leaves the device
    // records untouched, so the iteration stays valid, and a room without matching devices is
    // logged with a count of 0.
    for (auto it = m_house.devices.records.cbegin(); it != m_house.devices.records.cend(); ++it)
        if (it.key() / 1000 == category && devicefield::room(*it) == roomId) {
            m_devices.switchTo(it.key(), on);
            ++count;
        }
    const QString roomName = ByteReader(m_house.rooms.records.value(roomId)).text(room::Name, room::NameWidth);
    log(logrecord::System, s.user, QStringLiteral("%1: %2 devices switched %3").arg(roomName).arg(count)
            .arg(on ? QStringLiteral("on") : QStringLiteral("off")));
    return Verdict::Handled;
}

// ---- music ----

Verdict HouseService::musicChange(qint32 type, const QByteArray &m, Outbox &out)
{
    const ByteReader r(m);
    const qint32 list = r.int32(track::List);
    const QString name = r.text(track::Name, track::NameWidth);
    if (name.isEmpty())
        return Verdict::Ignored;
    QMap<int, QStringList> &music = m_house.music;
    switch (type) {
    case TrackAdd:
        if (list < 0 || list > track::LastPlayList)
            return Verdict::Ignored;
        // A play list may hold the same track more than once. TrackRemove takes out one occurrence
        // per message, so a track added twice has to be removed twice.
        music[list].append(name);
        out.broadcast(trackMessage(TrackAdd, list, name));
        break;
    case TrackRemove:
        if (list < 0 || list > track::LastPlayList || !music[list].removeOne(name))
            return Verdict::Ignored;
        out.broadcast(trackMessage(TrackRemove, list, name));
        break;
    case FileImport:
        // Copies a file of the removable medium into the local files.
        if (!music[track::Removable].contains(name)) {
            out.reply(showText(QStringLiteral("No such file: %1").arg(name)));
            return Verdict::Handled;
        }
        // Importing a file that is already local is handled without news, which keeps the local
        // list free of duplicates from this path.
        if (!music[track::Local].contains(name)) {
            music[track::Local].append(name);
            out.broadcast(trackMessage(FileImport, track::Local, name));
        }
        break;
    case FileDelete:
        // Only the two file lists take this message; play lists are changed through TrackRemove. A
        // play list that names the deleted file is left as it is.
        if ((list != track::Removable && list != track::Local) || !music[list].removeOne(name))
            return Verdict::Ignored;
        out.broadcast(trackMessage(FileDelete, list, name));
        break;
    }
    return Verdict::Handled;
}

Verdict HouseService::playerCommand(const QByteArray &m, Outbox &out)
{
    const ByteReader r(m);
    const qint32 command = r.int32(player::Command);
    // The player decides whether the command changes anything. If not, no news goes out, but the
    // message still counts as handled.
    if (!m_player.apply(r.int32(player::Target), r.int32(player::Argument), command, m_house.music,
                        m_uptime.elapsed()))
        return Verdict::Handled;
    // A volume change is announced by its own short message with the volume the player now has,
    // not the number asked for. Other commands can change track, position or state, so they send
    // the full status.
    if (command == player::Volume)
        out.broadcast(proto::playerCommand(1, m_player.volume(), player::Volume));
    else
        out.broadcast(m_player.statusMessage(m_house.music, m_uptime.elapsed()));
    return Verdict::Handled;
}

// ---- pictures, settings, log ----

Verdict HouseService::pictureRequest(const QByteArray &m, Outbox &out)
{
    const ByteReader r(m);
    const QString name = r.text(picture::Name, picture::NameWidth);
    const qint32 chunk = r.int32(picture::Chunk);
    QByteArray data;
    const bool found = m_snapshots->read(name, &data);
    // Calculated in 64 bits, so a high chunk number cannot overflow into a valid offset. For a
    // picture of exactly two chunks, chunk 2 has an offset equal to the size and gets the finished
    // mark.
    const qint64 offset = qint64(chunk) * ChunkSize;
    // Chunk 0 always exists (possibly empty); any chunk past the data, of a
    // picture that does not exist or under a name outside the picture folder
    // ends the transfer.
    if (!found || chunk < 0 || (chunk > 0 && offset >= data.size())) {
        if (!found)
            emit activity(QStringLiteral("picture \"%1\" refused").arg(name));
        out.reply(pictureChunk(name, picture::Finished, {}));
        return Verdict::Handled;
    }
    out.reply(pictureChunk(name, chunk, data.mid(offset, ChunkSize)));
    return Verdict::Handled;
}

Verdict HouseService::phoneSettings(const QByteArray &m, Outbox &out)
{
    // Stored as a complete message, ready to be sent again as it is. A longer message is cut to
    // the fixed length, and the length field at offset 4 is rewritten to match.
    m_house.phoneSettings = ByteWriter(phone::Length).bytes(0, m.left(phone::Length)).int32(4, phone::Length).take();
    out.broadcast(m_house.phoneSettings);
    emit activity(QStringLiteral("phone settings saved"));
    return Verdict::Handled;
}

Verdict HouseService::systemSettings(const QByteArray &m, Outbox &out)
{
    const ByteReader current(m_house.systemSettings);
    ByteWriter stored(settings::Length);
    // Built as a new message while the old settings can still be read through current, because the
    // two server texts have to be carried over before m_house.systemSettings is replaced.
    stored.bytes(0, m.left(settings::Length)).int32(4, settings::Length);
    // Raises a repeat value that is too small to the minimum instead of refusing the whole
    // message. The broadcast then shows the sender the value really stored.
    if (ByteReader(m).int32(settings::Repeat) < settings::MinimumRepeat)
        stored.int32(settings::Repeat, settings::MinimumRepeat);
    // The two texts are the server's own; clients only return them.
    stored.text(settings::Text1, settings::Text1Width, current.text(settings::Text1, settings::Text1Width))
        .text(settings::Text2, settings::Text2Width, current.text(settings::Text2, settings::Text2Width));
    m_house.systemSettings = stored.take();
    out.broadcast(m_house.systemSettings);
    emit activity(QStringLiteral("system settings saved"));
    return Verdict::Handled;
}

Verdict HouseService::logEntry(SessionState &s, const QByteArray &m)
{
    const ByteReader r(m);
    const quint8 kind = r.byte(logrecord::Kind);
    const QString user = r.text(logrecord::User, logrecord::Width);
    // A kind above System is stored as System, and an empty user name is replaced by the session's
    // user. The time is the server's own, as log stamps the entry on arrival.
    log(kind <= logrecord::System ? kind : logrecord::System, user.isEmpty() ? s.user : user,
        r.text(logrecord::Text, logrecord::TextWidth));
    return Verdict::Handled;
}

Verdict HouseService::smsTest(SessionState &s, const QByteArray &m, Outbox &out)
{
    const QString destination = ByteReader(m).text(sms::Destination, sms::DestinationWidth);
    // Points into the terminal table, which nothing changes before the last use. With several GSM
    // servers the last one in the table decides the answer. No SMS leaves the program; only the
    // text of the answer depends on the status.
    const Terminal *gsm = nullptr;
    for (const Terminal &t : std::as_const(m_house.terminals))
        if (t.kind == terminal::GsmServer)
            gsm = &t;
    QString answer;
    if (!gsm)
        answer = QStringLiteral("No GSM server to send the test SMS");
    else if (gsm->status == 2)
        answer = QStringLiteral("GSM server has no SIM card");
    else if (gsm->status != 1)
        answer = QStringLiteral("GSM server is not connected");
    else
        answer = QStringLiteral("Test SMS sent to %1").arg(destination);
    log(logrecord::System, s.user, QStringLiteral("Test SMS to %1: %2").arg(destination, answer));
    out.reply(showText(answer));
    return Verdict::Handled;
}

Verdict HouseService::backup(SessionState &s, Outbox &out)
{
    // There is one backup, held in memory, and a newer one replaces it. It copies the whole House,
    // including parts such as the log that restore later takes from the running House instead.
    m_backup = m_house;
    log(logrecord::System, s.user, QStringLiteral("Settings backed up by %1").arg(s.user));
    out.reply(showText(QStringLiteral("Backup completed")));
    return Verdict::Handled;
}

Verdict HouseService::restore(SessionState &s, Outbox &out)
{
    if (!m_backup) {
        out.reply(showText(QStringLiteral("No backup to restore")));
        return Verdict::Handled;
    }
    // Clients learn the restored configuration as ordinary news: deletions for
    // what the backup lacks, saves for everything it holds.
    House restored = *m_backup;
    // These three come from the running House, so a restore does not drop log entries and alarms
    // written since the backup. restored is itself a copy, so the same backup can be restored more
    // than once.
    restored.log = m_house.log;
    restored.alarms = m_house.alarms;
    restored.music = m_house.music; // music files are not settings
    for (const User &u : std::as_const(m_house.users))
        if (!restored.users.contains(u.name))
            out.broadcast(userMessage(UserDelete, u.name, {u.name, u.password, u.created, u.enabled, u.level}));
    for (const User &u : std::as_const(restored.users))
        out.broadcast(userMessage(UserAdd, {}, {u.name, u.password, u.created, u.enabled, u.level}));
    // Pairs each present table with its saved one. The comparison needs the old content, so
    // m_house may be replaced only after the broadcasts below.
    const QList<QPair<RecordTable *, RecordTable *>> tables = {
        {&m_house.zones, &restored.zones}, {&m_house.devices, &restored.devices},
        {&m_house.scenes, &restored.scenes}, {&m_house.timers, &restored.timers},
        {&m_house.rooms, &restored.rooms}};
    for (const auto &[current, saved] : tables) {
        const RecordKind &kind = *current->kind;
        // Deletions of a table go out before its saves. Records found on both sides are sent again
        // even if they are equal, which is simpler than comparing and leaves the clients with the
        // same result.
        for (auto it = current->records.cbegin(); it != current->records.cend(); ++it)
            if (!saved->records.contains(it.key()))
                out.broadcast(recordMessage(kind.deleteType, kind, it.key(), QByteArray(kind.recordSize, '\0')));
        for (auto it = saved->records.cbegin(); it != saved->records.cend(); ++it)
            out.broadcast(recordMessage(kind.addType, kind, it.key(), it.value()));
    }
    // Port 0 marks a deleted terminal, the same convention that terminalChange follows for
    // messages from clients.
    for (const Terminal &t : std::as_const(m_house.terminals))
        if (!restored.terminals.contains(t.key))
            out.broadcast(terminalMessage({t.key, 0, t.kind, 0, {}, {}, false}));
    for (const Terminal &t : std::as_const(restored.terminals))
        out.broadcast(terminalMessage({t.key, t.port, t.kind, t.status, t.user, t.password, t.reverse}));
    out.broadcast(restored.phoneSettings);
    out.broadcast(restored.systemSettings);
    m_house = std::move(restored);
    // Has to follow the replacement, because both the group picture and the zone map are computed
    // from m_house. The log entry comes after it too; written earlier into the old House, it would
    // be lost with it.
    sendArmingNews(out);
    log(logrecord::System, s.user, QStringLiteral("Settings restored by %1").arg(s.user));
    out.reply(showText(QStringLiteral("Restore completed")));
    return Verdict::Handled;
}

} // namespace homesim
