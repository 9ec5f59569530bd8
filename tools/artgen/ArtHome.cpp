// The home screen: its background, the entry tiles, the arming buttons in
// their five states and the small tool buttons of the title bar.
#include "ArtKit.h"
#include "HomeLayout.h"
#include "Theme.h"

#include <QPainter>

namespace art {

namespace {

// Writes the two-line name with `origin` at the first line's top left. The second line's box
// starts 23 lower, one pixel inside the first's. From (58, 6), which both callers pass, the boxes
// cover y 6 to 30 and 29 to 41, beside the logo's 8 to 40. The painter keeps the last font and
// pen, so later text must set its own.
void paintWordMark(QPainter &p, QPointF origin)
{
    QFont big = theme::pictureFont(21);
    big.setLetterSpacing(QFont::AbsoluteSpacing, 3.5);
    p.setFont(big);
    p.setPen(theme::ink);
    p.drawText(QRectF(origin.x(), origin.y(), 200, 24), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("ZEMRA"));
    QFont small = theme::pictureFont(8.5, false);
    small.setLetterSpacing(QFont::AbsoluteSpacing, 2.6);
    p.setFont(small);
    p.setPen(theme::accent);
    p.drawText(QRectF(origin.x() + 1, origin.y() + 23, 200, 12), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("SMART HOME"));
}

// A group mark over a pair of buttons: a small icon and a fading hairline.
void paintGroupMark(QPainter &p, Icon icon, qreal left, qreal right, qreal y)
{
    // `y` is the hairline's height and the middle of the 18-pixel icon. The line starts at left +
    // 26, 8 pixels past the icon, so `right` must lie beyond that point.
    drawIcon(p, icon, QRectF(left, y - 9, 18, 18), theme::inkSoft, 2.0);
    QLinearGradient line(QPointF(left + 26, y), QPointF(right, y));
    QColor c = theme::inkSoft;
    c.setAlpha(110);
    // setColorAt copies the colour, so one variable serves both ends. The stops differ only in
    // alpha, 110 to 0, and the line fades without changing hue.
    line.setColorAt(0, c);
    c.setAlpha(0);
    line.setColorAt(1, c);
    p.fillRect(QRectF(left + 26, y, right - left - 26, 1), line);
}

// Paints from back to front, so the marks end up on top of the security panel. The positions come
// from the same `home` constants that size the button pictures in addHomeScreenArt, which keeps
// marks and buttons in step when the layout changes.
void paintHomeBackground(QPainter &p, const QRectF &box)
{
    using namespace home;
    drawWindowBackground(p, box);
    drawTopBar(p, QRectF(0, 0, box.width(), topBarHeight));
    drawLogoMark(p, QRectF(16, 8, 32, 32));
    paintWordMark(p, QPointF(58, 6));

    drawPanel(p, securityPanel, 16);
    // The mark spans a pair: from the first button's left edge to the second's right edge, hence
    // armLeft[1] + armWidth. Entries 2 and 3 form the other pair.
    paintGroupMark(p, Icon::House, armLeft[0], armLeft[1] + armWidth, groupMarkY);
    paintGroupMark(p, Icon::Tree, armLeft[2], armLeft[3] + armWidth, groupMarkY);
    // Exit stands alone, so it gets an icon without a hairline, centred over the button's width.
    drawIcon(p, Icon::Power, QRectF(exitLeft + exitWidth / 2 - 9, groupMarkY - 9, 18, 18), theme::inkSoft, 2.0);
}

struct Tile {
    // Base name without extension; addHomeScreenArt appends .png and _p.png. It is read as
    // Latin-1.
    const char *name;
    Icon icon;
    QColor hue;
};

// The arming buttons. The program draws their text centred, so the state is
// shown by the plate colour and a signal lamp in the upper left corner.
enum class Arming { Idle, Active, Pending };

Recipe armingPlate(Arming state, bool pressed)
{
    // Captures by value because the recipe outlives this call; references to `state` and `pressed`
    // would dangle.
    return [=](QPainter &p, const QRectF &box) {
        PlateLook look;
        look.pressed = pressed;
        QColor lamp;
        switch (state) {
        case Arming::Idle:
            look.top = pressed ? theme::pressedTop : theme::plateTop;
            look.bottom = pressed ? theme::pressedBottom : theme::plateBottom;
            look.border = pressed ? theme::pressedBorder : theme::plateBorder;
            lamp = QColor(0x3b, 0x52, 0x70);
            break;
        case Arming::Active:
            look.top = pressed ? QColor(0x12, 0x5e, 0x48) : QColor(0x1a, 0x7a, 0x5c);
            look.bottom = pressed ? QColor(0x0b, 0x42, 0x33) : QColor(0x10, 0x55, 0x41);
            look.border = theme::good;
            // The pressed twin passes an invalid colour as its glow but keeps the border and lamp
            // of the state, so an active button still reads as active while held.
            look.glow = pressed ? QColor() : theme::good;
            lamp = QColor(0x6d, 0xf5, 0xaa);
            break;
        case Arming::Pending:
            look.top = pressed ? QColor(0x5a, 0x3e, 0x10) : QColor(0x74, 0x51, 0x16);
            look.bottom = pressed ? QColor(0x40, 0x2c, 0x0b) : QColor(0x52, 0x39, 0x0f);
            look.border = theme::warn;
            look.glow = pressed ? QColor() : theme::warn;
            lamp = QColor(0xff, 0xcc, 0x66);
            break;
        }
        drawPlate(p, box, look, 12);
        // The lamp is placed from the body, not from the whole box, so it stays with the plate if
        // the pressed body differs. Its centre is 13 right of and 12 below the corner; with radius
        // 3.6 it begins about 9 pixels in from the left.
        const QRectF body = plateBody(box, pressed);
        const QPointF at(body.left() + 13, body.top() + 12);
        if (state != Arming::Idle)
            drawHalo(p, at, 9, lamp, 0.9);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(QColor(0, 0, 0, 90), 1));
        p.setBrush(lamp);
        p.drawEllipse(at, 3.6, 3.6);
    };
}

// The information page: what the installation does, as a picture (the
// page has no texts of its own).
void paintInformationPage(QPainter &p, const QRectF &box)
{
    drawWindowBackground(p, box);
    drawTopBar(p, QRectF(0, 0, box.width(), home::topBarHeight));
    drawLogoMark(p, QRectF(16, 8, 32, 32));
    paintWordMark(p, QPointF(58, 6));

    // 60 + 680 + 60 makes the 800 pixels this page is registered with, so the card is centred only
    // at that width. The texts are placed from the card's edges and move with it.
    const QRectF card(60, 84, 680, 340);
    drawPanel(p, card, 20);
    p.setFont(theme::pictureFont(22));
    p.setPen(theme::ink);
    p.drawText(QRectF(card.left(), card.top() + 22, card.width(), 34), Qt::AlignCenter,
               QStringLiteral("Your home at a touch"));
    p.setFont(theme::pictureFont(13, false));
    p.setPen(theme::inkSoft);
    p.drawText(QRectF(card.left(), card.top() + 58, card.width(), 24), Qt::AlignCenter,
               QStringLiteral("Lights, curtains, appliances, security, cameras and music in one place"));

    const struct {
        Icon icon;
        QColor hue;
        const char *caption;
    } features[] = {{Icon::BulbOn, theme::hueLight, "Lighting"},   {Icon::Curtain, theme::hueCurtain, "Curtains"},
                    {Icon::Plug, theme::hueAppliance, "Appliances"}, {Icon::ShieldCheck, theme::hueSecurity, "Security"},
                    {Icon::Camera, theme::hueCamera, "Cameras"},   {Icon::Music, theme::hueMusic, "Music"}};
    // Six equal cells fill the card; the 6 here and in the loop must match the number of features.
    // A cell is 680 / 6, about 113.3 wide, and the + 0.5 picks its middle: the first centre is at
    // x 116.7, the last at 683.3, equally far from the card's edges.
    const qreal step = card.width() / 6;
    for (int i = 0; i < 6; ++i) {
        const QPointF centre(card.left() + step * (i + 0.5), card.top() + 170);
        drawHalo(p, centre, 42, features[i].hue, 0.8);
        drawIcon(p, features[i].icon, QRectF(centre.x() - 22, centre.y() - 22, 44, 44), theme::ink, 1.7);
        // The caption is exactly one cell wide, so neighbours touch but do not overlap. It starts
        // 44 below the centre, just clear of the halo's radius of 42.
        drawCaption(p, QRectF(centre.x() - step / 2, centre.y() + 44, step, 22),
                    QString::fromLatin1(features[i].caption), theme::ink, 13);
    }
    p.setFont(theme::pictureFont(11, false));
    p.setPen(theme::inkSoft);
    p.drawText(QRectF(card.left(), card.bottom() - 64, card.width(), 40), Qt::AlignCenter,
               QStringLiteral("Scenes and timers tie them together; alarms reach you by siren, call and text."));
}

} // namespace

