// The device configuration with its real skins: the numbers of a category on
// sixteen pages, what a number's record fills into the form, what OK, Delete
// and the test switches send, the transceiver and camera choices, and what it
// makes of records that do not fit their fields.
#include "HouseConfigFixture.h"

#include "config/DeviceSet.h"

#include <QComboBox>
#include <QLabel>

#include <functional>

using namespace configtest;
using wire::MessageType;

namespace {

using testcases::PrintTo;

// Expected whenever the form has no room to save under: with no rooms configured, and also when
// rooms exist but the combo shows none because the device's stored room is gone.
const QString kNoRoom = QStringLiteral("No have room data,can't add device!");
const QString kNoName = QStringLiteral("Please input device type!");

// Tests put rooms, devices, transceivers and cameras into the client's tables first, then call
// open(), since the window builds its lists and loads its first number from them. After that they
// click buttons by object name or slot and check either the window's state or the messages it
// sent. Server answers are fed in with serverSends and change the same tables while the window is
// open.
class DeviceWindow : public HouseConfigTest
{
public:
    // Public and static because the parameter lists below call it while the tests are being
    // registered, outside the class and before a fixture object exists. Without a record it sends
    // an all-zero one, enough where just the type and the key matter.
    static QByteArray deviceNews(MessageType type, int key, const wire::DeviceRecord &record = {})
    {
        return linktest::messageBytes(wire::makeDeviceMessage(type, record, key));
    }

protected:
    void TearDown() override
    {
        // The window has to go before the base class takes its surroundings down. Left to the
        // member's destructor, it would outlive TearDown and close only afterwards.
        window.reset();
        HouseConfigTest::TearDown();
    }

    CDeviceSet &open(int category = CDeviceSet::Lights)
    {
        window = openWindow<CDeviceSet>(category);
        return *window;
    }

    void press(const char *name) { click(window.get(), name); }
    void pressSlot(int slot) { click(window->slotButton(slot)); }
    void turnPages(int count, const char *arrow = "rightpage")
    {
        for (int i = 0; i < count; ++i)
            press(arrow);
    }
    MyPushButton *cameraButton(int number) const
    {
        // `number` counts from 1 within the camera page shown, not over all cameras: with nine
        // cameras the ninth is number 1 of page 1. The temporary byte array lives until the end of
        // the full expression, so the pointer stays valid during the call.
        return button(window.get(), QStringLiteral("video%1").arg(number).toLatin1().constData());
    }

    // The room combo's entry of room `id`.
    void chooseRoom(int id)
    {
        // Looked up by the id kept as item data, because a room's row need not equal its id. A
        // failed ASSERT leaves this helper but not the calling test, which then goes on with the
        // old room.
        const int index = window->roomCombo()->findData(id);
        ASSERT_GE(index, 0) << "no room " << id;
        window->roomCombo()->setCurrentIndex(index);
    }

    // Room, name and OK: the one message sent.
    std::optional<wire::DeviceMessage> saveAs(const QString &name)
    {
        // The room is not touched here: it stays what the form shows, so a test that needs another
        // one calls chooseRoom first. A form that refuses to save sends nothing and gives no
        // message to return.
        window->nameEdit()->setText(name);
        press("ok");
        return onlyMessage<wire::DeviceMessage>();
    }

