/*
 * Records a video clip for an alarm zone that has a camera, beginning with pictures from before
 * the alarm. Feeds keep sub-streams running into pre-roll rings; an alarm writes the ring into a
 * new file, and unitArrived then passes live units to writeUnit until that says the clip is over.
 * House changes, link changes and ended clips queue updateFeeds, which starts and drops streams
 * but leaves those a recording uses alone. m_recordings owns the open clips by zone; ending one
 * erases it there, so loops over it collect zones first and end them afterwards. A timer closes
 * clips whose camera falls silent.
 */
#include "ClipRecorder.h"

#include "clips/AlarmClips.h"
#include "link/AlarmSnapshots.h"
#include "link/CameraRegistry.h"
#include "link/Client.h"
#include "runtime/Logging.h"
#include "settings/ClipSettings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace home::clips {

namespace {

// Ticks per second of the RTP timestamps: a difference of 450000 is 5 seconds.
constexpr double kClockRate = 90000.0;

// Deletes a stream from the event loop: a stream may be let go of from
// within its own unit handler.
void letGo(std::unique_ptr<CameraStream> stream)
{
    if (!stream)
        return;
    // The stream is silenced before it is released, because it lives on until the event loop
    // deletes it and its handler must not run for a feed that is gone.
    stream->stop();
    stream->setUnitHandler({});
    stream.release()->deleteLater();
}

} // namespace

RecorderSettings RecorderSettings::from(const home::ClipSettings &settings)
{
    RecorderSettings values;
    values.readyCameras = settings.readyCameras();
    values.preRollSeconds = settings.preRollSeconds();
    values.postRollSeconds = settings.postRollSeconds();
    values.longestSeconds = settings.longestSeconds();
    values.budgetBytes = settings.budgetBytes();
    return values;
}

// One camera's running stream with the ring it fills. The ring's length is set at construction, so
// a changed pre-roll setting applies to feeds made afterwards.
struct ClipRecorder::Feed
{
    Feed(int preRollSeconds)
        : ring(preRollSeconds, kRingByteCap)
    {
    }
    ~Feed() { letGo(std::move(stream)); }

    CameraEndpoint endpoint;
    std::unique_ptr<CameraStream> stream;
    PreRollRing ring;
    // False until the first unit came; lastTimestamp means nothing before that.
    bool anyUnit = false;
    std::uint32_t lastTimestamp = 0;
};

// One clip being written. It refers to its camera by key, not by Feed, and has two clocks: the
// camera's timestamps decide where the clip ends, the wall clock steps in when those stall or
// jump.
struct ClipRecorder::Recording
{
    int zone = 0;
    QString alarmTime;
    QString fileName;
    QString cameraKey;
    ClipWriter writer;
    // Where the alarm lies in the camera's clock: the last unit before it,
    // or without a pre-roll the first key frame after it.
    bool alarmPlaced = false;
    std::uint32_t alarmTimestamp = 0;
    // Grows only: pre-roll units lie at or before the alarm and leave it at 0.
    double secondsAfterAlarm = 0; // of the last unit written, camera clock
    bool inAlarm = true;
    QElapsedTimer sinceAlarm;
    qint64 alarmOverAtMs = 0; // wall clock, since the alarm
    QElapsedTimer sinceGrowNotice;
    qint64 bytesNoticed = 0;
    // The file's length after its last whole write: where a disk that
    // refused in the middle of a fragment leaves the clip cut back to.
    qint64 wholeBytes = 0;
    // Set when a write failed for another reason than the size limit; fail() then shortens the
    // file to wholeBytes.
    bool cutBack = false;
    // Why the recording has to stop early (for the resident); empty when
    // it simply ended.
    QString failure;
};

