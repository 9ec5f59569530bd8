// The room editor with its real skin: what "Back" saves or refuses (and the
// warning before it leaves unsaved), the camera chosen among the IP cameras
// and played, and the room's devices listed by category.
#include "HouseConfigFixture.h"

#include "config/RoomMa.h"
#include "text/WireCodec.h"

#include <QLabel>
#include <QTextCodec>

using namespace configtest;
using wire::MessageType;

namespace {

using testcases::PrintTo;

// These three texts are compared with the notices as whole strings, so they have to match the
// editor's wording letter for letter, odd grammar included.
const QString kNull = QStringLiteral("Room name cannot be null!");
const QString kSame = QStringLiteral("Room name cannot be same to others!");
const QString kPressBack = QStringLiteral("Press back to quit this page!");
// Twenty-nine one-byte characters. The name field has 30 bytes and the last is kept for the zero,
// so this is the longest name that survives a save uncut.
const QString kFullName = QString(29, QLatin1Char('k'));

class RoomEditor : public HouseConfigTest
{
protected:
    // The window is a member of this class and would otherwise live until the fixture object is
    // destroyed, after the base class has already torn down what it set up. It therefore has to go
    // first.
    void TearDown() override
    {
        window.reset();
        HouseConfigTest::TearDown();
    }

    // The tests put rooms, cameras and devices in place before this call, because the expectations
    // right after it read what the editor loaded while opening.
    CRoomMa &open(int roomId)
    {
        window = openWindow<CRoomMa>(roomId);
        return *window;
    }

    void press(const char *name) { click(window.get(), name); }

    // "Back", and the notices it queued.
    QStringList back()
    {
        // Notices pile up over the life of the window, so the count before the click marks where
        // the new ones begin. With two notices already queued and one added by this click, mid(2)
        // returns just the new one.
        const int before = static_cast<int>(window->noticeQueue().size());
        press("reback");
        return window->noticeQueue().mid(before);
    }

    // Buttons are numbered from one, while chosenSlot() counts from zero: button 2 belongs to slot
    // 1.
    MyPushButton *cameraButton(int number) const
    {
        return button(window.get(), QStringLiteral("video%1").arg(number).toLatin1().constData());
    }

    // The names the device tiles show, "-" for a hidden tile.
    QStringList shownDevices() const
    {
        // Hidden tiles are kept as "-", so the list has one entry for each tile position and a
        // tile shown in the wrong place fails the comparison.
        QStringList shown;
        for (int i = 0; i < CRoomMa::DevicesPerPage; ++i) {
            MyPushButton *tile = window->deviceButton(i);
            shown << (tile->isHidden() ? QStringLiteral("-") : tile->Text());
        }
        return shown;
    }

    // The page marks shown, the current one as "*".
    QString shownMarks() const
    {
        // Image 1 marks the current page. "*o---" reads as two pages with the first one current,
        // and the three marks that are not needed hidden.
        QString marks;
        for (int i = 0; i < CRoomMa::PageMarkCount; ++i) {
            MyPushButton *mark = window->pageMark(i);
            marks += mark->isHidden() ? QLatin1Char('-') : mark->ImageIndex() == 1 ? QLatin1Char('*') : QLatin1Char('o');
        }
        return marks;
    }

