#include "SceneSet.h"

#include "Fonts.h"
#include "MyPushButton.h"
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

CSceneSet::CSceneSet(QWidget *parent, int sceneId)
    : MyWidget(parent, QStringLiteral("sceneset"))
    , m_sceneId(sceneId)
    , m_scene(newScene())
{
    LoadSkin(QStringLiteral("./skin/sceneset.xml"));
    m_nameEdit = findChild<QLineEdit *>(QStringLiteral("name"));
    if (!m_nameEdit) {
        m_nameEdit = new QLineEdit(this);
        m_nameEdit->setObjectName(QStringLiteral("name"));
    }
    if (const wire::SceneRecord *stored = CClient::Instance()->mirror().scenes.find(sceneId)) {
        m_scene = *stored;
        m_existing = true;
        m_nameEdit->setText(wire::readText(m_scene.name));
    }
    setTexts();
    makeRows();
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
    struct Text
    {
        const char *control;
        QString text;
    };
    const Text buttons[] = {{"light", tr("Lighting_scene", "sceneset")},
                            {"curtain", tr("Curtain_scene", "sceneset")},
                            {"ele", tr("Electrical")},
                            {"alarm", tr("Alarm_scene", "sceneset")},
                            {"reback", tr("Back")}};
    const QFont buttonFont = home::ui::Fonts::button();
    for (const Text &t : buttons) {
        if (auto *button = findChild<MyPushButton *>(QLatin1String(t.control))) {
            button->setFont(home::ui::Fonts::fittingWidth(buttonFont, t.text, button->width() - 8));
            button->SetText(t.text);
            button->SetTextColor(Qt::white);
        }
    }
    const Text labels[] = {{"label1", tr("Scene Name:")}, {"label2", tr("ON-light")}, {"label3", tr("OFF-light")},
                           {"label4", tr("ON-light")},    {"label5", tr("OFF-light")}};
    const QFont labelFont = home::ui::Fonts::buttonAtAppSize();
    for (const Text &t : labels) {
        if (auto *label = findChild<QLabel *>(QLatin1String(t.control))) {
            label->setFont(home::ui::Fonts::fittingWidth(labelFont, t.text, label->width()));
            label->setText(t.text);
            if (t.control != labels[0].control) // the column heads stand over the boxes
                label->setAlignment(Qt::AlignCenter);
        }
    }
    if (auto *title = findChild<QLabel *>(QStringLiteral("labelname")))
        title->setFont(home::ui::Fonts::make("buttonfont", kTitlePointSize));
}

void CSceneSet::makeRows()
{
    home::ui::StateRowLayout layout;
    layout.labelFont = home::ui::Fonts::make("buttonfont", kRowLabelPointSize);
    layout.labelStyle = QStringLiteral("color:#ffffff;");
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

home::ui::StateRowGrid::Row CSceneSet::rowFor(int number) const
{
    static const char *const prefixes[] = {QT_TR_NOOP("Light_base "), QT_TR_NOOP("Curtain_base "),
                                           QT_TR_NOOP("Electrical_base "), QT_TR_NOOP("Alarm_scene")};
    home::ui::StateRowGrid::Row row;
    row.name = tr(prefixes[m_category]) + QString::number(number + 1);
    row.position = tr("Disable");

    const home::Mirror &mirror = CClient::Instance()->mirror();
    if (m_category == Zones) {
        const wire::ZoneRecord *zone = mirror.zones.find(number);
        if (!zone)
            return row;
        row.position = wire::readText(zone->name);
    } else {
        const wire::DeviceRecord *device = mirror.devices.find(m_category * 1000 + number);
        if (!device)
            return row;
        bool isNumber = false;
        const int roomId = wire::readText(device->room).toInt(&isNumber);
        const wire::RoomRecord *room = isNumber ? mirror.rooms.find(roomId) : nullptr;
        row.position = (room ? wire::readText(room->name) : QString()) + wire::readText(device->name);
    }
    // The last byte of each state string ends it; a number without a place
    // in the string (zone 63) cannot be set.
    const std::span<const char> string = states(m_category);
    row.settable = number + 1 < static_cast<int>(string.size());
    row.state = row.settable ? string[number] : '\0';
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
            button->SetImageIndex(c == m_category ? 1 : 0);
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
    const wire::MessageType type = m_existing ? wire::MessageType::SceneModify : wire::MessageType::SceneAdd;
    CClient::Instance()->Send(wire::makeSceneMessage(type, m_scene, m_sceneId));
    close();
}

void CSceneSet::OnCommand(const QString &name, int value)
{
    for (int c = Lights; c <= Zones; ++c) {
        if (name == QLatin1String(kCategoryButtons[c])) {
            selectCategory(c);
            return;
        }
    }
    if (name == QLatin1String("reback")) {
        sendAndClose();
    } else if (name == QLatin1String("leftpage")) {
        if (m_pager.back())
            drawPage();
    } else if (name == QLatin1String("rightpage")) {
        if (m_pager.forward(m_category == Zones ? LastZonePage : LastDevicePage))
            drawPage();
    } else if (const auto change = m_rows->click(name, value)) {
        const std::span<char> string = states(m_category);
        const int position = m_pager.indexOf(change->row);
        if (position + 1 < static_cast<int>(string.size()))
            string[position] = change->state;
    }
}
