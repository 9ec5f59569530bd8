#include "security/AlarmMa.h"

#include "CodeButtons.h"
#include "Controls.h"
#include "Fonts.h"
#include "MyPushButton.h"
#include "Palette.h"
#include "Pictures.h"
#include "commands/Security.h"
#include "language/FontKeys.h"
#include "link/Client.h"
#include "ArmPictures.h"

#include <QEvent>
#include <QLabel>

namespace {

using home::ui::FontRole;

// Rows: 41 pixels apart from the top 55; the second column 370 pixels right
// of the first. The on box sits further right in the second column.
constexpr int kFirstRowTop = 55;
constexpr int kRowStep = 41;
constexpr int kFirstColumnLeft = 53;
constexpr int kColumnStep = 370;
constexpr QSize kNameSize(50, 30);
constexpr QSize kPositionSize(170, 35);
constexpr int kPositionOffset = 60;
constexpr int kOnBoxOffset[2] = {180, 195};
constexpr int kOffBoxOffset = 45;
constexpr int kBoxSide = 35;

constexpr int kUnchecked = MyPushButton::NormalPicture;
constexpr int kChecked = MyPushButton::PressedPicture;

// Zone classes of a ZoneRecord.
enum ZoneClass { Indoor = 0, Outdoor = 1, Permanent = 2, Disabled = 3 };

const QString kRowLabelStyle = QStringLiteral("color:white;");

int columnLeft(int row)
{
    // Integer division picks the column: rows 0 to 7 start at 53, rows 8 to 15 at 53 + 370 = 423.
    return kFirstColumnLeft + (row / CAlarmMa::RowsPerColumn) * kColumnStep;
}

int rowTop(int row)
{
    // The remainder restarts the count in the second column: row 10 is its third row, at 55 + 2 *
    // 41 = 137.
    return kFirstRowTop + (row % CAlarmMa::RowsPerColumn) * kRowStep;
}

// One font for a whole column of labels: the row font, made as small as the
// longest text of the page needs, so that the rows read alike.
template<class Labels>
void fitTogether(const Labels &labels)
{
    // Starts from the full size on every call, so a page of short texts grows back after one with
    // long texts. Each label is then tried with the smallest font so far, and only a smaller
    // result replaces it.
    QFont font = home::ui::Fonts::buttonAtAppSize();
    for (const QLabel *label : labels) {
        const QFont fitting = home::ui::Fonts::fittingWidth(font, label->text(), label->width());
        if (fitting.pointSizeF() < font.pointSizeF())
            font = fitting;
    }
    for (QLabel *label : labels)
        label->setFont(font);
}

} // namespace

CAlarmMa::CAlarmMa(QWidget *parent, CClient &link)
    : MyWidget(parent, QStringLiteral("alarmma"))
    , m_link(link)
{
    LoadSkin(QStringLiteral("./skin/alarmma.xml"));
    m_inOn = home::ui::controlOrStandIn<MyPushButton>(this, "inon");
    m_inOff = home::ui::controlOrStandIn<MyPushButton>(this, "inoff");
    m_outOn = home::ui::controlOrStandIn<MyPushButton>(this, "outon");
    m_outOff = home::ui::controlOrStandIn<MyPushButton>(this, "outoff");
    makeRows();
    setTexts();
    registerCommands();
    RefreshZones();
    m_changed = false;

    home::House &house = m_link.house();
    connect(&house, &home::House::zoneArmingChanged, this, &CAlarmMa::RefreshZones);
    connect(&house, &home::House::armStatesChanged, this, &CAlarmMa::UpdateGroupPictures);
}

QRect CAlarmMa::nameRect(int row)
{
    return QRect(QPoint(columnLeft(row), rowTop(row)), kNameSize);
}

QRect CAlarmMa::positionRect(int row)
{
    return QRect(QPoint(columnLeft(row) + kPositionOffset, rowTop(row)), kPositionSize);
}

QRect CAlarmMa::onBoxRect(int row)
{
    const int column = row / RowsPerColumn;
    // Row 0 has its on box at 53 + 60 + 180 = 293, row 8 at 423 + 60 + 195 = 678. The offset table
    // has two entries, so the row must stay within 0 to 15.
    return QRect(positionRect(row).left() + kOnBoxOffset[column], rowTop(row), kBoxSide, kBoxSide);
}