ClipRecorder::ClipRecorder(CClient &link, CameraStreamFactory makeStream, QString settingsPath, QObject *parent)
    : QObject(parent)
    , m_link(link)
    , m_makeStream(std::move(makeStream))
    , m_settingsPath(std::move(settingsPath))
{
    // The settings must be in place before updateFeeds below, which takes the camera list and the
    // pre-roll length from them.
    readSettings();
    House &house = link.house();
    connect(&house, &House::alarmRaised, this, &ClipRecorder::alarmRaised);
    connect(&house, &House::alarmEnded, this, &ClipRecorder::alarmOver);
    connect(&house, &House::alarmsDisarmed, this, &ClipRecorder::alarmOver);
    for (auto signal : {&House::terminalAdded, &House::terminalChanged, &House::terminalRemoved})
        connect(&house, signal, this, &ClipRecorder::scheduleFeedUpdate);
    connect(&house, &House::terminalsReset, this, &ClipRecorder::scheduleFeedUpdate);
    for (auto signal : {&House::zoneAdded, &House::zoneChanged})
        connect(&house, signal, this, &ClipRecorder::scheduleFeedUpdate);
    connect(&link.loginState(), &LoginState::stateChanged, this, &ClipRecorder::linkStateChanged);
    connect(&link.clips(), &AlarmClips::readyCamerasChanged, this, [this] {
        readSettings();
        scheduleFeedUpdate();
    });
    m_wallClock.setInterval(500);
    connect(&m_wallClock, &QTimer::timeout, this, &ClipRecorder::checkWallClock);
    updateFeeds();
}

ClipRecorder::~ClipRecorder()
{
    // finish() erases its entry, which is what ends this loop. The feed updates it queues are
    // dropped together with this object.
    while (!m_recordings.empty())
        finish(m_recordings.begin()->first);
    m_feeds.clear();
}

void ClipRecorder::readSettings()
{
    // Without a settings file the values given to setSettings stay in force.
    if (!m_settingsPath.isEmpty())
        m_settings = RecorderSettings::from(ClipSettings(m_settingsPath));
}

void ClipRecorder::setSettings(const RecorderSettings &settings)
{
    m_settings = settings;
    // The room was measured against the old budget, so the next unit has to look at the folder
    // again.
    m_room = 0;
    updateFeeds();
}

QStringList ClipRecorder::streamingCameras() const
{
    QStringList keys;
    for (const auto &[key, feed] : m_feeds)
        keys << key;
    return keys;
}

QList<int> ClipRecorder::recordingZones() const
{
    QList<int> zones;
    for (const auto &[zone, recording] : m_recordings)
        zones << zone;
    return zones;
}

double ClipRecorder::preRollSecondsOf(const QString &cameraKey) const
{
    const auto it = m_feeds.find(cameraKey);
    return it == m_feeds.end() ? 0 : it->second->ring.seconds();
}

// ---- streams ------------------------------------------------------------------------

bool ClipRecorder::endpointOf(const QString &key, CameraEndpoint *endpoint) const
{
    const TerminalRecord *terminal = m_link.mirror().terminals.find(key);
    // The port range is checked here so that the cast to quint16 below cannot cut it. On false the
    // endpoint may already be partly filled.
    if (!terminal || !terminal->isIpCamera() || terminal->port <= 0 || terminal->port > 65535)
        return false;
    // The same host the live view dials.
    endpoint->host = cameraHostFor(m_link.serverAddress(), key);
    if (endpoint->host.isEmpty())
        return false;
    endpoint->port = quint16(terminal->port);
    endpoint->user = terminal->user;
    endpoint->password = terminal->password;
    return true;
}

// Makes a feed and starts its stream; null when there is no factory or it yields no stream. The
// caller puts the feed into m_feeds.
std::unique_ptr<ClipRecorder::Feed> ClipRecorder::makeFeed(const QString &key, const CameraEndpoint &endpoint)
{
    auto feed = std::make_unique<Feed>(m_settings.preRollSeconds);
    feed->endpoint = endpoint;
    if (m_makeStream)
        feed->stream = m_makeStream();
    if (!feed->stream)
        return nullptr;
    // The handler keeps the key and not the feed, so unitArrived looks up whatever feed stands
    // under that key at the time and ignores units when there is none. It is set before start() so
    // that no early unit is missed.
    feed->stream->setUnitHandler([this, key](const AccessUnit &unit) { unitArrived(key, unit); });
    qCInfo(lcCamera).nospace() << "clips: streaming " << qUtf8Printable(key);
    feed->stream->start(endpoint, CameraStream::kSubStream);
    return feed;
}

