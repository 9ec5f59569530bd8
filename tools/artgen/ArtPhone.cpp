// Alarm phone numbers: the background with the title bar, the panel of the
// four number groups (a header strip with the selector and the group name,
// and a well for every number place), the panel of the entry fields and the
// panel of the number pad; and the add button beside the number edit. The
// pad's keys are the user window's.
//
// Geometry follows data/skin/phoneset.xml.
#include "ArtKit.h"
#include "Theme.h"

#include <QPainter>

namespace art {

namespace {

constexpr qreal kBarHeight = 46;
constexpr int kGroups = 4;
constexpr int kPlaces[kGroups] = {5, 5, 5, 3};
constexpr qreal kColumnLeft = 10;
constexpr qreal kColumnWidth = 195;
const QColor kHairline(0x2a, 0x46, 0x6b);

void paintPhoneWindow(QPainter &p, const QRectF &box)
{
    drawWindowBackground(p, box);
    drawTopBar(p, QRectF(0, 0, box.width(), kBarHeight));
    kit::drawTitleMark(p, QPointF(34, kBarHeight / 2), 20, Icon::Phone, theme::hueTime);

    // The groups: one column each, split by hairlines, the header strip
    // above a hairline and a well behind every number place.
    drawPanel(p, QRectF(kColumnLeft, 52, 4 * kColumnWidth, 206), 14);
    for (int g = 0; g < kGroups; ++g) {
        const qreal left = kColumnLeft + g * kColumnWidth;
        if (g > 0)
            p.fillRect(QRectF(left, 62, 1, 186), kHairline);
        p.fillRect(QRectF(left + 10, 97, kColumnWidth - 20, 1), kHairline);
        for (int k = 0; k < kPlaces[g]; ++k)
            drawWell(p, QRectF(left + 10, 101 + k * 30, 175, 30 - 2), 6);
    }

    // The entry fields and the number pad.
    drawPanel(p, QRectF(10, 264, 398, 148), 14);
    drawPanel(p, QRectF(414, 264, 376, 148), 14);
}

} // namespace

void addPhoneArt(Catalogue &c)
{
    using namespace kit;
    c.add(QStringLiteral("phonesetbk.png"), {800, 480}, paintPhoneWindow);
    addPushPair(c, QStringLiteral("phoneadd"), QStringLiteral("phoneadd_p"), QSize(56, 36),
                [](Face f) { return iconPlate(f, Icon::Plus, 10, 0.6); });
}

} // namespace art
