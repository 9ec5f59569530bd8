/*
 * Builds the settings menu from its skin and links each tile to the window it opens. The map
 * filled in registerCommands() is the centre: its names become entries of the command table, and
 * offers() looks in the same map to decide which tiles stay enabled. A click therefore runs from
 * the tile's name through the command table to an opener, which runs a modal window over the menu
 * with the shared client. The client is held through a guarded pointer and tested at each click,
 * because the menu may outlive it.
 */
#include "SysSet.h"

#include "HelpPage.h"
#include "ModalWindow.h"
#include "MyPushButton.h"
#include "Palette.h"
#include "config/AllSet.h"
#include "config/DeviceSet.h"
#include "config/Log.h"
#include "config/PhoneSet.h"
#include "config/RoomSet.h"
#include "config/SysDevice.h"
#include "link/Client.h"
#include "login/UserMa.h"
#include "security/AlarmSet.h"
#include "security/ControlSet.h"

namespace {

// The menu's tiles, in the order of the skin.
constexpr const char *kAreaTiles[] = {
    "videoset", "lightset", "curtainset", "eleset", "roomset", "log",
    "alarmset", "userma",   "phoneset",   "devset", "state",   "help",
};

} // namespace

// The order matters: tiles can be found only once the skin is loaded, and
// disableAreasWithoutWindow() asks offers(), which would answer no for every tile while m_areas is
// still empty.
CSysSet::CSysSet(QWidget *parent, CClient &link)
    : MyWidget(parent, QStringLiteral("sysset"))
    , m_link(&link)
{
    LoadSkin(QStringLiteral("./skin/sysma.xml"));
    setTexts();
    registerCommands();
    disableAreasWithoutWindow();
}

void CSysSet::setTexts()
{
    using home::ui::FontRole;
    const auto label = [](const char *control, const char *text) {
        return home::ui::TextEntry{.control = control, .text = text, .alignment = Qt::AlignCenter, .fitMargin = 4};
    };
    SetTexts({
        {.control = "reback", .text = QT_TR_NOOP("Back"), .colour = QColor(188, 188, 188)},
        {.control = "title", .text = QT_TR_NOOP("Settings")},
        label("label1", QT_TR_NOOP("System-set")),
        label("label2", QT_TR_NOOP("Lighting-set")),
        label("label3", QT_TR_NOOP("Curtain1-set")),
        label("label4", QT_TR_NOOP("Appliances-set")),
        label("label5", QT_TR_NOOP("Room1")),
        label("label6", QT_TR_NOOP("Log-set")),
        label("label7", QT_TR_NOOP("Defence zone")),
        label("label8", QT_TR_NOOP("User-set")),
        label("label9", QT_TR_NOOP("Communication")),
        label("label10", QT_TR_NOOP("Terminals")),
        label("label11", QT_TR_NOOP("Alarm manager")),
        label("label12", QT_TR_NOOP("help")),
    });
}

// The map's keys have to match the tiles' object names in the skin, since the name is what arrives
// as the command. An area added to the map gets its handler in the loop below without further
// work.
void CSysSet::registerCommands()
{
    // Each area joins here with the window it opens over the menu.
    m_areas = {
        {QStringLiteral("videoset"), [this] { home::ui::openModal<CAllSet>(this, *m_link); }},
        {QStringLiteral("lightset"), [this] { home::ui::openModal<CDeviceSet>(this, *m_link, CDeviceSet::Lights); }},
        {QStringLiteral("curtainset"),
         [this] { home::ui::openModal<CDeviceSet>(this, *m_link, CDeviceSet::Curtains); }},
        {QStringLiteral("eleset"), [this] { home::ui::openModal<CDeviceSet>(this, *m_link, CDeviceSet::Appliances); }},
        {QStringLiteral("roomset"), [this] { home::ui::openModal<CRoomSet>(this, *m_link); }},
        {QStringLiteral("state"), [this] { home::ui::openModal<CControlSet>(this, *m_link); }},
        {QStringLiteral("alarmset"), [this] { home::ui::openModal<CAlarmSet>(this, *m_link); }},
        {QStringLiteral("userma"), [this] { home::ui::openModal<CUserMa>(this, *m_link); }},
        {QStringLiteral("log"), [this] { home::ui::openModal<CLog>(this, *m_link); }},
        {QStringLiteral("phoneset"), [this] { home::ui::openModal<CPhoneSet>(this, *m_link); }},
        {QStringLiteral("devset"), [this] { home::ui::openModal<CSysDevice>(this, *m_link); }},
        {QStringLiteral("help"), [this] { openHelp(); }},
    };
    home::ui::CommandTable &table = commands();
    table.on("reback", [this] { hide(); });
    for (const auto &[name, open] : m_areas) {
        // The handler keeps its own copy of the opener, so it does not refer to the loop variable
        // or to the map entry. The test of m_link happens at the click, not here, because the
        // openers dereference it.
        const std::function<void()> opener = open;
        table.on(name, [this, opener](int) {
            if (m_link)
                opener();
        });
    }
}

bool CSysSet::offers(const QString &command) const
{
    return m_areas.count(command) != 0;
}

void CSysSet::disableAreasWithoutWindow()
{
    // A name in kAreaTiles that has no entry in m_areas is greyed out here; a skin that lacks the
    // tile is simply passed over.
    for (const char *tile : kAreaTiles) {
        if (offers(QLatin1String(tile)))
            continue;
        if (auto *button = findChild<MyPushButton *>(QLatin1String(tile))) {
            // The tile's faint look sits beside its picture, with "_d".
            QString faint = button->ImagePath(MyPushButton::NormalPicture);
            // A picture "x.png" gives "x_d.png". A path without ".png" comes through unchanged, so
            // the disabled tile would then look like the enabled one.
            faint.replace(QStringLiteral(".png"), QStringLiteral("_d.png"), Qt::CaseInsensitive);
            button->SetImage(MyPushButton::DisabledPicture, faint);
            button->SetEnable(false);
        }
    }
}

void CSysSet::openHelp()
{
    if (m_link)
        home::ui::openHelpPage(m_link->programDirectory());
}