// Merges a burst of changes into one update. Running it from the event loop also keeps feeds and
// their iterators valid for the code that asked for it, such as unitArrived and startRecording.
void ClipRecorder::scheduleFeedUpdate()
{
    if (m_feedUpdatePending)
        return;
    m_feedUpdatePending = true;
    QMetaObject::invokeMethod(this, [this] {
        // Cleared first, so a change that comes up during the two calls queues another round.
        m_feedUpdatePending = false;
        // Waiting alarms go first: once one records, updateFeeds sees its feed in use and keeps
        // it, pre-roll included.
        retryWaitingAlarms();
        updateFeeds();
    }, Qt::QueuedConnection);
}

// Brings m_feeds in line with the ready cameras that have a usable endpoint. When not logged in
// nothing is wanted, and the feeds without a recording go.
void ClipRecorder::updateFeeds()
{
    const bool signedIn = m_link.loginState().isLoggedIn();
    std::map<QString, CameraEndpoint> wanted;
    if (signedIn) {
        for (const QString &key : m_settings.readyCameras) {
            CameraEndpoint endpoint;
            if (endpointOf(key, &endpoint))
                wanted[key] = endpoint;
        }
    }
    QSet<QString> recording;
    for (const auto &[zone, r] : m_recordings)
        recording.insert(r->cameraKey);

    for (auto it = m_feeds.begin(); it != m_feeds.end();) {
        const auto want = wanted.find(it->first);
        // This holds even if the camera's endpoint changed or it is no longer wanted; the update
        // queued when the clip ends catches up.
        if (recording.contains(it->first)) {
            ++it; // a clip needs it as it is
        } else if (want == wanted.end()) {
            qCInfo(lcCamera).nospace() << "clips: stop streaming " << qUtf8Printable(it->first);
            it = m_feeds.erase(it);
        } else if (want->second != it->second->endpoint) {
            // Another port or login: the next stream begins afresh.
            std::unique_ptr<Feed> feed = makeFeed(it->first, want->second);
            if (feed)
                it->second = std::move(feed);
            else
                it = m_feeds.erase(it);
            // The iterator is not advanced: a replaced feed now has the wanted endpoint and is
            // stepped over on the next pass, while erase already gave the following entry.
            continue;
        } else {
            ++it;
        }
    }
    for (const auto &[key, endpoint] : wanted) {
        if (m_feeds.count(key))
            continue;
        if (std::unique_ptr<Feed> feed = makeFeed(key, endpoint))
            m_feeds.emplace(key, std::move(feed));
    }
}

void ClipRecorder::linkStateChanged()
{
    if (!m_link.loginState().isLoggedIn()) {
        // No end of an alarm comes over a lost link: the clips run their
        // post-roll. All at once: ending one may finish its recording, which
        // leaves the list being walked.
        alarmOver(kAllZones);
    }
    scheduleFeedUpdate();
}

// ---- recording ----------------------------------------------------------------------

QString ClipRecorder::zoneName(int zone) const
{
    const Zone *record = m_link.mirror().zones.find(zone);
    if (record && !record->name().trimmed().isEmpty())
        return record->name().trimmed();
    // Zones count from 0 but are shown from 1, so an unnamed zone 0 is called "1".
    return QString::number(zone + 1);
}

QSet<QString> ClipRecorder::namesBeingRecorded() const
{
    QSet<QString> names;
    for (const auto &[zone, recording] : m_recordings)
        names.insert(recording->fileName);
    return names;
}

