/*
 * Checks a signing user's code through the injected login check and keeps a count of wrong codes
 * in a row. verify() first asks isLockedOut(), then splits the code, checks it, and either clears
 * the count or lengthens the lockout. Time comes only from the injected clock, so nothing here
 * waits or runs a timer.
 */
#include "bridge/OperatorCodeCheck.h"

#include <algorithm>

namespace home::bridge {

namespace {

// CClient::LoginCheck values.
constexpr int kAdvancedUser = 3;
constexpr int kOrdinaryUser = 13;

} // namespace

OperatorCodeCheck::OperatorCodeCheck(LoginCheck check, QString defaultUser, Clock clock)
    : m_check(std::move(check))
    , m_defaultUser(std::move(defaultUser))
    , m_clock(std::move(clock))
{
}

bool OperatorCodeCheck::isLockedOut() const
{
    return m_lockedUntil != 0 && m_clock() < m_lockedUntil;
}

OperatorCodeCheck::Verdict OperatorCodeCheck::verify(const QString &code)
{
    // A code refused during a lockout is neither checked nor counted, so trying again does not
    // prolong the wait.
    Verdict verdict;
    if (isLockedOut()) {
        verdict.reason = QStringLiteral("too many wrong codes; codes are refused for a while");
        return verdict;
    }
    QString user;
    QString password;
    const qsizetype colon = code.indexOf(QLatin1Char(':'));
    // Only the first colon splits, so "ann:a:b" is user "ann" with password "a:b". A leading colon
    // leaves the user empty, which counts as a wrong code without calling the check.
    if (colon > 0) {
        user = code.left(colon);
        password = code.mid(colon + 1);
    } else if (!m_defaultUser.isEmpty() && colon < 0) {
        user = m_defaultUser;
        password = code;
    }
    const int result = user.isEmpty() ? 0 : m_check(user, password);
    if (result == kAdvancedUser || result == kOrdinaryUser) {
        m_failures = 0;
        m_lockedUntil = 0;
        verdict.accepted = true;
        verdict.user = user;
        verdict.advanced = result == kAdvancedUser;
        return verdict;
    }
    ++m_failures;
    if (m_failures >= kFailuresAllowed) {
        // The fifth failure locks for 60 s, the sixth 120 s, the eighth 480 s; the ninth would
        // give 960 s and is held to 900 s. An expired lockout keeps the count, so the next wrong
        // code locks again at once.
        const int extra = std::min(m_failures - kFailuresAllowed, 4);
        const qint64 lockout = std::min(kFirstLockoutMs << extra, kLongestLockoutMs);
        m_lockedUntil = m_clock() + lockout;
    }
    // One reason for every wrong code: which user names exist is not told.
    verdict.reason = QStringLiteral("no enabled user of the house has that code");
    return verdict;
}

} // namespace home::bridge
