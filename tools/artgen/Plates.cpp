/*
 * Paints surfaces and marks with QPainter, layering from back to front. A named Face is turned
 * into a PlateLook, and the PlateLook overload of drawPlate does the painting; round plates take
 * the same path with a radius of half their side. The paint functions share nothing but the
 * constant theme palette, and the painter is saved and restored around the work, so the caller's
 * pen, brush, font and hints come back unchanged.
 */
#include "Plates.h"

#include "Icons.h"
#include "Theme.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

namespace art {

namespace {

struct FaceColours {
    QColor top, bottom, border;
};

FaceColours coloursOf(Face face)
{
    using namespace theme;
    switch (face) {
    case Face::Normal: return {plateTop, plateBottom, plateBorder};
    case Face::Pressed: return {pressedTop, pressedBottom, pressedBorder};
    case Face::Selected: return {selectedTop, selectedBottom, accent};
    case Face::Bright: return {brightTop, brightBottom, QColor(0xb8, 0xf6, 0xfb)};
    case Face::Disabled: return {disabledTop, disabledBottom, disabledBorder};
    case Face::Danger: return {QColor(0x4a, 0x1e, 0x2a), QColor(0x33, 0x15, 0x1f), QColor(0x8a, 0x35, 0x41)};
    case Face::DangerPressed: return {QColor(0xb3, 0x36, 0x3d), QColor(0x85, 0x22, 0x2a), QColor(0xff, 0x8a, 0x8e)};
    case Face::Accent: return {QColor(0x17, 0x9f, 0xae), QColor(0x0e, 0x76, 0x84), QColor(0x4d, 0xdc, 0xe9)};
    case Face::AccentPressed: return {QColor(0x0b, 0x66, 0x72), QColor(0x08, 0x4c, 0x56), QColor(0x8c, 0xee, 0xf5)};
    }
    return {plateTop, plateBottom, plateBorder};
}

QPainterPath roundedPath(const QRectF &r, qreal radius)
{
    QPainterPath path;
    path.addRoundedRect(r, radius, radius);
    return path;
}

} // namespace

// Must list each pressed variant: the result makes drawPlate drop the shadow, shift the plate down
// by 1.5 and dim its highlights. A new pressed face left out here would be painted as raised.
bool isPressedLook(Face face)
{
    return face == Face::Pressed || face == Face::DangerPressed || face == Face::AccentPressed;
}

// Only three faces need their own ink; the rest, DangerPressed among them, fall to the light
// default. Bright takes dark ink because its plate is pale.
QColor inkFor(Face face)
{
    switch (face) {
    case Face::Disabled: return theme::inkDisabled;
    case Face::Bright: return theme::inkDark;
    case Face::Danger: return QColor(0xff, 0x9a, 0x9d);
    default: return theme::ink;
    }
}

// Translates the face into a PlateLook for the other overload. Only Selected and Bright get a
// glow; for other faces the default-constructed QColor is invalid, which that overload tests with
// isValid.
void drawPlate(QPainter &p, const QRectF &box, Face face, qreal radius)
{
    const FaceColours c = coloursOf(face);
    PlateLook look;
    look.top = c.top;
    look.bottom = c.bottom;
    look.border = c.border;
    look.pressed = isPressedLook(face);
    look.flat = face == Face::Disabled;
    look.glow = (face == Face::Selected || face == Face::Bright) ? theme::accent : QColor();
    drawPlate(p, box, look, radius);
}

// The layer order matters because the body gradient covers the inner parts of shadow and glow. For
// a 100 by 40 box the unpressed body is 97 by 36, starting at (1.5, 1).
void drawPlate(QPainter &p, const QRectF &box, const PlateLook &look, qreal radius)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // Leave room for the shadow; a pressed plate sits lower and loses its
    // shadow, which reads as pushed in.
    QRectF body = box.adjusted(1.5, 1.0, -1.5, -3.0);
    if (look.pressed)
        body.translate(0, 1.5);
    // Caps the radius at half the shorter side of the body, not of the box. A round plate of side
    // 40 asks for 20 and gets 18, since its body is 37 by 36.
    const qreal r = qMin(radius, qMin(body.width(), body.height()) / 2);

