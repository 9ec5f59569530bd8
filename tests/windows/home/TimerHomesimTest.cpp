// Timers edited in the timer editor against the demo home server: Back
// sends the edited timer, the house stores it (read back by a second client
// that asks for the timer table) and answers with its news, which the
// window on top then confirms. Skipped while homesim is not built.
#include "HomeWindowFixture.h"

#include "HomesimHarness.h"
#include "home/AutoSet.h"

#include <QLabel>

#include <optional>

using namespace hometest;
namespace raw = homesim_test::raw;

namespace {

// Byte offsets in a TimerSave message.
constexpr int kTimesAt = 8;
constexpr int kTimeWidth = 10;
constexpr int kActionsAt = 8 + 68;
constexpr int kTimerIdAt = 84;

// Whether `window`'s notice line has `text` waiting or on show.
bool says(const MyWidget &window, const QString &text)
{
    return window.noticeQueue().contains(text) || (!window.noticeLabel()->isHidden() && window.noticeLabel()->text() == text);
}

class TimerRoundTrip : public HomeWindowTest
{
protected:
    void SetUp() override
    {
        HomeWindowTest::SetUp();
        if (!homesimBuilt())
            GTEST_SKIP() << "homesim is not built";
        // The demo house has six timers: light 0, curtain 1000, appliance
        // 2000, both zone groups and scene 1.
        ASSERT_TRUE(logInToDemoHouse(homesim, [this] {
            return mirror().timers.count() == 6 && mirror().scenes.count() == 4 && mirror().devices.contains(0)
                && !mirror().rooms.isEmpty();
        }));
    }
    void TearDown() override
    {
        editor.reset();
        HomeWindowTest::TearDown();
    }

    // The house's timer `timerId` as a second client reads it from the
    // timer table; empty when the house has no such timer.
    std::optional<QByteArray> houseTimer(int timerId)
    {
        homesim_test::Peer peer;
        if (!peer.connectTo(homesim.port) || peer.login("admin", "admin123") != 3) {
            ADD_FAILURE() << "the second client could not log in";
            return std::nullopt;
        }
        peer.send(raw::request(4, 0));
        for (const QByteArray &message : peer.drain()) {
            if (raw::type(message) == 17 && raw::int32(message, kTimerIdAt) == timerId)
                return message;
        }
        return std::nullopt;
    }

    static QByteArray timeIn(const QByteArray &message, int cell)
    {
        return raw::text(message, kTimesAt + cell * kTimeWidth, kTimeWidth);
    }

    CAutoSet &open(int category)
    {
        editor = openWindow<CAutoSet>(category);
        return *editor;
    }
    void press(const char *name) { click(editor.get(), name); }
    void pressCell(int cell) { QTest::mousePress(editor.get(), Qt::LeftButton, {}, CAutoSet::cellRect(cell).center()); }

    homesim_test::HomesimProcess homesim;
    std::unique_ptr<CAutoSet> editor;
};

TEST_F(TimerRoundTrip, EditedLightTimerIsStoredByTheHouse)
{
    open(CAutoSet::Lights);
    // Light 0 of the demo house: on at 18:30, off at 23:00.
    EXPECT_EQ(editor->timeLabel(0)->text(), QStringLiteral("18:30"));
    EXPECT_EQ(editor->timeLabel(1)->text(), QStringLiteral("23:00"));
    EXPECT_EQ(editor->stateLabel(0)->text(), QStringLiteral("Open"));
    EXPECT_EQ(editor->typeLabel()->text(), QStringLiteral("Ceiling light"));
    EXPECT_EQ(editor->positionLabel()->text(), QStringLiteral("Living room"));

    // A third time, 06:45 on, and Saturday off.
    pressCell(2);
    for (int i = 0; i < 6; ++i)
        press("add");
    press("minute");
    press("sub");
    for (int i = 0; i < 14; ++i)
        press("sub");
    press("open");
    press("day6");
    press("reback");
    EXPECT_FALSE(editor->isVisible());

    // The server's answer reaches the table ...
    ASSERT_TRUE(waitFor([this] {
        const home::Timer *timer = mirror().timers.find(0);
        return timer && wire::textBytes(timer->wireRecord().times[2]) == "0645";
    }));
    // ... and the house keeps it.
    const std::optional<QByteArray> stored = houseTimer(0);
    ASSERT_TRUE(stored.has_value());
    EXPECT_EQ(timeIn(*stored, 0), QByteArray("1830"));
    EXPECT_EQ(timeIn(*stored, 1), QByteArray("2300"));
    EXPECT_EQ(timeIn(*stored, 2), QByteArray("0645"));
    EXPECT_EQ(raw::text(*stored, kActionsAt, 8), QByteArray("101000"));
    EXPECT_EQ(raw::text(*stored, 8 + 60, 8), QByteArray("1111101"));
    // The house's answer is what the timer menu, on top again, says.
    EXPECT_TRUE(waitFor([this] { return says(*mainWindow, QStringLiteral("Timer saved")); }));
}

TEST_F(TimerRoundTrip, SceneTimerEditGoesToItsSceneWhenTheTargetChanges)
{
    open(CAutoSet::Scenes);
    // Scene 1 ("Good night") has a timer at 23:15.
    click(editor->targetButton(1));
    ASSERT_EQ(editor->selectedTimerId(), 4001);
    EXPECT_EQ(editor->typeLabel()->text(), QStringLiteral("Good night"));
    EXPECT_EQ(editor->timeLabel(0)->text(), QStringLiteral("23:15"));
    pressCell(0); // its time on the hour and minute
    press("add"); // 00:15
    click(editor->targetButton(2));
    EXPECT_EQ(editor->selectedTimerId(), 4002);

    ASSERT_TRUE(waitFor([this] {
        const home::Timer *timer = mirror().timers.find(4001);
        return timer && wire::textBytes(timer->wireRecord().times[0]) == "0015";
    }));
    const std::optional<QByteArray> stored = houseTimer(4001);
    ASSERT_TRUE(stored.has_value());
    EXPECT_EQ(timeIn(*stored, 0), QByteArray("0015"));
    EXPECT_FALSE(houseTimer(4002).has_value());
}

TEST_F(TimerRoundTrip, EmptiedTimerIsDeletedAndTheEditorReloadsIt)
{
    open(CAutoSet::Appliances);
    // Appliance 2000 has one time; without it the house deletes the timer.
    EXPECT_EQ(editor->timeLabel(0)->text(), QStringLiteral("06:45"));
    press("delete");
    press("ok");
    ASSERT_TRUE(waitFor([this] { return mirror().timers.find(2000) == nullptr; }));
    // The deletion news made the editor load the timer again: a target
    // without timer.
    EXPECT_EQ(editor->timeLabel(0)->text(), QStringLiteral("  :"));
    EXPECT_EQ(editor->stateLabel(0)->text(), QStringLiteral("Close"));
    EXPECT_FALSE(houseTimer(2000).has_value());
    EXPECT_TRUE(says(*editor, QStringLiteral("Timer deleted")));
}

} // namespace
