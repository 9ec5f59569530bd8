#pragma once
// The settings menu and the system settings, for winshot.
#include "WindowCatalog.h"

namespace winshot {

MyWidget *settingsMenu(MyWidget *opener, const ShotRequest &request);
// Sample settings and ten watched zones, two of them lit as triggered.
MyWidget *systemSettings(MyWidget *opener, const ShotRequest &request);

} // namespace winshot