// Starts the clip of an alarm, continues the one running for the same alarm, or keeps the alarm
// waiting until its zone and camera are known. The file name, made from time and zone, tells
// whether it is the same alarm.
void ClipRecorder::alarmRaised(int zone, const QString &alarmTime)
{
    const QString fileName = alarmClipFileName(alarmTime, zone);
    if (fileName.isEmpty())
        return;
    if (const auto running = m_recordings.find(zone); running != m_recordings.end()) {
        if (running->second->fileName == fileName) {
            // The same alarm told again: it goes on.
            running->second->inAlarm = true;
            return;
        }
        // Another alarm in the same zone: a zone has one recording at a time, so the old clip is
        // closed before its place is taken.
        finish(zone);
    }
    QString key;
    CameraEndpoint endpoint;
    switch (sourceOf(zone, &key, &endpoint)) {
    case Source::None:
        m_waiting.erase(zone);
        return;
    case Source::NotKnownYet:
        // One alarm waits per zone, and a newer one replaces it. This also restarts its age, which
        // retryWaitingAlarms puts back.
        m_waiting[zone] = {alarmTime, {}};
        m_waiting[zone].since.start();
        return;
    case Source::Camera:
        m_waiting.erase(zone);
        break;
    }

    auto feed = m_feeds.find(key);
    if (feed == m_feeds.end()) {
        // No feed was running for this camera, so the ring is empty and the clip begins with the
        // first key frame to arrive.
        std::unique_ptr<Feed> made = makeFeed(key, endpoint);
        if (!made)
            return;
        feed = m_feeds.emplace(key, std::move(made)).first;
    }
    startRecording(zone, alarmTime, key, *feed->second);
    if (m_recordings.count(zone) == 0)
        scheduleFeedUpdate(); // the stream made for it may go again
}

// Tells "not yet" from "no": a missing zone or terminal record may still come and is worth waiting
// for, while a zone without a camera or a terminal without a usable endpoint gives no clip.
ClipRecorder::Source ClipRecorder::sourceOf(int zone, QString *key, CameraEndpoint *endpoint) const
{
    const Zone *record = m_link.mirror().zones.find(zone);
    if (!record)
        return Source::NotKnownYet;
    *key = record->cameraKey();
    if (key->isEmpty())
        return Source::None;
    if (!m_link.mirror().terminals.find(*key))
        return Source::NotKnownYet;
    return endpointOf(*key, endpoint) ? Source::Camera : Source::None;
}

void ClipRecorder::retryWaitingAlarms()
{
    // Taken out as a whole because alarmRaised writes to m_waiting while this loop runs.
    const std::map<int, WaitingAlarm> waiting = std::move(m_waiting);
    m_waiting.clear();
    for (const auto &[zone, alarm] : waiting) {
        // Too late for a clip of its own once its post-roll has passed.
        if (alarm.since.elapsed() < qint64(m_settings.postRollSeconds) * 1000) {
            alarmRaised(zone, alarm.time);
            if (const auto again = m_waiting.find(zone); again != m_waiting.end()) {
                // Without the old start time each retry would make the alarm young again and it
                // would never expire. With a post-roll of 20 s, an alarm that has waited 5 s is
                // tried again and one that has waited 20 s is dropped.
                again->second.since = alarm.since;
                again->second.ended = alarm.ended;
            } else if (alarm.ended) {
                // The end came while the alarm was waiting; it is applied now that a recording may
                // exist, which then runs to its post-roll.
                alarmOver(zone);
            }
        }
    }
}