    if (!look.pressed && !look.flat) {
        // Three stacked shapes build a soft shadow, the widest and faintest first: alpha 34, then
        // 46 and 58. At i = 3 the shape ends 2.4 below the body (1.8 shift plus 0.6 growth),
        // within the margin of 3.
        for (int i = 3; i >= 1; --i) {
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(0, 0, 0, 34 + 12 * (3 - i)));
            p.drawPath(roundedPath(body.translated(0, 0.6 * i).adjusted(-0.3 * i, 0, 0.3 * i, 0.2 * i), r + 0.3 * i));
        }
    }
    if (look.glow.isValid()) {
        // A thin outer glow marks a state even on small plates.
        QColor glow = look.glow;
        glow.setAlpha(100);
        // The 2-wide pen is centred 0.5 outside the body, so it reaches 1.5 out and 0.5 in; the
        // inner strip is covered by the fill that follows.
        p.setPen(QPen(glow, 2.0));
        p.setBrush(Qt::NoBrush);
        p.drawPath(roundedPath(body.adjusted(-0.5, -0.5, 0.5, 0.5), r + 0.5));
    }

    QLinearGradient fill(body.topLeft(), body.bottomLeft());
    fill.setColorAt(0, look.top);
    fill.setColorAt(1, look.bottom);
    p.setPen(Qt::NoPen);
    p.setBrush(fill);
    const QPainterPath shape = roundedPath(body, r);
    p.drawPath(shape);

    if (!look.flat) {
        // Light from above: a sheen on the upper half and a bright rim line.
        QLinearGradient sheen(body.topLeft(), QPointF(body.left(), body.center().y()));
        sheen.setColorAt(0, QColor(255, 255, 255, look.pressed ? 10 : 26));
        sheen.setColorAt(1, QColor(255, 255, 255, 0));
        p.setBrush(sheen);
        p.drawPath(shape);
        QLinearGradient rim(body.topLeft(), QPointF(body.left(), body.top() + qMin(body.height(), 2 * r + 4)));
        rim.setColorAt(0, QColor(255, 255, 255, look.pressed ? 30 : 70));
        rim.setColorAt(1, QColor(255, 255, 255, 0));
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QBrush(rim), 1.0));
        p.drawPath(roundedPath(body.adjusted(1, 1, -1, -1), qMax(0.0, r - 1)));
    }
    // Insetting by half the pen width keeps the border inside the body, and the radius shrinks
    // equally so the curves stay parallel.
    p.setPen(QPen(look.border, 1.0));
    p.setBrush(Qt::NoBrush);
    p.drawPath(roundedPath(body.adjusted(0.5, 0.5, -0.5, -0.5), qMax(0.0, r - 0.5)));
    p.restore();
}

// Repeats the margins and the pressed shift of drawPlate and must change together with them, or
// icons will sit off-centre on their plates. Pass isPressedLook of the same face as `pressed`.
QRectF plateBody(const QRectF &box, bool pressed)
{
    QRectF body = box.adjusted(1.5, 1.0, -1.5, -3.0);
    if (pressed)
        body.translate(0, 1.5);
    return body;
}

void drawRoundPlate(QPainter &p, const QRectF &box, Face face)
{
    const qreal side = qMin(box.width(), box.height());
    const QRectF square(box.center().x() - side / 2, box.center().y() - side / 2, side, side);
    drawPlate(p, square, face, side / 2);
}

void drawWindowBackground(QPainter &p, const QRectF &box)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient base(box.topLeft(), box.bottomLeft());
    base.setColorAt(0, theme::bgTop);
    base.setColorAt(1, theme::bgBottom);
    p.fillRect(box, base);

    // The colour comes in by value, so its alpha can be changed here. Past the radius the gradient
    // continues its last, fully transparent stop, so filling the whole box adds nothing outside
    // the glow.
    auto glow = [&](QPointF centre, qreal radius, QColor colour, int alpha) {
        QRadialGradient g(centre, radius);
        colour.setAlpha(alpha);
        g.setColorAt(0, colour);
        colour.setAlpha(0);
        g.setColorAt(1, colour);
        p.fillRect(box, g);
    };
    glow(QPointF(box.left() + box.width() * 0.15, box.top() + box.height() * 0.1), box.width() * 0.55, theme::accent, 26);
    glow(QPointF(box.right() - box.width() * 0.1, box.bottom()), box.width() * 0.5, QColor(0x3a, 0x5b, 0xd9), 30);

    // A faint dot grid gives the large plain areas some texture.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 7));
    // Dots start half a step in: a box 800 wide at x = 0 gets them at 12, 36 and so on up to 780.
    for (qreal y = box.top() + 12; y < box.bottom(); y += 24)
        for (qreal x = box.left() + 12; x < box.right(); x += 24)
            p.drawEllipse(QPointF(x, y), 0.9, 0.9);
    p.restore();
}

