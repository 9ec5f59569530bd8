#pragma once
// The client's clock: one date and time shared by every window. It starts from
// the local time, the main window advances it once a second and the server's
// time notice sets it, so it shows the server's time as last told, running on.
#include <QDateTime>
#include <QString>

namespace home {

class ClientClock
{
public:
    // The current value; the local time at the first call of any operation.
    static QDateTime now();

    static void set(const QDateTime &value);
    static void advance(int seconds = 1);

    // Sets the clock from the server's "yyyy-MM-dd hh:mm:ss" text. A text that
    // does not match leaves an invalid clock (shown as nothing) until the next
    // valid time arrives.
    static void setFromServerText(const QString &text);

    // " hh:mm:ss" as the clock labels show it; empty while the clock is invalid.
    static QString labelText();

    // Restarts from the local time (start-up; tests).
    static void restartFromLocalTime();
};

} // namespace home
