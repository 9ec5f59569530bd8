// Remote controls: the round direction pads of every remote kind in all
// their states, the camera pan/tilt pad, and the key buttons of the DVD,
// audio, television and air-conditioner remotes.
#include "ArtKit.h"
#include "Theme.h"

#include <QPainter>
#include <QPainterPath>

#include <QtMath>

#include <optional>

namespace art {

namespace {

// What a pad shows at one place: an icon, a short caption, or both.
struct Glyph {
    std::optional<Icon> icon;
    QString caption;
};

struct PadKind {
    QString prefix;
    Glyph up, down, left, right;
    Glyph centre, centreAlternate;
    bool hasSides = true;
};

// Pad states as the program numbers them, with their file name endings.
enum class PadState { Normal, Up, Down, Left, Right, Centre, NormalAlternate, CentreAlternate };

struct PadPicture {
    PadState state;
    const char *suffix;
};

constexpr PadPicture padPictures[] = {
    {PadState::Normal, "normal"},         {PadState::Up, "up"},       {PadState::Down, "down"},
    {PadState::Left, "left"},             {PadState::Right, "right"}, {PadState::Centre, "mid"},
    {PadState::NormalAlternate, "normal1"}, {PadState::CentreAlternate, "mid1"},
};

void drawGlyph(QPainter &p, const Glyph &g, QPointF at, qreal size, const QColor &ink)
{
    if (g.icon && g.caption.isEmpty()) {
        drawIcon(p, *g.icon, QRectF(at.x() - size / 2, at.y() - size / 2, size, size), ink, 2.0);
        return;
    }
    if (!g.icon) {
        drawCaption(p, QRectF(at.x() - size * 1.5, at.y() - size / 2, size * 3, size), g.caption, ink, size * 0.62);
        return;
    }
    // Icon above a small caption.
    const qreal iconSide = size * 0.8;
    drawIcon(p, *g.icon, QRectF(at.x() - iconSide / 2, at.y() - size * 0.55, iconSide, iconSide), ink, 2.0);
    drawCaption(p, QRectF(at.x() - size * 1.5, at.y() + size * 0.22, size * 3, size * 0.5), g.caption, ink, size * 0.36);
}

// Pie slice of the ring between two radii, centred on `angle` (degrees, Qt
// convention: 0 to the right, counter-clockwise).
QPainterPath ringSlice(QPointF c, qreal inner, qreal outer, qreal angle)
{
    QPainterPath path;
    const QRectF o(c.x() - outer, c.y() - outer, 2 * outer, 2 * outer);
    const QRectF i(c.x() - inner, c.y() - inner, 2 * inner, 2 * inner);
    path.arcMoveTo(o, angle - 44);
    path.arcTo(o, angle - 44, 88);
    path.arcTo(i, angle + 44, -88);
    path.closeSubpath();
    return path;
}

void paintPad(QPainter &p, const QRectF &box, const PadKind &kind, PadState state)
{
    p.setRenderHint(QPainter::Antialiasing);
    const qreal s = qMin(box.width(), box.height()) / 209.0;
    const QPointF c = box.center();
    const qreal outer = 101 * s, ringInner = 50 * s, centreR = 43 * s;

    // Shadow and body of the ring.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 90));
    p.drawEllipse(c + QPointF(0, 2.5 * s), outer + 1.5 * s, outer + 1.5 * s);
    QLinearGradient body(c - QPointF(0, outer), c + QPointF(0, outer));
    body.setColorAt(0, theme::plateTop);
    body.setColorAt(1, theme::plateBottom);
    p.setBrush(body);
    p.setPen(QPen(theme::plateBorder, 1.2 * s));
    p.drawEllipse(c, outer, outer);

    // Pressed direction lights its quarter of the ring.
    const bool sidesPressed = state == PadState::Left || state == PadState::Right;
    if (state == PadState::Up || state == PadState::Down || (sidesPressed && kind.hasSides)) {
        const qreal angle = state == PadState::Up ? 90 : state == PadState::Down ? 270 : state == PadState::Left ? 180 : 0;
        QRadialGradient lit(c, outer);
        lit.setColorAt(0.45, theme::pressedBottom);
        lit.setColorAt(1, theme::pressedTop);
        p.setPen(Qt::NoPen);
        p.setBrush(lit);
        p.drawPath(ringSlice(c, ringInner + 1 * s, outer - 1.5 * s, angle));
    }

    // Separators between the four quarters.
    p.setPen(QPen(QColor(0x0a, 0x15, 0x27, 160), 1.4 * s));
    for (int a : {45, 135, 225, 315}) {
        const qreal rad = qDegreesToRadians(qreal(a));
        const QPointF dir(qCos(rad), -qSin(rad));
        p.drawLine(c + dir * (ringInner + 2 * s), c + dir * (outer - 4 * s));
    }

    // Groove around the centre key.
    p.setPen(Qt::NoPen);
    p.setBrush(theme::well);
    p.drawEllipse(c, ringInner, ringInner);

    const qreal glyph = 26 * s;
    const qreal at = 76 * s;
    drawGlyph(p, kind.up, c - QPointF(0, at), glyph, theme::ink);
    drawGlyph(p, kind.down, c + QPointF(0, at), glyph, theme::ink);
    if (kind.hasSides) {
        drawGlyph(p, kind.left, c - QPointF(at, 0), glyph, theme::ink);
        drawGlyph(p, kind.right, c + QPointF(at, 0), glyph, theme::ink);
    }

    // Centre key.
    const bool centrePressed = state == PadState::Centre || state == PadState::CentreAlternate;
    const bool alternate = state == PadState::NormalAlternate || state == PadState::CentreAlternate;
    QLinearGradient key(c - QPointF(0, centreR), c + QPointF(0, centreR));
    key.setColorAt(0, centrePressed ? theme::pressedTop : QColor(0x2a, 0x47, 0x70));
    key.setColorAt(1, centrePressed ? theme::pressedBottom : theme::plateBottom);
    p.setBrush(key);
    p.setPen(QPen(centrePressed ? theme::pressedBorder : theme::plateBorder, 1.2 * s));
    p.drawEllipse(c + QPointF(0, centrePressed ? 1.2 * s : 0), centreR, centreR);
    drawGlyph(p, alternate ? kind.centreAlternate : kind.centre, c + QPointF(0, centrePressed ? 1.2 * s : 0), 30 * s,
              theme::ink);
}

Recipe pad(const PadKind &kind, PadState state)
{
    return [kind, state](QPainter &p, const QRectF &box) { paintPad(p, box, kind, state); };
}

Glyph icon(Icon i) { return {i, {}}; }
Glyph text(const char *t) { return {std::nullopt, QString::fromLatin1(t)}; }
Glyph both(Icon i, const char *t) { return {i, QString::fromLatin1(t)}; }

// A remote key in its normal and pressed look.
Recipe remoteKey(Face face, const Glyph &g, QColor ink = QColor())
{
    return [=](QPainter &p, const QRectF &box) {
        drawPlate(p, box, face, 10);
        const QRectF body = plateBody(box, isPressedLook(face));
        drawGlyph(p, g, body.center(), body.height() * 0.58, ink.isValid() ? ink : inkFor(face));
    };
}

Recipe colourKey(QColor colour)
{
    return [colour](QPainter &p, const QRectF &box) {
        drawPlate(p, box, Face::Normal, 10);
        const QRectF body = plateBody(box, false);
        const QRectF bar(body.center().x() - body.width() * 0.28, body.center().y() - 5, body.width() * 0.56, 10);
        p.setRenderHint(QPainter::Antialiasing);
        drawHalo(p, bar.center(), body.width() * 0.3, colour, 0.5);
        p.setPen(Qt::NoPen);
        p.setBrush(colour);
        p.drawRoundedRect(bar, 5, 5);
    };
}

// The face of the remote the pad panel shows: a dark handset body with a
// lighter rim, a little sensor window at the top edge.
void paintRemoteBody(QPainter &p, const QRectF &box)
{
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF body = box.adjusted(2, 2, -2, -2);
    QLinearGradient g(body.topLeft(), body.bottomLeft());
    g.setColorAt(0, QColor(0x17, 0x26, 0x3e));
    g.setColorAt(1, QColor(0x0b, 0x15, 0x26));
    p.setPen(QPen(theme::panelBorder, 2));
    p.setBrush(g);
    p.drawRoundedRect(body, 22, 22);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x40, 0x10, 0x18));
    p.drawRoundedRect(QRectF(body.center().x() - 18, body.top() + 4, 36, 5), 2.5, 2.5);
}

} // namespace

