#include "SceneSet.h"

#include "Controls.h"
#include "Fonts.h"
#include "MyPushButton.h"
#include "Palette.h"
#include "commands/HomeControl.h"
#include "link/Client.h"
#include "wire/Messages.h"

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
    if (const wire::SceneRecord *stored = m_link.mirror().scenes.find(sceneId)) {
        m_scene = *stored;
        m_existing = true;
        m_nameEdit->setText(wire::readText(m_scene.name));
    }
    setTexts();
    makeRows();
    registerCommands();
    drawPage();
}

CSceneSet::~CSceneSet() = default;

wire::SceneRecord CSceneSet::newScene()
{
    wire::SceneRecord scene{};
    wire::fillStates(scene.lights, wire::kStateKeep);
    wire::fillStates(scene.curtains, wire::kStateKeep);
    wire::fillStates(scene.appliances, wire::kStateKeep);
    wire::fillStates(scene.zones, wire::kStateKeep);
    return scene;
}

void CSceneSet::setTexts()
{
    using home::ui::FontRole;
    constexpr int margin = 8;
    const QColor white = home::ui::palette::kOnDark;
    // The column heads stand over the boxes.
    constexpr Qt::Alignment head = Qt::AlignCenter;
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
        // The title shows the current category's name (markCategory).
        {.control = "labelname", .pointSize = kTitlePointSize},
    });
}

void CSceneSet::registerCommands()
{
    home::ui::CommandTable &table = commands();
    for (int c = Lights; c <= Zones; ++c)
        table.on(kCategoryButtons[c], [this, c] { selectCategory(c); });
    table.on("reback", [this] { sendAndClose(); });
    table.onPaging(m_pager, [this] { return m_category == Zones ? LastZonePage : LastDevicePage; },
                   [this] { drawPage(); });
    table.onMatch([this](const QString &name, int value) {
        const auto change = m_rows->click(name, value);
        if (change)
            storeClick(*change);
        return change.has_value();
    });
}

void CSceneSet::makeRows()
{
    home::ui::StateRowLayout layout;
    layout.labelFont = home::ui::Fonts::make("buttonfont", kRowLabelPointSize);
    layout.labelStyle = home::ui::palette::textSheet(home::ui::palette::kOnDark);
    for (int c = Lights; c <= Zones; ++c) {
        const int lastPage = c == Zones ? LastZonePage : LastDevicePage;
        layout.nameSamples << rowName(c, (lastPage + 1) * home::ui::StateRowGrid::kRows - 1);
    }
    m_rows = std::make_unique<home::ui::StateRowGrid>(this, layout);
}

std::span<char> CSceneSet::states(int category)
{
    switch (category) {
    case Lights: return m_scene.lights;
    case Curtains: return m_scene.curtains;
    case Appliances: return m_scene.appliances;
    default: return m_scene.zones;
    }
}

std::span<const char> CSceneSet::states(int category) const
{
    return const_cast<CSceneSet *>(this)->states(category);
}

QString CSceneSet::rowName(int category, int number)
{
    static const char *const prefixes[] = {QT_TR_NOOP("Light_base "), QT_TR_NOOP("Curtain_base "),
                                           QT_TR_NOOP("Electrical_base "), QT_TR_NOOP("Alarm_scene")};
    return tr(prefixes[category]) + QString::number(number + 1);
}

home::ui::StateRowGrid::Row CSceneSet::rowFor(int number) const
{
    home::ui::StateRowGrid::Row row;
    row.name = rowName(m_category, number);
    row.position = tr("Disable");

    const home::Mirror &mirror = m_link.mirror();
    if (m_category == Zones) {
        const wire::ZoneRecord *zone = mirror.zones.find(number);
        if (!zone)
            return row;
        row.position = wire::readText(zone->name);
    } else {
        const std::optional<QString> place = mirror.devicePlace(m_category * 1000 + number);
        if (!place)
            return row;
        row.position = *place;
    }
    // A number without a place in the state string (zone 63) cannot be set.
    row.takeState(states(m_category), number);
    return row;
}

void CSceneSet::drawPage()
{
    for (int r = 0; r < home::ui::StateRowGrid::kRows; ++r)
        m_rows->showRow(r, rowFor(m_pager.indexOf(r)));
    markCategory();
}

void CSceneSet::markCategory()
{
    // The current category's button keeps its selected look.
    for (int c = Lights; c <= Zones; ++c) {
        if (auto *button = findChild<MyPushButton *>(QLatin1String(kCategoryButtons[c])))
            button->SetImageIndex(c == m_category ? MyPushButton::PressedPicture : MyPushButton::NormalPicture);
    }
    if (auto *title = findChild<QLabel *>(QStringLiteral("labelname"))) {
        if (auto *button = findChild<MyPushButton *>(QLatin1String(kCategoryButtons[m_category])))
            title->setText(button->Text());
    }
}

void CSceneSet::selectCategory(int category)
{
    if (category != m_category) {
        m_category = category;
        m_pager.reset();
        drawPage();
    }
    markCategory();
}

void CSceneSet::sendAndClose()
{
    // The name field keeps 19 bytes and its zero: a longer name is cut at a
    // character boundary.
    wire::writeText(m_scene.name, m_nameEdit->text());
    home::HomeControl(m_link).saveScene(m_sceneId, m_scene, !m_existing);
    close();
}

void CSceneSet::storeClick(const home::ui::StateRowGrid::Change &change)
{
    const std::span<char> string = states(m_category);
    const int position = m_pager.indexOf(change.row);
    if (position + 1 < static_cast<int>(string.size()))
        string[position] = change.state;
}
