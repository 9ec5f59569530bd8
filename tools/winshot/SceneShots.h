#pragma once
// The scene window and the scene editor for winshot, over a small sample
// house put into the link's mirror.
#include "WindowCatalog.h"

namespace winshot {

MyWidget *sceneWindow(MyWidget *opener, const ShotRequest &request);
MyWidget *sceneEditor(MyWidget *opener, const ShotRequest &request);

} // namespace winshot
