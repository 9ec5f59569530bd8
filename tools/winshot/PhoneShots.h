#pragma once
// The alarm phone numbers for winshot, filled as the server's set would.
#include "WindowCatalog.h"

namespace winshot {

// "phoneset": every group full, one number selected, the question and the
// answer filled and a number typed.
const QList<WindowEntry> &phoneShots();

} // namespace winshot
