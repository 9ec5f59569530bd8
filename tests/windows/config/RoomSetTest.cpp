// The room list with its real skin: pages of eight rooms and the add button,
// the ids of new rooms, the selection across pages and server news, and what
// delete and edit do. The settings menu opens it and the device windows.
#include "HouseConfigFixture.h"

#include "config/DeviceSet.h"
#include "config/RoomMa.h"
#include "config/RoomSet.h"
#include "config/SysSet.h"

using namespace configtest;
using wire::MessageType;

namespace {

using testcases::PrintTo;

class RoomList : public HouseConfigTest
{
protected:
    // The list must be gone before the base class tears down; as a member of this class it would
    // otherwise be destroyed only afterwards.
    void TearDown() override
    {
        window.reset();
        HouseConfigTest::TearDown();
    }

    CRoomSet &open()
    {
        window = openWindow<CRoomSet>();
        return *window;
    }

    // Rooms with the given ids, named R<id>.
    void addRooms(std::initializer_list<int> ids)
    {
        for (int id : ids)
            addRoom(id, QStringLiteral("R%1").arg(id));
    }
    void addRoomRange(int count, int step = 1)
    {
        // The step spreads the ids: ten rooms with step 2 get 0, 2, 4 and so on up to 18, so that
        // slot numbers and ids differ.
        for (int i = 0; i < count; ++i)
            addRoom(i * step, QStringLiteral("R%1").arg(i * step));
    }

    // What each slot shows: the room's name, "+" for the add button, "-" for
    // a hidden slot.
    QStringList shownSlots() const
    {
        QStringList shown;
        for (int slot = 0; slot < CRoomSet::SlotCount; ++slot) {
            MyPushButton *b = window->slotButton(slot);
            // Hidden is tested first, since a hidden button's name and text say nothing about what
            // the user sees. A visible one is told apart by its object name, which is "addroom" or
            // that of a room.
            if (b->isHidden())
                shown << QStringLiteral("-");
            else if (b->objectName() == QLatin1String("addroom"))
                shown << QStringLiteral("+");
            else
                shown << b->Text();
        }
        return shown;
    }

    void press(const char *name) { click(window.get(), name); }

    static QByteArray roomNews(MessageType type, int id, const QString &name = QString())
    {
        wire::RoomRecord record{};
        wire::writeText(record.name, name);
        // Any type other than RoomSave makes a delete, which carries the id alone; the name is
        // then ignored.
        return linktest::messageBytes(type == MessageType::RoomSave ? wire::makeRoomSave(record, id)
                                                                    : wire::makeRoomDelete(id));
    }

    // The id of the room editor that `command` opens (closed at once), or -1.
    int editorOpenedBy(const char *command)
    {
        // An ASSERT inside the lambda leaves just the lambda, so when no editor appears the method
        // still returns and -1 tells the caller.
        int opened = -1;
        duringModalRun([&] { press(command); },
                       [&] {
                           CRoomMa *editor = windowOnTop<CRoomMa>();
                           ASSERT_NE(editor, nullptr);
                           EXPECT_EQ(editor->parentWidget(), window.get());
                           opened = editor->roomId();
                           // The command blocks while the editor runs as a modal window. Closing
                           // it here lets press() return.
                           editor->close();
                       });
        return opened;
    }

