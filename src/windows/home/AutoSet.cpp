#include "AutoSet.h"

#include "AnswerNotice.h"
#include "CodeButtons.h"
#include "Controls.h"
#include "Fonts.h"
#include "MyPushButton.h"
#include "Palette.h"
#include "Pictures.h"
#include "commands/HomeControl.h"
#include "link/Client.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <iterator>
#include <memory>
#include <string_view>
#include <vector>

namespace {

using home::ui::FontRole;
using home::ui::TextEntry;
using home::ui::palette::kCaption;

// Skins in category order.
constexpr const char *kSkins[] = {
    "./skin/lightauto.xml", "./skin/curtainauto.xml", "./skin/eleauto.xml",
    "./skin/alarmauto.xml", "./skin/sceneauto.xml",
};

// Guards the use of a category as an index into the five skins and into the five chip words in
// drawPage(): 4 passes, 5 and -1 do not.
bool isKnownCategory(int category)
{
    return category >= 0 && category < static_cast<int>(std::size(kSkins));
}

// Code-made target buttons: eight chips along the top.
constexpr int kTargetLeft = 179;
constexpr int kTargetStep = 66;
constexpr int kTargetTop = 36;
constexpr int kTargetWidth = 60;
constexpr int kTargetHeight = 49;
// Room kept free on either side of the category word on a chip.
constexpr int kTargetTextMargin = 4;

// Time cells, painted by the window.
constexpr int kCellLeft = 50;
constexpr int kCellTop = 263;
constexpr int kCellStep = 119;
constexpr int kCellWidth = 105;
constexpr int kCellHeight = 113;
// The frame around the selected cell.
const QColor kCellFrame{0, 240, 20};
// The hour and minute show dark digits on their light faces.
const QColor kDigits{1, 1, 1};
// The target's name and place: dark text on a pale green field.
const QString kTargetFieldStyle = QStringLiteral("background-color:%1;%2")
                                      .arg(home::ui::palette::sheetColour(home::ui::palette::kTargetField),
                                           home::ui::palette::textSheet(home::ui::palette::kOnBright));

// What an empty slot shows, and a slot whose time cannot be read.
const QString kEmptyTime = QStringLiteral("  :");
const QString kUnreadableTime = QStringLiteral("??:??");

constexpr const char *kTimeNames[] = {"time1", "time2", "time3", "time4", "time5", "time6"};
constexpr const char *kStateNames[] = {"state1", "state2", "state3", "state4", "state5", "state6"};
constexpr const char *kCellNumberNames[] = {"labeld0", "labeld1", "labeld2", "labeld3", "labeld4", "labeld5"};
constexpr const char *kDayNames[] = {"day1", "day2", "day3", "day4", "day5", "day6", "day7"};

QString twoDigits(int value)
{
    return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0'));
}

QString cellTimeText(const home::Timer &timer, int slot)
{
    if (!timer.hasTime(slot))
        return kEmptyTime;
    if (const std::optional<home::Timer::ClockTime> time = timer.clockTime(slot))
        return twoDigits(time->hour) + QLatin1Char(':') + twoDigits(time->minute);
    return kUnreadableTime;
}

} // namespace

CAutoSet::CAutoSet(QWidget *parent, CClient &link, int category)
    : MyWidget(parent, QLatin1String(ObjectName))
    , m_link(link)
    , m_category(category)
    , m_timer(emptyTimer())
{
    if (isKnownCategory(category))
        LoadSkin(QLatin1String(kSkins[category]));
    m_cellPicture = home::ui::readPicture(home::ui::picture(QStringLiteral("time.png")));
    m_selectedCellPicture = home::ui::readPicture(home::ui::picture(QStringLiteral("time2.png")));
    takeControls();
    makeTargets();
    setTexts();
    registerCommands();
    connect(&link.house(), &home::House::timerRemoved, this, &CAutoSet::ReloadSelectedTimer);
    // The editor starts adjusting hours.
    m_hourButton->SetImageIndex(MyPushButton::PressedPicture);
    m_minuteButton->SetImageIndex(MyPushButton::NormalPicture);
    drawPage();
}

home::Timer CAutoSet::emptyTimer()
{
    return home::Timer::made();
}

