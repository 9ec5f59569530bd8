// The clip writer with real camera units, its clips read back by ffprobe and
// decoded by ffmpeg as a player would.
#include "ClipProbe.h"
#include "ClipWriter.h"
#include "PatternUnits.h"
#include "QtPrinters.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

using home::clips::AccessUnit;
using home::clips::ClipWriter;
using namespace cliptest;

namespace {

constexpr double kFrame = double(kFrameTicks) / 90000;

class ClipWriterTest : public ::testing::Test
{
protected:
    // HOME_KEEP_CLIPS=1 keeps the clips to look at with ffprobe.
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        if (qEnvironmentVariableIsSet("HOME_KEEP_CLIPS")) {
            m_dir.setAutoRemove(false);
            std::printf("clips in %s\n", qPrintable(m_dir.path()));
        }
    }

    QString clipPath(const char *name = "p2027010310000003.mp4") const { return m_dir.filePath(name); }

    // Writes every unit and closes; the writer's counts are checked by the
    // caller.
    static bool writeAll(ClipWriter &writer, const std::vector<AccessUnit> &units)
    {
        for (const AccessUnit &unit : units)
            if (!writer.write(unit))
                return false;
        return true;
    }

    // The clip plays whole: every written picture decodes without an error,
    // beginning on a key frame.
    static void expectPlays(const ClipProbe &probe, int frames)
    {
        ASSERT_TRUE(probe.ran) << "ffprobe (Debian package ffmpeg) could not read the clip";
        EXPECT_EQ(probe.codec, "h264");
        EXPECT_EQ(probe.frames, frames);
        EXPECT_TRUE(probe.firstFrameKey);
        EXPECT_TRUE(probe.decodeFinished);
        EXPECT_EQ(probe.decodeErrors, QString());
    }

    QTemporaryDir m_dir;
};

TEST_F(ClipWriterTest, ClipBeginsOnTheFirstKeyFrameAndPlaysWholeAcrossTheClockWrap)
{
    // From the middle of a group, so the first 15 units have nothing to
    // begin on; the 32-bit RTP clock wraps after about a second.
    const auto units = patternUnits(75, 0xffffffffu - 40 * kFrameTicks, 10);
    ClipWriter writer;
    ASSERT_TRUE(writer.open(clipPath(), 0));
    EXPECT_EQ(writer.status(), ClipWriter::Status::Waiting);
    writer.setAlarmOffset(1.5);
    ASSERT_TRUE(writeAll(writer, units));
    EXPECT_EQ(writer.status(), ClipWriter::Status::Recording);
    ASSERT_TRUE(writer.close());
    EXPECT_EQ(writer.status(), ClipWriter::Status::Closed);
    EXPECT_EQ(writer.unitsWritten(), 60);
    EXPECT_EQ(writer.unitsSkipped(), 0);
    EXPECT_NEAR(writer.durationSeconds(), 60 * kFrame, 1e-9);
    EXPECT_EQ(writer.bytesWritten(), QFileInfo(clipPath()).size());

    const ClipProbe probe = probeClip(clipPath());
    expectPlays(probe, 60);
    EXPECT_EQ(probe.width, 320);
    EXPECT_EQ(probe.height, 180);
    EXPECT_NEAR(probe.duration, 60 * kFrame, kFrame);
    EXPECT_EQ(probe.comment, "alarm=1.5");
    ASSERT_EQ(probe.timeBaseDen, 90000);
    ASSERT_EQ(probe.packetPts.size(), 60u);
    for (std::size_t i = 0; i < probe.packetPts.size(); ++i)
        EXPECT_EQ(probe.packetPts[i], (long long)(i * kFrameTicks)) << "packet " << i;
}

// The RTP clock as cameras really send it: repeated, stepping back,
// jumping. The clip's times start at 0 and rise with every picture.
struct ClockCase
{
    const char *name;
    std::vector<std::int64_t> steps; // from one unit's timestamp to the next's
    std::vector<long long> pts;      // what the clip's packets then carry
};

void PrintTo(const ClockCase &c, std::ostream *os)
{
    *os << c.name;
}

class ClipClockTest : public ClipWriterTest, public ::testing::WithParamInterface<ClockCase>
{
};

TEST_P(ClipClockTest, TimesRiseFromZero)
{
    const ClockCase &c = GetParam();
    auto units = patternUnits(int(c.steps.size()) + 1, 1000);
    std::uint32_t rtp = 1000;
    for (std::size_t i = 0; i < c.steps.size(); ++i)
        units[i + 1].rtpTimestamp = rtp = rtp + std::uint32_t(c.steps[i]);
    ClipWriter writer;
    ASSERT_TRUE(writer.open(clipPath(), 0));
    ASSERT_TRUE(writeAll(writer, units));
    ASSERT_TRUE(writer.close());
    const ClipProbe probe = probeClip(clipPath());
    expectPlays(probe, int(units.size()));
    EXPECT_EQ(probe.packetPts, c.pts);
    EXPECT_NEAR(writer.durationSeconds(), double(c.pts.back() + kFrameTicks) / 90000, 1e-9);
}

