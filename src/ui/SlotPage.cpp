#include "SlotPage.h"

#include "CodeButtons.h"
#include "MyPushButton.h"
#include "MyWidget.h"
#include "Pictures.h"

namespace home::ui {

namespace {

constexpr int kNormalPicture = 0;
constexpr int kSelectedPicture = 1;

} // namespace

void SlotPage::make(MyWidget *window, const SlotLayout &layout)
{
    m_pager = Pager(layout.count);
    const QFont font = fontFor(layout.font);
    for (int slot = 0; slot < layout.count; ++slot) {
        const QString name = layout.name ? layout.name(slot) : QString::number(slot);
        MyPushButton *button = makeCommandButton(
            window, name, layout.place(slot), layout.normalPicture.isEmpty() ? QString() : picture(layout.normalPicture),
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
    m_pager = Pager(count());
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
    m_buttons.at(slot)->SetImageIndex(kSelectedPicture);
}

void SlotPage::clearSelection()
{
    if (m_selected != kNone)
        m_buttons.at(m_selected)->SetImageIndex(kNormalPicture);
    m_selected = kNone;
}

int SlotPage::selectedTag() const
{
    return m_selected == kNone ? kNone : m_buttons.at(m_selected)->tag;
}

void SlotPage::showItem(int slot, int tag, const QString &text)
{
    MyPushButton *button = m_buttons.at(slot);
    button->tag = tag;
    button->SetText(text);
    button->show();
}

void SlotPage::hideSlot(int slot)
{
    MyPushButton *button = m_buttons.at(slot);
    button->hide();
    button->tag = kNone;
}

void SlotPage::bind(CommandTable &commands, std::function<void(int slot)> picked)
{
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

} // namespace home::ui