    std::unique_ptr<CDeviceSet> window;
};

// ---- numbers and pages ------------------------------------------------------------------

struct NumberCase
{
    const char *name;
    int category;
    int rightPages;
    int leftPages;
    int slot;
    int page;
    int key;
    QString text; // of the slot's button
};

class DeviceNumbers : public DeviceWindow, public ::testing::WithParamInterface<NumberCase>
{
};

// The key is what the table and the messages use. The button's text shows a number that starts at
// 1 and leaves the category out: Appliances, page 2, slot 3 gives 2 * 1000 + 2 * 8 + 3 = 2019,
// shown as 20.
TEST_P(DeviceNumbers, KeyIsCategoryThousandsPlusEightPagesPlusSlot)
{
    const NumberCase &c = GetParam();
    open(c.category);
    // All right presses come before the left ones, so a case can run into one end and show where
    // it stopped.
    turnPages(c.rightPages, "rightpage");
    turnPages(c.leftPages, "leftpage");
    pressSlot(c.slot);
    EXPECT_EQ(window->page(), c.page);
    EXPECT_EQ(window->selectedSlot(), c.slot);
    EXPECT_EQ(window->selectedKey(), c.key);
    EXPECT_EQ(window->slotButton(c.slot)->Text(), c.text);
}

// Seventeen presses to the right still end on page 15, so slot 0 there is 15 * 8 = 120. One right
// and three left end on page 0 and not below it. Category 7 falls back to lights, which makes slot
// 2 key 2 and not 7002.
INSTANTIATE_TEST_SUITE_P(
    Keys, DeviceNumbers,
    ::testing::Values(NumberCase{"LightPage15Slot7Is127", CDeviceSet::Lights, 15, 0, 7, 15, 127, "Light\r\n128"},
                      NumberCase{"RightPageStopsOnPage15", CDeviceSet::Lights, 17, 0, 0, 15, 120, "Light\r\n121"},
                      NumberCase{"LeftPageStopsOnPage0", CDeviceSet::Curtains, 1, 3, 0, 0, 1000, "Curtain-base\r\n1"},
                      NumberCase{"Appliances", CDeviceSet::Appliances, 2, 0, 3, 2, 2019, "Electrical\r\n20"},
                      NumberCase{"AnUnknownCategoryIsLights", 7, 0, 0, 2, 0, 2, "Light\r\n3"}),
    CaseName());

TEST_F(DeviceWindow, NumbersShowFreeUsedAndSelected)
{
    addRoom(0, QStringLiteral("Hall"));
    addDevice(0, QStringLiteral("0"), QStringLiteral("A"));
    addDevice(2, QStringLiteral("0"), QStringLiteral("B"));
    open();
    EXPECT_EQ(window->objectName(), QStringLiteral("deviceset"));
    EXPECT_EQ(window->slotButton(0)->objectName(), QStringLiteral("00"));
    EXPECT_EQ(window->slotButton(0)->ImagePath(0), QStringLiteral("./image/device.png"));
    EXPECT_EQ(window->slotButton(0)->ImageIndex(), 1); // selected
    EXPECT_EQ(window->slotButton(1)->ImageIndex(), 3); // free
    // IsEnable tells whether the number is configured, not whether it can be pressed: slot 1 is
    // selected by a press just below although this is false.
    EXPECT_FALSE(window->slotButton(1)->IsEnable());
    EXPECT_EQ(window->slotButton(2)->ImageIndex(), 0); // used

    // A free number is chosen like any other; the used one left goes back to
    // its picture.
    pressSlot(1);
    EXPECT_EQ(window->selectedSlot(), 1);
    EXPECT_EQ(window->slotButton(1)->ImageIndex(), 1);
    EXPECT_EQ(window->slotButton(0)->ImageIndex(), 0);
    pressSlot(2);
    EXPECT_EQ(window->slotButton(1)->ImageIndex(), 3);
    EXPECT_EQ(window->slotButton(2)->ImageIndex(), 1);
    // Pressing the selected number again keeps it selected.
    pressSlot(2);
    EXPECT_EQ(window->slotButton(2)->ImageIndex(), 1);

    // A new page selects its first number.
    press("rightpage");
    EXPECT_EQ(window->selectedSlot(), 0);
    EXPECT_EQ(window->slotButton(0)->ImageIndex(), 1);
    // Slot 2 is now number 10, which is free. On page 0 the same button stood for a used number,
    // so picture 3 shows that the buttons were repainted from the new page's records.
    EXPECT_EQ(window->slotButton(2)->ImageIndex(), 3);
}

TEST_F(DeviceWindow, RecordsUnderKeysOutsideTheCategoryAreNotNumbers)
{
    addRoom(0, QStringLiteral("Hall"));
    // The lights end at 15 * 8 + 7 = 127, so 128 is the first key past them. 1127 is the last
    // curtain key and would land on 127 if the category were merely cut off; -1 lies below the
    // range.
    for (int key : {128, 999, 1127, -1})
        addDevice(key, QStringLiteral("0"), QStringLiteral("K%1").arg(key));
    open(CDeviceSet::Lights);
    turnPages(15);
    for (int slot = 0; slot < CDeviceSet::SlotCount; ++slot)
        EXPECT_FALSE(window->slotButton(slot)->IsEnable()) << slot;
    // Slot 7 of page 15 is light 127, the number that a wrongly folded 1127 would fill. Its form
    // has to stay that of a free number.
    pressSlot(7);
    EXPECT_FALSE(window->isExisting());
    EXPECT_TRUE(window->nameEdit()->text().isEmpty());
}

// ---- saving ------------------------------------------------------------------------------

TEST_F(DeviceWindow, AFreeNumberIsAddedAndAConfiguredOneModified)
{
    connectToServer();
    addRoom(0, QStringLiteral("Hall"));
    addRoom(1, QStringLiteral("Study"));
    addTransceiver(QStringLiteral("COM2:"));
    open();
    press("rightpage");
    pressSlot(3);
    ASSERT_EQ(window->selectedKey(), 11);
    chooseRoom(1);

    const std::optional<wire::DeviceMessage> added = saveAs(QStringLiteral("Desk lamp"));
    ASSERT_TRUE(added);
    EXPECT_EQ(added->header.type, static_cast<int>(MessageType::DeviceAdd));
    EXPECT_EQ(added->deviceId, 11);
    EXPECT_EQ(added->record.category, 0);
    EXPECT_EQ(wire::readText(added->record.room), QStringLiteral("1"));
    // The record holds the position on the page, 3, while the message's deviceId carries the whole
    // key, 1 * 8 + 3 = 11. The page can be told from the key but not from the record's slot.
    EXPECT_EQ(added->record.slot, 3);
    EXPECT_EQ(added->record.kind, 0);
    EXPECT_EQ(wire::readText(added->record.name), QStringLiteral("Desk lamp"));
    EXPECT_EQ(wire::readText(added->record.transceiver), QStringLiteral("COM2:"));
    EXPECT_EQ(wire::readText(added->record.camera), QString());
    // Shown configured at once.
    EXPECT_TRUE(window->slotButton(3)->IsEnable());
    EXPECT_EQ(window->slotButton(3)->ImageIndex(), 1);
    pressSlot(4);
    EXPECT_EQ(window->slotButton(3)->ImageIndex(), 0);

    // The server's answer makes it a device of the table: saving it again
    // modifies it, and the page shows it configured.
    serverSends(deviceNews(MessageType::DeviceAdd, 11, added->record));
    // Turning away and back repaints the page from the table, so a picture left over from the
    // click on OK cannot satisfy the check. The page returns with slot 0 selected, which is why
    // slot 3 shows picture 0 and not 1.
    press("leftpage");
    press("rightpage");
    EXPECT_EQ(window->slotButton(3)->ImageIndex(), 0);
    pressSlot(3);
    // Whether the number is in the table decides the type of the next save: absent sends
    // DeviceAdd, present sends DeviceModify.
    EXPECT_TRUE(window->isExisting());
    const std::optional<wire::DeviceMessage> modified = saveAs(QStringLiteral("Desk lamp 2"));
    ASSERT_TRUE(modified);
    EXPECT_EQ(modified->header.type, static_cast<int>(MessageType::DeviceModify));
    EXPECT_EQ(modified->deviceId, 11);
    EXPECT_EQ(wire::readText(modified->record.room), QStringLiteral("1"));
    EXPECT_EQ(modified->record.slot, 3);
}

// What is said after OK, by what the server does next and whether the
// window is still open then.
struct DeviceAnswerCase
{
    const char *name;
    bool leaves;                 // "Back" before the answer
    bool asksForTheDevicesAgain; // before the answer
    QByteArray answer;
    QStringList said;            // by the window the user sees
};

class DeviceAnswer : public DeviceWindow, public ::testing::WithParamInterface<DeviceAnswerCase>
{
};

// Device 2 is in the table before the window opens, so OK sends a modify and the window then waits
// for an answer about that key. The case decides what happens in between: the user leaves, or the
// client asks for the whole table again.
TEST_P(DeviceAnswer, IsConfirmedOnTheNoticeLineOfTheWindowOnTop)
{
    const DeviceAnswerCase &c = GetParam();
    connectToServer();
    addRoom(0, QStringLiteral("Hall"));
    addDevice(2, QStringLiteral("0"), QStringLiteral("Spot"));
    open();
    pressSlot(2);
    ASSERT_TRUE(saveAs(QStringLiteral("Desk lamp")));
    // Not the click: the server's answer, for this device.
    EXPECT_EQ(window->noticeQueue(), QStringList{});
    if (c.leaves)
        press("reback");
    if (c.asksForTheDevicesAgain)
        client().RequestDevices();
    serverSends(c.answer);
    // After "Back" the fixture still owns the window, but it is hidden, so the notice has to reach
    // the main window. The cast gives both arms of the conditional one pointer type.
    EXPECT_EQ((c.leaves ? mainWindow.get() : static_cast<MyWidget *>(window.get()))->noticeQueue(), c.said);
}

// An empty list means that nothing may be said. Key 1002 has the same page and slot as key 2, so
// the answer must be matched by the whole key and not by the position on the page.
INSTANTIATE_TEST_SUITE_P(
    Answers, DeviceAnswer,
    ::testing::Values(
        DeviceAnswerCase{"Modified", false, false, DeviceWindow::deviceNews(MessageType::DeviceModify, 2),
                         {"Device saved"}},
        DeviceAnswerCase{"ModifiedAfterBack", true, false, DeviceWindow::deviceNews(MessageType::DeviceModify, 2),
                         {"Device saved"}},
        DeviceAnswerCase{"AnotherDevice", false, false, DeviceWindow::deviceNews(MessageType::DeviceModify, 3), {}},
        DeviceAnswerCase{"AnotherCategorysDevice", false, false,
                         DeviceWindow::deviceNews(MessageType::DeviceAdd, 1002), {}},
        // The table read again brings the device, but that is no answer to
        // the save.
        DeviceAnswerCase{"TableReadAgain", false, true, DeviceWindow::deviceNews(MessageType::DeviceAdd, 2), {}}),
    CaseName());

struct KindCase
{
    const char *name;
    int category;
    // Run on the open window before OK, to bring the form into the state whose kind is to be
    // saved. The curtain case changes nothing and checks that there is no type combo.
    std::function<void(CDeviceSet &)> set;
    int kind;
};

class DeviceKinds : public DeviceWindow, public ::testing::WithParamInterface<KindCase>
{
};

TEST_P(DeviceKinds, OkSavesTheKindOfTheForm)
{
    const KindCase &c = GetParam();
    connectToServer();
    addRoom(0, QStringLiteral("Hall"));
    open(c.category);
    c.set(*window);
    const std::optional<wire::DeviceMessage> sent = saveAs(QStringLiteral("Thing"));
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent->record.kind, c.kind);
    EXPECT_EQ(sent->record.category, window->category());
}