void addRemoteArt(Catalogue &c)
{
    const Glyph arrowsUp = icon(Icon::ChevronUp), arrowsDown = icon(Icon::ChevronDown);
    const Glyph arrowsLeft = icon(Icon::ChevronLeft), arrowsRight = icon(Icon::ChevronRight);
    const PadKind kinds[] = {
        {QStringLiteral("control"), arrowsUp, arrowsDown, arrowsLeft, arrowsRight, text("OK"), text("OK")},
        {QStringLiteral("tv"), both(Icon::ChevronUp, "CH"), both(Icon::ChevronDown, "CH"), both(Icon::Minus, "VOL"),
         both(Icon::Plus, "VOL"), text("OK"), text("OK")},
        {QStringLiteral("kt"), both(Icon::ChevronUp, "TEMP"), both(Icon::ChevronDown, "TEMP"), both(Icon::Fan, "FAN"),
         both(Icon::Swing, "MODE"), icon(Icon::Power), icon(Icon::Power)},
        {QStringLiteral("dvd"), arrowsUp, arrowsDown, arrowsLeft, arrowsRight, icon(Icon::Play), icon(Icon::Pause)},
        {QStringLiteral("tyy"), arrowsUp, arrowsDown, arrowsLeft, arrowsRight, text("OK"), text("OK")},
        {QStringLiteral("tym"), arrowsUp, arrowsDown, {}, {}, icon(Icon::Stop), icon(Icon::Stop), false},
        {QStringLiteral("sound"), both(Icon::Plus, "VOL"), both(Icon::Minus, "VOL"), icon(Icon::Previous),
         icon(Icon::Next), icon(Icon::Play), icon(Icon::Pause)},
        {QStringLiteral("cl"), arrowsUp, arrowsDown, arrowsLeft, arrowsRight, icon(Icon::CurtainOpen),
         icon(Icon::CurtainClosed)},
    };
    for (const PadKind &kind : kinds)
        for (const PadPicture &pic : padPictures)
            c.add(kind.prefix + QString::fromLatin1(pic.suffix) + QStringLiteral(".png"), {209, 209}, pad(kind, pic.state));

    // Camera pan/tilt pad (its files keep the names the camera window uses).
    const PadKind camera{QString(), arrowsUp, arrowsDown, arrowsLeft, arrowsRight, icon(Icon::Camera), icon(Icon::Camera)};
    const struct {
        const char *name;
        PadState state;
    } cameraPictures[] = {{"music_normal", PadState::Normal}, {"music_play_up", PadState::Up},
                          {"music_play_down", PadState::Down}, {"music_play_left", PadState::Left},
                          {"music_play_right", PadState::Right}, {"music_play", PadState::Centre}};
    for (const auto &pic : cameraPictures)
        c.add(QString::fromLatin1(pic.name) + QStringLiteral(".png"), {241, 241}, pad(camera, pic.state));

    // The panel behind every pad and its way back (a light plate: the
    // program writes "Back" on it in black).
    c.add(QStringLiteral("remotebk.png"), {320, 360}, paintRemoteBody);
    c.add(QStringLiteral("padback.png"), {64, 46}, kit::plainPlate(Face::Bright, 10));
    c.add(QStringLiteral("padback_p.png"), {64, 46}, kit::plainPlate(Face::Accent, 10));

    // Key rows of the DVD player and the audio set, and the key grids of the
    // television and the air conditioner: five keys and their gaps fill the
    // panel's width.
    const QSize key(58, 44);
    const struct {
        const char *name;
        Glyph glyph;
    } rowKeys[] = {
        {"dvdsd", icon(Icon::Speaker)},  {"dvdtz", icon(Icon::Stop)},  {"dvdzt", icon(Icon::Pause)},
        {"dvdzm", icon(Icon::Subtitle)}, {"dvdc", icon(Icon::Eject)},  {"dvdbd", text("BD")},
        {"dvddvd", text("DVD")},         {"dvdsat", text("SAT")},      {"dvdgame", text("GAME")},
    };
    for (const auto &k : rowKeys) {
        const QString name = QString::fromLatin1(k.name);
        c.add(name + QStringLiteral(".png"), key, remoteKey(Face::Normal, k.glyph));
        c.add(name + QStringLiteral("2.png"), key, remoteKey(Face::Pressed, k.glyph));
    }

    // Television: digits and the colour keys.
    for (int d = 0; d <= 9; ++d)
        c.add(QStringLiteral("rc_tc_%1.png").arg(d), key,
              remoteKey(Face::Normal, {std::nullopt, QString::number(d)}));
    c.add(QStringLiteral("rc_tv_red.png"), key, colourKey(QColor(0xe5, 0x48, 0x4d)));
    c.add(QStringLiteral("rc_tv_green.png"), key, colourKey(QColor(0x3a, 0xd0, 0x80)));
    c.add(QStringLiteral("rc_tv_blue.png"), key, colourKey(QColor(0x4c, 0x8d, 0xff)));

    // Air conditioner: key numbers 6 to 18.
    const Glyph airKeys[] = {icon(Icon::Power), text("AUTO"),   icon(Icon::Snowflake), icon(Icon::Sun),
                             icon(Icon::Droplet), icon(Icon::Fan), icon(Icon::Swing),   icon(Icon::Timer),
                             icon(Icon::Moon),  icon(Icon::Thermometer), text("LOW"),  text("MID"),
                             text("HIGH")};
    for (int i = 0; i < 13; ++i)
        c.add(QStringLiteral("rc_air_%1.png").arg(i + 6), key,
              remoteKey(Face::Normal, airKeys[i], i == 0 ? theme::danger : QColor()));
}

} // namespace art
