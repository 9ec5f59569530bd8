#include "ClipPlayer.h"
#include "PlayWidget.h"

#include <QByteArray>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

namespace {

constexpr int kFps = 25;
constexpr int kSeconds = 4;
constexpr int kFrames = kFps * kSeconds;
constexpr double kAlarmAt = 1.5;
constexpr double kFrameSeconds = 1.0 / kFps;
// Long enough for any state the player reaches on its own.
constexpr int kPatienceMs = 10000;

// A clip as the recorder writes it: H.264 without B-frames, a key frame
// every second, fragmented at each key frame behind an empty moov, the
// alarm's place in the comment.
bool makeClip(const QString &path, int seconds, const QString &comment)
{
    QProcess ffmpeg;
    ffmpeg.start(QStringLiteral("ffmpeg"),
                 {"-v", "error", "-y", "-f", "lavfi", "-i",
                  QStringLiteral("testsrc=size=320x240:rate=%1").arg(kFps), "-t", QString::number(seconds),
                  "-c:v", "libx264", "-bf", "0", "-g", QString::number(kFps), "-pix_fmt", "yuv420p",
                  "-metadata", "comment=" + comment, "-movflags", "frag_keyframe+empty_moov+default_base_moof",
                  path});
    return ffmpeg.waitForFinished(60000) && ffmpeg.exitStatus() == QProcess::NormalExit
           && ffmpeg.exitCode() == 0;
}

QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeAll(const QString &path, const QByteArray &bytes, QIODevice::OpenMode mode = QIODevice::WriteOnly)
{
    QFile file(path);
    ASSERT_TRUE(file.open(mode));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

// The file's top-level boxes: ftyp, moov, then a moof and an mdat per
// fragment (and an mfra at the end).
struct Box
{
    QByteArray type;
    QByteArray bytes;
};
std::vector<Box> topLevelBoxes(const QByteArray &file)
{
    std::vector<Box> boxes;
    qsizetype at = 0;
    while (at + 8 <= file.size()) {
        const auto *p = reinterpret_cast<const uchar *>(file.constData() + at);
        const qsizetype size = (qsizetype(p[0]) << 24) | (p[1] << 16) | (p[2] << 8) | p[3];
        if (size < 8 || at + size > file.size())
            break;
        boxes.push_back({file.mid(at + 4, 4), file.mid(at, size)});
        at += size;
    }
    return boxes;
}

class ClipPlayerTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        s_dir = std::make_unique<QTemporaryDir>();
        s_clip = s_dir->filePath("p2027010310000004.mp4");
        s_short = s_dir->filePath("short.mp4");
        s_made = makeClip(s_clip, kSeconds, QStringLiteral("alarm=%1").arg(kAlarmAt))
                 && makeClip(s_short, 1, QStringLiteral("no mark"));
    }
    static void TearDownTestSuite() { s_dir.reset(); }

    void SetUp() override
    {
        ASSERT_TRUE(s_made) << "ffmpeg with libx264 (scripts/install-deps.sh) makes the test clips";
        view.SetSlotLimit(CClipPlayer::kViewSlots);
        player.SetView(&view);
    }

    QString path(const char *name) const { return s_dir->filePath(QString::fromLatin1(name)); }

    // The picture on screen, as a copy.
    QImage shown() const { return view.CurrentPicture() ? view.CurrentPicture()->copy() : QImage(); }

    // Every picture of the clip in order, stepped through without the clock.
    std::vector<QImage> everyPicture()
    {
        std::vector<QImage> pictures;
        EXPECT_TRUE(player.Open(s_clip));
        pictures.push_back(shown());
        while (player.StepFrame())
            pictures.push_back(shown());
        return pictures;
    }

    static std::unique_ptr<QTemporaryDir> s_dir;
    static QString s_clip;
    static QString s_short;
    static bool s_made;

    CPlayWidget view;
    CClipPlayer player;
};

std::unique_ptr<QTemporaryDir> ClipPlayerTest::s_dir;
QString ClipPlayerTest::s_clip;
QString ClipPlayerTest::s_short;
bool ClipPlayerTest::s_made = false;

TEST_F(ClipPlayerTest, OpensPausedOnTheFirstPictureWithDurationAndAlarmMark)
{
    ASSERT_TRUE(player.Open(s_clip));
    EXPECT_EQ(player.state(), CClipPlayer::State::Paused);
    EXPECT_NEAR(player.Duration(), kSeconds, kFrameSeconds);
    ASSERT_TRUE(player.AlarmMark().has_value());
    EXPECT_DOUBLE_EQ(*player.AlarmMark(), kAlarmAt);
    EXPECT_EQ(player.FramesShown(), 1u);
    EXPECT_EQ(player.Position(), 0.0);
    ASSERT_NE(view.CurrentPicture(), nullptr);
    EXPECT_EQ(view.PictureWidth(), 320);
    EXPECT_EQ(view.PictureHeight(), 240);

    // A clip without the mark has none.
    ASSERT_TRUE(player.Open(s_short));
    EXPECT_FALSE(player.AlarmMark().has_value());
}

