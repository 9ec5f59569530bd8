// The alarm window: a background that cannot be mistaken for any other
// window (a red alert bar, a red rim and a red wash over the navy), wells for
// the four snapshots, the enlarged one and the live camera, and the red
// plates of the two disarm commands.
//
// Geometry follows data/skin/alarmshow.xml.
#include "ArtKit.h"
#include "Theme.h"

#include <QLinearGradient>
#include <QPainter>

namespace art {

namespace {

constexpr qreal kAlertBarHeight = 38;
constexpr QSize kDisarmPlate(168, 48);

void paintAlertBar(QPainter &p, qreal width)
{
    QLinearGradient bar(0, 0, 0, kAlertBarHeight);
    bar.setColorAt(0, theme::danger);
    bar.setColorAt(1, theme::dangerDeep);
    p.fillRect(QRectF(0, 0, width, kAlertBarHeight), bar);
    // Hazard stripes along the bar's lower edge.
    p.save();
    p.setClipRect(QRectF(0, kAlertBarHeight - 5, width, 5));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x1a, 0x06, 0x08));
    for (qreal x = -10; x < width; x += 22)
        p.drawPolygon(QPolygonF({QPointF(x, kAlertBarHeight), QPointF(x + 10, kAlertBarHeight - 5),
                                 QPointF(x + 20, kAlertBarHeight - 5), QPointF(x + 10, kAlertBarHeight)}));
    p.restore();
    kit::drawTitleMark(p, QPointF(34, kAlertBarHeight / 2), 17, Icon::Bell, theme::ink, 0.5);
}

void paintAlarmWindow(QPainter &p, const QRectF &box)
{
    drawWindowBackground(p, box);
    p.setRenderHint(QPainter::Antialiasing);
    // A red wash from the top, so the whole window reads as an alarm.
    QLinearGradient wash(0, 0, 0, box.height());
    QColor top = theme::danger;
    top.setAlpha(70);
    QColor bottom = theme::dangerDeep;
    bottom.setAlpha(25);
    wash.setColorAt(0, top);
    wash.setColorAt(1, bottom);
    p.fillRect(box, wash);
    paintAlertBar(p, box.width());

    // The zone row.
    drawPanel(p, QRectF(22, 40, 756, 52), 10);
    // Thumbnails, the enlarged snapshot, the zone's details and its camera.
    for (int n = 0; n < 4; ++n)
        drawWell(p, QRectF(22, 98 + 80 * n, 104, 79), 6);
    drawWell(p, QRectF(134, 98, 344, 259), 8);
    drawPanel(p, QRectF(488, 96, 296, 94), 10);
    kit::drawVideoPlaceholder(p, QRectF(492, 196, 288, 216));

    // A red rim around everything.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(theme::danger, 4));
    p.drawRect(box.adjusted(2, 2, -2, -2));
}

} // namespace

void addAlarmArt(Catalogue &c)
{
    using namespace kit;
    c.add(QStringLiteral("alarmshowbk.png"), {800, 480}, paintAlarmWindow);
    addPushPair(c, QStringLiteral("alarmdisarm"), QStringLiteral("alarmdisarm_p"), kDisarmPlate,
                [](Face face) { return plainPlate(face == Face::Normal ? Face::Danger : Face::DangerPressed, 12); });
}

} // namespace art
