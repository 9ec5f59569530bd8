#pragma once
// The house as the home server describes it: its tables (the mirror) and
// what the server tells about it as it happens. Every change to a table and
// every piece of news is announced here, whether or not a window shows it,
// so that any number of consumers (windows on top or below, headless
// programs, tests) follow the house by connecting to these signals.
//
// Only the link changes the house: the inbound dispatch applies the server's
// messages and then announces them; the link empties tables when it asks for
// them again or loses the server. Consumers read the tables through
// `tables()` and act through the link's commands.
#include "mirror/Mirror.h"

#include <QObject>
#include <QString>

namespace home {

class House : public QObject
{
    Q_OBJECT
public:
    explicit House(QObject *parent = nullptr);
    ~House() override;

    const Mirror &tables() const { return m_tables; }
    // For the link and its dispatch, which announce what they change.
    Mirror &tables() { return m_tables; }

signals:
    // ---- the tables ---------------------------------------------------------------
    void userAdded(const QString &name);
    // `name` is the user's name now, `oldName` the one it had (equal when
    // only its other fields changed).
    void userChanged(const QString &name, const QString &oldName);
    void userRemoved(const QString &name);
    void usersReset();

    void terminalAdded(const QString &key);
    void terminalChanged(const QString &key);
    void terminalRemoved(const QString &key);
    void terminalsReset();

    void roomAdded(int roomId);
    void roomChanged(int roomId);
    void roomRemoved(int roomId);
    void roomsReset();

    void deviceAdded(int deviceKey);
    void deviceChanged(int deviceKey);
    void deviceRemoved(int deviceKey);
    void devicesReset();

    void sceneAdded(int sceneId);
    void sceneChanged(int sceneId);
    void sceneRemoved(int sceneId);
    void scenesReset();

    void timerAdded(int timerId);
    void timerChanged(int timerId);
    void timerRemoved(int timerId);
    void timersReset();

    // Defence zones and the buttons of the wireless remotes.
    void zoneAdded(int zoneId);
    void zoneChanged(int zoneId);
    void zoneRemoved(int zoneId);
    void zonesReset();
    // The armed flags of several zones changed at once (a group armed, the
    // server's arming map).
    void zoneArmingChanged();

    // A track joined or left one of the music lists.
    void trackAdded(int list, const QString &name);
    void trackRemoved(int list, const QString &name);
    // A music file was imported into the local files (list 6), or deleted
    // from the removable medium (list 5) or the local files.
    void fileImported(const QString &name);
    void fileDeleted(int list, const QString &name);
    void musicReset();

    // The server's system settings (the settings copy).
    void settingsChanged();
    // The indoor and outdoor arming states.
    void armStatesChanged();

    // ---- news ---------------------------------------------------------------------
    // The server's answer to the login (its result code).
    void loginAnswered(int resultCode);
    // A detector or a remote button sent its code while the server learned;
    // `remote` is the value the server names it by.
    void codeLearned(int remote, const QString &code);
    // The code the server was learning is in use already, by the zone or
    // remote button the server names by `owner`: the learning is over.
    void codeTaken(int owner);
    // An alarm is coming: what must make way for the alarm window (a camera
    // view playing a camera the alarm window may open) does it here, before
    // alarmRaised brings the alarm window up.
    void alarmRaising(int zoneId);
    void alarmRaised(int zoneId, const QString &alarmTime);
    // The server's text for the notice line of the window the user sees.
    void noticeText(const QString &text);
    // The alarm of a zone is over.
    void alarmEnded(int zoneId);
    // Zones were disarmed: one zone, or every zone (kAllZones).
    void alarmsDisarmed(int zoneId);
    // A zone triggered while the system settings are being edited.
    void zoneTriggered(int zoneId);
    void alarmRecordReceived(const home::AlarmRecord &record);
    // An alarm snapshot finished downloading, as "clientalarm/<file>".
    void snapshotArrived(const QString &relativePath);
    void phoneSettingsReceived(const home::AlarmPhones &phones);
    void logRecordReceived(const home::LogEntry &entry);
    void serverVersionReceived(const QString &version);
    // A home server answered the discovery.
    void hostFound(const QString &host);
    void playerVolumeChanged(int volume);
    void playerStatusChanged(const home::PlayerState &status, const QString &track);

private:
    Mirror m_tables;
};

} // namespace home
