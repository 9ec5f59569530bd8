/*
 * Spreads a camera list of any length over a fixed row of buttons. adopt() has to come first, as
 * it fills the slots the other methods walk. showPage() then writes the keys of the pager's
 * current page into the buttons, and keyOf() reads them back from there, not from the list, so a
 * new list or page shows in the keys only after showPage().
 */
#include "CameraButtons.h"

#include "CodeButtons.h"
#include "Controls.h"
#include "MyPushButton.h"
#include "MyWidget.h"
#include "Pictures.h"

#include <algorithm>

namespace home::ui {

namespace {

const char kPrefix[] = "video";

} // namespace

void CameraButtons::adopt(MyWidget *window)
{
    m_window = window;
    std::vector<MyPushButton *> buttons;
    for (int number = 1; number <= kPerPage; ++number)
        buttons.push_back(controlOrStandIn<MyPushButton>(window, QLatin1String(kPrefix) + QString::number(number)));
    m_slots.adopt(std::move(buttons));
}

int CameraButtons::camerasOnPage() const
{
    // With 10 cameras, a page starting at index 8 has 2 left; with 20, the first page is capped at
    // 8. An empty list or a page past the end gives 0.
    const int left = static_cast<int>(m_cameras.size()) - m_slots.pager().first();
    return std::clamp(left, 0, kPerPage);
}

void CameraButtons::showPage()
{
    const int shown = camerasOnPage();
    for (int slot = 0; slot < m_slots.count(); ++slot) {
        MyPushButton *button = m_slots.button(slot);
        if (slot < shown) {
            button->SetEnable(true);
            setFollowsClicks(button, m_window, true);
            button->userText = m_cameras.at(m_slots.indexOf(slot));
        } else {
            button->SetImage(MyPushButton::DisabledPicture, picture(QStringLiteral("video3.png")));
            button->SetEnable(false);
            setFollowsClicks(button, m_window, false);
        }
    }
}

QString CameraButtons::keyOf(int slot) const
{
    // While the pager turns, the buttons still show the page they were set
    // for: a button carries a camera exactly while it is enabled.
    if (slot < 0 || slot >= m_slots.count() || !m_slots.button(slot)->IsEnable())
        return {};
    return m_slots.button(slot)->userText;
}

QString CameraButtons::selectedKey() const
{
    return keyOf(m_slots.selected());
}

std::optional<int> CameraButtons::slotOfName(const QString &name) const
{
    bool isNumber = false;
    // Names count from 1 and slots from 0: "video3" gives slot 2, while "video0" gives -1 and is
    // refused below.
    const int slot = QString(name).remove(QLatin1String(kPrefix)).toInt(&isNumber) - 1;
    if (!isNumber || slot < 0 || slot >= camerasOnPage())
        return std::nullopt;
    return slot;
}

} // namespace home::ui
