#include "SkinnedWindowHooks.h"

#include "MessageBoxes.h"

#include <QCoreApplication>
#include <QTimer>

namespace home {

void SkinnedWindowHooks::ShowWarning(const QString &text)
{
    // One box at a time: a server that repeats the news faster than the user
    // answers must not stack a box, each with its own nested event loop, per
    // message. News that comes while a box is waiting or open is not shown.
    static bool boxWaitingOrOpen = false;
    if (boxWaitingOrOpen)
        return;
    boxWaitingOrOpen = true;
    // A box of its own, without a parent window.
    QTimer::singleShot(0, QCoreApplication::instance(), [text] {
        ui::warn(nullptr, text);
        boxWaitingOrOpen = false;
    });
}

} // namespace home
