/*
 * Drives MyWidget windows through modal runs, plain shows, hides and deletions, and checks which
 * windows count as open and in what order. The state under test is shared by the whole process:
 * openWindows() lists the open windows from bottom to top and topmostOpen() gives the last of
 * them. execWith() supplies the nesting, since its body runs inside a window's event loop and may
 * start another modal run there. The fixture requires an empty list before and after each test, so
 * a window left behind is reported in the test that left it.
 */
#include "UiTestSupport.h"

#include <QPointer>
#include <QTimer>

#include <functional>

namespace {

QStringList openNames()
{
    QStringList names;
    for (MyWidget *w : MyWidget::openWindows())
        names.append(w->objectName());
    return names;
}

QString topmostName()
{
    // A null result becomes a visible placeholder, so a failed comparison prints a name and an
    // empty stack is not dereferenced.
    MyWidget *top = MyWidget::topmostOpen();
    return top ? top->objectName() : QStringLiteral("<none>");
}

// Runs `body` inside `window`'s modal run, then closes it the way windows
// close themselves (hiding), and returns what exec() returned.
int execWith(MyWidget &window, std::function<void()> body)
{
    // Queued before exec() because exec() blocks; the timer fires once that event loop runs. With
    // the window as context object, the call is dropped if the window is destroyed first.
    QTimer::singleShot(0, &window, [&window, body] {
        body();
        window.close();
    });
    return window.exec();
}

class WindowStackTest : public ::testing::Test
{
protected:
    // A fatal failure here makes GoogleTest skip the test body. TearDown runs after the body's
    // local windows are destroyed, so it also covers removal by destructor.
    void SetUp() override { ASSERT_TRUE(MyWidget::openWindows().isEmpty()); }
    void TearDown() override { EXPECT_TRUE(MyWidget::openWindows().isEmpty()); }
};

TEST_F(WindowStackTest, NestedModalWindowsAreFoundTopmostAtEachLevel)
{
    MyWidget main(nullptr, "maindlg");
    EXPECT_EQ(MyWidget::topmostOpen(), nullptr) << "a window not yet shown is not open";
    main.show();
    EXPECT_EQ(topmostName(), "maindlg");

    QStringList seen;
    // Declared after the window it opens from, so it is destroyed before it.
    MyWidget settings(&main, "sysset");
    execWith(settings, [&] {
        seen.append(topmostName());
        MyWidget allset(&settings, "allset");
        execWith(allset, [&] {
            seen.append(topmostName());
            seen.append(openNames().join(">"));
        });
        seen.append(topmostName());
    });
    seen.append(topmostName());

    EXPECT_EQ(seen, (QStringList{"sysset", "allset", "maindlg>sysset>allset", "sysset", "maindlg"}));
    main.hide();
}

TEST_F(WindowStackTest, DestroyedWindowNeverStaysOnStack)
{
    MyWidget main(nullptr, "maindlg");
    main.show();
    QString seenInside;
    QString seenAfterDelete;
    {
        auto *scene = new MyWidget(&main, "scenema");
        QTimer::singleShot(0, scene, [&] {
            seenInside = topmostName();
            // Destroyed while open, as a window deleting itself would be.
            scene->deleteLater();
        });
        // After exec() returns, only the guard may be examined, because the scene pointer dangles
        // by then.
        QPointer<MyWidget> guard(scene);
        scene->exec();
        EXPECT_TRUE(guard.isNull());
        seenAfterDelete = topmostName();
    }
    EXPECT_EQ(seenInside, "scenema");
    EXPECT_EQ(seenAfterDelete, "maindlg");

    auto *shown = new MyWidget(&main, "log");
    shown->show();
    EXPECT_EQ(topmostName(), "log");
    delete shown;
    EXPECT_EQ(topmostName(), "maindlg");
    main.hide();
}

TEST_F(WindowStackTest, PanelShownAndHiddenComesAndGoes)
{
    MyWidget main(nullptr, "maindlg");
    main.show();
    MyWidget room(&main, "devicecontrol");
    execWith(room, [&] {
        // Still shown when the body ends, so its destructor runs before execWith() closes the
        // room.
        MyWidget dimmer(&room, "inc");
        dimmer.show();
        EXPECT_EQ(topmostName(), "inc");
        dimmer.hide();
        EXPECT_EQ(topmostName(), "devicecontrol");
        dimmer.show();
        EXPECT_EQ(topmostName(), "inc");
    });
    EXPECT_EQ(topmostName(), "maindlg");
    main.hide();
}

TEST_F(WindowStackTest, ReshownOpenerStaysBelowWindowsOpenedFromIt)
{
    MyWidget main(nullptr, "maindlg");
    main.show();
    MyWidget settings(&main, "sysset");
    settings.show(); // the settings menu is shown, not run modally
    MyWidget phones(&settings, "phoneset");
    phones.show();
    EXPECT_EQ(openNames(), (QStringList{"maindlg", "sysset", "phoneset"}));

    // Hiding and showing the opener hides and shows what lies on it.
    settings.hide();
    EXPECT_EQ(openNames(), QStringList{"maindlg"});
    settings.show();
    EXPECT_EQ(openNames(), (QStringList{"maindlg", "sysset", "phoneset"}));
    EXPECT_EQ(topmostName(), "phoneset");
    main.hide();
}

TEST_F(WindowStackTest, AlarmPopupShownLastIsTopmost)
{
    MyWidget main(nullptr, "maindlg");
    main.show();
    MyWidget alarm(&main, "alarmshow");
    // Set before the first show, since Qt hides a visible widget when its flags change.
    alarm.setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    MyWidget arming(&main, "alarmma");
    execWith(arming, [&] {
        alarm.show();
        EXPECT_EQ(topmostName(), "alarmshow");
        alarm.hide();
        EXPECT_EQ(topmostName(), "alarmma");
    });
    main.hide();
}

} // namespace