// For appliances the kind is the index in the type combo, so choosing "DVD" by its text saves 3.
// For lights it is 1 or 0 from the dimmable toggle, where a second click takes back the first.
// Curtains have no such choice and save 0.
INSTANTIATE_TEST_SUITE_P(
    Forms, DeviceKinds,
    ::testing::Values(
        KindCase{"LightThatDims", CDeviceSet::Lights, [](CDeviceSet &w) { click(w.dimmableToggle()); }, 1},
        KindCase{"LightThatDoesNotDim", CDeviceSet::Lights, [](CDeviceSet &w) {
                     click(w.dimmableToggle());
                     click(w.dimmableToggle());
                 }, 0},
        KindCase{"Dvd", CDeviceSet::Appliances, [](CDeviceSet &w) { w.typeCombo()->setCurrentText(QStringLiteral("DVD")); }, 3},
        KindCase{"AlarmBell", CDeviceSet::Appliances, [](CDeviceSet &w) { w.typeCombo()->setCurrentIndex(7); }, 7},
        KindCase{"Curtain", CDeviceSet::Curtains, [](CDeviceSet &w) { EXPECT_EQ(w.typeCombo(), nullptr); }, 0}),
    CaseName());

struct RefusalCase
{
    const char *name;
    bool withRoom;
    QString typed;
    QString notice;
};

