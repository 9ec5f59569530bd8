// The timer editor with its real skins: the targets of each category and
// their timer ids, the cells of a target's timer, hour and minute stepping
// (auto-repeat included), actions and weekdays, what is saved when, and
// timer records from the server that do not read as they should.
#include "HomeWindowFixture.h"

#include "home/AutoSet.h"

#include <QCoreApplication>
#include <QLabel>
#include <QTranslator>

#include <cstring>
#include <tuple>

using namespace hometest;
using wire::MessageType;

namespace {

using hometest::PrintTo;

// A timer with these times ("hhmm") in its first cells.
wire::TimerRecord timerOf(std::initializer_list<const char *> times, const char *actions = "0000000",
                          const char *weekdays = "1111111")
{
    // Zeroing the whole record first makes a cell without a time read as empty, and lets two
    // records built this way be compared byte for byte.
    wire::TimerRecord timer{};
    // The record holds six slots of ten bytes, so a caller may give at most six times; the first
    // goes to cell 0.
    int slot = 0;
    for (const char *time : times)
        wire::writeText(timer.times[slot++], QString::fromLatin1(time));
    wire::writeText(timer.actions, QString::fromLatin1(actions));
    wire::writeText(timer.weekdays, QString::fromLatin1(weekdays));
    return timer;
}

// The raw bytes of the record, including what lies behind the ending zeros, so a comparison also
// catches leftovers that a text comparison would miss.
QByteArray bytesOf(const wire::TimerRecord &timer)
{
    return QByteArray(reinterpret_cast<const char *>(&timer), sizeof timer);
}

// Goes through wireRecord(), so the editor's working copy can be compared directly with a record
// built by timerOf() or with one from the mirror.
QByteArray bytesOf(const home::Timer &timer)
{
    return bytesOf(timer.wireRecord());
}

// A field's bytes up to its first zero.
template<std::size_t N>
QByteArray textOf(const char (&field)[N])
{
    // The length comes from wire::textBytes(), which is given the whole array, so a field filled
    // to its last byte needs no ending zero here.
    return QByteArray(field, static_cast<int>(wire::textBytes(field).size()));
}

// Fills the mirror with one room and a few devices in three categories. A test then adds its own
// timers and scenes, opens the editor on a category, works it by object name, and looks at the
// labels, the working copy and the messages sent. Timers must be stored before open(), because the
// editor loads the selected target's timer as it opens.
class TimerEditor : public HomeWindowTest
{
protected:
    void SetUp() override
    {
        // The base fixture is set up before mirror() is filled, and the tables are filled before a
        // window opens on them.
        HomeWindowTest::SetUp();
        // Devices name their room by its id as text, so the room "2" below leads to this entry,
        // while "9" and "x" lead to none.
        addRoom(2, "Hall");
        // Light 2 is missing, so its chip is disabled; light 1's room is not
        // in the room table.
        for (const auto &[key, name, room] : std::initializer_list<std::tuple<int, const char *, const char *>>{
                 {0, "Lamp", "2"}, {1, "Spot", "9"}, {3, "Desk", "2"}, {8, "Porch", "2"}, {11, "Attic", "2"},
                 {1000, "Blind", "2"}, {1001, "Drape", "2"}, {2000, "Fan", "x"}, {2001, "Kettle", "2"}}) {
            // The key is category * 1000 + number: 1001 is number 1 of category 1, and 11 is
            // number 11 of category 0. Timer ids follow the same scheme.
            wire::DeviceRecord device{};
            device.category = key / 1000;
            wire::writeText(device.name, QString::fromLatin1(name));
            wire::writeText(device.room, QString::fromLatin1(room));
            mirror().devices.insertOrReplace(key, device);
        }
    }
    void TearDown() override
    {
        // The editor goes first, while everything the base fixture tears down still exists.
        editor.reset();
        HomeWindowTest::TearDown();
    }

    void addRoom(int id, const char *name)
    {
        wire::RoomRecord room{};
        wire::writeText(room.name, QString::fromLatin1(name));
        mirror().rooms.insertOrReplace(id, room);
    }
    // Scenes with these ids, named "S<id>".
    void addScenesWithIds(std::initializer_list<int> ids)
    {
        // Ids may have gaps; tests use that to tell a scene's id from its position on the page.
        for (int id : ids) {
            wire::SceneRecord scene{};
            wire::writeText(scene.name, QStringLiteral("S%1").arg(id));
            mirror().scenes.insertOrReplace(id, scene);
        }
    }
    // Writes straight into the mirror's table, with no message from the server, so the test
    // decides what the editor finds when it opens.
    void storeTimer(int id, const wire::TimerRecord &timer) { mirror().storeTimer(id, timer); }

    // Opens the editor on a category and keeps it until TearDown(), so a test may go on reading
    // its labels and working copy after "Back" has hidden it.
    CAutoSet &open(int category)
    {
        editor = openWindow<CAutoSet>(category);
        return *editor;
    }

    void press(const char *name) { click(editor.get(), name); }
    MyPushButton *control(const char *name) { return button(editor.get(), name); }
    // Cells are areas of the window and not buttons, so the press goes to the editor itself, at
    // the middle of the cell's rectangle.
    void pressCell(int cell) { QTest::mousePress(editor.get(), Qt::LeftButton, {}, CAutoSet::cellRect(cell).center()); }
    QString timeText(int cell) { return editor->timeLabel(cell)->text(); }
    QString stateText(int cell) { return editor->stateLabel(cell)->text(); }
    // Reads the working copy and not the label, so a test can tell what would be saved from what
    // is shown.
    QByteArray slotTime(int cell) { return textOf(editor->workingCopy().wireRecord().times[cell]); }

    // The timers the editor sent, checked to be all it sent.
    QList<wire::TimerMessage> savedTimers(const QList<linktest::SentMessage> &sent)
    {
        // A message of another type fails the expectation but does not stop the loop, and one that
        // cannot be read as a timer is left out, so callers also check the size of the list.
        QList<wire::TimerMessage> timers;
        for (const linktest::SentMessage &message : sent) {
            EXPECT_EQ(message.type, static_cast<int>(MessageType::TimerSave));
            if (const auto timer = wire::readMessage<wire::TimerMessage>(message.bytes.constData(), message.bytes.size()))
                timers << *timer;
        }
        return timers;
    }
    // Takes the messages sent since the last look. Tests rely on this when they check a save first
    // and then expect sentByWindow() to be empty.
    QList<wire::TimerMessage> savedTimers() { return savedTimers(sentByWindow()); }