    std::unique_ptr<CRoomSet> window;
};

// ---- pages ---------------------------------------------------------------------------

struct PagingCase
{
    const char *name;
    std::vector<int> ids;
    // Object names of the paging buttons, pressed in this order after the list has opened.
    QStringList moves;
    int page;
    QStringList expected; // shownSlots()
};

class RoomListPaging : public RoomList, public ::testing::WithParamInterface<PagingCase>
{
};

TEST_P(RoomListPaging, ShowsEightRoomsAPageAndTheAddButtonAfterTheLast)
{
    const PagingCase &c = GetParam();
    for (int id : c.ids)
        addRoom(id, QStringLiteral("R%1").arg(id));
    open();
    for (const QString &move : c.moves)
        press(move.toLatin1().constData());
    // Both are checked, because the add button alone looks the same on page 0 without rooms and on
    // page 1 after eight.
    EXPECT_EQ(window->page(), c.page);
    EXPECT_EQ(shownSlots(), c.expected);
}

const QStringList kEmptyPageWithAdd = {"+", "-", "-", "-", "-", "-", "-", "-"};

// The add button takes a slot of its own after the last room, so n rooms need n + 1 slots. Seven
// rooms fill one page with it, and eight push it to a second page. Presses beyond the first or
// last page change nothing.
INSTANTIATE_TEST_SUITE_P(
    Pages, RoomListPaging,
    ::testing::Values(
        PagingCase{"NoRoomsShowOnlyTheAddButton", {}, {"rightpage"}, 0, kEmptyPageWithAdd},
        PagingCase{"SevenRoomsAndTheAddButtonEighth", {0, 1, 2, 3, 4, 5, 6}, {}, 0,
                   {"R0", "R1", "R2", "R3", "R4", "R5", "R6", "+"}},
        PagingCase{"EightRoomsFillThePage", {0, 1, 2, 3, 4, 5, 6, 7}, {}, 0,
                   {"R0", "R1", "R2", "R3", "R4", "R5", "R6", "R7"}},
        PagingCase{"EightRoomsThenThePageOfTheAddButton", {0, 1, 2, 3, 4, 5, 6, 7}, {"rightpage", "rightpage"}, 1,
                   kEmptyPageWithAdd},
        PagingCase{"RoomsInIdOrderWhateverTheGaps", {40, 3, 17, 9}, {}, 0, {"R3", "R9", "R17", "R40", "+", "-", "-", "-"}},
        PagingCase{"NineRoomsBackToTheFirstPage", {0, 1, 2, 3, 4, 5, 6, 7, 8}, {"rightpage", "leftpage", "leftpage"}, 0,
                   {"R0", "R1", "R2", "R3", "R4", "R5", "R6", "R7"}},
        // Records under keys that are no room id are not rooms of the list.
        PagingCase{"IdsOutsideTheRoomIdsAreNotListed", {-5, 2, 65535, 65536, 70000}, {}, 0,
                   {"R2", "R65535", "+", "-", "-", "-", "-", "-"}}),
    CaseName());

TEST_F(RoomList, SlotsSitInTwoRowsOfFourNamedByTheirRoom)
{
    addRooms({3, 9});
    open();
    // Columns are 180 apart and rows 176. Slot 7 is the fourth in the second row: 43 + 3 * 180 =
    // 583 and 54 + 176 = 230.
    EXPECT_EQ(window->slotButton(0)->geometry(), QRect(43, 54, 170, 135));
    EXPECT_EQ(window->slotButton(7)->geometry(), QRect(583, 230, 170, 135));
    // Name and tag carry the id of the room, 9, and not its slot, 1.
    EXPECT_EQ(window->slotButton(1)->objectName(), QStringLiteral("room9"));
    EXPECT_EQ(window->slotButton(1)->tag, 9);
    EXPECT_EQ(window->slotButton(2)->ImagePath(0), QStringLiteral("./image/roomadd.png"));
    EXPECT_EQ(window->objectName(), QStringLiteral("roomset"));
}

// ---- new rooms ---------------------------------------------------------------------------

struct NewIdCase
{
    const char *name;
    std::vector<int> ids;
    // No value means that there is no id left to give.
    std::optional<int> expected;
};

class NewRoomId : public ::testing::TestWithParam<NewIdCase>
{
};

TEST_P(NewRoomId, GoesOnePastTheHighestOrFillsTheFirstGapAtTheTop)
{
    // nextRoomId() is static and works on the table it is handed, so these cases need neither a
    // window nor a fixture.
    home::Mirror::RoomTable rooms;
    for (int id : GetParam().ids)
        rooms.insertOrReplace(id, wire::RoomRecord{});
    EXPECT_EQ(CRoomSet::nextRoomId(rooms), GetParam().expected);
}

// As long as the highest id can be exceeded, gaps are left alone: 0, 1 and 5 give 6, not 2. Gaps
// are filled only once 65535 is taken, from the lowest up.
INSTANTIATE_TEST_SUITE_P(Ids, NewRoomId,
                         ::testing::Values(NewIdCase{"EmptyTable", {}, 0},
                                           NewIdCase{"PastTheHighest", {0, 1, 5}, 6},
                                           NewIdCase{"IdsOutsideAreNoRooms", {-7, 3, 70000}, 4},
                                           // 65535 + 1 would be no room id.
                                           NewIdCase{"HighestIdTakenFillsTheFirstGap", {0, 1, 2, 4, 65535}, 3},
                                           NewIdCase{"HighestIdTakenAndNothingBelow", {65535}, 0}),
                         CaseName());

TEST(NewRoomIdFull, EveryIdTakenGivesNone)
{
    home::Mirror::RoomTable rooms;
    // Both ends are included. A single id left out would be a gap, and the answer would be that
    // id.
    for (int id = 0; id <= 65535; ++id)
        rooms.insertOrReplace(id, wire::RoomRecord{});
    EXPECT_EQ(CRoomSet::nextRoomId(rooms), std::nullopt);
}

TEST_F(RoomList, TheAddButtonOpensTheEditorForTheNextId)
{
    addRooms({0, 1, 5});
    open();
    EXPECT_EQ(editorOpenedBy("addroom"), 6);
    // Once the editor has closed, the list has to be the top window again.
    EXPECT_EQ(windowOnTop<CRoomSet>(), window.get());
}

// ---- selection ---------------------------------------------------------------------------

TEST_F(RoomList, TheSelectionStaysOnItsButtonAcrossPages)
{
    // Ten rooms with even ids: page 1 holds 16 and 18.
    addRoomRange(10, 2);
    open();
    // Slot 1 of the first page holds id 2, since the ids go up in twos.
    click(window->slotButton(1));
    EXPECT_EQ(window->selectedRoom(), 2);
    EXPECT_EQ(window->slotButton(1)->ImageIndex(), 1);

    // The button keeps its place and now stands for the room shown there,
    // not for id 2 + 8 (no such room).
    press("rightpage");
    EXPECT_EQ(shownSlots().mid(0, 3), (QStringList{"R16", "R18", "+"}));
    EXPECT_EQ(window->selectedRoom(), 18);
    EXPECT_EQ(window->slotButton(1)->ImageIndex(), 1);
    press("leftpage");
    EXPECT_EQ(window->selectedRoom(), 2);

    // On a button that holds no room the selection ends.
    click(window->slotButton(5));
    press("rightpage");
    EXPECT_EQ(window->selectedRoom(), -1);
    // Adding needs no selection. The highest id is 18, so the editor opens for 19.
    EXPECT_EQ(editorOpenedBy("addroom"), 19);
}

TEST_F(RoomList, PressingTheSelectedRoomAgainKeepsIt)
{
    addRooms({0, 1});
    open();
    click(window->slotButton(1));
    // A second press does not switch the selection off, unlike the camera buttons of the room
    // editor.
    click(window->slotButton(1));
    EXPECT_EQ(window->selectedRoom(), 1);
    EXPECT_EQ(window->slotButton(1)->ImageIndex(), 1);
    click(window->slotButton(0));
    EXPECT_EQ(window->selectedRoom(), 0);
    EXPECT_EQ(window->slotButton(1)->ImageIndex(), 0);
}

TEST_F(RoomList, ServerNewsKeepsTheSelectedRoomOrEndsTheSelection)
{
    // Connected, so that a delete sent by mistake further down would be seen among the sent
    // messages.
    connectToServer();
    addRooms({0, 1, 2, 3});
    open();
    click(window->slotButton(2));
    ASSERT_EQ(window->selectedRoom(), 2);

    // Another room goes: the selected room moves to the slot before.
    serverSends(roomNews(MessageType::RoomDelete, 0));
    EXPECT_EQ(shownSlots().mid(0, 4), (QStringList{"R1", "R2", "R3", "+"}));
    EXPECT_EQ(window->selectedRoom(), 2);
    EXPECT_EQ(window->slotButton(1)->ImageIndex(), 1);
    EXPECT_EQ(window->slotButton(2)->ImageIndex(), 0);

    // The selected room goes: nothing is selected, and delete has nothing
    // to delete (not the room that moved into its place).
    serverSends(roomNews(MessageType::RoomDelete, 2));
    EXPECT_EQ(window->selectedRoom(), -1);
    EXPECT_EQ(window->slotButton(1)->ImageIndex(), 0);
    press("delete");
    // The list still being on top shows that not even the question was asked.
    EXPECT_EQ(windowOnTop<CRoomSet>(), window.get());
    EXPECT_TRUE(sentByWindow().isEmpty());

    // A renamed room shows its new name.
    serverSends(roomNews(MessageType::RoomSave, 3, QStringLiteral("Cellar")));
    EXPECT_EQ(shownSlots().mid(0, 3), (QStringList{"R1", "Cellar", "+"}));
}

TEST_F(RoomList, NewsThatEmptiesThePageShowsTheLastPage)
{
    addRoomRange(9);
    open();
    press("rightpage");
    // The second press is one too many and must not lead past page 1, which holds R8 and the add
    // button.
    press("rightpage");
    ASSERT_EQ(window->page(), 1);
    // Without room 8 the second page still exists for the add button. Without room 7 as well,
    // seven rooms and the button fit on one page, so the list has to step back to page 0.
    for (int id : {8, 7})
        serverSends(roomNews(MessageType::RoomDelete, id));
    EXPECT_EQ(window->page(), 0);
    EXPECT_EQ(shownSlots(), (QStringList{"R0", "R1", "R2", "R3", "R4", "R5", "R6", "+"}));
}

// ---- delete and edit ---------------------------------------------------------------------

TEST_F(RoomList, DeleteAsksFirstAndSendsTheSelectedRoom)
{
    connectToServer();
    addRooms({4, 7});
    open();
    // Slot 1 is room 7. Id and slot differ on purpose, so that sending the slot number would fail.
    click(window->slotButton(1));

    QString question;
    // The first callback presses the button and blocks in the question; the second runs while the
    // box is open and answers it.
    duringModalRun([&] { press("delete"); },
                   [&] {
                       auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
                       ASSERT_NE(box, nullptr);
                       question = box->text();
                       EXPECT_EQ(box->windowTitle(), QStringLiteral("Note!"));
                       // Buttons are found by their text. The click also ends the box, which lets
                       // the blocked press return.
                       for (QAbstractButton *b : box->buttons()) {
                           if (b->text() == QLatin1String("Cancel"))
                               b->click();
                       }
                   });
    EXPECT_EQ(question, QStringLiteral("Deleting room will also delete the devices in the room, are you sure to delete?"));
    EXPECT_TRUE(sentByWindow().isEmpty());

    // The same question is put again after "Cancel": the selection has survived it, and this time
    // the answer is "Delete".
    duringModalRun([&] { press("delete"); },
                   [&] {
                       auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
                       ASSERT_NE(box, nullptr);
                       for (QAbstractButton *b : box->buttons()) {
                           if (b->text() == QLatin1String("Delete"))
                               b->click();
                       }
                   });
    const std::optional<wire::RoomMessage> sent = onlyMessage<wire::RoomMessage>();
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent->header.type, static_cast<int>(MessageType::RoomDelete));
    EXPECT_EQ(sent->roomId, 7);
    // The whole record is compared byte by byte, not just its texts, so leftovers behind a
    // terminating zero would be found too.
    EXPECT_EQ(QByteArray(reinterpret_cast<const char *>(&sent->record), sizeof sent->record),
              QByteArray(sizeof sent->record, '\0'));
}