// Opens the file, enters the recording and writes the pre-roll. If the file cannot be opened, the
// model hears of the failure and nothing is entered.
void ClipRecorder::startRecording(int zone, const QString &alarmTime, const QString &cameraKey, Feed &feed)
{
    auto recording = std::make_unique<Recording>();
    recording->zone = zone;
    recording->alarmTime = alarmTime;
    recording->fileName = alarmClipFileName(alarmTime, zone);
    recording->cameraKey = cameraKey;
    recording->sinceAlarm.start();
    recording->sinceGrowNotice.start();

    const QString folder = m_link.clips().folder();
    const QString path = folder + QLatin1Char('/') + recording->fileName;
    if (!QDir().mkpath(folder) || !recording->writer.open(path, m_settings.budgetBytes)) {
        qCWarning(lcCamera).nospace() << "clips: cannot create " << qUtf8Printable(path) << ": "
                                      << qUtf8Printable(recording->writer.errorText());
        m_link.clips().recordingFailed(alarmTime, zone,
                                       tr("The alarm clip of %1 could not be made.").arg(zoneName(zone)));
        return;
    }
    const std::deque<AccessUnit> &preRoll = feed.ring.units();
    recording->writer.setAlarmOffset(feed.ring.seconds());
    if (!preRoll.empty()) {
        recording->alarmPlaced = true;
        // The newest unit in the ring marks the alarm, so the pre-roll gets times up to 0: with
        // 900000 here, a unit stamped 450000 lies at -5 s.
        recording->alarmTimestamp = preRoll.back().rtpTimestamp;
    }
    qCInfo(lcCamera).nospace() << "clips: recording " << qUtf8Printable(recording->fileName) << " from "
                               << qUtf8Printable(recording->cameraKey) << " with " << feed.ring.seconds()
                               << " s before the alarm";
    Recording &r = *recording;
    // Entered before the first write: makeRoomFor protects the files listed in m_recordings, and
    // end() looks the zone up there.
    m_recordings[zone] = std::move(recording);
    m_link.clips().recordingStarted(alarmTime, zone);
    m_wallClock.start();
    for (const AccessUnit &unit : preRoll) {
        if (!writeUnit(r, unit)) {
            // This destroys the recording, so r must not be used afterwards.
            end(zone);
            return;
        }
    }
}

// Closes a recording that writeUnit refused to continue; the failure text decides whether that was
// a normal end.
void ClipRecorder::end(int zone)
{
    const auto it = m_recordings.find(zone);
    if (it == m_recordings.end())
        return;
    if (it->second->failure.isEmpty())
        finish(zone);
    else
        fail(zone, it->second->failure);
}

// Several zones may record the same camera, and each gets the unit. The ring takes it last, so a
// recording that starts between two units finds everything up to now in the ring and the rest
// comes live, without gap or repeat.
void ClipRecorder::unitArrived(const QString &key, const AccessUnit &unit)
{
    const auto feed = m_feeds.find(key);
    if (feed == m_feeds.end())
        return;
    QList<int> ended;
    for (auto &[zone, recording] : m_recordings) {
        if (recording->cameraKey == key && !writeUnit(*recording, unit))
            ended << zone;
    }
    // Not while going through the recordings: ending one takes it out.
    for (int zone : ended)
        end(zone);
    Feed &f = *feed->second;
    // A camera that started again (or a stream taken up again) comes with
    // another clock: what the ring held before no longer leads up to now.
    const std::int32_t step = std::int32_t(unit.rtpTimestamp - f.lastTimestamp);
    // The signed difference survives the 32-bit wrap: from 4294966296 to 2600 is a step of 3600,
    // or 40 ms. A step backwards or a long jump forwards means another clock.
    if (f.anyUnit && (step < 0 || step > kClockJumpSeconds * 90000))
        f.ring.clear();
    f.anyUnit = true;
    f.lastTimestamp = unit.rtpTimestamp;
    f.ring.push(unit);
}

