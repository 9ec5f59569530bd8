/*
 * Finds alarm clips on disk and relays the recorder's news as signals. The file name made from
 * alarm time and zone is the key throughout: pathOf() appends it to the folder, and m_recording
 * holds the names between recordingStarted() and the finish or failure.
 */
#include "clips/AlarmClips.h"

#include "link/AlarmSnapshots.h"

#include <QFileInfo>

namespace home {

AlarmClips::AlarmClips(const QString &programDirectory, QObject *parent)
    : QObject(parent)
{
    QString base = programDirectory;
    // "/opt/house//" becomes "/opt/house", so the joined path has a single slash.
    while (base.endsWith(QLatin1Char('/')))
        base.chop(1);
    m_folder = base + QLatin1Char('/') + QLatin1String(kClipFolder);
}

QString AlarmClips::pathOf(const QString &alarmTime, int zone) const
{
    const QString name = alarmClipFileName(alarmTime, zone);
    return name.isEmpty() ? QString() : m_folder + QLatin1Char('/') + name;
}

bool AlarmClips::hasClip(const QString &alarmTime, int zone) const
{
    const QString path = pathOf(alarmTime, zone);
    if (path.isEmpty())
        return false;
    // An empty file does not count as a clip: a recording may have created it without writing yet.
    const QFileInfo file(path);
    return file.isFile() && file.size() > 0;
}

bool AlarmClips::isRecording(const QString &alarmTime, int zone) const
{
    // A malformed time gives an empty name, which recordingStarted() never inserts, so the answer
    // is false.
    return m_recording.count(alarmClipFileName(alarmTime, zone)) > 0;
}

void AlarmClips::recordingStarted(const QString &alarmTime, int zone)
{
    const QString name = alarmClipFileName(alarmTime, zone);
    if (name.isEmpty())
        return;
    m_recording.insert(name);
    emit started(alarmTime, zone);
}

void AlarmClips::recordingGrew(const QString &alarmTime, int zone)
{
    if (isRecording(alarmTime, zone))
        emit grew(alarmTime, zone);
}

void AlarmClips::recordingFinished(const QString &alarmTime, int zone)
{
    // Reports a finish only for a recording that was under way, so a second call emits nothing.
    if (m_recording.erase(alarmClipFileName(alarmTime, zone)) > 0)
        emit finished(alarmTime, zone);
}

void AlarmClips::recordingFailed(const QString &alarmTime, int zone, const QString &text)
{
    // Emits even when nothing was erased, because a recording can fail before it began.
    m_recording.erase(alarmClipFileName(alarmTime, zone));
    emit failed(alarmTime, zone, text);
}

void AlarmClips::clipRemoved(const QString &fileName)
{
    emit removed(fileName);
}

} // namespace home
