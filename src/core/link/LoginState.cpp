/*
 * Turns the link's events into login states, each guard dropping events that do not fit the
 * current one. answered() acts only after loginSent() has entered LoggingIn, so a stray answer
 * changes nothing. Failed attempts are counted outside moveTo(), since a repeated connecting()
 * stays in Connecting and must not announce a state change.
 */
#include "link/LoginState.h"

#include "runtime/Logging.h"

#include <utility>

namespace home {

namespace {

constexpr int kAcceptedAdvanced = 3;
constexpr int kAcceptedOrdinary = 13;

} // namespace

LoginState::LoginState(QObject *parent)
    : QObject(parent)
{
}

void LoginState::connecting()
{
    // Read and cleared before any guard, so startOver() excuses one call only: after two failures
    // it resets the count to 0, the next connecting() leaves it there, and the one after reports
    // 1.
    const bool fresh = std::exchange(m_freshStart, false);
    if (m_state == State::Connecting) {
        // The attempt before did not reach the server.
        if (!fresh) {
            ++m_failedAttempts;
            qCDebug(lcLink) << "attempt" << m_failedAttempts << "did not reach the server";
            emit attemptFailed(m_failedAttempts);
        }
        return;
    }
    // Attempts while logging in or logged in are none; from a refused login
    // or after a loss they start over.
    if (m_state != State::Disconnected && m_state != State::Refused)
        return;
    moveTo(State::Connecting);
}

void LoginState::loginSent()
{
    if (m_state == State::LoggedIn || m_state == State::LoggingIn)
        return;
    m_failedAttempts = 0;
    moveTo(State::LoggingIn);
}

void LoginState::startOver()
{
    m_failedAttempts = 0;
    m_freshStart = true;
}

void LoginState::answered(int resultCode)
{
    if (m_state != State::LoggingIn)
        return;
    switch (resultCode) {
    case kAcceptedAdvanced:
    case kAcceptedOrdinary:
        moveTo(State::LoggedIn, Refusal::None, resultCode == kAcceptedAdvanced);
        break;
    case static_cast<int>(Refusal::UnknownUser):
    case static_cast<int>(Refusal::WrongPassword):
    case static_cast<int>(Refusal::UserDisabled):
        moveTo(State::Refused, static_cast<Refusal>(resultCode));
        break;
    default:
        break;
    }
}

void LoginState::lost()
{
    if (m_state == State::Disconnected)
        return;
    moveTo(State::Disconnected);
}

// The defaults clear the old refusal and advanced flag on every other move. All fields are set
// before the signal, so directly connected slots read matching values.
void LoginState::moveTo(State state, Refusal refusal, bool advanced)
{
    m_state = state;
    m_refusal = refusal;
    m_advanced = advanced;
    qCDebug(lcLink) << "login" << state << (refusal == Refusal::None ? "" : "refused:") << refusal;
    emit stateChanged(state);
}

} // namespace home
