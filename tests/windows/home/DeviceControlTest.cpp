// The room window with its real skins: which devices it lists, the room tabs
// and their paging, the device pages, what the switch, stop and room buttons
// send, the remote kinds, the camera it plays, and what it makes of bad
// records from the server.
#include "RoomWindowFixture.h"

#include "PlayWidget.h"

#include <QRegularExpression>

#include <cstring>
#include <optional>

using namespace hometest;

namespace {

using hometest::PrintTo;
using Action = wire::DeviceAction;

// Gives the plain tests of this file a suite name of their own; it adds nothing to the fixture.
class RoomWindow : public RoomWindowTest
{
};

// ---- which devices are listed ---------------------------------------------------

struct ListCase
{
    const char *name;
    int category;
    std::vector<int> keys;
};

// Each category opens on the same seven devices, so a key that slips into the wrong list shows up
// in at least one case.
class RoomWindowList : public RoomWindowTest, public ::testing::WithParamInterface<ListCase>
{
};

TEST_P(RoomWindowList, TakesTheKeysOfItsCategoryOnly)
{
    // All in one room; the light list ends at the first key above 999.
    for (int key : {3, 7, 1005, 1999, 2000, 2999, 3000})
        addDevice(key, QStringLiteral("1"), QStringLiteral("D%1").arg(key));
    addRoom(1, QStringLiteral("Hall"));
    open(GetParam().category);
    // The keys sit on both sides of the limits: 1999 is still a curtain, 2000 already an
    // appliance, and 3000 belongs to none of the three.
    EXPECT_EQ(currentKeys(), GetParam().keys);
    // One room even where two listed devices share it, so rooms are not repeated per device.
    EXPECT_EQ(window->roomNumbers(), std::vector<int>{1});
}

INSTANTIATE_TEST_SUITE_P(Categories, RoomWindowList,
                         ::testing::Values(ListCase{"Lights", CDeviceControl::Lights, {3, 7}},
                                           ListCase{"Curtains", CDeviceControl::Curtains, {1005, 1999}},
                                           ListCase{"Appliances", CDeviceControl::Appliances, {2000, 2999}}),
                         CaseName());

// Room 5 comes first by device key, yet room 2 gets the first tab: the order is by room number.
// Within a room the devices keep key order, so Desk (0) stands before Shelf (2).
TEST_F(RoomWindow, GroupsDevicesByRoomInRoomOrder)
{
    addRoom(2, QStringLiteral("Kitchen"));
    addRoom(5, QStringLiteral("Study"));
    addDevice(0, QStringLiteral("5"), QStringLiteral("Desk"));
    addDevice(1, QStringLiteral("2"), QStringLiteral("Spots"));
    addDevice(2, QStringLiteral("5"), QStringLiteral("Shelf"));
    open();
    EXPECT_EQ(window->roomNumbers(), (std::vector<int>{2, 5}));
    // A dash stands for a hidden tab or slot, so these lists check visibility as well as text.
    EXPECT_EQ(roomTabs(), (QStringList{"Kitchen", "Study", "-", "-", "-", "-"}));
    EXPECT_EQ(shownDevices(), (QStringList{"Spots", "-", "-", "-", "-", "-"}));
    click(window->roomButton(1));
    EXPECT_EQ(shownDevices(), (QStringList{"Desk", "Shelf", "-", "-", "-", "-"}));
}

// ---- room tabs ------------------------------------------------------------------

struct RoomPagingCase
{
    const char *name;
    int rooms;
    QStringList moves; // "leftroom" / "rightroom" in order
    // Page 0 holds rooms 0 to 4. A later page p holds four, from 4p + 1 to 4p + 4, because tab 0
    // is then the left arrow.
    int page;
    QStringList tabs; // roomTabs()
};

class RoomWindowRoomPaging : public RoomWindowTest, public ::testing::WithParamInterface<RoomPagingCase>
{
};

// Each room gets one device with the same number, so the first device listed tells which room is
// selected.
TEST_P(RoomWindowRoomPaging, ShowsFiveRoomsThenFourBehindTheArrows)
{
    const RoomPagingCase &c = GetParam();
    for (int room = 0; room < c.rooms; ++room) {
        addRoom(room, QStringLiteral("R%1").arg(room));
        addDevice(room, QString::number(room), QStringLiteral("D%1").arg(room));
    }
    open();
    for (const QString &move : c.moves) {
        MyPushButton *arrow = button(window.get(), move);
        // Ends the case before a null pointer is clicked, should the page reached lack the arrow
        // that the case names.
        ASSERT_NE(arrow, nullptr) << "no " << move.toStdString();
        click(arrow);
    }
    EXPECT_EQ(window->roomPage(), c.page);
    EXPECT_EQ(roomTabs(), c.tabs);
    // The page's first room is selected and listed.
    const int firstTab = c.page == 0 ? 0 : 1;
    EXPECT_EQ(window->selectedRoomButton(), firstTab);
    EXPECT_EQ(window->roomButton(firstTab)->ImageIndex(), 1);
    // With 4p + 1, page 2 of ten rooms must list D9. Turning the page therefore selects a new room
    // rather than keeping the old one.
    EXPECT_EQ(shownDevices().first(), QStringLiteral("D%1").arg(c.page == 0 ? 0 : 4 * c.page + 1));
}

INSTANTIATE_TEST_SUITE_P(
    Pages, RoomWindowRoomPaging,
    ::testing::Values(
        RoomPagingCase{"FiveRoomsFitWithoutArrow", 5, {}, 0, {"R0", "R1", "R2", "R3", "R4", "-"}},
        RoomPagingCase{"SixRoomsShowTheRightArrow", 6, {}, 0, {"R0", "R1", "R2", "R3", "R4", ">"}},
        RoomPagingCase{"SixRoomsSecondPage", 6, {"rightroom"}, 1, {"<", "R5", "-", "-", "-", "-"}},
        RoomPagingCase{"BackToTheFirstPage", 6, {"rightroom", "leftroom"}, 0, {"R0", "R1", "R2", "R3", "R4", ">"}},
        RoomPagingCase{"NineRoomsEndOnTheSecondPage", 9, {"rightroom"}, 1, {"<", "R5", "R6", "R7", "R8", "-"}},
        RoomPagingCase{"TenRoomsGoOnToAThirdPage", 10, {"rightroom"}, 1, {"<", "R5", "R6", "R7", "R8", ">"}},
        RoomPagingCase{"TenRoomsThirdPage", 10, {"rightroom", "rightroom"}, 2, {"<", "R9", "-", "-", "-", "-"}},
        RoomPagingCase{"FourteenRoomsThirdPage", 14, {"rightroom", "rightroom"}, 2,
                       {"<", "R9", "R10", "R11", "R12", ">"}},
        RoomPagingCase{"FourteenRoomsLastPage", 14, {"rightroom", "rightroom", "rightroom"}, 3,
                       {"<", "R13", "-", "-", "-", "-"}},
        RoomPagingCase{"BackFromTheThirdPage", 14, {"rightroom", "rightroom", "leftroom"}, 1,
                       {"<", "R5", "R6", "R7", "R8", ">"}}),
    CaseName());

// A tab's number has to be converted with the page shown. Taken as a plain room index, tab 3 would
// list D3 here.
TEST_F(RoomWindow, ARoomTabSelectsItsRoomOnTheRoomPageShown)
{
    for (int room = 0; room < 10; ++room) {
        addRoom(room, QStringLiteral("R%1").arg(room));
        addDevice(room, QString::number(room), QStringLiteral("D%1").arg(room));
    }
    open();
    press("rightroom");
    // Tab 3 of page 1 stands for room index 3 + 4 = 7.
    click(window->roomButton(3));
    EXPECT_EQ(window->selectedRoomButton(), 3);
    EXPECT_EQ(shownDevices().first(), QStringLiteral("D7"));
    EXPECT_EQ(window->roomButton(3)->ImageIndex(), 1);
    EXPECT_EQ(window->roomButton(3)->TextColor(), QColor(Qt::black));
    // Tab 1 was selected when the page was turned, so this checks that the old highlight is taken
    // away.
    EXPECT_EQ(window->roomButton(1)->ImageIndex(), 0);
    // The selected tab pressed again stays selected.
    click(window->roomButton(3));
    EXPECT_EQ(window->roomButton(3)->ImageIndex(), 1);
    EXPECT_EQ(window->selectedRoomButton(), 3);
}

// The tabs are 125 wide without a gap: tab j starts at 25 + 125j, so tab 5 starts at 650. The
// places hold for hidden tabs too, as there is one room here.
TEST_F(RoomWindow, RoomTabsLieInARowAlongTheTop)
{
    addDevice(0, QStringLiteral("0"), QStringLiteral("D0"));
    open();
    EXPECT_EQ(window->roomButton(0)->geometry(), QRect(25, 3, 125, 45));
    EXPECT_EQ(window->roomButton(5)->geometry(), QRect(650, 3, 125, 45));
    EXPECT_EQ(window->roomButton(2)->objectName(), QStringLiteral("room2"));
}

// ---- device pages ---------------------------------------------------------------

struct DevicePagingCase
{
    const char *name;
    int devices;
    QStringList moves; // "leftdevice" / "rightdevice" in order
    int page;
    QStringList shown; // shownDevices()
    bool leftEnabled;
    bool rightEnabled;
    // One mark for each page begun: 6 devices need 1, 7 need 2 and 13 need 3.
    int marks; // page marks shown
};

class RoomWindowDevicePaging : public RoomWindowTest, public ::testing::WithParamInterface<DevicePagingCase>
{
};

TEST_P(RoomWindowDevicePaging, ShowsSixDevicesAPageWithAMarkPerPage)
{
    const DevicePagingCase &c = GetParam();
    addDevices(0, c.devices);
    open();
    // A case may press an arrow that is disabled; the page must then stay where it is.
    for (const QString &move : c.moves)
        click(button(window.get(), move));
    EXPECT_EQ(window->devicePage(), c.page);
    EXPECT_EQ(shownDevices(), c.shown);
    EXPECT_EQ(button(window.get(), "leftdevice")->IsEnable(), c.leftEnabled);
    EXPECT_EQ(button(window.get(), "rightdevice")->IsEnable(), c.rightEnabled);
    for (int j = 0; j < CDeviceControl::PageMarkCount; ++j) {
        // Page marks are numbered from 1 in their names, while pages count from 0.
        MyPushButton *mark = slotControl("page", j + 1);
        EXPECT_EQ(!mark->isHidden(), j < c.marks) << "page mark " << j + 1;
        if (j < c.marks) {
            // The mark of the current page shows picture 1 and the others picture 0, so exactly
            // one mark is lit.
            EXPECT_EQ(mark->ImageIndex(), j == c.page ? 1 : 0) << "page mark " << j + 1;
        }
    }
    // The page's first device is the selected one.
    EXPECT_EQ(window->selectedDevice(), c.shown.first() == QLatin1String("-") ? -1 : 0);
}

INSTANTIATE_TEST_SUITE_P(
    Pages, RoomWindowDevicePaging,
    ::testing::Values(
        DevicePagingCase{"SixFitOnePage", 6, {"rightdevice"}, 0, {"D0", "D1", "D2", "D3", "D4", "D5"}, false, false, 1},
        DevicePagingCase{"SevenFirstPage", 7, {}, 0, {"D0", "D1", "D2", "D3", "D4", "D5"}, false, true, 2},
        DevicePagingCase{"SevenSecondPage", 7, {"rightdevice"}, 1, {"D6", "-", "-", "-", "-", "-"}, true, false, 2},
        DevicePagingCase{"RightStopsAtTheLastPage", 7, {"rightdevice", "rightdevice"}, 1,
                         {"D6", "-", "-", "-", "-", "-"}, true, false, 2},
        DevicePagingCase{"LeftGoesBack", 13, {"rightdevice", "rightdevice", "leftdevice"}, 1,
                         {"D6", "D7", "D8", "D9", "D10", "D11"}, true, true, 3},
        DevicePagingCase{"TwelveEndOnTheSecondPage", 12, {"rightdevice", "rightdevice"}, 1,
                         {"D6", "D7", "D8", "D9", "D10", "D11"}, true, false, 2},
        DevicePagingCase{"NoDevicesNoMarks", 0, {}, 0, {"-", "-", "-", "-", "-", "-"}, false, false, 0}),
    CaseName());

// ---- what the device buttons send -----------------------------------------------

struct SwitchCase
{
    const char *name;
    int devicePage;
    int slot;
    // One button does both jobs; the half that is hit chooses between on and off.
    bool rightHalf;
    Action action;
    int key; // the entry 6 x page + slot
};

class RoomWindowSwitch : public RoomWindowTest, public ::testing::WithParamInterface<SwitchCase>
{
};

// The entry is 6 x page + slot and the keys start at 100, so slot 2 on page 1 is entry 8, key 108.
// Using the slot alone would switch device 102.
TEST_P(RoomWindowSwitch, SelectsTheDeviceAndSwitchesItsEntry)
{
    const SwitchCase &c = GetParam();
    connectToServer();
    // Twelve devices fill two pages, so every slot used by the cases has a device behind it.
    addDevices(100, 12);
    open();
    for (int page = 0; page < c.devicePage; ++page)
        press("rightdevice");
    MyPushButton *switcher = slotControl("button", c.slot);
    if (c.rightHalf)
        clickRightHalf(switcher);
    else
        click(switcher);
    // Turning the page selects slot 0, so for the other slots this shows that pressing the switch
    // moves the selection as well.
    EXPECT_EQ(window->selectedDevice(), c.slot);
    EXPECT_EQ(slotControl("device", c.slot)->ImageIndex(), 1);
    // The list has one entry: turning pages and selecting a device must send nothing.
    EXPECT_EQ(bytesOf(sentByWindow()), QList<QByteArray>{deviceCommand(c.action, c.key)});
}

INSTANTIATE_TEST_SUITE_P(
    Halves, RoomWindowSwitch,
    ::testing::Values(SwitchCase{"LeftHalfSwitchesOn", 0, 0, false, Action::SwitchOn, 100},
                      SwitchCase{"RightHalfSwitchesOff", 0, 4, true, Action::SwitchOff, 104},
                      SwitchCase{"RightHalfOnTheSecondPage", 1, 2, true, Action::SwitchOff, 108},
                      SwitchCase{"LeftHalfOnTheSecondPage", 1, 5, false, Action::SwitchOn, 111}),
    CaseName());

// Slot 0 is selected on opening. Picture 1 marks the selected device, and the old slot must go
// back to picture 0.
TEST_F(RoomWindow, SelectingADeviceMovesTheHighlight)
{
    addDevices(0, 3);
    open();
    click(slotControl("device", 2));
    EXPECT_EQ(window->selectedDevice(), 2);
    EXPECT_EQ(slotControl("device", 2)->ImageIndex(), 1);
    EXPECT_EQ(slotControl("device", 0)->ImageIndex(), 0);
    // Pressing the selected device again keeps it selected.
    click(slotControl("device", 2));
    EXPECT_EQ(slotControl("device", 2)->ImageIndex(), 1);
}

// The eight curtains have keys 1000 to 1007. On the second page slot 1 is entry 6 + 1 = 7, so
// stop1 must halt 1007, not 1001.
TEST_F(RoomWindow, StopHaltsTheCurtainOfItsSlot)
{
    connectToServer();
    addDevices(1000, 8);
    open(CDeviceControl::Curtains);
    // The text of the two halves: the left opens and the right closes, parted by the bar.
    EXPECT_EQ(slotControl("button", 0)->Text(), QStringLiteral("OPEN|CLOSE"));
    press("rightdevice");
    press("stop1");
    EXPECT_EQ(bytesOf(sentByWindow()), QList<QByteArray>{deviceCommand(Action::Stop, 1007)});
    // Slot 2 of the last page stands for no curtain: hidden, and a stray
    // command for it sends nothing.
    EXPECT_TRUE(slotControl("stop", 2)->isHidden());
    // Sent straight to the window, as a hidden button can't be pressed. Slot 2 would be entry 8,
    // one past the last.
    window->OnCommand(QStringLiteral("stop2"), 0);
    window->OnCommand(QStringLiteral("button2"), 0);
    EXPECT_TRUE(sentByWindow().isEmpty());
}

// ---- all on / all off -----------------------------------------------------------

struct RoomSwitchCase
{
    const char *name;
    int category;
    const char *command;
    // The room as text, as the device record holds it, so that values which are no number or do
    // not fit can be tried.
    QString roomText;
    std::optional<int> room; // the room sent; none: nothing is sent
};

class RoomWindowAllOnOff : public RoomWindowTest, public ::testing::WithParamInterface<RoomSwitchCase>
{
};

// The message carries a room, an on/off flag and a category, not a device. The room has to come
// from a listed device, and that text may be unusable.
TEST_P(RoomWindowAllOnOff, SwitchesTheRoomOfTheFirstDevice)
{
    const RoomSwitchCase &c = GetParam();
    connectToServer();
    // Keys of a category start at 1000 times its number, so the devices land in the list that is
    // opened.
    const int base = 1000 * c.category;
    addDevice(base + 4, c.roomText, QStringLiteral("First"));
    addDevice(base + 9, c.roomText, QStringLiteral("Second"));
    open(c.category);
    press(c.command);
    QList<QByteArray> expected;
    // Without a room the expected list stays empty, and the last check then demands that nothing
    // was sent.
    if (c.room) {
        const bool on = QLatin1String(c.command) == QLatin1String("allon");
        const wire::GroupSwitch message = wire::makeGroupSwitch(static_cast<std::uint16_t>(*c.room), on,
                                                                static_cast<std::uint8_t>(c.category));
        expected << linktest::messageBytes(message);
        // The layout the server reads: room in 16 bits, then on/off and the category.
        ASSERT_EQ(expected.first().size(), 12);
        // Low byte first: room 300 is 0x012c, so byte 8 must be 0x2c, or 44. These checks read the
        // expected message; the comparison at the end carries them over to the one sent.
        EXPECT_EQ(static_cast<quint8>(expected.first().at(8)), *c.room & 0xff);
        EXPECT_EQ(static_cast<quint8>(expected.first().at(10)), on ? 1 : 0);
        EXPECT_EQ(static_cast<quint8>(expected.first().at(11)), c.category);
    }
    // Compares all bytes, so the high byte of the room, which isn't checked on its own above,
    // counts as well.
    EXPECT_EQ(bytesOf(sentByWindow()), expected);
}

// Cut to 16 bits, 70000 would become room 4464 and -2 would become 65534. That is why such rooms
// send nothing, while text that is no number falls back to 0.
INSTANTIATE_TEST_SUITE_P(
    Rooms, RoomWindowAllOnOff,
    ::testing::Values(RoomSwitchCase{"LightsOn", CDeviceControl::Lights, "allon", QStringLiteral("12"), 12},
                      RoomSwitchCase{"LightsOff", CDeviceControl::Lights, "alloff", QStringLiteral("12"), 12},
                      RoomSwitchCase{"CurtainsOpen", CDeviceControl::Curtains, "allon", QStringLiteral("3"), 3},
                      RoomSwitchCase{"AppliancesOff", CDeviceControl::Appliances, "alloff", QStringLiteral("300"), 300},
                      // A room text that is no number counts as room 0.
                      RoomSwitchCase{"RoomTextNotANumber", CDeviceControl::Lights, "allon", QStringLiteral("hall"), 0},
                      // Beyond the 16 bits of the message: another room would switch.
                      RoomSwitchCase{"RoomBeyondSixteenBits", CDeviceControl::Lights, "allon", QStringLiteral("70000"),
                                     std::nullopt},
                      RoomSwitchCase{"NegativeRoom", CDeviceControl::Lights, "alloff", QStringLiteral("-2"),
                                     std::nullopt}),
    CaseName());

// ---- remote kinds ---------------------------------------------------------------

struct RemoteCase
{
    const char *name;
    int key;
    // The kind stored in the device record, as opposed to remoteKind, the kind the window works
    // out from it and the key.
    int kind;
    int remoteKind;
};

class RoomWindowRemote : public RoomWindowTest, public ::testing::WithParamInterface<RemoteCase>
{
};

// The pad kind depends on the key first and the stored kind second: curtains up to 1998 get pad 7
// whatever their kind, while 1999 and the appliances go by their own kind. Kind 7 on an appliance
// means no pad.
TEST_P(RoomWindowRemote, GivesEachDeviceItsPadKind)
{
    const RemoteCase &c = GetParam();
    // Takes slot 0, which is selected on opening. The device under test then sits in slot 1, and
    // its kind must come from the click, not from opening the window.
    addDevice(c.key - 1, QStringLiteral("0"), QStringLiteral("Before"));
    addDevice(c.key, QStringLiteral("0"), QStringLiteral("Device"), c.kind);
    // Whole division turns the key into its category: 1999 gives 1, the curtains, and 2005 gives
    // 2, the appliances.
    open(c.key / 1000);
    click(slotControl("device", 1));
    EXPECT_EQ(window->remoteKind(), c.remoteKind);
    // Only a device with a pad kind offers the pad; "control" opens it for
    // that device (kind 0 has no button, but a pad when asked).
    EXPECT_EQ(!window->remoteButton()->isHidden(), c.remoteKind >= 1);
    press("control");
    CControler *pad = window->remotePad();
    const bool opens = c.remoteKind != CDeviceControl::NoRemote;
    EXPECT_EQ(!pad->isHidden(), opens);
    if (opens) {
        EXPECT_EQ(pad->deviceKey(), c.key);
        EXPECT_EQ(pad->kind(), c.remoteKind);
        EXPECT_EQ(pad->geometry(), CControler::PanelPlace);
    }
}

INSTANTIATE_TEST_SUITE_P(Kinds, RoomWindowRemote,
                         ::testing::Values(RemoteCase{"DimmableLightHasNoPad", 5, 1, CDeviceControl::NoRemote},
                                           RemoteCase{"PlainLightHasNoPad", 5, 0, CDeviceControl::NoRemote},
                                           RemoteCase{"CurtainGetsTheCurtainPad", 1001, 0, 7},
                                           RemoteCase{"LastPaddedCurtain", 1998, 3, 7},
                                           RemoteCase{"CurtainKey1999UsesItsKind", 1999, 3, 3},
                                           RemoteCase{"Television", 2005, 1, 1},
                                           RemoteCase{"AudioSet", 2005, 6, 6},
                                           RemoteCase{"ApplianceKind7HasNoPad", 2005, 7, CDeviceControl::NoRemote},
                                           RemoteCase{"UnknownKindIsTheGenericPad", 2005, 42, 42},
                                           RemoteCase{"PlainAppliance", 2005, 0, 0}),
                         CaseName());

// ---- camera ---------------------------------------------------------------------

class RoomWindowCamera : public RoomWindowTest
{
protected:
    void SetUp() override
    {
        RoomWindowTest::SetUp();
        // Cameras on the server's network are reached at their own address.
        client().SetServerAddress(QStringLiteral("127.0.0.1"));
    }

