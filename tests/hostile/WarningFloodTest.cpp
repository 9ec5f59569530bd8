// The warning a server's news raises (a wireless code already taken) is a
// modal box of its own. A server that repeats that news faster than anybody
// answers gets one box at a time, not a pile of boxes nested in each other's
// event loops.
#include "SkinnedWindowHooks.h"

#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// Answers every box that opens; counts them and the deepest nesting seen.
struct BoxAnswerer
{
    BoxAnswerer()
    {
        timer.setInterval(5);
        QObject::connect(&timer, &QTimer::timeout, [this] {
            int open = 0;
            for (QWidget *w : QApplication::topLevelWidgets())
                open += qobject_cast<QMessageBox *>(w) && w->isVisible() ? 1 : 0;
            deepest = std::max(deepest, open);
            if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
                ++answered;
                box->done(QMessageBox::Yes);
            }
        });
        timer.start();
    }
    QTimer timer;
    int answered = 0;
    int deepest = 0;
};

TEST(WarningFlood, RepeatedNewsRaisesOneBoxAtATime)
{
    home::SkinnedWindowHooks hooks;
    BoxAnswerer user;
    for (int i = 0; i < 1000; ++i)
        hooks.ShowWarning(QStringLiteral("Wireless code has been occupied by4-button 4remote!"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return user.answered >= 1; }, 5000));
    QTest::qWait(200);
    EXPECT_EQ(user.answered, 1);
    EXPECT_EQ(user.deepest, 1);

    // Once it is answered, the next news raises a box again.
    hooks.ShowWarning(QStringLiteral("again"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return user.answered == 2; }, 5000));
}

} // namespace