class DeviceRefusals : public DeviceWindow, public ::testing::WithParamInterface<RefusalCase>
{
};

TEST_P(DeviceRefusals, SendNothing)
{
    const RefusalCase &c = GetParam();
    connectToServer();
    if (c.withRoom)
        addRoom(0, QStringLiteral("Hall"));
    open();
    window->nameEdit()->setText(c.typed);
    press("ok");
    EXPECT_EQ(window->noticeQueue(), QStringList{c.notice});
    EXPECT_TRUE(sentByWindow().isEmpty());
    // A refused save must not paint the number as configured, as an accepted one does before the
    // server has answered.
    EXPECT_FALSE(window->slotButton(0)->IsEnable());
}

// Each case lacks one thing and has the other, so the notice can be traced to what is missing: a
// name without a room, then a room without a name.
INSTANTIATE_TEST_SUITE_P(Form, DeviceRefusals,
                         ::testing::Values(RefusalCase{"NoRooms", false, QStringLiteral("Lamp"), kNoRoom},
                                           RefusalCase{"NoName", true, QString(), kNoName}),
                         CaseName());

TEST_F(DeviceWindow, TheNoticeLineShowsBelowTheVideo)
{
    open();
    EXPECT_EQ(window->noticeLabel()->geometry(), QRect(200, 260, 400, 40));
}

// ---- loading a number -----------------------------------------------------------------

