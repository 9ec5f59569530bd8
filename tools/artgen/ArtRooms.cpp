// Pictures the room, scene, timer, zone and camera windows give their
// code-made buttons: device chips, slot cards, room tab arrows, the on/off
// switch, device tiles, time cells and the camera buttons; and the room
// window with its dimmer popup.
#include "ArtKit.h"
#include "Theme.h"

#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

namespace art {

namespace {

// A slot card (scene or room) that carries a centred white name.
Recipe slotCard(Face face)
{
    return [face](QPainter &p, const QRectF &box) {
        drawPlate(p, box, face, 18);
        const QRectF body = plateBody(box, isPressedLook(face));
        // A quiet accent line near the bottom edge, clear of the centred name.
        QColor line = face == Face::Selected ? theme::brightTop : theme::accent;
        line.setAlpha(face == Face::Selected ? 200 : 90);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(line, 3, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(body.center().x() - 18, body.bottom() - 14), QPointF(body.center().x() + 18, body.bottom() - 14));
    };
}

Recipe addCard(Face face)
{
    return [face](QPainter &p, const QRectF &box) {
        p.setRenderHint(QPainter::Antialiasing);
        const bool pressed = isPressedLook(face);
        const QRectF body = plateBody(box, pressed);
        if (pressed) {
            drawPlate(p, box, Face::Pressed, 18);
        } else {
            p.setPen(QPen(theme::plateBorder, 2, Qt::DashLine));
            p.setBrush(QColor(0x16, 0x29, 0x45, 120));
            p.drawRoundedRect(body.adjusted(1, 1, -1, -1), 18, 18);
        }
        drawHalo(p, body.center(), 34, theme::accent, pressed ? 0.6 : 0.35);
        drawIcon(p, Icon::Plus, QRectF(body.center().x() - 22, body.center().y() - 22, 44, 44),
                 pressed ? theme::ink : theme::accent, 2.0);
    };
}

// Device tile: category icon in the upper part; the program writes the
// device name along the bottom edge.
Recipe deviceTile(Face face, Icon icon, QColor hue)
{
    return [=](QPainter &p, const QRectF &box) {
        drawPlate(p, box, face, 14);
        const QRectF body = plateBody(box, isPressedLook(face));
        const qreal side = qMin(body.width(), body.height()) * 0.42;
        const QPointF centre(body.center().x(), body.top() + body.height() * 0.38);
        if (face != Face::Disabled)
            drawHalo(p, centre, side * 0.85, hue, face == Face::Normal ? 0.35 : 0.7);
        drawIcon(p, icon, QRectF(centre.x() - side / 2, centre.y() - side / 2, side, side), inkFor(face), 1.8);
    };
}

// The split ON|OFF switch. The program writes "ON|OFF" in black, so the
// plate is light; the pressed half lights up.
enum class Half { None, Left, Right };

Recipe switchPlate(Half pressed)
{
    return [pressed](QPainter &p, const QRectF &box) {
        p.setRenderHint(QPainter::Antialiasing);
        const QRectF body = box.adjusted(1.5, 1.0, -1.5, -3.0);
        const qreal r = qMin(12.0, body.height() / 2);
        // Shadow.
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0, 0, 0, 70));
        p.drawRoundedRect(body.translated(0, 1.5), r, r);
        QPainterPath shape;
        shape.addRoundedRect(body, r, r);
        QLinearGradient base(body.topLeft(), body.bottomLeft());
        base.setColorAt(0, QColor(0xe9, 0xf0, 0xf6));
        base.setColorAt(1, QColor(0xc6, 0xd3, 0xdf));
        p.setBrush(base);
        p.drawPath(shape);
        const qreal mid = box.left() + int(box.width()) / 2;
        if (pressed != Half::None) {
            const QRectF half = pressed == Half::Left ? QRectF(body.left(), body.top(), mid - body.left(), body.height())
                                                      : QRectF(mid, body.top(), body.right() - mid, body.height());
            QPainterPath clip;
            clip.addRect(half);
            QLinearGradient lit(half.topLeft(), half.bottomLeft());
            if (pressed == Half::Left) {
                lit.setColorAt(0, QColor(0x8a, 0xf0, 0xb8));
                lit.setColorAt(1, QColor(0x4c, 0xd3, 0x8e));
            } else {
                lit.setColorAt(0, QColor(0xff, 0xb0, 0xa8));
                lit.setColorAt(1, QColor(0xf2, 0x7b, 0x6e));
            }
            p.setBrush(lit);
            p.drawPath(shape.intersected(clip));
        }
        p.setPen(QPen(QColor(0x8d, 0xa3, 0xb8), 1));
        p.setBrush(Qt::NoBrush);
        p.drawPath(shape);
        p.setPen(QPen(QColor(0x8d, 0xa3, 0xb8), 1));
        p.drawLine(QPointF(mid, body.top() + 6), QPointF(mid, body.bottom() - 6));
    };
}

