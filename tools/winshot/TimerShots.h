#pragma once
// The timer menu and the timer editor of each category for winshot, over a
// sample house with a few timers put into the link's mirror.
#include "WindowCatalog.h"

namespace winshot {

// "timeauto" and "autoset-light", "-curtain", "-ele", "-alarm", "-scene".
const QList<WindowEntry> &timerShots();

} // namespace winshot
