#pragma once
// The demo home server's behaviour, free of sockets: it takes one client
// message (or one operator action) and answers with messages for the sender,
// for every logged-in client, or for the clients whose configuration windows
// are open. The network layer delivers them in the order given.
#include "DeviceBoard.h"
#include "House.h"
#include "MusicPlayer.h"
#include "SnapshotStore.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QList>
#include <QObject>
#include <QTimer>
#include <optional>

namespace homesim {

struct SessionState {
    QString peer;          // for the activity lines
    bool loggedIn = false;
    QString user;
    int level = 0;
    bool configWindowOpen = false; // zone/remote/system configuration open on that client
    int learnTicket = 0;           // set when this client starts learning a wireless code
};

class Outbox
{
public:
    enum Target { Sender, Everyone, ConfigWindows, Learner };
    struct Item {
        Target target;
        QByteArray message;
        int learnTicket = 0; // Learner: the client whose SessionState holds this ticket
    };
    void reply(QByteArray m) { items.append({Sender, std::move(m)}); }
    void broadcast(QByteArray m) { items.append({Everyone, std::move(m)}); }
    void toConfigWindows(QByteArray m) { items.append({ConfigWindows, std::move(m)}); }
    void toLearner(int ticket, QByteArray m) { items.append({Learner, std::move(m), ticket}); }
    QList<Item> items;
};

enum class Verdict {
    Handled,
    Ignored,   // well formed but meaningless here (unknown type, not logged in, bad id)
    Malformed, // shorter than its type requires: the sender is dropped
};

struct ActionResult {
    bool ok = true;
    QString text;
};

class HouseService : public QObject
{
    Q_OBJECT
public:
    HouseService(House house, SnapshotStore *snapshots, QObject *parent = nullptr);

    Verdict handle(SessionState &session, const QByteArray &message, Outbox &out);

    // Draws the snapshots of the alarm records the house starts with.
    int drawRecordedAlarmPictures();

    // Operator actions.
    ActionResult raiseAlarm(int zone, Outbox &out);
    ActionResult endAlarm(int zone, Outbox &out);
    ActionResult setTerminalStatus(const QString &key, int status, Outbox &out);
    ActionResult armGroup(int group, int state, const QString &by, Outbox &out);
    ActionResult forceArmState(int indoor, int outdoor, Outbox &out);
    ActionResult broadcastText(const QString &text, Outbox &out);
    ActionResult describeDevice(int id) const;
    // A zone or device renamed as an installer would at the panel; every
    // client hears of the changed record.
    ActionResult renameRecord(const QString &table, int id, const QString &name, Outbox &out);
    // A line in the house log, as the panel writes for what happens at it.
    ActionResult addLogRecord(const QString &text);
    // A detector or remote button sends its code to the client that is
    // learning: `code` as given, or a fresh unused one when absent.
    ActionResult deliverCode(std::optional<qint32> code, Outbox &out);
    void setHeartbeatMuted(bool muted) { m_heartbeatMuted = muted; }

    QDateTime now() const;
    const House &house() const { return m_house; }

    static constexpr int LogPageSize = 20;
    static constexpr char TimeFormat[] = "yyyy-MM-dd hh:mm:ss";

    // How often a playing music player reports its position.
    static constexpr int PlayerReportMs = 1000;

signals:
    void activity(const QString &line);
    // A message for every logged-in client that no client asked for (the
    // music player's position while it plays).
    void playerNews(const QByteArray &message);

private:
    Verdict login(SessionState &s, const QByteArray &m, Outbox &out);
    Verdict request(SessionState &s, const QByteArray &m, Outbox &out);
    Verdict notice(SessionState &s, const QByteArray &m, Outbox &out);
    Verdict userChange(SessionState &s, qint32 type, const QByteArray &m, Outbox &out);
    Verdict recordChange(qint32 type, const QByteArray &m, Outbox &out);
    void deleteDevicesOfRoom(int roomId, Outbox &out);
    Verdict terminalChange(const QByteArray &m, Outbox &out);
    Verdict deviceCommand(SessionState &s, const QByteArray &m);
    Verdict groupSwitch(SessionState &s, const QByteArray &m);
    Verdict zoneArmMap(SessionState &s, const QByteArray &m, Outbox &out);
    Verdict musicChange(qint32 type, const QByteArray &m, Outbox &out);
    Verdict playerCommand(const QByteArray &m, Outbox &out);
    Verdict pictureRequest(const QByteArray &m, Outbox &out);
    Verdict phoneSettings(const QByteArray &m, Outbox &out);
    Verdict systemSettings(const QByteArray &m, Outbox &out);
    Verdict logEntry(SessionState &s, const QByteArray &m);
    Verdict smsTest(SessionState &s, const QByteArray &m, Outbox &out);
    Verdict backup(SessionState &s, Outbox &out);
    Verdict restore(SessionState &s, Outbox &out);

    void startLearning(SessionState &s, int target);
    void startScene(SessionState &s, int id, Outbox &out);
    void clearAlarm(SessionState &s, int zone, Outbox &out);
    void setClock(const QString &text, Outbox &out);
    void sendLogPage(int page, Outbox &out) const;
    void sendArmingNews(Outbox &out);
    void updateArmState(Outbox &out);
    quint8 computedGroupState(int group) const;
    void log(quint8 kind, const QString &user, const QString &text);
    RecordTable *tableFor(qint32 type);
    QString deviceLabel(int id) const;
    // The device and key a remote-control code stands for, if any.
    struct RemoteKey
    {
        int device;
        int key;
    };
    std::optional<RemoteKey> remoteKeyOf(int code) const;

    House m_house;
    SnapshotStore *m_snapshots;
    DeviceBoard m_devices;
    MusicPlayer m_player;
    QTimer m_playerClock;
    QElapsedTimer m_uptime;
    qint64 m_clockOffsetSecs = 0;
    bool m_heartbeatMuted = false;
    quint8 m_armState[2] = {0, 0};
    QMap<int, QString> m_activeAlarms; // zone -> alarm time
    qint32 m_nextCode = 0x5a3c01;
    // The one learning in progress: its target (zone 0..63 or remote button
    // 7000..7023) and the ticket of the client that asked.
    struct Learning
    {
        int target;
        int ticket;
    };
    std::optional<Learning> m_learning;
    int m_lastLearnTicket = 0;
    std::optional<House> m_backup;
};

} // namespace homesim