// Painting and mouse handling both use this rectangle, so a cell is hit exactly where it is drawn.
// Cell 2 starts at x = 50 + 2 * 119 = 288.
QRect CAutoSet::cellRect(int cell)
{
    return QRect(kCellLeft + cell * kCellStep, kCellTop, kCellWidth, kCellHeight);
}

void CAutoSet::setTexts()
{
    constexpr int margin = 8;
    const auto label = [](const char *name, const char *text) {
        return TextEntry{.control = name, .text = text, .font = FontRole::ButtonAtAppSize, .fitMargin = 0};
    };
    // Captions over and beside the controls they name.
    const auto caption = [](const char *name, const char *text) {
        return TextEntry{.control = name, .text = text, .font = FontRole::ButtonAtAppSize,
                         .alignment = Qt::AlignCenter, .fitMargin = 0};
    };
    // Lights and appliances are switched on and off, curtains opened and closed.
    const auto openCaption = [this, &caption](const char *name, const char *text) {
        TextEntry entry = caption(name, text);
        entry.disambiguation = actionComment();
        return entry;
    };
    const auto command = [](const char *name, const char *text, const QColor &colour) {
        return TextEntry{.control = name, .text = text, .colour = colour, .fitMargin = margin};
    };
    std::vector<TextEntry> texts = {
        label("label1", QT_TR_NOOP("Equipent Type:")),
        label("label2", QT_TR_NOOP("Equipent Location:")),
        label("label18", QT_TR_NOOP("Scene Name:")),
        caption("label3", QT_TR_NOOP("Mon")),
        caption("label4", QT_TR_NOOP("Tue")),
        caption("label5", QT_TR_NOOP("Wed")),
        caption("label6", QT_TR_NOOP("Thu")),
        caption("label7", QT_TR_NOOP("Fri")),
        caption("label8", QT_TR_NOOP("Sat")),
        caption("label9", QT_TR_NOOP("Sun")),
        caption("label10", QT_TR_NOOP("Every day")),
        caption("label11", QT_TR_NOOP("H")),
        caption("label12", QT_TR_NOOP("M")),
        openCaption("label13", QT_TR_NOOP("Open")),
        openCaption("label14", QT_TR_NOOP("Close")),
        caption("label15", QT_TR_NOOP("Alarm")),
        caption("label16", QT_TR_NOOP("Disalarm")),
        command("ok", QT_TR_NOOP("OK"), home::ui::palette::kOnBright),
        command("reback", QT_TR_NOOP("Back"), kCaption),
        command("delete", QT_TR_NOOP("Delete"), kCaption),
        command("30", QT_TR_NOOP("Indoor Alarm-timing"), kCaption),
        command("31", QT_TR_NOOP("Outdoor Alarm-timing"), kCaption),
        {.control = "hour", .font = FontRole::App, .colour = kDigits},
        {.control = "minute", .font = FontRole::App, .colour = kDigits},
        {.control = "labeltype", .font = FontRole::App, .alignment = Qt::AlignCenter},
        {.control = "labelpos", .font = FontRole::App, .alignment = Qt::AlignCenter},
    };
    for (int n = 0; n < CellCount; ++n) {
        texts.push_back({.control = kCellNumberNames[n], .font = FontRole::App});
        texts.push_back({.control = kTimeNames[n], .font = FontRole::App, .alignment = Qt::AlignCenter});
        texts.push_back({.control = kStateNames[n], .font = FontRole::App, .alignment = Qt::AlignCenter});
    }
    SetTexts(std::move(texts));
}

void CAutoSet::takeControls()
{
    using home::ui::controlOrStandIn;
    for (int n = 0; n < CellCount; ++n) {
        m_timeLabels[n] = controlOrStandIn<QLabel>(this, kTimeNames[n]);
        m_stateLabels[n] = controlOrStandIn<QLabel>(this, kStateNames[n]);
    }
    for (int d = 0; d < DayCount; ++d)
        m_days[d] = controlOrStandIn<MyPushButton>(this, kDayNames[d]);
    m_allDays = controlOrStandIn<MyPushButton>(this, "dayall");
    m_hourButton = controlOrStandIn<MyPushButton>(this, "hour");
    m_minuteButton = controlOrStandIn<MyPushButton>(this, "minute");
    m_openButton = controlOrStandIn<MyPushButton>(this, "open");
    m_closeButton = controlOrStandIn<MyPushButton>(this, "close");
    // Held down, the step buttons go on stepping.
    controlOrStandIn<MyPushButton>(this, "add")->SetAutoRepeat(true);
    controlOrStandIn<MyPushButton>(this, "sub")->SetAutoRepeat(true);
    m_typeLabel = controlOrStandIn<QLabel>(this, "labeltype");
    m_positionLabel = controlOrStandIn<QLabel>(this, "labelpos");
    m_typeLabel->setStyleSheet(kTargetFieldStyle);
    m_positionLabel->setStyleSheet(kTargetFieldStyle);
}

