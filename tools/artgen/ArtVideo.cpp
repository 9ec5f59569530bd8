// Pictures of the camera view: its background and the zoom buttons. The
// camera buttons and the pan/tilt pad are drawn with the room and remote
// pictures.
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

} // namespace

void addVideoArt(Catalogue &c)
{
    using namespace kit;
    c.add(QStringLiteral("videobk.png"), {800, 480}, paintCameraWindow);
    addPushPair(c, QStringLiteral("zoomadd"), QStringLiteral("zoomadd_p"), {110, 44},
                [](Face f) { return iconPlate(f, Icon::Zoom, 10, 0.6); });
    addPushPair(c, QStringLiteral("zoomsub"), QStringLiteral("zoomsub_p"), {110, 44},
                [](Face f) { return iconPlate(f, Icon::ZoomOut, 10, 0.6); });
}

} // namespace art
