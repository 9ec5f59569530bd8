// The zone configuration and the zone linkage editor: their backgrounds and
// the zone configuration's command plates. Zone buttons, camera buttons,
// check boxes, arrows and the other plates come from the framework and room
// families.
//
// Geometry follows data/skin/alarmset.xml and data/skin/alarmbind.xml, whose
// code-made controls sit where the windows place them: zone buttons 60 x 46
// from x 102 every 67 pixels at y 42; linkage rows from y 123, 42 apart,
// columns at x 45 and 415.
#include "ArtKit.h"
#include "Theme.h"

#include <QPainter>

namespace art {

namespace {

constexpr qreal kStripHeight = 96;

// The title mark: the shield on the security hue, as on the home screen's
// zone tile.
void paintZoneMark(QPainter &p, QPointF centre, qreal radius)
{
    kit::drawTitleMark(p, centre, radius, Icon::Shield, theme::hueSecurity);
}

// The zone configuration: the strip of zone buttons along the top in a
// well, the form and the notification switches on the left, the video
// place and the camera buttons on the right, the commands along the bottom.
void paintZoneConfiguration(QPainter &p, const QRectF &box)
{
    drawWindowBackground(p, box);
    drawTopBar(p, QRectF(0, 0, box.width(), kStripHeight));
    paintZoneMark(p, QPointF(22, 20), 13);
    drawWell(p, QRectF(98, 36, 604, 58), 12);
    // The form and the announcement switches, parted by a faint line.
    drawPanel(p, QRectF(6, 100, 390, 316), 16);
    QColor line = theme::panelBorder;
    line.setAlpha(160);
    p.fillRect(QRectF(18, 287, 366, 1), line);
    kit::drawVideoPlaceholder(p, QRectF(404, 100, 388, 196));
    drawPanel(p, QRectF(398, 298, 398, 118), 16);
    QColor faint = theme::hueSecurity;
    faint.setAlpha(60);
    drawIcon(p, Icon::Shield, QRectF(560, 420, 52, 52), faint, 1.6);
}

void paintLinkageEditor(QPainter &p, const QRectF &box)
{
    drawWindowBackground(p, box);
    drawTopBar(p, QRectF(0, 0, box.width(), 54));
    paintZoneMark(p, QPointF(30, 27), 18);
    // On boxes: 155 (first column) and 160 (second) right of the position label.
    kit::drawStateRowColumn(p, 45, 45 + 90 + 155, 352);
    kit::drawStateRowColumn(p, 415, 415 + 90 + 160, 352);
    drawPanel(p, QRectF(12, 392, 776, 78), 16);
}

} // namespace

void addZoneArt(Catalogue &c)
{
    using namespace kit;
    c.add(QStringLiteral("alarmsetbk.png"), {800, 480}, paintZoneConfiguration);
    c.add(QStringLiteral("alarmbindbk.png"), {800, 480}, paintLinkageEditor);
    // Linkage, Delete and OK under the form (light grey text).
    addPushPair(c, QStringLiteral("zonecmd"), QStringLiteral("zonecmd_p"), QSize(124, 48),
                [](Face f) { return plainPlate(f, 12); });
}

} // namespace art