void CAutoSet::makeTargets()
{
    // The names "30" and "31" have the same form as the code-made ones below, a category digit and
    // a slot, so one matcher in registerCommands() serves both.
    if (m_category == Zones) {
        // The indoor and the outdoor group: the skin's two buttons.
        m_targets = {home::ui::controlOrStandIn<MyPushButton>(this, "30"),
                     home::ui::controlOrStandIn<MyPushButton>(this, "31")};
        return;
    }
    // Category 1, slot 4 is named "14" and sits at x = 179 + 4 * 66 = 443. The matcher in
    // registerCommands() and pickTarget() rely on the position in m_targets being the slot number.
    for (int k = 0; k < TargetsPerPage; ++k) {
        MyPushButton *button = home::ui::makeCommandButton(
            this, QStringLiteral("%1%2").arg(m_category).arg(k),
            QRect(kTargetLeft + k * kTargetStep, kTargetTop, kTargetWidth, kTargetHeight),
            home::ui::picture(QStringLiteral("device.png")), home::ui::picture(QStringLiteral("device2.png")));
        button->SetImage(MyPushButton::DisabledPicture, home::ui::picture(QStringLiteral("device3.png")));
        button->SetMode(MyPushButton::ToggleMode);
        button->SetTextColor(kCaption);
        m_targets.push_back(button);
    }
}

void CAutoSet::registerCommands()
{
    home::ui::CommandTable &table = commands();
    table.on("reback", [this] {
        if (m_changed && save())
            home::HomeControl(m_link).leaveTimerEditor();
        close();
    });
    table.on("ok", [this] {
        if (m_changed)
            save();
        m_changed = false;
    });
    // The edits stay on show and go out with the next change that is saved.
    table.on("cancle", [this] { m_changed = false; });
    table.on("hour", [this] {
        m_mode = AdjustHour;
        m_hourButton->SetImageIndex(MyPushButton::PressedPicture);
        m_minuteButton->SetImageIndex(MyPushButton::NormalPicture);
    });
    table.on("minute", [this] {
        m_mode = AdjustMinute;
        m_hourButton->SetImageIndex(MyPushButton::NormalPicture);
        m_minuteButton->SetImageIndex(MyPushButton::PressedPicture);
    });
    // A press and every repeat step report 1; the release of a short press 0.
    table.on("add", [this](int value) {
        if (value != MyPushButton::Released)
            adjust(+1);
    });
    table.on("sub", [this](int value) {
        if (value != MyPushButton::Released)
            adjust(-1);
    });
    table.on("open", [this] { setAction(true); });
    table.on("close", [this] { setAction(false); });
    table.on("delete", [this] { clearCell(); });
    table.on("leftpage", [this] { turnPage(false); });
    table.on("rightpage", [this] { turnPage(true); });
    // The day buttons and "dayall".
    table.onMatch([this](const QString &name, int) {
        if (!name.contains(QLatin1String("day")) || !findChild<MyPushButton *>(name))
            return false;
        pickDay(name);
        return true;
    });
    // The target buttons: a category digit and the slot.
    table.onMatch([this](const QString &name, int) {
        if (name.isEmpty() || name.at(0) < QLatin1Char('0') || name.at(0) > QLatin1Char('5'))
            return false;
        for (int slot = 0; slot < targetCount(); ++slot) {
            if (m_targets[slot]->objectName() == name) {
                pickTarget(slot);
                return true;
            }
        }
        return false;
    });
}