    // The record of what was asked of the camera, one text per step, oldest first. It is returned
    // by reference so that a test can clear it and look at the next steps alone.
    QStringList &journal() { return link->cameraJournal; }
    // Counts entries equal to the whole text, which suits "stop" but not entries with something
    // after the word.
    int count(const char *entry) const
    {
        return static_cast<int>(link->cameraJournal.count(QLatin1String(entry)));
    }
    // Start entries carry more text after the word, so they are matched by their beginning.
    int starts() const
    {
        return static_cast<int>(link->cameraJournal.filter(QRegularExpression(QStringLiteral("^start "))).size());
    }
    // Checks both widgets, because they share one place: with both shown or both hidden, neither
    // this nor showsBackground() holds.
    bool showsVideo() const { return !window->videoView()->isHidden() && window->videoBackground()->isHidden(); }
    bool showsBackground() const
    {
        return window->videoView()->isHidden() && !window->videoBackground()->isHidden();
    }
};

// None of the devices names a camera, so all three use the room's. Selecting another one must
// leave the running stream alone: one start, no stop.
TEST_F(RoomWindowCamera, PlaysTheRoomCameraWithoutRestartWithinTheRoom)
{
    addCameraTerminal(QStringLiteral("127.0.0.5"));
    addRoom(0, QStringLiteral("Living"), QStringLiteral("127.0.0.5"));
    addDevices(0, 3, 0);
    open();
    EXPECT_EQ(window->currentCamera(), QStringLiteral("127.0.0.5"));
    EXPECT_TRUE(showsVideo());
    // Video and background lie on the same rectangle, so swapping them shifts nothing.
    EXPECT_EQ(window->videoView()->geometry(), window->videoBackground()->geometry());
    click(slotControl("device", 1));
    click(slotControl("device", 2));
    EXPECT_EQ(starts(), 1);
    EXPECT_EQ(count("stop"), 0);
}

// Device 0 has no camera and uses the room's; device 1 names its own, which wins. Going back must
// return to the room's camera rather than stay on the last one played.
TEST_F(RoomWindowCamera, ADevicesOwnCameraComesFirst)
{
    addCameraTerminal(QStringLiteral("127.0.0.5"));
    addCameraTerminal(QStringLiteral("127.0.0.6"));
    addRoom(0, QStringLiteral("Living"), QStringLiteral("127.0.0.5"));
    addDevice(0, QStringLiteral("0"), QStringLiteral("Lamp"));
    addDevice(1, QStringLiteral("0"), QStringLiteral("Door light"), 0, QStringLiteral("127.0.0.6"));
    open();
    // Drops the steps from opening the window, so that the first entry below belongs to the click.
    journal().clear();
    click(slotControl("device", 1));
    EXPECT_EQ(window->currentCamera(), QStringLiteral("127.0.0.6"));
    // The old camera is stopped before the new one is set up, so the order of the entries matters
    // here.
    EXPECT_EQ(journal().first(), QStringLiteral("stop"));
    EXPECT_TRUE(journal().contains(QStringLiteral("host 127.0.0.6")));
    // Back to the room's camera.
    journal().clear();
    click(slotControl("device", 0));
    EXPECT_EQ(window->currentCamera(), QStringLiteral("127.0.0.5"));
    EXPECT_EQ(count("stop"), 1);
}

// An empty journal means that no camera was even tried, not just that no picture came.
TEST_F(RoomWindowCamera, WithoutCameraTheBackgroundShows)
{
    addRoom(0, QStringLiteral("Living"));
    addDevices(0, 2, 0);
    open();
    EXPECT_TRUE(window->currentCamera().isEmpty());
    EXPECT_TRUE(showsBackground());
    EXPECT_TRUE(journal().isEmpty());
}

// The name is still reported as the current camera, but no terminal has that address, so nothing
// is started and the background stays.
TEST_F(RoomWindowCamera, ACameraNameWithoutCameraTerminalShowsTheBackground)
{
    addRoom(0, QStringLiteral("Living"), QStringLiteral("10.9.9.9"));
    addDevices(0, 1, 0);
    open();
    EXPECT_EQ(window->currentCamera(), QStringLiteral("10.9.9.9"));
    EXPECT_TRUE(showsBackground());
    EXPECT_TRUE(journal().isEmpty());
}

// The stops add up: one for leaving the first room's camera, one for destroying the window while
// the second plays.
TEST_F(RoomWindowCamera, ChangingRoomSwitchesCameraAndClosingStopsIt)
{
    addCameraTerminal(QStringLiteral("127.0.0.5"));
    addCameraTerminal(QStringLiteral("127.0.0.6"));
    addRoom(0, QStringLiteral("Living"), QStringLiteral("127.0.0.5"));
    addRoom(1, QStringLiteral("Hall"), QStringLiteral("127.0.0.6"));
    addDevices(0, 1, 0);
    addDevices(1, 1, 1);
    open();
    click(window->roomButton(1));
    EXPECT_EQ(window->currentCamera(), QStringLiteral("127.0.0.6"));
    EXPECT_EQ(count("stop"), 1);
    // Destroys the window without closing it first, so stopping the camera must not depend on the
    // Back button.
    window.reset();
    // Nothing may follow the final stop, such as a new start during destruction.
    EXPECT_EQ(journal().last(), QStringLiteral("stop"));
    EXPECT_EQ(count("stop"), 2);
}

// ---- bad input and empty tables -------------------------------------------------

TEST_F(RoomWindow, WithoutDevicesNothingIsShownAndNothingSent)
{
    connectToServer();
    // The device table is not empty, so the list must be empty because of the category, not for
    // lack of records.
    addDevices(1000, 3); // curtains only
    open(CDeviceControl::Lights);
    EXPECT_EQ(roomTabs(), (QStringList{"-", "-", "-", "-", "-", "-"}));
    EXPECT_EQ(shownDevices(), (QStringList{"-", "-", "-", "-", "-", "-"}));
    EXPECT_FALSE(button(window.get(), "leftdevice")->IsEnable());
    EXPECT_FALSE(button(window.get(), "rightdevice")->IsEnable());
    // Picture 3 goes with the disabled state of the arrow.
    EXPECT_EQ(button(window.get(), "leftdevice")->ImageIndex(), 3);
    for (int j = 1; j <= CDeviceControl::PageMarkCount; ++j)
        EXPECT_TRUE(slotControl("page", j)->isHidden());
    // These commands are well formed but find no device or further page to act on.
    for (const char *name : {"allon", "alloff", "rightdevice", "rightroom"})
        window->OnCommand(QLatin1String(name), 0);
    // These names carry a slot with nothing behind it, no number, a negative number or one beyond
    // the last button. Each must be dropped before it is used as an index.
    for (const char *name : {"button0", "device0", "inc0", "room3", "device", "button-1", "room99"})
        window->OnCommand(QLatin1String(name), 1);
    EXPECT_EQ(window->selectedDevice(), -1);
    EXPECT_FALSE(window->dimmer()->isVisible());
    // Checked after all the commands, so one message from any of them fails the test.
    EXPECT_TRUE(sentByWindow().isEmpty());
}

// Tabs come from the rooms the devices name, their texts from the room table. Room 8 has a device
// but no record, so its tab is shown with an empty text, unlike a dash, which is a hidden tab, and
// its device can still be reached.
TEST_F(RoomWindow, ARoomMissingFromTheRoomTableHasAnEmptyTab)
{
    addRoom(1, QStringLiteral("Hall"));
    addDevice(0, QStringLiteral("1"), QStringLiteral("Hall light"));
    addDevice(1, QStringLiteral("8"), QStringLiteral("Lost light"));
    open();
    EXPECT_EQ(roomTabs(), (QStringList{"Hall", "", "-", "-", "-", "-"}));
    click(window->roomButton(1));
    EXPECT_EQ(shownDevices().first(), QStringLiteral("Lost light"));
    // Looking up the missing name must not add a record, as the [] operator of a map would.
    EXPECT_FALSE(mirror().rooms.contains(8));
}

TEST_F(RoomWindow, FullTextFieldsAreReadWithinTheirRecord)
{
    // Name and room fields without a terminating zero.
    wire::DeviceRecord device{};
    std::memset(device.name, 'N', sizeof device.name);
    std::memset(device.room, '7', sizeof device.room);
    std::memset(device.camera, 'c', sizeof device.camera);
    mirror().devices.insertOrReplace(0, device);
    wire::RoomRecord room{};
    std::memset(room.name, 'R', sizeof room.name);
    mirror().rooms.insertOrReplace(0, room);
    open();
    ASSERT_EQ(window->currentDevices().size(), 1u);
    EXPECT_EQ(window->currentDevices().front().name, QString(20, QLatin1Char('N')));
    // 51 sevens are no int: room 0.
    EXPECT_EQ(window->roomNumbers(), std::vector<int>{0});
    // The whole name is read; the tab shows it cut to its width.
    EXPECT_EQ(window->roomButton(0)->accessibleName(), QString(30, QLatin1Char('R')));
    EXPECT_TRUE(roomTabs().first().startsWith(QStringLiteral("RRR")));
    EXPECT_EQ(window->currentCamera(), QString(32, QLatin1Char('c')));
}

// Category 3 would match keys from 3000 if it were just multiplied by 1000. Such devices are
// present, and still nothing may be listed.
TEST_F(RoomWindow, AnUnknownCategoryListsNothing)
{
    addDevices(0, 3);
    addDevices(3000, 3);
    open(3);
    EXPECT_TRUE(window->roomNumbers().empty());
    EXPECT_EQ(roomTabs(), (QStringList{"-", "-", "-", "-", "-", "-"}));
    // Without a device there is no room to take, and the command must pass without effect. Back
    // has to work all the same.
    window->OnCommand(QStringLiteral("allon"), 0);
    window->OnCommand(QStringLiteral("reback"), 0);
    EXPECT_FALSE(window->isVisible());
}

TEST_F(RoomWindow, BackClosesTheWindow)
{
    addDevices(0, 1);
    open();
    // The window found on top must be the very object the fixture holds, not a second one of its
    // type.
    EXPECT_EQ(windowOnTop<CDeviceControl>(), window.get());
    EXPECT_EQ(window->objectName(), QStringLiteral("devicecontrol"));
    press("reback");
    // Back hides the window but does not delete it: the fixture still owns it, and this call
    // relies on that.
    EXPECT_FALSE(window->isVisible());
}

} // namespace
