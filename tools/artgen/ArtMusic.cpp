// The music player and its file manager: backgrounds, the transport buttons,
// the play mode toggles and the command plates.
//
// Geometry follows data/skin/music.xml and data/skin/musicfile.xml. The
// player's code-made controls sit where the window places them: the five
// playlist tabs 150 x 45 from (25, 3), the position slider from (53, 310) to
// (736, 334), the time label below its right end, the volume slider from
// (670, 357) to (739, 381); the pause button lies on the play button.
#include "ArtKit.h"
#include "Theme.h"

#include <QPainter>
#include <QPainterPath>

namespace art {

namespace {

constexpr int kTabLeft = 25;
constexpr int kTabWidth = 150;

// A row of five tabs: a strip with a faint line between the tabs, so the tabs
// that are not selected (drawn by the window with an empty picture) read as
// tabs.
void paintTabStrip(QPainter &p)
{
    drawPanel(p, QRectF(kTabLeft - 6, 0, 5 * kTabWidth + 12, 52), 12);
    p.setPen(QPen(QColor(255, 255, 255, 36), 1));
    for (int n = 1; n < 5; ++n) {
        const qreal x = kTabLeft + n * kTabWidth + 0.5;
        p.drawLine(QPointF(x, 12), QPointF(x, 40));
    }
}

void paintPlayer(QPainter &p, const QRectF &box)
{
    drawWindowBackground(p, box);
    paintTabStrip(p);

    // The track list of the current playlist, and the two file lists.
    drawPanel(p, QRectF(12, 54, 462, 244), 12);
    drawWell(p, QRectF(22, 78, 446, 214), 8);
    drawPanel(p, QRectF(478, 54, 310, 244), 12);
    drawWell(p, QRectF(482, 78, 206, 94), 8);
    drawWell(p, QRectF(482, 200, 206, 92), 8);

    // The transport panel: position slider, time, transport buttons, modes and volume.
    drawPanel(p, QRectF(12, 302, 776, 108), 14);
    drawIcon(p, Icon::Music, QRectF(24, 312, 20, 20), theme::hueMusic, 1.6);
    drawIcon(p, Icon::Speaker, QRectF(644, 359, 22, 22), theme::inkSoft, 1.6);
    // Separators between the transport buttons, the modes and the volume.
    p.setPen(QPen(QColor(255, 255, 255, 30), 1));
    p.drawLine(QPointF(287.5, 356), QPointF(287.5, 402));
    p.drawLine(QPointF(640.5, 356), QPointF(640.5, 402));

    drawPanel(p, QRectF(12, 414, 776, 58), 14);
}

void paintFileManager(QPainter &p, const QRectF &box)
{
    drawWindowBackground(p, box);
    drawTopBar(p, QRectF(0, 0, box.width(), 46));
    kit::drawTitleMark(p, QPointF(34, 23), 20, Icon::Music, theme::hueMusic);

    drawPanel(p, QRectF(12, 52, 316, 346), 12);
    drawWell(p, QRectF(22, 90, 296, 296), 8);
    drawPanel(p, QRectF(472, 52, 316, 346), 12);
    drawWell(p, QRectF(482, 90, 296, 296), 8);
    drawPanel(p, QRectF(334, 52, 132, 346), 12);
    // An arrow from the removable storage to the local storage above Import.
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(theme::hueMusic, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawLine(QPointF(370, 140), QPointF(430, 140));
    p.drawLine(QPointF(418, 128), QPointF(430, 140));
    p.drawLine(QPointF(418, 152), QPointF(430, 140));

    drawPanel(p, QRectF(12, 410, 776, 62), 14);
}

} // namespace

void addMusicArt(Catalogue &c)
{
    using namespace kit;
    c.add(QStringLiteral("musicbk.png"), {800, 480}, paintPlayer);
    c.add(QStringLiteral("musicfilebk.png"), {800, 480}, paintFileManager);

    // Transport: round-cornered plates with the kit's icons; Play and Pause
    // on the accent plate, the larger one in the middle.
    const QSize step(56, 52);
    addPushPair(c, QStringLiteral("musicprev"), QStringLiteral("musicprev_p"), step,
                [](Face f) { return iconPlate(f, Icon::Previous, 12, 0.5); });
    addPushPair(c, QStringLiteral("musicstop"), QStringLiteral("musicstop_p"), step,
                [](Face f) { return iconPlate(f, Icon::Stop, 12, 0.45); });
    addPushPair(c, QStringLiteral("musicnext"), QStringLiteral("musicnext_p"), step,
                [](Face f) { return iconPlate(f, Icon::Next, 12, 0.5); });
    const QSize main(64, 52);
    c.add(QStringLiteral("musicplay.png"), main, iconPlate(Face::Accent, Icon::Play, 12, 0.55));
    c.add(QStringLiteral("musicplay_p.png"), main, iconPlate(Face::AccentPressed, Icon::Play, 12, 0.55));
    c.add(QStringLiteral("musicpause.png"), main, iconPlate(Face::Accent, Icon::Pause, 12, 0.55));
    c.add(QStringLiteral("musicpause_p.png"), main, iconPlate(Face::AccentPressed, Icon::Pause, 12, 0.55));

    // Play modes: toggles whose selected face is lit.
    const QSize mode(40, 40);
    const struct {
        const char *name;
        Icon icon;
    } modes[] = {{"musicorder", Icon::Playlist}, {"musicrandom", Icon::Shuffle}, {"musicrepeat", Icon::Repeat}};
    for (const auto &m : modes) {
        const QString base = QLatin1String(m.name);
        c.add(base + QStringLiteral(".png"), mode, iconPlate(Face::Normal, m.icon, 10, 0.55));
        c.add(base + QStringLiteral("_s.png"), mode, iconPlate(Face::Selected, m.icon, 10, 0.55));
    }

    // Playlist edits and commands; the program writes their texts.
    const QSize add(80, 44);
    c.add(QStringLiteral("musicadd.png"), add, plainPlate(Face::Accent, 10));
    c.add(QStringLiteral("musicadd_p.png"), add, plainPlate(Face::AccentPressed, 10));
    addPushPair(c, QStringLiteral("musiccmd"), QStringLiteral("musiccmd_p"), QSize(110, 44),
                [](Face f) { return plainPlate(f, 10); });
    addPushPair(c, QStringLiteral("musicfiles"), QStringLiteral("musicfiles_p"), QSize(150, 44),
                [](Face f) { return plainPlate(f, 10); });

    // The file manager's commands.
    const QSize operation(112, 48);
    c.add(QStringLiteral("musicimport.png"), operation, plainPlate(Face::Accent, 10));
    c.add(QStringLiteral("musicimport_p.png"), operation, plainPlate(Face::AccentPressed, 10));
    addPushPair(c, QStringLiteral("musicdelete"), QStringLiteral("musicdelete_p"), operation,
                [](Face f) { return plainPlate(f, 10); });
}

} // namespace art