QRect CAlarmMa::offBoxRect(int row)
{
    return onBoxRect(row).translated(kOffBoxOffset, 0);
}

// ---- construction ------------------------------------------------------------------

void CAlarmMa::setTexts()
{
    const QColor caption = home::ui::palette::kCaption;
    const auto group = [caption](const char *name, const char *text) {
        return home::ui::TextEntry{.control = name, .text = text, .font = FontRole::ButtonAtAppSize,
                                   .colour = caption, .fitMargin = 8};
    };
    const auto head = [](const char *name, const char *text) {
        return home::ui::TextEntry{.control = name, .text = text, .font = FontRole::ButtonAtAppSize,
                                   .alignment = Qt::AlignCenter, .fitMargin = 0};
    };
    SetTexts({
        {.control = "reback", .text = QT_TR_NOOP("Back"), .font = FontRole::ButtonAtAppSize, .colour = caption,
         .fitMargin = 8},
        group("inon", QT_TR_NOOP("Indoor Alarm")),
        group("inoff", QT_TR_NOOP("Indoor Disarm")),
        group("outon", QT_TR_NOOP("Outdoor Alarm")),
        group("outoff", QT_TR_NOOP("Outdoor Disarm")),
        head("label1", QT_TR_NOOP("Wireless Defense Zone")),
        head("label4", QT_TR_NOOP("Wireless Defense Zone")),
        head("label2", QT_TR_NOOP("ON")),
        head("label5", QT_TR_NOOP("ON")),
        head("label3", QT_TR_NOOP("OFF")),
        head("label6", QT_TR_NOOP("OFF")),
        {.control = "pageno", .font = FontRole::ButtonAtAppSize, .alignment = Qt::AlignCenter},
    });

    // The language may move the Back caption towards the bottom edge.
    bool isNumber = false;
    // toInt reports failure for an empty or non-numeric text; in that case, and for 0, the caption
    // keeps its place.
    const int textOffset = home::FontKeys::downText().toInt(&isNumber);
    if (isNumber && textOffset != 0) {
        if (auto *back = findChild<MyPushButton *>(QStringLiteral("reback")))
            back->SetTextOffset(textOffset);
    }
}

void CAlarmMa::makeRows()
{
    for (int r = 0; r < RowCount; ++r) {
        Row &row = m_rows.at(r);
        const auto label = [this](const QString &name, const QRect &geometry) {
            auto *made = new QLabel(this);
            made->setObjectName(name);
            made->setGeometry(geometry);
            made->setStyleSheet(kRowLabelStyle);
            return made;
        };
        row.name = label(QStringLiteral("name%1").arg(r), nameRect(r));
        row.position = label(QStringLiteral("pos%1").arg(r), positionRect(r));
        // The name label is lower than the place beside it: both texts stand
        // on the middle of the row.
        row.name->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        // A top margin of 35 - 30 = 5 leaves 25 pixels for the name, so its middle lies at 5 +
        // 12.5 = 17.5, half the height of the place label.
        row.name->setContentsMargins(0, kPositionSize.height() - kNameSize.height(), 0, 0);
        row.position->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        const auto box = [this](const QString &name, const QRect &geometry) {
            MyPushButton *made = home::ui::makeCommandButton(this, name, geometry,
                                                             home::ui::picture(QStringLiteral("checkno.png")),
                                                             home::ui::picture(QStringLiteral("checkok.png")));
            made->SetImage(MyPushButton::DisabledPicture, home::ui::picture(QStringLiteral("checknull.png")));
            made->SetMode(MyPushButton::ToggleMode);
            // Boxes start disabled and rows start as NoZone, so a row takes no clicks until
            // drawRow has found a zone for it.
            made->SetEnable(false);
            return made;
        };
        // The names carry the row on the page, not the zone id; boxClicked gets the id from the
        // pager.
        row.on = box(QStringLiteral("%1on").arg(r), onBoxRect(r));
        row.off = box(QStringLiteral("%1off").arg(r), offBoxRect(r));
    }
    applyRowFonts();
}

void CAlarmMa::applyRowFonts()
{
    const QFont font = home::ui::Fonts::buttonAtAppSize();
    for (const Row &row : m_rows) {
        row.name->setFont(font);
        row.position->setFont(font);
    }
}

