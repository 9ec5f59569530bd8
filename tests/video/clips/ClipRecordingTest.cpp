// Alarm clips end to end: the demo server with the demo house, its camera
// 127.0.0.1 a camsim of the test's own, and the recorder signed in as a
// program of its own (clip_recorder_probe). An alarm is raised and ended on
// the server's console; the clip is then read back as a player would, with
// ffprobe and ffmpeg: H.264, as long as the pre-roll and the post-roll,
// every picture decodes, the first one a key frame.
//
// The demo house: zones 4 and 5 film with camera 127.0.0.1, zone 3 has no
// camera and zone 2 is made to name a transceiver instead of a camera.
#include "CamsimProcess.h"
#include "HomesimHarness.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <csignal>
#include <iostream>
#include <memory>
#include <optional>

namespace {

constexpr int kWaitMs = 40000; // upper bound only, never a timing assertion
constexpr int kPreRoll = 2;
constexpr int kPostRoll = 3;
constexpr int kLongest = 6;
constexpr double kFrame = 1.0 / 25;
constexpr char kCamera[] = "127.0.0.1";
constexpr int kHallMotion = 4, kLivingMotion = 5, kGarageWindow = 3, kGardenBeam = 2;

// What a player finds in a clip.
struct ClipFacts
{
    bool read = false; // ffprobe read it
    QString codec;
    double duration = 0; // seconds of pictures: frames over the frame rate
    int frames = 0;
    bool firstIsKey = false;
    QString decodeErrors; // what ffmpeg says decoding all of it
    double alarmOffset = -1;
};

QByteArray run(const QString &program, const QStringList &arguments, QByteArray *errors = nullptr)
{
    QProcess process;
    process.start(program, arguments);
    process.waitForFinished(kWaitMs);
    if (errors)
        *errors = process.readAllStandardError();
    return process.exitCode() == 0 ? process.readAllStandardOutput() : QByteArray();
}

ClipFacts readClip(const QString &path)
{
    ClipFacts facts;
    const QJsonObject info = QJsonDocument::fromJson(
        run(QStringLiteral("ffprobe"),
            {"-v", "error", "-count_frames", "-select_streams", "v:0", "-show_entries",
             "stream=codec_name,nb_read_frames:format_tags=comment", "-of", "json", path})).object();
    const QJsonArray streams = info.value(QLatin1String("streams")).toArray();
    if (streams.isEmpty())
        return facts;
    facts.read = true;
    const QJsonObject stream = streams.first().toObject();
    facts.codec = stream.value(QLatin1String("codec_name")).toString();
    facts.frames = stream.value(QLatin1String("nb_read_frames")).toString().toInt();
    facts.duration = facts.frames * kFrame;
    const QString comment = info.value(QLatin1String("format")).toObject().value(QLatin1String("tags")).toObject()
                                .value(QLatin1String("comment")).toString();
    if (comment.startsWith(QLatin1String("alarm=")))
        facts.alarmOffset = comment.mid(6).toDouble();
    facts.firstIsKey = run(QStringLiteral("ffprobe"), {"-v", "error", "-select_streams", "v:0", "-read_intervals",
                                                       "%+#1", "-show_entries", "frame=key_frame", "-of",
                                                       "csv=p=0", path})
                           .trimmed()
                           .startsWith('1');
    QByteArray errors;
    run(QStringLiteral("ffmpeg"), {"-v", "error", "-i", path, "-f", "null", "-"}, &errors);
    facts.decodeErrors = QString::fromUtf8(errors).trimmed();
    return facts;
}

// A clip that plays from a key frame to its end without a fault.
void expectPlayable(const ClipFacts &clip)
{
    ASSERT_TRUE(clip.read);
    EXPECT_EQ(clip.codec, QLatin1String("h264"));
    EXPECT_GT(clip.frames, 0);
    EXPECT_TRUE(clip.firstIsKey);
    EXPECT_EQ(clip.decodeErrors, QString());
}

struct RunOptions
{
    bool ready = true;
    QStringList camsimArguments;
    qint64 budgetBytes = 0; // 0: the settings' budget
    qint64 fileSizeLimit = 0; // the recorder's files end there, as on a full disk
};

// The server, the camera and the recorder of one test.
class ClipRun
{
public:
    bool start(const RunOptions &options)
    {
        if (!m_camsim.Start(QStringList{"--user", "730412", "--password", "730412"} + options.camsimArguments))
            return false;
        writeHouse();
        if (!m_server.start({QStringLiteral("--home"), m_folder.filePath(QStringLiteral("house.json"))}))
            return false;
        writeSettings(options.ready);
        return startRecorder(options);
    }