TEST_F(ClipPlayerTest, EveryFrameIsDecodedInOrder)
{
    const std::vector<QImage> pictures = everyPicture();
    EXPECT_EQ(pictures.size(), std::size_t(kFrames));
    EXPECT_EQ(player.FramesShown(), std::uint64_t(kFrames));
    EXPECT_NEAR(player.Position(), kSeconds - kFrameSeconds, 1e-6);
    // The test pattern's counter moves: no two neighbours are the same.
    for (std::size_t n = 1; n < pictures.size(); ++n)
        EXPECT_NE(pictures[n], pictures[n - 1]) << "frame " << n;
}

TEST_F(ClipPlayerTest, SeekShowsTheFrameAtTheTimeFromTheKeyFrameBefore)
{
    const std::vector<QImage> pictures = everyPicture();
    ASSERT_EQ(pictures.size(), std::size_t(kFrames));
    struct SeekCase
    {
        double to;
        int frame;
    };
    // Key frames at each whole second; between them the frames decoded on
    // the way must give the very picture playing gave.
    const SeekCase cases[] = {
        {2.3, 57}, {1.0, 25}, {0.0, 0}, {0.99, 24}, {3.5, 87}, {kSeconds - 0.01, kFrames - 1},
        {60.0, kFrames - 1}, {-5.0, 0}, {2.31, 57},
    };
    for (const SeekCase &c : cases) {
        SCOPED_TRACE(c.to);
        const std::uint64_t before = player.FramesShown();
        ASSERT_TRUE(player.Seek(c.to));
        EXPECT_NEAR(player.Position(), c.frame * kFrameSeconds, 1e-6);
        EXPECT_EQ(shown(), pictures[c.frame]);
        // Only the frame at the target is shown.
        EXPECT_EQ(player.FramesShown(), before + 1);
        EXPECT_EQ(player.state(), CClipPlayer::State::Paused);
    }
    // Playing goes on from there, frame by frame.
    ASSERT_TRUE(player.Seek(2.3));
    ASSERT_TRUE(player.StepFrame());
    EXPECT_EQ(shown(), pictures[58]);
}

TEST_F(ClipPlayerTest, PlaysAtItsPaceToTheEnd)
{
    ASSERT_TRUE(player.Open(s_short));
    QSignalSpy ended(&player, &CClipPlayer::ended);
    player.Play();
    EXPECT_EQ(player.state(), CClipPlayer::State::Playing);
    ASSERT_TRUE(ended.wait(kPatienceMs));
    EXPECT_EQ(player.state(), CClipPlayer::State::Ended);
    EXPECT_EQ(player.FramesShown(), std::uint64_t(kFps));
    EXPECT_NEAR(player.Position(), 1 - kFrameSeconds, 1e-6);

    // Play again after the end starts over.
    player.Play();
    EXPECT_EQ(player.Position(), 0.0);
    ASSERT_TRUE(ended.wait(kPatienceMs));
    EXPECT_EQ(player.FramesShown(), std::uint64_t(2 * kFps));
}

TEST_F(ClipPlayerTest, PauseStopsThePictures)
{
    ASSERT_TRUE(player.Open(s_clip));
    player.Play();
    ASSERT_TRUE(QTest::qWaitFor([&] { return player.FramesShown() >= 5; }, kPatienceMs));
    player.Pause();
    EXPECT_EQ(player.state(), CClipPlayer::State::Paused);
    const std::uint64_t frames = player.FramesShown();
    const double position = player.Position();
    const QImage picture = shown();
    QTest::qWait(300); // a few frames' time
    EXPECT_EQ(player.FramesShown(), frames);
    EXPECT_EQ(player.Position(), position);
    EXPECT_EQ(shown(), picture);

    player.Play();
    ASSERT_TRUE(QTest::qWaitFor([&] { return player.FramesShown() > frames; }, kPatienceMs));
    EXPECT_GT(player.Position(), position);
}

