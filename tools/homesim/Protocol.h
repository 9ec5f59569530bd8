/*
 * Fixes the numbers that go over the wire, for the builders, the session and the picture courier
 * to share. A message is a type, its total length and then fields at the places its namespace
 * gives; record messages get their length and id place from a RecordKind instead. Offsets in the
 * record namespaces count from the start of the record, so HeaderSize must be added to find them
 * in a message. Changing a value here changes the protocol and has to be matched by the client.
 */
#pragma once
// The home-control protocol as the demo server speaks it: message types, fixed
// lengths and field offsets (offsets in the whole message unless the name says
// "record"), and builders for every message the server sends. Written
// independently of the client's wire code so the two check each other.
#include <QByteArray>
#include <QString>
#include <QStringList>

namespace homesim::proto {

// Two int32 values, the type at 0 and the total length at 4.
constexpr int HeaderSize = 8;
// Includes the header. Session drops a connection that announces a longer message.
constexpr int MaxMessage = 6144;
// Also decides where a picture ends, since the last chunk is the first one shorter than this.
constexpr int ChunkSize = 5000; // alarm pictures, over TCP and UDP

// The values are sent as they stand, so existing entries must keep their numbers.
enum Type : qint32 {
    TerminalState = 0, DeviceCommand = 1, Login = 2, Notice = 3, Request = 4,
    UserAdd = 5, UserDelete = 6, UserModify = 7,
    ZoneAdd = 8, ZoneModify = 9, ZoneDelete = 10,
    DeviceAdd = 11, DeviceModify = 12, DeviceDelete = 13,
    SceneAdd = 14, SceneModify = 15, SceneDelete = 16,
    TimerSave = 17, TimerDelete = 18, ZoneArmMap = 19, ShowText = 20,
    AlarmRecordReply = 21, AlarmPictureChunk = 22, PhoneSettings = 23, LogRecord = 24,
    SystemSettings = 25, SettingsResultText = 26, RoomSave = 27, RoomDelete = 28,
    GroupSwitch = 29, ArmState = 30, DataBackup = 31, DataRestore = 32, SmsTest = 33,
    TrackAdd = 34, TrackRemove = 35, PlayerCommand = 36, PlayerStatus = 37,
    FileImport = 38, FileDelete = 39,
};

// The length a client's message of `type` must at least have; 0 for types a
// client never sends (the server ignores those).
int requiredLength(qint32 type);

// Returns the number as received; it need not be one of the Type values.
qint32 messageType(const QByteArray &message);

// Notice subcodes.
namespace notice {
// The value 16 has no name here.
constexpr qint32 LoginUnknownUser = 0, LoginWrongPassword = 1, LoginDisabled = 2,
                 LoginAdvanced = 3, TimerEditorLeft = 4, LearnCode = 5, Alarm = 6,
                 AlarmEnded = 7, AlarmCleared = 8, TerminalWindowLeft = 9, Clock = 10,
                 CodeTaken = 11, GroupArm = 12, LoginOrdinary = 13, StopServer = 14,
                 ConfigWindow = 15, SceneStart = 17;
constexpr int Subcode = 8, Value = 12, Text = 16, TextWidth = 20, Length = 36;
}

// Request subcodes.
namespace request {
// The value 14 has no name here.
constexpr qint32 Users = 0, Zones = 1, Devices = 2, Scenes = 3, Timers = 4, AlarmRecords = 5,
                 Phone = 6, LogPage = 7, Terminals = 8, Heartbeat = 9, Hello = 10,
                 Version = 11, Rooms = 12, AdvancedHello = 13, MusicList = 15,
                 PlayerState = 16;
constexpr int Subcode = 8, Argument = 12, Length = 16;
}

namespace login {
// The fields begin at 12, so the four bytes after the header have no name. The user name ends at
// 12 + 21 = 33, where the password starts.
constexpr int User = 12, UserWidth = 21, Password = 33, PasswordWidth = 23, Length = 56;
}

namespace user {
// Four text fields of 21 bytes follow one another from 8 and end at 92, where the two int32 values
// begin.
constexpr int OldName = 8, Name = 29, Password = 50, Created = 71, Width = 21, Enabled = 92,
              Level = 96, Length = 100;
}

namespace terminal {
// The fields are packed without gaps, for example 8 + 30 = 38 for the port and 60 + 15 = 75 for
// the last byte.
constexpr int Key = 8, KeyWidth = 30, Port = 38, Kind = 40, Status = 42, User = 44, UserWidth = 16,
              Password = 60, PasswordWidth = 15, Reverse = 75, Length = 76;
constexpr int Transceiver = 0, GsmServer = 1, Camera = 2;
}

namespace command {
constexpr int Transceiver = 8, TransceiverWidth = 16, Action = 24, Target = 28, Length = 32;
// DimFirst to DimLast is a range of 100 action numbers, both ends included.
constexpr int On = 17, Off = 18, Stop = 19, DimFirst = 101, DimLast = 200, Brighter = 202,
              Darker = 203, RemoteCodeBase = 5000;
}

namespace groupswitch {
constexpr int Room = 8, On = 10, Category = 11, Length = 12;
}

namespace picture {
// Data is both the offset of the picture bytes and the length of a message that carries none.
constexpr int Name = 8, NameWidth = 256, Chunk = 264, DataLength = 268, Data = 272;
// Chunks are numbered from 0, so -1 cannot be mistaken for one.
constexpr qint32 Finished = -1;
}

namespace phone {
// Counting from 0, number n of group g is at FirstGroup + g * GroupStride + n * NumberWidth: group
// 1, number 2 is at 8 + 100 + 40 = 148. The four groups end at 408, where the question begins.
constexpr int Groups = 4, NumbersPerGroup = 5, NumberWidth = 20, FirstGroup = 8, GroupStride = 100,
              Question = 408, Answer = 438, QaWidth = 30, Length = 468;
}

namespace logrecord {
// Time and User share Width. The text ends at 48 + 119 = 167, where the kind takes the last byte.
constexpr int Time = 8, User = 28, Width = 20, Text = 48, TextWidth = 119, Kind = 167, Length = 168;
constexpr quint8 Alarm = 0, LoginKind = 1, System = 2, EndOfPage = 255;
}

namespace settings {
// The fields are not contiguous: bytes 28 to 47, between IndoorDelay and LockTime, have no name.
constexpr int PreAlarm = 8, Repeat = 12, Lock = 16, OutdoorDelay = 20, IndoorDelay = 24,
              LockTime = 48, Text1 = 52, Text1Width = 21, Text2 = 73, Text2Width = 23, Length = 96;
constexpr int MinimumRepeat = 10;
}

namespace sms {
constexpr int Text = 8, TextWidth = 140, Destination = 148, DestinationWidth = 20, Length = 168;
}

namespace track {
constexpr int List = 8, Name = 12, NameWidth = 100, Length = 112;
// Values of the List field: 0 to LastPlayList are play lists, and the next two numbers are set
// apart from them.
constexpr int LastPlayList = 4, Removable = 5, Local = 6;
}

namespace player {
constexpr int Target = 8, Argument = 12, Command = 16, Length = 20;
constexpr qint32 Play = 0, Pause = 1, Stop = 2, Previous = 3, Next = 4, ListChanged = 5, Seek = 6,
                 Volume = 7, Refresh = 8;
// The name comes last because its length varies from message to message.
constexpr int StatusList = 8, StatusState = 12, StatusPosition = 16, StatusLength = 20,
              StatusName = 24;
// These match the numbers of the Play, Pause and Stop commands, but the later commands have no
// state.
constexpr qint32 Playing = 0, Paused = 1, Stopped = 2;
// 64 bits wide so that products with it are not cut to 32 bits: one hour in milliseconds times
// 16384 is about 59 billion.
constexpr qint64 TicksPerSecond = 16384;
}

// The map has one byte per zone, so counting from 0, zone 5 is at offset 13.
constexpr int ZoneMapLength = 72, ZoneMapFirst = 8, ZoneMapZones = 64;
constexpr int BackupLength = 72;

// The five records that travel whole, each followed in its messages by an int32 id.
struct RecordKind {
    const char *name;
    int recordSize;
    // Timers and rooms use one type for adding and modifying, so there the type alone does not
    // tell a new record from a changed one.
    qint32 addType, modifyType, deleteType;
    int messageLength() const { return HeaderSize + recordSize + 4; }
    // The id follows the record directly, at 8 + 132 = 140 for a device.
    int idOffset() const { return HeaderSize + recordSize; }
};
// Each size must equal the end of the last field in the record's namespace: for a zone, Camera at
// 449 plus 31 is 480.
inline constexpr RecordKind ZoneKind{"zone", 480, ZoneAdd, ZoneModify, ZoneDelete};
inline constexpr RecordKind DeviceKind{"device", 132, DeviceAdd, DeviceModify, DeviceDelete};
inline constexpr RecordKind SceneKind{"scene", 468, SceneAdd, SceneModify, SceneDelete};
inline constexpr RecordKind TimerKind{"timer", 76, TimerSave, TimerSave, TimerDelete};
inline constexpr RecordKind RoomKind{"room", 60, RoomSave, RoomSave, RoomDelete};

// Record-relative offsets.
namespace zone {
// Lights, Curtains and Appliances are three blocks of LinkWidth bytes: 65 + 128 = 193, then 321,
// then 449 for the camera.
constexpr int Kind = 0, Name = 4, NameWidth = 40, Class = 44, DeviceType = 48, Reserved = 52,
              Code = 56, Armed = 60, Flags = 62, Lights = 65, Curtains = 193, Appliances = 321,
              LinkWidth = 128, Camera = 449, CameraWidth = 31;
constexpr int Indoor = 0, Outdoor = 1, Permanent = 2, Disabled = 3;
// Count must agree with ZoneMapZones, the number of zones in the arm map.
constexpr int FirstRemoteButton = 7000, LastRemoteButton = 7023, Count = 64;
}
namespace device {
// Room ends at 4 + 51 = 55, which leaves the single byte at 55 for Slot before Kind.
constexpr int Category = 0, Room = 4, RoomWidth = 51, Slot = 55, Kind = 56, Name = 60,
              NameWidth = 20, Transceiver = 80, TransceiverWidth = 20, Camera = 100,
              CameraWidth = 32;
constexpr int Lights = 0, Curtains = 1, Appliances = 2, NumbersPerCategory = 128;
// Device keys are category x 1000 + number, so a house file can number up to 999.
constexpr int KeysPerCategory = 1000;
}
namespace scene {
// Three blocks of 128 bytes, as many as a category has numbers, come before 64 bytes for the
// zones.
constexpr int Name = 0, NameWidth = 20, Lights = 20, Curtains = 148, Appliances = 276,
              StateWidth = 128, Zones = 404, ZoneWidth = 64;
}
namespace timer {
// The six times come first, so counting from 0, slot 3 starts at 30 and the weekdays at 6 * 10 =
// 60.
constexpr int Slots = 6, TimeWidth = 10, Weekdays = 60, WeekdaysWidth = 8, Actions = 68,
              ActionsWidth = 8;
}
namespace room {
constexpr int Name = 0, NameWidth = 30, Camera = 30, CameraWidth = 30;
}

// Builders.
QByteArray header(qint32 type, int length);
QByteArray noticeMessage(qint32 subcode, qint32 value, const QString &text = {});
QByteArray showText(const QString &text);
QByteArray settingsResultText(const QString &text);
QByteArray recordMessage(qint32 type, const RecordKind &kind, int id, const QByteArray &record);

struct UserFields {
    QString name, password, created;
    bool enabled = true;
    qint32 level = 0;
};
QByteArray userMessage(qint32 type, const QString &oldName, const UserFields &user);
UserFields readUser(const QByteArray &message);

struct TerminalFields {
    QString key;
    quint16 port = 0, kind = 0, status = 0;
    QString user, password;
    bool reverse = false;
};
QByteArray terminalMessage(const TerminalFields &terminal);
TerminalFields readTerminal(const QByteArray &message);

// Further bytes are ignored.
QByteArray zoneArmMap(const QByteArray &armedByZone); // 64 bytes
QByteArray armState(quint8 indoor, quint8 outdoor);
QByteArray alarmRecordReply(const QString &time, qint32 zone);
QByteArray pictureChunk(const QString &name, qint32 chunk, const QByteArray &data);
QByteArray logRecord(const QString &time, const QString &user, const QString &text, quint8 kind);
QByteArray trackMessage(qint32 type, qint32 list, const QString &name);
QByteArray playerCommand(qint32 target, qint32 argument, qint32 command);
QByteArray playerStatus(qint32 list, qint32 state, qint32 position, qint32 length,
                        const QString &name);

// The UDP picture datagram (first byte 13): name at 1 (203 bytes), length at
// 204, chunk number at 208, data from 212.
namespace datagram {
constexpr char PictureChunk = 13;
constexpr char Discovery = ',';
// The name fills bytes 1 to 203 so that the two int32 values start at 204, a multiple of four.
constexpr int Name = 1, NameWidth = 203, DataLength = 204, Chunk = 208, Data = 212;
}
QByteArray pictureDatagram(const QString &name, qint32 chunk, const QByteArray &data);

} // namespace homesim::proto