    bool startRecorder(const RunOptions &options)
    {
        m_lines.clear();
        m_pending.clear();
        m_recorder = std::make_unique<QProcess>();
        QObject::connect(m_recorder.get(), &QProcess::readyReadStandardOutput, [this] {
            m_pending += m_recorder->readAllStandardOutput();
            for (qsizetype end; (end = m_pending.indexOf('\n')) >= 0; m_pending.remove(0, end + 1))
                m_lines << QString::fromUtf8(m_pending.left(end));
        });
        m_recorder->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        QStringList arguments{programFolder(), QString::number(m_server.port), "admin", "admin123"};
        if (options.budgetBytes > 0)
            arguments << "--budget-bytes" << QString::number(options.budgetBytes);
        if (options.fileSizeLimit > 0)
            arguments << "--file-size-limit" << QString::number(options.fileSizeLimit);
        m_recorder->start(QStringLiteral(HOME_BIN_DIR "/clip_recorder_probe"), arguments);
        return m_recorder->waitForStarted(kWaitMs) && waitFor(QStringLiteral("signed in"));
    }

    ~ClipRun()
    {
        if (::testing::Test::HasFailure())
            std::cerr << "The recorder said:\n" << m_lines.join(QLatin1Char('\n')).toStdString() << std::endl;
        ::kill(pid_t(m_camsim.ProcessId()), SIGCONT);
        if (m_recorder) {
            m_recorder->kill();
            m_recorder->waitForFinished(kWaitMs);
        }
    }

    QString programFolder() const { return m_folder.filePath(QStringLiteral("program")); }
    QString clipFolder() const { return programFolder() + QStringLiteral("/clips"); }
    QStringList clips() const
    {
        return QDir(clipFolder()).entryList({QStringLiteral("*.mp4")}, QDir::Files, QDir::Name);
    }

    // Waits for a line of the recorder that starts with `prefix`, past the
    // `skip` first ones; returns it.
    std::optional<QString> waitFor(const QString &prefix, int skip = 0)
    {
        std::optional<QString> found;
        (void)QTest::qWaitFor(
            [&] {
                int seen = 0;
                for (const QString &line : m_lines)
                    if (line.startsWith(prefix) && seen++ == skip) {
                        found = line;
                        return true;
                    }
                return m_recorder->state() == QProcess::NotRunning;
            },
            kWaitMs);
        return found;
    }
    // Waits for the line `line` itself, its `skip` + 1st time.
    bool waitForExactly(const QString &line, int skip = 0)
    {
        return QTest::qWaitFor([&] { return m_lines.count(line) > skip; }, kWaitMs);
    }
    int count(const QString &prefix) const
    {
        int n = 0;
        for (const QString &line : m_lines)
            n += line.startsWith(prefix);
        return n;
    }
    const QStringList &lines() const { return m_lines; }

