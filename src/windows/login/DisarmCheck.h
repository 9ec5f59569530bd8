#pragma once
// "Ask who disarms": with the setting on, disarming from the home screen or
// the arming window first asks one of the house's users to sign on the
// operator login, as the alarm window does, and the event log then names
// who disarmed. With the setting off (the default) disarming goes ahead as
// ever.
#include <QString>

#include <functional>
#include <optional>

class CClient;
class QWidget;

class DisarmCheck
{
public:
    // Who signed over `over`, or nothing when nobody did.
    using Ask = std::function<std::optional<QString>(QWidget *over)>;

    explicit DisarmCheck(CClient &link);

    // The operator login by default; tests answer for it.
    void setAsk(Ask ask) { m_ask = std::move(ask); }

    // Whether the disarming may go ahead: the setting is off, nobody could
    // sign (no server, no users), or a user signed.
    bool allow(QWidget *over);
    // After the disarming went out: the log names who signed for `what`.
    void logDisarmed(const QString &what);

private:
    CClient &m_link;
    Ask m_ask;
    QString m_signed;
};