void addHomeScreenArt(Catalogue &c)
{
    using namespace kit;
    c.add(QStringLiteral("mainbk.png"), {800, 480}, paintHomeBackground);

    const Tile tiles[] = {
        {"tile_light", Icon::BulbOn, theme::hueLight},       {"tile_curtain", Icon::Curtain, theme::hueCurtain},
        {"tile_appliance", Icon::Plug, theme::hueAppliance}, {"tile_scene", Icon::Scene, theme::hueScene},
        {"tile_music", Icon::Music, theme::hueMusic},        {"tile_camera", Icon::Camera, theme::hueCamera},
        {"tile_zone", Icon::ShieldCheck, theme::hueSecurity}, {"tile_alarmlog", Icon::Bell, theme::hueAlarm},
        {"tile_timer", Icon::Clock, theme::hueTime},         {"tile_system", Icon::Gear, theme::hueSystem},
    };
    const QSize tileSize(home::tileWidth, home::tileHeight);
    // These tiles have a normal and a pressed picture only, unlike the settings menu's, which also
    // get a disabled one.
    for (const Tile &t : tiles) {
        const QString name = QString::fromLatin1(t.name);
        c.add(name + QStringLiteral(".png"), tileSize, kit::haloTile(Face::Normal, t.icon, t.hue));
        c.add(name + QStringLiteral("_p.png"), tileSize, kit::haloTile(Face::Pressed, t.icon, t.hue));
    }

    // Arming pictures: door1 active, door2 in progress, door3 idle; the
    // second digit 2 is the pressed twin.
    const QSize armSize(home::armWidth, home::armHeight);
    c.add(QStringLiteral("door1.png"), armSize, armingPlate(Arming::Active, false));
    c.add(QStringLiteral("door12.png"), armSize, armingPlate(Arming::Active, true));
    c.add(QStringLiteral("door2.png"), armSize, armingPlate(Arming::Pending, false));
    c.add(QStringLiteral("door22.png"), armSize, armingPlate(Arming::Pending, true));
    c.add(QStringLiteral("door3.png"), armSize, armingPlate(Arming::Idle, false));
    c.add(QStringLiteral("door32.png"), armSize, armingPlate(Arming::Idle, true));

    // Exit: a red plate; the program writes "Exit" on it.
    c.add(QStringLiteral("exit.png"), {home::exitWidth, home::armHeight}, plainPlate(Face::Danger, 12));
    // Both exit pictures share the arming plates' height and their corner radius of 12, so the row
    // looks uniform.
    c.add(QStringLiteral("exit_p.png"), {home::exitWidth, home::armHeight}, plainPlate(Face::DangerPressed, 12));

    // Title bar tools: help page, event log, information page, notices.
    const QSize tool(40, 40);
    // addPushPair appends .png itself and calls the lambda once for each face, so names go in
    // without extension. The last number is the icon's share of the plate body and is chosen per
    // icon.
    addPushPair(c, QStringLiteral("tool_notice"), QStringLiteral("tool_notice_p"), tool,
                [](Face f) { return roundIcon(f, Icon::Bell, 0.52); });
    addPushPair(c, QStringLiteral("tool_help"), QStringLiteral("tool_help_p"), tool,
                [](Face f) { return roundIcon(f, Icon::Help, 0.56); });
    addPushPair(c, QStringLiteral("tool_log"), QStringLiteral("tool_log_p"), tool,
                [](Face f) { return roundIcon(f, Icon::Document, 0.52); });
    addPushPair(c, QStringLiteral("tool_info"), QStringLiteral("tool_info_p"), tool,
                [](Face f) { return roundIcon(f, Icon::Info, 0.56); });

    c.add(QStringLiteral("infobk.png"), {800, 480}, paintInformationPage);
    // A back button for windows whose code writes no "Back" on it.
    addPushPair(c, QStringLiteral("back"), QStringLiteral("back_p"), {56, 56},
                [](Face f) { return roundIcon(f, Icon::Back, 0.5); });
}

} // namespace art
