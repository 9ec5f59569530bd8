#include "mediaplayer/AlarmSoundPlayer.h"
#include "mediaplayer/MediaPlayer.h"
#include "sound/SoundModule.h"
#include "text/WireCodec.h"

#include "PlatformTestSupport.h"

#include <QAudio>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTextCodec>
#include <QtEndian>

namespace {

namespace mp = home::mediaplayer;

// A tenth of a second of silence, 8 kHz mono 16-bit PCM.
QByteArray silentWave()
{
    const QByteArray samples(1600, '\0');
    QByteArray wave;
    const auto le32 = [&wave](quint32 v) {
        char b[4];
        qToLittleEndian(v, b);
        wave.append(b, 4);
    };
    const auto le16 = [&wave](quint16 v) {
        char b[2];
        qToLittleEndian(v, b);
        wave.append(b, 2);
    };
    wave.append("RIFF");
    le32(quint32(36 + samples.size()));
    wave.append("WAVEfmt ");
    le32(16);
    le16(1);     // PCM
    le16(1);     // mono
    le32(8000);  // sample rate
    le32(16000); // byte rate
    le16(2);     // block align
    le16(16);    // bits per sample
    wave.append("data");
    le32(quint32(samples.size()));
    return wave + samples;
}

// Each test starts with a ready library and a sound file in a fresh folder;
// there is no audio device on test machines.
class MediaPlayerLibrary : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_EQ(mp::Context_Init(u"homesrvr.exe", u"0.72", 3, nullptr, nullptr), mp::Ok);
        ASSERT_NE(mp::Context(), nullptr);
        player = mp::Context()->player;
        ASSERT_NE(player, nullptr);
        soundFile = folder.filePath(QStringLiteral("alarm1.wav"));
        QFile file(soundFile);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(silentWave());
    }
    void TearDown() override
    {
        mp::Context_Done();
        home::WireCodec::setActive(QTextCodec::codecForName("UTF-8"));
    }

    int control(int code, qint32 value) { return player->functions->control(player, code, &value, 4); }
    mp::AlarmSoundPlayer *sound() { return mp::soundPlayerOf(player); }

    // What the server link does to sound an alarm.
    void playOnce(const QString &file)
    {
        ASSERT_EQ(control(mp::CodeNewList, 1), mp::Ok);
        queue(file);
        ASSERT_EQ(control(mp::CodeRepeat, 0), mp::Ok);
        ASSERT_EQ(control(mp::CodePlay, 1), mp::Ok);
    }

    // Queues a file as the link does: its path as 8-bit text in the program codec.
    void queue(const QString &file)
    {
        ASSERT_EQ(mp::PlayerAdd(player, 0, home::WireCodec::encode(file).constData(), nullptr), mp::Ok);
    }

    QTemporaryDir folder;
    QString soundFile;
    mp::Player *player = nullptr;
};

TEST_F(MediaPlayerLibrary, AlarmSequencePlaysTheFileOnceWithoutAudioDevice)
{
    ASSERT_EQ(control(mp::CodeVolume, 80), mp::Ok);
    playOnce(soundFile);

    ASSERT_NE(sound(), nullptr);
    EXPECT_TRUE(sound()->isPlaying());
    EXPECT_EQ(sound()->list(), QStringList{soundFile});
    EXPECT_FALSE(sound()->repeat());
    // The audio module sits beside the test program, as it does beside the client.
    ASSERT_NE(sound()->track(), nullptr);
    EXPECT_EQ(sound()->track()->source(), soundFile);
    EXPECT_EQ(sound()->track()->outputVolume(),
              float(QAudio::convertVolume(0.8, QAudio::LogarithmicVolumeScale, QAudio::LinearVolumeScale)));
    // Whatever the back end makes of the missing device arrives as events;
    // handling them must neither block nor crash.
    QCoreApplication::processEvents();

    EXPECT_EQ(control(mp::CodePlay, 0), mp::Ok);
    EXPECT_FALSE(sound()->isPlaying());
    EXPECT_FALSE(sound()->track()->isPlaying());
}

TEST_F(MediaPlayerLibrary, PlayedOnceStopsAtTheEndRepeatedStartsOver)
{
    playOnce(soundFile);
    sound()->handleEndOfMedia();
    EXPECT_FALSE(sound()->isPlaying());

    ASSERT_EQ(control(mp::CodeRepeat, 1), mp::Ok);
    ASSERT_EQ(control(mp::CodePlay, 1), mp::Ok);
    sound()->handleEndOfMedia();
    EXPECT_TRUE(sound()->isPlaying());
    EXPECT_EQ(sound()->currentIndex(), 0);
    control(mp::CodePlay, 0);
}

TEST_F(MediaPlayerLibrary, NewListForgetsEarlierFiles)
{
    queue(folder.filePath(QStringLiteral("first.wav")));
    queue(folder.filePath(QStringLiteral("second.wav")));
    ASSERT_EQ(sound()->list().size(), 2);
    ASSERT_EQ(control(mp::CodeNewList, 1), mp::Ok);
    queue(soundFile);
    EXPECT_EQ(sound()->list(), QStringList{soundFile});
}