Recipe timeCell(bool selected)
{
    return [selected](QPainter &p, const QRectF &box) {
        drawPlate(p, box, selected ? Face::Selected : Face::Normal, 12);
        const QRectF body = plateBody(box, false);
        drawIcon(p, Icon::Clock, QRectF(body.center().x() - 11, body.top() + 10, 22, 22),
                 selected ? theme::ink : theme::inkSoft, 1.8);
    };
}

// Camera selection buttons carry their slot number in the picture, because
// the program writes no text on them.
Recipe cameraButton(Face face, int number)
{
    return [=](QPainter &p, const QRectF &box) {
        drawPlate(p, box, face, 10);
        const QRectF body = plateBody(box, isPressedLook(face));
        const QColor ink = inkFor(face);
        const qreal side = body.height() * 0.5;
        drawIcon(p, Icon::Camera, QRectF(body.left() + body.width() * 0.18, body.center().y() - side / 2, side, side),
                 ink, 1.9);
        drawCaption(p, QRectF(body.center().x(), body.top(), body.width() / 2 - 6, body.height()),
                    face == Face::Disabled ? QStringLiteral("-") : QString::number(number), ink, body.height() * 0.42);
    };
}

// The room window (data/skin/light.xml, Curtain.xml, ele.xml): the room tab
// strip along the top, a column for the camera picture and the room switches
// on the left, the device grid on the right and the page bar along the
// bottom, which carries the category's mark.
Recipe roomWindow(QColor hue, Icon icon)
{
    return [=](QPainter &p, const QRectF &box) {
        drawWindowBackground(p, box);
        drawTopBar(p, QRectF(0, 0, box.width(), 50));
        // Camera column: a panel around the picture (25, 58, 320 x 300), which
        // draws its own screen. Nothing of the column is drawn under the
        // infrared pad's place (25, 55, 320 x 360), so that no frame shows
        // around the pad when it is open.
        drawPanel(p, QRectF(15, 52, 340, 366), 14);
        // Device grid: columns from x 362, 505, 648; rows from y 58 and 243.
        drawPanel(p, QRectF(355, 52, 436, 366), 14);
        // Page bar along the bottom.
        drawPanel(p, QRectF(12, 420, 776, 52), 14);
        // The category's mark, between the remote button and the device
        // page arrows.
        drawHalo(p, QPointF(292, 446), 16, hue, 0.6);
        drawIcon(p, icon, QRectF(280, 434, 24, 24), theme::inkSoft, 1.8);
    };
}

// "ALL ON" / "ALL OFF": a plate with a lamp at its left end; the program
// writes the caption in the middle.
Recipe roomSwitch(Face face, QColor lamp)
{
    return [=](QPainter &p, const QRectF &box) {
        drawPlate(p, box, face, 12);
        const QRectF body = plateBody(box, isPressedLook(face));
        const QPointF at(body.left() + 16, body.center().y());
        drawHalo(p, at, 10, lamp, isPressedLook(face) ? 1.0 : 0.7);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(QColor(0, 0, 0, 90), 1));
        p.setBrush(lamp);
        p.drawEllipse(at, 4, 4);
    };
}

// A plate with a small icon at its left end, for a caption the program
// writes in the middle.
Recipe leadingIconPlate(Face face, Icon icon)
{
    return [=](QPainter &p, const QRectF &box) {
        drawPlate(p, box, face, 10);
        const QRectF body = plateBody(box, isPressedLook(face));
        const qreal side = body.height() * 0.55;
        drawIcon(p, icon, QRectF(body.left() + 10, body.center().y() - side / 2, side, side), inkFor(face), 1.8);
    };
}

// The curtain stop button: a plate with a solid stop square.
Recipe stopPlate(Face face)
{
    return [face](QPainter &p, const QRectF &box) {
        drawPlate(p, box, face, 9);
        const QRectF body = plateBody(box, isPressedLook(face));
        const qreal side = body.height() * 0.5;
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(isPressedLook(face) ? theme::ink : theme::danger);
        p.drawRoundedRect(QRectF(body.center().x() - side / 2, body.center().y() - side / 2, side, side), 3, 3);
    };
}

