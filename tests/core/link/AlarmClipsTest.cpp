// The names, settings and model the alarm clips are found by.
#include "clips/AlarmClips.h"
#include "link/AlarmSnapshots.h"
#include "settings/ClipSettings.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Pins down how a clip is named, how the clip settings are read and stored, and how the model
// follows a recording. An alarm is identified throughout by its time text and zone number
// together, and the name built from these two is also where the model looks for the file. The
// settings tests share a fixture that writes an INI text into a temporary folder before a settings
// object opens it. The model test takes one alarm through start, growth and finish and a second
// one through failure, with signal spies counting what is announced.
struct ClipNameCase
{
    const char *time;
    int zone;
    const char *name; // "" for none
};

// The name is "p", the digits of the time, the zone in two digits and ".mp4", so zone 5 ends in
// "05". Zones 0 to 63 pass; 64, -1 or a time in another form gives an empty name.
TEST(AlarmClipName, IsTheSnapshotNameWithoutThePictureNumber)
{
    const ClipNameCase cases[] = {
        {"2014-06-27 12:34:56", 5, "p2014062712345605.mp4"},
        {"2014-06-27 12:34:56", 0, "p2014062712345600.mp4"},
        {"2014-06-27 12:34:56", 63, "p2014062712345663.mp4"},
        // The time comes from the server and becomes a file name.
        {"2014-06-27 12:34:5", 5, ""},
        {"../../etc/passwd 1", 5, ""},
        {"2014-06-27T12:34:56", 5, ""},
        {"2014-06-27 12:34:56", 64, ""},
        {"2014-06-27 12:34:56", -1, ""},
    };
    for (const ClipNameCase &c : cases) {
        SCOPED_TRACE(c.time);
        EXPECT_EQ(home::alarmClipFileName(QString::fromLatin1(c.time), c.zone), QString::fromLatin1(c.name));
    }
    // The clip and the snapshots of one alarm share their stem.
    EXPECT_TRUE(home::alarmSnapshotFileName(QStringLiteral("2014-06-27 12:34:56"), 5, 2)
                    .startsWith(home::alarmClipFileName(QStringLiteral("2014-06-27 12:34:56"), 5).chopped(4)));
}

class ClipSettingsTest : public ::testing::Test
{
protected:
    // Must stay declared before the path, whose initializer calls it: members are initialized in
    // declaration order.
    QTemporaryDir dir;
    QString path = dir.filePath(QStringLiteral("set.txt"));

    // Replaces the whole file, and the QFile closes on return, so the text is on disk before
    // settings read it. A failed assertion leaves only this helper, not the calling test.
    void write(const QByteArray &text)
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(text);
    }
};

TEST_F(ClipSettingsTest, UnusableValuesReadAsTheDefaults)
{
    struct Case
    {
        const char *text;
        int preRoll, postRoll, longest;
        // Sixty-four bits wide because the byte count overflows an int: 2048 * 1024 * 1024 is
        // 2147483648, one more than the largest int.
        qint64 budgetMegabytes;
    };
    // Each bad value falls back on its own default instead of being clamped: a pre-roll of 61
    // reads as 10, not as a maximum. A pre-roll of 0 is valid, a post-roll of 0 is not.
    const Case cases[] = {
        {"", 10, 30, 300, 2048},
        {"[clips]\npreroll=0\npostroll=5\nlongest=60\nbudget=1\n", 0, 5, 60, 1},
        {"[clips]\npreroll=61\npostroll=0\nlongest=-3\nbudget=0\n", 10, 30, 300, 2048},
        {"[clips]\npreroll=ten\npostroll=601\nlongest=3601\nbudget=99999999999\n", 10, 30, 300, 2048},
        // The recording never stops before its post-roll is over.
        {"[clips]\npostroll=120\nlongest=60\n", 10, 120, 120, 2048},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        write(c.text);
        const home::ClipSettings settings(path);
        EXPECT_EQ(settings.preRollSeconds(), c.preRoll);
        EXPECT_EQ(settings.postRollSeconds(), c.postRoll);
        EXPECT_EQ(settings.longestSeconds(), c.longest);
        EXPECT_EQ(settings.budgetBytes(), c.budgetMegabytes * 1024 * 1024);
    }
}