TEST_F(DeviceWindow, AConfiguredNumberFillsTheFormAndAFreeOneKeepsRoomAndType)
{
    addRoom(0, QStringLiteral("Hall"));
    addRoom(4, QStringLiteral("Study"));
    addTransceiver(QStringLiteral("COM2:"));
    addTransceiver(QStringLiteral("10.0.0.7"));
    // The last two arguments are the camera, empty here, and the transceiver. The room is stored
    // as text, "4", and has to be turned into a number to find its entry in the combo.
    addDevice(2001, QStringLiteral("4"), QStringLiteral("DVD player"), 3, QString(), QStringLiteral("10.0.0.7"));
    open(CDeviceSet::Appliances);
    pressSlot(1);
    EXPECT_TRUE(window->isExisting());
    EXPECT_EQ(window->roomCombo()->currentData().toInt(), 4);
    EXPECT_EQ(window->typeCombo()->currentIndex(), 3);
    EXPECT_EQ(window->typeCombo()->currentText(), QStringLiteral("DVD"));
    EXPECT_EQ(window->nameEdit()->text(), QStringLiteral("DVD player"));
    EXPECT_EQ(window->selectedTransceiver(), QStringLiteral("10.0.0.7"));
    ASSERT_EQ(window->transceiverCount(), 2);
    // Terminal table order: "10.0.0.7" before "COM2:".
    EXPECT_EQ(window->transceiverButton(0)->ImageIndex(), 1);
    EXPECT_EQ(window->transceiverButton(1)->ImageIndex(), 0);

    pressSlot(2);
    EXPECT_FALSE(window->isExisting());
    EXPECT_TRUE(window->nameEdit()->text().isEmpty());
    EXPECT_EQ(window->roomCombo()->currentData().toInt(), 4);
    EXPECT_EQ(window->typeCombo()->currentIndex(), 3);
    EXPECT_EQ(window->selectedTransceiver(), QStringLiteral("COM2:"));
    EXPECT_EQ(window->transceiverButton(0)->ImageIndex(), 0);
    EXPECT_EQ(window->transceiverButton(1)->ImageIndex(), 1);
}

TEST_F(DeviceWindow, ADeviceOfAMissingRoomShowsNoRoomAndMustBeGivenOne)
{
    connectToServer();
    addRoom(0, QStringLiteral("Hall"));
    addRoom(1, QStringLiteral("Study"));
    // Records under keys that are no room id are no rooms to choose.
    addRoom(-2, QStringLiteral("Below"));
    addRoom(70000, QStringLiteral("Far"));
    addDevice(1, QStringLiteral("1"), QStringLiteral("Lamp"));
    addDevice(2, QStringLiteral("9"), QStringLiteral("Lost lamp"));
    addDevice(3, QStringLiteral("70000"), QStringLiteral("Far lamp"));
    open();
    // Four rooms were added but two are offered: the ones under -2 and 70000 are left out. Device
    // 3 therefore shows no room although a record exists under the key it names.
    EXPECT_EQ(window->roomCombo()->count(), 2);
    pressSlot(1);
    ASSERT_EQ(window->roomCombo()->currentData().toInt(), 1);
    pressSlot(3);
    EXPECT_EQ(window->roomCombo()->currentIndex(), -1);
    // Number 1 is loaded again so that the combo holds a real room just before the lost lamp is
    // opened. Going there straight from number 3, the combo would already be empty and a room
    // wrongly kept would not show.
    pressSlot(1);
    // Not moved into the room shown before.
    pressSlot(2);
    EXPECT_EQ(window->roomCombo()->currentIndex(), -1);
    // The name field was filled from the record, so the missing room is the one reason left for
    // refusing.
    press("ok");
    EXPECT_EQ(window->noticeQueue(), QStringList{kNoRoom});
    EXPECT_TRUE(sentByWindow().isEmpty());
    chooseRoom(0);
    const std::optional<wire::DeviceMessage> sent = saveAs(QStringLiteral("Found lamp"));
    ASSERT_TRUE(sent);
    EXPECT_EQ(wire::readText(sent->record.room), QStringLiteral("0"));
}

// ---- transceivers ---------------------------------------------------------------------

TEST_F(DeviceWindow, TheLocalTransceiverIsNamedSoAndPreselectedForANewDevice)
{
    addRoom(0, QStringLiteral("Hall"));
    addTransceiver(QStringLiteral("COM2:"));
    addTransceiver(QStringLiteral("Radio-7"));
    addTerminal(QStringLiteral("COM3:"), 1); // a GSM server
    addCamera(QStringLiteral("10.0.0.9"));
    open();
    // Four terminals and cameras were added, but the GSM server and the camera are not
    // transceivers and take no place in this list.
    ASSERT_EQ(window->transceiverCount(), 2);
    EXPECT_EQ(window->transceiverLabel(0)->text(), QStringLiteral("Local device"));
    // The label is in lower case while the key keeps its spelling. selectedTransceiver must return
    // the key as stored, as checked below, because that text goes into the record.
    EXPECT_EQ(window->transceiverLabel(1)->text(), QStringLiteral("radio-7"));
    EXPECT_EQ(window->transceiverButton(0)->objectName(), QStringLiteral("driver0"));
    EXPECT_EQ(window->transceiverButton(0)->ImageIndex(), 1);
    EXPECT_EQ(window->selectedTransceiver(), QStringLiteral("COM2:"));

    click(window->transceiverButton(1));
    EXPECT_EQ(window->selectedTransceiver(), QStringLiteral("Radio-7"));
    EXPECT_EQ(window->transceiverButton(0)->ImageIndex(), 0);
    EXPECT_EQ(window->transceiverButton(1)->ImageIndex(), 1);
    // Pressed again it stays chosen.
    click(window->transceiverButton(1));
    EXPECT_EQ(window->transceiverButton(1)->ImageIndex(), 1);
}

