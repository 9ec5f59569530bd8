#include "link/InboundDispatch.h"

#include "link/AlarmSnapshots.h"

#include "clock/ClientClock.h"
#include "link/Client.h"
#include "link/MainWindowHooks.h"
#include "runtime/Logging.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <algorithm>

namespace home {

namespace {

using wire::MessageType;

// The alarm sound, relative to the program directory.
constexpr char kAlarmSound[] = "sound/alarm1.mp3";
// Remote numbers up to this one are wireless alarm remotes, above it the
// buttons of four-button remotes (from kRemoteButtonBase on).
constexpr int kLastAlarmRemote = 1000;

// A free function has no class context for translation, so the context is given by hand. It has to
// match the context name in the translation files, or the untranslated source text is shown.
QString tr(const char *text)
{
    return QCoreApplication::translate("home::InboundDispatch", text);
}

} // namespace

// Keeps a reference to the link, which owns this object and so outlives it. The windows are not
// looked up here, because hooks can be set on the link later.
InboundDispatch::InboundDispatch(CClient &link, const QString &programDirectory)
    : m_link(link)
    , m_pictures(programDirectory)
{
}

// Asks the link on each call instead of keeping the reference: SetMainWindow may replace the hooks
// during the life of this object.
MainWindowHooks &InboundDispatch::hooks() const
{
    return m_link.mainWindow();
}

// Builds the warning from translated pieces and a number counted from 1. Value 0 gives wireless
// alarm 1 and value 1000 gives wireless alarm 1001; above that, a value equal to kRemoteButtonBase
// gives 4-button 1.
QString InboundDispatch::codeTakenText(int value)
{
    QString text = tr("Wireless code has been occupied by");
    if (value <= kLastAlarmRemote)
        text += tr("Wireless alarm ") + QString::number(value + 1);
    else
        text += tr("4-button ") + QString::number(static_cast<qint64>(value) - (wire::kRemoteButtonBase - 1));
    text += tr("remote!");
    return text;
}

bool InboundDispatch::Dispatch(const char *message, int length)
{
    const std::optional<wire::Header> header = wire::readHeader(message, length);
    if (!header)
        return false;
    // Only the bytes the header claims belong to this message.
    length = wire::messageExtent(message, length);
    qCDebug(lcDispatch) << "message" << header->type << "of" << length << "bytes";

    switch (static_cast<MessageType>(header->type)) {
    case MessageType::TerminalState:
        terminalState(message, length);
        return true;
    case MessageType::Notice:
        if (const auto m = wire::readMessage<wire::Notice>(message, length))
            notice(*m);
        return true;
    case MessageType::UserAdd:
    case MessageType::UserDelete:
    case MessageType::UserModify:
        if (const auto m = wire::readMessage<wire::UserMessage>(message, length))
            userMessage(static_cast<MessageType>(header->type), *m);
        return true;
    case MessageType::ZoneAdd:
    case MessageType::ZoneModify:
    case MessageType::ZoneDelete:
        if (const auto m = wire::readMessage<wire::ZoneMessage>(message, length))
            zoneMessage(static_cast<MessageType>(header->type), *m);
        return true;
    case MessageType::DeviceAdd:
    case MessageType::DeviceModify:
    case MessageType::DeviceDelete:
        if (const auto m = wire::readMessage<wire::DeviceMessage>(message, length))
            deviceMessage(static_cast<MessageType>(header->type), *m);
        return true;
    case MessageType::SceneAdd:
    case MessageType::SceneModify:
    case MessageType::SceneDelete:
        if (const auto m = wire::readMessage<wire::SceneMessage>(message, length))
            sceneMessage(static_cast<MessageType>(header->type), *m);
        return true;
    case MessageType::TimerSave:
    case MessageType::TimerDelete:
        if (const auto m = wire::readMessage<wire::TimerMessage>(message, length))
            timerMessage(static_cast<MessageType>(header->type), *m);
        return true;
    case MessageType::ZoneArmMap:
        if (const auto m = wire::readMessage<wire::ZoneArmMap>(message, length))
            zoneArmMap(*m);
        return true;
    case MessageType::ShowText:
        showText(message, length);
        return true;
    case MessageType::AlarmRecordReply:
        if (const auto m = wire::readMessage<wire::AlarmRecordReply>(message, length)) {
            emit m_link.house().alarmRecordReceived(*m);
        }
        return true;
    case MessageType::AlarmPictureChunk:
        pictureChunk(message, length);
        return true;
    case MessageType::PhoneSettings:
        if (const auto m = wire::readMessage<wire::PhoneSettings>(message, length)) {
            emit m_link.house().phoneSettingsReceived(*m);
        }
        return true;
    case MessageType::LogRecord:
        if (const auto m = wire::readMessage<wire::LogRecord>(message, length)) {
            emit m_link.house().logRecordReceived(*m);
        }
        return true;
    case MessageType::SystemSettings:
        if (const auto m = wire::readMessage<wire::SystemSettings>(message, length))
            systemSettings(*m);
        return true;
    case MessageType::SettingsResultText:
        if (const auto text = wire::readSettingsResultText(message, length)) {
            emit m_link.house().serverVersionReceived(text->decoded());
        }
        return true;
    case MessageType::RoomSave:
    case MessageType::RoomDelete:
        if (const auto m = wire::readMessage<wire::RoomMessage>(message, length))
            roomMessage(static_cast<MessageType>(header->type), *m);
        return true;
    case MessageType::ArmState:
        if (const auto m = wire::readMessage<wire::ArmState>(message, length))
            armState(*m);
        return true;
    case MessageType::TrackAdd:
    case MessageType::TrackRemove:
    case MessageType::FileImport:
    case MessageType::FileDelete:
        if (const auto m = wire::readMessage<wire::TrackMessage>(message, length))
            trackMessage(static_cast<MessageType>(header->type), *m);
        return true;
    case MessageType::PlayerCommand:
        if (const auto m = wire::readMessage<wire::PlayerCommand>(message, length)) {
            if (m->command == static_cast<std::int32_t>(wire::PlayerCommandCode::Volume)) {
                emit m_link.house().playerVolumeChanged(m->argument);
            }
        }
        return true;
    case MessageType::PlayerStatus:
        playerStatus(message, length);
        return true;
    default:
        // Types the server does not send (1, 2, 4, 29, 31 to 33) and unknown ones.
        return false;
    }
}

void InboundDispatch::terminalState(const char *message, int length)
{
    const auto m = wire::readMessage<wire::TerminalState>(message, length);
    if (!m)
        return;
    const QString key = wire::readText(m->key);
    TerminalRecord record;
    record.status = m->status;
    record.port = m->port;
    record.kind = m->kind;
    record.user = wire::readText(m->user);
    record.password = wire::readText(m->password);
    record.reverse = m->reverse;
    House &house = m_link.house();
    const bool known = house.tables().terminals.contains(key);
    if (record.port == 0) {
        house.tables().terminals.remove(key);
        if (known)
            emit house.terminalRemoved(key);
    } else {
        house.tables().terminals.insertOrReplace(key, record);
        if (known)
            emit house.terminalChanged(key);
        else
            emit house.terminalAdded(key);
    }
}

void InboundDispatch::notice(const wire::Notice &notice)
{
    const int value = notice.value;
    switch (static_cast<wire::NoticeCode>(notice.subcode)) {
    case wire::NoticeCode::LoginUnknownUser:
    case wire::NoticeCode::LoginWrongPassword:
    case wire::NoticeCode::LoginUserDisabled:
    case wire::NoticeCode::LoginAcceptedAdvanced:
    case wire::NoticeCode::LoginAcceptedOrdinary:
        loginResult(notice.subcode);
        break;
    case wire::NoticeCode::LearnCode: {
        const QString code = wire::readText(notice.text);
        emit m_link.house().codeLearned(value, code);
        break;
    }
    case wire::NoticeCode::AlarmRaised:
        alarmRaised(value, wire::readText(notice.text));
        break;
    case wire::NoticeCode::AlarmEnded:
        emit m_link.house().alarmEnded(value);
        break;
    case wire::NoticeCode::AlarmCleared:
        emit m_link.house().alarmsDisarmed(value);
        break;
    case wire::NoticeCode::ServerTime: {
        m_link.SetHeartbeatAnswered(true);
        const QString time = wire::readText(notice.text);
        if (!time.isEmpty())
            ClientClock::setFromServerText(time);
        break;
    }
    case wire::NoticeCode::CodeAlreadyUsed:
        // Whoever waits for the code stops waiting before the warning comes up.
        emit m_link.house().codeTaken(value);
        hooks().ShowWarning(codeTakenText(value));
        break;
    case wire::NoticeCode::GroupArming:
        m_link.SetGroupArmed(value / 1000, value % 1000);
        break;
    case wire::NoticeCode::ConfigWindow:
        emit m_link.house().zoneTriggered(value);
        break;
    default:
        break;
    }
}

void InboundDispatch::loginResult(int resultCode)
{
    emit m_link.house().loginAnswered(resultCode);
}

void InboundDispatch::alarmRaised(int zoneId, const QString &alarmTime)
{
    // Only defence zones 0 to 63 can be in alarm; another number raises nothing.
    if (!isAlarmZone(zoneId))
        return;
    // First what must make way (the camera view), then the alarm window.
    emit m_link.house().alarmRaising(zoneId);
    emit m_link.house().alarmRaised(zoneId, alarmTime);
    const Zone *zone = m_link.mirror().zones.find(zoneId);
    if (zone && zone->notifies(ZoneNotification::Siren))
        m_link.PlayAlarmSound(QString::fromLatin1(kAlarmSound));
}

void InboundDispatch::userMessage(MessageType type, const wire::UserMessage &message)
{
    Mirror &mirror = m_link.mirror();
    const QString oldName = wire::readText(message.oldName);
    const QString name = wire::readText(message.name);
    UserRecord record;
    record.password = wire::readText(message.password);
    record.enabled = message.enabled != 0;
    record.level = message.level;
    record.creationDate = wire::readText(message.created);

    switch (type) {
    case MessageType::UserAdd: {
        const bool known = mirror.users.contains(name);
        mirror.users.insertOrReplace(name, record);
        if (known)
            emit m_link.house().userChanged(name, name);
        else
            emit m_link.house().userAdded(name);
        // The logged-in user's own record: the login is known, load the rest.
        if (m_link.userName() == name)
            m_link.ReloadTables();
        break;
    }
    case MessageType::UserDelete:
        mirror.users.remove(oldName);
        emit m_link.house().userRemoved(oldName);
        if (m_link.userName() == name)
            m_link.ReloadTables();
        break;
    default: // UserModify
        mirror.users.remove(oldName);
        mirror.users.insertOrReplace(name, record);
        emit m_link.house().userChanged(name, oldName);
        break;
    }
}

void InboundDispatch::zoneMessage(MessageType type, const wire::ZoneMessage &message)
{
    Mirror &mirror = m_link.mirror();
    House &house = m_link.house();
    if (type == MessageType::ZoneDelete) {
        const bool known = mirror.zones.contains(message.zoneId);
        mirror.zones.remove(message.zoneId);
        if (known)
            emit house.zoneRemoved(message.zoneId);
        return;
    }
    const bool known = mirror.zones.contains(message.zoneId);
    mirror.zones.insertOrReplace(message.zoneId, message.record);
    if (known)
        emit house.zoneChanged(message.zoneId);
    else
        emit house.zoneAdded(message.zoneId);
}

void InboundDispatch::deviceMessage(MessageType type, const wire::DeviceMessage &message)
{
    Mirror &mirror = m_link.mirror();
    House &house = m_link.house();
    const bool known = mirror.devices.contains(message.deviceId);
    if (type == MessageType::DeviceDelete) {
        mirror.devices.remove(message.deviceId);
        if (known)
            emit house.deviceRemoved(message.deviceId);
        return;
    }
    mirror.devices.insertOrReplace(message.deviceId, message.record);
    if (known)
        emit house.deviceChanged(message.deviceId);
    else
        emit house.deviceAdded(message.deviceId);
}

void InboundDispatch::sceneMessage(MessageType type, const wire::SceneMessage &message)
{
    Mirror &mirror = m_link.mirror();
    House &house = m_link.house();
    const bool known = mirror.scenes.contains(message.sceneId);
    if (type == MessageType::SceneDelete) {
        mirror.scenes.remove(message.sceneId);
        if (known)
            emit house.sceneRemoved(message.sceneId);
    } else {
        mirror.scenes.insertOrReplace(message.sceneId, message.record);
        if (known)
            emit house.sceneChanged(message.sceneId);
        else
            emit house.sceneAdded(message.sceneId);
    }
}

void InboundDispatch::timerMessage(MessageType type, const wire::TimerMessage &message)
{
    Mirror &mirror = m_link.mirror();
    House &house = m_link.house();
    const bool known = mirror.timers.contains(message.timerId);
    if (type == MessageType::TimerSave) {
        mirror.storeTimer(message.timerId, message.record);
        if (known)
            emit house.timerChanged(message.timerId);
        else
            emit house.timerAdded(message.timerId);
        return;
    }
    mirror.timers.remove(message.timerId);
    if (known)
        emit house.timerRemoved(message.timerId);
}

void InboundDispatch::zoneArmMap(const wire::ZoneArmMap &message)
{
    Mirror &mirror = m_link.mirror();
    if (mirror.zones.isEmpty())
        return;
    std::array<std::uint8_t, Mirror::kDefenceZoneCount> states;
    std::copy(std::begin(message.armed), std::end(message.armed), states.begin());
    mirror.applyZoneArmMap(states);
    emit m_link.house().zoneArmingChanged();
}

void InboundDispatch::showText(const char *message, int length)
{
    const std::optional<wire::TextView> text = wire::readShowText(message, length);
    if (!text)
        return;
    emit m_link.house().noticeText(text->decoded());
}

void InboundDispatch::pictureChunk(const char *message, int length)
{
    const std::optional<wire::AlarmPictureChunkView> chunk = wire::readAlarmPictureChunk(message, length);
    if (!chunk)
        return;
    const AlarmPictureTransfer::Result result = m_pictures.handle(*chunk);
    switch (result.outcome) {
    case AlarmPictureTransfer::Outcome::NextRequested:
        m_link.Send(*result.nextRequest);
        break;
    case AlarmPictureTransfer::Outcome::Complete:
        pictureFetched(result.localPath);
        emit m_link.house().snapshotArrived(result.localPath);
        break;
    case AlarmPictureTransfer::Outcome::Stopped:
    case AlarmPictureTransfer::Outcome::Refused:
        break;
    }
}

void InboundDispatch::pictureFetched(const QString &localPath)
{
    QStringList &pending = m_link.mirror().pendingPictures;
    const QString file = QFileInfo(localPath).fileName();
    const qsizetype done = std::find_if(pending.cbegin(), pending.cend(),
                                        [&file](const QString &name) { return QFileInfo(name).fileName() == file; })
                           - pending.cbegin();
    // A picture the queue did not wait for (pushed, or asked for by no one)
    // leaves the queue as it is.
    if (done >= pending.size())
        return;
    const bool wasFirst = done == 0;
    pending.removeAt(done);
    if (wasFirst)
        m_link.RequestNextPicture();
}

void InboundDispatch::systemSettings(const wire::SystemSettings &message)
{
    SettingsCopy &copy = m_link.systemSettings();
    copy.store(message);
    emit m_link.house().settingsChanged();
}

void InboundDispatch::roomMessage(MessageType type, const wire::RoomMessage &message)
{
    Mirror &mirror = m_link.mirror();
    House &house = m_link.house();
    const bool known = mirror.rooms.contains(message.roomId);
    mirror.rooms.remove(message.roomId);
    if (type == MessageType::RoomSave) {
        mirror.rooms.insertOrReplace(message.roomId, message.record);
        if (known)
            emit house.roomChanged(message.roomId);
        else
            emit house.roomAdded(message.roomId);
    } else if (known) {
        emit house.roomRemoved(message.roomId);
    }
}

void InboundDispatch::armState(const wire::ArmState &message)
{
    Mirror &mirror = m_link.mirror();
    mirror.indoorArmState = message.indoor;
    mirror.outdoorArmState = message.outdoor;
    emit m_link.house().armStatesChanged();
}

void InboundDispatch::trackMessage(MessageType type, const wire::TrackMessage &message)
{
    Mirror &mirror = m_link.mirror();
    const QString name = wire::readText(message.name);
    switch (type) {
    case MessageType::TrackAdd:
        mirror.appendTrack(message.list, name);
        emit m_link.house().trackAdded(message.list, name);
        break;
    case MessageType::TrackRemove:
        mirror.removeTrack(message.list, name);
        emit m_link.house().trackRemoved(message.list, name);
        break;
    case MessageType::FileImport:
        mirror.appendTrack(Mirror::kLocalFilesList, name);
        emit m_link.house().fileImported(name);
        break;
    default: // FileDelete
        mirror.removeTrack(Mirror::kLocalFilesList, name);
        emit m_link.house().fileDeleted(message.list, name);
        break;
    }
}

void InboundDispatch::playerStatus(const char *message, int length)
{
    const std::optional<wire::PlayerStatusView> status = wire::readPlayerStatus(message, length);
    if (!status)
        return;
    emit m_link.house().playerStatusChanged(status->fields, status->decodedTrack());
}

} // namespace home
