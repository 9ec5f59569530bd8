// The program's icon for the desktop entry of the installed package: the
// house mark on the navy of the windows, in a rounded square.
#include "Catalogue.h"
#include "Icons.h"
#include "Theme.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace art {

namespace {

void paintAppIcon(QPainter &p, const QRectF &box)
{
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF plate = box.adjusted(8, 8, -8, -8);
    QPainterPath rounded;
    rounded.addRoundedRect(plate, plate.width() * 0.22, plate.width() * 0.22);

    QLinearGradient fill(plate.topLeft(), plate.bottomLeft());
    fill.setColorAt(0, theme::plateTop);
    fill.setColorAt(1, theme::bgTop);
    p.fillPath(rounded, fill);
    p.setPen(QPen(theme::accent, plate.width() * 0.025));
    p.drawPath(rounded);

    const qreal side = plate.width() * 0.62;
    const QRectF mark(plate.center() - QPointF(side / 2, side / 2), QSizeF(side, side));
    drawIcon(p, Icon::House, mark, theme::accent, 2.0);
}

} // namespace

void addPackageArt(Catalogue &c)
{
    c.add(QStringLiteral("appicon.png"), {256, 256}, paintAppIcon);
}

} // namespace art
