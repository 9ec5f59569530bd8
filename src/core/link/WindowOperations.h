#pragma once
// What the inbound dispatch and the link ask of the windows. A window that
// shows server data implements the interface of its kind beside its window
// base; the dispatch finds the window the user sees, compares its object name
// with the name below and calls the operation only on a match. A window that
// is not open is simply not found: it reads the mirror when it opens.
#include "mirror/Mirror.h"
#include "wire/Messages.h"

#include <QRect>
#include <QString>

namespace home {

// Object names of the windows the dispatch looks for.
namespace windowname {
inline constexpr char kLogin[] = "loginset";
inline constexpr char kTerminals[] = "sysdevice";
inline constexpr char kUsers[] = "userma";
inline constexpr char kZoneConfig[] = "alarmset";
inline constexpr char kRemotes[] = "controlset";
inline constexpr char kArming[] = "alarmma";
inline constexpr char kCameraView[] = "realpaly";
inline constexpr char kSystemSettings[] = "allset";
inline constexpr char kScenes[] = "scenema";
inline constexpr char kTimerEditor[] = "autoset";
inline constexpr char kAlarmRecords[] = "alarmsearch";
inline constexpr char kPhoneSettings[] = "phoneset";
inline constexpr char kEventLog[] = "log";
inline constexpr char kRooms[] = "roomset";
inline constexpr char kMusicPlayer[] = "musicdlg";
inline constexpr char kMusicFiles[] = "musicfile";
} // namespace windowname

// "loginset"
class LoginResultView
{
public:
    virtual ~LoginResultView() = default;
    // Stores the server's login result (0, 1, 2, 3 or 13) and shows it at once.
    virtual void ShowLoginResult(int resultCode) = 0;
};

// "sysdevice"
class TerminalListView
{
public:
    virtual ~TerminalListView() = default;
    // A terminal changed; port 0 in `record` means it was deleted.
    virtual void UpdateTerminalRow(const QString &key, const TerminalRecord &record) = 0;
    // The link was lost: no rows until the next login.
    virtual void ClearTerminalRows() = 0;
};

// "userma"
class UserListView
{
public:
    virtual ~UserListView() = default;
    virtual void UserAdded(const QString &name) = 0;
    virtual void UserRemoved(const QString &name) = 0;
    virtual void UserChanged(const QString &newName, const QString &oldName) = 0;
    // Refills the list from the user table (empty after a lost link).
    virtual void ReloadUsers() = 0;
};

// "alarmset"
class ZoneConfigView
{
public:
    virtual ~ZoneConfigView() = default;
    virtual void ZoneDeleted(int zoneId) = 0;
    // The learned wireless code, in hexadecimal.
    virtual void LearnedCode(const QString &code) = 0;
};

// "controlset"
class RemoteButtonsView
{
public:
    virtual ~RemoteButtonsView() = default;
    virtual void LearnedCode(int cell, const QString &code) = 0;
};

// "alarmma"
class ArmingView
{
public:
    virtual ~ArmingView() = default;
    // Re-reads the armed bytes of the zone table and redraws.
    virtual void RefreshZones() = 0;
    // Redraws the four group buttons from the two arming states.
    virtual void UpdateGroupPictures() = 0;
};

// "realpaly"
class CameraView
{
public:
    virtual ~CameraView() = default;
    virtual void StopCurrentCamera() = 0;
};

// "allset"
class SystemSettingsView
{
public:
    virtual ~SystemSettingsView() = default;
    virtual void ShowSettings(const wire::SystemSettings &settings) = 0;
    virtual void ShowServerVersion(const QString &version) = 0;
    virtual void FlashZone(int zoneId) = 0;
    virtual void ShowFoundHost(const QString &host) = 0;
};

// "scenema"
class SceneListView
{
public:
    virtual ~SceneListView() = default;
    // Redraws the page shown from the scene table.
    virtual void RefreshPage() = 0;
};

// "autoset"
class TimerEditorView
{
public:
    virtual ~TimerEditorView() = default;
    // Loads the selected target's timer from the timer table again.
    virtual void ReloadSelectedTimer() = 0;
};

// "alarmsearch"
class AlarmRecordsView
{
public:
    virtual ~AlarmRecordsView() = default;
    virtual void AddRecord(const wire::AlarmRecordReply &record) = 0;
    // A downloaded snapshot, as "clientalarm/<file>".
    virtual void PictureArrived(const QString &relativePath) = 0;
};

// "phoneset"
class PhoneSettingsView
{
public:
    virtual ~PhoneSettingsView() = default;
    virtual void ShowPhoneSettings(const wire::PhoneSettings &settings) = 0;
};

// "log"
class EventLogView
{
public:
    virtual ~EventLogView() = default;
    virtual void AddLogRecord(const wire::LogRecord &record) = 0;
};

// "roomset"
class RoomListView
{
public:
    virtual ~RoomListView() = default;
    // Redraws the current page of rooms from the room table.
    virtual void RefreshRoomList() = 0;
};

// "musicdlg"
class MusicPlayerView
{
public:
    virtual ~MusicPlayerView() = default;
    virtual void AddTrackRow(int list, const QString &name) = 0;
    virtual void RemoveTrackRow(int list, const QString &name) = 0;
    virtual void SetVolume(int volume) = 0;
    virtual void ShowStatus(const wire::PlayerStatus &status, const QString &track) = 0;
};

// "musicfile"
class MusicFilesView
{
public:
    virtual ~MusicFilesView() = default;
    virtual void AddFileRow(int list, const QString &name) = 0;
    virtual void RemoveFileRow(int list, const QString &name) = 0;
};

// The alarm window: one for the whole run, used whether or not it is on top.
class AlarmWindowView
{
public:
    virtual ~AlarmWindowView() = default;
    // The window's visible flag.
    virtual bool IsAlarmShown() const = 0;
    // Brings the window up as a frameless stay-on-top tool window and sets
    // the visible flag.
    virtual void ShowAlarmWindow() = 0;
    // Zone -> alarm time, replacing an earlier alarm of the same zone.
    virtual void StoreAlarm(int zoneId, const QString &alarmTime) = 0;
    virtual bool HoldsAlarm(int zoneId) const = 0;
    // Redraws the zone buttons from the alarm list, at `geometry` when it is
    // not empty.
    virtual void Rebuild(int page, const QRect &geometry) = 0;
    // Drops the alarm of one zone, or every alarm for kAllZones.
    virtual void RemoveAlarm(int zoneId) = 0;
    // A downloaded snapshot, as "clientalarm/<file>".
    virtual void PictureArrived(const QString &relativePath) = 0;
};

} // namespace home
