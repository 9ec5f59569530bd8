#pragma once
// The terminals window for winshot, over a sample terminal table put into the
// link's mirror.
#include "WindowCatalog.h"

namespace winshot {

// "sysdevice" (every connection state, a local transceiver, cameras mounted
// both ways) and "sysdevice-camera" (an upside-down camera
// picked into the editor).
const QList<WindowEntry> &terminalShots();

} // namespace winshot