TEST_F(DeviceWindow, TransceiversBeyondTheListsPlacesAreLeftOut)
{
    // Padded to two digits, radio00 to radio13, so that sorting by text gives the same order as
    // counting.
    for (int i = 0; i < 14; ++i)
        addTransceiver(QStringLiteral("radio%1").arg(i, 2, 10, QLatin1Char('0')));
    open();
    // Two columns below the heading, down to the window's bottom.
    EXPECT_EQ(window->transceiverCount(), 10);
    const QRect first = window->transceiverButton(0)->geometry();
    // The tenth button is the last one shown. It must stand further right than the first, which
    // proves a second column, and must not reach below the window's height of 480.
    const QRect last = window->transceiverButton(9)->geometry();
    EXPECT_GT(last.left(), first.left());
    EXPECT_LE(last.bottom(), 480);
}

TEST_F(DeviceWindow, TestSwitchesTheConfiguredDeviceThroughTheChosenTransceiver)
{
    connectToServer();
    addRoom(0, QStringLiteral("Hall"));
    addTransceiver(QStringLiteral("COM2:"));
    addDevice(1002, QStringLiteral("0"), QStringLiteral("Curtain"));
    open(CDeviceSet::Curtains);
    // A free number has nothing to test.
    press("on");
    EXPECT_TRUE(sentByWindow().isEmpty());

    pressSlot(2);
    press("on");
    press("off");
    const QList<linktest::SentMessage> sent = sentByWindow();
    // Both presses send the same message type, 1; the action tells them apart, 17 for on and 18
    // for off. The target is the full key, 1 * 1000 + 2, not the slot.
    ASSERT_EQ(typesOf(sent), (QList<int>{1, 1}));
    const auto on = decoded<wire::DeviceCommand>(sent.at(0));
    const auto off = decoded<wire::DeviceCommand>(sent.at(1));
    EXPECT_EQ(on.action, 17);
    EXPECT_EQ(off.action, 18);
    EXPECT_EQ(on.target, 1002);
    EXPECT_EQ(wire::readText(on.transceiver), QStringLiteral("COM2:"));
}

// ---- delete ----------------------------------------------------------------------------

TEST_F(DeviceWindow, DeleteSendsTheKeyAndShowsTheNumberFreeAtOnce)
{
    connectToServer();
    addRoom(0, QStringLiteral("Hall"));
    addDevice(2003, QStringLiteral("0"), QStringLiteral("Fan"));
    open(CDeviceSet::Appliances);
    pressSlot(3);
    press("delete");
    EXPECT_FALSE(window->slotButton(3)->IsEnable());
    // Picture 3 and not the selected picture 1, although this is the number just pressed. No
    // server answer has come in yet.
    EXPECT_EQ(window->slotButton(3)->ImageIndex(), 3);
    const std::optional<wire::DeviceMessage> sent = onlyMessage<wire::DeviceMessage>();
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent->header.type, static_cast<int>(MessageType::DeviceDelete));
    EXPECT_EQ(sent->deviceId, 2003);
    // The key alone names the device to delete. Comparing the raw bytes of the whole record shows
    // that nothing from the form went along, whichever field it might be in.
    EXPECT_EQ(QByteArray(reinterpret_cast<const char *>(&sent->record), sizeof sent->record),
              QByteArray(sizeof sent->record, '\0'));
    // Leaving it shows it free.
    pressSlot(4);
    EXPECT_EQ(window->slotButton(3)->ImageIndex(), 3);
}

// ---- camera ------------------------------------------------------------------------------

TEST_F(DeviceWindow, TheRoomsOwnCameraIsStoredEmpty)
{
    connectToServer();
    addCameras(3);
    addRoom(0, QStringLiteral("Hall"), QStringLiteral("127.0.0.11"));
    addDevice(0, QStringLiteral("0"), QStringLiteral("Lamp"));
    open();
    // The device follows its room's camera.
    EXPECT_EQ(window->camera().chosenKey(), QStringLiteral("127.0.0.11"));
    EXPECT_EQ(cameraButton(2)->ImageIndex(), 1);
    EXPECT_EQ(starts(), 1);
    std::optional<wire::DeviceMessage> sent = saveAs(QStringLiteral("Lamp"));
    ASSERT_TRUE(sent);
    // An empty camera field means that the device follows its room. Writing the room's camera out
    // would make it the device's own, and it would stay behind when the room gets another one.
    EXPECT_EQ(wire::readText(sent->record.camera), QString());

    // Another camera is the device's own.
    click(cameraButton(3));
    EXPECT_EQ(stops(), 1);
    sent = saveAs(QStringLiteral("Lamp"));
    ASSERT_TRUE(sent);
    EXPECT_EQ(wire::readText(sent->record.camera), QStringLiteral("127.0.0.12"));

    // Toggled off: no camera of its own either.
    click(cameraButton(3));
    EXPECT_EQ(window->camera().chosenSlot(), -1);
    EXPECT_EQ(stops(), 2);
    sent = saveAs(QStringLiteral("Lamp"));
    ASSERT_TRUE(sent);
    // Choosing no camera and choosing the room's camera are stored alike, so a device saved this
    // way shows its room's camera when it is loaded again.
    EXPECT_EQ(wire::readText(sent->record.camera), QString());
}

