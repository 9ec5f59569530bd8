// Pictures of the camera view: its backgrounds (the single view and the
// camera wall), the zoom buttons and the wall's buttons. The camera buttons
// and the pan/tilt pad are drawn with the room and remote pictures.
#include "ArtKit.h"
#include "Catalogue.h"
#include "Plates.h"
#include "Theme.h"

#include <QPainter>

namespace art {

namespace {

// Window background with a sunken frame behind the video view (16, 64,
// 492 x 276 in the skin) and a panel behind the two rows of camera buttons.
void paintCameraWindow(QPainter &p, const QRectF &box)
{
    drawWindowBackground(p, box);
    drawTopBar(p, QRectF(box.left(), box.top(), box.width(), 52));
    drawWell(p, QRectF(8, 56, 508, 292), 12);
    drawPanel(p, QRectF(8, 352, 508, 120), 14);
}

// The camera wall: a sunken frame behind the cells (the skin's "wallarea",
// 14, 62, 620 x 404) and a panel behind the column of the wall's buttons.
void paintCameraWall(QPainter &p, const QRectF &box)
{
    drawWindowBackground(p, box);
    drawTopBar(p, QRectF(box.left(), box.top(), box.width(), 52));
    drawWell(p, QRectF(8, 56, 632, 416), 12);
    drawPanel(p, QRectF(646, 56, 146, 268), 14);
}

// A grid button: `side` x `side` small squares on the plate.
Recipe gridButton(Face face, int side)
{
    return [=](QPainter &p, const QRectF &box) {
        drawPlate(p, box, face, 10);
        const QRectF body = plateBody(box, isPressedLook(face));
        const qreal whole = body.height() * 0.5;
        const qreal gap = whole * (side == 2 ? 0.16 : 0.12);
        const qreal square = (whole - (side - 1) * gap) / side;
        const QPointF origin(body.center().x() - whole / 2, body.center().y() - whole / 2);
        p.save();
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(inkFor(face));
        for (int row = 0; row < side; ++row)
            for (int column = 0; column < side; ++column)
                p.drawRoundedRect(QRectF(origin.x() + column * (square + gap), origin.y() + row * (square + gap),
                                         square, square),
                                  square * 0.2, square * 0.2);
        p.restore();
    };
}

} // namespace

void addVideoArt(Catalogue &c)
{
    using namespace kit;
    c.add(QStringLiteral("videobk.png"), {800, 480}, paintCameraWindow);
    c.add(QStringLiteral("videowallbk.png"), {800, 480}, paintCameraWall);
    // The single view's way to the wall and back, and the wall's tour: the
    // program writes their texts.
    addPushPair(c, QStringLiteral("btnwall"), QStringLiteral("btnwall_p"), {140, 44},
                [](Face f) { return plainPlate(f, 10); });
    addPushPair(c, QStringLiteral("btnsingle"), QStringLiteral("btnsingle_p"), {136, 44},
                [](Face f) { return plainPlate(f, 10); });
    c.add(QStringLiteral("btntour.png"), {136, 44}, plainPlate(Face::Normal, 10));
    c.add(QStringLiteral("btntour_s.png"), {136, 44}, plainPlate(Face::Selected, 10));
    // The wall's sizes, the one shown selected.
    for (const int side : {2, 3}) {
        const QString base = QStringLiteral("grid%1").arg(side);
        c.add(base + QStringLiteral(".png"), {64, 44}, gridButton(Face::Normal, side));
        c.add(base + QStringLiteral("_s.png"), {64, 44}, gridButton(Face::Selected, side));
    }
    addPushPair(c, QStringLiteral("zoomadd"), QStringLiteral("zoomadd_p"), {110, 44},
                [](Face f) { return iconPlate(f, Icon::Zoom, 10, 0.6); });
    addPushPair(c, QStringLiteral("zoomsub"), QStringLiteral("zoomsub_p"), {110, 44},
                [](Face f) { return iconPlate(f, Icon::ZoomOut, 10, 0.6); });
}

} // namespace art
