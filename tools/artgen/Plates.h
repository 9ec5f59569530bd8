// Surfaces every picture is built from: window backgrounds, panels, field
// wells and the rounded button plates in their states.
#pragma once

#include <QColor>
#include <QRectF>
#include <QString>

class QPainter;

namespace art {

// The looks a button face takes. Normal, Pressed (picture 1 of push buttons),
// Selected (picture 1 of toggles, white text stays readable), Bright (a light
// selection for dark text), Disabled (picture 3), Danger for leaving/exiting.
enum class Face { Normal, Pressed, Selected, Bright, Disabled, Danger, DangerPressed, Accent, AccentPressed };

bool isPressedLook(Face face);

// Colour of an icon drawn on a plate of the given face.
QColor inkFor(Face face);

// A rounded plate filling `box`; a small margin inside `box` is kept for the
// drop shadow so plates of neighbouring buttons never touch.
void drawPlate(QPainter &p, const QRectF &box, Face face, qreal radius);

// The same plate in free colours (state plates such as the arming buttons).
struct PlateLook {
    QColor top, bottom, border;
    QColor glow;          // invalid: no glow
    bool pressed = false; // sits lower, no shadow
    bool flat = false;    // no sheen, no shadow (disabled look)
};
void drawPlate(QPainter &p, const QRectF &box, const PlateLook &look, qreal radius);

// The visible face of a plate drawn into `box` (inside the shadow margin),
// for placing icons and marks on it.
QRectF plateBody(const QRectF &box, bool pressed);

// A round plate (circle inscribed in `box`).
void drawRoundPlate(QPainter &p, const QRectF &box, Face face);

// Full window background: navy gradient with two soft glows.
void drawWindowBackground(QPainter &p, const QRectF &box);

// The bar across the top of a window (title area) with its hairline.
void drawTopBar(QPainter &p, const QRectF &box);

// A translucent raised panel grouping controls.
void drawPanel(QPainter &p, const QRectF &box, qreal radius);

// A sunken well behind an input field or a list.
void drawWell(QPainter &p, const QRectF &box, qreal radius);

// A soft coloured disc (halo) behind an icon.
void drawHalo(QPainter &p, const QPointF &centre, qreal radius, const QColor &hue, qreal strength = 1.0);

// Centred text in the picture font.
void drawCaption(QPainter &p, const QRectF &box, const QString &text, const QColor &colour, qreal pixelSize,
                 bool bold = true);

// The program's mark: a house in a rounded square.
void drawLogoMark(QPainter &p, const QRectF &box);

} // namespace art