// Page marks of the device pages: a quiet ring, the page shown lit.
Recipe pageDot(bool current)
{
    return [current](QPainter &p, const QRectF &box) {
        p.setRenderHint(QPainter::Antialiasing);
        const QRectF r = box.adjusted(3, 3, -3, -3);
        if (current) {
            drawHalo(p, r.center(), r.width(), theme::accent, 0.6);
            QRadialGradient g(r.center(), r.width() / 2);
            g.setColorAt(0, theme::brightTop);
            g.setColorAt(1, theme::accent);
            p.setPen(Qt::NoPen);
            p.setBrush(g);
        } else {
            p.setPen(QPen(theme::inkSoft, 1.4));
            p.setBrush(QColor(0x16, 0x29, 0x45));
        }
        p.drawEllipse(r);
    };
}

// The dimmer popup: a raised card with the light's name, its level, a track
// for the slider (28, 84, 299 x 40) and the step buttons below.
void paintDimmerPanel(QPainter &p, const QRectF &box)
{
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF card = box.adjusted(1, 1, -1, -1);
    QLinearGradient g(card.topLeft(), card.bottomLeft());
    g.setColorAt(0, QColor(0x1a, 0x2e, 0x4c));
    g.setColorAt(1, QColor(0x10, 0x1f, 0x37));
    p.setPen(QPen(theme::accent, 1.5));
    p.setBrush(g);
    p.drawRoundedRect(card, 16, 16);
    drawHalo(p, QPointF(30, 27), 14, theme::hueLight, 0.7);
    drawIcon(p, Icon::BulbOn, QRectF(20, 17, 20, 20), theme::ink, 1.8);
    drawWell(p, QRectF(20, 82, 315, 44), 12);
    drawIcon(p, Icon::Moon, QRectF(2, 95, 16, 16), theme::inkSoft, 1.8);
    drawIcon(p, Icon::Sun, QRectF(337, 95, 16, 16), theme::inkSoft, 1.8);
}

} // namespace

