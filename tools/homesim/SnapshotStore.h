#pragma once
// The server's alarm pictures: four snapshots per alarm, drawn at start-up (and
// for every new alarm) into the folder "alarm" under the server's data folder.
// Pictures are served only by plain file name from that folder: a requested
// name can never reach a file anywhere else.
#include <QByteArray>
#include <QDir>
#include <QString>
#include <QStringList>

namespace homesim {

class SnapshotStore
{
public:
    static constexpr int PicturesPerAlarm = 4;
    // Wire names carry this folder in front of the file name ("alarm/p....jpg").
    static constexpr char Folder[] = "alarm";

    explicit SnapshotStore(const QString &dataDir);

    bool prepare(QString *error);
    QString folderPath() const { return m_dir.absolutePath(); }

    // "p" + time as 14 digits + zone as 2 digits + "_" + n + ".jpg"
    static QString fileName(const QString &alarmTime, int zone, int n);
    static QString wireName(const QString &fileName) { return QLatin1String(Folder) + QLatin1Char('/') + fileName; }

    // Draws the snapshots of one alarm, but not those numbered in `leaveOut`;
    // returns the wire names of those drawn.
    QStringList drawAlarm(const QString &alarmTime, int zone, const QString &zoneName,
                          const QString &camera, const QList<int> &leaveOut = {});

    // The bytes of the picture a client names ("alarm/<file>" or "<file>");
    // false for anything that is not a plain file name of this folder.
    bool read(const QString &wireName, QByteArray *data) const;

private:
    QDir m_dir;
};

} // namespace homesim
