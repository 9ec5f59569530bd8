// The scene window and the scene editor: their backgrounds. The slot cards,
// check boxes, page arrows and plates they share with other windows come
// from the framework and room families.
//
// Geometry follows data/skin/scenema.xml and data/skin/sceneset.xml, whose
// code-made controls sit where the windows place them: slot cards 170 x 135
// at x 43/223/403/583, y 54/230; editor rows from y 123, 42 apart, columns at
// x 45 and 422.
#include "ArtKit.h"
#include "Theme.h"

#include <QPainter>

namespace art {

namespace {

constexpr qreal kTitleBarHeight = 46;
const QRectF kCommandPanel(12, 392, 776, 78);

// The title bar's mark: the scene icon on its hue, where the home screen has
// its tile of the same colour.
void paintTitleMark(QPainter &p)
{
    kit::drawTitleMark(p, QPointF(34, kTitleBarHeight / 2), 20, Icon::Scene, theme::hueScene);
}

void paintSceneWindow(QPainter &p, const QRectF &box)
{
    drawWindowBackground(p, box);
    drawTopBar(p, QRectF(0, 0, box.width(), kTitleBarHeight));
    paintTitleMark(p);
    drawPanel(p, kCommandPanel, 16);
}

void paintSceneEditor(QPainter &p, const QRectF &box)
{
    drawWindowBackground(p, box);
    drawTopBar(p, QRectF(0, 0, box.width(), kTitleBarHeight + 8));
    paintTitleMark(p);
    // On boxes: 155 (first column) and 160 (second) right of the position label.
    kit::drawStateRowColumn(p, 45, 45 + 90 + 155, 356);
    kit::drawStateRowColumn(p, 422, 422 + 90 + 160, 356);
    drawPanel(p, kCommandPanel, 16);
}

} // namespace

void addSceneArt(Catalogue &c)
{
    using namespace kit;
    c.add(QStringLiteral("scenemabk.png"), {800, 480}, paintSceneWindow);
    c.add(QStringLiteral("scenesetbk.png"), {800, 480}, paintSceneEditor);

    // The scene window's commands: Start on the light plate (black text),
    // Settings and Delete on the common plate (light grey text).
    const QSize command(136, 52);
    c.add(QStringLiteral("scenestart.png"), command, plainPlate(Face::Accent, 12));
    c.add(QStringLiteral("scenestart_p.png"), command, plainPlate(Face::AccentPressed, 12));
    addPushPair(c, QStringLiteral("scenecmd"), QStringLiteral("scenecmd_p"), command,
                [](Face f) { return plainPlate(f, 12); });

    // The editor's category tabs; the current category keeps picture 1.
    const QSize tab(122, 52);
    c.add(QStringLiteral("scenetab.png"), tab, plainPlate(Face::Normal, 12));
    c.add(QStringLiteral("scenetab_s.png"), tab, plainPlate(Face::Selected, 12));
}

} // namespace art