TEST_F(ClipSettingsTest, ReadyCamerasAreKeptPerCameraAndSurviveTheFile)
{
    write("[General]\nlastip=10.0.0.2\n[clips]\nready=127.0.0.1\n");
    home::ClipSettings settings(path);
    EXPECT_EQ(settings.readyCameras(), QStringList{QStringLiteral("127.0.0.1")});
    settings.setReady(QStringLiteral("192.168.1.65"), true);
    settings.setReady(QStringLiteral("192.168.1.65"), true);
    // A second object on the same path sees both cameras in the order they were added, and the one
    // set ready twice is listed once.
    EXPECT_EQ(home::ClipSettings(path).readyCameras(),
              (QStringList{QStringLiteral("127.0.0.1"), QStringLiteral("192.168.1.65")}));
    settings.setReady(QStringLiteral("127.0.0.1"), false);
    EXPECT_FALSE(settings.isReady(QStringLiteral("127.0.0.1")));
    EXPECT_TRUE(settings.isReady(QStringLiteral("192.168.1.65")));
    // A key that would split into two cameras is refused.
    settings.setReady(QStringLiteral("a,b"), true);
    EXPECT_FALSE(settings.isReady(QStringLiteral("a")));
    EXPECT_FALSE(settings.isReady(QString()));
    // The rest of the file stays.
    QSettings file(path, QSettings::IniFormat);
    // QSettings maps the [General] section to keys without a group, hence the bare "lastip".
    EXPECT_EQ(file.value(QStringLiteral("lastip")).toString(), QStringLiteral("10.0.0.2"));
}

TEST(AlarmClipsModel, FindsClipsByAlarmAndTracksWhatIsRecording)
{
    QTemporaryDir program;
    // The program folder is passed with its trailing slash; the folder the model returns has none.
    home::AlarmClips clips(program.path() + QLatin1Char('/'));
    const QString time = QStringLiteral("2014-06-27 12:34:56");
    EXPECT_EQ(clips.folder(), program.path() + QStringLiteral("/clips"));
    EXPECT_EQ(clips.pathOf(time, 5), program.path() + QStringLiteral("/clips/p2014062712345605.mp4"));
    EXPECT_TRUE(clips.pathOf(QStringLiteral("garbage"), 5).isEmpty());
    EXPECT_FALSE(clips.hasClip(time, 5));

    QSignalSpy started(&clips, &home::AlarmClips::started);
    QSignalSpy grew(&clips, &home::AlarmClips::grew);
    QSignalSpy finished(&clips, &home::AlarmClips::finished);
    clips.recordingStarted(time, 5);
    EXPECT_TRUE(clips.isRecording(time, 5));
    EXPECT_FALSE(clips.isRecording(time, 6));
    // An empty file is no clip yet.
    ASSERT_TRUE(QDir().mkpath(clips.folder()));
    QFile file(clips.pathOf(time, 5));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    EXPECT_FALSE(clips.hasClip(time, 5));
    // The four bytes may sit in the QFile buffer until close, so the clip is looked for only after
    // closing.
    file.write("ftyp");
    file.close();
    EXPECT_TRUE(clips.hasClip(time, 5));
    clips.recordingGrew(time, 5);
    clips.recordingGrew(time, 6); // not recording: no news
    clips.recordingFinished(time, 5);
    // The first finish ended the recording, so this second one emits nothing and the spy stays at
    // one.
    clips.recordingFinished(time, 5);
    EXPECT_FALSE(clips.isRecording(time, 5));
    EXPECT_EQ(started.count(), 1);
    EXPECT_EQ(grew.count(), 1);
    EXPECT_EQ(finished.count(), 1);

    QSignalSpy failed(&clips, &home::AlarmClips::failed);
    clips.recordingStarted(time, 7);
    clips.recordingFailed(time, 7, QStringLiteral("disk full"));
    EXPECT_FALSE(clips.isRecording(time, 7));
    ASSERT_EQ(failed.count(), 1);
    // The reason is the third argument of the signal, at index 2.
    EXPECT_EQ(failed.first().at(2).toString(), QStringLiteral("disk full"));
}

} // namespace