    // Raises the zone's alarm; returns its time as the server sent it.
    QString raiseAlarm(int zone)
    {
        const QString reply = m_server.command(QStringLiteral("alarm %1").arg(zone));
        // "ok alarm <zone> <yyyy-MM-dd> <hh:mm:ss> <pictures>"
        return reply.section(QLatin1Char(' '), 3, 4);
    }
    // The zone's next alarm, a second after `previous`: the server's alarm
    // times have whole seconds, and one alarm told twice is the same alarm.
    QString raiseAnotherAlarm(int zone, const QString &previous)
    {
        QTest::qWait(1100);
        const QString time = raiseAlarm(zone);
        return time != previous ? time : QString();
    }
    void endAlarm(int zone) { m_server.command(QStringLiteral("endalarm %1").arg(zone)); }
    QString clipOf(const QString &alarmTime, int zone) const
    {
        QString digits = alarmTime;
        digits.remove(QRegularExpression(QStringLiteral("[^0-9]")));
        return QStringLiteral("p%1%2.mp4").arg(digits).arg(zone, 2, 10, QLatin1Char('0'));
    }
    QString clipPath(const QString &alarmTime, int zone) const
    {
        return clipFolder() + QLatin1Char('/') + clipOf(alarmTime, zone);
    }

    // Lines of the recorder so far, for the order of events.
    int indexOf(const QString &line) const { return int(m_lines.indexOf(line)); }
    // The terminals window's switch: the settings written, the model told.
    void setReady(bool ready)
    {
        writeSettings(ready);
        m_recorder->write("ready-changed\n");
    }

    qint64 recorderPid() const { return m_recorder->processId(); }
    qint64 cameraPid() const { return m_camsim.ProcessId(); }
    QProcess &recorder() { return *m_recorder; }
    homesim_test::HomesimProcess &server() { return m_server; }

private:
    void writeHouse()
    {
        QFile source(QStringLiteral(HOME_DEMO_HOUSE));
        source.open(QIODevice::ReadOnly);
        QJsonObject house = QJsonDocument::fromJson(source.readAll()).object();
        QJsonArray terminals = house.value(QLatin1String("terminals")).toArray();
        for (auto it = terminals.begin(); it != terminals.end(); ++it) {
            QJsonObject terminal = it->toObject();
            if (terminal.value(QLatin1String("key")).toString() == QLatin1String(kCamera)) {
                terminal.insert(QStringLiteral("port"), int(m_camsim.Port()));
                *it = terminal;
            }
        }
        house.insert(QStringLiteral("terminals"), terminals);
        QJsonArray zones = house.value(QLatin1String("zones")).toArray();
        for (auto it = zones.begin(); it != zones.end(); ++it) {
            QJsonObject zone = it->toObject();
            if (zone.value(QLatin1String("id")).toInt() == kGardenBeam) {
                zone.insert(QStringLiteral("camera"), QStringLiteral("COM2:"));
                *it = zone;
            }
        }
        house.insert(QStringLiteral("zones"), zones);
        QFile out(m_folder.filePath(QStringLiteral("house.json")));
        out.open(QIODevice::WriteOnly);
        out.write(QJsonDocument(house).toJson());
    }

    void writeSettings(bool ready)
    {
        QDir().mkpath(programFolder());
        QFile settings(programFolder() + QStringLiteral("/set.txt"));
        settings.open(QIODevice::WriteOnly);
        settings.write(QStringLiteral("[clips]\nready=%1\npreroll=%2\npostroll=%3\nlongest=%4\n")
                           .arg(ready ? QString::fromLatin1(kCamera) : QString())
                           .arg(kPreRoll)
                           .arg(kPostRoll)
                           .arg(kLongest)
                           .toUtf8());
    }

