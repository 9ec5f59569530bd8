// Pictures the skinned window framework itself names: check boxes, the empty
// and selected looks of code-made buttons, page marks, the window icon, the
// "no picture" placeholder and the generic plates most skins use.
#include "ArtKit.h"
#include "Theme.h"

#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

namespace art {

namespace {

enum class Check { Off, On, Unavailable };

// The state is captured by value, so the recipe still works after this function has returned. The
// outline is measured from the box it is given, which lets one recipe serve the 30 and the 35
// pixel pictures; stroke widths and icon insets stay fixed.
Recipe checkBox(Check state)
{
    return [state](QPainter &p, const QRectF &box) {
        p.setRenderHint(QPainter::Antialiasing);
        // The inset keeps the strokes and smooth edges off the picture's border. A 30 pixel box
        // leaves a 25 pixel square, so the corner radius becomes 25 * 0.22 = 5.5.
        const QRectF r = box.adjusted(2.5, 2.5, -2.5, -2.5);
        const qreal radius = r.width() * 0.22;
        switch (state) {
        case Check::Off:
            drawWell(p, r, radius);
            p.setPen(QPen(theme::inkSoft, 1.6));
            p.setBrush(Qt::NoBrush);
            // A stroke is centred on its path, so moving the path in by 0.8, half of the 1.6 pen,
            // puts the outer edge of the outline on the edge of the well.
            p.drawRoundedRect(r.adjusted(0.8, 0.8, -0.8, -0.8), radius, radius);
            break;
        case Check::On: {
            QLinearGradient g(r.topLeft(), r.bottomLeft());
            g.setColorAt(0, theme::brightBottom);
            g.setColorAt(1, theme::accentDeep);
            p.setPen(QPen(theme::brightTop, 1.0));
            p.setBrush(g);
            p.drawRoundedRect(r, radius, radius);
            drawIcon(p, Icon::Check, r.adjusted(3, 3, -3, -3), QColor(255, 255, 255), 3.0);
            break;
        }
        case Check::Unavailable:
            p.setPen(QPen(theme::disabledBorder, 1.4, Qt::DashLine));
            p.setBrush(theme::disabledBottom);
            // Half of the 1.4 pen again, so the dashes keep to the same outer edge as the Off
            // outline.
            p.drawRoundedRect(r.adjusted(0.7, 0.7, -0.7, -0.7), radius, radius);
            drawIcon(p, Icon::Minus, r.adjusted(6, 6, -6, -6), theme::inkDisabled, 2.6);
            break;
        }
    };
}

Recipe nothing()
{
    return [](QPainter &, const QRectF &) {};
}

Recipe pageMark(int number)
{
    return [number](QPainter &p, const QRectF &box) {
        p.setRenderHint(QPainter::Antialiasing);
        const QRectF r = box.adjusted(1, 1, -1, -1);
        // The gradient radius equals the radius of the circle, so the accent colour is reached
        // just at the rim: 7.5 for a 17 pixel mark.
        QRadialGradient g(r.center(), r.width() / 2);
        g.setColorAt(0, theme::brightTop);
        g.setColorAt(1, theme::accent);
        p.setPen(Qt::NoPen);
        p.setBrush(g);
        p.drawEllipse(r);
        // The digit is drawn last, over the disc; the half pixel shift lowers it slightly. In a 17
        // pixel mark its size is 15 * 0.62 = 9.3.
        drawCaption(p, r.translated(0, 0.5), QString::number(number), theme::inkDark, r.height() * 0.62);
    };
}

void paintNoPicture(QPainter &p, const QRectF &box)
{
    // An opaque fill of the whole box comes first because this picture is named as a JPEG, a
    // format without transparency.
    p.fillRect(box, QColor(0x05, 0x08, 0x0e));
    // The shorter side sets the scale: 288 * 0.28 gives an icon of about 81 pixels for the 352 by
    // 288 picture, and a stroke of about 5.8.
    const qreal side = qMin(box.width(), box.height()) * 0.28;
    const QRectF iconBox(box.center().x() - side / 2, box.center().y() - side / 2, side, side);
    drawIcon(p, Icon::Camera, iconBox, QColor(0x2a, 0x36, 0x48), 1.6);
    p.setPen(QPen(QColor(0x2a, 0x36, 0x48), side / 14, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(iconBox.topLeft() + QPointF(side * 0.1, side * 0.1), iconBox.bottomRight() - QPointF(side * 0.1, side * 0.1));
}

void paintWindowBackground(QPainter &p, const QRectF &box)
{
    drawWindowBackground(p, box);
    drawTopBar(p, QRectF(box.left(), box.top(), box.width(), 52));
}

} // namespace

void addFrameworkArt(Catalogue &c)
{
    using namespace kit;
    // Check boxes made by skins (0/1) and by code (checkno/checkok/checknull).
    c.add(QStringLiteral("0.png"), {30, 30}, checkBox(Check::Off));
    c.add(QStringLiteral("1.png"), {30, 30}, checkBox(Check::On));
    c.add(QStringLiteral("checkno.png"), {35, 35}, checkBox(Check::Off));
    c.add(QStringLiteral("checkok.png"), {35, 35}, checkBox(Check::On));
    c.add(QStringLiteral("checknull.png"), {35, 35}, checkBox(Check::Unavailable));

    // "Nothing here": the unselected look of tabs and blank thumbnails.
    c.add(QStringLiteral("null.png"), {16, 16}, nothing());
    c.add(QStringLiteral("空.png"), {16, 16}, nothing());
    // The selected tab; windows draw black text on it, so it is light.
    c.add(QStringLiteral("select.png"), {125, 45}, plainPlate(Face::Bright, 10));

    c.add(QStringLiteral("logo.png"), {128, 128}, [](QPainter &p, const QRectF &box) {
        drawLogoMark(p, box.adjusted(4, 4, -4, -4));
    });
    c.add(QStringLiteral("black.jpg"), {352, 288}, paintNoPicture);
    // A camera area without a camera (the alarm window's, at its size).
    c.add(QStringLiteral("nocamera.png"), {288, 216}, drawVideoPlaceholder);
    // The mark of the drop-down lists, in their text's soft ink.
    c.add(QStringLiteral("combodown.png"), {14, 14}, [](QPainter &p, const QRectF &box) {
        drawIcon(p, Icon::ChevronDown, box, theme::inkSoft, 2.2);
    });
    for (int i = 1; i <= 5; ++i)
        c.add(QStringLiteral("page%1").arg(i), {17, 17}, pageMark(i));

    // Plain window background with a title bar, for windows without a
    // picture of their own.
    c.add(QStringLiteral("winbk.png"), {800, 480}, paintWindowBackground);

    // Plates for buttons whose text the program draws.
    addPushPair(c, QStringLiteral("btn"), QStringLiteral("btn_p"), {160, 52},
                [](Face f) { return plainPlate(f, 12); });
    c.add(QStringLiteral("btn_d.png"), {160, 52}, plainPlate(Face::Disabled, 12));
    c.add(QStringLiteral("btnok.png"), {160, 52}, plainPlate(Face::Accent, 12));
    c.add(QStringLiteral("btnok_p.png"), {160, 52}, plainPlate(Face::AccentPressed, 12));
    addPushPair(c, QStringLiteral("btnsmall"), QStringLiteral("btnsmall_p"), {110, 44},
                [](Face f) { return plainPlate(f, 10); });
    c.add(QStringLiteral("btnsmall_d.png"), {110, 44}, plainPlate(Face::Disabled, 10));
    c.add(QStringLiteral("btnback.png"), {110, 44}, plainPlate(Face::Danger, 10));
    c.add(QStringLiteral("btnback_p.png"), {110, 44}, plainPlate(Face::DangerPressed, 10));

    // Page arrows used by list windows ("leftpage" / "rightpage").
    addPushPair(c, QStringLiteral("leftpage"), QStringLiteral("leftpage_p"), {56, 44},
                [](Face f) { return iconPlate(f, Icon::ChevronLeft, 10, 0.55); });
    addPushPair(c, QStringLiteral("rightpage"), QStringLiteral("rightpage_p"), {56, 44},
                [](Face f) { return iconPlate(f, Icon::ChevronRight, 10, 0.55); });
    c.add(QStringLiteral("leftpage_d.png"), {56, 44}, iconPlate(Face::Disabled, Icon::ChevronLeft, 10, 0.55));
    c.add(QStringLiteral("rightpage_d.png"), {56, 44}, iconPlate(Face::Disabled, Icon::ChevronRight, 10, 0.55));
}

} // namespace art
