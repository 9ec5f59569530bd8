// The sign-in window and the operator confirmation dialog: their
// backgrounds, the radio pair, the language button and the number pad.
#include "ArtKit.h"
#include "Theme.h"

#include <QPainter>

namespace art {

namespace {

void paintBrand(QPainter &p, const QRectF &column)
{
    const qreal logoSide = 104;
    const QPointF centre(column.center().x(), column.top() + 150);
    drawHalo(p, centre, 120, theme::accent, 0.35);
    drawLogoMark(p, QRectF(centre.x() - logoSide / 2, centre.y() - logoSide / 2, logoSide, logoSide));

    QFont big = theme::pictureFont(34);
    big.setLetterSpacing(QFont::AbsoluteSpacing, 6);
    p.setFont(big);
    p.setPen(theme::ink);
    // Letter spacing adds space after the last letter too; shift by half of it.
    p.drawText(QRectF(column.left() + 3, centre.y() + 70, column.width(), 44), Qt::AlignCenter, QStringLiteral("ZEMRA"));
    QFont small = theme::pictureFont(12, false);
    small.setLetterSpacing(QFont::AbsoluteSpacing, 5);
    p.setFont(small);
    p.setPen(theme::accent);
    p.drawText(QRectF(column.left() + 2.5, centre.y() + 114, column.width(), 20), Qt::AlignCenter,
               QStringLiteral("SMART HOME"));
}

// Sign-in window: brand on the left, the form on a card on the right.
void paintSignInBackground(QPainter &p, const QRectF &box)
{
    drawWindowBackground(p, box);
    paintBrand(p, QRectF(0, 0, 340, box.height()));
    drawPanel(p, QRectF(350, 24, 426, 432), 18);
    // A hairline between the fields and the options below them.
    p.fillRect(QRectF(372, 220, 382, 1), QColor(0x2a, 0x46, 0x6b));
    p.fillRect(QRectF(372, 358, 382, 1), QColor(0x2a, 0x46, 0x6b));
}

// Operator confirmation: the window dimmed, a card with a lock mark.
void paintOperatorBackground(QPainter &p, const QRectF &box)
{
    drawWindowBackground(p, box);
    p.fillRect(box, QColor(0, 0, 0, 110));
    const QRectF card(150, 36, 500, 408);
    drawPanel(p, card, 18);
    drawHalo(p, QPointF(card.center().x(), card.top()), 40, theme::accent, 0.5);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(theme::accent, 1.5));
    p.setBrush(theme::bar);
    p.drawEllipse(QPointF(card.center().x(), card.top()), 22, 22);
    drawIcon(p, Icon::Lock, QRectF(card.center().x() - 13, card.top() - 13, 26, 26), theme::ink, 2.0);
    // Divider between the fields and the number pad.
    p.fillRect(QRectF(428, 70, 1, 268), QColor(0x2a, 0x46, 0x6b));
}

Recipe radio(bool on)
{
    return [on](QPainter &p, const QRectF &box) {
        p.setRenderHint(QPainter::Antialiasing);
        const QRectF r = box.adjusted(3, 3, -3, -3);
        p.setPen(QPen(on ? theme::accent : theme::inkSoft, 1.8));
        p.setBrush(theme::well);
        p.drawEllipse(r);
        if (on) {
            drawHalo(p, r.center(), r.width() * 0.55, theme::accent, 0.8);
            p.setPen(Qt::NoPen);
            p.setBrush(theme::brightTop);
            p.drawEllipse(r.center(), r.width() * 0.24, r.width() * 0.24);
        }
    };
}

} // namespace

void addLoginArt(Catalogue &c)
{
    using namespace kit;
    c.add(QStringLiteral("loginbk.png"), {800, 480}, paintSignInBackground);
    c.add(QStringLiteral("operatorbk.png"), {800, 480}, paintOperatorBackground);

    c.add(QStringLiteral("radio0.png"), {30, 30}, radio(false));
    c.add(QStringLiteral("radio1.png"), {30, 30}, radio(true));
    addPushPair(c, QStringLiteral("language"), QStringLiteral("language_p"), {40, 40},
                [](Face f) { return roundIcon(f, Icon::Globe, 0.56); });

    // Sign in / Exit of the sign-in window (the program writes the text).
    c.add(QStringLiteral("signin.png"), {180, 52}, plainPlate(Face::Accent, 12));
    c.add(QStringLiteral("signin_p.png"), {180, 52}, plainPlate(Face::AccentPressed, 12));
    addPushPair(c, QStringLiteral("signout"), QStringLiteral("signout_p"), {180, 52},
                [](Face f) { return plainPlate(f, 12); });

    // OK / Cancel of dialogs.
    c.add(QStringLiteral("dlgok.png"), {210, 56}, plainPlate(Face::Accent, 12));
    c.add(QStringLiteral("dlgok_p.png"), {210, 56}, plainPlate(Face::AccentPressed, 12));
    addPushPair(c, QStringLiteral("dlgcancel"), QStringLiteral("dlgcancel_p"), {210, 56},
                [](Face f) { return plainPlate(f, 12); });

    // Number pad: the digits are part of the pictures.
    const QSize key(58, 58);
    for (int d = 0; d <= 9; ++d) {
        const QString digit = QString::number(d);
        addPushPair(c, QStringLiteral("key") + digit, QStringLiteral("key") + digit + QStringLiteral("_p"), key,
                    [digit](Face f) { return captionPlate(f, digit, 24, 12); });
    }
    addPushPair(c, QStringLiteral("keyback"), QStringLiteral("keyback_p"), key,
                [](Face f) { return iconPlate(f, Icon::Backspace, 12, 0.5); });
    addPushPair(c, QStringLiteral("keyclear"), QStringLiteral("keyclear_p"), key,
                [](Face f) { return captionPlate(f, QStringLiteral("C"), 22, 12, theme::warn); });
}

} // namespace art
