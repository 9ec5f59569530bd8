#pragma once
// Records the alarm clips: follows the house of the link and, when an alarm
// comes for a zone whose camera is an IP camera of the house, writes that
// camera's stream into the zone's clip (ClipWriter: remuxed, not
// re-encoded) in the clips folder, telling the link's AlarmClips model as it
// goes.
//
//  - Cameras kept recording ready (the settings' ready list) receive their
//    sub-stream in the background while the link is signed in, into a
//    pre-roll ring; their clips begin with its seconds before the alarm.
//    Any other camera starts streaming at the alarm and stops after its
//    last clip.
//  - A clip goes on for the post-roll after the alarm, and as long as the
//    zone stays in alarm (until its end, a disarm or the loss of the link),
//    up to the longest time after the alarm. The post-roll counts in the
//    camera's own clock (the stream's timestamps), so a clip holds just that
//    much picture; a camera that stalls ends its clip by the wall clock a
//    little later.
//  - Several alarms record several clips, also from one camera's stream.
//    A new alarm of a zone whose clip still runs finishes that clip and
//    begins one of its own, named after the new alarm, with the pre-roll
//    the stream has (so the alarm window, which shows the zone's newest
//    alarm, finds that alarm's clip).
//  - Before more of a clip goes to disk the folder is kept within its
//    budget (ClipBudget: the oldest clips not being recorded go first); a
//    recording that cannot get room, or whose disk refuses, stops with its
//    file closed and playable, and the model hears why.
// Everything runs on the GUI thread, driven by the streams and timers.
#include "CameraStream.h"
#include "ClipBudget.h"
#include "ClipWriter.h"
#include "PreRollRing.h"

#include <QElapsedTimer>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <map>
#include <memory>

class CClient;

namespace home {
class ClipSettings;
}

namespace home::clips {

struct RecorderSettings
{
    QStringList readyCameras;
    int preRollSeconds = 10;
    int postRollSeconds = 30;
    int longestSeconds = 300;
    qint64 budgetBytes = qint64(2048) * 1024 * 1024;

    static RecorderSettings from(const home::ClipSettings &settings);
};

class ClipRecorder : public QObject
{
    Q_OBJECT
public:
    // How long past its wall-clock end a clip waits for the camera's clock.
    static constexpr int kStallGraceMs = 5000;
    // The model hears of a growing clip at most this often.
    static constexpr int kGrowNoticeMs = 1000;
    // Memory a camera's pre-roll may take at most.
    static constexpr qint64 kRingByteCap = qint64(32) * 1024 * 1024;
    // Room asked of the budget at once, so the folder is not listed for
    // every picture.
    static constexpr qint64 kRoomStep = qint64(1) * 1024 * 1024;
    // What a fragment adds to its pictures' bytes, at most (boxes, headers).
    static constexpr qint64 kFragmentOverhead = 4096;
    // A step of the camera's clock beyond this (or back) is a new stream.
    static constexpr int kClockJumpSeconds = 10;

    // Follows `link` (its house, login, mirror and clips model) from now
    // on; `settingsPath` is the settings file the [clips] group is read
    // from, again whenever the model says the ready cameras changed.
    ClipRecorder(CClient &link, CameraStreamFactory makeStream, QString settingsPath, QObject *parent = nullptr);
    // Closes the clips being recorded (each stays playable) and stops every stream.
    ~ClipRecorder() override;

    // Replaces the settings read from the file (until the next reading).
    void setSettings(const RecorderSettings &settings);
    const RecorderSettings &settings() const { return m_settings; }

    // The cameras streaming now, by terminal key.
    QStringList streamingCameras() const;
    // The zones whose clips are being recorded.
    QList<int> recordingZones() const;
    // Seconds of pre-roll the camera's ring holds now (0 when none).
    double preRollSecondsOf(const QString &cameraKey) const;

private:
    struct Feed;
    struct Recording;

    void readSettings();
    void alarmRaised(int zone, const QString &alarmTime);
    // What an alarm's zone records from: false while the house has not told
    // of the zone or its camera yet (an alarm just after the login).
    enum class Source { Camera, None, NotKnownYet };
    Source sourceOf(int zone, QString *key, CameraEndpoint *endpoint) const;
    void retryWaitingAlarms();
    void alarmOver(int zone);
    void linkStateChanged();
    // Starts and stops the streams to match the ready cameras, the login
    // and the clips being recorded.
    void updateFeeds();
    void scheduleFeedUpdate();
    std::unique_ptr<Feed> makeFeed(const QString &key, const CameraEndpoint &endpoint);
    bool endpointOf(const QString &key, CameraEndpoint *endpoint) const;

    void startRecording(int zone, const QString &alarmTime, const QString &cameraKey, Feed &feed);
    void unitArrived(const QString &key, const AccessUnit &unit);
    // False when the recording is over: the unit lies past its end, or it
    // cannot go on (its failure says why). The caller ends it (end()).
    bool writeUnit(Recording &recording, const AccessUnit &unit);
    bool makeRoomFor(qint64 bytes, Recording &recording);
    // Finishes the recording, or fails it when it has a failure.
    void end(int zone);
    void checkWallClock();
    void finish(int zone);
    void fail(int zone, const QString &text);
    QString zoneName(int zone) const;
    QSet<QString> namesBeingRecorded() const;

    CClient &m_link;
    CameraStreamFactory m_makeStream;
    QString m_settingsPath;
    RecorderSettings m_settings;
    std::map<QString, std::unique_ptr<Feed>> m_feeds;
    std::map<int, std::unique_ptr<Recording>> m_recordings;
    // Alarms whose zone or camera the house has not told of yet, by zone:
    // their time, and since when they wait (they wait a post-roll at most).
    struct WaitingAlarm
    {
        QString time;
        QElapsedTimer since;
        bool ended = false; // the end of the alarm came meanwhile
    };
    std::map<int, WaitingAlarm> m_waiting;
    // Bytes the budget last made room for, less what was written since.
    qint64 m_room = 0;
    QTimer m_wallClock;
    bool m_feedUpdatePending = false;
};

} // namespace home::clips