TEST_F(MediaPlayerLibrary, RelativePathIsTakenFromWorkingDirectory)
{
    const QString previous = QDir::currentPath();
    QDir::setCurrent(folder.path());
    queue(QStringLiteral("sound/alarm1.mp3"));
    QDir::setCurrent(previous);
    EXPECT_EQ(sound()->list(), QStringList{folder.filePath(QStringLiteral("sound/alarm1.mp3"))});
}

TEST_F(MediaPlayerLibrary, PathIsDecodedWithTheProgramCodec)
{
    home::WireCodec::setActive(QTextCodec::codecForName("GBK"));
    const QString name = folder.filePath(QStringLiteral("\u8b66\u62a5.wav"));
    queue(name); // encoded with the active codec, GBK
    ASSERT_NE(home::WireCodec::encode(name), name.toUtf8());
    EXPECT_EQ(sound()->list(), QStringList{name});
}

struct VolumeCase
{
    const char *name;
    qint32 given;
    int kept;
};

void PrintTo(const VolumeCase &c, std::ostream *out)
{
    *out << c.name;
}

class MediaPlayerVolume : public MediaPlayerLibrary, public ::testing::WithParamInterface<VolumeCase>
{
};

TEST_P(MediaPlayerVolume, IsKeptWithinRange)
{
    EXPECT_EQ(control(mp::CodeVolume, GetParam().given), mp::Ok);
    EXPECT_EQ(sound()->volume(), GetParam().kept);
}

INSTANTIATE_TEST_SUITE_P(Values, MediaPlayerVolume,
                         ::testing::Values(VolumeCase{"Default", 50, 50}, VolumeCase{"Silent", 0, 0},
                                           VolumeCase{"Full", 100, 100}, VolumeCase{"AboveFull", 150, 100},
                                           VolumeCase{"Negative", -5, 0}),
                         [](const ::testing::TestParamInfo<VolumeCase> &info) { return std::string(info.param.name); });

TEST_F(MediaPlayerLibrary, BadCallsAreRefused)
{
    qint32 value = 1;
    EXPECT_EQ(player->functions->control(player, mp::CodePlay, nullptr, 4), mp::BadArgument);
    EXPECT_EQ(player->functions->control(player, mp::CodePlay, &value, 2), mp::BadArgument);
    EXPECT_EQ(player->functions->control(player, 999, &value, 4), mp::UnknownCode);
    EXPECT_EQ(mp::PlayerAdd(player, 0, nullptr, nullptr), mp::BadArgument);
    EXPECT_EQ(mp::PlayerAdd(player, 0, "", nullptr), mp::BadArgument);
    // Playing with nothing queued.
    EXPECT_EQ(control(mp::CodePlay, 1), mp::NotReady);

    // A player that is not the library's: refused, its table never called.
    static bool foreignCalled = false;
    const mp::PlayerFunctions foreignTable{[](mp::Player *, int, void *, int) {
        foreignCalled = true;
        return 0;
    }};
    mp::Player foreign{&foreignTable};
    EXPECT_EQ(mp::PlayerControl(&foreign, mp::CodePlay, 1), mp::BadArgument);
    EXPECT_EQ(mp::PlayerControl(nullptr, mp::CodePlay, 1), mp::BadArgument);
    EXPECT_EQ(mp::PlayerAdd(&foreign, 0, "x.wav", nullptr), mp::BadArgument);
    EXPECT_EQ(player->functions->control(&foreign, mp::CodePlay, &value, 4), mp::BadArgument);
    EXPECT_FALSE(foreignCalled);
}

TEST_F(MediaPlayerLibrary, ShutDownLeavesKeptPlayerHarmless)
{
    playOnce(soundFile);
    ASSERT_EQ(mp::Context_Wnd(quintptr(0x1234)), mp::Ok);
    ASSERT_EQ(mp::Context_Wnd(0), mp::Ok);
    ASSERT_EQ(mp::Context_Done(), mp::Ok);

    EXPECT_EQ(mp::Context(), nullptr);
    // The link may still hold the player: every call on it is answered, none acts.
    EXPECT_EQ(control(mp::CodePlay, 0), mp::NotReady);
    EXPECT_EQ(mp::PlayerControl(player, mp::CodeVolume, 10), mp::NotReady);
    EXPECT_EQ(mp::PlayerAdd(player, 0, "x.wav", nullptr), mp::NotReady);
    EXPECT_EQ(mp::soundPlayerOf(player), nullptr);
    EXPECT_EQ(mp::Context_Wnd(0), mp::NotReady);
    EXPECT_EQ(mp::Context_Done(), mp::NotReady);

    // And the library can be readied again.
    ASSERT_EQ(mp::Context_Init(u"homesrvr.exe", u"0.72", 3, nullptr, nullptr), mp::Ok);
    EXPECT_EQ(mp::Context()->player, player);
    EXPECT_EQ(mp::PlayerControl(player, mp::CodeVolume, 10), mp::Ok);
}

} // namespace