TEST_F(DeviceWindow, ADevicesOwnCameraIsChosenOnItsPage)
{
    const QStringList cameras = addCameras(9);
    addRoom(0, QStringLiteral("Hall"), cameras.at(0));
    addDevice(0, QStringLiteral("0"), QStringLiteral("Lamp"));
    addDevice(1, QStringLiteral("0"), QStringLiteral("Porch"), 0, cameras.at(8));
    open();
    ASSERT_EQ(window->camera().chosenKey(), cameras.at(0));
    pressSlot(1);
    // A page holds eight cameras, so index 8 is the first one on page 1 and sits on button 1.
    // Loading the device has to turn the camera page by itself.
    EXPECT_EQ(window->camera().buttons().page(), 1);
    EXPECT_EQ(window->camera().chosenKey(), cameras.at(8));
    EXPECT_EQ(cameraButton(1)->ImageIndex(), 1);
    // One start for the room's camera when the window opened and one for the device's own; the
    // single stop ended the first.
    EXPECT_EQ(starts(), 2);
    EXPECT_EQ(stops(), 1);
    // Camera pages turn with "left" and "right" and let the camera go.
    press("left");
    EXPECT_EQ(window->camera().buttons().page(), 0);
    EXPECT_EQ(window->camera().chosenSlot(), -1);
    EXPECT_EQ(stops(), 2);
}

TEST_F(DeviceWindow, ChoosingARoomProposesItsCamera)
{
    addCameras(3);
    addRoom(0, QStringLiteral("Hall"));
    addRoom(1, QStringLiteral("Study"), QStringLiteral("127.0.0.12"));
    addRoom(2, QStringLiteral("Attic"));
    open();
    ASSERT_EQ(window->camera().chosenSlot(), -1);
    chooseRoom(1);
    EXPECT_EQ(window->camera().chosenKey(), QStringLiteral("127.0.0.12"));
    EXPECT_EQ(starts(), 1);
    // A room without a camera leaves the camera as it is.
    chooseRoom(2);
    EXPECT_EQ(window->camera().chosenKey(), QStringLiteral("127.0.0.12"));
    // The room's camera is already playing, so proposing it again must not start it a second time.
    chooseRoom(1);
    EXPECT_EQ(starts(), 1);
}

TEST_F(DeviceWindow, TurningTheDevicePageAndClosingStopTheCamera)
{
    addCameras(2);
    addRoom(0, QStringLiteral("Hall"), QStringLiteral("127.0.0.10"));
    addDevice(0, QStringLiteral("0"), QStringLiteral("Lamp"));
    open();
    ASSERT_EQ(starts(), 1);
    press("rightpage");
    EXPECT_EQ(stops(), 1);
    // The new page selects number 8, which is free, so no camera is chosen in place of the one
    // stopped.
    EXPECT_EQ(window->camera().chosenSlot(), -1);
    // Back on page 0 the first number's camera plays again.
    press("leftpage");
    EXPECT_EQ(starts(), 2);
    // Destroyed here and not in TearDown, so that the journal can still be read after the window's
    // destructor has run.
    window.reset();
    EXPECT_EQ(journal().last(), QStringLiteral("stop"));
    EXPECT_EQ(stops(), 2);
}

// ---- records that do not fit -----------------------------------------------------------

