/*
 * Keeps at most one camera of the paged buttons chosen and has the editor's callbacks start and
 * stop it. The choice is not stored here: it is the selected slot in m_buttons, and its key is
 * looked up from there. That makes the order matter: release() has to run while the buttons still
 * carry the old page, before a new page or list is set up.
 */
#include "CameraChoice.h"

#include "MyPushButton.h"

#include <algorithm>

namespace home::ui {

namespace {

const char kButtonPrefix[] = "video";

} // namespace

std::vector<QString> ipCameraKeys(const Mirror::TerminalTable &terminals)
{
    std::vector<QString> keys;
    for (const auto &[key, terminal] : terminals) {
        if (terminal.isIpCamera())
            keys.push_back(key);
    }
    return keys;
}

void CameraChoice::adopt(MyWidget *window, Player player)
{
    m_buttons.adopt(window);
    m_player = std::move(player);
}

void CameraChoice::setCameras(std::vector<QString> keys)
{
    // The old choice stops while its button still carries its key; showPage(0) below gives the
    // slots new ones.
    release();
    m_buttons.setCameras(std::move(keys));
    showPage(0);
}

void CameraChoice::registerCommands(CommandTable &commands, const char *back, const char *forward)
{
    // The buttons still carry the page they were set for while the pager
    // turns, so the chosen camera is stopped by its own key.
    commands.onPaging(
        m_buttons.pager(), [this] { return m_buttons.lastPage(); },
        [this] {
            release();
            m_buttons.showPage();
        },
        back, forward);
    commands.onMatch([this](const QString &name, int value) { return click(name, value); });
}

QString CameraChoice::chosenKey() const
{
    return m_buttons.selectedKey();
}

void CameraChoice::showPage(int page)
{
    // The pager turns first, because the buttons are set up for the page it shows.
    m_buttons.pager().turnTo(page);
    m_buttons.showPage();
}

void CameraChoice::chooseSlot(int slot)
{
    m_buttons.slotPage().select(slot);
    if (m_player.start)
        m_player.start(m_buttons.keyOf(slot));
}

void CameraChoice::choose(const QString &key)
{
    const std::vector<QString> &cameras = m_buttons.cameras();
    const auto found = key.isEmpty() ? cameras.end() : std::find(cameras.begin(), cameras.end(), key);
    if (found == cameras.end()) {
        release();
        return;
    }
    // Leaving before release() is what keeps a camera that is already chosen playing without a
    // restart.
    if (key == chosenKey())
        return;
    release();
    // Camera 10 of the list gives page 10 / 8 = 1 and slot 10 % 8 = 2, the button "video3". The
    // page turns only when needed, and after release().
    const int index = static_cast<int>(found - cameras.begin());
    if (index / CameraButtons::kPerPage != m_buttons.page())
        showPage(index / CameraButtons::kPerPage);
    chooseSlot(index % CameraButtons::kPerPage);
}

void CameraChoice::propose(const QString &key)
{
    if (key.isEmpty())
        return;
    // Only the page shown is searched. A key that is not on it leaves both the page and the
    // present choice alone.
    for (int slot = 0; slot < m_buttons.camerasOnPage(); ++slot) {
        if (m_buttons.keyOf(slot) != key)
            continue;
        if (slot != chosenSlot()) {
            release();
            chooseSlot(slot);
        }
        return;
    }
}

void CameraChoice::release()
{
    // Read before the selection is cleared, since the key is found through the selected slot.
    const QString key = chosenKey();
    if (chosenSlot() == SlotPage::kNone)
        return;
    m_buttons.slotPage().clearSelection();
    if (m_player.stop && !key.isEmpty())
        m_player.stop(key);
}

bool CameraChoice::click(const QString &name, int value)
{
    if (!name.startsWith(QLatin1String(kButtonPrefix)))
        return false;
    bool isNumber = false;
    // sizeof counts the closing null, so 6 - 1 = 5 characters are skipped and "video12" leaves
    // "12".
    name.mid(static_cast<int>(sizeof kButtonPrefix) - 1).toInt(&isNumber);
    if (!isNumber)
        return false;
    // A button without a camera on this page does nothing.
    const std::optional<int> slot = m_buttons.slotOfName(name);
    if (!slot)
        return true;
    const QString key = m_buttons.keyOf(*slot);
    SlotPage &page = m_buttons.slotPage();
    if (*slot == page.selected()) {
        // The chosen button again: a toggle switched off takes the choice back.
        if (value == MyPushButton::Released) {
            page.clearSelection();
            if (m_player.stop)
                m_player.stop(key);
            return true;
        }
        // Any other value on the chosen button starts its camera again, without a stop before it.
        chooseSlot(*slot);
        return true;
    }
    release();
    chooseSlot(*slot);
    return true;
}

} // namespace home::ui
