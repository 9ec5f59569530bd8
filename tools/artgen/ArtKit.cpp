/*
 * Supplies the drawing recipes and painting helpers that the picture families share. The recipe
 * functions only capture their settings; painting happens when the returned function is called
 * with a painter and a box. It then draws the plate, asks plateBody for the area that matches the
 * face's pressed look, and centres the icon or caption there. The other helpers paint at once, at
 * the coordinates they are given.
 */
#include "ArtKit.h"

#include "Theme.h"

#include <QPainter>

namespace art::kit {

namespace {

// Centres a square whose side is `share` of the shorter side. A 56 x 44 body with share 0.55 gives
// 24.2, placed 15.9 from the left and 9.9 from the top.
QRectF iconBox(const QRectF &body, qreal share)
{
    const qreal side = qMin(body.width(), body.height()) * share;
    return QRectF(body.center().x() - side / 2, body.center().y() - side / 2, side, side);
}

} // namespace

Recipe iconPlate(Face face, Icon icon, qreal radius, qreal iconShare, QColor ink)
{
    return [=](QPainter &p, const QRectF &box) {
        drawPlate(p, box, face, radius);
        const QRectF body = plateBody(box, isPressedLook(face));
        drawIcon(p, icon, iconBox(body, iconShare), ink.isValid() ? ink : inkFor(face));
    };
}

Recipe roundIcon(Face face, Icon icon, qreal iconShare, QColor ink)
{
    return [=](QPainter &p, const QRectF &box) {
        drawRoundPlate(p, box, face);
        const QRectF body = plateBody(box, isPressedLook(face));
        drawIcon(p, icon, iconBox(body, iconShare), ink.isValid() ? ink : inkFor(face));
    };
}

Recipe plainPlate(Face face, qreal radius)
{
    return [=](QPainter &p, const QRectF &box) { drawPlate(p, box, face, radius); };
}

Recipe captionPlate(Face face, const QString &caption, qreal pixelSize, qreal radius, QColor ink)
{
    // The copy matters for `caption`: it arrives by reference, but [=] stores the string itself,
    // so a temporary may be passed.
    return [=](QPainter &p, const QRectF &box) {
        drawPlate(p, box, face, radius);
        drawCaption(p, plateBody(box, isPressedLook(face)), caption, ink.isValid() ? ink : inkFor(face), pixelSize);
    };
}

Recipe haloTile(Face face, Icon icon, QColor hue)
{
    return [=](QPainter &p, const QRectF &box) {
        drawPlate(p, box, face, 16);
        const QRectF body = plateBody(box, isPressedLook(face));
        const QPointF centre = body.center();
        const qreal side = qMin(body.width(), body.height()) * 0.5;
        // A disabled tile leaves here before the halo, so `hue` has no effect on it.
        if (face == Face::Disabled) {
            drawIcon(p, icon, QRectF(centre.x() - side / 2, centre.y() - side / 2, side, side), theme::inkDisabled, 1.7);
            return;
        }
        drawHalo(p, centre, side * 0.87, hue, isPressedLook(face) ? 0.9 : 0.75);
        drawIcon(p, icon, QRectF(centre.x() - side / 2, centre.y() - side / 2, side, side), theme::ink, 1.7);
    };
}

void drawStateRowColumn(QPainter &p, qreal left, qreal boxesLeft, qreal panelWidth)
{
    const QRectF panel(left - 10, 84, panelWidth, 298);
    drawPanel(p, panel, 14);
    // Header strip over the on and off boxes.
    QColor strip = theme::accent;
    strip.setAlpha(40);
    p.setPen(Qt::NoPen);
    p.setBrush(strip);
    p.drawRoundedRect(QRectF(boxesLeft - 12, 90, 112, 28), 8, 8);
    QColor line = theme::panelBorder;
    line.setAlpha(140);
    // Five lines part six rows. Rows start at y 123, 42 apart, and each line sits 3.5 above a row:
    // the first at 161.5, the last at 329.5.
    for (int r = 1; r < 6; ++r) {
        const qreal y = 123 + r * 42 - 3.5;
        p.fillRect(QRectF(left, y, panel.width() - 20, 1), line);
    }
}

void drawVideoPlaceholder(QPainter &p, const QRectF &box)
{
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient g(box.topLeft(), box.bottomLeft());
    g.setColorAt(0, QColor(0x07, 0x0e, 0x1a));
    g.setColorAt(1, QColor(0x0b, 0x16, 0x28));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawRoundedRect(box, 10, 10);
    // Corner marks of a viewfinder.
    p.setPen(QPen(QColor(0x2f, 0x55, 0x80), 3, Qt::SolidLine, Qt::RoundCap));
    // `m` is the margin, `l` the arm length. Marks on one side stay apart only if the box is
    // longer than 2 * (16 + 26) = 84.
    const qreal m = 16, l = 26;
    const QRectF r = box.adjusted(m, m, -m, -m);
    p.drawPolyline(QPolygonF({r.topLeft() + QPointF(0, l), r.topLeft(), r.topLeft() + QPointF(l, 0)}));
    p.drawPolyline(QPolygonF({r.topRight() - QPointF(l, 0), r.topRight(), r.topRight() + QPointF(0, l)}));
    p.drawPolyline(QPolygonF({r.bottomLeft() - QPointF(0, l), r.bottomLeft(), r.bottomLeft() + QPointF(l, 0)}));
    p.drawPolyline(QPolygonF({r.bottomRight() - QPointF(l, 0), r.bottomRight(), r.bottomRight() - QPointF(0, l)}));
    const qreal side = qMin(box.width(), box.height()) * 0.3;
    const QRectF iconBox(box.center().x() - side / 2, box.center().y() - side / 2, side, side);
    const QColor ink(0x2f, 0x55, 0x80);
    drawIcon(p, Icon::Camera, iconBox, ink, 1.6);
    // The stroke through it, with a gap of the screen's colour on either
    // side so that it reads over the camera's lines.
    const QLineF stroke(iconBox.topLeft() + QPointF(side * 0.08, side * 0.08),
                        iconBox.bottomRight() - QPointF(side * 0.08, side * 0.08));
    // The wide dark stroke must come first, as the thin one goes over it. Its colour is the
    // midpoint of the background gradient, which is what lies at the centre. For a 288 x 216 box
    // the widths are about 9.3 and 4, leaving a gap of some 2.6 on either side.
    p.setPen(QPen(QColor(0x09, 0x12, 0x21), side / 7, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(stroke);
    p.setPen(QPen(ink, side / 16, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(stroke);
}

void drawTitleMark(QPainter &p, QPointF centre, qreal radius, Icon icon, QColor hue, qreal strength)
{
    drawHalo(p, centre, radius, hue, strength);
    // At 1.3 times the radius the icon square's corners reach 0.92 of the radius, so it stays
    // within the halo.
    const qreal side = radius * 1.3;
    drawIcon(p, icon, QRectF(centre.x() - side / 2, centre.y() - side / 2, side, side), theme::ink, 1.8);
}

} // namespace art::kit