// Writes one unit and returns false when the recording must end, with r.failure set if it was cut
// short and empty if it is complete. The caller then calls end().
bool ClipRecorder::writeUnit(Recording &r, const AccessUnit &unit)
{
    if (!r.alarmPlaced) {
        if (!unit.keyFrame)
            return true; // the clip begins with a key frame
        r.alarmPlaced = true;
        r.alarmTimestamp = unit.rtpTimestamp;
    }
    double after = std::int32_t(unit.rtpTimestamp - r.alarmTimestamp) / kClockRate;
    const double wall = r.sinceAlarm.elapsed() / 1000.0;
    // A minute of slack on both sides: with a pre-roll of 10 s, 20 s after the alarm, times from
    // -70 s to 80 s are accepted. Beyond that the alarm is placed anew, here 1800000 ticks before
    // this unit, so that it lies at 20 s.
    if (after < -m_settings.preRollSeconds - 60 || after > wall + 60) {
        // The stream began again with another clock: go on from the wall clock.
        r.alarmTimestamp = unit.rtpTimestamp - std::uint32_t(wall * kClockRate);
        after = wall;
    }
    // The post-roll counts from the alarm's start, not its end, and stops nothing while the alarm
    // lasts; the longest length holds in either case.
    if (after >= m_settings.longestSeconds || (!r.inAlarm && after >= m_settings.postRollSeconds))
        return false; // done: this unit is the first one past the end
    if (after > r.secondsAfterAlarm)
        r.secondsAfterAlarm = after;

    const qint64 needed = unit.bytes.size() + kFragmentOverhead;
    // m_room is what the last look at the folder left free, shared by all recordings. It spares
    // listing the folder for each unit.
    if (needed > m_room && !makeRoomFor(needed, r))
        return false;
    if (!r.writer.write(unit)) {
        const ClipWriter::Status status = r.writer.status();
        if (status == ClipWriter::Status::OverLimit) {
            r.failure = tr("The alarm clip of %1 stopped: the clips folder is full.").arg(zoneName(r.zone));
        } else {
            r.cutBack = true;
            r.failure = tr("The alarm clip of %1 stopped: the disk is full or cannot be written.").arg(zoneName(r.zone));
        }
        return false;
    }
    m_room -= unit.bytes.size();
    const qint64 bytes = r.writer.bytesWritten();
    // Noted after a successful write, so it never includes a fragment that failed halfway.
    r.wholeBytes = bytes;
    // The model is told when the file has grown and kGrowNoticeMs has passed, not for each unit.
    if (bytes > r.bytesNoticed && r.sinceGrowNotice.elapsed() >= kGrowNoticeMs) {
        r.bytesNoticed = bytes;
        r.sinceGrowNotice.restart();
        m_link.clips().recordingGrew(r.alarmTime, r.zone);
    }
    return true;
}

bool ClipRecorder::makeRoomFor(qint64 bytes, Recording &r)
{
    const ClipBudget budget(m_link.clips().folder(), m_settings.budgetBytes);
    // Includes the file of r itself and those of other zones: deleting an open clip would lose it.
    const QSet<QString> keep = namesBeingRecorded();
    bool fits = false;
    // Room for a while if there is, else for this unit.
    for (const qint64 step : {std::max(bytes, kRoomStep), bytes}) {
        const QStringList removed = budget.makeRoom(step, keep, &fits);
        for (const QString &name : removed) {
            qCInfo(lcCamera).nospace() << "clips: " << qUtf8Printable(name) << " deleted for the budget";
            m_link.clips().clipRemoved(name);
        }
        if (fits) {
            m_room = step;
            return true;
        }
    }
    m_room = 0;
    r.failure = tr("The alarm clip of %1 stopped: the clips folder is full.").arg(zoneName(r.zone));
    return false;
}

// Marks the alarm of one zone, or of all, as over. With a post-roll of 20 s, a clip already at 45
// s is finished at once, while one at 5 s goes on until writeUnit meets a unit at 20 s.
void ClipRecorder::alarmOver(int zone)
{
    // A waiting alarm that ended still gets its post-roll, once the house is known.
    for (auto &[z, waiting] : m_waiting) {
        if (zone == kAllZones || z == zone)
            waiting.ended = true;
    }
    QList<int> done;
    for (auto &[z, r] : m_recordings) {
        if (zone != kAllZones && z != zone)
            continue;
        if (r->inAlarm) {
            // Done once per alarm phase, so a repeated end does not move alarmOverAtMs.
            r->inAlarm = false;
            r->alarmOverAtMs = r->sinceAlarm.elapsed();
        }
        if (r->secondsAfterAlarm >= m_settings.postRollSeconds)
            done << z;
    }
    for (int z : done)
        finish(z);
}

