#pragma once
// Everything the demo home server knows about the house: its configuration
// tables (records kept in wire form, so what a client sends back is stored
// byte for byte), the users, terminals, music lists, telephone and system
// settings, the event log and the alarm records.
#include "Protocol.h"

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QStringList>

namespace homesim {

struct User {
    QString name, password, created;
    bool enabled = true;
    int level = 0; // 0 guest, 1 administrator, 2 protected administrator
};

struct Terminal {
    QString key;
    quint16 port = 0, kind = 0, status = 0;
    QString user, password;
    bool reverse = false;
    // Terminals on the server's serial ports ("COM2:") cannot be deleted.
    bool isLocal() const { return key.contains(QLatin1String("COM"), Qt::CaseInsensitive); }
};

struct LogEntry {
    QString time, user, text;
    quint8 kind = proto::logrecord::System;
};

struct AlarmEntry {
    QString time; // "yyyy-MM-dd hh:mm:ss"
    int zone = 0;
    // Snapshots (0 to 3) the server lost or never took: not drawn at start-up.
    QList<int> missingPictures;
};

// One table of wire-form records keyed by id.
struct RecordTable {
    const proto::RecordKind *kind = nullptr;
    QMap<int, QByteArray> records;
};

// Zone record fields the server itself needs.
namespace zonefield {
QString name(const QByteArray &record);
int zoneClass(const QByteArray &record);
bool armed(const QByteArray &record);
void setArmed(QByteArray &record, bool armed);
QString camera(const QByteArray &record);
qint32 code(const QByteArray &record);
void setCode(QByteArray &record, qint32 code);
}
namespace devicefield {
QString name(const QByteArray &record);
int room(const QByteArray &record); // -1 when the room text is not a number
int kind(const QByteArray &record);
}

bool isZoneId(int id);
bool isDeviceId(int id);
bool isTimerId(int id);
// Any device key a house file may load (numbers 0..999 of the three categories).
bool isHouseDeviceId(int id);
constexpr int MaxSceneId = 999; // scene start values are id + 1000, timers 4000 + id

struct House {
    QString version;
    QMap<QString, User> users;
    RecordTable zones{&proto::ZoneKind, {}};
    RecordTable devices{&proto::DeviceKind, {}};
    RecordTable scenes{&proto::SceneKind, {}};
    RecordTable timers{&proto::TimerKind, {}};
    RecordTable rooms{&proto::RoomKind, {}};
    QMap<QString, Terminal> terminals;
    QMap<int, QStringList> music; // 0..4 play lists, 5 removable medium, 6 local files
    QByteArray phoneSettings;     // whole PhoneSettings message
    QByteArray systemSettings;    // whole SystemSettings message
    QList<LogEntry> log;          // oldest first
    QList<AlarmEntry> alarms;     // oldest first
    int volume = 50;

    int administratorCount(const QString &except = {}) const;
    // 64 bytes, one armed flag per zone number (0 for missing zones).
    QByteArray armedMap() const;
};

} // namespace homesim
