// The login's state machine: its transitions from each state for each event,
// the refusal's reason, and the link driving it from a real connection and
// the server's answer.
#include "FakeServer.h"
#include "LinkFakes.h"
#include "MessageBytes.h"
#include "QtPrinters.h"

#include "link/LoginState.h"

#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>
#include <string>

using home::LoginState;
using State = home::LoginState::State;
using Refusal = home::LoginState::Refusal;

namespace {

struct TransitionCase
{
    const char *name;
    std::function<void(LoginState &)> before; // brings the machine to its state
    std::function<void(LoginState &)> event;
    State after;
    Refusal refusal;
    bool announced;
};

void PrintTo(const TransitionCase &c, std::ostream *os)
{
    *os << c.name;
}

void connecting(LoginState &s) { s.connecting(); }
void loggingIn(LoginState &s)
{
    s.connecting();
    s.loginSent();
}
void loggedIn(LoginState &s)
{
    loggingIn(s);
    s.answered(13);
}
void refused(LoginState &s)
{
    loggingIn(s);
    s.answered(1);
}
void fresh(LoginState &) {}

const TransitionCase kCases[] = {
    {"AttemptStarts", fresh, connecting, State::Connecting, Refusal::None, true},
    {"AnotherAttemptChangesNothing", connecting, connecting, State::Connecting, Refusal::None, false},
    {"LoginGoesOut", connecting, [](LoginState &s) { s.loginSent(); }, State::LoggingIn, Refusal::None, true},
    {"AcceptedOrdinary", loggingIn, [](LoginState &s) { s.answered(13); }, State::LoggedIn, Refusal::None, true},
    {"AcceptedAdvanced", loggingIn, [](LoginState &s) { s.answered(3); }, State::LoggedIn, Refusal::None, true},
    {"UnknownUser", loggingIn, [](LoginState &s) { s.answered(0); }, State::Refused, Refusal::UnknownUser, true},
    {"WrongPassword", loggingIn, [](LoginState &s) { s.answered(1); }, State::Refused, Refusal::WrongPassword, true},
    {"UserDisabled", loggingIn, [](LoginState &s) { s.answered(2); }, State::Refused, Refusal::UserDisabled, true},
    {"NoAnswerCode", loggingIn, [](LoginState &s) { s.answered(14); }, State::LoggingIn, Refusal::None, false},
    // An answer nobody asked for (a hostile server repeating it) changes nothing.
    {"AnswerWhileConnecting", connecting, [](LoginState &s) { s.answered(3); }, State::Connecting, Refusal::None,
     false},
    {"SecondAnswerAfterLogin", loggedIn, [](LoginState &s) { s.answered(0); }, State::LoggedIn, Refusal::None,
     false},
    {"LossAfterLogin", loggedIn, [](LoginState &s) { s.lost(); }, State::Disconnected, Refusal::None, true},
    {"LossWhileDisconnected", fresh, [](LoginState &s) { s.lost(); }, State::Disconnected, Refusal::None, false},
    {"NewAttemptAfterRefusal", refused, connecting, State::Connecting, Refusal::None, true},
    {"AttemptWhileLoggedIn", loggedIn, connecting, State::LoggedIn, Refusal::None, false},
};

class LoginTransitions : public ::testing::TestWithParam<TransitionCase>
{
};

TEST_P(LoginTransitions, FollowTheEvent)
{
    const TransitionCase &c = GetParam();
    LoginState login;
    c.before(login);
    QSignalSpy changes(&login, &LoginState::stateChanged);
    c.event(login);
    EXPECT_EQ(login.state(), c.after);
    EXPECT_EQ(login.refusal(), c.refusal);
    EXPECT_EQ(changes.count(), c.announced ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Events, LoginTransitions, ::testing::ValuesIn(kCases),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(LoginStateOfTheLink, FollowsTheConnectionAndTheServersAnswer)
{
    linktest::LinkFixture f;
    linktest::FakeServer server;
    CClient &link = *f.link;
    QList<State> seen;
    QObject::connect(&link.loginState(), &LoginState::stateChanged, [&seen](State s) { seen << s; });

    link.SetServerAddress(QStringLiteral("127.0.0.1"));
    link.SetServerPort(server.port());
    link.PrepareLogin();
    link.ConnectToServer();
    ASSERT_TRUE(QTest::qWaitFor([&] { return link.loginState().state() == State::LoggingIn; }, 5000));
    // Sent is not answered: the login is not done yet.
    EXPECT_FALSE(link.loginState().isLoggedIn());

    server.send(linktest::noticeCode(3, 0));
    ASSERT_TRUE(QTest::qWaitFor([&] { return link.loginState().isLoggedIn(); }, 5000));
    EXPECT_TRUE(link.loginState().isAdvancedUser());

    server.dropClient();
    ASSERT_TRUE(QTest::qWaitFor([&] { return link.loginState().state() == State::Disconnected; }, 5000));
    EXPECT_EQ(seen, (QList<State>{State::Connecting, State::LoggingIn, State::LoggedIn, State::Disconnected}));
}

TEST(LoginAttempts, CountOnlyAttemptsThatNeverReachedTheServer)
{
    struct Case
    {
        const char *name;
        std::function<void(LoginState &)> events;
        int failed;
        int announced;
    };
    const Case cases[] = {
        {"FirstAttempt", [](LoginState &s) { s.connecting(); }, 0, 0},
        {"ThreeRetries", [](LoginState &s) { for (int i = 0; i < 4; ++i) s.connecting(); }, 3, 3},
        // Reaching the server ends the count; losing it later starts anew.
        {"ReachedThenLost",
         [](LoginState &s) {
             s.connecting();
             s.connecting();
             s.loginSent();
             s.lost();
             s.connecting();
         },
         0, 1},
        {"UserStartsOver",
         [](LoginState &s) {
             s.connecting();
             s.connecting();
             s.startOver();
             s.connecting();
         },
         0, 1},
        {"RetriesAfterStartingOver",
         [](LoginState &s) {
             s.connecting();
             s.startOver();
             s.connecting();
             s.connecting();
         },
         1, 1},
    };
    for (const Case &c : cases) {
        LoginState state;
        int announced = 0;
        QObject::connect(&state, &LoginState::attemptFailed, [&announced](int) { ++announced; });
        c.events(state);
        EXPECT_EQ(state.failedAttempts(), c.failed) << c.name;
        EXPECT_EQ(announced, c.announced) << c.name;
    }
}

TEST(LoginAttempts, AServerThatDoesNotListenCountsItsRetries)
{
    home::LinkConfig config;
    config.reconnectIntervalMs = 50;
    linktest::LinkFixture f(config);
    CClient &link = *f.link;
    // A port nobody listens on: taken and given back.
    quint16 closedPort = 0;
    {
        linktest::FakeServer server;
        closedPort = server.port();
    }
    link.SetServerAddress(QStringLiteral("127.0.0.1"));
    link.SetServerPort(closedPort);
    link.PrepareLogin();
    link.ConnectToServer();
    EXPECT_TRUE(QTest::qWaitFor([&] { return link.loginState().failedAttempts() >= 2; }, 5000));
    EXPECT_EQ(link.loginState().state(), State::Connecting);
}

} // namespace
