#pragma once
// The names of an alarm's snapshots. The server keeps up to four pictures per
// alarm and names them after the alarm's time and zone:
//   "p" + time as 14 digits + zone as 2 digits + "_" + n + ".jpg"
// e.g. zone 5 at 2014-06-27 12:34:56, picture 2: p2014062712345605_2.jpg.
//
// The time text comes from the server and ends up in file and folder names,
// so only a text of the exact form "yyyy-MM-dd hh:mm:ss" (digits where digits
// belong) builds a name; anything else builds nothing.
#include <QString>

#include <optional>

namespace home {

inline constexpr int kSnapshotsPerAlarm = 4;
inline constexpr int kZoneCount = 64;

// True for a zone number the zone arrays can hold (0 to 63).
constexpr bool isAlarmZone(int zone)
{
    return zone >= 0 && zone < kZoneCount;
}

// The 14 digits of "yyyy-MM-dd hh:mm:ss", or an empty text when `alarmTime`
// is not of that form.
QString alarmTimeDigits(const QString &alarmTime);

// The date part ("yyyy-MM-dd") of a well-formed alarm time, else empty.
QString alarmDate(const QString &alarmTime);

// "p<14 digits><zone 2 digits>_<n>.jpg"; empty for a malformed time, a zone
// outside 0 to 63 or a picture number outside 0 to 3.
QString alarmSnapshotFileName(const QString &alarmTime, int zone, int n);

// The clip the client records from the zone's camera around an alarm is
// named like its snapshots, without the picture number:
// "p<14 digits><zone 2 digits>.mp4"; empty for a malformed time or a zone
// outside 0 to 63. Clips live in their own folder of the program directory,
// which neither a disarm nor leaving the alarm log empties.
inline constexpr char kClipFolder[] = "clips";
QString alarmClipFileName(const QString &alarmTime, int zone);

// The folder, relative to the program directory, where the client finds
// snapshots: the downloads ("clientalarm"), or the server's own folder
// ("alarm") when the server runs on this computer (local server flag not 0).
QString alarmSnapshotFolder(int localServerFlag);

// What a downloaded picture's relative name ("clientalarm/p..._2.jpg") says:
// the zone from the two characters before the first "_" of the file name,
// the picture number from the one after it.
struct SnapshotId
{
    int zone = -1;
    int picture = -1;
};
std::optional<SnapshotId> parseSnapshotName(const QString &relativePath);

} // namespace home
