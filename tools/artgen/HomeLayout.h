// Geometry of the home screen background. The skin data/skin/main.xml
// places its controls on these same coordinates; change both together.
#pragma once

#include <QRectF>

namespace art::home {

inline constexpr int topBarHeight = 48;

// Entry tiles: two rows of five.
inline constexpr int tileWidth = 128;
inline constexpr int tileHeight = 100;
inline constexpr int tileLeft = 20;
inline constexpr int tileStep = 158;
inline constexpr int tileRowTop[2] = {60, 202};

// Security panel along the bottom with the four arming buttons and Exit.
inline const QRectF securityPanel(12, 354, 776, 116);
inline constexpr int armTop = 388;
inline constexpr int armWidth = 160;
inline constexpr int armHeight = 64;
inline constexpr int armLeft[4] = {24, 190, 374, 540};
inline constexpr int exitLeft = 712;
inline constexpr int exitWidth = 64;
inline constexpr int groupMarkY = 370;

} // namespace art::home
