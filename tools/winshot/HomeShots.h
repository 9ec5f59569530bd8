#pragma once
// The room window for lights, curtains and appliances, and its dimmer popup,
// for winshot, over a sample house put into the link's mirror.
#include "WindowCatalog.h"

namespace winshot {

MyWidget *roomLights(MyWidget *opener, const ShotRequest &request);
MyWidget *roomCurtains(MyWidget *opener, const ShotRequest &request);
MyWidget *roomAppliances(MyWidget *opener, const ShotRequest &request);
// The lights of the first room with the dimmer popup open at 60 %.
MyWidget *roomDimmer(MyWidget *opener, const ShotRequest &request);
// The room window with the remote pad of each kind open.
const QList<WindowEntry> &remotePadShots();

} // namespace winshot
