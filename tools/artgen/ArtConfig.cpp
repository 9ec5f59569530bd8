// The settings menu and the system settings (their backgrounds and the
// menu's tiles: normal, pressed, and disabled for an area without a window),
// and the lock screen's background.
//
// Geometry follows data/skin/sysma.xml and data/skin/sysset.xml.
#include "ArtKit.h"
#include "Theme.h"

#include <QPainter>

namespace art {

namespace {

constexpr qreal kTitleBarHeight = 46;

void paintTitleMark(QPainter &p)
{
    kit::drawTitleMark(p, QPointF(34, kTitleBarHeight / 2), 20, Icon::Gear, theme::hueSystem, 0.6);
}

void paintMenu(QPainter &p, const QRectF &box)
{
    drawWindowBackground(p, box);
    drawTopBar(p, QRectF(0, 0, box.width(), kTitleBarHeight));
    paintTitleMark(p);
    drawPanel(p, QRectF(10, 60, 780, 322), 16);
}

void paintSystemSettings(QPainter &p, const QRectF &box)
{
    drawWindowBackground(p, box);
    drawTopBar(p, QRectF(0, 0, box.width(), kTitleBarHeight));
    paintTitleMark(p);
    // Information and account (left), alarm timing and backup (right), the
    // zone row across the bottom.
    drawPanel(p, QRectF(14, 48, 386, 286), 14);
    drawPanel(p, QRectF(404, 48, 382, 282), 14);
    drawPanel(p, QRectF(14, 334, 772, 78), 14);
}

// The lock screen: the window background, a lock on a halo above the clock
// the program writes, and a faint band under the date and arming lines.
void paintLockScreen(QPainter &p, const QRectF &box)
{
    drawWindowBackground(p, box);
    const QPointF mark(box.center().x(), box.height() * 0.11);
    drawHalo(p, mark, 34, theme::accent, 0.55);
    drawIcon(p, Icon::Lock, QRectF(mark.x() - 18, mark.y() - 18, 36, 36), theme::ink, 1.8);
    QColor band = theme::panel;
    band.setAlpha(150);
    p.setPen(Qt::NoPen);
    p.setBrush(band);
    p.setRenderHint(QPainter::Antialiasing);
    p.drawRoundedRect(QRectF(box.width() * 0.15, box.height() * 0.43, box.width() * 0.7, box.height() * 0.23), 18, 18);
}

} // namespace

void addConfigArt(Catalogue &c)
{
    c.add(QStringLiteral("lockbk.png"), {800, 480}, paintLockScreen);
    c.add(QStringLiteral("sysmabk.png"), {800, 480}, paintMenu);
    c.add(QStringLiteral("syssetbk.png"), {800, 480}, paintSystemSettings);

    const struct
    {
        const char *name;
        Icon icon;
        QColor hue;
    } tiles[] = {
        {"set_system", Icon::Gear, theme::hueSystem},       {"set_light", Icon::BulbOn, theme::hueLight},
        {"set_curtain", Icon::Curtain, theme::hueCurtain},  {"set_appliance", Icon::Plug, theme::hueAppliance},
        {"set_room", Icon::Home, theme::hueScene},           {"set_log", Icon::Document, theme::hueSystem},
        {"set_zone", Icon::ShieldCheck, theme::hueSecurity}, {"set_user", Icon::Users, theme::hueMusic},
        {"set_phone", Icon::Phone, theme::hueTime},          {"set_terminal", Icon::Network, theme::hueCamera},
        {"set_remote", Icon::Remote, theme::hueAlarm},       {"set_help", Icon::Help, theme::hueSystem},
    };
    const QSize tile(116, 96);
    for (const auto &t : tiles) {
        const QString name = QLatin1String(t.name);
        c.add(name + QStringLiteral(".png"), tile, kit::haloTile(Face::Normal, t.icon, t.hue));
        c.add(name + QStringLiteral("_p.png"), tile, kit::haloTile(Face::Pressed, t.icon, t.hue));
        c.add(name + QStringLiteral("_d.png"), tile, kit::haloTile(Face::Disabled, t.icon, t.hue));
    }
}

} // namespace art
