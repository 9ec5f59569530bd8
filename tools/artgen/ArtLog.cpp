// The event log: a background with the title bar, one panel holding the
// column captions over the log table, the bottom panel for the commands,
// and the plate of the kind filters (the program writes their texts; the
// filter in use shows the selected face).
//
// Geometry follows data/skin/log.xml.
#include "ArtKit.h"
#include "Theme.h"

#include <QPainter>

namespace art {

namespace {

constexpr qreal kBarHeight = 46;
constexpr QSize kFilterPlate(120, 48);

void paintLogWindow(QPainter &p, const QRectF &box)
{
    drawWindowBackground(p, box);
    drawTopBar(p, QRectF(0, 0, box.width(), kBarHeight));
    kit::drawTitleMark(p, QPointF(34, kBarHeight / 2), 20, Icon::Document, theme::hueSystem);

    // The captions and the table below them, parted by a hairline.
    drawPanel(p, QRectF(10, 52, 780, 330), 12);
    p.fillRect(QRectF(20, 87, 760, 1), QColor(0x2a, 0x46, 0x6b));

    drawPanel(p, QRectF(12, 394, 776, 76), 16);
}

} // namespace

void addLogArt(Catalogue &c)
{
    c.add(QStringLiteral("logbk.png"), {800, 480}, paintLogWindow);
    c.add(QStringLiteral("logfilter.png"), kFilterPlate, kit::plainPlate(Face::Normal, 12));
    c.add(QStringLiteral("logfilter_p.png"), kFilterPlate, kit::plainPlate(Face::Selected, 12));
}

} // namespace art
