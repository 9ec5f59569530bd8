// The arming window and the wireless remotes window: their backgrounds and
// the arming window's page arrows. The group buttons (door*.png) come from
// the home screen family, the check boxes, command plates and Back from the
// framework and scene families.
//
// Geometry follows data/skin/alarmma.xml and data/skin/controlset.xml, whose
// code-made controls sit where the windows place them: zone rows from y 55,
// 41 apart, columns at x 53 and 423 (boxes at 293/338 and 678/723); remote
// code cells 110 x 68 in columns of four from (124, 95).
#include "ArtKit.h"
#include "Theme.h"

#include <QPainter>
#include <QPainterPath>

namespace art {

namespace {

const QRectF kBottomPanel(4, 390, 792, 84);

// ---- the arming window ----

constexpr qreal kArmingBarHeight = 50;
constexpr int kRowTop = 55;
constexpr int kRowStep = 41;
constexpr int kRowsPerColumn = 8;

// One column of zone rows: a panel, a faint band behind the two boxes and a
// hairline between rows.
void paintZoneColumn(QPainter &p, const QRectF &panel, qreal boxesLeft)
{
    drawPanel(p, panel, 14);
    QColor band = theme::accent;
    band.setAlpha(22);
    p.setPen(Qt::NoPen);
    p.setBrush(band);
    p.setRenderHint(QPainter::Antialiasing);
    p.drawRoundedRect(QRectF(boxesLeft - 6, panel.top() + 4, 92, panel.height() - 8), 10, 10);
    QColor line = theme::panelBorder;
    line.setAlpha(140);
    for (int r = 1; r < kRowsPerColumn; ++r) {
        const qreal y = kRowTop + r * kRowStep - 3.5;
        p.fillRect(QRectF(panel.left() + 8, y, panel.width() - 16, 1), line);
    }
}

void paintArmingWindow(QPainter &p, const QRectF &box)
{
    drawWindowBackground(p, box);
    drawTopBar(p, QRectF(0, 0, box.width(), kArmingBarHeight));
    kit::drawTitleMark(p, QPointF(25, kArmingBarHeight / 2), 18, Icon::ShieldCheck, theme::hueSecurity);
    // The page rail down the left edge, the two zone columns, the commands.
    drawPanel(p, QRectF(3, 55, 44, 322), 12);
    paintZoneColumn(p, QRectF(47, 52, 334, 331), 293);
    paintZoneColumn(p, QRectF(417, 52, 349, 331), 678);
    drawPanel(p, kBottomPanel, 16);
    // A hairline between the indoor and the outdoor group, and before Back.
    QColor line = theme::panelBorder;
    line.setAlpha(200);
    p.fillRect(QRectF(340.5, 404, 1, 54), line);
    p.fillRect(QRectF(675, 404, 1, 54), line);
}

// ---- the wireless remotes window ----

constexpr qreal kRemotesBarHeight = 46;
constexpr int kCellLeft = 124;
constexpr int kCellTop = 95;
constexpr int kCellWidth = 110;
constexpr int kCellHeight = 68;
constexpr int kRemoteCount = 3;

// A key fob behind its two columns of cells: a dark rounded body with its
// key ring at the top left, the body showing around the cells.
void paintFob(QPainter &p, const QRectF &body)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // The key ring above the body's top left corner.
    p.setPen(QPen(theme::inkSoft, 3));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(body.left() + 26, body.top() - 1), 9, 9);

    QLinearGradient face(body.topLeft(), body.bottomLeft());
    face.setColorAt(0, QColor(0x2a, 0x40, 0x62));
    face.setColorAt(1, QColor(0x17, 0x27, 0x41));
    p.setPen(QPen(theme::plateBorder, 1.5));
    p.setBrush(face);
    p.drawRoundedRect(body, 22, 22);
    // The ring's eyelet.
    p.setPen(Qt::NoPen);
    p.setBrush(theme::bgTop);
    p.drawEllipse(QPointF(body.left() + 26, body.top() + 10), 5, 5);
    p.restore();
}

// What each row's buttons do, as a mark in the left margin.
void paintButtonLegend(QPainter &p)
{
    const struct
    {
        Icon icon;
        QColor hue;
    } rows[] = {
        {Icon::Lock, theme::hueSecurity},
        {Icon::Key, theme::hueTime},
        {Icon::Power, theme::hueSystem},
        {Icon::Bell, theme::danger},
    };
    for (int r = 0; r < 4; ++r) {
        const QPointF centre(62, kCellTop + r * kCellHeight + kCellHeight / 2.0);
        drawHalo(p, centre, 26, rows[r].hue, 0.75);
        drawIcon(p, rows[r].icon, QRectF(centre.x() - 15, centre.y() - 15, 30, 30), theme::ink, 1.8);
    }
}

void paintRemotesWindow(QPainter &p, const QRectF &box)
{
    drawWindowBackground(p, box);
    drawTopBar(p, QRectF(0, 0, box.width(), kRemotesBarHeight));
    kit::drawTitleMark(p, QPointF(34, kRemotesBarHeight / 2), 20, Icon::Remote, theme::hueAlarm, 0.7);
    drawPanel(p, QRectF(12, kCellTop - 4, 100, 4 * kCellHeight + 8), 14);
    paintButtonLegend(p);
    const qreal cellsBottom = kCellTop + 4 * kCellHeight;
    for (int k = 0; k < kRemoteCount; ++k) {
        const qreal left = kCellLeft + k * 2 * kCellWidth;
        const QRectF body(left - (k == 0 ? 8 : 0) + 1, 56, 2 * kCellWidth - 2 + (k == 0 || k == 2 ? 8 : 0),
                          cellsBottom + 16 - 56);
        paintFob(p, body);
    }
    drawPanel(p, QRectF(12, 392, 776, 78), 16);
}

// The arming window's page arrows: tall plates on the left rail, the
// previous page above, the next page below.
Recipe railArrow(Face face, Icon icon)
{
    return kit::iconPlate(face, icon, 10, 0.8);
}

} // namespace

void addArmingArt(Catalogue &c)
{
    c.add(QStringLiteral("alarmmabk.png"), {800, 480}, paintArmingWindow);
    c.add(QStringLiteral("controlsetbk.png"), {800, 480}, paintRemotesWindow);

    const QSize rail(36, 84);
    kit::addPushPair(c, QStringLiteral("armpageup"), QStringLiteral("armpageup_p"), rail,
                     [](Face f) { return railArrow(f, Icon::ChevronUp); });
    kit::addPushPair(c, QStringLiteral("armpagedown"), QStringLiteral("armpagedown_p"), rail,
                     [](Face f) { return railArrow(f, Icon::ChevronDown); });
}

} // namespace art
