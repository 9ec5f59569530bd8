#pragma once
// The arming window and the wireless remotes window for winshot, over a
// sample zone table like the demo house's (outdoor doors and beams,
// indoor motion, permanent smoke and gas detectors, disabled zones, a gap)
// and a few learned remote codes.
#include "WindowCatalog.h"

namespace winshot {

// "alarmma" (both groups in state 0), "alarmma-state1" .. "alarmma-state4"
// (both groups in that state), "alarmma-page2" (the second page, a box
// changed), and "controlset" (learned codes, one cell selected).
const QList<WindowEntry> &armingShots();

} // namespace winshot
