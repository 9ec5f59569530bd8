/*
 * Edits one scene, stored or new, as a name and rows of device and zone states. The constructor
 * fills m_scene, the working copy; the StateRowEditor then draws the rows and gets their names and
 * states through callbacks into this window. The mirror is only read, for the stored scene and for
 * the places of devices and zones. The "reback" command takes the name from its field, sends the
 * whole scene and closes the window.
 */
#include "SceneSet.h"

#include "Controls.h"
#include "Fonts.h"
#include "MyPushButton.h"
#include "Palette.h"
#include "commands/HomeControl.h"
#include "link/Client.h"

#include <QLabel>
#include <QLineEdit>

namespace {

// Category buttons in category order.
const char *const kCategoryButtons[] = {"light", "curtain", "ele", "alarm"};

constexpr int kRowLabelPointSize = 11;
constexpr int kTitlePointSize = 14;

} // namespace

CSceneSet::CSceneSet(QWidget *parent, CClient &link, int sceneId)
    : MyWidget(parent, QStringLiteral("sceneset"))
    , m_link(link)
    , m_sceneId(sceneId)
    , m_scene(newScene())
{
    LoadSkin(QStringLiteral("./skin/sceneset.xml"));
    m_nameEdit = home::ui::controlOrStandIn<QLineEdit>(this, "name");
    // An id found in the mirror means editing a stored scene; otherwise the blank one from
    // newScene stays. The record is copied, so edits do not touch the mirror and the pointer is
    // not needed afterwards.
    if (const home::Scene *stored = m_link.mirror().scenes.find(sceneId)) {
        m_scene = *stored;
        m_existing = true;
        m_nameEdit->setText(m_scene.name());
    }
    setTexts();
    // makeRows creates m_rows, which registerCommands and draw both use, so it has to come before
    // them. Drawing also needs m_scene filled, since the rows show its states.
    makeRows();
    registerCommands();
    m_rows->draw();
}

// Defaulted here, where StateRowEditor is a complete type, as destroying m_rows requires.
CSceneSet::~CSceneSet() = default;

home::Scene CSceneSet::newScene()
{
    return home::Scene::made();
}

void CSceneSet::setTexts()
{
    using home::ui::FontRole;
    constexpr int margin = 8;
    const QColor white = home::ui::palette::kOnDark;
    // The column heads stand over the boxes.
    constexpr Qt::Alignment head = Qt::AlignCenter;
    // Qt finds a translation by source text and disambiguation together, so both parts are kept
    // and handed on to SetTexts. Without the comment "sceneset" these three entries would not be
    // found.
    static const home::ui::SourceText lights = QT_TRANSLATE_NOOP3("CSceneSet", "Lighting_scene", "sceneset");
    static const home::ui::SourceText curtains = QT_TRANSLATE_NOOP3("CSceneSet", "Curtain_scene", "sceneset");
    static const home::ui::SourceText zones = QT_TRANSLATE_NOOP3("CSceneSet", "Alarm_scene", "sceneset");
    SetTexts({
        {.control = "light", .text = lights.source, .disambiguation = lights.comment, .colour = white, .fitMargin = margin},
        {.control = "curtain", .text = curtains.source, .disambiguation = curtains.comment, .colour = white, .fitMargin = margin},
        {.control = "ele", .text = QT_TR_NOOP("Electrical"), .colour = white, .fitMargin = margin},
        {.control = "alarm", .text = zones.source, .disambiguation = zones.comment, .colour = white, .fitMargin = margin},
        {.control = "reback", .text = QT_TR_NOOP("Back"), .colour = white, .fitMargin = margin},
        {.control = "label1", .text = QT_TR_NOOP("Scene Name:"), .font = FontRole::ButtonAtAppSize, .fitMargin = 0},
        {.control = "label2", .text = QT_TR_NOOP("ON-light"), .font = FontRole::ButtonAtAppSize, .alignment = head, .fitMargin = 0},
        {.control = "label3", .text = QT_TR_NOOP("OFF-light"), .font = FontRole::ButtonAtAppSize, .alignment = head, .fitMargin = 0},
        {.control = "label4", .text = QT_TR_NOOP("ON-light"), .font = FontRole::ButtonAtAppSize, .alignment = head, .fitMargin = 0},
        {.control = "label5", .text = QT_TR_NOOP("OFF-light"), .font = FontRole::ButtonAtAppSize, .alignment = head, .fitMargin = 0},
        // The title shows the current category's name.
        {.control = "labelname", .pointSize = kTitlePointSize},
    });
}

void CSceneSet::registerCommands()
{
    home::ui::CommandTable &table = commands();
    m_rows->registerCommands(table);
    table.on("reback", [this] { sendAndClose(); });
}

void CSceneSet::makeRows()
{
    home::ui::StateRowLayout layout;
    layout.labelFont = home::ui::Fonts::make("buttonfont", kRowLabelPointSize);
    layout.labelStyle = home::ui::palette::textSheet(home::ui::palette::kOnDark);
    home::ui::StateRowEditor::Setup setup;
    // A button's position in this list is its category number, so the list must keep the same
    // order as the prefixes in rowName and the rows of home::Scene.
    setup.categoryButtons.assign(std::begin(kCategoryButtons), std::end(kCategoryButtons));
    setup.lastPage = [](int category) { return category == Zones ? LastZonePage : LastDevicePage; };
    setup.row = [this](int category, int number) { return rowFor(category, number); };
    // The states are asked for by category at each call, from the working copy. The cast relies on
    // category numbers and home::Scene::Row values agreeing.
    setup.states = [this](int category) { return m_scene.states(static_cast<home::Scene::Row>(category)); };
    m_rows = std::make_unique<home::ui::StateRowEditor>(this, layout, std::move(setup));
}

QString CSceneSet::rowName(int category, int number)
{
    static const char *const prefixes[] = {QT_TR_NOOP("Light_base "), QT_TR_NOOP("Curtain_base "),
                                           QT_TR_NOOP("Electrical_base "), QT_TR_NOOP("Alarm_scene")};
    // Numbers count from 0 inside and from 1 on screen: category 1, number 4 gives the curtain
    // prefix followed by 5. The category indexes the array unchecked and must be 0 to 3.
    return tr(prefixes[category]) + QString::number(number + 1);
}

home::ui::StateRowGrid::Row CSceneSet::rowFor(int category, int number) const
{
    home::ui::StateRowGrid::Row row;
    row.name = rowName(category, number);
    // This text stays when the mirror knows no such zone or device; the early returns below then
    // leave the row without being marked settable.
    row.position = tr("Disable");

    const home::Mirror &mirror = m_link.mirror();
    if (category == Zones) {
        const home::Zone *zone = mirror.zones.find(number);
        if (!zone)
            return row;
        row.position = zone->name();
    } else {
        // The test is for a missing device, not for an empty text: a device whose place is empty
        // still gets a settable row.
        const std::optional<QString> place = mirror.devicePlace(home::deviceKey(category, number));
        if (!place)
            return row;
        row.position = *place;
    }
    // A number without a place in the state row (zone 63) cannot be set.
    row.settable = true;
    return row;
}

void CSceneSet::sendAndClose()
{
    // The name field keeps 19 bytes and its zero: a longer name is cut at a
    // character boundary.
    m_scene.setName(m_nameEdit->text());
    // Sent on each "reback", whether or not anything was changed. The last argument tells a new
    // scene from a stored one, as decided once in the constructor.
    home::HomeControl(m_link).saveScene(m_sceneId, m_scene, !m_existing);
    close();
}
