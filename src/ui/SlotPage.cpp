/*
 * Maps the items of one list page onto a fixed set of buttons and tracks which is selected. make()
 * or adopt() must supply the buttons before any call that takes a slot, because slots are looked
 * up with at(), which throws out of range. showPage then makes each slot an item, the add slot or
 * hidden, while the button's tag records the item it stands for. Clicks come back by object name,
 * and since slotNamed compares the current names, a slot renamed for the add role is still found.
 * The page only points to the buttons and deletes none.
 */
#include "SlotPage.h"

#include "CodeButtons.h"
#include "Fonts.h"
#include "MyPushButton.h"
#include "MyWidget.h"
#include "Palette.h"
#include "Pictures.h"

namespace home::ui {

namespace {

constexpr int kNormalPicture = 0;
constexpr int kSelectedPicture = 1;

QFont layoutFont(const SlotLayout &layout)
{
    QFont font = fontFor(layout.font);
    if (layout.pointSize > 0)
        font.setPointSize(layout.pointSize);
    return font;
}

} // namespace

void SlotPage::make(MyWidget *window, const SlotLayout &layout)
{
    // Stored before the loop because slotName reads the naming function from m_layout.
    m_layout = layout;
    m_pager = Pager(layout.count);
    const QFont font = layoutFont(layout);
    for (int slot = 0; slot < layout.count; ++slot) {
        MyPushButton *button = makeCommandButton(
            window, slotName(slot), layout.place(slot),
            layout.normalPicture.isEmpty() ? QString() : picture(layout.normalPicture),
            layout.selectedPicture.isEmpty() ? QString() : picture(layout.selectedPicture));
        button->SetMode(layout.toggle ? MyPushButton::ToggleMode : MyPushButton::PushMode);
        button->setFont(font);
        if (layout.textColour.isValid())
            button->SetTextColor(layout.textColour);
        m_buttons.push_back(button);
    }
}

void SlotPage::adopt(std::vector<MyPushButton *> buttons)
{
    m_buttons = std::move(buttons);
    // An empty layout means no add slot and no font fitting, so showItem leaves the adopted
    // buttons' pictures, names and fonts alone. The count is taken after the buttons are in place.
    m_layout = SlotLayout();
    m_layout.count = count();
    m_pager = Pager(count());
}

QString SlotPage::slotName(int slot) const
{
    return m_layout.name ? m_layout.name(slot) : QString::number(slot);
}

std::optional<int> SlotPage::slotNamed(const QString &name) const
{
    for (int slot = 0; slot < count(); ++slot) {
        if (m_buttons.at(slot)->objectName() == name)
            return slot;
    }
    return std::nullopt;
}

void SlotPage::select(int slot)
{
    if (m_selected != kNone && m_selected != slot)
        m_buttons.at(m_selected)->SetImageIndex(kNormalPicture);
    m_selected = slot;
    // Set even if the slot was selected already, which restores picture 1 should the click have
    // changed it.
    m_buttons.at(slot)->SetImageIndex(kSelectedPicture);
}

void SlotPage::clearSelection()
{
    if (m_selected != kNone)
        m_buttons.at(m_selected)->SetImageIndex(kNormalPicture);
    m_selected = kNone;
}

// Reads the tag at the time of the call: after a page change the same selected slot yields the new
// page's item, or kNone if it is now hidden or the add slot.
int SlotPage::selectedTag() const
{
    return m_selected == kNone ? kNone : m_buttons.at(m_selected)->tag;
}

// With 8 slots, 5 items and an add slot, slots 0 to 4 show items, 5 is the add slot, and 6 and 7
// are hidden. With 8 items no slot is left for adding on this page.
void SlotPage::showPage(int shown, const std::function<void(int slot)> &showOne)
{
    for (int slot = 0; slot < count(); ++slot) {
        if (slot < shown)
            showOne(slot);
        else if (slot == shown && m_layout.addSlot)
            showAddSlot(slot);
        else
            hideSlot(slot);
    }
}

void SlotPage::showItem(int slot, int tag, const QString &text)
{
    MyPushButton *button = m_buttons.at(slot);
    // The object name is the only mark that the slot last served as the add slot.
    if (m_layout.addSlot && button->objectName() == m_layout.addSlot->name) {
        // Back from the add slot's look to the item's.
        button->SetImage(kNormalPicture, picture(m_layout.normalPicture));
        button->SetImage(kSelectedPicture, picture(m_layout.selectedPicture));
        button->SetMode(m_layout.toggle ? MyPushButton::ToggleMode : MyPushButton::PushMode);
        // Without its own name back, a click on this slot would still arrive under the add slot's
        // name.
        button->setObjectName(slotName(slot));
    }
    // Fitting starts from the layout's font each time, so a short name after a long one returns to
    // full size. A card 170 wide with margin 12 leaves 158 pixels for the text.
    if (m_layout.fitMargin != TextEntry::kNoFit)
        button->setFont(Fonts::fittingWidth(layoutFont(m_layout), text, button->width() - m_layout.fitMargin));
    button->tag = tag;
    button->SetText(text);
    button->show();
}

// The layout must have an add slot, as its fields are read here unchecked; showPage tests for it
// first.
void SlotPage::showAddSlot(int slot)
{
    MyPushButton *button = m_buttons.at(slot);
    button->SetMode(MyPushButton::PushMode);
    button->SetImage(kNormalPicture, picture(m_layout.addSlot->normalPicture));
    button->SetImage(kSelectedPicture, picture(m_layout.addSlot->pressedPicture));
    // Drops the selected picture that an item may have left on this button.
    button->SetImageIndex(kNormalPicture);
    button->setObjectName(m_layout.addSlot->name);
    // The add slot stands for no item: with it selected, the commands on
    // the selected item ask for a choice instead of acting on an item no
    // longer shown.
    button->tag = kNone;
    button->SetText(QString());
    button->show();
}

void SlotPage::hideSlot(int slot)
{
    MyPushButton *button = m_buttons.at(slot);
    button->hide();
    // Keeps selectedTag from reporting an item that is no longer on the page if this slot is the
    // selected one.
    button->tag = kNone;
}

void SlotPage::bind(CommandTable &commands, std::function<void(int slot)> picked)
{
    // The handler holds a pointer to this page, so the page must stay in place for as long as the
    // table can call it. Selection comes before picked, so the callback can already use
    // selectedTag.
    commands.onMatch([this, picked = std::move(picked)](const QString &name, int) {
        const std::optional<int> slot = slotNamed(name);
        if (!slot)
            return false;
        select(*slot);
        if (picked)
            picked(*slot);
        return true;
    });
}

SlotLayout cardSlotLayout(const QString &addName)
{
    constexpr int kCount = 8;
    constexpr int kWidth = 170;
    constexpr int kHeight = 135;
    // Static, so the arrays still exist when the returned layout calls its place function. Slot 6
    // lies in column 6 % 4 = 2 and row 6 / 4 = 1, at (403, 230).
    static constexpr int kLefts[] = {43, 223, 403, 583};
    static constexpr int kTops[] = {54, 230};
    constexpr int kPerRow = 4;
    SlotLayout layout;
    layout.count = kCount;
    layout.place = [](int slot) { return QRect(kLefts[slot % kPerRow], kTops[slot / kPerRow], kWidth, kHeight); };
    layout.normalPicture = QStringLiteral("before.png");
    layout.selectedPicture = QStringLiteral("after.png");
    layout.textColour = palette::kOnDark;
    layout.fitMargin = 12;
    layout.addSlot = AddSlot{addName, QStringLiteral("roomadd.png"), QStringLiteral("roomadd2.png")};
    return layout;
}

} // namespace home::ui
