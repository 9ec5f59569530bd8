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
// Texts on dark pictures (slot cards, category buttons).
inline const QColor kOnDark{Qt::white};
// Texts on bright pictures (the scene window's start button).
inline const QColor kOnBright{Qt::black};

} // namespace home::ui::palette