const std::int64_t F = kFrameTicks;
INSTANTIATE_TEST_SUITE_P(
    Clock, ClipClockTest,
    ::testing::Values(ClockCase{"steady", {F, F, F}, {0, F, 2 * F, 3 * F}},
                      ClockCase{"repeated", {F, 0, F}, {0, F, F + 1, 2 * F + 1}},
                      ClockCase{"steps back", {F, -2 * F, F}, {0, F, F + 1, 2 * F + 1}},
                      // A restarted camera: the clip goes on a frame later.
                      ClockCase{"jumps ahead", {F, 3600 * 90000LL, F}, {0, F, 2 * F, 3 * F}},
                      ClockCase{"jumps back", {F, -100 * 90000LL, F}, {0, F, 2 * F, 3 * F}},
                      // Ten seconds without a picture is a gap, not a restart.
                      ClockCase{"pauses", {F, 10 * 90000LL, F}, {0, F, F + 900000, 2 * F + 900000}}),
    [](const auto &info) {
        std::string name = info.param.name;
        for (char &c : name)
            if (c == ' ')
                c = '_';
        return name;
    });

// What a crash leaves: the file as it is while the writer still holds it.
// Every fragment that reached the file plays; nothing waits for a trailer.
// A fragment begins at a key frame, and at least every second when the
// camera's key frames are further apart.
class ClipCutShortTest : public ClipWriterTest, public ::testing::WithParamInterface<int>
{
};

TEST_P(ClipCutShortTest, PlaysUpToItsLastFragment)
{
    const auto units = patternUnits(90, 0, 0, QSize(320, 180), GetParam());
    ClipWriter writer;
    ASSERT_TRUE(writer.open(clipPath(), 0));
    int onDisk = 0;
    for (int i = 0; i < int(units.size()); ++i) {
        const qint64 before = writer.bytesWritten();
        ASSERT_TRUE(writer.write(units[std::size_t(i)]));
        if (i > 0 && writer.bytesWritten() != before)
            onDisk = i; // the fragment before unit i was written out
    }
    // A fragment a second, the last one still in memory.
    EXPECT_EQ(onDisk, 75);
    const QString cut = m_dir.filePath("cut.mp4");
    ASSERT_TRUE(QFile::copy(clipPath(), cut));
    EXPECT_EQ(QFileInfo(cut).size(), writer.bytesWritten());

    const ClipProbe probe = probeClip(cut);
    expectPlays(probe, onDisk);
    EXPECT_NEAR(probe.duration, onDisk * kFrame, kFrame);
    ASSERT_TRUE(writer.close());
    expectPlays(probeClip(clipPath()), 90);
}

// Key frames every second, every four seconds.
INSTANTIATE_TEST_SUITE_P(KeyIntervals, ClipCutShortTest, ::testing::Values(25, 100));

TEST_F(ClipWriterTest, ClipOfAKilledRecorderPlaysUpToItsLastFragment)
{
    // The recorder killed outright: no destructor, no trailer.
    const auto units = patternUnits(60);
    const QString path = clipPath();
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ClipWriter writer;
        if (!writer.open(path, 0))
            _exit(1);
        for (const AccessUnit &unit : units)
            writer.write(unit);
        raise(SIGKILL);
        _exit(2);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
    const ClipProbe probe = probeClip(path);
    expectPlays(probe, 50); // two whole fragments; the third was in memory
    EXPECT_NEAR(probe.duration, 50 * kFrame, kFrame);
}

TEST_F(ClipWriterTest, ByteLimitEndsTheClipPlayableAndWithinTheLimit)
{
    const auto units = patternUnits(150);
    qint64 whole = 0;
    {
        ClipWriter writer;
        ASSERT_TRUE(writer.open(clipPath("whole.mp4"), 0));
        ASSERT_TRUE(writeAll(writer, units));
        ASSERT_TRUE(writer.close());
        whole = writer.bytesWritten();
    }
    struct Case
    {
        qint64 limit;
        ClipWriter::Status status;
    };
    const Case cases[] = {
        {1000, ClipWriter::Status::OverLimit}, // not even the header and one picture
        {whole / 5, ClipWriter::Status::OverLimit},
        {whole / 2, ClipWriter::Status::OverLimit},
        {whole - 1, ClipWriter::Status::OverLimit},
        {whole * 2, ClipWriter::Status::Closed},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.limit);
        const QString path = clipPath("limited.mp4");
        ClipWriter writer;
        ASSERT_TRUE(writer.open(path, c.limit));
        const bool all = writeAll(writer, units);
        EXPECT_EQ(all, c.status == ClipWriter::Status::Closed);
        const bool closed = writer.close();
        EXPECT_EQ(writer.status(), c.status);
        EXPECT_LE(QFileInfo(path).size(), c.limit);
        EXPECT_EQ(QFileInfo(path).size(), writer.bytesWritten());
        if (c.status == ClipWriter::Status::OverLimit) {
            EXPECT_FALSE(writer.write(units.front())); // stopped for good
            EXPECT_FALSE(writer.errorText().isEmpty());
        }
        if (writer.unitsWritten() == 0) {
            EXPECT_FALSE(closed);
            EXPECT_FALSE(QFileInfo::exists(path)); // a file without a picture is no clip
            continue;
        }
        EXPECT_TRUE(closed);
        const ClipProbe probe = probeClip(path);
        expectPlays(probe, writer.unitsWritten());
        EXPECT_NEAR(probe.duration, writer.durationSeconds(), kFrame);
    }
}

