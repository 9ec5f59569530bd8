#include "AlarmBind.h"

#include "Fonts.h"
#include "MyPushButton.h"
#include "Palette.h"
#include "link/Client.h"

#include <QLabel>

namespace {

// Category buttons in category order.
const char *const kCategoryButtons[] = {"light", "curtain", "ele"};

// The second column of rows lies 370 pixels right of the first.
constexpr int kFirstColumnLeft = 45;
constexpr int kColumnStep = 370;

constexpr int kTitlePointSize = 14;

} // namespace

CAlarmBind::CAlarmBind(QWidget *parent, CClient &link, wire::ZoneRecord &zone)
    : MyWidget(parent, QStringLiteral("alarmbind"))
    , m_link(link)
    , m_zone(zone)
{
    LoadSkin(QStringLiteral("./skin/alarmbind.xml"));
    // The zone whose linkage is edited, beside "label1".
    if (auto *name = findChild<QLabel *>(QStringLiteral("zonename")))
        name->setText(wire::readText(m_zone.name));
    setTexts();
    makeRows();
    registerCommands();
    drawPage();
}

CAlarmBind::~CAlarmBind() = default;

void CAlarmBind::setTexts()
{
    using home::ui::FontRole;
    constexpr int margin = 8;
    const QColor white = home::ui::palette::kOnDark;
    constexpr Qt::Alignment head = Qt::AlignCenter;
    static const home::ui::SourceText lights = QT_TRANSLATE_NOOP3("CAlarmBind", "Lighting_scene", "sceneset");
    static const home::ui::SourceText curtains = QT_TRANSLATE_NOOP3("CAlarmBind", "Curtain_scene", "sceneset");
    SetTexts({
        {.control = "light", .text = lights.source, .disambiguation = lights.comment, .colour = white, .fitMargin = margin},
        {.control = "curtain", .text = curtains.source, .disambiguation = curtains.comment, .colour = white,
         .fitMargin = margin},
        {.control = "ele", .text = QT_TR_NOOP("Electrical"), .colour = white, .fitMargin = margin},
        {.control = "reback", .text = QT_TR_NOOP("Back"), .colour = white, .fitMargin = margin},
        {.control = "label1", .text = QT_TR_NOOP("Scene Name:"), .font = FontRole::ButtonAtAppSize,
         .alignment = Qt::AlignRight | Qt::AlignVCenter, .fitMargin = 0},
        {.control = "label2", .text = QT_TR_NOOP("ON-light"), .font = FontRole::ButtonAtAppSize, .alignment = head, .fitMargin = 0},
        {.control = "label3", .text = QT_TR_NOOP("OFF-light"), .font = FontRole::ButtonAtAppSize, .alignment = head, .fitMargin = 0},
        {.control = "label4", .text = QT_TR_NOOP("ON-light"), .font = FontRole::ButtonAtAppSize, .alignment = head, .fitMargin = 0},
        {.control = "label5", .text = QT_TR_NOOP("OFF-light"), .font = FontRole::ButtonAtAppSize, .alignment = head, .fitMargin = 0},
        {.control = "zonename", .font = FontRole::ButtonAtAppSize},
        // The title shows the current category's name (markCategory).
        {.control = "labelname", .pointSize = kTitlePointSize},
    });
}

void CAlarmBind::registerCommands()
{
    home::ui::CommandTable &table = commands();
    for (int c = Lights; c < CategoryCount; ++c)
        table.on(kCategoryButtons[c], [this, c] { selectCategory(c); });
    table.on("reback", [this] { done(m_changed ? Changed : Unchanged); });
    table.onPaging(m_pager, [] { return LastPage; }, [this] { drawPage(); });
    table.onMatch([this](const QString &name, int value) {
        const auto change = m_rows->click(name, value);
        if (change)
            storeClick(*change);
        return change.has_value();
    });
}

void CAlarmBind::makeRows()
{
    home::ui::StateRowLayout layout;
    layout.firstColumnLeft = kFirstColumnLeft;
    layout.columnStep = kColumnStep;
    layout.labelFont = home::ui::Fonts::make("appfont", "appfontsize");
    layout.labelStyle = home::ui::palette::textSheet(home::ui::palette::kLabel);
    for (int c = Lights; c < CategoryCount; ++c)
        layout.nameSamples << rowName(c, (LastPage + 1) * home::ui::StateRowGrid::kRows - 1);
    m_rows = std::make_unique<home::ui::StateRowGrid>(this, layout);
}

std::span<char> CAlarmBind::states(int category) const
{
    switch (category) {
    case Curtains: return m_zone.curtainLinkage;
    case Appliances: return m_zone.applianceLinkage;
    default: return m_zone.lightLinkage;
    }
}

QString CAlarmBind::rowName(int category, int number)
{
    // "Electrical" also names the category's button; as a row's name it is
    // one appliance (a language without the "row" text shows the button's).
    static const home::ui::SourceText prefixes[] = {
        {QT_TR_NOOP("Light"), nullptr},
        {QT_TR_NOOP("Curtain-base"), nullptr},
        QT_TRANSLATE_NOOP3("CAlarmBind", "Electrical", "row"),
    };
    const home::ui::SourceText &prefix = prefixes[category];
    return tr(prefix.source, prefix.comment) + QString::number(number + 1);
}

home::ui::StateRowGrid::Row CAlarmBind::rowFor(int number) const
{
    home::ui::StateRowGrid::Row row;
    row.name = rowName(m_category, number);
    row.position = tr("disable");

    const std::optional<QString> place = m_link.mirror().devicePlace(m_category * 1000 + number);
    if (!place)
        return row;
    row.position = *place;
    row.takeState(states(m_category), number);
    return row;
}

void CAlarmBind::drawPage()
{
    for (int r = 0; r < home::ui::StateRowGrid::kRows; ++r)
        m_rows->showRow(r, rowFor(m_pager.indexOf(r)));
    markCategory();
}

void CAlarmBind::markCategory()
{
    // The current category's button keeps its selected look.
    for (int c = Lights; c < CategoryCount; ++c) {
        if (auto *button = findChild<MyPushButton *>(QLatin1String(kCategoryButtons[c])))
            button->SetImageIndex(c == m_category ? MyPushButton::PressedPicture : MyPushButton::NormalPicture);
    }
    if (auto *title = findChild<QLabel *>(QStringLiteral("labelname"))) {
        if (auto *button = findChild<MyPushButton *>(QLatin1String(kCategoryButtons[m_category])))
            title->setText(button->Text());
    }
}

void CAlarmBind::selectCategory(int category)
{
    if (category != m_category) {
        m_category = category;
        m_pager.reset();
        drawPage();
    }
    markCategory();
}

void CAlarmBind::storeClick(const home::ui::StateRowGrid::Change &change)
{
    const std::span<char> string = states(m_category);
    const int position = m_pager.indexOf(change.row);
    if (position + 1 < static_cast<int>(string.size())) {
        string[position] = change.state;
        m_changed = true;
    }
}
