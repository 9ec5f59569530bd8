// The arming window (group commands, the rows' two-way switches and the
// per-zone changes sent at Back, paging, group pictures) and the wireless
// remotes window (code cells, selection, learn and delete), with the server's
// news fed through the dispatch; and the tiles that open them.
#include "WindowDriver.h"

#include "Controls.h"
#include "MyPushButton.h"
#include "Pictures.h"
#include "TableTranslator.h"
#include "config/SysSet.h"
#include "main/MainDlg.h"
#include "security/AlarmMa.h"
#include "security/ControlSet.h"

#include <QCoreApplication>
#include <QLabel>
#include <QMessageBox>

#include <array>
#include <cstring>

using namespace windowtest;

namespace {

// These numbers go into the zone messages as they stand, so they must stay the ones the protocol
// uses.
enum ZoneClass { Indoor = 0, Outdoor = 1, Permanent = 2, DisabledClass = 3 };

// A box tells its state through the picture it shows, so shown() compares ImageIndex with these
// three values.
constexpr int kChecked = MyPushButton::PressedPicture;
constexpr int kUnchecked = MyPushButton::NormalPicture;
constexpr int kNoZone = MyPushButton::DisabledPicture;

// Each state travels as one byte, so values beyond the known states, such as 200, can be sent too.
QByteArray armState(int indoor, int outdoor)
{
    auto message = wire::makeMessage<wire::ArmState>();
    message.indoor = static_cast<std::uint8_t>(indoor);
    message.outdoor = static_cast<std::uint8_t>(outdoor);
    return linktest::messageBytes(message);
}

// Zones left out of the list are sent as 0, that is disarmed: {{0, 1}, {5, 1}} also disarms zone
// 1. A zone outside 0 to 63 makes at() throw instead of writing past the array.
QByteArray zoneArmMap(std::initializer_list<std::pair<int, std::uint8_t>> states)
{
    std::array<std::uint8_t, 64> armed{};
    for (const auto &[zone, state] : states)
        armed.at(zone) = state;
    return linktest::messageBytes(wire::makeZoneArmMap(armed));
}

// The 64 armed bytes of a sent ZoneArmMap.
std::array<std::uint8_t, 64> armedBytes(const linktest::SentMessage &message)
{
    std::array<std::uint8_t, 64> armed{};
    EXPECT_EQ(message.type, 19);
    EXPECT_EQ(message.bytes.size(), 72);
    // The 72 bytes are an 8-byte header and 64 states. EXPECT does not stop the helper, so this
    // check keeps the copy inside a shorter message, which then yields all zeros.
    if (message.bytes.size() >= 72)
        std::memcpy(armed.data(), message.bytes.constData() + 8, armed.size());
    return armed;
}

// The picture files a button shows, as "normal/pressed".
QString pictures(const MyPushButton *button)
{
    return button->ImagePath(0) + QLatin1Char('/') + button->ImagePath(1);
}

// Joined the same way as in pictures(), so a button's two files are compared as one string.
QString door(const char *normal, const char *pressed)
{
    return home::ui::picture(QLatin1String(normal)) + QLatin1Char('/') + home::ui::picture(QLatin1String(pressed));
}

// ---- the arming window -----------------------------------------------------------------

class ArmingWindow : public WindowDriver
{
protected:
    void TearDown() override
    {
        // The window was opened on objects of the base fixture, so it is destroyed before they
        // are.
        window.reset();
        WindowDriver::TearDown();
    }

    // The zone arrives as a server message and so needs connectToServer() first. It may be called
    // before or after the window opens.
    void addZone(int id, int zoneClass, std::uint8_t armed)
    {
        serverSends(linktest::zoneMessage(wire::MessageType::ZoneAdd, id, zoneClass, armed));
    }

    // Zone 0 indoor and disarmed, zone 1 outdoor and armed, zone 2
    // permanent, zone 3 disabled (with the armed bytes the other way round
    // from what they show), zone 4 missing, zone 5 indoor and armed.
    void openOverSampleZones()
    {
        connectToServer();
        addZone(0, Indoor, 0);
        addZone(1, Outdoor, 1);
        addZone(2, Permanent, 0);
        addZone(3, DisabledClass, 1);
        addZone(5, Indoor, 1);
        // Opened last, so the first drawing of the rows already has the whole sample table to
        // read.
        window = openWindow<CAlarmMa>();
    }

    // Which box of row `row` is checked: "on", "off", "both", "none" or
    // "disabled" (the no-zone look).
    QString shown(int row) const
    {
        // Both boxes are read because a faulty pair has to show up under a name of its own: two
        // checked boxes give "both". A pair with just one box in the no-zone look does not count
        // as "disabled"; it gives "on", "off" or "none" by the other box.
        const int on = window->onBox(row)->ImageIndex();
        const int off = window->offBox(row)->ImageIndex();
        if (on == kNoZone && off == kNoZone)
            return QStringLiteral("disabled");
        if (on == kChecked && off == kChecked)
            return QStringLiteral("both");
        if (on == kChecked)
            return QStringLiteral("on");
        if (off == kChecked)
            return QStringLiteral("off");
        return QStringLiteral("none");
    }

    // Back hides the window and sends the zone map if a change is pending. The object stays alive,
    // so tests can still look at it afterwards.
    void back() { click(window.get(), "reback"); }

