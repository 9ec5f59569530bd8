#pragma once
// The text colours of the client's windows, by what they are used for, so a
// window names the role of a colour rather than repeating its value.
#include <QColor>
#include <QString>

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
// Texts on dark pictures and backgrounds (slot cards, category buttons, the
// phone numbers, the host address, the scene editor's rows).
inline const QColor kOnDark{Qt::white};
// Texts on bright pictures and fields (the scene window's start button, the
// timer editor's target fields, the device editor's hint).
inline const QColor kOnBright{Qt::black};
// Labels on the dark backgrounds of the editors and the player: the phone
// number places, the transceivers, the linkage rows, the playing time.
inline const QColor kLabel{0xe0, 0xe0, 0xe0};

} // namespace home::ui::palette

// The fields the windows colour themselves.
namespace home::ui::palette {

// The phone number picked for editing.
inline const QColor kPickedField{0x20, 0xff, 0xff};
// The timer editor's target and its place, under dark text.
inline const QColor kTargetField{0xdd, 0xff, 0xdd};
// A zone's learned code.
inline const QColor kCodeField{0x4c, 0xa4, 0xff};
// The music player's sliders: the track, the part played, and the knob,
// lit at its top left.
inline const QColor kSliderGroove{0x1b, 0x2c, 0x4a};
inline const QColor kSliderFill{0x5b, 0x9d, 0xff};
inline const QColor kSliderKnobLight{Qt::white};
inline const QColor kSliderKnob{0xaa, 0xc4, 0xee};

// A colour as a style sheet writes it, "#rrggbb".
inline QString sheetColour(const QColor &colour)
{
    return colour.name(QColor::HexRgb);
}
// The style sheet of a text in `colour`: "color:#rrggbb;".
inline QString textSheet(const QColor &colour)
{
    return QStringLiteral("color:%1;").arg(sheetColour(colour));
}

} // namespace home::ui::palette

// The surfaces of the toolkit's own controls (tables, drop-down lists, the
// message boxes and the language dialog), in the colours the window
// pictures are drawn in, so that they sit in the windows as part of them.
namespace home::ui::palette {

// Dialog backgrounds and raised panels.
inline const QColor kPanel{0x13, 0x23, 0x3b};
inline const QColor kPanelBorder{0x22, 0x3a, 0x5c};
// Sunken areas: table rows, lists, fields.
inline const QColor kWell{0x0a, 0x15, 0x27};
inline const QColor kWellAlternate{0x0e, 0x1b, 0x31};
// Button faces and table headers.
inline const QColor kPlate{0x1c, 0x31, 0x51};
inline const QColor kPlateBorder{0x33, 0x58, 0x85};
inline const QColor kPlatePressed{0x0f, 0x7f, 0x8d};
// The lit state: a selected row, the default button's edge.
inline const QColor kAccent{0x35, 0xc6, 0xd6};
// Text on the dark surfaces, softer for secondary text, on the accent.
inline const QColor kInk{0xee, 0xf4, 0xfa};
inline const QColor kInkSoft{0x9d, 0xb4, 0xcc};
inline const QColor kInkDisabled{0x44, 0x51, 0x64};
inline const QColor kInkOnAccent{0x07, 0x1a, 0x24};

} // namespace home::ui::palette
