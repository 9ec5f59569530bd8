#pragma once
// The zone configuration and the zone linkage editor for winshot, over a
// sample house with defence zones, cameras and lights put into the link's
// mirror.
#include "WindowCatalog.h"

namespace winshot {

// "alarmset" (a door contact with a code, its camera and two alarm
// switches) and "alarmbind" (its linkage on the lights).
const QList<WindowEntry> &zoneShots();

} // namespace winshot
