#pragma once
// The music player and its file manager for winshot, over music lists put
// into the link's mirror.
#include "WindowCatalog.h"

namespace winshot {

// "musicdlg" (playing, a long playlist) and "musicfile".
const QList<WindowEntry> &musicShots();

} // namespace winshot
