#pragma once
// The text colours of the client's windows, by what they are used for, so a
// window names the role of a colour rather than repeating its value.
#include <QColor>

namespace home::ui::palette {

// Captions of command buttons on the dark button faces ("Back", "Exit", ...).
inline const QColor kCaption{200, 200, 200};
// Captions and texts of the sign-in and operator windows, which read on both
// their bright and their dark faces.
inline const QColor kLightCaption{222, 222, 222};
// The sign-in window's status line.
inline const QColor kStatus{0xe0, 0xe0, 0xe0};
// Device names on the room window's device tiles.
inline const QColor kDeviceName{210, 210, 210};
// Room tabs and page arrows of the room window that are not selected.
inline const QColor kRoomTab{255, 250, 250};
// Category tabs that are not selected and commands of the configuration
// editors.
inline const QColor kEditorCaption{250, 250, 250};
// Texts on dark pictures (slot cards, category buttons).
inline const QColor kOnDark{Qt::white};
// Texts on bright pictures (the scene window's start button).
inline const QColor kOnBright{Qt::black};

} // namespace home::ui::palette