TEST_F(RoomList, WithoutASelectedRoomDeleteAndEditDoNothing)
{
    connectToServer();
    // There is a room that could be deleted or edited, but none has been clicked. The commands
    // must not fall back on the first one.
    addRooms({0});
    open();
    for (const char *command : {"delete", "edit"}) {
        press(command);
        EXPECT_EQ(windowOnTop<CRoomSet>(), window.get()) << command;
    }
    EXPECT_TRUE(sentByWindow().isEmpty());
}

TEST_F(RoomList, EditOpensTheSelectedRoomAndTheListFollowsTheNewsBelowIt)
{
    addRooms({2, 5, 7});
    open();
    click(window->slotButton(1));
    duringModalRun([&] { press("edit"); },
                   [&] {
                       CRoomMa *editor = windowOnTop<CRoomMa>();
                       ASSERT_NE(editor, nullptr);
                       EXPECT_EQ(editor->roomId(), 5);
                       // News while the editor is on top reaches the list below it.
                       serverSends(roomNews(MessageType::RoomSave, 5, QStringLiteral("Attic")));
                       serverSends(roomNews(MessageType::RoomDelete, 2));
                       EXPECT_EQ(shownSlots().mid(0, 3), (QStringList{"Attic", "R7", "+"}));
                       EXPECT_EQ(window->selectedRoom(), 5);
                       EXPECT_EQ(window->slotButton(0)->ImageIndex(), 1);
                       editor->close();
                   });
    // Checked once more after the editor has closed, since coming back must neither undo the news
    // nor lose the selection.
    EXPECT_EQ(shownSlots().mid(0, 3), (QStringList{"Attic", "R7", "+"}));
    EXPECT_EQ(window->selectedRoom(), 5);
}

