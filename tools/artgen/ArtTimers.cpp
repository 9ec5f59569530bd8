// The timer menu and the timer editor: their backgrounds, the menu's five
// tiles, and the editor's hour and minute displays, step buttons, action
// buttons, weekday toggles, zone group buttons and commands. The target chips
// (device.png ...) and the time cells (time.png, time2.png) come from the
// room family; page arrows and the Back plate from the framework.
//
// Geometry follows data/skin/timeauto.xml and the editor skins
// (lightauto.xml, curtainauto.xml, eleauto.xml, alarmauto.xml,
// sceneauto.xml): target chips 60 x 49 from x 179, 66 apart, at y 36; time
// cells 105 x 113 from x 50, 119 apart, at y 263.
#include "ArtKit.h"
#include "Theme.h"

#include <QPainter>

namespace art {

namespace {

const QRectF kCommandPanel(12, 392, 776, 78);

// The title mark: an icon on its hue.
void paintTitleMark(QPainter &p, QPointF centre, Icon icon, QColor hue)
{
    kit::drawTitleMark(p, centre, 22, icon, hue);
}

// The editor's mark: the category's icon with a small clock badge that tells
// the timer editor from the category's own window.
void paintEditorMark(QPainter &p, QPointF centre, Icon icon, QColor hue)
{
    paintTitleMark(p, centre, icon, hue);
    const QPointF badge = centre + QPointF(15, 13);
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(theme::bgTop, 2));
    p.setBrush(theme::hueTime);
    p.drawEllipse(badge, 9, 9);
    p.restore();
    drawIcon(p, Icon::Clock, QRectF(badge.x() - 7, badge.y() - 7, 14, 14), theme::inkDark, 2.4);
}

// ---- the timer menu ----

void paintTimerMenu(QPainter &p, const QRectF &box)
{
    drawWindowBackground(p, box);
    drawTopBar(p, QRectF(0, 0, box.width(), 52));
    paintTitleMark(p, QPointF(36, 26), Icon::Timer, theme::hueTime);
    drawPanel(p, kCommandPanel, 16);
}

// A menu tile: the category's badge at the left end; the program writes the
// caption across the middle.
Recipe menuTile(Face face, Icon icon, QColor hue)
{
    return [=](QPainter &p, const QRectF &box) {
        drawPlate(p, box, face, 16);
        const QRectF body = plateBody(box, isPressedLook(face));
        const QPointF centre(body.left() + 44, body.center().y());
        drawHalo(p, centre, 30, hue, isPressedLook(face) ? 0.95 : 0.7);
        drawIcon(p, icon, QRectF(centre.x() - 19, centre.y() - 19, 38, 38), theme::ink, 1.8);
        // A quiet clock mark at the right end.
        drawIcon(p, Icon::Clock, QRectF(body.right() - 40, body.center().y() - 12, 24, 24),
                 isPressedLook(face) ? theme::ink : theme::inkSoft, 1.8);
    };
}

// ---- the timer editor ----

struct EditorLook
{
    Icon icon;
    QColor hue;
    bool zones; // the two group buttons take the target band and the name row
};

// Bands from the top: targets (0..92), the target's name and place
// (96..132), the hour, minute and action controls (138..248), the time
// cells (256..382) and the weekdays with the commands (392..470).
Recipe timerEditor(EditorLook look)
{
    return [=](QPainter &p, const QRectF &box) {
        drawWindowBackground(p, box);
        drawTopBar(p, QRectF(0, 0, box.width(), look.zones ? 130 : 92));
        paintEditorMark(p, QPointF(50, 60), look.icon, look.hue);
        drawPanel(p, QRectF(12, 138, 776, 110), 16);
        // Behind the time cells, with a little room around them.
        drawWell(p, QRectF(40, 255, 720, 129), 16);
        drawPanel(p, kCommandPanel, 16);
        // A hairline between the weekdays and the commands.
        QColor line = theme::panelBorder;
        line.setAlpha(200);
        p.fillRect(QRectF(508, 402, 1, 58), line);
        p.fillRect(QRectF(488, 148, 1, 90), line);
    };
}

// The hour and minute displays: a light face for the dark digits the
// program writes; the one being adjusted glows.
Recipe digitDisplay(bool adjusting)
{
    return [=](QPainter &p, const QRectF &box) {
        PlateLook look;
        if (adjusting) {
            look.top = theme::brightTop;
            look.bottom = theme::brightBottom;
            look.border = QColor(0xd8, 0xfb, 0xff);
            look.glow = theme::accent;
        } else {
            look.top = QColor(0xe4, 0xec, 0xf3);
            look.bottom = QColor(0xb9, 0xc8, 0xd6);
            look.border = QColor(0x8d, 0xa3, 0xb8);
        }
        drawPlate(p, box, look, 12);
    };
}

// A weekday toggle: an empty ring, or a lit check.
Recipe dayToggle(bool on)
{
    return [=](QPainter &p, const QRectF &box) {
        drawPlate(p, box, on ? Face::Selected : Face::Normal, 10);
        const QRectF body = plateBody(box, false);
        const qreal side = qMin(body.width(), body.height()) * 0.5;
        const QRectF mark(body.center().x() - side / 2, body.center().y() - side / 2, side, side);
        p.save();
        p.setRenderHint(QPainter::Antialiasing);
        if (on) {
            p.setPen(Qt::NoPen);
            p.setBrush(theme::good);
            p.drawEllipse(mark);
            drawIcon(p, Icon::Check, mark.adjusted(4, 4, -4, -4), theme::inkDark, 3.2);
        } else {
            p.setPen(QPen(theme::inkSoft, 2));
            p.setBrush(Qt::NoBrush);
            p.drawEllipse(mark.adjusted(1, 1, -1, -1));
        }
        p.restore();
    };
}

// An action button: the category's on or off icon; picture 1 marks the
// action of the selected cell.
Recipe actionButton(Face face, Icon icon, QColor lamp)
{
    return [=](QPainter &p, const QRectF &box) {
        drawPlate(p, box, face, 12);
        const QRectF body = plateBody(box, isPressedLook(face));
        const QPointF centre = body.center();
        if (face == Face::Selected)
            drawHalo(p, centre, 26, lamp, 0.9);
        drawIcon(p, icon, QRectF(centre.x() - 17, centre.y() - 17, 34, 34), inkFor(face), 1.9);
    };
}

// A zone group button: the group's icon at the left end; the program writes
// the caption across the middle.
Recipe groupButton(Face face, Icon icon)
{
    return [=](QPainter &p, const QRectF &box) {
        drawPlate(p, box, face, 14);
        const QRectF body = plateBody(box, isPressedLook(face));
        const QPointF centre(body.left() + 26, body.center().y());
        drawHalo(p, centre, 18, theme::hueSecurity, face == Face::Normal ? 0.45 : 0.9);
        drawIcon(p, icon, QRectF(centre.x() - 14, centre.y() - 14, 28, 28), theme::ink, 1.9);
    };
}

} // namespace