void drawTopBar(QPainter &p, const QRectF &box)
{
    p.save();
    QLinearGradient g(box.topLeft(), box.bottomLeft());
    g.setColorAt(0, QColor(0x0e, 0x1b, 0x31, 235));
    g.setColorAt(1, QColor(0x0b, 0x16, 0x29, 235));
    p.fillRect(box, g);
    QLinearGradient line(box.bottomLeft(), box.bottomRight());
    QColor a = theme::accent;
    a.setAlpha(0);
    line.setColorAt(0, a);
    a.setAlpha(150);
    line.setColorAt(0.3, a);
    line.setColorAt(0.7, a);
    a.setAlpha(0);
    line.setColorAt(1, a);
    p.fillRect(QRectF(box.left(), box.bottom() - 1, box.width(), 1), line);
    p.restore();
}

void drawPanel(QPainter &p, const QRectF &box, qreal radius)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient g(box.topLeft(), box.bottomLeft());
    g.setColorAt(0, QColor(0x17, 0x2a, 0x46, 215));
    g.setColorAt(1, QColor(0x11, 0x20, 0x37, 215));
    p.setPen(QPen(theme::panelBorder, 1.0));
    p.setBrush(g);
    p.drawRoundedRect(box.adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);
    p.setPen(QPen(QColor(255, 255, 255, 18), 1.0));
    p.setBrush(Qt::NoBrush);
    p.drawLine(QPointF(box.left() + radius, box.top() + 1.5), QPointF(box.right() - radius, box.top() + 1.5));
    p.restore();
}

void drawWell(QPainter &p, const QRectF &box, qreal radius)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0x2a, 0x46, 0x6b), 1.0));
    p.setBrush(theme::well);
    p.drawRoundedRect(box.adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);
    // Inner shadow along the top edge.
    QLinearGradient shade(box.topLeft(), QPointF(box.left(), box.top() + 6));
    shade.setColorAt(0, QColor(0, 0, 0, 90));
    shade.setColorAt(1, QColor(0, 0, 0, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(shade);
    p.drawRoundedRect(box.adjusted(1, 1, -1, -1), radius, radius);
    p.restore();
}

// `strength` scales the opacity: 1.0 gives 0.55 at the centre and 0.22 at 70 percent of the
// radius. Above about 1.8 the centre alpha would pass 1, outside the range of setAlphaF.
void drawHalo(QPainter &p, const QPointF &centre, qreal radius, const QColor &hue, qreal strength)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    QRadialGradient g(centre, radius);
    QColor c = hue;
    c.setAlphaF(0.55 * strength);
    g.setColorAt(0, c);
    c.setAlphaF(0.22 * strength);
    g.setColorAt(0.7, c);
    c.setAlphaF(0);
    g.setColorAt(1, c);
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawEllipse(centre, radius, radius);
    p.restore();
}

void drawCaption(QPainter &p, const QRectF &box, const QString &text, const QColor &colour, qreal pixelSize,
                 bool bold)
{
    p.save();
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setFont(theme::pictureFont(pixelSize, bold));
    p.setPen(colour);
    p.drawText(box, Qt::AlignCenter, text);
    p.restore();
}

void drawLogoMark(QPainter &p, const QRectF &box)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const qreal side = qMin(box.width(), box.height());
    const QRectF sq(box.center().x() - side / 2, box.center().y() - side / 2, side, side);
    QLinearGradient g(sq.topLeft(), sq.bottomRight());
    g.setColorAt(0, QColor(0x3f, 0xe0, 0xee));
    g.setColorAt(1, QColor(0x1a, 0x6f, 0xd8));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawRoundedRect(sq, side * 0.24, side * 0.24);
    // The insets leave a square of 0.66 side, raised by 0.02 side because the bottom inset is
    // larger than the top one.
    drawIcon(p, Icon::House, sq.adjusted(side * 0.17, side * 0.15, -side * 0.17, -side * 0.19), QColor(255, 255, 255),
             2.2);
    p.restore();
}

} // namespace art
