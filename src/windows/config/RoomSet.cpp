#include "RoomSet.h"

#include "MessageBoxes.h"
#include "ModalWindow.h"
#include "MyPushButton.h"
#include "Palette.h"
#include "commands/Configuration.h"
#include "config/RoomMa.h"
#include "link/Client.h"

#include <algorithm>

namespace {

using home::ui::palette::kLightCaption;

constexpr int kSlotPointSize = 12;

const char kAddButtonName[] = "addroom";

home::ui::SlotLayout slotLayout()
{
    home::ui::SlotLayout layout = home::ui::cardSlotLayout(QLatin1String(kAddButtonName));
    layout.name = [](int slot) { return QStringLiteral("roomslot%1").arg(slot); };
    layout.pointSize = kSlotPointSize;
    return layout;
}

} // namespace

CRoomSet::CRoomSet(QWidget *parent, CClient &link)
    : MyWidget(parent, QStringLiteral("roomset"))
    , m_link(link)
{
    LoadSkin(QStringLiteral("./skin/roomset.xml"));
    m_slots.make(this, slotLayout());
    setTexts();
    registerCommands();
    showPage();

    home::House &house = m_link.house();
    for (auto change : {&home::House::roomAdded, &home::House::roomChanged, &home::House::roomRemoved})
        connect(&house, change, this, &CRoomSet::RefreshRoomList);
}

void CRoomSet::setTexts()
{
    constexpr int margin = 8;
    SetTexts({
        {.control = "title", .text = QT_TR_NOOP("Rooms")},
        {.control = "edit", .text = QT_TR_NOOP("Room settings"), .colour = kLightCaption, .fitMargin = margin},
        {.control = "delete", .text = QT_TR_NOOP("Delete Room"), .colour = kLightCaption, .fitMargin = margin},
        {.control = "reback", .text = QT_TR_NOOP("Back"), .colour = kLightCaption, .fitMargin = margin},
    });
}

void CRoomSet::registerCommands()
{
    home::ui::CommandTable &table = commands();
    table.on("reback", [this] { close(); });
    table.on(kAddButtonName, [this] { addRoom(); });
    table.on("edit", [this] { editRoom(); });
    table.on("delete", [this] { deleteRoom(); });
    // A page that holds only the add button can be reached.
    table.onPaging(
        m_slots.pager(), [this] { return m_slots.pager().lastPageFor(static_cast<int>(listedRooms().size()) + 1); },
        [this] { pageTurned(); });
    m_slots.bind(table, [this](int slot) { pickSlot(slot); });
}

std::optional<int> CRoomSet::nextRoomId(const home::Mirror::RoomTable &rooms)
{
    using home::isRoomId;
    int largest = home::kFirstRoomId - 1;
    for (const auto &[id, record] : rooms) {
        if (isRoomId(id))
            largest = std::max(largest, id);
    }
    if (largest < home::kLastRoomId)
        return largest + 1;
    // The last id is taken: the first gap below it.
    int candidate = home::kFirstRoomId;
    for (const auto &[id, record] : rooms) {
        if (!isRoomId(id) || id < candidate)
            continue;
        if (id > candidate)
            return candidate;
        ++candidate;
    }
    return std::nullopt;
}

std::vector<std::pair<int, const home::Room *>> CRoomSet::listedRooms() const
{
    std::vector<std::pair<int, const home::Room *>> rooms;
    for (const auto &[id, record] : m_link.mirror().rooms) {
        if (home::isRoomId(id))
            rooms.emplace_back(id, &record);
    }
    return rooms;
}

void CRoomSet::showPage()
{
    const auto rooms = listedRooms();
    const int first = m_slots.pager().first();
    const int shown = std::clamp(static_cast<int>(rooms.size()) - first, 0, SlotCount);
    m_slots.showPage(shown, [&](int slot) {
        const auto &[roomId, room] = rooms.at(static_cast<std::size_t>(first + slot));
        m_slots.showItem(slot, roomId, room->name());
        m_slots.button(slot)->setObjectName(QStringLiteral("room%1").arg(roomId));
    });
    // A hidden slot keeps no room's name, so a click name always means the
    // room shown.
    for (int slot = shown + 1; slot < SlotCount; ++slot)
        m_slots.button(slot)->setObjectName(QStringLiteral("roomslot%1").arg(slot));
}

void CRoomSet::RefreshRoomList()
{
    // Rooms deleted elsewhere may leave the page past the end of the list.
    home::ui::Pager &pager = m_slots.pager();
    // The extra one is the add button: eight rooms make nine entries and so need a second page,
    // seven rooms fit on one.
    const int lastPage = pager.lastPageFor(static_cast<int>(listedRooms().size()) + 1);
    if (pager.page() > lastPage)
        pager.turnTo(lastPage);
    // Redrawn before the search below, which compares the new tags.
    showPage();
    for (int slot = 0; slot < SlotCount; ++slot) {
        const MyPushButton *button = m_slots.button(slot);
        // The room is looked up by id because additions and deletions can move it to another slot.
        // Hidden buttons are passed over, whatever tag they carry.
        if (m_selectedRoom >= 0 && !button->isHidden() && button->tag == m_selectedRoom) {
            m_slots.select(slot);
            return;
        }
    }
    m_slots.clearSelection();
    m_selectedRoom = -1;
}

void CRoomSet::pickSlot(int slot)
{
    m_selectedRoom = m_slots.button(slot)->tag;
}

void CRoomSet::pageTurned()
{
    showPage();
    const int slot = m_slots.selected();
    if (slot == home::ui::SlotPage::kNone)
        return;
    // With ten rooms and the second slot selected, turning to the second page selects the tenth
    // room; from the third slot it lands on the add button.
    m_selectedRoom = m_slots.button(slot)->tag;
    // On the add button or past the last room the selection ends.
    if (m_selectedRoom < 0)
        m_slots.clearSelection();
}

void CRoomSet::addRoom()
{
    // When no id is free, the click does nothing. The id isn't reserved here: the table is
    // unchanged until a saved room comes back from the server.
    if (const std::optional<int> id = nextRoomId(m_link.mirror().rooms))
        openEditor(*id);
}

void CRoomSet::editRoom()
{
    if (m_selectedRoom >= 0)
        openEditor(m_selectedRoom);
}

void CRoomSet::deleteRoom()
{
    if (m_selectedRoom < 0)
        return;
    const int roomId = m_selectedRoom;
    if (home::ui::confirmAction(this, tr("Note!"),
                                tr("Deleting room will also delete the devices in the room, are you sure to delete?"),
                                tr("Delete"), tr("Cancel")))
        home::ConfigurationCommands(m_link).deleteRoom(roomId);
}

void CRoomSet::openEditor(int roomId)
{
    // The page follows the server's news while the editor is open.
    home::ui::openModal<CRoomMa>(this, m_link, roomId);
}
