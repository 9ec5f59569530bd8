// The rooms and devices configuration: the room list, the room editor and
// the device configuration of each category (their backgrounds) and the room
// editor's category tabs. Slot cards, device tiles, camera buttons, check
// boxes, arrows and plates come from the framework and room families.
//
// Geometry follows data/skin/roomset.xml, roomma.xml, lightset.xml,
// Curtainset.xml and eleset.xml, whose code-made controls sit where the
// windows place them: room cards 170 x 135 at x 43/223/403/583, y 54/230;
// the room editor's device tiles 125 x 98 at x 405/532/659, y 80/210; the
// device numbers 76 x 49 from x 75 every 82 pixels at y 36.
#include "ArtKit.h"
#include "Theme.h"

#include <QPainter>

namespace art {

namespace {

constexpr qreal kTitleBarHeight = 46;

void paintMark(QPainter &p, const QPointF &centre, qreal radius, Icon icon, const QColor &hue)
{
    kit::drawTitleMark(p, centre, radius, icon, hue);
}

// The room list: the scene window's frame with the room mark.
void paintRoomList(QPainter &p, const QRectF &box)
{
    drawWindowBackground(p, box);
    drawTopBar(p, QRectF(0, 0, box.width(), kTitleBarHeight));
    paintMark(p, QPointF(34, kTitleBarHeight / 2), 20, Icon::Home, theme::hueScene);
    drawPanel(p, QRectF(12, 392, 776, 78), 16);
}

// The room editor: the name and the camera on the left (video place, two
// rows of camera buttons, their page arrows), the room's devices on the
// right under the category tabs.
void paintRoomEditor(QPainter &p, const QRectF &box)
{
    drawWindowBackground(p, box);
    drawTopBar(p, QRectF(0, 0, 396, 52));
    drawPanel(p, QRectF(6, 50, 388, 424), 16);
    kit::drawVideoPlaceholder(p, QRectF(16, 56, 368, 236));
    drawPanel(p, QRectF(396, 70, 396, 316), 16);
}

// The device configuration of one category: the row of device numbers
// along the top, the form and the transceivers on the left (the category's
// mark faint in its corner), the video place with the test buttons and the
// camera buttons on the right.
Recipe deviceConfiguration(Icon icon, QColor hue)
{
    return [=](QPainter &p, const QRectF &box) {
        drawWindowBackground(p, box);
        drawTopBar(p, QRectF(0, 0, box.width(), 92));
        drawPanel(p, QRectF(6, 96, 300, 378), 16);
        QColor faint = hue;
        faint.setAlpha(70);
        drawIcon(p, icon, QRectF(226, 394, 64, 64), faint, 1.6);
        kit::drawVideoPlaceholder(p, QRectF(312, 96, 310, 206));
        drawPanel(p, QRectF(302, 304, 490, 116), 16);
    };
}

} // namespace

void addRoomsConfigArt(Catalogue &c)
{
    c.add(QStringLiteral("roomsetbk.png"), {800, 480}, paintRoomList);
    c.add(QStringLiteral("roommabk.png"), {800, 480}, paintRoomEditor);
    c.add(QStringLiteral("lightsetbk.png"), {800, 480}, deviceConfiguration(Icon::BulbOn, theme::hueLight));
    c.add(QStringLiteral("curtainsetbk.png"), {800, 480}, deviceConfiguration(Icon::Curtain, theme::hueCurtain));
    c.add(QStringLiteral("elesetbk.png"), {800, 480}, deviceConfiguration(Icon::Plug, theme::hueAppliance));

    // The room editor's category tabs: the category shown on the bright face
    // (black text).
    const QSize tab(122, 52);
    c.add(QStringLiteral("roomtab.png"), tab, kit::plainPlate(Face::Normal, 12));
    c.add(QStringLiteral("roomtab_s.png"), tab, kit::plainPlate(Face::Bright, 12));
}

} // namespace art
