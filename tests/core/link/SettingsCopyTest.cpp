// The settings copy alone: the server's SystemSettings message is kept byte
// for byte, except the lock-screen flag and time, which stay this
// computer's own over every message; its two texts are kept decoded.
#include "QtPrinters.h"

#include "link/SettingsCopy.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

wire::SystemSettings serverSettings(int seed, const QString &text1, const QString &text2)
{
    auto m = wire::makeMessage<wire::SystemSettings>();
    m.preAlarmTime = seed + 1;
    m.repeatAlarmTime = seed + 2;
    m.outdoorAlarmDelay = seed + 5;
    m.indoorAlarmDelay = seed + 3;
    // The copy goes back to the server whole, bytes it does not know included.
    std::memset(m.reserved28, seed, sizeof m.reserved28);
    m.lockScreen = 0;
    m.lockScreenTime = seed + 4;
    wire::writeText(m.serverText1, text1);
    wire::writeText(m.serverText2, text2);
    return m;
}

bool sameBytes(const wire::SystemSettings &a, const wire::SystemSettings &b)
{
    return std::memcmp(&a, &b, sizeof a) == 0;
}

TEST(SettingsCopyPart, BeforeAnyMessageItIsAnEmptySettingsMessage)
{
    const home::SettingsCopy copy;
    EXPECT_EQ(copy.settings().wireMessage().header.type, 25);
    EXPECT_EQ(copy.settings().wireMessage().header.length, 96);
    EXPECT_EQ(copy.settings().wireMessage().lockScreen, 0);
    EXPECT_TRUE(copy.settings().text1().isEmpty());
    EXPECT_TRUE(copy.settings().text2().isEmpty());
}

TEST(SettingsCopyPart, KeepsTheLocalLockScreenOverEveryServerCopy)
{
    home::SettingsCopy copy;
    copy.setLockScreen(true, 300);

    const wire::SystemSettings first = serverSettings(10, QStringLiteral("first"), QStringLiteral("second"));
    copy.store(first);
    wire::SystemSettings expected = first;
    expected.lockScreen = 1;
    expected.lockScreenTime = 300;
    EXPECT_TRUE(sameBytes(copy.settings().wireMessage(), expected));
    EXPECT_EQ(copy.settings().text1(), QStringLiteral("first"));
    EXPECT_EQ(copy.settings().text2(), QStringLiteral("second"));

    // A second message replaces everything of the first but the lock screen.
    wire::SystemSettings second = serverSettings(20, QStringLiteral("third"), QString());
    second.lockScreen = 1;
    second.lockScreenTime = 5;
    copy.store(second);
    expected = second;
    expected.lockScreen = 1;
    expected.lockScreenTime = 300;
    EXPECT_TRUE(sameBytes(copy.settings().wireMessage(), expected));
    EXPECT_EQ(copy.settings().text1(), QStringLiteral("third"));
    EXPECT_TRUE(copy.settings().text2().isEmpty());

    // A local change touches the lock screen only.
    copy.setLockScreen(false, 60);
    expected.lockScreen = 0;
    expected.lockScreenTime = 60;
    EXPECT_TRUE(sameBytes(copy.settings().wireMessage(), expected));
}

} // namespace
