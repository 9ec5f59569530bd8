#pragma once
// The code that goes with a disarm (and, when the settings say so, with an
// arming): a user of the house signs for it, as at the operator login of the
// windows, checked against the house's user table. The code is
// "user:password", or the password alone when a signing user is configured.
//
// Codes are guessed no faster than a person types: after kFailuresAllowed
// wrong codes in a row, every code is refused for a while, longer after each
// further wrong code; a right code ends the count.
#include <QString>

#include <functional>

namespace home::bridge {

class OperatorCodeCheck
{
public:
    // CClient::CheckLogin's result for a user and a password.
    using LoginCheck = std::function<int(const QString &user, const QString &password)>;
    // Milliseconds on a clock that never goes back.
    using Clock = std::function<qint64()>;

    static constexpr int kFailuresAllowed = 5;
    static constexpr qint64 kFirstLockoutMs = 60 * 1000;
    static constexpr qint64 kLongestLockoutMs = 15 * 60 * 1000;

    struct Verdict
    {
        bool accepted = false;
        QString user;          // who signed
        bool advanced = false; // an advanced user (the operator of the log entries)
        QString reason;        // why a code was refused; never the code
    };

    OperatorCodeCheck(LoginCheck check, QString defaultUser, Clock clock);

    Verdict verify(const QString &code);
    bool isLockedOut() const;

private:
    LoginCheck m_check;
    QString m_defaultUser;
    Clock m_clock;
    int m_failures = 0;
    qint64 m_lockedUntil = 0;
};

} // namespace home::bridge