TEST_F(RoomList, BackCloses)
{
    open();
    press("reback");
    EXPECT_FALSE(window->isVisible());
}

// ---- bad records ---------------------------------------------------------------------

TEST_F(RoomList, ANameWithoutItsZeroIsReadWithinItsField)
{
    wire::RoomRecord room{};
    fillWithoutZero(room.name, 'N');
    // The camera is filled with a different letter, so a read that ran on from the name into it
    // would show in the label.
    fillWithoutZero(room.camera, 'c');
    mirror().rooms.insertOrReplace(0, room);
    open();
    EXPECT_EQ(window->slotButton(0)->Text(), QString(30, QLatin1Char('N')));
}

// ---- the settings menu -----------------------------------------------------------------

struct AreaCase
{
    const char *name;
    const char *tile;
    const char *window;
    int category; // of the device window; -1 for the room list
};

class SettingsMenuAreas : public HouseConfigTest, public ::testing::WithParamInterface<AreaCase>
{
};

TEST_P(SettingsMenuAreas, OpenOverTheMenu)
{
    const AreaCase &c = GetParam();
    auto menu = openWindow<CSysSet>();
    // The menu has to list the tile and also have its button enabled; the two are separate checks.
    EXPECT_TRUE(menu->offers(QLatin1String(c.tile)));
    EXPECT_TRUE(button(menu.get(), c.tile)->IsEnable());
    QString opened;
    // Stays -1 unless the window that opens is a device window, so the room list case checks this
    // value as well.
    int category = -1;
    duringModalRun([&] { click(menu.get(), c.tile); },
                   [&] {
                       MyWidget *top = MyWidget::topmostOpen();
                       ASSERT_NE(top, nullptr);
                       opened = top->objectName();
                       EXPECT_EQ(top->parentWidget(), menu.get());
                       // The cast gives null for the room list, which has no category to ask for.
                       if (auto *devices = dynamic_cast<CDeviceSet *>(top))
                           category = devices->category();
                       top->close();
                   });
    EXPECT_EQ(opened, QLatin1String(c.window));
    EXPECT_EQ(category, c.category);
}

// Three tiles open the same kind of window and differ only in the category it starts with, so the
// window's name alone could not tell them apart.
INSTANTIATE_TEST_SUITE_P(Tiles, SettingsMenuAreas,
                         ::testing::Values(AreaCase{"Rooms", "roomset", "roomset", -1},
                                           AreaCase{"Lights", "lightset", "deviceset", CDeviceSet::Lights},
                                           AreaCase{"Curtains", "curtainset", "deviceset", CDeviceSet::Curtains},
                                           AreaCase{"Appliances", "eleset", "deviceset", CDeviceSet::Appliances}),
                         CaseName());

} // namespace