    std::unique_ptr<CAlarmMa> window;
};

TEST_F(ArmingWindow, RowsShowTheZoneTableInTheirPlaces)
{
    openOverSampleZones();
    // The names count from 1 while zone ids count from 0, so row 0 with zone 0 reads D.Z.1.
    EXPECT_EQ(window->nameLabel(0)->text(), QStringLiteral("D.Z.1"));
    EXPECT_EQ(window->nameLabel(15)->text(), QStringLiteral("D.Z.16"));
    EXPECT_EQ(window->positionLabel(0)->text(), QStringLiteral("zone 0(Indoor)"));
    EXPECT_EQ(window->positionLabel(1)->text(), QStringLiteral("zone 1(Outdoor)"));
    EXPECT_EQ(window->positionLabel(2)->text(), QStringLiteral("zone 2(Permanent)"));
    EXPECT_EQ(window->positionLabel(3)->text(), QStringLiteral("zone 3(Disable)"));
    // No zone has id 4, so the place label has no zone number, unlike row 3, whose zone exists but
    // is of the disabled class.
    EXPECT_EQ(window->positionLabel(4)->text(), QStringLiteral("Disable"));
    EXPECT_EQ(shown(0), QStringLiteral("off"));
    EXPECT_EQ(shown(1), QStringLiteral("on"));
    EXPECT_EQ(shown(5), QStringLiteral("on"));
    EXPECT_EQ(shown(4), QStringLiteral("disabled"));

    // The second column starts 370 pixels right of the first; its on box
    // sits 195 pixels right of the place label instead of 180.
    EXPECT_EQ(window->nameLabel(0)->geometry(), QRect(53, 55, 50, 30));
    // Rows are 41 pixels apart, so row 7, the last of the first column, starts at 55 + 287 = 342.
    EXPECT_EQ(window->positionLabel(7)->geometry(), QRect(113, 55 + 7 * 41, 170, 35));
    EXPECT_EQ(window->onBox(0)->geometry(), QRect(293, 55, 35, 35));
    EXPECT_EQ(window->offBox(0)->geometry(), QRect(338, 55, 35, 35));
    EXPECT_EQ(window->nameLabel(8)->geometry(), QRect(423, 55, 50, 30));
    // Row 9 is the second one of the second column. Its place label starts at 113 + 370 = 483, the
    // on box at 483 + 195 = 678, and y is 55 + 41 = 96.
    EXPECT_EQ(window->onBox(9)->geometry(), QRect(678, 96, 35, 35));
    // The off box lies 45 pixels right of the on box in both columns: 293 + 45 = 338 and 678 + 45
    // = 723.
    EXPECT_EQ(window->offBox(15)->geometry(), QRect(723, 55 + 7 * 41, 35, 35));
}

// Back sends a map only when a click has counted as a change, so opening and leaving must stay
// silent.
TEST_F(ArmingWindow, LeavingAtOnceSendsNothing)
{
    openOverSampleZones();
    back();
    EXPECT_TRUE(window->isHidden());
    EXPECT_TRUE(sentByWindow().isEmpty());
}

// A click on an off box counts as a change even when off is checked already, so Back sends the map
// with the table's values. The checked on box behaves differently, see
// ClickingTheCheckedOnBoxIsNoChange.
TEST_F(ArmingWindow, ClickingTheCheckedOffBoxSendsTheUnchangedStatesAtBack)
{
    openOverSampleZones();
    click(window->offBox(0));
    EXPECT_EQ(shown(0), QStringLiteral("off"));
    EXPECT_TRUE(sentByWindow().isEmpty()); // nothing before Back
    back();
    const auto sent = sentByWindow();
    ASSERT_EQ(typesOf(sent), QList<int>{19});
    const auto armed = armedBytes(sent.first());
    EXPECT_EQ(armed[0], 0);
    EXPECT_EQ(armed[1], 1);
    EXPECT_EQ(armed[3], 1); // as the table has it, whatever the row shows
    EXPECT_EQ(armed[5], 1);
}

// Whichever box of a pair is clicked, that one ends up checked and the other one not. The clicks
// on two rows leave together in a single map, in which the untouched zone 5 keeps its state.
TEST_F(ArmingWindow, BoxPairsActAsTwoWaySwitches)
{
    openOverSampleZones();
    click(window->onBox(0));
    EXPECT_EQ(shown(0), QStringLiteral("on"));
    click(window->onBox(0)); // the checked on box stays checked
    EXPECT_EQ(shown(0), QStringLiteral("on"));
    click(window->offBox(1));
    EXPECT_EQ(shown(1), QStringLiteral("off"));
    click(window->offBox(1));
    EXPECT_EQ(shown(1), QStringLiteral("off"));
    back();
    const auto sent = sentByWindow();
    ASSERT_EQ(typesOf(sent), QList<int>{19});
    const auto armed = armedBytes(sent.first());
    EXPECT_EQ(armed[0], 1);
    EXPECT_EQ(armed[1], 0);
    EXPECT_EQ(armed[5], 1);
}

TEST_F(ArmingWindow, ClickingTheCheckedOnBoxIsNoChange)
{
    openOverSampleZones();
    click(window->onBox(1)); // zone 1 is armed
    EXPECT_EQ(shown(1), QStringLiteral("on"));
    back();
    // The click changed nothing, so it must not mark the window as changed either; otherwise Back
    // would send a map here.
    EXPECT_TRUE(sentByWindow().isEmpty());
}

// The value is the argument the command must carry: 1 arms and 0 disarms the indoor group, and the
// outdoor group adds 1000, so 1001 arms outdoor.
struct GroupCase
{
    const char *name;
    const char *button;
    int value;
};

class ArmingGroups : public ArmingWindow, public ::testing::WithParamInterface<GroupCase>
{
};

TEST_P(ArmingGroups, GroupCommandGoesAtOnceAndDropsEarlierBoxClicksFromBack)
{
    openOverSampleZones();
    click(window->onBox(0));
    click(window.get(), GetParam().button);
    // Reading takes the messages away, so the check after Back sees just what Back itself sent.
    auto sent = sentByWindow();
    ASSERT_EQ(typesOf(sent), QList<int>{3});
    EXPECT_EQ(sent.first().subcode, 12);
    EXPECT_EQ(sent.first().argument, GetParam().value);
    // The click on zone 0 was still pending when the command went out. Were it kept, a map would
    // follow here and could undo part of the group command.
    back();
    EXPECT_TRUE(sentByWindow().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Buttons, ArmingGroups,
                         ::testing::Values(GroupCase{"IndoorArm", "inon", 1}, GroupCase{"IndoorDisarm", "inoff", 0},
                                           GroupCase{"OutdoorArm", "outon", 1001},
                                           GroupCase{"OutdoorDisarm", "outoff", 1000}),
                         CaseName());

TEST_F(ArmingWindow, BoxClickedAfterAGroupCommandIsSentAgain)
{
    openOverSampleZones();
    click(window.get(), "inoff");
    // The group command dropped what was pending, and this later click has to count as a new
    // change.
    click(window->onBox(0));
    (void)sentByWindow();
    // The group command's message was read away above, so the map must be the sole message left.
    back();
    const auto sent = sentByWindow();
    ASSERT_EQ(typesOf(sent), QList<int>{19});
    EXPECT_EQ(armedBytes(sent.first())[0], 1);
}

// Turning a page draws the rows from the table, not from the pending changes. The click on zone 0
// is therefore no longer visible, yet it stays in the map that Back sends.
TEST_F(ArmingWindow, PagingAwayAndBackShowsTheTableButKeepsThePendingChange)
{
    openOverSampleZones();
    click(window->onBox(0));
    click(window.get(), "rightpage");
    EXPECT_EQ(window->page(), 1);
    // Page 1 begins with zone 16, whose name is 16 + 1 = 17.
    EXPECT_EQ(window->nameLabel(0)->text(), QStringLiteral("D.Z.17"));
    click(window.get(), "leftpage");
    EXPECT_EQ(window->page(), 0);
    EXPECT_EQ(shown(0), QStringLiteral("off")); // the table's state
    back();
    const auto sent = sentByWindow();
    ASSERT_EQ(typesOf(sent), QList<int>{19});
    EXPECT_EQ(armedBytes(sent.first())[0], 1); // the change all the same
}

// The zone of a row is page * 16 + row, so row 1 on page 1 is zone 17. Using the row alone would
// change zone 1 instead.
TEST_F(ArmingWindow, ClickOnASecondPageRowChangesItsOwnZone)
{
    openOverSampleZones();
    // Zone 17 arrives while page 0 is showing, and the row picks it up when the page is turned.
    addZone(17, Outdoor, 0);
    click(window.get(), "rightpage");
    click(window->onBox(1));
    back();
    const auto sent = sentByWindow();
    ASSERT_EQ(typesOf(sent), QList<int>{19});
    const auto armed = armedBytes(sent.first());
    EXPECT_EQ(armed[17], 1);
    EXPECT_EQ(armed[1], 1); // zone 1 of the first page as the table has it
}

// The two bytes are checked twice: against what rows 0 and 1 show after the news, and against the
// map sent at Back.
struct RefreshCase
{
    const char *name;
    QByteArray news;
    std::uint8_t zone0; // zone 0's byte at Back
    std::uint8_t zone1;
};

class ArmingRefresh : public ArmingWindow, public ::testing::WithParamInterface<RefreshCase>
{
};

TEST_P(ArmingRefresh, ServerNewsDropsChangesNotSentYet)
{
    const RefreshCase &c = GetParam();
    openOverSampleZones();
    // Both clicks go against the table, where zone 0 is off and zone 1 on. A change that outlived
    // the news would thus differ from the expected value in at least one of the two zones in every
    // case.
    click(window->onBox(0));
    click(window->offBox(1));
    serverSends(c.news);
    // The rows show the table again.
    EXPECT_EQ(shown(0), c.zone0 ? QStringLiteral("on") : QStringLiteral("off"));
    EXPECT_EQ(shown(1), c.zone1 ? QStringLiteral("on") : QStringLiteral("off"));
    back();
    // The news replaces the clicked values but not the mark that something was clicked, so a map
    // still goes out, now holding the table's states.
    const auto sent = sentByWindow();
    ASSERT_EQ(typesOf(sent), QList<int>{19});
    const auto armed = armedBytes(sent.first());
    EXPECT_EQ(armed[0], c.zone0);
    EXPECT_EQ(armed[1], c.zone1);
}

// Argument 1000 disarms outdoor, so zone 1 falls to 0 and zone 0 returns to the table's 0.
// Argument 1 arms indoor, so zone 0 becomes 1 and zone 1 returns to the table's 1.
INSTANTIATE_TEST_SUITE_P(
    News, ArmingRefresh,
    ::testing::Values(
        // Another client armed zone 5 only: zones 0 and 1 as the table has them.
        RefreshCase{"ZoneArmMap", zoneArmMap({{1, 1}, {3, 1}, {5, 1}}), 0, 1},
        // The outdoor group was disarmed: zone 1 follows it.
        RefreshCase{"OutdoorGroupDisarmed", linktest::notice(wire::NoticeCode::GroupArming, 1000), 0, 0},
        RefreshCase{"IndoorGroupArmed", linktest::notice(wire::NoticeCode::GroupArming, 1), 1, 1}),
    CaseName());

TEST_F(ArmingWindow, PermanentAndDisabledZonesIgnoreClicks)
{
    openOverSampleZones();
    // A permanent zone shows on, a disabled one off, whatever their byte.
    EXPECT_EQ(shown(2), QStringLiteral("on"));
    EXPECT_EQ(shown(3), QStringLiteral("off"));
    // Row 2 holds the permanent zone, row 3 the disabled one, and row 4 has no zone at all.
    for (int row : {2, 3, 4}) {
        click(window->onBox(row));
        click(window->offBox(row));
    }
    EXPECT_EQ(shown(2), QStringLiteral("on"));
    EXPECT_EQ(shown(3), QStringLiteral("off"));
    EXPECT_EQ(shown(4), QStringLiteral("disabled"));
    // Even when the clicks reach the window's handler by name.
    window->OnCommand(QStringLiteral("2off"), 1);
    // The command names are the row number followed by on or off. Calling the handler directly
    // passes by the boxes, so the handler has to refuse these rows itself.
    window->OnCommand(QStringLiteral("3on"), 1);
    window->OnCommand(QStringLiteral("4on"), 1);
    EXPECT_EQ(shown(2), QStringLiteral("on"));
    EXPECT_EQ(shown(3), QStringLiteral("off"));
    EXPECT_EQ(shown(4), QStringLiteral("disabled"));
    back();
    // A refused click must not count as a change, or Back would send a map.
    EXPECT_TRUE(sentByWindow().isEmpty());
}

// On page 0 row 2 holds the permanent zone and ignores clicks. Whether a row can be switched
// therefore has to be settled again with each page drawn, not once when the window opens.
TEST_F(ArmingWindow, RowBecomesSwitchableAgainOnAPageWhereItShowsAnIndoorZone)
{
    openOverSampleZones();
    addZone(18, Indoor, 0);
    click(window.get(), "rightpage"); // row 2 now shows zone 18
    click(window->onBox(2));
    EXPECT_EQ(shown(2), QStringLiteral("on"));
    back();
    const auto sent = sentByWindow();
    ASSERT_EQ(typesOf(sent), QList<int>{19});
    // Row 2 of page 1 is zone 16 + 2 = 18.
    EXPECT_EQ(armedBytes(sent.first())[18], 1);
}

TEST_F(ArmingWindow, PagesStopAtTheFourthAndZonesFrom64AreNeverShown)
{
    connectToServer();
    addZone(63, Indoor, 1);
    // Zones 64 and 100 reach the client like the others, but four pages of 16 rows end at zone 63.
    addZone(64, Indoor, 1);
    addZone(100, Outdoor, 1);
    window = openWindow<CAlarmMa>();
    // Three clicks reach the last page; the other three must leave it there.
    for (int i = 0; i < 6; ++i)
        click(window.get(), "rightpage");
    EXPECT_EQ(window->page(), CAlarmMa::LastPage);
    EXPECT_EQ(window->nameLabel(0)->text(), QStringLiteral("D.Z.49"));
    EXPECT_EQ(window->nameLabel(15)->text(), QStringLiteral("D.Z.64"));
    EXPECT_EQ(window->positionLabel(15)->text(), QStringLiteral("zone 63(Indoor)"));
    EXPECT_EQ(shown(15), QStringLiteral("on"));
    // Walks back over each page. The click after page 0 has been checked is one more than needed,
    // so it also shows that paging stops at the first page.
    for (int page = CAlarmMa::LastPage; page >= 0; --page) {
        for (int row = 0; row < CAlarmMa::RowCount; ++row) {
            EXPECT_FALSE(window->positionLabel(row)->text().contains(QLatin1String("zone 64")));
            EXPECT_FALSE(window->positionLabel(row)->text().contains(QLatin1String("zone 100")));
        }
        click(window.get(), "leftpage");
    }
    EXPECT_EQ(window->page(), 0);
    // Switching zone 63 off sends it; zones from 64 have no place in the map.
    for (int i = 0; i < 3; ++i)
        click(window.get(), "rightpage");
    // Row 15 of page 3 is zone 3 * 16 + 15 = 63, the last place in the map.
    click(window->offBox(15));
    back();
    const auto sent = sentByWindow();
    ASSERT_EQ(typesOf(sent), QList<int>{19});
    EXPECT_EQ(armedBytes(sent.first())[63], 0);
}

TEST_F(ArmingWindow, ZoneArmMapFromTheServerRedrawsTheRows)
{
    openOverSampleZones();
    // Zone 1 is not in the list and so is sent as disarmed, which turns its row off.
    serverSends(zoneArmMap({{0, 1}, {3, 1}, {5, 1}}));
    EXPECT_EQ(shown(0), QStringLiteral("on"));
    EXPECT_EQ(shown(1), QStringLiteral("off"));
    back();
    // A change that came from the server is not a change of this window, so nothing is sent back.
    EXPECT_TRUE(sentByWindow().isEmpty());
}

// The arming window lies below the windows it opens and the boxes it asks
// in; the server's arming news redraws it there too.
TEST_F(ArmingWindow, UnderAnotherWindowTheRowsAndGroupPicturesFollowTheServer)
{
    openOverSampleZones();
    // The cover is a child of the window but lives on the stack, so it is destroyed at the end of
    // the test body, before TearDown destroys its parent.
    MyWidget cover(window.get(), QStringLiteral("cover"));
    cover.show();
    // Without this the news would reach a window that is still on top, and the test would prove
    // nothing.
    ASSERT_EQ(MyWidget::topmostOpen(), &cover);

    serverSends(zoneArmMap({{0, 1}, {1, 1}, {5, 1}}));
    EXPECT_EQ(shown(0), QStringLiteral("on"));
    // Outdoor zones disarmed as a group.
    serverSends(linktest::notice(wire::NoticeCode::GroupArming, 1000));
    EXPECT_EQ(shown(1), QStringLiteral("off"));
    // The notice concerns the outdoor group, so indoor zone 0 keeps the state the map gave it.
    EXPECT_EQ(shown(0), QStringLiteral("on"));
    serverSends(armState(1, 3));
    EXPECT_EQ(pictures(button(window.get(), "inon")), door("door1.png", "door12.png"));
    EXPECT_EQ(pictures(button(window.get(), "outoff")), door("door1.png", "door12.png"));
    cover.close();
}

// A button has two picture files, so arm and disarm each hold a "normal/pressed" pair as door()
// builds it.
struct PictureCase
{
    const char *name;
    int state;
    QString arm;
    QString disarm;
};

class ArmingPictures : public ArmingWindow, public ::testing::WithParamInterface<PictureCase>
{
};

// Each state is sent once for either group while the other group is in state 0, so a state applied
// to the wrong group's buttons would show.
TEST_P(ArmingPictures, GroupButtonsFollowEachGroupsState)
{
    const PictureCase &c = GetParam();
    openOverSampleZones();
    // Indoor in the case's state, outdoor in state 0.
    serverSends(armState(c.state, 0));
    EXPECT_EQ(pictures(button(window.get(), "inon")), c.arm);
    EXPECT_EQ(pictures(button(window.get(), "inoff")), c.disarm);
    EXPECT_EQ(pictures(button(window.get(), "outon")), door("door3.png", "door32.png"));
    // The same state for outdoor, indoor back to 0.
    serverSends(armState(0, c.state));
    EXPECT_EQ(pictures(button(window.get(), "outon")), c.arm);
    EXPECT_EQ(pictures(button(window.get(), "outoff")), c.disarm);
    // Indoor went back to 0 in the second message, so its arm button must lose the picture of the
    // case's state.
    EXPECT_EQ(pictures(button(window.get(), "inon")), door("door3.png", "door32.png"));
}

// States 1 and 2 change the arm button to door1 or door2, and states 3 and 4 do the same to the
// disarm button. The button not concerned shows door3, as both do in state 0.
INSTANTIATE_TEST_SUITE_P(
    States, ArmingPictures,
    ::testing::Values(PictureCase{"Zero", 0, door("door3.png", "door32.png"), door("door3.png", "door32.png")},
                      PictureCase{"One", 1, door("door1.png", "door12.png"), door("door3.png", "door32.png")},
                      PictureCase{"Two", 2, door("door2.png", "door22.png"), door("door3.png", "door32.png")},
                      PictureCase{"Three", 3, door("door3.png", "door32.png"), door("door1.png", "door12.png")},
                      PictureCase{"Four", 4, door("door3.png", "door32.png"), door("door2.png", "door22.png")}),
    CaseName());

TEST_F(ArmingWindow, StateFromFiveLeavesOnlyThatGroupsPictures)
{
    connectToServer();
    // The state arrives before the window exists, so opening has to draw it from what the client
    // has stored.
    serverSends(armState(1, 3));
    window = openWindow<CAlarmMa>();
    EXPECT_EQ(pictures(button(window.get(), "inon")), door("door1.png", "door12.png"));
    // State 5 has no pictures, so the indoor buttons keep those of state 1. State 4 in the same
    // message must still reach the outdoor buttons.
    serverSends(armState(5, 4));
    EXPECT_EQ(pictures(button(window.get(), "inon")), door("door1.png", "door12.png"));
    EXPECT_EQ(pictures(button(window.get(), "inoff")), door("door3.png", "door32.png"));
    EXPECT_EQ(pictures(button(window.get(), "outoff")), door("door2.png", "door22.png"));
    // The same with the groups exchanged: indoor follows state 2, while outdoor ignores 200 and
    // keeps the pictures of state 4.
    serverSends(armState(2, 200));
    EXPECT_EQ(pictures(button(window.get(), "inon")), door("door2.png", "door22.png"));
    EXPECT_EQ(pictures(button(window.get(), "outoff")), door("door2.png", "door22.png"));
}

TEST_F(ArmingWindow, LanguagesDownTextMovesTheBackCaption)
{
    testcases::TableTranslator translator;
    translator.add("Fonts", "downtext", QStringLiteral("7"));
    QCoreApplication::installTranslator(&translator);
    window = openWindow<CAlarmMa>();
    // The window took the offset while it was being opened, so the translator can go now. It has
    // to be gone before the second window opens, which checks the caption without a translation.
    QCoreApplication::removeTranslator(&translator);
    EXPECT_TRUE(button(window.get(), "reback")->IsTextAtBottom());
    EXPECT_EQ(button(window.get(), "reback")->TextOffset(), 7);

    auto plain = openWindow<CAlarmMa>();
    EXPECT_FALSE(button(plain.get(), "reback")->IsTextAtBottom());
}

// ---- the wireless remotes window -----------------------------------------------------

class RemotesWindow : public WindowDriver
{
protected:
    void TearDown() override
    {
        // Destroyed before the base fixture's objects, on which it was opened.
        window.reset();
        WindowDriver::TearDown();
    }

    // Stores a remote button under the id kRemoteButtonBase + cell, which makes cell 5 button
    // 7005. A cell of 24 or more gives a button that the window has no place for.
    void addButton(int cell, std::int32_t code)
    {
        wire::ZoneRecord record{};
        record.wirelessCode = code;
        serverSends(linktest::messageBytes(
            wire::makeZoneMessage(wire::MessageType::ZoneAdd, record, wire::kRemoteButtonBase + cell)));
    }

    // Opens the window and reads away its opening notice.
    void open()
    {
        // Opening sends a notice with argument 2000, so the server must be connected by now.
        // Reading it away lets each test expect just its own messages. A failed ASSERT leaves this
        // helper, not the test that called it.
        window = openWindow<CControlSet>();
        const auto sent = sentByWindow();
        ASSERT_EQ(typesOf(sent), QList<int>{3});
        EXPECT_EQ(sent.first().subcode, 15);
        EXPECT_EQ(sent.first().argument, 2000);
    }

    // The press goes to the window itself at the middle of the cell, so the window has to work out
    // the cell from the position.
    void press(int cell)
    {
        QTest::mousePress(window.get(), Qt::LeftButton, {}, CControlSet::cellRect(cell).center());
    }

    // Cells count from 0 here, while the object names of their labels count from 1.
    QString cellText(int cell) const { return window->cellLabel(cell)->text(); }
    QString style(int cell) const { return window->cellLabel(cell)->styleSheet(); }

    std::unique_ptr<CControlSet> window;
};

TEST_F(RemotesWindow, SkinLabelsLieOnTheCellsWhereAPressSelectsThem)
{
    connectToServer();
    open();
    // Cells run down each column first: cell 5 is column 1, row 1, and so lies at (124 + 110, 95 +
    // 68) = (234, 163).
    for (int cell = 0; cell < CControlSet::CellCount; ++cell) {
        // Columns of four 110 x 68 cells from (124, 95).
        const QRect expected(124 + (cell / 4) * 110, 95 + (cell % 4) * 68, 110, 68);
        QLabel *label = window->findChild<QLabel *>(QString::number(cell + 1));
        ASSERT_NE(label, nullptr) << cell;
        EXPECT_EQ(label->geometry(), expected) << cell;
        EXPECT_EQ(CControlSet::cellRect(cell), expected) << cell;
        // The two corners are the first and the last pixel inside the cell, so neighbouring cells
        // may neither overlap nor leave a gap.
        EXPECT_EQ(CControlSet::cellAt(expected.topLeft()), cell);
        EXPECT_EQ(CControlSet::cellAt(expected.bottomRight()), cell);
    }
    // These are the first pixels outside the grid: left of it, below it at 95 + 4 * 68 = 367, and
    // right of it at 124 + 6 * 110 = 784.
    EXPECT_EQ(CControlSet::cellAt(QPoint(123, 95)), -1);
    EXPECT_EQ(CControlSet::cellAt(QPoint(124, 367)), -1);
    EXPECT_EQ(CControlSet::cellAt(QPoint(784, 95)), -1);
}

TEST_F(RemotesWindow, OpeningShowsTheStoredCodesInLowerCaseHex)
{
    connectToServer();
    addButton(0, 0xA1B2C3);
    // A stored code of 0 is shown as "0", which keeps it apart from a cell without a button, which
    // stays empty.
    addButton(5, 0);
    // Leading zeros are not shown, so this code reads "f".
    addButton(23, 0x00000f);
    addButton(24, 0x1234); // no cell of its own
    open();
    EXPECT_EQ(cellText(0), QStringLiteral("a1b2c3"));
    EXPECT_EQ(cellText(5), QStringLiteral("0"));
    EXPECT_EQ(cellText(23), QStringLiteral("f"));
    EXPECT_TRUE(cellText(1).isEmpty());
    EXPECT_EQ(window->selectedCell(), -1);
    EXPECT_EQ(style(0), CControlSet::kCellStyle);
}

TEST_F(RemotesWindow, LearningCellFiveAsksForButton7005AndShowsTheDeliveredCode)
{
    connectToServer();
    open();
    // Cell 5 has to be selected first, because the learn command takes the button from the
    // selection: 7000 + 5 = 7005.
    press(5);
    click(window.get(), "find");
    const auto sent = sentByWindow();
    ASSERT_EQ(typesOf(sent), QList<int>{3});
    EXPECT_EQ(sent.first().subcode, 5);
    EXPECT_EQ(sent.first().argument, 7005);
    // The answer carries the button's id and the code as text, and the cell shows that text as it
    // came.
    serverSends(linktest::notice(wire::NoticeCode::LearnCode, 7005, QStringLiteral("3a7f1d")));
    EXPECT_EQ(window->findChild<QLabel *>(QStringLiteral("6"))->text(), QStringLiteral("3a7f1d"));
}

// A remote button's code reaches the cells under another window; a
// detector's code is the zone configuration's and changes no cell.
TEST_F(RemotesWindow, LearnedCodesReachTheCellsUnderAnotherWindow)
{
    connectToServer();
    open();
    MyWidget cover(window.get(), QStringLiteral("cover"));
    cover.show();
    ASSERT_EQ(MyWidget::topmostOpen(), &cover);
    serverSends(linktest::notice(wire::NoticeCode::LearnCode, 7002, QStringLiteral("c0de")));
    EXPECT_EQ(cellText(2), QStringLiteral("c0de"));
    // Zone 2 is a detector. Its id must not be mistaken for cell 2, which belongs to id 7002.
    serverSends(linktest::notice(wire::NoticeCode::LearnCode, 2, QStringLiteral("dead")));
    for (int cell = 0; cell < CControlSet::CellCount; ++cell)
        EXPECT_NE(cellText(cell), QStringLiteral("dead")) << cell;
    EXPECT_EQ(cellText(2), QStringLiteral("c0de"));
    cover.close();
}

TEST_F(RemotesWindow, DeletingCellZeroClearsItAtOnceAndDeletesButton7000)
{
    connectToServer();
    addButton(0, 0xe00001);
    open();
    press(0);
    click(window.get(), "delete");
    // No answer has been sent by the server yet, so the cell is cleared by the window itself.
    EXPECT_TRUE(window->findChild<QLabel *>(QStringLiteral("1"))->text().isEmpty());
    const auto sent = sentByWindow();
    ASSERT_EQ(typesOf(sent), QList<int>{10});
    std::int32_t zoneId = 0;
    // The zone id fills the 4 bytes from offset 488, so the message needs at least 492 bytes
    // before they may be copied.
    ASSERT_GE(sent.first().bytes.size(), 492);
    std::memcpy(&zoneId, sent.first().bytes.constData() + 488, sizeof zoneId);
    EXPECT_EQ(zoneId, 7000);
}

TEST_F(RemotesWindow, SelectingAnotherCellRestoresThePreviousStyle)
{
    connectToServer();
    open();
    // The selection moves from 3 to 4, so that both the new cell's style and the return of the old
    // one can be seen.
    press(3);
    EXPECT_EQ(window->selectedCell(), 3);
    EXPECT_EQ(style(3), CControlSet::kSelectedCellStyle);
    press(4);
    EXPECT_EQ(window->selectedCell(), 4);
    EXPECT_EQ(style(3), CControlSet::kCellStyle);
    EXPECT_EQ(style(4), CControlSet::kSelectedCellStyle);
    // A press outside the cells changes nothing.
    QTest::mousePress(window.get(), Qt::LeftButton, {}, QPoint(60, 200));
    EXPECT_EQ(window->selectedCell(), 4);
    // A press on the button name laid over a cell selects that cell.
    QLabel *name = window->findChild<QLabel *>(QStringLiteral("label9"));
    ASSERT_NE(name, nullptr);
    const QPoint at = name->rect().center();
    // The label's middle is turned into window coordinates to learn which cell it covers, so the
    // test does not depend on where the skin puts the label.
    const int under = CControlSet::cellAt(name->mapTo(window.get(), at));
    ASSERT_GE(under, 0);
    // The press is sent to the label, not to the window, so it has to get through to the window to
    // select the cell.
    QTest::mousePress(name, Qt::LeftButton, {}, at);
    EXPECT_EQ(window->selectedCell(), under);
}

// While the server listens for a remote's button, the bottom bar asks for
// it to be pressed; what the server sends next ends that, or not.
struct LearnWaitCase
{
    const char *name;
    QByteArray news;
    bool warns; // the news raises the code-taken box
    bool stillWaits;
};

class LearnWait : public RemotesWindow, public ::testing::WithParamInterface<LearnWaitCase>
{
};

TEST_P(LearnWait, TheBottomBarAsksForTheButtonUntilTheServerAnswers)
{
    connectToServer();
    open();
    press(5);
    // Selecting a cell alone does not ask for a button; the prompt waits for the learn command.
    EXPECT_TRUE(window->learnPrompt()->isHidden());
    click(window.get(), "find");
    ASSERT_FALSE(window->learnPrompt()->isHidden());
    EXPECT_EQ(window->learnPrompt()->text(), QStringLiteral("Press the remote button now"));
    // It lies in the bottom bar, clear of the cells and the commands.
    EXPECT_TRUE(window->rect().contains(window->learnPrompt()->geometry()));
    // This is the lowest cell of the first column, ending just above y = 367.
    EXPECT_FALSE(window->learnPrompt()->geometry().intersects(CControlSet::cellRect(CControlSet::CellsPerColumn - 1)));
    for (const char *command : {"find", "delete", "reback"})
        EXPECT_FALSE(window->learnPrompt()->geometry().intersects(button(window.get(), command)->geometry()))
            << command;

    serverSends(GetParam().news);
    // The warning is modal, so it has to be answered while the events run. The other cases raise
    // no box, and there would be nothing to answer.
    if (GetParam().warns)
        duringModalRun([] { QCoreApplication::processEvents(); }, [] { answerMessageBox(QMessageBox::Yes); });
    EXPECT_EQ(!window->learnPrompt()->isHidden(), GetParam().stillWaits);
}

// The awaited code and the refusal of a used one end the wait. A detector's code belongs to
// another id, and a ZoneModify for button 7005 stores a record but delivers no learned code, so
// both leave the prompt up.
INSTANTIATE_TEST_SUITE_P(
    News, LearnWait,
    ::testing::Values(
        LearnWaitCase{"TheButtonsCode", linktest::notice(wire::NoticeCode::LearnCode, 7005, QStringLiteral("3a7f1d")),
                      false, false},
        LearnWaitCase{"ACodeInUseAlready", linktest::notice(wire::NoticeCode::CodeAlreadyUsed, 3), true, false},
        LearnWaitCase{"ADetectorsCode", linktest::notice(wire::NoticeCode::LearnCode, 2, QStringLiteral("dead")),
                      false, true},
        LearnWaitCase{"TheButtonStoredByTheServer",
                      linktest::messageBytes(wire::makeZoneMessage(wire::MessageType::ZoneModify, wire::ZoneRecord{},
                                                                   wire::kRemoteButtonBase + 5)),
                      false, true}),
    CaseName());

TEST_F(RemotesWindow, LearnAndDeleteWithoutASelectionSendNothing)
{
    connectToServer();
    // A stored code in cell 2 would show it if delete picked some cell without a selection.
    addButton(2, 0x77);
    open();
    click(window.get(), "find");
    EXPECT_TRUE(window->learnPrompt()->isHidden());
    click(window.get(), "delete");
    EXPECT_EQ(cellText(2), QStringLiteral("77"));
    click(window.get(), "reback");
    EXPECT_TRUE(window->isHidden());
    // Read after all three clicks, so a message from find or delete would appear in this list as
    // well.
    const auto sent = sentByWindow();
    ASSERT_EQ(typesOf(sent), QList<int>{3}); // only the leaving notice
    EXPECT_EQ(sent.first().subcode, 15);
    // Leaving sends the same subcode as opening, with 1000 in place of 2000.
    EXPECT_EQ(sent.first().argument, 1000);
}

TEST_F(RemotesWindow, DeliveryForACellOutsideTheWindowIsIgnored)
{
    connectToServer();
    // The first and the last cell hold known codes, so a delivery that is off by one at either end
    // would overwrite one of them.
    addButton(0, 0x1);
    addButton(23, 0x2);
    open();
    // Buttons run from 7000 to 7023, so 6999 and 7024 are the nearest ids outside. 0 and -1 lie
    // below the remote buttons altogether.
    for (int value : {6999, 7024, 7100, 0, -1})
        serverSends(linktest::notice(wire::NoticeCode::LearnCode, value, QStringLiteral("dead")));
    // LearnedCode takes a cell number, not an id. Called directly it passes by the dispatch, so
    // the method must check the range 0 to 23 itself.
    window->LearnedCode(-1, QStringLiteral("beef"));
    window->LearnedCode(24, QStringLiteral("beef"));
    for (int cell = 0; cell < CControlSet::CellCount; ++cell) {
        EXPECT_NE(cellText(cell), QStringLiteral("dead")) << cell;
        EXPECT_NE(cellText(cell), QStringLiteral("beef")) << cell;
    }
    EXPECT_EQ(cellText(0), QStringLiteral("1"));
    EXPECT_EQ(cellText(23), QStringLiteral("2"));
}

// ---- the tiles that open them ------------------------------------------------------------

class SecurityTiles : public WindowDriver
{
protected:
    // The object name of the window that a click on `tile` of `opener`
    // runs over it, closed again at once.
    QString openedBy(MyWidget *opener, const char *tile)
    {
        QString opened;
        // The click does not return while the opened window runs, so the second function looks at
        // that window and closes it from inside the run.
        duringModalRun([&] { click(opener, tile); },
                       [&] {
                           MyWidget *top = MyWidget::topmostOpen();
                           // A failed check leaves just this function. The name then stays empty,
                           // and the caller's comparison fails as well.
                           ASSERT_NE(top, nullptr);
                           opened = top->objectName();
                           // The opened window has to be a child of the one whose tile was
                           // clicked, not of the fixture's main window.
                           EXPECT_EQ(top->parentWidget(), opener);
                           top->close();
                       });
        return opened;
    }
};

TEST_F(SecurityTiles, HomeScreensZoneTileOpensTheArmingWindow)
{
    // A home screen made for this test and shown by it, so that the tile is clicked on a visible
    // window.
    CMainDlg home(client());
    home.show();
    EXPECT_EQ(openedBy(&home, "alarmma"), QStringLiteral("alarmma"));
}

TEST_F(SecurityTiles, SettingsMenusRemoteTileOpensTheRemotesWindow)
{
    CSysSet menu(mainWindow.get(), client());
    menu.show();
    // Checked before the click, so that a tile that is missing or disabled is reported as such and
    // not as a window that failed to open.
    EXPECT_TRUE(menu.offers(QStringLiteral("state")));
    EXPECT_TRUE(button(&menu, "state")->IsEnable());
    EXPECT_EQ(openedBy(&menu, "state"), QStringLiteral("controlset"));
}

} // namespace