// A clip being written: the header and the first fragments on disk, the
// rest appended while it plays, first half a fragment, then the others.
TEST_F(ClipPlayerTest, GrowingClipPlaysAsFarAsWrittenAndReadsOn)
{
    const std::vector<Box> boxes = topLevelBoxes(readAll(s_clip));
    QByteArray head;
    std::vector<QByteArray> fragments; // moof + mdat
    for (const Box &box : boxes) {
        if (box.type == "moof")
            fragments.emplace_back(box.bytes);
        else if (box.type == "mdat" && !fragments.empty())
            fragments.back() += box.bytes;
        else if (fragments.empty())
            head += box.bytes;
    }
    ASSERT_EQ(fragments.size(), std::size_t(kSeconds));

    const QString growing = path("p2027010310000105.mp4");
    writeAll(growing, head + fragments[0] + fragments[1]);
    bool recording = true;
    player.SetStillRecording([&] { return recording; });
    QSignalSpy ended(&player, &CClipPlayer::ended);
    ASSERT_TRUE(player.Open(growing));
    EXPECT_NEAR(player.Duration(), 2, kFrameSeconds);
    player.Play();
    ASSERT_TRUE(QTest::qWaitFor([&] { return player.state() == CClipPlayer::State::Waiting; }, kPatienceMs));
    EXPECT_EQ(player.FramesShown(), std::uint64_t(2 * kFps));

    // Of half a fragment the frames that are whole play, the one cut waits.
    const QByteArray third = fragments[2];
    writeAll(growing, third.left(third.size() / 2), QIODevice::Append);
    player.ReadOn();
    ASSERT_TRUE(QTest::qWaitFor([&] { return player.state() == CClipPlayer::State::Waiting; }, kPatienceMs));
    EXPECT_GT(player.FramesShown(), std::uint64_t(2 * kFps));
    EXPECT_LT(player.FramesShown(), std::uint64_t(3 * kFps));

    writeAll(growing, third.mid(third.size() / 2) + fragments[3], QIODevice::Append);
    // Found by the player's own look at the file's size.
    ASSERT_TRUE(QTest::qWaitFor([&] { return player.FramesShown() == std::uint64_t(kFrames); }, kPatienceMs));
    EXPECT_NEAR(player.Duration(), kSeconds, kFrameSeconds);
    EXPECT_GE(player.Reopens(), 1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return player.state() == CClipPlayer::State::Waiting; }, kPatienceMs));
    EXPECT_TRUE(ended.isEmpty());

    recording = false;
    ASSERT_TRUE(ended.wait(kPatienceMs));
    EXPECT_EQ(player.state(), CClipPlayer::State::Ended);
    EXPECT_EQ(player.FramesShown(), std::uint64_t(kFrames));

    // And the picture is the one of the whole clip's last frame.
    const QImage last = shown();
    CPlayWidget otherView;
    CClipPlayer whole;
    whole.SetView(&otherView);
    ASSERT_TRUE(whole.Open(s_clip));
    ASSERT_TRUE(whole.Seek(kSeconds));
    EXPECT_EQ(otherView.CurrentPicture()->copy(), last);
}

TEST_F(ClipPlayerTest, RecordingWithoutAPictureYetWaitsForItsFirst)
{
    const std::vector<Box> boxes = topLevelBoxes(readAll(s_clip));
    ASSERT_GE(boxes.size(), 4u);
    const QString growing = path("p2027010310000206.mp4");
    writeAll(growing, boxes[0].bytes + boxes[1].bytes); // ftyp, moov
    bool recording = true;
    player.SetStillRecording([&] { return recording; });
    ASSERT_TRUE(player.Open(growing));
    EXPECT_EQ(player.state(), CClipPlayer::State::Waiting);
    EXPECT_EQ(player.FramesShown(), 0u);

    QByteArray rest;
    for (std::size_t n = 2; n < boxes.size(); ++n)
        rest += boxes[n].bytes;
    writeAll(growing, rest, QIODevice::Append);
    player.ReadOn();
    ASSERT_TRUE(QTest::qWaitFor([&] { return player.FramesShown() > std::uint64_t(kFps); }, kPatienceMs));
    recording = false;
    ASSERT_TRUE(QTest::qWaitFor([&] { return player.state() == CClipPlayer::State::Ended; }, kPatienceMs));
    EXPECT_EQ(player.FramesShown(), std::uint64_t(kFrames));
}

