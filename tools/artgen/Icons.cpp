/*
 * Draws small symbols from lines, arcs and filled shapes whose coordinates lie on a square of 24
 * by 24 units. drawIcon fits that square into the caller's box by transforming the painter, then
 * wraps painter, colour and stroke width in a Grid and picks the shapes for the requested icon.
 * The free functions above it build or turn paths and draw the icons that need loops or variants.
 * Grid sets pen and brush anew before drawing a path, so shapes don't inherit settings from one
 * another, but later shapes do cover earlier ones. The caller's painter state returns at the end.
 */
#include "Icons.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QTransform>
#include <QtMath>

namespace art {

namespace {

// Pen and brush helpers on the 24-unit grid.
class Grid
{
public:
    // Holds the painter by reference, so a Grid must not outlive it. The stroke is in grid units
    // and grows with the icon: 1.6 in a box of 52 pixels gives 1.6 * 52 / 24, about 3.5 pixels.
    Grid(QPainter &p, const QColor &colour, qreal stroke) : p(p), colour(colour), stroke(stroke) {}

    void line(qreal x1, qreal y1, qreal x2, qreal y2) { strokePath(segment(x1, y1, x2, y2)); }
    // The path stays open: the last point isn't joined to the first. Use polygon with strokePath
    // for a closed outline, which also gets a round join at its starting corner.
    void polyline(std::initializer_list<QPointF> points)
    {
        QPainterPath path;
        bool first = true;
        for (const QPointF &pt : points) {
            if (first)
                path.moveTo(pt);
            else
                path.lineTo(pt);
            first = false;
        }
        strokePath(path);
    }
    void circle(qreal cx, qreal cy, qreal r) { strokePath(circlePath(cx, cy, r)); }
    void dot(qreal cx, qreal cy, qreal r) { fillPath(circlePath(cx, cy, r)); }
    void roundRect(qreal x, qreal y, qreal w, qreal h, qreal r)
    {
        QPainterPath path;
        path.addRoundedRect(QRectF(x, y, w, h), r, r);
        strokePath(path);
    }
    void fillRoundRect(qreal x, qreal y, qreal w, qreal h, qreal r)
    {
        QPainterPath path;
        path.addRoundedRect(QRectF(x, y, w, h), r, r);
        fillPath(path);
    }
    // Angles are in degrees, counted counter-clockwise from three o'clock; a negative sweep runs
    // clockwise.
    void arc(qreal cx, qreal cy, qreal r, qreal startDeg, qreal sweepDeg)
    {
        QPainterPath path;
        const QRectF box(cx - r, cy - r, 2 * r, 2 * r);
        // Moves to the arc's start first, since arcTo would otherwise connect it by a straight
        // line to the path's current point, (0, 0) in a new path.
        path.arcMoveTo(box, startDeg);
        path.arcTo(box, startDeg, sweepDeg);
        strokePath(path);
    }
    // A weight of zero or less falls back to the common stroke. The brush is cleared because an
    // earlier fill may have left its colour set, which would flood the outline.
    void strokePath(const QPainterPath &path, qreal weight = -1)
    {
        QPen pen(colour, weight > 0 ? weight : stroke, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
        p.setPen(pen);
        p.setBrush(Qt::NoBrush);
        p.drawPath(path);
    }
    // The width of the outline is fixed, so filled shapes ignore the icon's stroke. It straddles
    // the edge and adds 0.4 units all round: a dot of radius 0.9 reaches 1.3.
    void fillPath(const QPainterPath &path)
    {
        // A thin outline of the same colour rounds off sharp corners.
        p.setPen(QPen(colour, 0.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(colour);
        p.drawPath(path);
    }
    // Scales the colour's own alpha instead of replacing it, so an already faint icon gets an even
    // fainter fill: 0.5 with a factor of 0.35 becomes 0.175. There is no outline; the caller
    // strokes one if it wants it.
    void fillTranslucent(const QPainterPath &path, qreal alpha)
    {
        QColor c = colour;
        c.setAlphaF(c.alphaF() * alpha);
        p.setPen(Qt::NoPen);
        p.setBrush(c);
        p.drawPath(path);
    }
    qreal weight() const { return stroke; }

    static QPainterPath segment(qreal x1, qreal y1, qreal x2, qreal y2)
    {
        QPainterPath path;
        path.moveTo(x1, y1);
        path.lineTo(x2, y2);
        return path;
    }
    static QPainterPath circlePath(qreal cx, qreal cy, qreal r)
    {
        QPainterPath path;
        path.addEllipse(QPointF(cx, cy), r, r);
        return path;
    }
    static QPainterPath polygon(std::initializer_list<QPointF> points)
    {
        QPainterPath path;
        path.addPolygon(QPolygonF(QList<QPointF>(points)));
        path.closeSubpath();
        return path;
    }

private:
    QPainter &p;
    QColor colour;
    qreal stroke;
};

// A star with four points. Each side is a curve with the centre as its control point, which pulls
// it inward: halfway along, it is only r / 4 from the centre on each axis, about 2.1 units for r =
// 8.5.
QPainterPath sparkle(QPointF c, qreal r)
{
    QPainterPath path;
    path.moveTo(c.x(), c.y() - r);
    path.quadTo(c, QPointF(c.x() + r, c.y()));
    path.quadTo(c, QPointF(c.x(), c.y() + r));
    path.quadTo(c, QPointF(c.x() - r, c.y()));
    path.quadTo(c, QPointF(c.x(), c.y() - r));
    path.closeSubpath();
    return path;
}

// QTransform applies the call made last to the points first: the centre moves to the origin, the
// path turns, and the centre moves back. With y growing downward, positive degrees turn clockwise,
// opposite to polar and arc.
QPainterPath rotated(const QPainterPath &path, qreal degrees, QPointF centre = QPointF(12, 12))
{
    QTransform t;
    t.translate(centre.x(), centre.y());
    t.rotate(degrees);
    t.translate(-centre.x(), -centre.y());
    return t.map(path);
}

// Mirror image across the grid's vertical centre line.
QPainterPath mirrored(const QPainterPath &path)
{
    // Maps x to 24 - x and keeps y, so a drape edge at 3.5 lands on 20.5.
    return QTransform(-1, 0, 0, 1, 24, 0).map(path);
}

// The sine is subtracted because y grows downward. Angles therefore run counter-clockwise as in
// arc, and 90 degrees is straight up: radius 9.5 around (12, 12) gives (12, 2.5).
QPointF polar(QPointF c, qreal r, qreal degrees)
{
    const qreal a = qDegreesToRadians(degrees);
    return QPointF(c.x() + r * qCos(a), c.y() - r * qSin(a));
}

// The glass is a circle of radius 6.5 around (12, 9) that starts at the lower left, 235 degrees,
// and runs clockwise over the top to the lower right, -55. The 70 degrees left open at the bottom
// are bridged by the neck down to y = 17.
void drawBulb(Grid &g, bool on)
{
    QPainterPath glass;
    const QRectF round(5.5, 2.5, 13, 13);
    glass.arcMoveTo(round, 235);
    glass.arcTo(round, 235, -290);
    glass.lineTo(14.8, 17);
    glass.lineTo(9.2, 17);
    glass.closeSubpath();
    // The glow goes under the outline; filled afterwards, it would tint the inner half of the
    // stroke.
    if (on)
        g.fillTranslucent(glass, 0.35);
    g.strokePath(glass);
    g.line(9.6, 19.6, 14.4, 19.6);
    g.line(10.6, 22, 13.4, 22);
    if (on) {
        g.line(10.3, 12.5, 12, 10.3);
        g.line(12, 10.3, 13.7, 12.5);
    }
}

// Look 0 is half open, 1 is open and any other value is closed. In the first two only the left
// drape is spelled out and the right one is its mirror image, so a change to the left shape
// carries over; the fold lines are separate and must be moved by hand.
void drawCurtain(Grid &g, int look)
{
    g.line(2, 3, 22, 3);
    if (look == 0) { // drawn half open
        QPainterPath left;
        left.moveTo(3.5, 3);
        left.lineTo(3.5, 21);
        left.quadTo(6.5, 19.8, 9.5, 21);
        left.cubicTo(8, 15.5, 9.5, 8, 10.5, 3);
        g.strokePath(left);
        g.strokePath(mirrored(left));
        g.line(6.5, 5.5, 6.5, 17.5);
        g.line(17.5, 5.5, 17.5, 17.5);
    } else if (look == 1) { // open: drapes gathered at the sides
        QPainterPath left;
        left.moveTo(3, 3);
        left.lineTo(3, 21);
        left.quadTo(4.8, 20.2, 6.6, 21);
        left.cubicTo(5.6, 15, 6.6, 8, 7.6, 3);
        g.strokePath(left);
        g.strokePath(mirrored(left));
        g.line(12, 7, 12, 17);
        g.line(9.8, 12, 14.2, 12);
    } else { // closed
        g.strokePath(Grid::polygon({{3.5, 3}, {3.5, 21}, {11.3, 21}, {11.3, 3}}));
        g.strokePath(Grid::polygon({{12.7, 3}, {12.7, 21}, {20.5, 21}, {20.5, 3}}));
        g.line(6.1, 5.5, 6.1, 18.5);
        g.line(8.7, 5.5, 8.7, 18.5);
        g.line(15.3, 5.5, 15.3, 18.5);
        g.line(17.9, 5.5, 17.9, 18.5);
    }
}

// Each of the 8 teeth takes a slot of 45 degrees and adds four points: root, two tip corners,
// root. The tooth at 0 ends at 16 degrees and the next begins at 45 - 16 = 29, so the straight
// valley between them spans 13 degrees.
void drawGear(Grid &g)
{
    QPolygonF teeth;
    const QPointF c(12, 12);
    const int count = 8;
    for (int i = 0; i < count; ++i) {
        const qreal a = i * 360.0 / count;
        teeth << polar(c, 7.4, a - 16) << polar(c, 10, a - 9) << polar(c, 10, a + 9) << polar(c, 7.4, a + 16);
    }
    QPainterPath path;
    path.addPolygon(teeth);
    path.closeSubpath();
    g.strokePath(path);
    g.circle(12, 12, 3.1);
}

// Six arms, 60 degrees apart, the first pointing up. Each carries a V whose ends lie 3 units from
// a base at radius 6.2. Along the arm they reach 6.2 + 3 * cos 45, about 8.3, and so stay short of
// the tip at 9.5.
void drawSnowflake(Grid &g)
{
    const QPointF c(12, 12);
    for (int i = 0; i < 6; ++i) {
        const qreal a = 90 + i * 60;
        const QPointF tip = polar(c, 9.5, a);
        g.line(c.x(), c.y(), tip.x(), tip.y());
        const QPointF base = polar(c, 6.2, a);
        const QPointF l = polar(base, 3, a + 45);
        const QPointF r = polar(base, 3, a - 45);
        g.polyline({l, base, r});
    }
}

void drawSun(Grid &g)
{
    g.circle(12, 12, 4);
    // The rays start at radius 7 while the disc ends at 4, which leaves a visible gap even with a
    // thick stroke.
    for (int i = 0; i < 8; ++i) {
        const QPointF a = polar(QPointF(12, 12), 7, i * 45);
        const QPointF b = polar(QPointF(12, 12), 9.6, i * 45);
        g.line(a.x(), a.y(), b.x(), b.y());
    }
}

void drawFan(Grid &g)
{
    // One blade leaves the centre and returns to it; the loop draws it at 0, 120 and 240 degrees.
    // The hub comes last, so it covers the point where the three outlines meet.
    QPainterPath blade;
    blade.moveTo(12, 12);
    blade.cubicTo(9.6, 8.2, 10.2, 3.2, 13.4, 3.2);
    blade.cubicTo(16.6, 3.4, 15.8, 8.6, 12, 12);
    for (int i = 0; i < 3; ++i)
        g.strokePath(rotated(blade, i * 120));
    g.dot(12, 12, 1.6);
}

} // namespace

// The icon keeps its proportions and is centred in the box: in one of 60 x 40 the side is 40, with
// 10 units free on the left and on the right. Save and restore keep the transform, pen, brush and
// render hint from leaking to the caller.
void drawIcon(QPainter &p, Icon icon, const QRectF &box, const QColor &colour, qreal stroke)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const qreal side = qMin(box.width(), box.height());
    // The translation must precede the scaling, otherwise the offset itself would be multiplied by
    // side / 24.
    p.translate(box.center().x() - side / 2, box.center().y() - side / 2);
    p.scale(side / 24.0, side / 24.0);
    Grid g(p, colour, stroke);

    // There is no default branch: an Icon value without a case draws nothing and reports nothing.
    switch (icon) {
    case Icon::Bulb: drawBulb(g, false); break;
    case Icon::BulbOn:
        drawBulb(g, true);
        g.line(1.8, 9, 3.2, 9);
        g.line(20.8, 9, 22.2, 9);
        g.line(4.2, 2.4, 5.2, 3.4);
        g.line(19.8, 2.4, 18.8, 3.4);
        break;
    case Icon::Curtain: drawCurtain(g, 0); break;
    case Icon::CurtainOpen: drawCurtain(g, 1); break;
    case Icon::CurtainClosed: drawCurtain(g, 2); break;
    case Icon::Plug: {
        g.line(9, 2.5, 9, 7);
        g.line(15, 2.5, 15, 7);
        QPainterPath body;
        body.moveTo(6, 7);
        body.lineTo(18, 7);
        body.lineTo(18, 11);
        // A quarter circle of radius 6 as a Bezier curve: the control points lie 3.3 units along
        // the tangents, close to the usual factor of 0.55 times the radius. Resizing the body
        // means scaling these offsets too.
        body.cubicTo(18, 14.3, 15.3, 17, 12, 17);
        body.cubicTo(8.7, 17, 6, 14.3, 6, 11);
        body.closeSubpath();
        g.strokePath(body);
        QPainterPath cable;
        cable.moveTo(12, 17);
        cable.lineTo(12, 19);
        cable.cubicTo(12, 20.9, 13.4, 21.8, 15.4, 21.8);
        cable.lineTo(19, 21.8);
        g.strokePath(cable);
        break;
    }
    case Icon::Shield:
    case Icon::ShieldCheck: {
        QPainterPath shield;
        shield.moveTo(12, 2.5);
        shield.lineTo(19.5, 5.3);
        shield.lineTo(19.5, 11);
        shield.cubicTo(19.5, 15.8, 16.3, 19.6, 12, 21.5);
        shield.cubicTo(7.7, 19.6, 4.5, 15.8, 4.5, 11);
        shield.lineTo(4.5, 5.3);
        shield.closeSubpath();
        g.strokePath(shield);
        if (icon == Icon::ShieldCheck)
            g.polyline({{8.6, 11.8}, {11, 14.2}, {15.6, 9.4}});
        break;
    }
    case Icon::Camera:
        g.roundRect(2.5, 7, 12.5, 10, 2.2);
        // The left side of this piece lies at x = 15, exactly the right edge of the body, 2.5 +
        // 12.5.
        g.strokePath(Grid::polygon({{15, 10.4}, {21.5, 7}, {21.5, 17}, {15, 13.6}}));
        g.dot(6.2, 10.4, 0.9);
        break;
    case Icon::Music:
        // The stems at x = 9 and 20 touch the right rims of the note heads: 6.5 + 2.5 and 17.5 +
        // 2.5.
        g.polyline({{9, 18}, {9, 5.5}, {20, 3.5}, {20, 16}});
        g.line(9, 9.2, 20, 7.2);
        g.circle(6.5, 18, 2.5);
        g.circle(17.5, 16, 2.5);
        break;
    case Icon::Gear: drawGear(g); break;
    case Icon::Scene:
        g.strokePath(sparkle(QPointF(10, 13.5), 8.5));
        g.strokePath(sparkle(QPointF(18.6, 5.4), 3.4));
        g.dot(19.5, 17.5, 1.1);
        break;
    case Icon::Clock:
        g.circle(12, 12, 9.5);
        g.polyline({{12, 6.5}, {12, 12}, {15.8, 14.2}});
        break;
    case Icon::User: {
        g.circle(12, 8, 4);
        QPainterPath body;
        body.moveTo(4, 21);
        body.cubicTo(4, 16.5, 7.6, 14, 12, 14);
        body.cubicTo(16.4, 14, 20, 16.5, 20, 21);
        g.strokePath(body);
        break;
    }
    case Icon::Users: {
        g.circle(9, 8, 3.6);
        QPainterPath body;
        body.moveTo(2.5, 20.5);
        body.cubicTo(2.5, 16.4, 5.4, 14, 9, 14);
        body.cubicTo(12.6, 14, 15.5, 16.4, 15.5, 20.5);
        g.strokePath(body);
        // The second head is left open towards the first: the arc starts at 120 degrees and runs
        // clockwise to -110, so the missing part faces left.
        g.arc(16.4, 8.4, 3.1, 120, -230);
        QPainterPath second;
        second.moveTo(17.5, 14.2);
        second.cubicTo(19.9, 14.8, 21.5, 16.9, 21.5, 20.5);
        g.strokePath(second);
        break;
    }
    case Icon::Bell: {
        QPainterPath bell;
        bell.moveTo(6, 16.5);
        bell.lineTo(6, 11);
        bell.cubicTo(6, 7.4, 8.7, 4.8, 12, 4.8);
        bell.cubicTo(15.3, 4.8, 18, 7.4, 18, 11);
        bell.lineTo(18, 16.5);
        bell.lineTo(19.8, 18.5);
        bell.lineTo(4.2, 18.5);
        bell.closeSubpath();
        g.strokePath(bell);
        QPainterPath clapper;
        clapper.moveTo(10, 21);
        clapper.quadTo(12, 22.8, 14, 21);
        g.strokePath(clapper);
        g.line(12, 2.6, 12, 4.8);
        break;
    }
    case Icon::Document:
        g.strokePath(Grid::polygon({{6, 2.5}, {14, 2.5}, {19, 7.5}, {19, 21.5}, {6, 21.5}}));
        g.polyline({{14, 2.5}, {14, 7.5}, {19, 7.5}});
        g.line(9, 12, 16, 12);
        g.line(9, 15.5, 16, 15.5);
        g.line(9, 19, 13, 19);
        break;
    case Icon::Help: {
        g.circle(12, 12, 9.5);
        QPainterPath q;
        q.moveTo(9.3, 9.4);
        q.cubicTo(9.5, 7.7, 10.7, 6.7, 12.2, 6.7);
        q.cubicTo(13.9, 6.7, 15, 7.9, 15, 9.3);
        q.cubicTo(15, 11.6, 12, 11.9, 12, 14.2);
        g.strokePath(q);
        g.dot(12, 17.3, 1.1);
        break;
    }
    case Icon::Info:
        g.circle(12, 12, 9.5);
        g.dot(12, 7.7, 1.1);
        g.line(12, 11, 12, 17);
        break;
    case Icon::Power:
        // Runs clockwise from 55 to -235 degrees, the same direction as 125, and leaves a gap of
        // 70 degrees centred on the top for the upright line.
        g.arc(12, 12.5, 7.8, 55, -290);
        g.line(12, 2.5, 12, 11);
        break;
    case Icon::House:
    case Icon::Home:
        g.polyline({{3, 11.5}, {12, 3.5}, {21, 11.5}});
        g.polyline({{5.5, 9.6}, {5.5, 20.5}, {18.5, 20.5}, {18.5, 9.6}});
        g.polyline({{10, 20.5}, {10, 14.5}, {14, 14.5}, {14, 20.5}});
        break;
    case Icon::Tree:
        g.strokePath(Grid::polygon({{12, 2.5}, {17.5, 10}, {14.8, 10}, {19.5, 16.5}, {4.5, 16.5}, {9.2, 10}, {6.5, 10}}));
        g.line(12, 16.5, 12, 21.5);
        break;
    case Icon::ChevronLeft: g.polyline({{14.5, 5}, {7.5, 12}, {14.5, 19}}); break;
    case Icon::ChevronRight: g.polyline({{9.5, 5}, {16.5, 12}, {9.5, 19}}); break;
    case Icon::ChevronUp: g.polyline({{5, 14.5}, {12, 7.5}, {19, 14.5}}); break;
    case Icon::ChevronDown: g.polyline({{5, 9.5}, {12, 16.5}, {19, 9.5}}); break;
    case Icon::Back:
        g.line(19.5, 12, 5, 12);
        g.polyline({{11, 6}, {5, 12}, {11, 18}});
        break;
    case Icon::Plus:
        g.line(12, 5, 12, 19);
        g.line(5, 12, 19, 12);
        break;
    case Icon::Minus: g.line(5, 12, 19, 12); break;
    case Icon::Check: g.polyline({{5, 12.5}, {10, 17.5}, {19.5, 7}}); break;
    case Icon::Cross:
        g.line(6, 6, 18, 18);
        g.line(18, 6, 6, 18);
        break;
    case Icon::Backspace:
        g.strokePath(Grid::polygon({{8, 5}, {21, 5}, {21, 19}, {8, 19}, {2.5, 12}}));
        g.line(11.5, 9, 17.5, 15);
        g.line(17.5, 9, 11.5, 15);
        break;
    case Icon::Globe: {
        g.circle(12, 12, 9.5);
        QPainterPath meridian;
        meridian.addEllipse(QPointF(12, 12), 4.2, 9.5);
        g.strokePath(meridian);
        g.line(2.5, 12, 21.5, 12);
        // The ends sit on the circle: 5 units above or below the centre its half width is the root
        // of 9.5² - 5², about 8.1, which gives x = 3.9 and 20.1.
        g.line(3.9, 7, 20.1, 7);
        g.line(3.9, 17, 20.1, 17);
        break;
    }
    case Icon::Play: g.fillPath(Grid::polygon({{7.5, 4.8}, {19, 12}, {7.5, 19.2}})); break;
    case Icon::Pause:
        g.fillRoundRect(6.5, 5, 3.8, 14, 1);
        g.fillRoundRect(13.7, 5, 3.8, 14, 1);
        break;
    case Icon::Stop: g.fillRoundRect(6, 6, 12, 12, 1.8); break;
    case Icon::Next:
        g.fillPath(Grid::polygon({{5, 5.5}, {15, 12}, {5, 18.5}}));
        g.fillRoundRect(16.5, 5.5, 2.6, 13, 0.8);
        break;
    case Icon::Previous:
        // The mirror image of Next under x to 24 - x: the triangle's 5 and 15 become 19 and 9, and
        // the bar from 16.5 to 19.1 becomes 4.9 to 7.5. Change both together.
        g.fillPath(Grid::polygon({{19, 5.5}, {9, 12}, {19, 18.5}}));
        g.fillRoundRect(4.9, 5.5, 2.6, 13, 0.8);
        break;
    case Icon::Eject:
        g.fillPath(Grid::polygon({{12, 4.5}, {19.5, 13}, {4.5, 13}}));
        g.fillRoundRect(4.5, 16.2, 15, 2.8, 0.8);
        break;
    case Icon::Speaker:
    case Icon::SpeakerLow:
        g.strokePath(Grid::polygon({{3, 9.5}, {7, 9.5}, {12, 5}, {12, 19}, {7, 14.5}, {3, 14.5}}));
        // Starting at minus half the sweep centres the wave on three o'clock, facing away from the
        // cone. The outer wave below belongs to Speaker alone.
        g.arc(12, 12, 4.2, -45, 90);
        if (icon == Icon::Speaker)
            g.arc(12, 12, 8, -50, 100);
        break;
    case Icon::Subtitle:
        g.roundRect(2.5, 5, 19, 14, 2.5);
        g.line(6, 11.5, 9.5, 11.5);
        g.line(12, 11.5, 18, 11.5);
        g.line(6, 15, 13.5, 15);
        g.line(16, 15, 18, 15);
        break;
    case Icon::Snowflake: drawSnowflake(g); break;
    case Icon::Sun: drawSun(g); break;
    case Icon::Droplet: {
        QPainterPath drop;
        drop.moveTo(12, 3);
        // The first control point equals the start, so the curve heads straight for the second
        // one. The last curve does the same in reverse, and the two sides meet in a sharp tip
        // instead of a rounded top.
        drop.cubicTo(12, 3, 5, 10.5, 5, 14.5);
        drop.cubicTo(5, 18.4, 8.1, 21, 12, 21);
        drop.cubicTo(15.9, 21, 19, 18.4, 19, 14.5);
        drop.cubicTo(19, 10.5, 12, 3, 12, 3);
        g.strokePath(drop);
        break;
    }
    case Icon::Fan: drawFan(g); break;
    case Icon::Thermometer:
        g.roundRect(10, 2.5, 4, 13.5, 2);
        g.circle(12, 18, 3.5);
        g.dot(12, 18, 1.6);
        // The column ends at 16, where the bulb's dot begins: 18 less its radius 1.6 and the 0.4
        // of its outline.
        g.line(12, 8, 12, 16);
        break;
    case Icon::Tv:
        g.roundRect(2.5, 4.5, 19, 13, 2);
        g.line(8.5, 21, 15.5, 21);
        g.line(12, 17.5, 12, 21);
        break;
    case Icon::Disc:
        g.circle(12, 12, 9.5);
        g.circle(12, 12, 2.6);
        g.arc(12, 12, 6.2, 100, 70);
        break;
    case Icon::Projector:
        g.roundRect(2.5, 8, 19, 9, 2.5);
        g.circle(16, 12.5, 2.6);
        g.line(5.6, 11, 10, 11);
        g.line(5.6, 14, 10, 14);
        g.line(5.5, 17, 5.5, 19);
        g.line(18.5, 17, 18.5, 19);
        break;
    case Icon::Screen:
        g.line(2.5, 3.5, 21.5, 3.5);
        g.polyline({{4.5, 3.5}, {4.5, 15.5}, {19.5, 15.5}, {19.5, 3.5}});
        g.line(12, 15.5, 12, 19);
        g.circle(12, 20.3, 1.1);
        break;
    case Icon::Moon: {
        // The centres are about 6.7 units apart, more than the difference of the radii and less
        // than their sum. The circles therefore cross, and the subtraction leaves a crescent;
        // moving the second one wholly inside would leave a ring.
        QPainterPath moon = Grid::circlePath(11, 12.5, 8.5).subtracted(Grid::circlePath(16, 8, 7));
        g.strokePath(moon);
        break;
    }
    case Icon::Swing: {
        QPainterPath wind;
        wind.moveTo(3, 8.5);
        wind.lineTo(13.5, 8.5);
        wind.cubicTo(16.8, 8.5, 17.2, 4.2, 14.6, 4.2);
        // Each moveTo begins a separate strand within the same path, so the three strands aren't
        // joined.
        wind.moveTo(3, 12.5);
        wind.lineTo(18, 12.5);
        wind.cubicTo(21.2, 12.5, 21.6, 16.8, 19, 16.8);
        wind.moveTo(3, 16.5);
        wind.lineTo(10, 16.5);
        wind.cubicTo(13, 16.5, 13.4, 20.5, 11, 20.5);
        g.strokePath(wind);
        break;
    }
    case Icon::Timer: {
        g.line(6.5, 3, 17.5, 3);
        g.line(6.5, 21, 17.5, 21);
        QPainterPath glass;
        glass.moveTo(7.5, 3);
        glass.cubicTo(7.5, 8, 12, 10, 12, 12);
        glass.cubicTo(12, 14, 7.5, 16, 7.5, 21);
        glass.moveTo(16.5, 3);
        glass.cubicTo(16.5, 8, 12, 10, 12, 12);
        glass.cubicTo(12, 14, 16.5, 16, 16.5, 21);
        g.strokePath(glass);
        break;
    }
    case Icon::Key:
        g.circle(7.5, 15.5, 4);
        // The shaft follows the diagonal x + y = 23, which also passes through the centre of the
        // ring. It starts at the rim, and both teeth begin on the same diagonal, as (17, 6) and
        // (14.6, 8.4) show.
        g.line(10.4, 12.6, 20, 3);
        g.line(17, 6, 19.6, 8.6);
        g.line(14.6, 8.4, 16.6, 10.4);
        break;
    case Icon::Lock: {
        g.roundRect(5, 10.5, 14, 10.5, 2);
        QPainterPath shackle;
        shackle.moveTo(8, 10.5);
        shackle.lineTo(8, 7.5);
        shackle.cubicTo(8, 5.2, 9.8, 3.5, 12, 3.5);
        shackle.cubicTo(14.2, 3.5, 16, 5.2, 16, 7.5);
        shackle.lineTo(16, 10.5);
        g.strokePath(shackle);
        g.line(12, 14.5, 12, 17);
        break;
    }
    case Icon::Phone:
        g.roundRect(6.5, 2.5, 11, 19, 2.5);
        g.line(10.5, 18.2, 13.5, 18.2);
        break;
    case Icon::Calendar:
        g.roundRect(3.5, 5, 17, 16, 2);
        g.line(3.5, 10, 20.5, 10);
        g.line(8, 3, 8, 7);
        g.line(16, 3, 16, 7);
        g.dot(8.5, 14, 1);
        g.dot(12, 14, 1);
        g.dot(15.5, 14, 1);
        g.dot(8.5, 17.5, 1);
        g.dot(12, 17.5, 1);
        break;
    case Icon::Network:
        g.circle(12, 5, 2.4);
        g.circle(5, 19, 2.4);
        g.circle(19, 19, 2.4);
        // The links stop at the rims so they don't cross the hollow nodes: 5 + 2.4 = 7.4 here, and
        // the lower ends are likewise about 2.4 from their centres.
        g.line(12, 7.4, 12, 12);
        g.polyline({{6.6, 17.2}, {12, 12}, {17.4, 17.2}});
        break;
    case Icon::Remote:
        g.roundRect(7, 2.5, 10, 19, 3);
        g.circle(12, 8, 2.2);
        g.dot(10, 13.5, 0.9);
        g.dot(14, 13.5, 0.9);
        g.dot(10, 17, 0.9);
        g.dot(14, 17, 0.9);
        break;
    case Icon::Door:
        g.line(4, 21, 20, 21);
        g.polyline({{6.5, 21}, {6.5, 3}, {17.5, 3}, {17.5, 21}});
        g.dot(14.5, 12.5, 1.1);
        break;
    case Icon::Dimmer:
        // The middle track is split around the hollow knob: 14 - 3.4 = 10.6 and 14 + 3.4 = 17.4.
        // Moving the knob means moving both ends.
        g.line(3, 12, 10.6, 12);
        g.line(17.4, 12, 21, 12);
        g.circle(14, 12, 3.4);
        g.line(3, 6, 21, 6);
        g.line(3, 18, 21, 18);
        break;
    case Icon::Refresh: {
        g.arc(12, 12, 8, 80, -300);
        // The arrowhead is placed at the angle where the arc starts, about (13.4, 4.1), so radius
        // and angle must match the call above. The arc leaves 60 degrees open, from 80 to 140, and
        // the arms of the arrowhead reach into that gap.
        const QPointF end = polar(QPointF(12, 12), 8, 80);
        g.polyline({{end.x() - 3.8, end.y() - 3.0}, end, {end.x() - 3.4, end.y() + 3.6}});
        break;
    }
    case Icon::Trash:
        g.line(4, 6.5, 20, 6.5);
        g.polyline({{9.5, 6.5}, {9.5, 4}, {14.5, 4}, {14.5, 6.5}});
        g.polyline({{6, 6.5}, {7, 21}, {17, 21}, {18, 6.5}});
        g.line(10, 10.5, 10, 17.5);
        g.line(14, 10.5, 14, 17.5);
        break;
    case Icon::Save:
        g.strokePath(Grid::polygon({{4, 3.5}, {17, 3.5}, {20.5, 7}, {20.5, 20.5}, {4, 20.5}}));
        g.polyline({{8, 3.5}, {8, 8.5}, {15, 8.5}, {15, 3.5}});
        g.roundRect(7.5, 13, 9, 7.5, 1);
        break;
    case Icon::Search:
    case Icon::Zoom:
    case Icon::ZoomOut:
        g.circle(10.5, 10.5, 6.8);
        g.line(15.4, 15.4, 20.5, 20.5);
        // Zoom passes both tests and gets a plus, ZoomOut only the first and gets a minus, Search
        // neither and keeps an empty lens.
        if (icon != Icon::Search)
            g.line(7.4, 10.5, 13.6, 10.5);
        if (icon == Icon::Zoom)
            g.line(10.5, 7.4, 10.5, 13.6);
        break;
    case Icon::Folder:
        g.strokePath(Grid::polygon({{2.5, 5}, {9.5, 5}, {11.5, 7.5}, {21.5, 7.5}, {21.5, 19.5}, {2.5, 19.5}}));
        break;
    case Icon::List:
        for (qreal y : {6.0, 12.0, 18.0}) {
            g.dot(4.5, y, 1.2);
            g.line(8.5, y, 20, y);
        }
        break;
    case Icon::Playlist:
        g.line(3, 6, 15, 6);
        g.line(3, 11, 15, 11);
        g.line(3, 16, 10, 16);
        g.circle(16, 18.5, 2.3);
        // The stem at x = 18.3 touches the right rim of the note head, 16 + 2.3.
        g.polyline({{18.3, 18.5}, {18.3, 10}, {21.5, 11.2}});
        break;
    case Icon::Shuffle: {
        QPainterPath a;
        a.moveTo(3, 7);
        a.lineTo(6.5, 7);
        // The two strands are the same curve with y = 7 and y = 17 exchanged, so they cross at
        // their common midpoint (12, 12).
        a.cubicTo(11.5, 7, 12.5, 17, 17.5, 17);
        a.lineTo(20.5, 17);
        a.moveTo(3, 17);
        a.lineTo(6.5, 17);
        a.cubicTo(11.5, 17, 12.5, 7, 17.5, 7);
        a.lineTo(20.5, 7);
        g.strokePath(a);
        g.polyline({{18, 4.5}, {20.5, 7}, {18, 9.5}});
        g.polyline({{18, 14.5}, {20.5, 17}, {18, 19.5}});
        break;
    }
    case Icon::Repeat: {
        QPainterPath loop;
        loop.moveTo(5, 11);
        loop.lineTo(5, 9.5);
        loop.cubicTo(5, 8, 6, 7, 7.5, 7);
        loop.lineTo(19.5, 7);
        // The second half is the first turned by 180 degrees about (12, 12), each point becoming
        // (24 - x, 24 - y): (5, 11) gives (19, 13). The arrowheads follow the same rule, so edit
        // the halves in pairs.
        loop.moveTo(19, 13);
        loop.lineTo(19, 14.5);
        loop.cubicTo(19, 16, 18, 17, 16.5, 17);
        loop.lineTo(4.5, 17);
        g.strokePath(loop);
        g.polyline({{16.5, 4}, {19.5, 7}, {16.5, 10}});
        g.polyline({{7.5, 14}, {4.5, 17}, {7.5, 20}});
        break;
    }
    }
    p.restore();
}

} // namespace art