void CAutoSet::OnCommand(const QString &name, int value)
{
    // These values stop before the command table because the handlers without a value parameter
    // could not tell them from an ordinary click.
    if (value >= MyPushButton::PressedWhileRepeating)
        return;
    MyWidget::OnCommand(name, value);
}

// ---- targets and pages ---------------------------------------------------------------

int CAutoSet::lastPage() const
{
    // The number of scene pages follows the mirror, so it can change while the editor is open; the
    // other categories have a fixed last page.
    if (m_category == Scenes)
        return m_pager.lastPageFor(m_link.mirror().scenes.count());
    return LastDevicePage;
}

// Redraws the targets of the current page, selects its first slot and loads that timer. Loading
// overwrites m_timer, so a caller with pending edits has to save them first, as turnPage() does.
void CAutoSet::drawPage()
{
    if (m_category == Zones) {
        for (MyPushButton *button : m_targets)
            button->SetImageIndex(MyPushButton::NormalPicture);
        home::ui::setFollowsClicks(m_targets[0], this, false);
    } else {
        static const char *const kWords[] = {QT_TR_NOOP("Light"), QT_TR_NOOP("Curtain-base"),
                                             QT_TR_NOOP("Electrical"), nullptr, QT_TR_NOOP("Scenename")};
        // The alarm category has no word and an unknown one is outside the table; both give an
        // empty word rather than passing a null text to tr().
        const char *source = isKnownCategory(m_category) ? kWords[m_category] : nullptr;
        const QString word = source ? tr(source) : QString();
        // The longer line of the two decides the size.
        const QFont font = home::ui::Fonts::fittingWidth(home::ui::fontFor(FontRole::ButtonAtAppSize), word,
                                                         kTargetWidth - kTargetTextMargin);
        const auto scenes = m_pager.entriesOnPage(m_link.mirror().scenes);
        for (int k = 0; k < targetCount(); ++k) {
            MyPushButton *button = m_targets[k];
            button->setFont(font);
            button->SetText(word + QLatin1Char('\n') + QString::number(m_pager.indexOf(k) + 1));
            bool present = false;
            if (m_category == Scenes) {
                // Scenes fill the chips in list order and their ids need not follow the slots, so
                // each chip carries its scene's id in its tag. The -1 on a chip without a scene
                // makes timerIdOf() return nothing.
                present = k < static_cast<int>(scenes.size());
                button->tag = present ? scenes[k].first : -1;
            } else {
                // A device's key is its category times 1000 plus its index: index 11 of category 2
                // is device 2011, although its chip reads 12.
                present = m_link.mirror().devices.contains(m_category * 1000 + m_pager.indexOf(k));
            }
            button->SetEnable(present);
            home::ui::setFollowsClicks(button, this, present);
        }
    }
    // The slot has to be reset before selectedTimerId() reads it, or the new page would open on
    // the timer of the slot picked on the old one. The selected cell is kept, and showCell() reads
    // its time from the newly loaded record.
    m_slot = 0;
    m_targets[0]->SetImageIndex(MyPushButton::PressedPicture);
    loadTimer(selectedTimerId());
    showCell();
}

void CAutoSet::turnPage(bool forward)
{
    // The comparison is >= because the scene list may have shrunk since the page was drawn,
    // leaving the current page beyond the last one.
    if (forward ? page() >= lastPage() : page() <= 0)
        return;
    // The edits of the target shown go to the server before the new page
    // replaces them.
    if (m_changed)
        save();
    // Saving has to be finished before the pager moves: a device's timer id is computed from the
    // pager's position, so a later save would write these edits to a target on the next page.
    m_changed = false;
    if (forward)
        m_pager.forward(lastPage());
    else
        m_pager.back();
    drawPage();
}

// Gives the id under which the slot's timer is stored, or nothing for an unknown category or a
// chip without a scene. Device timers use the device's own key, which lets showTargetNames() find
// the device by timer id; scene timers are shifted by ScenesTimerBase.
std::optional<int> CAutoSet::timerIdOf(int slot) const
{
    if (!isKnownCategory(m_category))
        return std::nullopt;
    if (m_category == Scenes) {
        const int sceneId = m_targets.at(slot)->tag;
        if (sceneId < 0)
            return std::nullopt;
        return ScenesTimerBase + sceneId;
    }
    return m_category * 1000 + m_pager.indexOf(slot);
}

