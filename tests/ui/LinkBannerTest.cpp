// The banner that says the link to the home server is lost: when it comes,
// when it goes, and in which window it lies.
#include "LinkBanner.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

#include <functional>

namespace {

using home::LoginState;
using Shown = home::ui::LinkBanner::Shown;

// Walks the state through a whole login: connecting, request sent, answer received. The tests call
// it again after a loss as the login that brings the link back. The table below takes the answers
// 13 and 3 as accepted, 1 and 2 as refused.
void loggedIn(LoginState &s)
{
    s.connecting();
    s.loginSent();
    s.answered(13);
}

TEST(LinkBanner, ShowsALossOnlyAfterALoginAndTheReturnAfterALoss)
{
    struct Case
    {
        const char *name;
        std::function<void(LoginState &)> events;
        Shown shown;
    };
    const Case cases[] = {
        // The sign-in window speaks for itself before the first login.
        {"NeverLoggedIn", [](LoginState &s) { s.connecting(); s.lost(); s.connecting(); }, Shown::Nothing},
        {"Refused", [](LoginState &s) { s.connecting(); s.loginSent(); s.answered(1); }, Shown::Nothing},
        {"LoggedIn", loggedIn, Shown::Nothing},
        {"Lost", [](LoginState &s) { loggedIn(s); s.lost(); }, Shown::Lost},
        {"Reconnecting", [](LoginState &s) { loggedIn(s); s.lost(); s.connecting(); }, Shown::Lost},
        {"LoggingInAgain", [](LoginState &s) { loggedIn(s); s.lost(); s.connecting(); s.loginSent(); }, Shown::Lost},
        {"Back", [](LoginState &s) { loggedIn(s); s.lost(); s.connecting(); s.loginSent(); s.answered(3); },
         Shown::Back},
        {"RefusedAfterTheLoss", [](LoginState &s) { loggedIn(s); s.lost(); s.connecting(); s.loginSent(); s.answered(2); },
         Shown::Lost},
    };
    for (const Case &c : cases) {
        QWidget home;
        home.resize(800, 480);
        LoginState login;
        // The banner is built while the state is still fresh and the events run afterwards, so it
        // has to follow the changes as they happen. Declared last, it is destroyed before the
        // state and the window it was given.
        home::ui::LinkBanner banner(login, &home);
        c.events(login);
        EXPECT_EQ(banner.shown(), c.shown) << c.name;
        // Where nothing is to be shown the label is left alone, since there may be none.
        if (c.shown != Shown::Nothing) {
            ASSERT_NE(banner.label(), nullptr) << c.name;
            EXPECT_EQ(banner.label()->parentWidget(), &home) << c.name;
            EXPECT_EQ(banner.label()->width(), 800) << c.name;
            // The banner covers the window's full width, so clicks have to pass through it to the
            // controls beneath.
            EXPECT_TRUE(banner.label()->testAttribute(Qt::WA_TransparentForMouseEvents)) << c.name;
        }
    }
}

TEST(LinkBanner, TheNoticeThatTheLinkIsBackGoesByItself)
{
    QWidget home;
    LoginState login;
    home::ui::LinkBanner banner(login, &home);
    loggedIn(login);
    login.lost();
    loggedIn(login);
    ASSERT_EQ(banner.shown(), Shown::Back);
    // qWaitFor runs the event loop and returns as soon as the condition holds, so three times the
    // notice's duration is only the upper limit for a slow machine.
    EXPECT_TRUE(QTest::qWaitFor([&] { return banner.shown() == Shown::Nothing; },
                                home::ui::LinkBanner::BackNoticeMs * 3));
    // The label still exists after the notice has gone; it is merely hidden.
    EXPECT_TRUE(banner.label()->isHidden());
}

TEST(LinkBanner, LiesInTheWindowOnTopAndFollowsIt)
{
    QWidget home;
    home.resize(800, 480);
    home.show();
    LoginState login;
    home::ui::LinkBanner banner(login, &home);
    loggedIn(login);

    QDialog over(&home);
    over.resize(800, 480);
    over.open(); // modal, as every window over the home screen
    ASSERT_EQ(QApplication::activeModalWidget(), &over);
    login.lost();
    ASSERT_NE(banner.label(), nullptr);
    EXPECT_EQ(banner.label()->parentWidget(), &over);
    EXPECT_TRUE(banner.label()->isVisible());

    // The window closes: the banner moves to the one beneath.
    over.close();
    // The label is tested for null before its parent is read, because it lay in the dialog that
    // has just closed. The move may need the event loop, hence the wait of up to three seconds.
    EXPECT_TRUE(QTest::qWaitFor([&] { return banner.label() && banner.label()->parentWidget() == &home; }, 3000));
    EXPECT_TRUE(banner.label()->isVisible());
}

} // namespace
