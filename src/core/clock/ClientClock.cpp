/*
 * Keeps one date and time in a function-local static that each operation reaches through
 * clockValue(), so what the server sets is what advance() moves on and labelText() shows.
 */
#include "clock/ClientClock.h"

namespace home {

namespace {

QDateTime &clockValue()
{
    static QDateTime value = QDateTime::currentDateTime();
    return value;
}

} // namespace

QDateTime ClientClock::now()
{
    return clockValue();
}

void ClientClock::set(const QDateTime &value)
{
    clockValue() = value;
}

void ClientClock::advance(int seconds)
{
    QDateTime &value = clockValue();
    // An invalid clock stays invalid here; set(), a matching server text or a restart revives it.
    if (value.isValid())
        value = value.addSecs(seconds);
}

void ClientClock::setFromServerText(const QString &text)
{
    clockValue() = QDateTime::fromString(text, QStringLiteral("yyyy-MM-dd hh:mm:ss"));
}

QString ClientClock::labelText()
{
    const QTime time = clockValue().time();
    if (!clockValue().isValid() || !time.isValid())
        return {};
    return QString::asprintf(" %02d:%02d:%02d", time.hour(), time.minute(), time.second());
}

void ClientClock::restartFromLocalTime()
{
    clockValue() = QDateTime::currentDateTime();
}

} // namespace home
