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

CAlarmBind::CAlarmBind(QWidget *parent, CClient &link, home::Zone &zone)
    : MyWidget(parent, QStringLiteral("alarmbind"))
    , m_link(link)
    , m_zone(zone)
{
    LoadSkin(QStringLiteral("./skin/alarmbind.xml"));
    // The zone whose linkage is edited, beside "label1".
    if (auto *name = findChild<QLabel *>(QStringLiteral("zonename")))
        name->setText(m_zone.name());
    setTexts();
    makeRows();
    registerCommands();
    m_rows->draw();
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
        // The title shows the current category's name.
        {.control = "labelname", .pointSize = kTitlePointSize},
    });
}

void CAlarmBind::registerCommands()
{
    home::ui::CommandTable &table = commands();
    m_rows->registerCommands(table);
    table.on("reback", [this] { done(isChanged() ? Changed : Unchanged); });
}

void CAlarmBind::makeRows()
{
    home::ui::StateRowLayout layout;
    layout.firstColumnLeft = kFirstColumnLeft;
    layout.columnStep = kColumnStep;
    layout.labelFont = home::ui::Fonts::make("appfont", "appfontsize");
    layout.labelStyle = home::ui::palette::textSheet(home::ui::palette::kLabel);
    home::ui::StateRowEditor::Setup setup;
    setup.categoryButtons.assign(std::begin(kCategoryButtons), std::end(kCategoryButtons));
    setup.lastPage = [](int) { return LastPage; };
    setup.row = [this](int category, int number) { return rowFor(category, number); };
    setup.states = [this](int category) { return m_zone.linkage(static_cast<home::DeviceCategory>(category)); };
    m_rows = std::make_unique<home::ui::StateRowEditor>(this, layout, std::move(setup));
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

home::ui::StateRowGrid::Row CAlarmBind::rowFor(int category, int number) const
{
    home::ui::StateRowGrid::Row row;
    row.name = rowName(category, number);
    row.position = tr("disable");

    const std::optional<QString> place = m_link.mirror().devicePlace(home::deviceKey(category, number));
    if (!place)
        return row;
    row.position = *place;
    row.settable = true;
    return row;
}
