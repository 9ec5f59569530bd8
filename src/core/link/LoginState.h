#pragma once
// Where the client's login to the home server stands. One state machine:
// every event is a method with a guard that ignores it where it does not
// apply, and one place changes the state and announces it.
//
//   Disconnected --connecting()--> Connecting --loginSent()--> LoggingIn
//   LoggingIn --answered(accepted)--> LoggedIn
//   LoggingIn --answered(refused)--> Refused (with the reason)
//   any --lost()--> Disconnected
//
// Refused stays until the connection goes or a new attempt starts; the
// server answers a refused login by keeping or closing the socket, as it
// likes.
//
// An attempt that never reached the server (refused, unanswered, no route)
// is followed by the next one while still Connecting: those are counted, so
// that the sign-in can say the server cannot be reached while the link goes
// on trying.
#include <QObject>

namespace home {

class LoginState : public QObject
{
    Q_OBJECT
public:
    enum class State { Disconnected, Connecting, LoggingIn, LoggedIn, Refused };
    Q_ENUM(State)
    // Why the server refused the login (its answer's result code).
    enum class Refusal { None = -1, UnknownUser = 0, WrongPassword = 1, UserDisabled = 2 };
    Q_ENUM(Refusal)

    explicit LoginState(QObject *parent = nullptr);

    State state() const { return m_state; }
    Refusal refusal() const { return m_refusal; }
    bool isLoggedIn() const { return m_state == State::LoggedIn; }
    // The server's advanced-user answer (3) rather than the ordinary one (13).
    bool isAdvancedUser() const { return m_advanced; }
    // Attempts in a row that did not reach the server, since the last one
    // that did or since the user started over.
    int failedAttempts() const { return m_failedAttempts; }

    // ---- events --------------------------------------------------------------------------
    // An attempt to reach the server begins.
    void connecting();
    // The connection is up and the login went out.
    void loginSent();
    // The server's login answer: 3 and 13 accept, 0, 1 and 2 refuse; any
    // other code is no answer and changes nothing.
    void answered(int resultCode);
    // The connection is gone.
    void lost();
    // The user starts a new login (another address, other credentials): the
    // attempts that failed before do not count against it.
    void startOver();

signals:
    void stateChanged(home::LoginState::State state);
    // Another attempt began while the one before had not reached the server.
    void attemptFailed(int failedAttempts);

private:
    void moveTo(State state, Refusal refusal = Refusal::None, bool advanced = false);

    State m_state = State::Disconnected;
    Refusal m_refusal = Refusal::None;
    bool m_advanced = false;
    int m_failedAttempts = 0;
    // The next attempt follows the user's own start, not a failed one.
    bool m_freshStart = false;
};

} // namespace home
