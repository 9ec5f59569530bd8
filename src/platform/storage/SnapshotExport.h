#pragma once
// Copies an alarm's snapshots to a storage card, into a folder named after
// the alarm's date ("<card>/2014-06-27/p2014062712345605_0.jpg" ...), and
// its clip beside them when asked ("<card>/2014-06-27/p2014062712345605.mp4").
//
// The alarm's time and zone come from the server. Only a time of the form
// "yyyy-MM-dd hh:mm:ss" and a zone 0 to 63 build the folder and file names;
// anything else writes nothing. Files already on the card are never
// overwritten, and nothing is written outside the card's folder, even through
// a link the card holds.
#include <QString>

namespace home::storage {

struct SnapshotExportResult
{
    // Why nothing was written.
    enum class Refusal {
        None,
        NotAnAlarm,        // the time or the zone cannot name files
        NoCardFolder,      // no card folder given, or it is not there
        DateFolderRefused, // the date folder cannot be made on the card, or leads off it
    };

    bool accepted = false;  // well-formed time and zone, card folder present
    Refusal refusal = Refusal::None;
    QString folder;         // the date folder on the card, once the card is there
    int copied = 0;
    int missing = 0;        // snapshots not in the snapshot folder
    int alreadyThere = 0;   // files of the same name on the card, left alone
    int failed = 0;         // copies that did not succeed (the clip's included)
    bool clipCopied = false;
    bool clipAlreadyThere = false; // left alone, as a snapshot would be
};

// `snapshotFolder` holds the snapshot files (e.g. "<program>/clientalarm"),
// `cardRoot` is the card's folder (findStorageCard()). With a `clipFolder`
// (e.g. "<program>/clips") the alarm's clip is copied too, when there is one.
SnapshotExportResult exportAlarmSnapshots(const QString &snapshotFolder, const QString &alarmTime, int zone,
                                          const QString &cardRoot, const QString &clipFolder = QString());

} // namespace home::storage
