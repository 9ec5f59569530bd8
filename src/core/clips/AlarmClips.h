#pragma once
// The alarm clips as the windows see them: which alarm has a clip in the
// clips folder of the program directory, which clips are being recorded
// right now, and the recorder's news (a clip begun, grown, finished, a
// recording that had to stop). The recorder of the video layer tells this
// model; the alarm window and the alarm log follow it.
//
// A clip is named after its alarm (alarmClipFileName), so an alarm's time
// text and zone find its file; a time the server sent malformed finds none.
#include <QObject>
#include <QString>

#include <set>

namespace home {

class AlarmClips : public QObject
{
    Q_OBJECT
public:
    // `programDirectory` with or without a trailing "/".
    explicit AlarmClips(const QString &programDirectory, QObject *parent = nullptr);

    // The absolute clips folder, without a trailing "/".
    const QString &folder() const { return m_folder; }
    // The absolute path of the alarm's clip, whether or not it exists; empty
    // when the alarm can name no clip.
    QString pathOf(const QString &alarmTime, int zone) const;
    // A clip of the alarm lies in the folder (being recorded or finished).
    bool hasClip(const QString &alarmTime, int zone) const;
    bool isRecording(const QString &alarmTime, int zone) const;

    // The recorder's side.
    void recordingStarted(const QString &alarmTime, int zone);
    // New fragments reached the file: a player at its end may read on.
    void recordingGrew(const QString &alarmTime, int zone);
    void recordingFinished(const QString &alarmTime, int zone);
    // A recording that stopped early or never began, with the resident's
    // text for it (already translated).
    void recordingFailed(const QString &alarmTime, int zone, const QString &text);
    // A clip deleted to keep the folder within its budget.
    void clipRemoved(const QString &fileName);
    // The settings' choice of cameras kept recording ready changed.
    void readyCamerasEdited() { emit readyCamerasChanged(); }

signals:
    void started(const QString &alarmTime, int zone);
    void grew(const QString &alarmTime, int zone);
    void finished(const QString &alarmTime, int zone);
    void failed(const QString &alarmTime, int zone, const QString &text);
    void removed(const QString &fileName);
    void readyCamerasChanged();

private:
    QString m_folder;
    std::set<QString> m_recording; // file names
};

} // namespace home