std::optional<int> CAutoSet::selectedTimerId() const
{
    return timerIdOf(m_slot);
}

void CAutoSet::pickTarget(int slot)
{
    MyPushButton *button = m_targets.at(slot);
    if (!button->IsEnable())
        return;
    // The chips are toggle buttons, so a click on the selected one may have switched its picture.
    // Setting it before the early return keeps the selection visible.
    button->SetImageIndex(MyPushButton::PressedPicture);
    if (slot == m_slot)
        return;
    MyPushButton *previous = m_targets.at(m_slot);
    // The previous target can be a disabled one, since drawPage() selects slot 0 whether or not it
    // is present; it then gets its disabled look back.
    previous->SetImageIndex(previous->IsEnable() ? MyPushButton::NormalPicture : MyPushButton::DisabledPicture);
    if (m_changed)
        save();
    // m_slot changes after the save, because save() takes the timer id from it and would otherwise
    // store the old target's edits under the new target.
    m_slot = slot;
    m_changed = false;
    // The selected cell, the hour and minute and the action buttons stay, so
    // a time can be carried over to the next target.
    loadTimer(selectedTimerId());
}

// Reads the record from the mirror again, which replaces the copy in m_timer together with any
// edits in it. The selected slot and cell stay as they are.
void CAutoSet::ReloadSelectedTimer()
{
    loadTimer(selectedTimerId());
}

// ---- the timer shown ---------------------------------------------------------------------

void CAutoSet::loadTimer(std::optional<int> timerId)
{
    m_timer = emptyTimer();
    if (timerId) {
        if (const home::Timer *stored = m_link.mirror().timers.find(*timerId))
            m_timer = *stored;
    }
    for (int n = 0; n < CellCount; ++n) {
        m_timeLabels[n]->setText(cellTimeText(m_timer, n));
        m_stateLabels[n]->setText(stateText(m_timer.switchesOn(n)));
    }
    m_hourButton->SetText(QString());
    m_minuteButton->SetText(QString());
    for (int d = 0; d < DayCount; ++d)
        m_days[d]->SetImageIndex(m_timer.onWeekday(d) ? MyPushButton::PressedPicture : MyPushButton::NormalPicture);
    m_allDays->SetImageIndex(MyPushButton::NormalPicture);
    showTargetNames(timerId);
}

void CAutoSet::showTargetNames(std::optional<int> timerId)
{
    QString type;
    QString position;
    const home::Mirror &mirror = m_link.mirror();
    if (timerId) {
        if (const home::Device *device = mirror.devices.find(*timerId)) {
            type = device->name();
            if (const home::Room *room = device->roomNumber() ? mirror.rooms.find(*device->roomNumber()) : nullptr)
                position = room->name();
        }
        if (m_category == Scenes) {
            const home::Scene *scene = mirror.scenes.find(*timerId - ScenesTimerBase);
            type = scene ? scene->name() : QString();
        }
    }
    m_typeLabel->setText(type);
    m_positionLabel->setText(position);
}

QString CAutoSet::stateText(bool on) const
{
    // A scene is only ever started.
    if (m_category == Scenes)
        return tr("Execute");
    if (m_category == Zones)
        return on ? tr("Alarm") : tr("Disarm");
    return on ? tr("Open", actionComment()) : tr("Close", actionComment());
}

const char *CAutoSet::actionComment() const
{
    // Where a language has no "switch" text, the plain one is shown.
    static const home::ui::SourceText switchTexts[] = {
        QT_TRANSLATE_NOOP3("CAutoSet", "Open", "switch"),
        QT_TRANSLATE_NOOP3("CAutoSet", "Close", "switch"),
    };
    return (m_category == Lights || m_category == Appliances) ? switchTexts[0].comment : nullptr;
}

void CAutoSet::showCell()
{
    const std::optional<home::Timer::ClockTime> time = m_timer.clockTime(m_cell);
    // An empty (or unreadable) slot starts from midnight.
    m_hour = time ? time->hour : 0;
    m_minute = time ? time->minute : 0;
    m_hourButton->SetText(time ? twoDigits(m_hour) : QString());
    m_minuteButton->SetText(time ? twoDigits(m_minute) : QString());
    showOpenClose(m_timer.switchesOn(m_cell));
    update();
}