TEST_F(ClipWriterTest, FullDiskStopsTheClip)
{
    // /dev/full takes the file and refuses every byte with ENOSPC.
    ClipWriter writer;
    ASSERT_TRUE(writer.open(QStringLiteral("/dev/full"), 0));
    const auto units = patternUnits(3);
    EXPECT_FALSE(writer.write(units[0]));
    EXPECT_EQ(writer.status(), ClipWriter::Status::WriteFailed);
    EXPECT_TRUE(writer.errorText().contains("No space")) << writer.errorText().toStdString();
    EXPECT_FALSE(writer.write(units[1]));
    EXPECT_FALSE(writer.close());
    EXPECT_EQ(writer.status(), ClipWriter::Status::WriteFailed);
    // A device is not a file without a picture to remove.
    EXPECT_TRUE(QFileInfo(QStringLiteral("/dev/full")).exists());
}

TEST_F(ClipWriterTest, DiskRefusingMidClipStopsItWithTheFragmentsWrittenPlaying)
{
    // The kernel's file size limit makes write() fail part way through a
    // fragment, as a disk filling up does.
    const auto units = patternUnits(150);
    const QString path = clipPath();
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{60000, 60000};
        setrlimit(RLIMIT_FSIZE, &limit);
        ClipWriter writer;
        if (!writer.open(path, 0))
            _exit(10);
        int i = 0;
        while (i < int(units.size()) && writer.write(units[std::size_t(i)]))
            ++i;
        const bool stoppedEarly = i < int(units.size());
        const bool reported = writer.status() == ClipWriter::Status::WriteFailed && !writer.errorText().isEmpty();
        const bool closeRefused = !writer.close() && writer.status() == ClipWriter::Status::WriteFailed;
        _exit(stoppedEarly && reported && closeRefused ? 0 : 11);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(QFileInfo(path).size(), 60000);
    // The fragments before the one cut in the middle play, and what of
    // that one reached the disk.
    const ClipProbe probe = probeClip(path);
    ASSERT_TRUE(probe.ran);
    EXPECT_GE(probe.frames, kKeyInterval);
    EXPECT_LT(probe.frames, int(units.size()));
    EXPECT_TRUE(probe.firstFrameKey);
}

// Units no camera should send, among good ones. None crashes the writer;
// those that cannot be part of the clip are skipped and counted, and the
// clip still plays.
struct HostileCase
{
    const char *name;
    // Changes the stream of good units (two groups of 25) and says how many
    // units it expects skipped and written.
    std::function<void(std::vector<AccessUnit> &)> spoil;
    int skipped;
    int written;
    bool decodesClean = true;
};

QByteArray bytesOf(std::initializer_list<int> values)
{
    QByteArray bytes;
    for (int value : values)
        bytes.append(char(value));
    return bytes;
}

void insertAt(std::vector<AccessUnit> &units, std::size_t at, QByteArray bytes, bool key = false)
{
    const std::uint32_t rtp = units[at - 1].rtpTimestamp + 1;
    units.insert(units.begin() + std::ptrdiff_t(at), AccessUnit{std::move(bytes), rtp, key});
}

QByteArray randomBytes(int size)
{
    QByteArray bytes(size, 0);
    QRandomGenerator generator(7);
    for (char &b : bytes)
        b = char(generator.bounded(256));
    // No start code by chance.
    return bytes.replace(QByteArray("\0\0\1", 3), QByteArray("\1\1\1", 3));
}

// The parameter sets of a key frame unit, without its slice.
QByteArray parameterSetsOf(const QByteArray &key)
{
    const int slice = key.indexOf(QByteArray("\0\0\1\x65", 4));
    return key.left(slice);
}

void PrintTo(const HostileCase &c, std::ostream *os)
{
    *os << c.name;
}