TEST_F(ClipPlayerTest, ClipCutInAFragmentPlaysUpToTheCutAndEnds)
{
    const QByteArray whole = readAll(s_clip);
    for (const double part : {0.4, 0.7, 0.95}) {
        SCOPED_TRACE(part);
        const QString cut = path("cut.mp4");
        writeAll(cut, whole.left(qsizetype(whole.size() * part)));
        ASSERT_TRUE(player.Open(cut));
        while (player.StepFrame()) {
        }
        EXPECT_GT(player.FramesShown(), 1u);
        EXPECT_LT(player.FramesShown(), std::uint64_t(kFrames));
        QSignalSpy ended(&player, &CClipPlayer::ended);
        player.Play();
        EXPECT_EQ(player.state(), CClipPlayer::State::Ended);
        EXPECT_EQ(ended.size(), 1);
        // A seek within what is there still works.
        EXPECT_TRUE(player.Seek(0.5));
        EXPECT_NEAR(player.Position(), 0.48, 1e-6);
    }
}

TEST_F(ClipPlayerTest, WhatIsNoClipCannotBePlayed)
{
    const QByteArray whole = readAll(s_clip);
    const std::vector<Box> boxes = topLevelBoxes(whole);
    ASSERT_GE(boxes.size(), 2u);
    QByteArray garbage(64 * 1024, '\0');
    QRandomGenerator random(7);
    for (char &c : garbage)
        c = char(random.bounded(256));
    // Garbage after a real header, and a real clip's fragments under a moov
    // that lies about its sizes.
    QByteArray spoiltMoov = boxes[0].bytes + boxes[1].bytes;
    for (qsizetype at = boxes[0].bytes.size() + 8; at < spoiltMoov.size(); at += 13)
        spoiltMoov[at] = char(0xff);
    struct HostileCase
    {
        const char *name;
        QByteArray bytes;
    };
    const HostileCase cases[] = {
        {"empty", {}},
        {"garbage", garbage},
        {"text", "not a clip at all\n"},
        {"playlist", "#EXTM3U\n#EXT-X-TARGETDURATION:10\n#EXTINF:10,\nfile:///etc/passwd\n"},
        {"header only", boxes[0].bytes + boxes[1].bytes},
        {"header, then garbage", boxes[0].bytes + boxes[1].bytes + garbage},
        {"spoilt header", spoiltMoov + whole.mid(spoiltMoov.size())},
        {"ftyp only", boxes[0].bytes},
        {"cut in the header", whole.left(boxes[0].bytes.size() + 20)},
    };
    for (const HostileCase &c : cases) {
        SCOPED_TRACE(c.name);
        const QString file = path("hostile.mp4");
        writeAll(file, c.bytes);
        EXPECT_FALSE(player.Open(file));
        EXPECT_EQ(player.state(), CClipPlayer::State::CannotPlay);
        // Nothing the window can ask of it does anything.
        player.Play();
        EXPECT_FALSE(player.Seek(1));
        EXPECT_FALSE(player.StepFrame());
        EXPECT_EQ(player.state(), CClipPlayer::State::CannotPlay);
        EXPECT_EQ(player.Duration(), 0.0);
    }
    EXPECT_FALSE(player.Open(path("missing.mp4")));
    EXPECT_EQ(player.state(), CClipPlayer::State::CannotPlay);
    EXPECT_FALSE(player.Open(QString()));
    EXPECT_EQ(player.state(), CClipPlayer::State::CannotPlay);
}

// A clip spoilt anywhere (bytes of the boxes' sizes, the sample tables or
// the pictures) plays what it can or cannot be played, and stepping,
// seeking and playing it to its end stay within the clip.
TEST_F(ClipPlayerTest, ClipsSpoiltAnywhereEndWellOrCannotBePlayed)
{
    const QByteArray whole = readAll(s_clip);
    const QString spoilt = path("spoilt.mp4");
    int played = 0;
    for (quint32 seed = 1; seed <= 40; ++seed) {
        SCOPED_TRACE(seed);
        QRandomGenerator random(seed);
        QByteArray bytes = whole;
        // Most seeds spoil a few bytes; some a whole run of them.
        const int flips = seed % 4 == 0 ? 400 : 1 + int(random.bounded(12));
        for (int n = 0; n < flips; ++n)
            bytes[qsizetype(random.bounded(quint32(bytes.size())))] = char(random.bounded(256));
        writeAll(spoilt, bytes);
        if (!player.Open(spoilt)) {
            EXPECT_EQ(player.state(), CClipPlayer::State::CannotPlay);
            continue;
        }
        ++played;
        int steps = 0;
        while (player.StepFrame() && steps < 10 * kFrames)
            ++steps;
        EXPECT_LT(steps, 10 * kFrames) << "a clip that never ends";
        EXPECT_GE(player.Position(), 0.0);
        player.Seek(player.Duration() / 2);
        EXPECT_LE(player.Position(), player.Duration() + kFrameSeconds);
        player.Seek(0);
    }
    // Most spoilt clips still have pictures to show.
    EXPECT_GT(played, 10);
}

} // namespace
