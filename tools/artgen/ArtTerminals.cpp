// The terminals window: the background with the title bar, a panel behind
// the terminal table, a panel for the editor (the fields above a hairline,
// the local-server indicator and this computer's address below it) and the
// bottom panel for the commands. Check boxes and command plates come from
// the framework and scene families.
//
// Geometry follows data/skin/device.xml.
#include "ArtKit.h"
#include "Theme.h"

#include <QPainter>

namespace art {

namespace {

constexpr qreal kBarHeight = 46;

void paintTerminalWindow(QPainter &p, const QRectF &box)
{
    drawWindowBackground(p, box);
    drawTopBar(p, QRectF(0, 0, box.width(), kBarHeight));
    kit::drawTitleMark(p, QPointF(34, kBarHeight / 2), 20, Icon::Network, theme::hueCamera);

    // The terminal table.
    drawPanel(p, QRectF(10, 52, 436, 332), 12);
    // The editor, and below a hairline what this computer is.
    drawPanel(p, QRectF(444, 52, 346, 332), 12);
    p.fillRect(QRectF(454, 324, 322, 1), QColor(0x2a, 0x46, 0x6b));

    drawPanel(p, QRectF(12, 392, 776, 78), 16);
}

} // namespace

void addTerminalArt(Catalogue &c)
{
    c.add(QStringLiteral("terminalbk.png"), {800, 480}, paintTerminalWindow);
}

} // namespace art
