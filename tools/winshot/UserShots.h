#pragma once
// User management for winshot, over a sample user table put into the link's
// mirror.
#include "WindowCatalog.h"

namespace winshot {

// "userma" (nothing picked) and "userma-edit" (a user picked into the editor).
const QList<WindowEntry> &userShots();

} // namespace winshot
