// The alarm sound alone: the player it is given gets the volume once, on
// opening; a sound file of the program folder plays once from the start, and
// a missing file or a missing player plays nothing.
#include "LinkFakes.h"

#include "link/AlarmSound.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <ostream>
#include <string>

using namespace linktest;

namespace {

TEST(AlarmSoundPart, OpeningHandsThePlayerTheVolumeSetBefore)
{
    FakePlayer player;
    home::AlarmSound sound(QStringLiteral("/program/"));
    sound.setVolume(77);
    sound.openPlayer([&player] { return &player; });
    EXPECT_EQ(sound.player(), &player);
    EXPECT_EQ(player.calls, QStringList{QStringLiteral("64:77")});

    // A later volume is kept, not sent: the player keeps the opening one.
    sound.setVolume(10);
    EXPECT_EQ(sound.volume(), 10);
    EXPECT_EQ(player.calls.size(), 1);
}

struct PlayCase
{
    const char *name;
    bool fileExists;
    bool playerOpens;
    bool plays;
};

void PrintTo(const PlayCase &c, std::ostream *os)
{
    *os << c.name;
}

class AlarmSoundPlay : public ::testing::TestWithParam<PlayCase>
{
};

TEST_P(AlarmSoundPlay, PlaysAnExistingFileOnceFromTheStart)
{
    const PlayCase &c = GetParam();
    QTemporaryDir program;
    if (c.fileExists) {
        ASSERT_TRUE(QDir(program.path()).mkpath(QStringLiteral("sound")));
        QFile file(program.filePath(QStringLiteral("sound/alarm1.mp3")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    FakePlayer player;
    home::AlarmSound sound(program.path() + QLatin1Char('/'));
    sound.openPlayer([&] { return c.playerOpens ? &player : nullptr; });
    player.calls.clear();

    sound.play(QStringLiteral("sound/alarm1.mp3"));

    const QStringList expected = c.plays
        ? QStringList{QStringLiteral("46:1"),
                      QStringLiteral("add ") + program.filePath(QStringLiteral("sound/alarm1.mp3")),
                      QStringLiteral("162:0"), QStringLiteral("50:1")}
        : QStringList{};
    EXPECT_EQ(player.calls, expected);
}

INSTANTIATE_TEST_SUITE_P(Link, AlarmSoundPlay,
                         ::testing::Values(PlayCase{"ExistingFile", true, true, true},
                                           PlayCase{"MissingFile", false, true, false},
                                           PlayCase{"NoPlayer", true, false, false}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(AlarmSoundPart, WithoutAnOpenerThereIsNoPlayer)
{
    home::AlarmSound sound(QStringLiteral("/program/"));
    sound.openPlayer({});
    EXPECT_EQ(sound.player(), nullptr);
    sound.play(QStringLiteral("sound/alarm1.mp3")); // must not crash
}

} // namespace
