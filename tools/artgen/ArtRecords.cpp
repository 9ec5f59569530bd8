// The alarm record browser: a background with the title bar, a panel behind
// the record list, a panel for the selected record's zone, wells for the four
// thumbnails and the enlarged snapshot, and the bottom panel with the plain
// plate of the export command (the program writes its text).
//
// Geometry follows data/skin/alarmsearch.xml.
#include "ArtKit.h"
#include "Theme.h"

#include <QPainter>

namespace art {

namespace {

constexpr qreal kBarHeight = 46;
constexpr QSize kExportPlate(168, 48);

void paintRecordsWindow(QPainter &p, const QRectF &box)
{
    drawWindowBackground(p, box);
    drawTopBar(p, QRectF(0, 0, box.width(), kBarHeight));
    kit::drawTitleMark(p, QPointF(27, kBarHeight / 2), 18, Icon::Document, theme::hueAlarm);

    // The record list sits in a panel of its own.
    drawPanel(p, QRectF(10, 52, 328, 326), 12);
    // The zone's name and type.
    drawPanel(p, QRectF(340, 54, 448, 62), 10);
    // One well behind the column of thumbnails, like a film strip (with
    // room for the selection frame), and one behind the enlarged snapshot.
    drawWell(p, QRectF(342, 120, 92, 260), 8);
    drawWell(p, QRectF(440, 120, 344, 260), 8);

    drawPanel(p, QRectF(4, 392, 792, 82), 16);
}

} // namespace

void addRecordsArt(Catalogue &c)
{
    c.add(QStringLiteral("alarmsearchbk.png"), {800, 480}, paintRecordsWindow);
    kit::addPushPair(c, QStringLiteral("recordexport"), QStringLiteral("recordexport_p"), kExportPlate,
                     [](Face face) { return kit::plainPlate(face, 12); });
}

} // namespace art