    std::unique_ptr<CAutoSet> editor;
};

// ---- targets ---------------------------------------------------------------------------

struct EmptyCase
{
    const char *name;
    int category;
    // The word the cells show for action '0' in this category.
    const char *state;
};

class TimerEditorEmpty : public TimerEditor, public ::testing::WithParamInterface<EmptyCase>
{
};

// With no timer stored for the selected target, the editor must start from emptyTimer() in each
// category, with only the action word differing.
TEST_P(TimerEditorEmpty, TargetWithoutTimerShowsEmptyCellsEveryDayAndTheOffState)
{
    // The scene category needs a scene to have a target at all. With scene 0 present its first
    // target is 4000, for which no timer is stored.
    addScenesWithIds({0});
    open(GetParam().category);
    for (int n = 0; n < CAutoSet::CellCount; ++n) {
        // An empty time that was loaded shows blanks and a colon; a cell emptied with "delete"
        // shows no text at all.
        EXPECT_EQ(timeText(n), QStringLiteral("  :")) << n;
        EXPECT_EQ(stateText(n), QLatin1String(GetParam().state)) << n;
    }
    // The buttons count from 1, the weekday characters from 0. Picture 1 is the checked one.
    for (int d = 1; d <= CAutoSet::DayCount; ++d)
        EXPECT_EQ(control(qPrintable(QStringLiteral("day%1").arg(d)))->ImageIndex(), 1) << d;
    // "dayall" starts unchecked although all seven days are on: its picture is not worked out from
    // the days when a timer is loaded.
    EXPECT_EQ(control("dayall")->ImageIndex(), 0);
    EXPECT_EQ(bytesOf(editor->workingCopy()), bytesOf(CAutoSet::emptyTimer()));
    // This QByteArray constructor stops at the first zero, so equality also shows that the seven
    // characters are followed by one in the field.
    EXPECT_EQ(QByteArray(editor->workingCopy().wireRecord().weekdays), QByteArray("1111111"));
    EXPECT_EQ(QByteArray(editor->workingCopy().wireRecord().actions), QByteArray("0000000"));
    EXPECT_TRUE(control("hour")->Text().isEmpty());
    // Filling in defaults is not an edit, so leaving now would have nothing to save.
    EXPECT_FALSE(editor->isChanged());
}

INSTANTIATE_TEST_SUITE_P(Categories, TimerEditorEmpty,
                         ::testing::Values(EmptyCase{"Lights", CAutoSet::Lights, "Close"},
                                           EmptyCase{"Curtains", CAutoSet::Curtains, "Close"},
                                           EmptyCase{"Appliances", CAutoSet::Appliances, "Close"},
                                           EmptyCase{"Zones", CAutoSet::Zones, "Disarm"},
                                           EmptyCase{"Scenes", CAutoSet::Scenes, "Execute"}),
                         CaseName());

// In English a light or an appliance is switched on and off, a curtain opened
// and closed: the captions of the two action buttons and the cells say so.
struct ActionWordsCase
{
    const char *name;
    int category;
    const char *on;
    const char *off;
};

// Without a translator both lights and curtains read "Open" and "Close", as other tests here
// expect; the difference between the categories comes from the English translation.
class TimerEditorActionWords : public TimerEditor, public ::testing::WithParamInterface<ActionWordsCase>
{
};

TEST_P(TimerEditorActionWords, FitTheCategoryInEnglish)
{
    QTranslator english;
    // A language file that does not load ends the test here, before the captions are compared with
    // untranslated text.
    ASSERT_TRUE(english.load(QStringLiteral(HOME_PROGRAM_DIR "/language/language_english.qm")));
    // Installed before the window opens, so that the captions and cell texts are already
    // translated when the editor sets them.
    QCoreApplication::installTranslator(&english);
    open(GetParam().category);
    const QString on = QString::fromLatin1(GetParam().on);
    const QString off = QString::fromLatin1(GetParam().off);
    // label13 and label14 are the captions of the "open" and "close" buttons.
    EXPECT_EQ(editor->findChild<QLabel *>(QStringLiteral("label13"))->text(), on);
    EXPECT_EQ(editor->findChild<QLabel *>(QStringLiteral("label14"))->text(), off);
    // An empty cell has action '0' and so reads as off until "open" is pressed.
    EXPECT_EQ(stateText(0), off);
    press("open");
    EXPECT_EQ(stateText(0), on);
    // The application does not own the translator, which is a local here, while the editor lives
    // on until TearDown(). It is taken out before it goes out of scope.
    QCoreApplication::removeTranslator(&english);
}

INSTANTIATE_TEST_SUITE_P(Categories, TimerEditorActionWords,
                         ::testing::Values(ActionWordsCase{"Lights", CAutoSet::Lights, "On", "Off"},
                                           ActionWordsCase{"Curtains", CAutoSet::Curtains, "Open", "Close"},
                                           ActionWordsCase{"Appliances", CAutoSet::Appliances, "On", "Off"}),
                         CaseName());

TEST_F(TimerEditor, StoredTimerShowsItsCellsDaysAndTarget)
{
    // Only three actions are given for six cells: 0 and 2 open, 1 closes. The weekday string
    // checks days 1, 3 and 5.
    storeTimer(0, timerOf({"0730", "2215", "0005"}, "101", "1010100"));
    open(CAutoSet::Lights);
    EXPECT_EQ(timeText(0), QStringLiteral("07:30"));
    EXPECT_EQ(timeText(1), QStringLiteral("22:15"));
    // Five past midnight keeps its leading zeros and is not taken for an empty time.
    EXPECT_EQ(timeText(2), QStringLiteral("00:05"));
    EXPECT_EQ(timeText(3), QStringLiteral("  :"));
    EXPECT_EQ(stateText(0), QStringLiteral("Open"));
    EXPECT_EQ(stateText(1), QStringLiteral("Close"));
    EXPECT_EQ(stateText(2), QStringLiteral("Open"));
    const int expectedDays[] = {1, 0, 1, 0, 1, 0, 0};
    for (int d = 0; d < CAutoSet::DayCount; ++d)
        EXPECT_EQ(control(qPrintable(QStringLiteral("day%1").arg(d + 1)))->ImageIndex(), expectedDays[d]) << d;
    // Cell 0 is shown on the hour and minute and the action buttons.
    EXPECT_EQ(control("hour")->Text(), QStringLiteral("07"));
    EXPECT_EQ(control("minute")->Text(), QStringLiteral("30"));
    // Picture 1 marks the button that matches the cell's action, so exactly one of "open" and
    // "close" has it here.
    EXPECT_EQ(control("open")->ImageIndex(), 1);
    EXPECT_EQ(control("close")->ImageIndex(), 0);
    // The name comes from device 0, the place from looking up its room "2" in the room table.
    EXPECT_EQ(editor->typeLabel()->text(), QStringLiteral("Lamp"));
    EXPECT_EQ(editor->positionLabel()->text(), QStringLiteral("Hall"));

    // A press in a cell selects and shows it; a press beside the cells does nothing.
    pressCell(1);
    // From here on the hour, the minute and the action buttons show cell 1, and steps and actions
    // would go to it.
    EXPECT_EQ(editor->selectedCell(), 1);
    EXPECT_EQ(control("hour")->Text(), QStringLiteral("22"));
    EXPECT_EQ(control("open")->ImageIndex(), 0);
    EXPECT_EQ(control("close")->ImageIndex(), 1);
    // Cell 1 spans x = 169 to 273, so 273 + 5 = 278 falls in the gap before cell 2, which starts
    // at 288. The y of 300 is within the cells' height, so only x keeps this press from hitting
    // one.
    QTest::mousePress(editor.get(), Qt::LeftButton, {}, QPoint(CAutoSet::cellRect(1).right() + 5, 300));
    EXPECT_EQ(editor->selectedCell(), 1);
    // Selecting cells is not an edit and must not cause a save on leaving.
    EXPECT_FALSE(editor->isChanged());
}

TEST_F(TimerEditor, CellsAreWhereTheWindowPaintsThem)
{
    // Cells are 105 wide and start 119 apart, which leaves a gap of 14. cellRect() can be asked
    // without a window.
    EXPECT_EQ(CAutoSet::cellRect(0), QRect(50, 263, 105, 113));
    EXPECT_EQ(CAutoSet::cellRect(5), QRect(50 + 5 * 119, 263, 105, 113));
    open(CAutoSet::Lights);
    // The skin's labels of each cell lie on it.
    for (int n = 0; n < CAutoSet::CellCount; ++n) {
        // A label that strayed outside its cell would show a time where a press selects nothing or
        // another cell.
        EXPECT_TRUE(CAutoSet::cellRect(n).contains(editor->timeLabel(n)->geometry())) << n;
        EXPECT_TRUE(CAutoSet::cellRect(n).contains(editor->stateLabel(n)->geometry())) << n;
    }
}

TEST_F(TimerEditor, DeviceChipsNameThePageAndDisableMissingDevices)
{
    open(CAutoSet::Lights);
    // Stops the test if there are fewer chips, since the loop below asks for each slot of the
    // page.
    ASSERT_EQ(editor->targetCount(), CAutoSet::TargetsPerPage);
    for (int k = 0; k < CAutoSet::TargetsPerPage; ++k) {
        // The object name is the category digit followed by the slot on the page, so light chips
        // are "00" to "07" and scene chips start at "40".
        EXPECT_EQ(editor->targetButton(k)->objectName(), QStringLiteral("0%1").arg(k));
        // Chips are 60 wide with a gap of 6; the last one, slot 7, starts at 179 + 462 = 641.
        EXPECT_EQ(editor->targetButton(k)->geometry(), QRect(179 + 66 * k, 36, 60, 49)) << k;
    }
    // The caption counts from 1 while ids count from 0: light 0 reads "Light 1".
    EXPECT_EQ(editor->targetButton(0)->Text(), QStringLiteral("Light\n1"));
    // Chip pictures seen here: 1 for the selected target, 0 for one that can be chosen, 3 for a
    // missing device.
    EXPECT_EQ(editor->targetButton(0)->ImageIndex(), 1);
    EXPECT_EQ(editor->targetButton(1)->ImageIndex(), 0);
    // No light 2: disabled, and a click on it changes nothing.
    EXPECT_FALSE(editor->targetButton(2)->IsEnable());
    EXPECT_EQ(editor->targetButton(2)->ImageIndex(), 3);
    click(editor->targetButton(2));
    EXPECT_EQ(editor->selectedSlot(), 0);
    EXPECT_EQ(editor->targetButton(2)->ImageIndex(), 3);
    // Light 1's room is unknown: no place.
    click(editor->targetButton(1));
    // The name comes from the device alone, so it is shown although room "9" is not found.
    EXPECT_EQ(editor->typeLabel()->text(), QStringLiteral("Spot"));
    EXPECT_TRUE(editor->positionLabel()->text().isEmpty());

    press("rightpage");
    EXPECT_EQ(editor->page(), 1);
    // Slot 3 of page 1 is light 8 + 3 = 11, which is captioned 12.
    EXPECT_EQ(editor->targetButton(3)->Text(), QStringLiteral("Light\n12"));
    // Slot 1 was selected before the page turned; turning goes back to slot 0, here light 8.
    EXPECT_EQ(editor->selectedSlot(), 0);
    EXPECT_EQ(editor->selectedTimerId(), 8);
    EXPECT_EQ(editor->targetButton(1)->ImageIndex(), 3); // no light 9
    EXPECT_EQ(editor->targetButton(3)->ImageIndex(), 0);
    EXPECT_EQ(editor->typeLabel()->text(), QStringLiteral("Porch"));

    // A page without any device still has its first chip selected.
    press("rightpage");
    // Being selected wins over being missing: the chip has picture 1 and not 3, yet stays
    // disabled.
    EXPECT_EQ(editor->targetButton(0)->ImageIndex(), 1);
    EXPECT_FALSE(editor->targetButton(0)->IsEnable());
    // A device target has a timer id even when the device is absent: page 2, slot 0 gives 2 * 8 =
    // 16. Scenes differ, as a slot without a scene has no id.
    EXPECT_EQ(editor->selectedTimerId(), 16);
    EXPECT_TRUE(editor->typeLabel()->text().isEmpty());
}

TEST_F(TimerEditor, SceneChipsTakeTheScenesInIdOrder)
{
    // Ten scenes with odd ids: eight fill the first page, and 19 and 21 are left for the second.
    // No scene's id equals its position, so mixing the two up shows at once.
    addScenesWithIds({3, 5, 7, 9, 11, 13, 15, 17, 19, 21});
    open(CAutoSet::Scenes);
    EXPECT_EQ(editor->targetButton(0)->objectName(), QStringLiteral("40"));
    // The caption gives the position among the scenes, not the id: the second scene, with id 5, is
    // number 2.
    EXPECT_EQ(editor->targetButton(1)->Text(), QStringLiteral("Scenename\n2"));
    // The tag carries the scene's id. Slot 7 holds the eighth scene, 3 + 2 * 7 = 17.
    EXPECT_EQ(editor->targetButton(7)->tag, 17);
    // The timer id is 4000 plus the scene's id.
    EXPECT_EQ(editor->selectedTimerId(), 4003);
    EXPECT_EQ(editor->typeLabel()->text(), QStringLiteral("S3"));
    press("rightpage");
    EXPECT_EQ(editor->targetButton(0)->Text(), QStringLiteral("Scenename\n9"));
    EXPECT_EQ(editor->targetButton(1)->tag, 21);
    // Page 1 starts with the ninth scene, id 19, hence 4019 and not 4008 as its position would
    // give.
    EXPECT_EQ(editor->selectedTimerId(), 4019);
    // Past the last scene: disabled, no scene.
    EXPECT_EQ(editor->targetButton(2)->tag, -1);
    EXPECT_FALSE(editor->targetButton(2)->IsEnable());
    click(editor->targetButton(1));
    EXPECT_EQ(editor->selectedTimerId(), 4021);
    EXPECT_EQ(editor->typeLabel()->text(), QStringLiteral("S21"));
}

TEST_F(TimerEditor, ZoneGroupsAreTheSkinsTwoButtonsAndPageByEight)
{
    open(CAutoSet::Zones);
    // The two buttons belong to the skin, so the count is 2 here and not TargetsPerPage.
    ASSERT_EQ(editor->targetCount(), 2);
    EXPECT_EQ(editor->targetButton(0)->objectName(), QStringLiteral("30"));
    EXPECT_EQ(editor->targetButton(1)->objectName(), QStringLiteral("31"));
    EXPECT_EQ(control("30")->Text(), QStringLiteral("Indoor Alarm-timing"));
    EXPECT_EQ(control("31")->Text(), QStringLiteral("Outdoor Alarm-timing"));
    EXPECT_EQ(control("30")->ImageIndex(), 1);
    // Zone timers start at 3000, and the second group is 3001.
    EXPECT_EQ(editor->selectedTimerId(), 3000);
    EXPECT_EQ(button(editor.get(), "00"), nullptr); // no chips are made

    press("31");
    // The two buttons act as a pair: choosing one must also reset the picture of the other.
    EXPECT_EQ(editor->selectedTimerId(), 3001);
    EXPECT_EQ(control("31")->ImageIndex(), 1);
    EXPECT_EQ(control("30")->ImageIndex(), 0);
    press("30");
    EXPECT_EQ(control("30")->ImageIndex(), 1);
    EXPECT_EQ(control("31")->ImageIndex(), 0);
    // Pressing the selected group again keeps it selected.
    press("30");
    EXPECT_EQ(control("30")->ImageIndex(), 1);

    // The zone skin has no page arrows; the commands still page.
    editor->OnCommand(QStringLiteral("rightpage"), 0);
    // The page count is taken from the command, with no arrow button involved.
    EXPECT_EQ(editor->page(), 1);
    // A page moves the ids by eight even though only two groups are shown: 3000 + 1 * 8 + 0 =
    // 3008, and the second button gives 3009.
    EXPECT_EQ(editor->selectedTimerId(), 3008);
    press("31");
    EXPECT_EQ(editor->selectedTimerId(), 3009);
}

struct LastPageCase
{
    const char *name;
    int category;
    // How many scenes to create; 0 for the categories whose page count does not depend on them.
    int scenes;
    // Counted from 0, as page() does.
    int lastPage;
};

class TimerEditorPages : public TimerEditor, public ::testing::WithParamInterface<LastPageCase>
{
};

TEST_P(TimerEditorPages, RightPageStopsAtTheLastPage)
{
    const LastPageCase &c = GetParam();
    // Ids go up in threes, so the last page must follow from the number of scenes and not from the
    // highest id: eight scenes reach id 21 but still fit on one page.
    for (int i = 0; i < c.scenes; ++i)
        addScenesWithIds({i * 3});
    open(c.category);
    // Twenty turns are more than the fifteen that the longest category allows, so the end is
    // reached and then pushed against. OnCommand() is used because the zone skin has no arrows.
    for (int i = 0; i < 20; ++i)
        editor->OnCommand(QStringLiteral("rightpage"), 0);
    EXPECT_EQ(editor->page(), c.lastPage);
    for (int i = 0; i < 20; ++i)
        editor->OnCommand(QStringLiteral("leftpage"), 0);
    // The way back stops at page 0 and does not go below it.
    EXPECT_EQ(editor->page(), 0);
}

// With 128 numbers and eight to a page the last page is 128 / 8 - 1 = 15. For scenes it is (count
// - 1) / 8: 8 give 0, 9 give 1, 17 give 2. No scenes still leave page 0.
INSTANTIATE_TEST_SUITE_P(Categories, TimerEditorPages,
                         ::testing::Values(LastPageCase{"LightsHave128Numbers", CAutoSet::Lights, 0, 15},
                                           LastPageCase{"AppliancesHave128Numbers", CAutoSet::Appliances, 0, 15},
                                           LastPageCase{"ZonesPageLikeDevices", CAutoSet::Zones, 0, 15},
                                           LastPageCase{"NoScenes", CAutoSet::Scenes, 0, 0},
                                           LastPageCase{"EightScenesFillOnePage", CAutoSet::Scenes, 8, 0},
                                           LastPageCase{"NineScenes", CAutoSet::Scenes, 9, 1},
                                           LastPageCase{"SeventeenScenes", CAutoSet::Scenes, 17, 2}),
                         CaseName());

// ---- hour and minute ---------------------------------------------------------------------

struct StepCase
{
    const char *name;
    const char *mode;    // "hour" or "minute"
    const char *stored;  // the cell's time before
    const char *button;  // "add" or "sub"
    int presses;
    const char *expected;
};

class TimerEditorSteps : public TimerEditor, public ::testing::WithParamInterface<StepCase>
{
};

// A step must reach four places alike: the working copy, the cell's label, and the hour and minute
// buttons.
TEST_P(TimerEditorSteps, StepAndWrapTheSelectedCell)
{
    const StepCase &c = GetParam();
    storeTimer(0, timerOf({c.stored}));
    open(CAutoSet::Lights);
    // Pressed for hours too, although that is the mode the editor opens in, so each case names its
    // mode.
    press(c.mode);
    for (int i = 0; i < c.presses; ++i)
        press(c.button);
    const QByteArray expected(c.expected);
    EXPECT_EQ(slotTime(0), expected);
    // The record keeps "0045" and the label shows "00:45"; the colon exists only on the screen.
    EXPECT_EQ(timeText(0), QString::fromLatin1(expected.left(2) + ':' + expected.mid(2)));
    EXPECT_EQ(control("hour")->Text(), QString::fromLatin1(expected.left(2)));
    EXPECT_EQ(control("minute")->Text(), QString::fromLatin1(expected.mid(2)));
    // The mark records that a step was made, not that the value differs: it is also set after 24
    // hour steps that end at the starting time.
    EXPECT_TRUE(editor->isChanged());
}

// Hours and minutes wrap separately and never carry: 12:59 plus a minute is 12:00, and 12:00 minus
// a minute is 12:59. An empty cell counts as 00:00, so one hour step makes it 01:00.
INSTANTIATE_TEST_SUITE_P(
    Steps, TimerEditorSteps,
    ::testing::Values(StepCase{"HourUpFrom23GivesZero", "hour", "2345", "add", 1, "0045"},
                      StepCase{"HourDownFromZeroGives23", "hour", "0010", "sub", 1, "2310"},
                      StepCase{"MinuteDownFromZeroGives59", "minute", "1200", "sub", 1, "1259"},
                      StepCase{"MinuteUpFrom59GivesZero", "minute", "1259", "add", 1, "1200"},
                      StepCase{"MinutesLeaveTheHour", "minute", "0730", "add", 3, "0733"},
                      StepCase{"EmptyCellStartsAtMidnight", "hour", "", "add", 1, "0100"},
                      StepCase{"AFullDayOfHoursComesBack", "hour", "0815", "add", 24, "0815"}),
    CaseName());

TEST_F(TimerEditor, HourAndMinuteButtonsChooseWhatTheStepsChange)
{
    open(CAutoSet::Lights);
    EXPECT_EQ(editor->adjustMode(), CAutoSet::AdjustHour);
    EXPECT_EQ(control("hour")->ImageIndex(), 1);
    press("minute");
    EXPECT_EQ(editor->adjustMode(), CAutoSet::AdjustMinute);
    EXPECT_EQ(control("hour")->ImageIndex(), 0);
    EXPECT_EQ(control("minute")->ImageIndex(), 1);
    press("hour");
    EXPECT_EQ(control("hour")->ImageIndex(), 1);
    EXPECT_EQ(control("minute")->ImageIndex(), 0);
    // Choosing what to step is not an edit.
    EXPECT_FALSE(editor->isChanged());
}

TEST_F(TimerEditor, HoldingAStepButtonStepsOnThePressAndEveryRepeatButNotTheRelease)
{
    storeTimer(0, timerOf({"1000"}));
    open(CAutoSet::Lights);
    MyPushButton *add = control("add");
    // The rest of the test drives the repeat by hand, which means something only if the button is
    // set to repeat.
    ASSERT_TRUE(add->IsAutoRepeat());
    const QPoint at(add->width() / 2, add->height() / 2);

    // Press and release are sent separately, because the first step must come with the press and
    // not with the finished click.
    QTest::mousePress(add, Qt::LeftButton, {}, at);
    EXPECT_EQ(slotTime(0), QByteArray("1100"));
    add->TimeAuto(); // the repeat steps the timer would run while held
    add->TimeAuto();
    EXPECT_EQ(slotTime(0), QByteArray("1300"));
    // Letting go after repeats reports a value of its own, which must not be taken for another
    // step: 13:00 stays.
    QTest::mouseRelease(add, Qt::LeftButton, {}, at); // reports 12
    EXPECT_EQ(slotTime(0), QByteArray("1300"));

    // A short press steps once: its release (0) does nothing.
    click(add);
    EXPECT_EQ(slotTime(0), QByteArray("1400"));

    // Values that end an auto-repeat are ignored by every command.
    for (const char *name : {"add", "sub", "open", "delete", "ok", "reback"}) {
        // A button reports how it was pressed as the command's value. Both values that belong to a
        // held button are tried on commands that would step, set, clear, save or close.
        editor->OnCommand(QLatin1String(name), MyPushButton::PressedWhileRepeating);
        editor->OnCommand(QLatin1String(name), MyPushButton::ReleasedAfterRepeat);
    }
    EXPECT_EQ(slotTime(0), QByteArray("1400"));
    EXPECT_EQ(editor->workingCopy().wireRecord().actions[0], '0');
    // Still visible, so "reback" with these values did not leave the window.
    EXPECT_TRUE(editor->isVisible());
}

// Pins down what survives a change of target: the selected cell, the step mode and the hour and
// minute values stay, while the cells show the new target's timer.
TEST_F(TimerEditor, AddAfterSwitchingTargetContinuesFromTheTimeShownBefore)
{
    // Four different times, so each result below can be traced to one cell of one light.
    storeTimer(0, timerOf({"1000", "0730"}));
    storeTimer(1, timerOf({"0100", "2000"}, "01"));
    open(CAutoSet::Lights);
    // Loads 07 and 30 as the values that the steps work on.
    pressCell(1);
    press("minute");
    click(editor->targetButton(1));
    // The new target's timer is shown, the cell, the mode and the values stay.
    EXPECT_EQ(timeText(1), QStringLiteral("20:00"));
    // The button's text is cleared, although the values behind it remain, as the next step shows.
    EXPECT_TRUE(control("hour")->Text().isEmpty());
    EXPECT_EQ(editor->selectedCell(), 1);
    EXPECT_EQ(control("open")->ImageIndex(), 0); // as cell 1 of light 0 left it
    press("add");
    // The step starts from light 0's 07:30 and not from the 20:00 in the cell, so 07:31 is written
    // over it.
    EXPECT_EQ(slotTime(1), QByteArray("0731"));
    EXPECT_EQ(timeText(1), QStringLiteral("07:31"));
    EXPECT_EQ(stateText(1), QStringLiteral("Open")); // light 1's action stays
    // Only the selected cell is written; light 1's first time is untouched.
    EXPECT_EQ(slotTime(0), QByteArray("0100"));
}

// ---- actions, cells and days ---------------------------------------------------------------

struct ActionCase
{
    const char *name;
    int category;
    const char *openText;
    const char *closeText;
};

class TimerEditorActions : public TimerEditor, public ::testing::WithParamInterface<ActionCase>
{
};

TEST_P(TimerEditorActions, OpenAndCloseSetTheActionOfTheSelectedCell)
{
    const ActionCase &c = GetParam();
    open(c.category);
    // A cell other than the first, so that an action written to a fixed position would be noticed.
    pressCell(2);
    press("open");
    EXPECT_EQ(editor->workingCopy().wireRecord().actions[2], '1');
    EXPECT_EQ(stateText(2), QLatin1String(c.openText));
    EXPECT_EQ(control("open")->ImageIndex(), 1);
    EXPECT_EQ(control("close")->ImageIndex(), 0);
    EXPECT_TRUE(editor->isChanged());
    press("close");
    EXPECT_EQ(editor->workingCopy().wireRecord().actions[2], '0');
    // An action of '0' is a setting of its own with its own word; the cell needs no time to show
    // it.
    EXPECT_EQ(stateText(2), QLatin1String(c.closeText));
    EXPECT_EQ(control("open")->ImageIndex(), 0);
    EXPECT_EQ(control("close")->ImageIndex(), 1);
    // The other cells keep their actions.
    EXPECT_EQ(QByteArray(editor->workingCopy().wireRecord().actions), QByteArray("0000000"));
}

INSTANTIATE_TEST_SUITE_P(Categories, TimerEditorActions,
                         ::testing::Values(ActionCase{"Lights", CAutoSet::Lights, "Open", "Close"},
                                           ActionCase{"Curtains", CAutoSet::Curtains, "Open", "Close"},
                                           ActionCase{"Zones", CAutoSet::Zones, "Alarm", "Disarm"}),
                         CaseName());

TEST_F(TimerEditor, DeleteEmptiesTheSelectedCell)
{
    storeTimer(0, timerOf({"0730", "0815"}, "11"));
    open(CAutoSet::Lights);
    // Cell 0 is selected on opening, so this clears the 07:30.
    press("delete");
    EXPECT_TRUE(editor->isChanged());
    // The whole slot is zero, as a slot never set.
    EXPECT_EQ(QByteArray(editor->workingCopy().wireRecord().times[0], 10), QByteArray(10, '\0'));
    // The action becomes the character '0' and not a zero byte, which would end the string and
    // hide the action of cell 1 behind it.
    EXPECT_EQ(editor->workingCopy().wireRecord().actions[0], '0');
    EXPECT_EQ(editor->workingCopy().wireRecord().actions[1], '1');
    EXPECT_TRUE(timeText(0).isEmpty());
    EXPECT_EQ(stateText(0), QStringLiteral("Close"));
    EXPECT_TRUE(control("hour")->Text().isEmpty());
    // The action buttons follow the cleared cell, and '0' is "close".
    EXPECT_EQ(control("close")->ImageIndex(), 1);
    EXPECT_EQ(timeText(1), QStringLiteral("08:15"));
}

TEST_F(TimerEditor, SceneCellsAlwaysExecute)
{
    addScenesWithIds({4});
    // Scene 4 has timer 4004. Its action '1' would read as "Open" for a light.
    storeTimer(4004, timerOf({"1800"}, "1"));
    open(CAutoSet::Scenes);
    EXPECT_EQ(stateText(0), QStringLiteral("Execute"));
    // Deleting sets the action back to '0', so both values have now been seen to read "Execute".
    press("delete");
    EXPECT_EQ(stateText(0), QStringLiteral("Execute"));
}

struct DayCase
{
    const char *name;
    const char *stored;
    // The buttons pressed in this order; "dayall" toggles, so pressing it twice matters.
    std::vector<const char *> clicks;
    const char *expected;
    std::vector<int> pictures; // day1 .. day7
};

class TimerEditorDays : public TimerEditor, public ::testing::WithParamInterface<DayCase>
{
};

TEST_P(TimerEditorDays, SetTheWeekdayCharacters)
{
    const DayCase &c = GetParam();
    storeTimer(0, timerOf({"0600"}, "1", c.stored));
    open(CAutoSet::Lights);
    for (const char *name : c.clicks)
        press(name);
    // Compares all eight bytes of the field, so the characters behind the last day set are checked
    // too and not just the visible text.
    EXPECT_EQ(QByteArray(editor->workingCopy().wireRecord().weekdays, 8), QByteArray(c.expected, 8));
    for (int d = 0; d < CAutoSet::DayCount; ++d)
        EXPECT_EQ(control(qPrintable(QStringLiteral("day%1").arg(d + 1)))->ImageIndex(), c.pictures[d]) << d;
    EXPECT_TRUE(editor->isChanged());
}

// "dayall" starts unchecked whatever the days are, so the first press sets all seven and only the
// second clears them. For "11" with day5, days 3 and 4 are filled with '0' to reach the fifth
// character, and the rest stays zero.
INSTANTIATE_TEST_SUITE_P(
    Days, TimerEditorDays,
    ::testing::Values(
        DayCase{"EveryDayChecked", "0100000", {"dayall"}, "1111111\0", {1, 1, 1, 1, 1, 1, 1}},
        DayCase{"EveryDayUnchecked", "1111111", {"dayall", "dayall"}, "0000000\0", {0, 0, 0, 0, 0, 0, 0}},
        DayCase{"OneDayOn", "1000000", {"day3"}, "1010000\0", {1, 0, 1, 0, 0, 0, 0}},
        DayCase{"OneDayOff", "1111111", {"day7"}, "1111110\0", {1, 1, 1, 1, 1, 1, 0}},
        // A short string from the server is filled, not cut behind its zero.
        DayCase{"ShortStringIsFilledUpToTheDay", "11", {"day5"}, "11001\0\0\0", {1, 1, 0, 0, 1, 0, 0}}),
    CaseName());

// ---- saving --------------------------------------------------------------------------------

TEST_F(TimerEditor, BackWithoutChangeSendsNothing)
{
    connectToServer();
    storeTimer(0, timerOf({"0730"}));
    open(CAutoSet::Lights);
    // Selecting a cell and choosing the mode are the actions most easily mistaken for an edit.
    pressCell(3);
    press("hour");
    press("reback");
    EXPECT_FALSE(editor->isVisible());
    // Neither a timer nor the leaving notice goes out.
    EXPECT_TRUE(sentByWindow().isEmpty());
}

TEST_F(TimerEditor, BackAfterAChangeSendsTheTimerThenTheLeavingNotice)
{
    connectToServer();
    storeTimer(1, timerOf({"0730"}, "1", "1111100"));
    open(CAutoSet::Lights);
    click(editor->targetButton(1));
    // Cell 1 has no time yet, while cell 0 keeps the stored 07:30 that has to be sent along.
    pressCell(1);
    press("add"); // an empty cell: 01:00
    press("open");
    press("reback");
    EXPECT_FALSE(editor->isVisible());

    const auto sent = sentByWindow();
    ASSERT_EQ(sent.size(), 2);
    // The whole record is sent, so the stored time, action and weekdays must come back unchanged
    // beside the new cell.
    wire::TimerRecord expected = timerOf({"0730", "0100"}, "11", "1111100");
    // The numbers are little-endian. The length 0x58 is 88: eight bytes for type and length, 76
    // for the record and four for the timer id, which comes last.
    QByteArray timerSave = QByteArray::fromHex("11000000 58000000") + bytesOf(expected) + QByteArray::fromHex("01000000");
    EXPECT_EQ(sent[0].bytes.toHex(' '), timerSave.toHex(' '));
    // Notice subcode 4, value 0, no text.
    const QByteArray notice = QByteArray::fromHex("03000000 24000000 04000000 00000000") + QByteArray(20, '\0');
    // The length 0x24 is 36: four numbers of four bytes and twenty bytes of text.
    EXPECT_EQ(sent[1].bytes.toHex(' '), notice.toHex(' '));
    // The table changes only with the server's answer.
    EXPECT_EQ(bytesOf(*mirror().timers.find(1)), bytesOf(timerOf({"0730"}, "1", "1111100")));
}

TEST_F(TimerEditor, OkSavesOnlyAfterAChange)
{
    connectToServer();
    open(CAutoSet::Appliances);
    // Nothing has been edited, so there is nothing to send.
    press("ok");
    EXPECT_TRUE(sentByWindow().isEmpty());
    press("add");
    press("ok");
    const auto saved = savedTimers();
    // Exactly one message, so "ok" sends no leaving notice as "reback" does after a change.
    ASSERT_EQ(saved.size(), 1);
    EXPECT_EQ(saved[0].timerId, 2000);
    EXPECT_EQ(textOf(saved[0].record.times[0]), QByteArray("0100"));
    // The save clears the mark, which is why the "reback" below sends neither the timer again nor
    // a notice.
    EXPECT_FALSE(editor->isChanged());
    press("reback");
    EXPECT_TRUE(sentByWindow().isEmpty());
}

TEST_F(TimerEditor, CancelForgetsThePendingSaveButKeepsTheEdit)
{
    connectToServer();
    open(CAutoSet::Lights);
    press("add"); // 01:00
    press("cancle");
    // "cancle" resets only the mark; the working copy and the labels keep 01:00.
    EXPECT_FALSE(editor->isChanged());
    EXPECT_EQ(timeText(0), QStringLiteral("01:00"));
    press("reback");
    EXPECT_TRUE(sentByWindow().isEmpty());
}

TEST_F(TimerEditor, CancelThenAnotherEditAndOkSavesBothEdits)
{
    connectToServer();
    open(CAutoSet::Lights);
    press("add"); // 01:00
    press("cancle");
    // This second edit sets the mark again, and a save sends the complete working copy, including
    // the time that was cancelled before.
    press("open");
    press("ok");
    const auto saved = savedTimers();
    ASSERT_EQ(saved.size(), 1);
    EXPECT_EQ(saved[0].timerId, 0);
    EXPECT_EQ(textOf(saved[0].record.times[0]), QByteArray("0100"));
    EXPECT_EQ(saved[0].record.actions[0], '1');
}

struct SwitchCase
{
    const char *name;
    int category;
    int pages;          // "rightpage" presses before the edit
    int to;             // the target slot chosen after the edit
    int savedId;        // the edit goes to the target it was made for
    int loadedId;       // the target shown afterwards
};

class TimerEditorSwitch : public TimerEditor, public ::testing::WithParamInterface<SwitchCase>
{
};

// The order matters: the pending edit must go out under the id of the target it was made for
// before the selection moves and the new timer replaces the working copy.
TEST_P(TimerEditorSwitch, SavesTheEditUnderTheOldTargetBeforeLoadingTheNew)
{
    const SwitchCase &c = GetParam();
    connectToServer();
    // Added for each case, though only the scene cases use them.
    addScenesWithIds({3, 5, 7, 9, 11, 13, 15, 17, 19, 21});
    // The next target gets a timer of its own, so 21:00 in cell 0 proves that it was loaded and
    // that the edit was not carried over.
    storeTimer(c.loadedId, timerOf({"2100"}, "1"));
    open(c.category);
    for (int i = 0; i < c.pages; ++i)
        editor->OnCommand(QStringLiteral("rightpage"), 0);
    press("add");
    click(editor->targetButton(c.to));
    const auto saved = savedTimers();
    ASSERT_EQ(saved.size(), 1);
    EXPECT_EQ(saved[0].timerId, c.savedId);
    // The old target had no timer, so one hour step in its empty first cell gives 01:00.
    EXPECT_EQ(textOf(saved[0].record.times[0]), QByteArray("0100"));
    EXPECT_EQ(editor->selectedTimerId(), c.loadedId);
    EXPECT_EQ(timeText(0), QStringLiteral("21:00"));
    EXPECT_FALSE(editor->isChanged());
    // Switching without an edit saves nothing.
    click(editor->targetButton(0));
    press("reback");
    EXPECT_TRUE(sentByWindow().isEmpty());
}

// Light ids are page * 8 + slot, so page 1 gives 8 and 11. Scene slot 2 on the first page is the
// third scene, id 7. On the second page the ids are 19 and 21, where positions would give 4008 and
// 4009.
INSTANTIATE_TEST_SUITE_P(
    Targets, TimerEditorSwitch,
    ::testing::Values(SwitchCase{"Lights", CAutoSet::Lights, 0, 1, 0, 1},
                      SwitchCase{"LightsOnTheSecondPage", CAutoSet::Lights, 1, 3, 8, 11},
                      SwitchCase{"Curtains", CAutoSet::Curtains, 0, 1, 1000, 1001},
                      SwitchCase{"Appliances", CAutoSet::Appliances, 0, 1, 2000, 2001},
                      SwitchCase{"Zones", CAutoSet::Zones, 0, 1, 3000, 3001},
                      SwitchCase{"ZonesOnTheSecondPage", CAutoSet::Zones, 1, 1, 3008, 3009},
                      SwitchCase{"Scenes", CAutoSet::Scenes, 0, 2, 4003, 4007},
                      // The second page's scenes go by their ids, not by position.
                      SwitchCase{"ScenesOnTheSecondPage", CAutoSet::Scenes, 1, 1, 4019, 4021}),
    CaseName());

TEST_F(TimerEditor, TurningThePageSavesThePendingEditFirst)
{
    connectToServer();
    open(CAutoSet::Lights);
    // A slot other than 0, because turning the page selects slot 0 and could otherwise hide a save
    // under the wrong id.
    click(editor->targetButton(3));
    press("add");
    press("rightpage");
    const auto saved = savedTimers();
    ASSERT_EQ(saved.size(), 1);
    // The edit belongs to light 3 although the page has already turned by the time this is
    // checked.
    EXPECT_EQ(saved[0].timerId, 3);
    EXPECT_FALSE(editor->isChanged());
    EXPECT_EQ(editor->selectedTimerId(), 8);
    press("leftpage");
    press("reback");
    EXPECT_TRUE(sentByWindow().isEmpty());
}

// ---- the server's answer to a save -------------------------------------------------------

QByteArray timerSaved(int timerId, const wire::TimerRecord &timer = timerOf({"0100"}))
{
    // The server's answer to a save has the same form as the save itself, so the same maker serves
    // for both.
    return linktest::messageBytes(wire::makeTimerSave(timer, timerId));
}

// What the server sends when it removes a timer; the id alone says which.
QByteArray timerDeleted(int timerId)
{
    auto deletion = wire::makeMessage<wire::TimerMessage>(MessageType::TimerDelete);
    deletion.timerId = timerId;
    return linktest::messageBytes(deletion);
}

TEST_F(TimerEditor, OkIsConfirmedWhenTheServersAnswerForTheTimerComes)
{
    connectToServer();
    open(CAutoSet::Lights);
    click(editor->targetButton(3));
    press("add");
    press("ok");
    // Checks the save and also takes it off the list of sent messages.
    ASSERT_EQ(savedTimers().size(), 1);
    // Not the click: the server's answer, for this timer.
    EXPECT_EQ(editor->noticeQueue(), QStringList{});
    serverSends(timerSaved(0));
    EXPECT_EQ(editor->noticeQueue(), QStringList{});
    serverSends(timerSaved(3));
    // Only the answer with id 3 confirms; the one for timer 0 just before left the queue empty.
    EXPECT_EQ(editor->noticeQueue(), QStringList{"Timer saved"});
    // One save, one confirmation.
    serverSends(timerSaved(3));
    EXPECT_EQ(editor->noticeQueue(), QStringList{"Timer saved"});
}

TEST_F(TimerEditor, AfterBackTheWindowBelowSaysTheTimerWasSaved)
{
    connectToServer();
    open(CAutoSet::Curtains);
    press("add");
    press("reback");
    // The editor is hidden but still exists, so the notice has to be directed to the window that
    // is now visible.
    ASSERT_FALSE(editor->isVisible());
    serverSends(timerSaved(1000));
    EXPECT_EQ(mainWindow->noticeQueue(), QStringList{"Timer saved"});
}

// What the editor says after OK, by what the server does next.
struct TimerAnswerCase
{
    const char *name;
    // Makes the client request the timer table between the save and the answer.
    bool asksForTheTimersAgain; // before the answer
    QByteArray answer;
    // The whole notice queue afterwards; empty when the message does not count as an answer.
    QStringList said;
};

class TimerEditorAnswers : public TimerEditor, public ::testing::WithParamInterface<TimerAnswerCase>
{
};

TEST_P(TimerEditorAnswers, SayWhatTheServerDid)
{
    const TimerAnswerCase &c = GetParam();
    connectToServer();
    // Timers 0 and 1 both exist, so a deletion of either names a known timer, and only the id
    // decides whether it answers the save.
    storeTimer(0, timerOf({"0730"}));
    storeTimer(1, timerOf({"0800"}));
    open(CAutoSet::Lights);
    press("delete"); // the timer's only time
    press("ok");
    // Clearing the only time is still sent as an ordinary save, as savedTimers() checks the type.
    // Whether the timer is then deleted is up to the server.
    ASSERT_EQ(savedTimers().size(), 1);
    // After this request the same bytes count as a row of the table and no longer as the answer.
    if (c.asksForTheTimersAgain)
        client().RequestTimers();
    serverSends(c.answer);
    EXPECT_EQ(editor->noticeQueue(), c.said);
}

INSTANTIATE_TEST_SUITE_P(
    Answers, TimerEditorAnswers,
    ::testing::Values(TimerAnswerCase{"Stored", false, timerSaved(0, timerOf({})), {"Timer saved"}},
                      // The demo server deletes a timer saved without any time.
                      TimerAnswerCase{"DeletedForWantOfTimes", false, timerDeleted(0), {"Timer deleted"}},
                      TimerAnswerCase{"AnotherTimerDeleted", false, timerDeleted(1), {}},
                      // The table read again brings the timer, but that is
                      // no answer to the save.
                      TimerAnswerCase{"TableReadAgain", true, timerSaved(0, timerOf({})), {}}),
    CaseName());

// ---- the server's news ---------------------------------------------------------------------

TEST_F(TimerEditor, ReloadsTheSelectedTargetAfterTheServerDeletesATimer)
{
    storeTimer(0, timerOf({"0730"}, "1"));
    open(CAutoSet::Lights);
    // A saved timer only updates the table.
    serverSends(linktest::messageBytes(wire::makeTimerSave(timerOf({"0900"}), 0)));
    // The editor keeps showing what it loaded; otherwise another client's save would replace an
    // edit in progress.
    EXPECT_EQ(timeText(0), QStringLiteral("07:30"));
    EXPECT_EQ(slotTime(0), QByteArray("0730"));

    auto deletion = wire::makeMessage<wire::TimerMessage>(MessageType::TimerDelete);
    deletion.timerId = 0;
    serverSends(linktest::messageBytes(deletion));
    // The mirror drops the timer first of all, so the reload finds none and falls back to
    // emptyTimer().
    EXPECT_EQ(mirror().timers.find(0), nullptr);
    EXPECT_EQ(timeText(0), QStringLiteral("  :"));
    EXPECT_EQ(stateText(0), QStringLiteral("Close"));
    EXPECT_EQ(bytesOf(editor->workingCopy()), bytesOf(CAutoSet::emptyTimer()));
}

TEST_F(TimerEditor, ScenesMissingLeaveNothingToSave)
{
    connectToServer();
    open(CAutoSet::Scenes);
    for (int k = 0; k < CAutoSet::TargetsPerPage; ++k)
        EXPECT_FALSE(editor->targetButton(k)->IsEnable()) << k;
    // Without a scene there is no id to save under, unlike a missing device, whose id follows from
    // page and slot.
    EXPECT_EQ(editor->selectedTimerId(), std::nullopt);
    EXPECT_TRUE(editor->typeLabel()->text().isEmpty());
    // The usual edit, save and leave; each has to cope with having no target.
    press("add");
    press("ok");
    press("reback");
    EXPECT_TRUE(sentByWindow().isEmpty());
}

// ---- records that do not read as they should ------------------------------------------------

struct BadRecordCase
{
    const char *name;
    QByteArray record; // the 76 bytes as the server sent them
    QStringList times; // the six time labels
    QStringList states;
    QString hour;      // shown for cell 0
    // An unreadable time steps from midnight like an empty one, so it becomes "0100".
    const char *afterAdd; // cell 0 after one hour step
};

// Builds the record by byte position, so that fields can be too short, hold odd characters or lack
// their ending zero, which writing them as text would not allow.
QByteArray badRecord(std::initializer_list<QByteArray> times, const QByteArray &weekdays, const QByteArray &actions)
{
    QByteArray record(76, '\0');
    int slot = 0;
    // Slot n starts at byte n * 10. As many bytes are replaced as are put in, so the size stays
    // 76; a text longer than its field would run into the next one.
    for (const QByteArray &time : times)
        record.replace(slot++ * 10, time.size(), time);
    // Six slots of ten bytes end at 60; the weekdays take bytes 60 to 67 and the actions 68 to 75.
    record.replace(60, weekdays.size(), weekdays);
    record.replace(68, actions.size(), actions);
    return record;
}

const QString kE = QStringLiteral("  :");
const QString kBad = QStringLiteral("??:??");
const QString kC = QStringLiteral("Close");
const QString kO = QStringLiteral("Open");

class TimerEditorBadRecords : public TimerEditor, public ::testing::WithParamInterface<BadRecordCase>
{
};

TEST_P(TimerEditorBadRecords, ShowWhatCanBeReadAndEditSafely)
{
    const BadRecordCase &c = GetParam();
    // The copy below reads as many bytes as the record has, so a wrongly built case must stop
    // here.
    ASSERT_EQ(c.record.size(), 76);
    wire::TimerRecord stored;
    std::memcpy(&stored, c.record.constData(), sizeof stored);
    storeTimer(0, stored);
    open(CAutoSet::Lights);
    QStringList times, states;
    for (int n = 0; n < CAutoSet::CellCount; ++n) {
        times << timeText(n);
        states << stateText(n);
    }
    EXPECT_EQ(times, c.times);
    EXPECT_EQ(states, c.states);
    // Empty when the time of cell 0 cannot be read.
    EXPECT_EQ(control("hour")->Text(), c.hour);

    // Editing works on the record; an action set on the last cell stays
    // readable and the strings keep their ending zero.
    press("add");
    // Readable times step on as usual, 06:15 to 07:15 and 23:00 to 00:00; the others start again
    // at 01:00.
    EXPECT_EQ(slotTime(0), QByteArray(c.afterAdd));
    pressCell(5);
    press("open");
    // A zero among the first six actions would end the string before the last cell, so missing
    // ones must have been filled in.
    EXPECT_EQ(QByteArray(editor->workingCopy().wireRecord().actions, 6).indexOf('\0'), -1);
    EXPECT_EQ(editor->workingCopy().wireRecord().actions[5], '1');
    // Holds also for the case whose eight actions filled the field: the edit puts the ending zero
    // back.
    EXPECT_EQ(editor->workingCopy().wireRecord().actions[7], '\0');
    press("dayall");
    EXPECT_EQ(QByteArray(editor->workingCopy().wireRecord().weekdays, 8), QByteArray("1111111\0", 8));
}

// "2575" has four digits but no such hour or minute, and "2400" fails on the hour alone.
// "1234567890" starts like a valid 12:34 and is still shown as unreadable. An action other than
// '1', such as 'x' or a missing one, reads as "Close".
INSTANTIATE_TEST_SUITE_P(
    Records, TimerEditorBadRecords,
    ::testing::Values(
        BadRecordCase{"ShortTime", badRecord({"7", "0800"}, "1111111", "11"),
                      {kBad, "08:00", kE, kE, kE, kE}, {kO, kO, kC, kC, kC, kC}, QString(), "0100"},
        BadRecordCase{"NotDigits", badRecord({"ab:c", "12x4"}, "1111111", "01"),
                      {kBad, kBad, kE, kE, kE, kE}, {kC, kO, kC, kC, kC, kC}, QString(), "0100"},
        BadRecordCase{"OutOfRange", badRecord({"2575", "2400"}, "1111111", "00"),
                      {kBad, kBad, kE, kE, kE, kE}, {kC, kC, kC, kC, kC, kC}, QString(), "0100"},
        // Ten digits fill the slot without a zero: read up to the slot's end only.
        BadRecordCase{"SlotWithoutZero", badRecord({"1234567890", "0930"}, "1111111", "1"),
                      {kBad, "09:30", kE, kE, kE, kE}, {kO, kC, kC, kC, kC, kC}, QString(), "0100"},
        BadRecordCase{"EmptyStrings", badRecord({"0615"}, "", ""),
                      {"06:15", kE, kE, kE, kE, kE}, {kC, kC, kC, kC, kC, kC}, QStringLiteral("06"), "0715"},
        // Weekdays and actions that fill their fields without a zero.
        BadRecordCase{"StringsWithoutZero", badRecord({"2300"}, "11111111", "1x1x1x1x"),
                      {"23:00", kE, kE, kE, kE, kE}, {kO, kC, kO, kC, kO, kC}, QStringLiteral("23"), "0000"}),
    CaseName());

TEST_F(TimerEditor, ShortWeekdaysShowTheirDaysAndTheRestUnchecked)
{
    wire::TimerRecord stored{};
    // Copies two characters and no ending zero; the zeroed record supplies it.
    std::memcpy(stored.weekdays, "11", 2);
    storeTimer(0, stored);
    open(CAutoSet::Lights);
    // The days missing from a stored record count as off, whereas a target without a timer starts
    // with all seven on.
    const int expected[] = {1, 1, 0, 0, 0, 0, 0};
    for (int d = 0; d < CAutoSet::DayCount; ++d)
        EXPECT_EQ(control(qPrintable(QStringLiteral("day%1").arg(d + 1)))->ImageIndex(), expected[d]) << d;
}

} // namespace