TEST_F(DeviceWindow, FullTextFieldsLoadAndAreSavedCutToTheirFields)
{
    connectToServer();
    addRoom(0, QStringLiteral("Hall"));
    wire::DeviceRecord device{};
    device.kind = 1;
    // The text fields are filled to their last byte with no closing zero, so reading must stop at
    // the field's size. The record goes straight into the table as raw data.
    fillWithoutZero(device.room, '7');
    fillWithoutZero(device.name, 'N');
    fillWithoutZero(device.transceiver, 't');
    fillWithoutZero(device.camera, 'c');
    mirror().devices.insertOrReplace(0, device);
    addTransceiver(QString(20, QLatin1Char('t')));
    open();
    EXPECT_TRUE(window->isExisting());
    EXPECT_EQ(window->nameEdit()->text(), QString(20, QLatin1Char('N')));
    // 51 sevens are no room id.
    EXPECT_EQ(window->roomCombo()->currentIndex(), -1);
    EXPECT_EQ(window->selectedTransceiver(), QString(20, QLatin1Char('t')));
    EXPECT_EQ(window->camera().chosenSlot(), -1);

    chooseRoom(0);
    press("ok");
    const std::optional<wire::DeviceMessage> sent = onlyMessage<wire::DeviceMessage>();
    ASSERT_TRUE(sent);
    // All 20 characters are read and shown, but writing keeps the last byte for the closing zero,
    // so 19 are saved. Saving such a record unchanged therefore shortens its texts by one
    // character.
    EXPECT_EQ(wire::readText(sent->record.name), QString(19, QLatin1Char('N')));
    EXPECT_EQ(wire::readText(sent->record.transceiver), QString(19, QLatin1Char('t')));
    EXPECT_EQ(sent->record.name[19], '\0');
}

TEST_F(DeviceWindow, TypedTextsAreCutAtACharacterBoundary)
{
    connectToServer();
    addRoom(0, QStringLiteral("Hall"));
    // A 29-byte transceiver key: its name is cut to 19 bytes in the record
    // and to 15 in the test switch's message.
    const QString radio = QStringLiteral("r") + QString(14, QChar(0x00e9)); // "r" and 14 two-byte letters
    addTransceiver(radio);
    open();
    click(window->transceiverButton(0));
    // Seven three-byte characters are 21 bytes: six fit before the zero.
    const std::optional<wire::DeviceMessage> sent = saveAs(QString(7, QChar(0x5385)));
    ASSERT_TRUE(sent);
    // Six characters take 18 bytes and the seventh would end at 21, past the 19 available. The
    // spare byte stays unused, since filling it would leave a broken character.
    EXPECT_EQ(wire::readText(sent->record.name), QString(6, QChar(0x5385)));
    // "r" and nine two-byte letters make 1 + 18 = 19 bytes, which is ten characters.
    EXPECT_EQ(wire::readText(sent->record.transceiver), radio.left(10));

    // The test switches do nothing for a free number, so the server's answer must first bring
    // device 0 into the table.
    serverSends(deviceNews(MessageType::DeviceAdd, 0, sent->record));
    press("on");
    const std::optional<wire::DeviceCommand> test = onlyMessage<wire::DeviceCommand>();
    ASSERT_TRUE(test);
    // 1 + 7 * 2 = 15 bytes, which is eight characters.
    EXPECT_EQ(wire::readText(test->transceiver), radio.left(8));
}

struct KindLoadCase
{
    const char *name;
    int key;
    int kind;
    // -1 here and in the next field stands for a control that the category does not have; the test
    // then skips the comparison.
    int typeIndex;  // of the type combo, appliances
    int dimmable;   // picture of the dimmable toggle, lights
};

class DeviceKindLoading : public DeviceWindow, public ::testing::WithParamInterface<KindLoadCase>
{
};

TEST_P(DeviceKindLoading, ShowsAKnownKindAndNothingBeyondTheList)
{
    const KindLoadCase &c = GetParam();
    addRoom(0, QStringLiteral("Hall"));
    addDevice(c.key, QStringLiteral("0"), QStringLiteral("Thing"), c.kind);
    // Whole-number division gives the category back from the key: 2000 / 1000 = 2 for appliances,
    // 0 for lights.
    open(c.key / 1000);
    if (window->typeCombo()) {
        EXPECT_EQ(window->typeCombo()->currentIndex(), c.typeIndex);
    }
    if (window->dimmableToggle()) {
        EXPECT_EQ(window->dimmableToggle()->ImageIndex(), c.dimmable);
    }
}

// Kind 5 on a light still shows as dimmable, so the toggle does not insist on 1. In the appliance
// list, 42 and -3 match no entry and fall back to index 0, which keeps the combo from ending up
// without a choice.
INSTANTIATE_TEST_SUITE_P(Kinds, DeviceKindLoading,
                         ::testing::Values(KindLoadCase{"DimmableLight", 0, 1, -1, 1},
                                           KindLoadCase{"PlainLight", 0, 0, -1, 0},
                                           KindLoadCase{"LightWithOddKindDims", 0, 5, -1, 1},
                                           KindLoadCase{"Television", 2000, 1, 1, -1},
                                           KindLoadCase{"KindPastTheTypesIsDefault", 2000, 42, 0, -1},
                                           KindLoadCase{"NegativeKindIsDefault", 2000, -3, 0, -1}),
                         CaseName());

TEST_F(DeviceWindow, BackCloses)
{
    open();
    press("reback");
    // Closing hides the window but does not delete it: the fixture still owns it, so it can be
    // asked here.
    EXPECT_FALSE(window->isVisible());
}

} // namespace