    std::unique_ptr<CRoomMa> window;
};

// ---- saving and leaving ----------------------------------------------------------------

// "Back" pressed once per step with the name typed for it; each step ends
// with the notices it queued, and whether the editor is still open.
struct LeaveStep
{
    QString typed;
    // In the order they were queued; an empty list means that this press must queue nothing.
    QStringList notices;
    bool open;
};

// The steps of a case run against one open editor, so what it remembers of an earlier refusal
// carries over into the next step.
struct LeaveCase
{
    const char *name;
    std::vector<LeaveStep> steps;
    // The name the RoomSave carried; empty when nothing was sent.
    std::optional<QString> saved;
};

class RoomEditorLeaving : public RoomEditor, public ::testing::WithParamInterface<LeaveCase>
{
};

TEST_P(RoomEditorLeaving, SavesAValidNameAndLeavesARefusedOneOnlyAfterAWarning)
{
    const LeaveCase &c = GetParam();
    connectToServer();
    addRoom(1, QStringLiteral("Hall"));
    addRoom(2, QStringLiteral("Kitchen"));
    addRoom(3, QStringLiteral("Study"));
    // A name that fills the whole field but its zero.
    addRoom(4, kFullName);
    // Rooms under keys that are no room id are no other rooms.
    addRoom(-4, QStringLiteral("Ghost"));
    // Room 3 is the one edited: "Study" is its own name and may be kept, while "Hall" and
    // "Kitchen" belong to others and are refused.
    open(3);
    for (std::size_t i = 0; i < c.steps.size(); ++i) {
        const LeaveStep &step = c.steps[i];
        // The text is set again even when a step repeats the name. Retyping the same refused name
        // must not start the warning over; only a different name does.
        window->nameEdit()->setText(step.typed);
        EXPECT_EQ(back(), step.notices) << "step " << i;
        EXPECT_EQ(window->isVisible(), step.open) << "step " << i;
    }
    // Messages are collected once after all steps, so a save sent too early, by a step that should
    // have been refused, is caught as well.
    const QList<linktest::SentMessage> sent = sentByWindow();
    if (!c.saved) {
        EXPECT_TRUE(sent.isEmpty()) << ::testing::PrintToString(typesOf(sent));
        return;
    }
    // Exactly one message, and it must be a save. The assertion also guards sent.first() below,
    // which needs a list that is not empty.
    ASSERT_EQ(typesOf(sent), QList<int>{static_cast<int>(MessageType::RoomSave)});
    const auto room = decoded<wire::RoomMessage>(sent.first());
    EXPECT_EQ(room.roomId, 3);
    EXPECT_EQ(wire::readText(room.record.name), *c.saved);
}

// 7 + 30 = 37 characters. Cut to 29 it is "Kitchen" and 22 times "x", which only begins like the
// name of room 2 and so is not refused.
const QString kLongName = QStringLiteral("Kitchen") + QString(30, QLatin1Char('x'));

// For another room's name the first press refuses, the second refuses and warns, and the third
// refuses and leaves without sending. Changing "Hall" to "Kitchen" after the warning therefore
// costs three more presses.
INSTANTIATE_TEST_SUITE_P(
    Names, RoomEditorLeaving,
    ::testing::Values(
        LeaveCase{"OwnNameSaves", {{"Study", {}, false}}, QStringLiteral("Study")},
        LeaveCase{"NewNameSaves", {{"Library", {}, false}}, QStringLiteral("Library")},
        // The first "Back" both refuses and warns: the empty name is the
        // name last refused from the start.
        LeaveCase{"EmptyNameLeavesAtTheSecondBack", {{"", {kNull, kPressBack}, true}, {"", {kNull}, false}}, {}},
        LeaveCase{"OtherRoomsNameLeavesAtTheThirdBack",
                  {{"Hall", {kSame}, true}, {"Hall", {kSame, kPressBack}, true}, {"Hall", {kSame}, false}},
                  {}},
        LeaveCase{"ANewRefusedNameStartsOver",
                  {{"Hall", {kSame}, true},
                   {"Hall", {kSame, kPressBack}, true},
                   {"Kitchen", {kSame}, true},
                   {"Kitchen", {kSame, kPressBack}, true},
                   {"Kitchen", {kSame}, false}},
                  {}},
        LeaveCase{"AValidNameAfterARefusalSaves", {{"Hall", {kSame}, true}, {"Den", {}, false}}, QStringLiteral("Den")},
        LeaveCase{"ARoomUnderABadKeyIsNoOtherRoom", {{"Ghost", {}, false}}, QStringLiteral("Ghost")},
        // The name is cut to its 29 bytes before it is compared.
        LeaveCase{"ANameCutToAnotherRoomsNameIsRefused", {{kFullName + QStringLiteral("kk"), {kSame}, true}}, {}},
        LeaveCase{"ALongNameIsCutToItsField", {{kLongName, {}, false}}, kLongName.left(29)}),
    CaseName());

// What the window below the editor says after "Back", by what the server
// does next.
QByteArray roomNews(MessageType type, int roomId)
{
    // Only the type and the room id are set, since these are what the cases vary to decide whether
    // the message answers the save.
    auto m = wire::makeMessage<wire::RoomMessage>(type);
    m.roomId = roomId;
    return linktest::messageBytes(m);
}

struct RoomAnswerCase
{
    const char *name;
    QString typed;
    bool asksForTheRoomsAgain; // before the answer
    QByteArray answer;
    QStringList said;          // by the window below
};

class RoomEditorAnswer : public RoomEditor, public ::testing::WithParamInterface<RoomAnswerCase>
{
};

TEST_P(RoomEditorAnswer, IsConfirmedByTheWindowBelowOnceTheServerAnswers)
{
    const RoomAnswerCase &c = GetParam();
    connectToServer();
    addRoom(1, QStringLiteral("Hall"));
    addRoom(3, QStringLiteral("Study"));
    // The main window is the one below the editor. Its queue is looked at twice, once after the
    // click and once after the answer, to tell which of the two brought the notice.
    open(3);
    window->nameEdit()->setText(c.typed);
    press("reback");
    // Not the click: the server's answer, for this room.
    EXPECT_EQ(mainWindow->noticeQueue(), QStringList{});
    // Asking for the rooms comes after the save and before its answer. In that order the news of
    // room 3 must no longer be taken as the confirmation.
    if (c.asksForTheRoomsAgain)
        client().RequestRooms();
    serverSends(c.answer);
    EXPECT_EQ(mainWindow->noticeQueue(), c.said);
}

// The notice is expected in one case alone, where a save was sent, its room is the one answered
// and no new read of the table came between. Each other case breaks one of these conditions.
INSTANTIATE_TEST_SUITE_P(
    Answers, RoomEditorAnswer,
    ::testing::Values(
        RoomAnswerCase{"Saved", QStringLiteral("Library"), false, roomNews(MessageType::RoomSave, 3), {"Room saved"}},
        RoomAnswerCase{"AnotherRoom", QStringLiteral("Library"), false, roomNews(MessageType::RoomSave, 1), {}},
        // A refused name is not sent: nothing is answered.
        RoomAnswerCase{"Refused", QStringLiteral("Hall"), false, roomNews(MessageType::RoomSave, 3), {}},
        // The table read again brings the room, but that is no answer to
        // the save.
        RoomAnswerCase{"TableReadAgain", QStringLiteral("Library"), true, roomNews(MessageType::RoomSave, 3), {}}),
    CaseName());

struct CutCase
{
    const char *name;
    const char *codec;
    QString typed;
    // Given as text and turned into the bytes of the case's codec for the comparison.
    QString saved;
};

class RoomEditorNameCut : public RoomEditor, public ::testing::WithParamInterface<CutCase>
{
protected:
    // The active codec is set through a static call and outlives the test, so UTF-8 is put back
    // here. TearDown also runs when an assertion has ended the test early.
    void TearDown() override
    {
        home::WireCodec::setActive(QTextCodec::codecForName("UTF-8"));
        RoomEditor::TearDown();
    }
};

TEST_P(RoomEditorNameCut, CutsAtACharacterBoundaryOfTheCodec)
{
    const CutCase &c = GetParam();
    QTextCodec *codec = QTextCodec::codecForName(c.codec);
    // codecForName() returns null for a codec this Qt build does not have; stopping here keeps a
    // null codec from being made the active one.
    ASSERT_NE(codec, nullptr);
    // The codec is switched before the editor opens, so the whole life of the window, from loading
    // to saving, runs under it.
    home::WireCodec::setActive(codec);
    connectToServer();
    open(0);
    window->nameEdit()->setText(c.typed);
    press("reback");
    const std::optional<wire::RoomMessage> sent = onlyMessage<wire::RoomMessage>();
    ASSERT_TRUE(sent);
    const std::string_view bytes = wire::textBytes(sent->record.name);
    // Raw bytes are compared, so half a character left at the end would show. In GBK fourteen
    // characters take 28 bytes; a plain cut at 29 would leave the first byte of the fifteenth
    // behind.
    EXPECT_EQ(QByteArray(bytes.data(), static_cast<int>(bytes.size())), codec->fromUnicode(c.saved));
}

INSTANTIATE_TEST_SUITE_P(
    Codecs, RoomEditorNameCut,
    ::testing::Values(
        // Ten three-byte characters are 30 bytes: nine fit before the zero.
        CutCase{"Utf8", "UTF-8", QString(10, QChar(0x5385)), QString(9, QChar(0x5385))},
        // "a" and ten three-byte characters: the tenth would end past byte 29.
        CutCase{"Utf8AfterAnAsciiLetter", "UTF-8", QStringLiteral("a") + QString(10, QChar(0x5385)),
                QStringLiteral("a") + QString(9, QChar(0x5385))},
        // Two bytes a character: fourteen fit.
        CutCase{"Gbk", "GBK", QString(16, QChar(0x5385)), QString(14, QChar(0x5385))}),
    CaseName());

TEST_F(RoomEditor, ANewRoomStartsEmptyWithoutCameraOrDevices)
{
    // Cameras, a room with a camera and a device all exist, but belong to room 0. Anything of them
    // that shows up in the editor for room 1 has leaked from the wrong record.
    addCameras(2);
    addRoom(0, QStringLiteral("Hall"), QStringLiteral("127.0.0.10"));
    addDevice(0, QStringLiteral("0"), QStringLiteral("Hall light"));
    open(1);
    EXPECT_TRUE(window->nameEdit()->text().isEmpty());
    EXPECT_EQ(window->camera().chosenSlot(), -1);
    for (int c = 0; c < CRoomMa::CategoryCount; ++c)
        EXPECT_TRUE(window->deviceKeys(c).empty()) << c;
    EXPECT_EQ(shownDevices(), (QStringList{"-", "-", "-", "-", "-", "-"}));
    EXPECT_EQ(shownMarks(), QStringLiteral("-----"));
    // The journal records what happens to the video, so an empty one means that no camera was even
    // started and stopped again.
    EXPECT_TRUE(journal().isEmpty());
}

// ---- camera --------------------------------------------------------------------------

TEST_F(RoomEditor, TheRoomsCameraIsChosenAndPlaysAndGoesOffWhenPressedAgain)
{
    connectToServer();
    addCameras(3);
    // The address ending in 11 is the second of the three cameras, whose addresses count up from
    // the one ending in 10. That gives slot 1 and button 2.
    addRoom(0, QStringLiteral("Hall"), QStringLiteral("127.0.0.11"));
    open(0);
    EXPECT_EQ(window->camera().chosenSlot(), 1);
    EXPECT_EQ(cameraButton(2)->ImageIndex(), 1);
    EXPECT_EQ(starts(), 1);
    EXPECT_EQ(hostOfLastClient(), QStringLiteral("127.0.0.11"));
    EXPECT_FALSE(window->videoView()->isHidden());
    // The video is laid exactly over the label named "video", which the skin provides as its
    // place.
    EXPECT_EQ(window->videoView()->geometry(), window->findChild<QLabel *>(QStringLiteral("video"))->geometry());

    // Pressed again: no camera; the room is saved without one.
    click(cameraButton(2));
    EXPECT_EQ(window->camera().chosenSlot(), -1);
    EXPECT_EQ(cameraButton(2)->ImageIndex(), 0);
    EXPECT_EQ(stops(), 1);
    EXPECT_TRUE(window->videoView()->isHidden());
    press("reback");
    const std::optional<wire::RoomMessage> sent = onlyMessage<wire::RoomMessage>();
    ASSERT_TRUE(sent);
    // QString() compares equal to any empty string, so this checks that the camera text was
    // cleared while the name below stayed.
    EXPECT_EQ(wire::readText(sent->record.camera), QString());
    EXPECT_EQ(wire::readText(sent->record.name), QStringLiteral("Hall"));
}

TEST_F(RoomEditor, ChoosingAnotherCameraStopsTheFirstAndIsSaved)
{
    connectToServer();
    addCameras(3);
    // The room has no camera, so nothing plays at first and the two clicks below account for the
    // whole count: two starts, and one stop for the first camera.
    addRoom(0, QStringLiteral("Hall"));
    open(0);
    EXPECT_EQ(window->camera().chosenSlot(), -1);
    click(cameraButton(1));
    click(cameraButton(3));
    EXPECT_EQ(window->camera().chosenSlot(), 2);
    EXPECT_EQ(cameraButton(1)->ImageIndex(), 0);
    EXPECT_EQ(cameraButton(3)->ImageIndex(), 1);
    EXPECT_EQ(starts(), 2);
    EXPECT_EQ(stops(), 1);
    // A button without a camera does nothing.
    click(cameraButton(4));
    EXPECT_EQ(window->camera().chosenSlot(), 2);
    // Image 0 is a camera not chosen, 1 the chosen one and 3 a button that has no camera behind
    // it.
    EXPECT_EQ(cameraButton(4)->ImageIndex(), 3);

    press("reback");
    const std::optional<wire::RoomMessage> sent = onlyMessage<wire::RoomMessage>();
    ASSERT_TRUE(sent);
    EXPECT_EQ(wire::readText(sent->record.camera), QStringLiteral("127.0.0.12"));
}

TEST_F(RoomEditor, ACameraOnTheSecondPageIsShownThereAndTurningThePageLetsItGo)
{
    const QStringList cameras = addCameras(10);
    // Terminals other than IP cameras are no cameras to choose.
    addTransceiver(QStringLiteral("127.0.0.100"));
    // With eight cameras a page, index 9 falls on page 9 / 8 = 1 at slot 9 % 8 = 1.
    addRoom(0, QStringLiteral("Hall"), cameras.at(9));
    open(0);
    EXPECT_EQ(window->camera().buttons().page(), 1);
    EXPECT_EQ(window->camera().chosenSlot(), 1);
    EXPECT_EQ(window->camera().chosenKey(), cameras.at(9));
    // The third button of this page would be the eleventh entry. It stays empty, which shows that
    // the transceiver was not counted among the cameras.
    EXPECT_EQ(cameraButton(3)->ImageIndex(), 3);
    EXPECT_EQ(starts(), 1);

    press("rightpage"); // no third page
    EXPECT_EQ(window->camera().buttons().page(), 1);
    EXPECT_EQ(window->camera().chosenSlot(), 1);

    // Slot 1 of the first page holds a different camera, so the choice is dropped and the video
    // stopped; it does not pass on to whatever sits in the same place.
    press("leftpage");
    EXPECT_EQ(window->camera().buttons().page(), 0);
    EXPECT_EQ(window->camera().chosenSlot(), -1);
    EXPECT_EQ(stops(), 1);
    for (int n = 1; n <= 8; ++n)
        EXPECT_EQ(cameraButton(n)->ImageIndex(), 0) << n;
}

TEST_F(RoomEditor, ClosingStopsTheChosenCamera)
{
    addCameras(1);
    addRoom(0, QStringLiteral("Hall"), QStringLiteral("127.0.0.10"));
    open(0);
    ASSERT_EQ(starts(), 1);
    // Destroying the window while the camera plays has to stop it. The reset in TearDown then
    // finds a null pointer and does nothing.
    window.reset();
    EXPECT_EQ(journal().last(), QStringLiteral("stop"));
}

TEST_F(RoomEditor, ACameraThatIsNoLongerAnIpCameraIsNotChosen)
{
    addCameras(2);
    // The stored address matches neither of the two cameras, so it must be treated as no choice
    // and never be started.
    addRoom(0, QStringLiteral("Hall"), QStringLiteral("10.9.9.9"));
    open(0);
    EXPECT_EQ(window->camera().chosenSlot(), -1);
    EXPECT_TRUE(journal().isEmpty());
    EXPECT_TRUE(window->videoView()->isHidden());
}

// ---- devices ---------------------------------------------------------------------------

TEST_F(RoomEditor, ListsTheRoomsDevicesByCategorySixAPage)
{
    // A device key is its category times 1000 plus its number: 0 to 7 are lights, 1005 is curtain
    // 5 and 2001 is appliance 1.
    for (int key = 0; key < 8; ++key)
        addDevice(key, QStringLiteral("3"), QStringLiteral("L%1").arg(key));
    addDevice(20, QStringLiteral("4"), QStringLiteral("Elsewhere"));
    addDevice(1005, QStringLiteral("3"), QStringLiteral("Curtain"));
    // The room is read as a number, so "03" means room 3 just as "3" does.
    addDevice(2001, QStringLiteral("03"), QStringLiteral("TV"));
    open(3);

    EXPECT_EQ(shownDevices(), (QStringList{"L0", "L1", "L2", "L3", "L4", "L5"}));
    // Eight lights at six a page make two pages, the second with two tiles in use.
    EXPECT_EQ(shownMarks(), QStringLiteral("*o---"));
    EXPECT_FALSE(button(window.get(), "leftdevice")->IsEnable());
    EXPECT_TRUE(button(window.get(), "rightdevice")->IsEnable());
    EXPECT_EQ(window->deviceButton(0)->ImageIndex(), CRoomMa::Lights);

    press("rightdevice");
    EXPECT_EQ(shownDevices(), (QStringList{"L6", "L7", "-", "-", "-", "-"}));
    EXPECT_EQ(shownMarks(), QStringLiteral("o*---"));
    press("rightdevice"); // the last page
    EXPECT_EQ(window->devicePage(), 1);
    EXPECT_TRUE(button(window.get(), "leftdevice")->IsEnable());
    EXPECT_FALSE(button(window.get(), "rightdevice")->IsEnable());

    // The category changes while the second page is shown. The page has to go back to 0, as a page
    // kept from the lights would lie past the single appliance.
    press("ele");
    EXPECT_EQ(window->category(), CRoomMa::Appliances);
    EXPECT_EQ(window->devicePage(), 0);
    EXPECT_EQ(shownDevices(), (QStringList{"TV", "-", "-", "-", "-", "-"}));
    EXPECT_EQ(window->deviceButton(0)->ImageIndex(), CRoomMa::Appliances);
    EXPECT_EQ(button(window.get(), "ele")->ImageIndex(), 1);
    EXPECT_EQ(button(window.get(), "ele")->TextColor(), QColor(Qt::black));
    EXPECT_EQ(button(window.get(), "light")->ImageIndex(), 0);
    EXPECT_EQ(button(window.get(), "light")->TextColor(), QColor(250, 250, 250));
    // The current category pressed again stays.
    press("ele");
    EXPECT_EQ(button(window.get(), "ele")->ImageIndex(), 1);

    press("curiant");
    EXPECT_EQ(shownDevices().first(), QStringLiteral("Curtain"));
}

TEST_F(RoomEditor, DevicesUnderBadKeysOrRoomTextsAreNotListed)
{
    addDevice(1, QStringLiteral("3"), QStringLiteral("Good"));
    // Numbers past 127, categories past appliances, negative keys.
    for (int key : {128, 999, 1128, 3000, 5001, -1})
        addDevice(key, QStringLiteral("3"), QStringLiteral("Bad%1").arg(key));
    // Room texts that are no room id 3.
    addDevice(2, QStringLiteral("x3"), QStringLiteral("Text"));
    addDevice(3, QString(), QStringLiteral("Empty"));
    addDevice(4, QStringLiteral("3.0"), QStringLiteral("Fraction"));
    wire::DeviceRecord unterminated{};
    // The room text is a run of "3" to the very end of its field, which is not the number 3, and
    // reading must stop at that end.
    fillWithoutZero(unterminated.room, '3');
    fillWithoutZero(unterminated.name, 'N');
    mirror().devices.insertOrReplace(5, unterminated);
    open(3);
    EXPECT_EQ(window->deviceKeys(CRoomMa::Lights), std::vector<int>{1});
    // Empty lists here show that 1128 was not taken for a curtain and that 3000 and 5001 were not
    // pushed into the last category.
    EXPECT_TRUE(window->deviceKeys(CRoomMa::Curtains).empty());
    EXPECT_TRUE(window->deviceKeys(CRoomMa::Appliances).empty());
}

// ---- bad records and ids ------------------------------------------------------------------

TEST_F(RoomEditor, ANameWithoutItsZeroLoadsAndIsSavedCutToItsField)
{
    connectToServer();
    wire::RoomRecord room{};
    fillWithoutZero(room.name, 'N');
    fillWithoutZero(room.camera, 'c');
    // Inserted directly into the mirror, so that both texts keep their missing zero.
    mirror().rooms.insertOrReplace(2, room);
    open(2);
    // Loading shows all 30 bytes of the field, but saving needs one for the zero. Pressing "Back"
    // without typing therefore still shortens the name to 29 characters.
    EXPECT_EQ(window->nameEdit()->text(), QString(30, QLatin1Char('N')));
    EXPECT_EQ(window->camera().chosenSlot(), -1);
    press("reback");
    const std::optional<wire::RoomMessage> sent = onlyMessage<wire::RoomMessage>();
    ASSERT_TRUE(sent);
    EXPECT_EQ(wire::readText(sent->record.name), QString(29, QLatin1Char('N')));
    EXPECT_EQ(sent->record.name[29], '\0');
}

class RoomEditorBadId : public RoomEditor, public ::testing::WithParamInterface<int>
{
};

TEST_P(RoomEditorBadId, OpensEmptyAndSendsNothing)
{
    connectToServer();
    const int id = GetParam();
    // A room and a device do exist under this very id. The editor stays empty because the id is
    // refused, not because nothing was found.
    addRoom(id, QStringLiteral("Ghost"));
    addDevice(0, QString::number(id), QStringLiteral("Ghost light"));
    open(id);
    EXPECT_TRUE(window->nameEdit()->text().isEmpty());
    EXPECT_TRUE(window->deviceKeys(CRoomMa::Lights).empty());
    // The name itself would be accepted, so the bad id is the one reason left for sending nothing.
    // The editor still closes at the first press, without a warning.
    window->nameEdit()->setText(QStringLiteral("Somewhere"));
    press("reback");
    EXPECT_FALSE(window->isVisible());
    EXPECT_TRUE(sentByWindow().isEmpty());
}

// Room ids run from 0 to 65535: one value just below, one just above, and the largest int.
INSTANTIATE_TEST_SUITE_P(Ids, RoomEditorBadId, ::testing::Values(-1, 65536, 2147483647));

} // namespace