class ClipHostileTest : public ClipWriterTest, public ::testing::WithParamInterface<HostileCase>
{
};

TEST_P(ClipHostileTest, IsSkippedOrHandled)
{
    const HostileCase &c = GetParam();
    auto units = patternUnits(50);
    c.spoil(units);
    ClipWriter writer;
    ASSERT_TRUE(writer.open(clipPath(), 0));
    ASSERT_TRUE(writeAll(writer, units));
    EXPECT_EQ(writer.close(), c.written > 0);
    EXPECT_EQ(writer.unitsSkipped(), c.skipped);
    EXPECT_EQ(writer.unitsWritten(), c.written);
    if (c.written == 0) {
        EXPECT_FALSE(QFileInfo::exists(clipPath())); // an empty file is no clip
        return;
    }
    const ClipProbe probe = probeClip(clipPath());
    ASSERT_TRUE(probe.ran);
    EXPECT_EQ(probe.frames, c.written);
    EXPECT_TRUE(probe.firstFrameKey);
    if (c.decodesClean) {
        EXPECT_EQ(probe.decodeErrors, QString());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Hostile, ClipHostileTest,
    ::testing::Values(
        HostileCase{"empty", [](auto &u) { insertAt(u, 3, {}); }, 1, 50},
        HostileCase{"random_bytes", [](auto &u) { insertAt(u, 3, randomBytes(5000)); }, 1, 50},
        HostileCase{"start_codes_without_a_slice",
                    [](auto &u) {
                        insertAt(u, 3, bytesOf({0, 0, 1, 9, 0xf0})); // an access unit delimiter only
                        insertAt(u, 4, bytesOf({0, 0, 0, 1}));
                        insertAt(u, 5, bytesOf({0, 0, 1}));
                    },
                    3, 50},
        HostileCase{"oversized", [](auto &u) { insertAt(u, 3, QByteArray(9 * 1024 * 1024, '\1')); }, 1, 50},
        HostileCase{"parameter_sets_only",
                    [](auto &u) { insertAt(u, 3, parameterSetsOf(u[0].bytes), true); }, 1, 50},
        HostileCase{"cut_short_slice",
                    [](auto &u) { u[7].bytes.truncate(8); }, 0, 50, false},
        HostileCase{"cut_short_sps",
                    [](auto &u) {
                        // The SPS's header and first two bytes, then the PPS and the slice.
                        QByteArray &key = u[25].bytes;
                        const int sps = key.indexOf(QByteArray("\0\0\1\x67", 4));
                        const int pps = key.indexOf(QByteArray("\0\0\1\x68", 4));
                        key = key.left(sps + 6) + key.mid(pps);
                    },
                    25, 25}, // the group it began cannot be decoded without it
        HostileCase{"first_key_frame_without_parameter_sets",
                    [](auto &u) { u[0].bytes = u[0].bytes.mid(u[0].bytes.indexOf(QByteArray("\0\0\1\x65", 4))); },
                    1, 25},
        HostileCase{"another_picture_size",
                    [](auto &u) {
                        // Another camera's stream for half a second, then ours
                        // again at its next key frame.
                        const auto other = patternUnits(12, 0, 0, QSize(352, 288));
                        u.insert(u.begin() + 25, other.begin(), other.end());
                        for (std::size_t i = 25; i < u.size(); ++i)
                            u[i].rtpTimestamp = u[24].rtpTimestamp + std::uint32_t(i - 24) * kFrameTicks;
                    },
                    12, 50},
        HostileCase{"no_key_frame_ever", [](auto &u) { u.erase(u.begin()); u.erase(u.begin() + 24); }, 0, 0}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(ClipWriterTest, WritesNothingUnopenedOrAfterClosing)
{
    const auto units = patternUnits(2);
    ClipWriter writer;
    EXPECT_FALSE(writer.write(units[0]));
    EXPECT_EQ(writer.status(), ClipWriter::Status::Idle);
    EXPECT_FALSE(writer.open(m_dir.filePath("missing/p2027010310000003.mp4"), 0));
    EXPECT_FALSE(writer.errorText().isEmpty());
    ASSERT_TRUE(writer.open(clipPath(), 0));
    ASSERT_TRUE(writeAll(writer, units));
    ASSERT_TRUE(writer.close());
    const qint64 size = QFileInfo(clipPath()).size();
    EXPECT_FALSE(writer.write(units[0]));
    EXPECT_EQ(QFileInfo(clipPath()).size(), size);
}

TEST_F(ClipWriterTest, NeverWritesThroughALink)
{
    const QString target = m_dir.filePath("elsewhere.txt");
    QFile file(target);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("kept");
    file.close();
    ASSERT_TRUE(QFile::link(target, clipPath()));
    ClipWriter writer;
    EXPECT_FALSE(writer.open(clipPath(), 0));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), "kept");
}

} // namespace
