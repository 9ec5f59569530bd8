#pragma once
// The home screen for winshot in three arming situations: both groups
// disarmed, the indoor group armed (outdoor disarmed), and both groups in
// their second state (state 2 armed indoor, state 4 disarmed outdoor).
#include "WindowCatalog.h"

namespace winshot {

MyWidget *mainWindowDisarmed(MyWidget *opener, const ShotRequest &request);
MyWidget *mainWindowArmedIndoor(MyWidget *opener, const ShotRequest &request);
MyWidget *mainWindowSecondStates(MyWidget *opener, const ShotRequest &request);

// The home screen under the lock screen (indoor armed).
MyWidget *mainWindowLocked(MyWidget *opener, const ShotRequest &request);

} // namespace winshot
