#pragma once
// The alarm window for winshot: one alarm with its snapshots and camera, and
// twelve alarms (more than the row of zone buttons holds).
#include "WindowCatalog.h"

namespace winshot {

// "alarmshow" and "alarmshow-twelve".
const QList<WindowEntry> &alarmShots();

} // namespace winshot
