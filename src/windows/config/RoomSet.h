#pragma once
// CRoomSet, the room list of the settings: the rooms of the server, eight to
// a page, as large slot buttons with the add button after the last room. It
// opens the room editor for the selected room or for a new one, and deletes
// the selected room after asking. It never changes the room table itself:
// the server's news does, and the window redraws its page whenever the house
// reports a room saved or deleted (RefreshRoomList), also while the room
// editor or a box lies over it.
#include "MyWidget.h"
#include "SlotPage.h"
#include "mirror/Mirror.h"

#include <optional>
#include <utility>
#include <vector>

class CClient;
class MyPushButton;

class CRoomSet : public MyWidget
{
    Q_OBJECT
public:
    static constexpr int SlotCount = 8;

    // Made with the settings menu as parent and run modally; `link` is the
    // server link it reads the room table from and sends through.
    CRoomSet(QWidget *parent, CClient &link);

    int page() const { return m_slots.pager().page(); }
    // The selected room's id, or -1.
    int selectedRoom() const { return m_selectedRoom; }
    MyPushButton *slotButton(int slot) const { return m_slots.button(slot); }

    // The id a new room gets: one past the largest room id in `rooms`; when
    // that is past the last room id, the smallest free one. Empty when every
    // id is taken. Rooms under keys that are no room id are not listed.
    static std::optional<int> nextRoomId(const home::Mirror::RoomTable &rooms);

public slots:
    // Redraws the page shown from the room table. The selected room stays
    // selected while it is on the page; otherwise nothing is selected.
    void RefreshRoomList();

private:
    void setTexts();
    void registerCommands();
    // The listed rooms (ids in range), in ascending id.
    std::vector<std::pair<int, const home::Room *>> listedRooms() const;
    void showPage();
    void pickSlot(int slot);
    // The page turned: the selection stays on its button and is the room
    // shown there now, if any.
    void pageTurned();
    void addRoom();
    void editRoom();
    void deleteRoom();
    void openEditor(int roomId);

    CClient &m_link;
    home::ui::SlotPage m_slots;
    int m_selectedRoom = -1;
};