// Ends clips that writeUnit cannot end because no more units come.
void ClipRecorder::checkWallClock()
{
    QList<int> done;
    for (const auto &[zone, r] : m_recordings) {
        const qint64 ms = r->sinceAlarm.elapsed();
        qint64 end = qint64(m_settings.longestSeconds) * 1000;
        // With a post-roll of 20 s, a longest length of 120 s and an alarm over at 45 s, the end
        // is 45 s; had it been over at 5 s, it would be 20 s. The grace time comes on top, leaving
        // a live stream to end the clip itself.
        if (!r->inAlarm)
            end = std::min(end, std::max<qint64>(qint64(m_settings.postRollSeconds) * 1000, r->alarmOverAtMs));
        if (ms >= end + kStallGraceMs)
            done << zone;
    }
    for (int zone : done)
        finish(zone);
    if (m_recordings.empty())
        m_wallClock.stop();
}

// Closes a clip and reports it as finished, or removes the file and reports a failure when it is
// not playable. Does nothing for a zone without a recording.
void ClipRecorder::finish(int zone)
{
    const auto it = m_recordings.find(zone);
    if (it == m_recordings.end())
        return;
    // Out of the map before anything is reported, so code that calls back finds the zone free.
    // From here on the file no longer counts as being recorded and may be deleted for the budget.
    std::unique_ptr<Recording> r = std::move(it->second);
    m_recordings.erase(it);
    scheduleFeedUpdate();
    // Read before close(), so it tells how the writing went and not how the closing did.
    const ClipWriter::Status before = r->writer.status();
    const bool stopped = before == ClipWriter::Status::OverLimit || before == ClipWriter::Status::WriteFailed;
    const bool playable = r->writer.close();
    qCInfo(lcCamera).nospace() << "clips: " << qUtf8Printable(r->fileName) << " closed, "
                               << r->writer.durationSeconds() << " s, " << r->writer.unitsWritten() << " pictures, "
                               << r->writer.unitsSkipped() << " skipped" << (playable ? "" : ", not playable ")
                               << qUtf8Printable(r->writer.errorText());
    if (stopped)
        return; // fail() told the model
    if (playable) {
        m_link.clips().recordingFinished(r->alarmTime, zone);
        return;
    }
    // Nothing worth keeping: a file without a picture.
    QFile::remove(m_link.clips().folder() + QLatin1Char('/') + r->fileName);
    m_link.clips().recordingFailed(
        r->alarmTime, zone, tr("The alarm clip of %1 could not be made: the camera sent no pictures.").arg(zoneName(zone)));
}

// Ends a clip that was cut short, keeping what was written if there is any. The text may be the
// recording's own failure string, so r has to live until the last line.
void ClipRecorder::fail(int zone, const QString &text)
{
    const auto it = m_recordings.find(zone);
    if (it == m_recordings.end())
        return;
    std::unique_ptr<Recording> r = std::move(it->second);
    m_recordings.erase(it);
    scheduleFeedUpdate();
    // Closed before its size is looked at and the file is removed or shortened.
    r->writer.close();
    qCWarning(lcCamera).nospace() << "clips: " << qUtf8Printable(r->fileName) << " stopped after "
                                  << r->writer.durationSeconds() << " s: " << qUtf8Printable(r->writer.errorText());
    const QString path = m_link.clips().folder() + QLatin1Char('/') + r->fileName;
    if (r->writer.unitsWritten() == 0) {
        QFile::remove(path);
    } else if (r->cutBack && r->wholeBytes > 0 && QFileInfo(path).size() > r->wholeBytes) {
        // A fragment the disk took only in part would end the clip in a
        // broken picture; what came before plays.
        QFile::resize(path, r->wholeBytes);
    }
    m_link.clips().recordingFailed(r->alarmTime, zone, text);
}

} // namespace home::clips