void CAlarmMa::registerCommands()
{
    home::ui::CommandTable &table = commands();
    table.on("reback", [this] { sendAndClose(); });
    table.on("inon", [this] { sendGroupCommand(home::Mirror::kIndoorGroup, true); });
    table.on("inoff", [this] { sendGroupCommand(home::Mirror::kIndoorGroup, false); });
    table.on("outon", [this] { sendGroupCommand(home::Mirror::kOutdoorGroup, true); });
    table.on("outoff", [this] { sendGroupCommand(home::Mirror::kOutdoorGroup, false); });
    table.onPaging(m_pager, [] { return LastPage; }, [this] { drawPage(); });
    // All row boxes share this handler. The value is handed on because boxClicked needs it to
    // recognise a click on an on box that was already checked.
    table.onMatch([this](const QString &name, int value) {
        const std::optional<BoxName> box = parseBoxName(name);
        if (box)
            boxClicked(*box, value);
        return box.has_value();
    });
}

void CAlarmMa::changeEvent(QEvent *event)
{
    MyWidget::changeEvent(event);
    // Row texts are put together in drawRow and not listed in setTexts, so a new language reaches
    // them only through a redraw, which also fits the fonts to the new texts.
    if (event->type() == QEvent::LanguageChange) {
        applyRowFonts();
        drawPage();
    }
}

// ---- what the house reports --------------------------------------------------------

void CAlarmMa::RefreshZones()
{
    m_pending.fill(0);
    for (const auto &[zoneId, zone] : m_link.mirror().zones) {
        if (zoneId >= 0 && zoneId < ZoneCount)
            m_pending.at(zoneId) = zone.armedState();
    }
    UpdateGroupPictures();
    drawPage();
}

void CAlarmMa::UpdateGroupPictures()
{
    const home::Mirror &mirror = m_link.mirror();
    // Each group on its own: a state out of range leaves its buttons alone.
    home::ui::showArmPictures(m_inOn, m_inOff, mirror.indoorArmState);
    home::ui::showArmPictures(m_outOn, m_outOff, mirror.outdoorArmState);
}

// ---- drawing -----------------------------------------------------------------------

void CAlarmMa::drawPage()
{
    // The texts must be in place before the fonts are fitted to them. Row 3 of page 2 shows zone 2
    // * 16 + 3 = 35.
    for (int r = 0; r < RowCount; ++r)
        drawRow(r, m_pager.indexOf(r));
    std::array<QLabel *, RowCount> names{};
    std::array<QLabel *, RowCount> positions{};
    for (int r = 0; r < RowCount; ++r) {
        names.at(r) = m_rows.at(r).name;
        positions.at(r) = m_rows.at(r).position;
    }
    // Names and places are fitted apart because their labels are 50 and 170 pixels wide: a long
    // place does not shrink the zone names.
    fitTogether(names);
    fitTogether(positions);
    if (auto *pageNumber = findChild<QLabel *>(QStringLiteral("pageno")))
        pageNumber->setText(QStringLiteral("%1/%2").arg(m_pager.page() + 1).arg(LastPage + 1));
}

void CAlarmMa::drawRow(int r, int zoneId)
{
    Row &row = m_rows.at(r);
    row.name->setText(tr("D.Z.", "AlarmMa") + QString::number(zoneId + 1));

    const home::Zone *zone = m_link.mirror().zones.find(zoneId);
    if (!zone) {
        row.kind = RowKind::NoZone;
        for (MyPushButton *box : {row.on, row.off}) {
            box->SetEnable(false);
            home::ui::setFollowsClicks(box, this, false);
        }
        row.position->setText(tr("Disable"));
        return;
    }

    QString classText;
    switch (static_cast<int>(zone->zoneClass())) {
    case Indoor: classText = tr("Indoor"); break;
    case Outdoor: classText = tr("Outdoor"); break;
    case Permanent: classText = tr("Permanent"); break;
    default: classText = tr("Disable"); break; // a class the client doesn't know cannot be switched
    }
    row.position->setText(zone->name() + QLatin1Char('(') + classText + QLatin1Char(')'));

    row.on->SetEnable(true);
    row.off->SetEnable(true);
    const bool switchable = zone->zoneClass() == home::ZoneClass::Indoor || zone->zoneClass() == home::ZoneClass::Outdoor;
    row.kind = switchable ? RowKind::Switchable : RowKind::Fixed;
    attachBoxes(row, switchable);
    // A permanent zone is always armed; a disabled one never is.
    bool armed = zone->isArmed();
    if (!switchable)
        armed = zone->zoneClass() == home::ZoneClass::Permanent;
    row.on->SetImageIndex(armed ? kChecked : kUnchecked);
    row.off->SetImageIndex(armed ? kUnchecked : kChecked);
}