    QTemporaryDir m_folder;
    CamsimProcess m_camsim;
    homesim_test::HomesimProcess m_server;
    std::unique_ptr<QProcess> m_recorder;
    QByteArray m_pending;
    QStringList m_lines;
};

// ---- a clip of an alarm --------------------------------------------------------------

struct ClipCase
{
    const char *name;
    bool ready;
    // The pre-roll's seconds: a whole number of the camera's one-second
    // groups of pictures, at least the pre-roll (none without one).
    double leastPreRoll, mostPreRoll;
    // The server ends the alarm at once; else the zone stays in alarm and
    // the clip goes on to the longest time.
    bool alarmEnds = true;
};

void PrintTo(const ClipCase &c, std::ostream *os)
{
    *os << c.name;
}

class AlarmClip : public ::testing::TestWithParam<ClipCase>
{
};

TEST_P(AlarmClip, HoldsThePreRollAndWhatFollowsTheAlarmAndPlays)
{
    const ClipCase &c = GetParam();
    ClipRun run;
    ASSERT_TRUE(run.start({.ready = c.ready}));
    if (c.ready) {
        ASSERT_TRUE(run.waitFor(QStringLiteral("preroll ")));
    }
    const QString time = run.raiseAlarm(kHallMotion);
    if (c.alarmEnds)
        run.endAlarm(kHallMotion);
    ASSERT_TRUE(run.waitFor(QStringLiteral("finished ")));
    EXPECT_EQ(run.lines().filter(QStringLiteral("finished ")),
              QStringList{QStringLiteral("finished %1 %2").arg(time).arg(kHallMotion)});
    EXPECT_EQ(run.clips(), QStringList{run.clipOf(time, kHallMotion)});

    const ClipFacts clip = readClip(run.clipPath(time, kHallMotion));
    expectPlayable(clip);
    EXPECT_GE(clip.alarmOffset, c.leastPreRoll);
    EXPECT_LE(clip.alarmOffset, c.mostPreRoll);
    EXPECT_NEAR(clip.duration, clip.alarmOffset + (c.alarmEnds ? kPostRoll : kLongest), kFrame * 1.5);
}

INSTANTIATE_TEST_SUITE_P(Cameras, AlarmClip,
                         ::testing::Values(ClipCase{"KeptReady", true, kPreRoll, kPreRoll + 1 + kFrame},
                                           ClipCase{"StartedAtTheAlarm", false, 0, 0},
                                           ClipCase{"StaysInAlarm", true, kPreRoll, kPreRoll + 1 + kFrame, false}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(AlarmClips, TwoZonesOfOneCameraRecordTwoClipsFromItsStream)
{
    ClipRun run;
    ASSERT_TRUE(run.start({}));
    ASSERT_TRUE(run.waitFor(QStringLiteral("preroll ")));
    const QString hall = run.raiseAlarm(kHallMotion);
    const QString living = run.raiseAlarm(kLivingMotion);
    run.endAlarm(kHallMotion);
    run.endAlarm(kLivingMotion);
    ASSERT_TRUE(run.waitFor(QStringLiteral("finished "), 1));
    EXPECT_EQ(run.clips(), (QStringList{run.clipOf(hall, kHallMotion), run.clipOf(living, kLivingMotion)}));
    for (const auto &[time, zone] : {std::pair{hall, kHallMotion}, std::pair{living, kLivingMotion}}) {
        SCOPED_TRACE(zone);
        const ClipFacts clip = readClip(run.clipPath(time, zone));
        expectPlayable(clip);
        EXPECT_NEAR(clip.duration, clip.alarmOffset + kPostRoll, kFrame * 1.5);
    }
}

TEST(AlarmClips, AZoneWithoutAnIpCameraRecordsNothing)
{
    ClipRun run;
    ASSERT_TRUE(run.start({.ready = false}));
    // No camera, then a transceiver's key where the camera's would be; the
    // clip of the hall, which has a camera, comes after them.
    for (int zone : {kGarageWindow, kGardenBeam}) {
        run.raiseAlarm(zone);
        run.endAlarm(zone);
    }
    const QString hall = run.raiseAlarm(kHallMotion);
    run.endAlarm(kHallMotion);
    ASSERT_TRUE(run.waitFor(QStringLiteral("finished ")));
    EXPECT_EQ(run.count(QStringLiteral("started ")), 1);
    EXPECT_EQ(run.count(QStringLiteral("failed ")), 0);
    EXPECT_EQ(run.clips(), QStringList{run.clipOf(hall, kHallMotion)});
}

TEST(AlarmClips, ASecondAlarmOfTheZoneFinishesItsClipAndBeginsOneOfItsOwn)
{
    ClipRun run;
    ASSERT_TRUE(run.start({}));
    ASSERT_TRUE(run.waitFor(QStringLiteral("preroll ")));
    const QString first = run.raiseAlarm(kHallMotion);
    ASSERT_TRUE(run.waitFor(QStringLiteral("grew ")));
    const QString second = run.raiseAnotherAlarm(kHallMotion, first);
    ASSERT_FALSE(second.isEmpty());
    run.endAlarm(kHallMotion);
    ASSERT_TRUE(run.waitFor(QStringLiteral("finished "), 1));
    EXPECT_EQ(run.lines().filter(QStringLiteral("finished ")),
              (QStringList{QStringLiteral("finished %1 %2").arg(first).arg(kHallMotion),
                           QStringLiteral("finished %1 %2").arg(second).arg(kHallMotion)}));
    expectPlayable(readClip(run.clipPath(first, kHallMotion)));
    const ClipFacts clip = readClip(run.clipPath(second, kHallMotion));
    expectPlayable(clip);
    EXPECT_GE(clip.alarmOffset, kPreRoll);
    EXPECT_NEAR(clip.duration, clip.alarmOffset + kPostRoll, kFrame * 1.5);
}

// ---- a recorder that dies, a camera that misbehaves ---------------------------------------

TEST(AlarmClips, AClipOfAKilledRecorderPlaysUpToItsLastFragment)
{
    ClipRun run;
    ASSERT_TRUE(run.start({}));
    ASSERT_TRUE(run.waitFor(QStringLiteral("preroll ")));
    const QString time = run.raiseAlarm(kHallMotion); // never ended: the clip runs on
    ASSERT_TRUE(run.waitFor(QStringLiteral("grew "), 2));
    const QString path = run.clipPath(time, kHallMotion);
    // What was on disk when the model last heard of the clip's growth.
    QFile::copy(path, path + QStringLiteral(".before"));
    const ClipFacts before = readClip(path + QStringLiteral(".before"));
    ::kill(pid_t(run.recorderPid()), SIGKILL);
    run.recorder().waitForFinished(kWaitMs);

    const ClipFacts after = readClip(path);
    expectPlayable(after);
    EXPECT_GE(after.frames, before.frames);
    EXPECT_GE(before.duration, kPreRoll) << "the pre-roll was on disk before the kill";
}

struct CameraFault
{
    const char *name;
    QStringList camsimArguments;
    bool stall; // the camera stops sending in the middle of the clip
};

void PrintTo(const CameraFault &c, std::ostream *os)
{
    *os << c.name;
}

class FaultyCamera : public ::testing::TestWithParam<CameraFault>
{
};

TEST_P(FaultyCamera, EndsItsClipCleanlyAndTheRecorderGoesOn)
{
    const CameraFault &c = GetParam();
    ClipRun run;
    ASSERT_TRUE(run.start({.ready = false, .camsimArguments = c.camsimArguments}));
    const QString time = run.raiseAlarm(kHallMotion);
    ASSERT_TRUE(run.waitFor(QStringLiteral("grew ")));
    if (c.stall)
        ::kill(pid_t(run.cameraPid()), SIGSTOP);
    run.endAlarm(kHallMotion);
    ASSERT_TRUE(run.waitFor(QStringLiteral("finished ")));
    expectPlayable(readClip(run.clipPath(time, kHallMotion)));
    if (c.stall)
        ::kill(pid_t(run.cameraPid()), SIGCONT);

    // The next alarm records as ever.
    const QString next = run.raiseAnotherAlarm(kHallMotion, time);
    ASSERT_FALSE(next.isEmpty());
    run.endAlarm(kHallMotion);
    ASSERT_TRUE(run.waitFor(QStringLiteral("finished "), 1));
    expectPlayable(readClip(run.clipPath(next, kHallMotion)));
}

INSTANTIATE_TEST_SUITE_P(
    Faults, FaultyCamera,
    ::testing::Values(CameraFault{"Stalls", {}, true},
                      CameraFault{"SendsGarbageBetweenPackets", {"--garbage"}, false},
                      CameraFault{"SendsNoiseFirst", {"--hostile", "noise", "--hostile-frames", "60"}, false}),
    [](const auto &info) { return std::string(info.param.name); });

// ---- the budget -------------------------------------------------------------------

// An older clip of `bytes`, named after `alarmDigits` (14) and zone 1.
void placeOldClip(const QString &folder, const QString &alarmDigits, qint64 bytes)
{
    QDir().mkpath(folder);
    QFile file(folder + QStringLiteral("/p%1%2.mp4").arg(alarmDigits).arg(1, 2, 10, QLatin1Char('0')));
    file.open(QIODevice::WriteOnly);
    file.write(QByteArray(bytes, 'x'));
}

TEST(AlarmClipBudget, TheOldestClipsMakeRoomForANewOne)
{
    constexpr qint64 kOld = 2 * 1024 * 1024;
    ClipRun run;
    // Two old clips and room for little more than one of them: the oldest
    // must go, the other may stay.
    ASSERT_TRUE(run.start({.ready = false, .budgetBytes = kOld * 2 + 256 * 1024}));
    placeOldClip(run.clipFolder(), QStringLiteral("20200101000000"), kOld);
    placeOldClip(run.clipFolder(), QStringLiteral("20210101000000"), kOld);
    const QString time = run.raiseAlarm(kHallMotion);
    run.endAlarm(kHallMotion);
    ASSERT_TRUE(run.waitFor(QStringLiteral("finished ")));
    EXPECT_EQ(run.lines().filter(QStringLiteral("removed ")),
              QStringList{QStringLiteral("removed p2020010100000001.mp4")});
    EXPECT_EQ(run.clips(), (QStringList{QStringLiteral("p2021010100000001.mp4"), run.clipOf(time, kHallMotion)}));
    expectPlayable(readClip(run.clipPath(time, kHallMotion)));
}

// A recording that cannot go on: the clip is closed where it stopped and
// plays, the model hears why, and the recorder goes on to the next alarm.
struct NoRoomCase
{
    const char *name;
    RunOptions options;
    const char *notice; // in the text the resident reads
};

void PrintTo(const NoRoomCase &c, std::ostream *os)
{
    *os << c.name;
}

class NoRoom : public ::testing::TestWithParam<NoRoomCase>
{
};

TEST_P(NoRoom, StopsTheRecordingWithANotice)
{
    const NoRoomCase &c = GetParam();
    ClipRun run;
    ASSERT_TRUE(run.start(c.options));
    ASSERT_TRUE(run.waitFor(QStringLiteral("preroll ")));
    const QString time = run.raiseAlarm(kHallMotion);
    run.endAlarm(kHallMotion);
    const std::optional<QString> failed = run.waitFor(QStringLiteral("failed "));
    ASSERT_TRUE(failed);
    EXPECT_TRUE(failed->startsWith(QStringLiteral("failed %1 %2 ").arg(time).arg(kHallMotion))) << failed->toStdString();
    EXPECT_TRUE(failed->contains(QLatin1String(c.notice))) << failed->toStdString();
    EXPECT_EQ(run.count(QStringLiteral("finished ")), 0);
    // What was written stays within the limit, and plays.
    const qint64 limit = c.options.budgetBytes > 0 ? c.options.budgetBytes : c.options.fileSizeLimit;
    for (const QString &name : run.clips()) {
        EXPECT_LE(QFileInfo(run.clipFolder() + QLatin1Char('/') + name).size(), limit);
        expectPlayable(readClip(run.clipFolder() + QLatin1Char('/') + name));
    }
    // The recorder goes on: the next alarm gets its notice too, not a crash.
    const QString next = run.raiseAnotherAlarm(kHallMotion, time);
    ASSERT_FALSE(next.isEmpty());
    EXPECT_TRUE(run.waitFor(QStringLiteral("failed "), 1));
}

INSTANTIATE_TEST_SUITE_P(
    Limits, NoRoom,
    ::testing::Values(NoRoomCase{"BudgetTooSmallForAClip", {.budgetBytes = 20 * 1024}, "the clips folder is full"},
                      NoRoomCase{"DiskFull", {.fileSizeLimit = 200 * 1024}, "the disk is full or cannot be written"}),
    [](const auto &info) { return std::string(info.param.name); });

// ---- disarming ---------------------------------------------------------------------

TEST(AlarmClips, ADisarmEndsTheClipAndTheClipStays)
{
    ClipRun run;
    ASSERT_TRUE(run.start({}));
    ASSERT_TRUE(run.waitFor(QStringLiteral("preroll ")));
    const QString time = run.raiseAlarm(kHallMotion);
    ASSERT_TRUE(run.waitFor(QStringLiteral("grew ")));
    // Another client clears every alarm; the zone's alarm never ends otherwise.
    homesim_test::Peer resident;
    ASSERT_TRUE(resident.connectTo(run.server().port));
    ASSERT_EQ(resident.login("admin", "admin123"), 3);
    resident.send(homesim_test::raw::notice(8, -1));
    ASSERT_TRUE(run.waitFor(QStringLiteral("finished ")));
    ASSERT_TRUE(run.waitFor(QStringLiteral("emptied")));
    EXPECT_EQ(run.clips(), QStringList{run.clipOf(time, kHallMotion)});
    EXPECT_TRUE(QDir(run.programFolder() + QStringLiteral("/clientalarm")).isEmpty());
    const ClipFacts clip = readClip(run.clipPath(time, kHallMotion));
    expectPlayable(clip);
    EXPECT_NEAR(clip.duration, clip.alarmOffset + kPostRoll, kFrame * 1.5);
}

TEST(AlarmClips, ALostLinkEndsEveryClipStillInAlarmPastItsPostRoll)
{
    ClipRun run;
    ASSERT_TRUE(run.start({}));
    ASSERT_TRUE(run.waitFor(QStringLiteral("preroll ")));
    const QString hall = run.raiseAlarm(kHallMotion);
    const QString living = run.raiseAlarm(kLivingMotion);
    // Both zones stay in alarm beyond the post-roll: their clips go on
    // until the alarm ends, which a lost link stands for.
    QTest::qWait((kPostRoll + 1) * 1000);
    run.server().kill();
    ASSERT_TRUE(run.waitFor(QStringLiteral("finished "), 1));
    EXPECT_EQ(run.count(QStringLiteral("finished ")), 2);
    // And the recorder goes on: the background stream stops with the link.
    EXPECT_TRUE(run.waitForExactly(QStringLiteral("streams")));
    for (const QString &time : {hall, living}) {
        const int zone = time == hall ? kHallMotion : kLivingMotion;
        const ClipFacts clip = readClip(run.clipPath(time, zone));
        expectPlayable(clip);
        EXPECT_LT(clip.duration, clip.alarmOffset + kLongest);
    }
}

// ---- the cameras kept ready ----------------------------------------------------------

TEST(ReadyCameras, StreamAfterTheLoginAsTheSettingsSayAndStopWhenTheLinkIsLost)
{
    ClipRun run;
    ASSERT_TRUE(run.start({}));
    const QString streaming = QStringLiteral("streams %1").arg(QLatin1String(kCamera));
    const QString none = QStringLiteral("streams");
    ASSERT_TRUE(run.waitFor(streaming));
    EXPECT_LT(run.indexOf(QStringLiteral("signed in")), run.indexOf(streaming));

    run.setReady(false);
    ASSERT_TRUE(run.waitForExactly(none));
    run.setReady(true);
    ASSERT_TRUE(run.waitFor(streaming, 1));
    ASSERT_TRUE(run.waitFor(QStringLiteral("preroll ")));

    // The server goes: no login, no background stream.
    run.server().kill();
    ASSERT_TRUE(run.waitForExactly(none, 1));
}

} // namespace