void addTimerArt(Catalogue &c)
{
    using namespace kit;

    // The timer menu (data/skin/timeauto.xml).
    c.add(QStringLiteral("timeautobk.png"), {800, 480}, paintTimerMenu);
    struct Tile
    {
        const char *name;
        Icon icon;
        QColor hue;
    };
    const QSize tile(350, 96);
    for (const Tile &t : {Tile{"light", Icon::BulbOn, theme::hueLight}, Tile{"curtain", Icon::Curtain, theme::hueCurtain},
                          Tile{"ele", Icon::Plug, theme::hueAppliance}, Tile{"alarm", Icon::Shield, theme::hueSecurity},
                          Tile{"scene", Icon::Scene, theme::hueScene}}) {
        const QString base = QStringLiteral("timetile_") + QLatin1String(t.name);
        c.add(base + QStringLiteral(".png"), tile, menuTile(Face::Normal, t.icon, t.hue));
        c.add(base + QStringLiteral("_p.png"), tile, menuTile(Face::Pressed, t.icon, t.hue));
    }

    // The editor's backgrounds, one per category.
    c.add(QStringLiteral("lightautobk.png"), {800, 480}, timerEditor({Icon::BulbOn, theme::hueLight, false}));
    c.add(QStringLiteral("curtainautobk.png"), {800, 480}, timerEditor({Icon::Curtain, theme::hueCurtain, false}));
    c.add(QStringLiteral("eleautobk.png"), {800, 480}, timerEditor({Icon::Plug, theme::hueAppliance, false}));
    c.add(QStringLiteral("alarmautobk.png"), {800, 480}, timerEditor({Icon::Shield, theme::hueSecurity, true}));
    c.add(QStringLiteral("sceneautobk.png"), {800, 480}, timerEditor({Icon::Scene, theme::hueScene, false}));

    // Hour and minute: the display being adjusted is picture 1.
    const QSize display(110, 64);
    c.add(QStringLiteral("autodigit.png"), display, digitDisplay(false));
    c.add(QStringLiteral("autodigit2.png"), display, digitDisplay(true));

    // Step buttons (held down they repeat).
    const QSize step(84, 64);
    addPushPair(c, QStringLiteral("autosub"), QStringLiteral("autosub2"), step,
                [](Face f) { return iconPlate(f, Icon::Minus, 12, 0.5); });
    addPushPair(c, QStringLiteral("autoadd"), QStringLiteral("autoadd2"), step,
                [](Face f) { return iconPlate(f, Icon::Plus, 12, 0.5); });

    // The on and off actions of each kind of target.
    struct Action
    {
        const char *kind;
        Icon on;
        Icon off;
    };
    const QSize action(86, 64);
    for (const Action &a : {Action{"light", Icon::BulbOn, Icon::Bulb},
                            Action{"curtain", Icon::CurtainOpen, Icon::CurtainClosed},
                            Action{"ele", Icon::Power, Icon::Power}, Action{"alarm", Icon::ShieldCheck, Icon::Shield}}) {
        const QString kind = QLatin1String(a.kind);
        c.add(QStringLiteral("autoon_") + kind + QStringLiteral(".png"), action, actionButton(Face::Normal, a.on, theme::good));
        c.add(QStringLiteral("autoon_") + kind + QStringLiteral("2.png"), action, actionButton(Face::Selected, a.on, theme::good));
        c.add(QStringLiteral("autooff_") + kind + QStringLiteral(".png"), action, actionButton(Face::Normal, a.off, theme::danger));
        c.add(QStringLiteral("autooff_") + kind + QStringLiteral("2.png"), action, actionButton(Face::Selected, a.off, theme::danger));
    }

    // Clearing the selected cell.
    addPushPair(c, QStringLiteral("autodelete"), QStringLiteral("autodelete2"), action,
                [](Face f) { return plainPlate(f, 12); });

    // Weekdays and every day.
    c.add(QStringLiteral("autoday.png"), {50, 48}, dayToggle(false));
    c.add(QStringLiteral("autoday2.png"), {50, 48}, dayToggle(true));
    c.add(QStringLiteral("autodayall.png"), {84, 48}, dayToggle(false));
    c.add(QStringLiteral("autodayall2.png"), {84, 48}, dayToggle(true));

    // Save, and forget the pending change.
    const QSize command(92, 44);
    c.add(QStringLiteral("autook.png"), command, plainPlate(Face::Accent, 10));
    c.add(QStringLiteral("autook2.png"), command, plainPlate(Face::AccentPressed, 10));
    addPushPair(c, QStringLiteral("autocancel"), QStringLiteral("autocancel2"), {52, 44},
                [](Face f) { return iconPlate(f, Icon::Cross, 10, 0.5); });

    // The defence zones' indoor and outdoor groups.
    const QSize group(310, 78);
    c.add(QStringLiteral("autoindoor.png"), group, groupButton(Face::Normal, Icon::House));
    c.add(QStringLiteral("autoindoor2.png"), group, groupButton(Face::Selected, Icon::House));
    c.add(QStringLiteral("autooutdoor.png"), group, groupButton(Face::Normal, Icon::Tree));
    c.add(QStringLiteral("autooutdoor2.png"), group, groupButton(Face::Selected, Icon::Tree));
}

} // namespace art
