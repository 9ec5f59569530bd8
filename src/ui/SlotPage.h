#pragma once
// A page of slot buttons for a window's list (scenes, rooms, devices, users,
// zones, terminals, music files, alarm records, log entries): a fixed number
// of picture buttons, each standing for one item of the page shown through
// its tag (-1: no item), one of them selected and drawn in its selected
// picture. The window keeps the list; the page shows it through Pager and
// tells which item a slot click means.
//
// The slots are either made in code at the places the layout gives (make()),
// or taken from the skin (adopt()); either is done once, after the window has
// loaded its skin, so code-made slots lie above the skin's controls. A slot's
// click reaches the window's command handler by the slot's object name;
// bind() registers the names with the window's command table.
#include "CommandTable.h"
#include "Pager.h"
#include "TextTable.h"

#include <QColor>
#include <QRect>
#include <QString>

#include <functional>
#include <optional>
#include <vector>

class MyPushButton;
class MyWidget;

namespace home::ui {

// The slot after a list's last item that adds an item (a new scene, a new
// room): a push button of its own name and pictures that stands for no item.
struct AddSlot
{
    QString name;
    QString normalPicture;
    QString pressedPicture;
};

struct SlotLayout
{
    int count = 0;
    // Where slot `slot` lies on the window.
    std::function<QRect(int slot)> place;
    // Object name of slot `slot` (default: its number).
    std::function<QString(int slot)> name;
    QString normalPicture;   // picture 0, a name under "image/"
    QString selectedPicture; // picture 1
    bool toggle = true;      // a toggle reports its new state at press
    FontRole font = FontRole::Button;
    int pointSize = 0;       // > 0: the role's family at this size
    QColor textColour;       // invalid: left as it is
    // Shrinks an item's font so its text fits the slot's width less this
    // margin (TextEntry::kNoFit: never).
    int fitMargin = TextEntry::kNoFit;
    std::optional<AddSlot> addSlot;
};

// The card page of the scene and room lists: eight cards of 170 x 135 in
// two rows of four from (43, 54), the selected one bright, a long name set
// smaller, and the add card `addName` after the last item.
SlotLayout cardSlotLayout(const QString &addName);

class SlotPage
{
public:
    static constexpr int kNone = -1;

    // Makes the slot buttons on `window`.
    void make(MyWidget *window, const SlotLayout &layout);
    // Adopts existing buttons (from the skin) as the slots, in order.
    void adopt(std::vector<MyPushButton *> buttons);

    int count() const { return static_cast<int>(m_buttons.size()); }
    MyPushButton *button(int slot) const { return m_buttons.at(slot); }
    Pager &pager() { return m_pager; }
    const Pager &pager() const { return m_pager; }

    // The slot whose button is named `name`.
    std::optional<int> slotNamed(const QString &name) const;

    // Slot selection: the selected slot shows picture 1, the one selected
    // before goes back to picture 0.
    void select(int slot);
    void clearSelection();
    int selected() const { return m_selected; }
    // The item of the selected slot, or kNone.
    int selectedTag() const;

    // Shows the page: slots 0 .. shown - 1 through `showOne` (which calls
    // showItem), then the add slot when the layout has one, then hides the
    // rest.
    void showPage(int shown, const std::function<void(int slot)> &showOne);

    // Shows `slot` standing for item `tag` with `text` (in the item look when
    // it was the add slot).
    void showItem(int slot, int tag, const QString &text);
    // Shows `slot` as the add slot.
    void showAddSlot(int slot);
    // Hides `slot`; it stands for no item.
    void hideSlot(int slot);
    // The position in the whole list of the item in `slot` on the page shown.
    int indexOf(int slot) const { return m_pager.indexOf(slot); }

    // Registers the slot names with `commands`: a click on a slot selects it,
    // then `picked` (may be empty) runs with the slot.
    void bind(CommandTable &commands, std::function<void(int slot)> picked = {});

private:
    QString slotName(int slot) const;

    SlotLayout m_layout;
    std::vector<MyPushButton *> m_buttons;
    Pager m_pager{1};
    int m_selected = kNone;
};

} // namespace home::ui
