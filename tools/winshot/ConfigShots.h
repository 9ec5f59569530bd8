#pragma once
// The settings menu and the system settings, for winshot.
#include "WindowCatalog.h"

namespace winshot {

MyWidget *settingsMenu(MyWidget *opener, const ShotRequest &request);
// Sample settings and ten watched zones, two of them lit as triggered.
MyWidget *systemSettings(MyWidget *opener, const ShotRequest &request);
// Seven sample rooms (the add slot eighth), the third selected.
MyWidget *roomList(MyWidget *opener, const ShotRequest &request);
// The living room: its camera chosen and playing, seven lights (two pages).
MyWidget *roomEditor(MyWidget *opener, const ShotRequest &request);
// The device configuration of lights (the first light, dimmable, in its
// room with the room's camera), curtains, and appliances (the DVD player).
MyWidget *lightSettings(MyWidget *opener, const ShotRequest &request);
MyWidget *curtainSettings(MyWidget *opener, const ShotRequest &request);
MyWidget *applianceSettings(MyWidget *opener, const ShotRequest &request);

} // namespace winshot
