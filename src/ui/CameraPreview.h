#pragma once
// The live picture of the camera chosen in an editor (a room's camera, a
// device's camera): a video view over the skin's "video" place that plays
// while a camera is chosen and hides when the choice is taken back.
#include <QPointer>

class CClient;
class CPlayWidget;
class MyWidget;

namespace home::ui {
class CameraChoice;
}

// Makes the view on `window` and ties `choice` to it; returns the view.
CPlayWidget *playChosenCamera(MyWidget &window, home::ui::CameraChoice &choice, QPointer<CClient> link);
