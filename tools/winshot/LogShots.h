#pragma once
// The event log for winshot: the first page of the demo house's log, newest
// first, shown with every kind or with one kind chosen.
#include "WindowCatalog.h"

namespace winshot {

// "log" (the alarms only, their filter pressed), "log-all" (every kind) and
// "log-empty" (just opened, nothing arrived yet).
const QList<WindowEntry> &logShots();

} // namespace winshot