void CAutoSet::showOpenClose(bool open)
{
    m_openButton->SetImageIndex(open ? MyPushButton::PressedPicture : MyPushButton::NormalPicture);
    m_closeButton->SetImageIndex(open ? MyPushButton::NormalPicture : MyPushButton::PressedPicture);
}

// ---- edits -------------------------------------------------------------------------------

void CAutoSet::adjust(int step)
{
    m_changed = true;
    if (m_mode == AdjustHour)
        m_hour = ((m_hour + step) % 24 + 24) % 24;
    else
        m_minute = ((m_minute + step) % 60 + 60) % 60;
    m_hourButton->SetText(twoDigits(m_hour));
    m_minuteButton->SetText(twoDigits(m_minute));
    m_timer.setTime(m_cell, m_hour, m_minute);
    m_timeLabels[m_cell]->setText(twoDigits(m_hour) + QLatin1Char(':') + twoDigits(m_minute));
}

void CAutoSet::setAction(bool open)
{
    m_changed = true;
    showOpenClose(open);
    m_stateLabels[m_cell]->setText(stateText(open));
    m_timer.setSwitchesOn(m_cell, open);
}

void CAutoSet::clearCell()
{
    m_changed = true;
    m_timer.clearTime(m_cell);
    m_timer.setSwitchesOn(m_cell, false);
    showCell();
    m_timeLabels[m_cell]->clear();
    m_stateLabels[m_cell]->setText(stateText(false));
}

void CAutoSet::pickDay(const QString &name)
{
    m_changed = true;
    if (name == QLatin1String("dayall")) {
        const bool every = m_allDays->ImageIndex() == MyPushButton::PressedPicture;
        for (MyPushButton *day : m_days)
            day->SetImageIndex(every ? MyPushButton::PressedPicture : MyPushButton::NormalPicture);
        m_timer.setEveryDay(every);
        return;
    }
    for (int d = 0; d < DayCount; ++d) {
        if (name == QLatin1String(kDayNames[d])) {
            const bool checked = m_days[d]->ImageIndex() == MyPushButton::PressedPicture;
            m_timer.setOnWeekday(d, checked);
        }
    }
}

bool CAutoSet::save()
{
    const std::optional<int> timerId = selectedTimerId();
    if (!timerId)
        return false;
    home::HomeControl(m_link).saveTimer(*timerId, m_timer);
    confirmWhenAnswered(*timerId);
    return true;
}

void CAutoSet::confirmWhenAnswered(int timerId)
{
    const QString saved = tr("Timer saved");
    home::ui::AnswerNotice::forKey(this, m_link.house(), timerId,
                                   {{&home::House::timerAdded, saved},
                                    {&home::House::timerChanged, saved},
                                    // A timer saved without any time is one the server may delete.
                                    {&home::House::timerRemoved, tr("Timer deleted")}},
                                   &home::House::timersReset);
}

// ---- cells -------------------------------------------------------------------------------

void CAutoSet::paintEvent(QPaintEvent *event)
{
    // The base class paints first, so the cells lie over its background; the frame comes last so
    // that no cell picture covers it.
    MyWidget::paintEvent(event);
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    for (int n = 0; n < CellCount; ++n)
        painter.drawPixmap(cellRect(n), n == m_cell ? m_selectedCellPicture : m_cellPicture);
    painter.setPen(kCellFrame);
    painter.setBrush(Qt::NoBrush);
    // A one-pixel outline drawn with drawRect() extends one pixel past the rectangle's width and
    // height, so both are reduced by 1 to keep the frame inside the cell.
    painter.drawRect(cellRect(m_cell).adjusted(0, 0, -1, -1));
}

void CAutoSet::mousePressEvent(QMouseEvent *event)
{
    const QPoint at = event->position().toPoint();
    // Cells are 105 wide at a step of 119, so they never overlap and one match is enough. A press
    // in the 14-pixel gap goes on to the base class.
    for (int n = 0; n < CellCount; ++n) {
        if (cellRect(n).contains(at)) {
            // Changing cells needs no save: the edits to the previous cell are already in m_timer,
            // which covers all cells of the target.
            m_cell = n;
            showCell();
            return;
        }
    }
    MyWidget::mousePressEvent(event);
}