void CAlarmMa::attachBoxes(Row &row, bool attached)
{
    for (MyPushButton *box : {row.on, row.off}) {
        home::ui::setFollowsClicks(box, this, attached);
        // The boxes of a fixed row also lose their connection to ExcuteCommand, so a click on them
        // does not reach the command table that way.
        if (!attached)
            disconnect(box, &MyPushButton::excute, this, &MyWidget::ExcuteCommand);
    }
}

// ---- commands ----------------------------------------------------------------------

std::optional<CAlarmMa::BoxName> CAlarmMa::parseBoxName(const QString &name)
{
    // The suffix decides the box and how much to cut: "12off" loses three characters and gives row
    // 12, off; "3on" loses two and gives row 3, on.
    const bool on = name.endsWith(QLatin1String("on"));
    if (!on && !name.endsWith(QLatin1String("off")))
        return std::nullopt;
    const QStringView digits = QStringView(name).chopped(on ? 2 : 3);
    // Only the names the rows have: "0on" .. "15off", no sign or leading zero.
    if (digits.isEmpty() || digits.size() > 2 || (digits.size() == 2 && digits.front() == QLatin1Char('0')))
        return std::nullopt;
    // This also turns away group button names: "inon" ends in "on" but leaves "in", which is no
    // number. "outoff" leaves three characters and has already failed the length test.
    for (const QChar c : digits) {
        if (!c.isDigit())
            return std::nullopt;
    }
    const int row = digits.toInt();
    // Two digits can reach 99, so "16on" has to be stopped here, before boxClicked uses the row as
    // an index.
    if (row >= RowCount)
        return std::nullopt;
    return BoxName{row, on};
}

void CAlarmMa::boxClicked(const BoxName &box, int value)
{
    Row &row = m_rows.at(box.row);
    MyPushButton *clicked = box.on ? row.on : row.off;
    MyPushButton *partner = box.on ? row.off : row.on;
    if (row.kind != RowKind::Switchable || !clicked->IsEnable())
        return;
    // A checked box stays checked: a click on the checked on box changes
    // nothing, while one on the checked off box still counts as a change.
    clicked->SetImageIndex(kChecked);
    if (box.on && value == 0)
        return;
    m_changed = true;
    // The box knows only its row, so the pager must still stand on the page that was drawn: on
    // page 1, "2on" stores 1 for zone 16 + 2 = 18.
    m_pending.at(m_pager.indexOf(box.row)) = box.on ? 1 : 0;
    partner->SetImageIndex(kUnchecked);
}

void CAlarmMa::sendGroupCommand(int group, bool arm)
{
    if (!arm && !m_disarmCheck.allow(this))
        return;
    home::SecurityCommands(m_link).armGroup(group, arm);
    if (!arm)
        m_disarmCheck.logDisarmed(group == home::Mirror::kIndoorGroup ? QStringLiteral("Indoor zones disarmed")
                                                                      : QStringLiteral("Outdoor zones disarmed"));
    // The group command settles those zones; earlier box clicks are not sent
    // unless another box is clicked.
    m_changed = false;
}

bool CAlarmMa::disarmsAZone() const
{
    for (const auto &[zoneId, zone] : m_link.mirror().zones) {
        if (zoneId >= 0 && zoneId < ZoneCount && zone.isArmed() && m_pending.at(zoneId) == 0)
            return true;
    }
    return false;
}

void CAlarmMa::sendAndClose()
{
    const bool disarms = m_changed && disarmsAZone();
    // Nobody signed for the disarming: nothing is sent, and the window stays
    // with the boxes as they were set.
    if (disarms && !m_disarmCheck.allow(this))
        return;
    if (m_changed)
        home::SecurityCommands(m_link).armZones(m_pending);
    if (disarms)
        m_disarmCheck.logDisarmed(QStringLiteral("Zones disarmed"));
    close();
}
