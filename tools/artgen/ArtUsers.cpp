// User management: the background with the title bar, a panel behind the
// user table, a panel for the editor and its number pad, the bottom panel
// for the commands, and the pad's keys at the size of this window's pad.
//
// Geometry follows data/skin/userma.xml.
#include "ArtKit.h"
#include "Theme.h"

#include <QPainter>

namespace art {

namespace {

constexpr qreal kBarHeight = 46;
const QSize kKey(56, 44);

void paintUserWindow(QPainter &p, const QRectF &box)
{
    drawWindowBackground(p, box);
    drawTopBar(p, QRectF(0, 0, box.width(), kBarHeight));
    kit::drawTitleMark(p, QPointF(34, kBarHeight / 2), 20, Icon::Users, theme::hueMusic);

    // The user table.
    drawPanel(p, QRectF(10, 52, 388, 332), 12);
    // The editor: the fields, the two choices and the pad below a hairline.
    drawPanel(p, QRectF(404, 52, 386, 332), 12);
    p.fillRect(QRectF(414, 256, 366, 1), QColor(0x2a, 0x46, 0x6b));

    drawPanel(p, QRectF(12, 392, 776, 78), 16);
}

} // namespace

void addUserArt(Catalogue &c)
{
    using namespace kit;
    c.add(QStringLiteral("usermabk.png"), {800, 480}, paintUserWindow);

    // The number pad: the digits are part of the pictures.
    for (int d = 0; d <= 9; ++d) {
        const QString digit = QString::number(d);
        addPushPair(c, QStringLiteral("userkey") + digit, QStringLiteral("userkey") + digit + QStringLiteral("_p"), kKey,
                    [digit](Face f) { return captionPlate(f, digit, 22, 10); });
    }
    addPushPair(c, QStringLiteral("userkeyback"), QStringLiteral("userkeyback_p"), kKey,
                [](Face f) { return iconPlate(f, Icon::Backspace, 10, 0.5); });
    addPushPair(c, QStringLiteral("userkeyclear"), QStringLiteral("userkeyclear_p"), kKey,
                [](Face f) { return captionPlate(f, QStringLiteral("C"), 20, 10, theme::warn); });
}

} // namespace art
