/*
 * Checks the window base: its geometry and labels, the dispatch of commands, the periodic hooks,
 * the notice line, the clock and closing. Most tests call TimeUpdate directly as one tick in place
 * of waiting for the one-second timer, then read what RecordingWindow stored or what the labels
 * hold. The closing tests and the Escape test need real event loops, so their actions are queued
 * before the loop starts. The client clock is shared by the whole program and has to be restored
 * after use.
 */
#include "MyPushButton.h"
#include "UiTestSupport.h"
#include "clock/ClientClock.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QPointer>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <QtTest/qtestspontaneevent.h>

#include <functional>

namespace {

using uitest::PrintTo;

using uitest::RecordingWindow;

void tick(MyWidget &w, int times = 1)
{
    for (int i = 0; i < times; ++i)
        w.TimeUpdate();
}

TEST(WindowBaseTest, TopLevelWindowIsFramedAndTicksEverySecond)
{
    MyWidget main(nullptr, "maindlg");
    EXPECT_TRUE(main.isWindow());
    EXPECT_EQ(main.objectName(), "maindlg");
    EXPECT_EQ(main.size(), QSize(800, 480));
    EXPECT_FALSE(main.windowFlags() & Qt::FramelessWindowHint);
    EXPECT_TRUE(main.tickTimer()->isActive());
    EXPECT_EQ(main.tickTimer()->interval(), 1000);
    EXPECT_EQ(main.refreshPeriod(), -1);
    EXPECT_EQ(main.everyTick(), -1);
    EXPECT_EQ(main.noticePeriod(), -1);
}

// The opener is moved to (37, 41) to show that the child's (0, 0) is relative to it. Qt shows a
// parent's children along with it unless they were explicitly hidden, so an opened window has to
// stay hidden until it is shown itself.
TEST(WindowBaseTest, OpenedWindowIsFramelessChildCoveringItsOpener)
{
    MyWidget main(nullptr, "maindlg");
    main.move(37, 41);
    auto *opened = new MyWidget(&main, "scenema");
    EXPECT_FALSE(opened->isWindow());
    EXPECT_EQ(opened->parentWidget(), &main);
    EXPECT_EQ(opened->geometry(), QRect(0, 0, 800, 480));
    main.show();
    EXPECT_FALSE(opened->isVisible()) << "showing the opener does not open the window";
}

TEST(WindowBaseTest, LabelsSitWhereWindowsExpectThem)
{
    MyWidget w(nullptr, "x");
    EXPECT_EQ(w.clockLabel()->geometry(), QRect(710, 5, 80, 15));
    EXPECT_TRUE(w.clockLabel()->text().isEmpty());
    EXPECT_LE(QFontMetrics(w.clockLabel()->font()).horizontalAdvance(" 00:00:00"), 80)
        << "the clock fits its label whatever family stands in for the wanted one";
    EXPECT_EQ(w.noticeLabel()->geometry(), QRect(200, 200, 400, 40));
    // isHidden is asked because the window is never shown: isVisible would be false here even for
    // a label that is not hidden.
    EXPECT_TRUE(w.noticeLabel()->isHidden());
    EXPECT_EQ(w.noticeLabel()->alignment(), Qt::AlignCenter);
    EXPECT_TRUE(w.noticeLabel()->font().bold());
}

// The signals carry only numbers, so the recorded names come from the sender's object name.
// "ReBack" arrives as "reback", while "UserList" keeps its capitals; handlers must compare
// accordingly.
TEST(WindowBaseTest, CommandNamesAreLowerCasedCellNamesAreNot)
{
    RecordingWindow w;
    auto *button = new MyPushButton("b", &w);
    button->setObjectName("ReBack");
    QObject::connect(button, &MyPushButton::excute, &w, &MyWidget::ExcuteCommand);
    emit button->excute(7);
    ASSERT_EQ(w.commands.size(), 1);
    EXPECT_EQ(w.commands[0].name, "reback");
    EXPECT_EQ(w.commands[0].value, 7);

    auto *table = new QTableWidget(&w);
    table->setObjectName("UserList");
    QObject::connect(table, &QTableWidget::cellClicked, &w, &MyWidget::ExcuteCellClicked);
    emit table->cellClicked(2, 3);
    ASSERT_EQ(w.cells.size(), 1);
    EXPECT_EQ(w.cells[0].name, "UserList");
    EXPECT_EQ(w.cells[0].row, 2);
    EXPECT_EQ(w.cells[0].col, 3);
}

struct TickCase
{
    const char *name;
    int refreshPeriod;
    int everyTick;
    QList<int> kindOneAt; // tick numbers (from 1) that get kind 1
    bool kindTwoEveryTick;
};

class TickTest : public ::testing::TestWithParam<TickCase>
{
};

// Kind 1 comes at tick 1 and then once per period: 20 gives 1, 21, 41, and the next would be 61,
// past the 45 ticks run. Kind 2 is counted in total, so a double call within one tick would fail
// as well.
TEST_P(TickTest, PeriodicHooksFireAtTheRightTicks)
{
    RecordingWindow w;
    w.SetRefreshPeriod(GetParam().refreshPeriod);
    w.SetEveryTick(GetParam().everyTick);
    QList<int> kindOneAt;
    int kindTwo = 0;
    for (int t = 1; t <= 45; ++t) {
        w.ticks.clear();
        w.TimeUpdate();
        if (w.ticks.contains(1))
            kindOneAt.append(t);
        kindTwo += int(w.ticks.count(2));
    }
    EXPECT_EQ(kindOneAt, GetParam().kindOneAt);
    EXPECT_EQ(kindTwo, GetParam().kindTwoEveryTick ? 45 : 0);
}

// A period of 0 or -1 switches kind 1 off. SetEveryTick likewise turns kind 2 on for 1 and 5 and
// leaves it off for 0 and -1.
INSTANTIATE_TEST_SUITE_P(Periods, TickTest,
                         ::testing::Values(TickCase{"Twenty", 20, -1, {1, 21, 41}, false},
                                           TickCase{"Seven", 7, 1, {1, 8, 15, 22, 29, 36, 43}, true},
                                           TickCase{"EveryTick", 1, 0, [] {
                                                        QList<int> all;
                                                        for (int t = 1; t <= 45; ++t)
                                                            all.append(t);
                                                        return all;
                                                    }(), false},
                                           TickCase{"ZeroMeansNever", 0, 5, {}, true},
                                           TickCase{"Unset", -1, -1, {}, false}),
                         [](const auto &info) { return std::string(info.param.name); });

// What the notice line shows after each tick: its text, or "" when hidden.
QStringList noticeAfterTicks(RecordingWindow &w, int ticks)
{
    QStringList shown;
    for (int i = 0; i < ticks; ++i) {
        w.TimeUpdate();
        shown.append(w.noticeLabel()->isHidden() ? QString() : w.noticeLabel()->text());
    }
    return shown;
}

// A message with another one waiting stays for one tick, the last one for three: "first", three
// times "second", then hidden. The notice period is 1 while messages wait and back at -1 once the
// line is empty.
TEST(NoticeLineTest, TwoMessagesShowOneSecondThenThreeSecondsThenHide)
{
    RecordingWindow w;
    w.ShowMessage("first");
    w.ShowMessage("second");
    EXPECT_EQ(w.noticePeriod(), 1);
    EXPECT_TRUE(w.noticeLabel()->isHidden()) << "nothing shows before the next tick";
    EXPECT_EQ(noticeAfterTicks(w, 6),
              (QStringList{"first", "second", "second", "second", "", ""}));
    EXPECT_EQ(w.noticePeriod(), -1);
}

// A new message cuts the current one short: "one" has had two of its three ticks when "two"
// replaces it, and "two" then gets its full three.
TEST(NoticeLineTest, MessageAddedWhileAnotherShowsComesAtNextTick)
{
    RecordingWindow w;
    w.ShowMessage("one");
    EXPECT_EQ(noticeAfterTicks(w, 2), (QStringList{"one", "one"}));
    w.ShowMessage("two");
    EXPECT_EQ(noticeAfterTicks(w, 5), (QStringList{"two", "two", "two", "", ""}));
}

// The cover is created after the notice label and fills the window, so by creation order it would
// lie on top. (400, 220) is the centre of the label. childAt skips hidden widgets, hence the show
// and the tick first.
TEST(NoticeLineTest, NoticeLineIsAboveSkinControls)
{
    uitest::ProgramFolder folder;
    folder.writeFile("skin/w.xml", "staticbox x=0 y=0 width=800 height=480 name=cover\n");
    RecordingWindow w;
    w.LoadSkin("./skin/w.xml");
    w.show();
    w.ShowMessage("visible");
    w.TimeUpdate();
    EXPECT_EQ(w.childAt(400, 220), w.noticeLabel());
}

TEST(NoticeLineTest, WindowIgnoringKindThreeNeverShowsNotices)
{
    struct Silent : RecordingWindow
    {
        // Records the kind without calling the inherited handler, which is what would show the
        // notice. The message is never taken from the queue, so kind 3 comes again on all four
        // ticks.
        void OnTick(int kind) override { ticks.append(kind); }
    } w;
    w.ShowMessage("lost");
    tick(w, 4);
    EXPECT_TRUE(w.noticeLabel()->isHidden());
    EXPECT_EQ(w.ticks, (QList<int>{3, 3, 3, 3}));
}

struct ClockCase
{
    const char *name;
    bool shows;
};

class ClockLabelTest : public ::testing::TestWithParam<ClockCase>
{
};

TEST_P(ClockLabelTest, OnlyThreeWindowsShowTheClientClock)
{
    // A fixed time makes the label text predictable. The clock outlives this test, so it is
    // restarted from local time at the end; otherwise later tests would see 2024.
    home::ClientClock::set(QDateTime(QDate(2024, 5, 6), QTime(7, 8, 9)));
    RecordingWindow w(nullptr, GetParam().name);
    w.TimeUpdate();
    EXPECT_EQ(w.clockLabel()->text(), GetParam().shows ? QString(" 07:08:09") : QString());
    home::ClientClock::restartFromLocalTime();
}

// The window's object name decides, and case counts: "maindlg" shows the time, "MainDlg" does not.
INSTANTIATE_TEST_SUITE_P(Names, ClockLabelTest,
                         ::testing::Values(ClockCase{"maindlg", true}, ClockCase{"allset", true},
                                           ClockCase{"autoset", true}, ClockCase{"scenema", false},
                                           ClockCase{"MainDlg", false}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(WindowKeysTest, EscapeChangesNothingInTopLevelOrOpenedWindow)
{
    MyWidget main(nullptr, "maindlg");
    main.show();
    QTest::keyClick(&main, Qt::Key_Escape);
    EXPECT_TRUE(main.isVisible());

    bool checked = false;
    MyWidget opened(&main, "log");
    // Queued before exec, so it runs inside the window's own loop. done(42) is called whatever
    // Escape did, so the result alone proves nothing; the visibility right after the key is kept
    // in `checked`.
    QTimer::singleShot(0, &opened, [&] {
        QTest::keyClick(&opened, Qt::Key_Escape);
        checked = opened.isVisible();
        opened.done(42);
    });
    EXPECT_EQ(opened.exec(), 42);
    EXPECT_TRUE(checked) << "Escape did not close the opened window";
}

// Runs the application's event loop with `action` as its first event and
// returns exec()'s result. A guard ends a loop that nothing else ends, so a
// broken build fails instead of hanging.
int runApplicationWith(std::function<void()> action)
{
    // The guard is local, so its pending timeout disappears with it when exec returns and cannot
    // end a later loop. Result 99 means that the guard had to step in.
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(99); });
    guard.start(10000);
    QTimer::singleShot(0, &guard, action);
    return QCoreApplication::exec();
}

TEST(WindowCloseTest, WindowSystemCloseRequestEndsApplication)
{
    MyWidget main(nullptr, "maindlg");
    main.show();
    const int result = runApplicationWith([&] {
        // Delivered the way the window system delivers it.
        QCloseEvent request;
        // An event made in code is not spontaneous. The flag marks it as coming from the window
        // system, which is what separates this case from a window calling close() on itself.
        QSpontaneKeyEvent::setSpontaneous(&request);
        QCoreApplication::instance()->notify(&main, &request);
        EXPECT_TRUE(request.isAccepted());
    });
    EXPECT_EQ(result, 0);
}

// By default Qt quits when the last window closes. The result 7 can only come from the queued
// exit, so the loop was still running after `login` had closed.
TEST(WindowCloseTest, WindowClosingItselfDoesNotEndApplication)
{
    MyWidget login(nullptr, "loginset");
    login.show();
    const int result = runApplicationWith([&] {
        login.close();
        // Reached only if closing did not end the loop.
        QTimer::singleShot(0, &login, [] { QCoreApplication::exit(7); });
    });
    EXPECT_EQ(result, 7);
    EXPECT_FALSE(login.isVisible());
}

// The new flags turn the child into a window of its own. The geometry set before show() is not
// kept: showing it puts it at (0, 0) with 800 by 480.
TEST(WindowCloseTest, TopLevelPopupOfWindowComesUpAtCornerFullSize)
{
    MyWidget main(nullptr, "maindlg");
    MyWidget alarm(&main, "alarmshow");
    alarm.setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    alarm.setGeometry(100, 100, 300, 200);
    alarm.show();
    EXPECT_TRUE(alarm.isWindow());
    EXPECT_EQ(alarm.geometry(), QRect(0, 0, 800, 480));
}

} // namespace