void addRoomArt(Catalogue &c)
{
    using namespace kit;
    // Small chips with a centred name or number (zones, devices, targets).
    const QSize chip(60, 49);
    c.add(QStringLiteral("device.png"), chip, plainPlate(Face::Normal, 9));
    c.add(QStringLiteral("device2.png"), chip, plainPlate(Face::Selected, 9));
    c.add(QStringLiteral("device3.png"), chip, plainPlate(Face::Disabled, 9));

    // Scene and room slots, and the add slot.
    const QSize slot(170, 135);
    c.add(QStringLiteral("before.png"), slot, slotCard(Face::Normal));
    c.add(QStringLiteral("after.png"), slot, slotCard(Face::Selected));
    c.add(QStringLiteral("roomadd.png"), slot, addCard(Face::Normal));
    c.add(QStringLiteral("roomadd2.png"), slot, addCard(Face::Pressed));

    // Room tabs scroll with arrows that take a tab's place.
    const QSize tab(125, 45);
    c.add(QStringLiteral("roompageleft.png"), tab, iconPlate(Face::Normal, Icon::ChevronLeft, 10, 0.6));
    c.add(QStringLiteral("roompageleft2.png"), tab, iconPlate(Face::Pressed, Icon::ChevronLeft, 10, 0.6));
    c.add(QStringLiteral("roompageright.png"), tab, iconPlate(Face::Normal, Icon::ChevronRight, 10, 0.6));
    c.add(QStringLiteral("roompageright2.png"), tab, iconPlate(Face::Pressed, Icon::ChevronRight, 10, 0.6));

    // Device page arrows: normal, pressed and disabled (picture 3), in the
    // page bar of the room window.
    const QSize side(56, 44);
    c.add(QStringLiteral("devicepageleft.png"), side, iconPlate(Face::Normal, Icon::ChevronLeft, 10, 0.55));
    c.add(QStringLiteral("devicepageleft2.png"), side, iconPlate(Face::Pressed, Icon::ChevronLeft, 10, 0.55));
    c.add(QStringLiteral("devicepageleft3.png"), side, iconPlate(Face::Disabled, Icon::ChevronLeft, 10, 0.55));
    c.add(QStringLiteral("devicepageright.png"), side, iconPlate(Face::Normal, Icon::ChevronRight, 10, 0.55));
    c.add(QStringLiteral("devicepageright2.png"), side, iconPlate(Face::Pressed, Icon::ChevronRight, 10, 0.55));
    c.add(QStringLiteral("devicepageright3.png"), side, iconPlate(Face::Disabled, Icon::ChevronRight, 10, 0.55));

    // Device tiles (name written at the bottom by the program). The display
    // tiles of the room editor show the category by picture index 0/1/2.
    const QSize tile(125, 98);
    c.add(QStringLiteral("lightsub.png"), tile, deviceTile(Face::Normal, Icon::Bulb, theme::hueLight));
    c.add(QStringLiteral("cursub.png"), tile, deviceTile(Face::Normal, Icon::Curtain, theme::hueCurtain));
    c.add(QStringLiteral("elesub.png"), tile, deviceTile(Face::Normal, Icon::Plug, theme::hueAppliance));
    // The name tiles of the room window: lights and curtains leave room for
    // a dimmer or stop button below the switch, appliances do not.
    struct Kind {
        const char *name;
        Icon icon;
        QColor hue;
        QSize size;
    };
    for (const Kind &k : {Kind{"devlight", Icon::BulbOn, theme::hueLight, {136, 88}},
                          Kind{"devcurtain", Icon::Curtain, theme::hueCurtain, {136, 88}},
                          Kind{"devappliance", Icon::Plug, theme::hueAppliance, {136, 125}}}) {
        const QString base = QString::fromLatin1(k.name);
        c.add(base + QStringLiteral(".png"), k.size, deviceTile(Face::Normal, k.icon, k.hue));
        c.add(base + QStringLiteral("_s.png"), k.size, deviceTile(Face::Selected, k.icon, k.hue));
    }

    // The ON|OFF switch: normal, left half pressed, right half pressed.
    const QSize sw(136, 40);
    c.add(QStringLiteral("open.png"), sw, switchPlate(Half::None));
    c.add(QStringLiteral("open1.png"), sw, switchPlate(Half::Left));
    c.add(QStringLiteral("open3.png"), sw, switchPlate(Half::Right));

    c.add(QStringLiteral("lightvideobk.png"), {320, 300}, kit::drawVideoPlaceholder);

    // The room window's own pictures.
    c.add(QStringLiteral("lightbk.png"), {800, 480}, roomWindow(theme::hueLight, Icon::BulbOn));
    c.add(QStringLiteral("curtainbk.png"), {800, 480}, roomWindow(theme::hueCurtain, Icon::Curtain));
    c.add(QStringLiteral("elebk.png"), {800, 480}, roomWindow(theme::hueAppliance, Icon::Plug));
    const QSize roomSwitchSize(156, 48);
    c.add(QStringLiteral("allon.png"), roomSwitchSize, roomSwitch(Face::Normal, theme::good));
    c.add(QStringLiteral("allon_p.png"), roomSwitchSize, roomSwitch(Face::Pressed, theme::good));
    c.add(QStringLiteral("alloff.png"), roomSwitchSize, roomSwitch(Face::Normal, theme::danger));
    c.add(QStringLiteral("alloff_p.png"), roomSwitchSize, roomSwitch(Face::Pressed, theme::danger));
    addPushPair(c, QStringLiteral("remote"), QStringLiteral("remote_p"), {200, 44},
                [](Face f) { return leadingIconPlate(f, Icon::Remote); });
    const QSize slotButton(136, 32);
    addPushPair(c, QStringLiteral("dim"), QStringLiteral("dim_p"), slotButton,
                [](Face f) { return iconPlate(f, Icon::Dimmer, 9, 0.85); });
    addPushPair(c, QStringLiteral("curstop"), QStringLiteral("curstop_p"), slotButton,
                [](Face f) { return stopPlate(f); });
    c.add(QStringLiteral("pagedot.png"), {18, 18}, pageDot(false));
    c.add(QStringLiteral("pagedot_s.png"), {18, 18}, pageDot(true));

    // The dimmer popup (data/skin/lightsub.xml).
    c.add(QStringLiteral("incbk.png"), {355, 200}, paintDimmerPanel);
    const QSize step(150, 46);
    addPushPair(c, QStringLiteral("incsub"), QStringLiteral("incsub_p"), step,
                [](Face f) { return iconPlate(f, Icon::Minus, 10, 0.5); });
    addPushPair(c, QStringLiteral("incadd"), QStringLiteral("incadd_p"), step,
                [](Face f) { return iconPlate(f, Icon::Plus, 10, 0.5); });

    c.add(QStringLiteral("time.png"), {105, 113}, timeCell(false));
    c.add(QStringLiteral("time2.png"), {105, 113}, timeCell(true));

    // Camera buttons 1..8 and the common look of a slot without a camera.
    const QSize cam(84, 50);
    for (int n = 1; n <= 8; ++n) {
        const QString base = QStringLiteral("cam%1").arg(n);
        c.add(base + QStringLiteral(".png"), cam, cameraButton(Face::Normal, n));
        c.add(base + QStringLiteral("_s.png"), cam, cameraButton(Face::Selected, n));
    }
    c.add(QStringLiteral("video3.png"), cam, cameraButton(Face::Disabled, 0));
}

} // namespace art
