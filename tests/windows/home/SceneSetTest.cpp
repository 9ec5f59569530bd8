// The scene editor with its real skin: the rows over the device and zone
// tables, the state characters its boxes write, paging per category, and the
// scene it sends when it is left.
#include "HomeWindowFixture.h"

#include "home/SceneSet.h"
#include "text/WireCodec.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QTranslator>

using namespace hometest;
using wire::MessageType;

namespace {

using hometest::PrintTo;

// Fills the mirror with a small house before an editor opens. A device's key is its category times
// 1000 plus its position, with lights as 0, curtains as 1 and appliances as 2; zones use their
// position alone. The gaps between the positions are wanted, because rows without a device are
// tested as well.
class SceneEditor : public HomeWindowTest
{
protected:
    void SetUp() override
    {
        // The base setup runs first, because the tables filled below belong to the mirror it
        // provides.
        HomeWindowTest::SetUp();
        addRoom(2, "Hall");
        addDevice(0 * 1000 + 0, "Lamp", "2");
        addDevice(0 * 1000 + 1, "Spot", "9"); // a room the table lacks
        // With twelve rows on a page, position 13 is row 1 of page 1, so this light shows up only
        // after paging.
        addDevice(0 * 1000 + 13, "Desk", "2");
        addDevice(1 * 1000 + 0, "Blind", "2");
        addDevice(2 * 1000 + 3, "Fan", "x"); // a room number that is no number
        addZone(0, "Door");
        addZone(63, "Last zone");
    }
    void TearDown() override
    {
        // The editor goes before the base teardown, as it was opened on top of what the base
        // fixture set up.
        editor.reset();
        HomeWindowTest::TearDown();
    }

    void addRoom(int id, const char *name)
    {
        wire::RoomRecord room{};
        wire::writeText(room.name, QString::fromLatin1(name));
        mirror().rooms.insertOrReplace(id, room);
    }
    void addDevice(int key, const char *name, const char *room)
    {
        wire::DeviceRecord device{};
        // The category is recovered from the key by integer division: 2003 / 1000 is 2. Key and
        // record therefore cannot disagree.
        device.category = key / 1000;
        wire::writeText(device.name, QString::fromLatin1(name));
        wire::writeText(device.room, QString::fromLatin1(room));
        mirror().devices.insertOrReplace(key, device);
    }
    void addZone(int id, const char *name)
    {
        wire::ZoneRecord zone{};
        wire::writeText(zone.name, QString::fromLatin1(name));
        mirror().zones.insertOrReplace(id, zone);
    }

    // An id that the mirror's scene table holds opens that scene for editing; any other id starts
    // a new one. Tests that need a stored scene must insert it before this call.
    CSceneSet &open(int sceneId)
    {
        editor = openWindow<CSceneSet>(sceneId);
        return *editor;
    }

    void press(const char *name) { click(editor.get(), name); }
    MyPushButton *onBox(int row) { return editor->rows().onBox(row); }
    MyPushButton *offBox(int row) { return editor->rows().offBox(row); }
    QString position(int row) { return editor->rows().positionLabel(row)->text(); }

    // The sent scene, checked to be the only message sent.
    std::optional<wire::SceneMessage> sentScene(MessageType type)
    {
        const auto sent = sentByWindow();
        // Exactly one message is demanded, so a scene sent twice, or sent along with something
        // else, fails here. ASSERT macros need a function returning void, hence the recorded
        // failure and the empty result, which callers check before reading it.
        if (sent.size() != 1 || sent[0].type != static_cast<int>(type)) {
            ADD_FAILURE() << "expected one scene message of type " << static_cast<int>(type);
            return std::nullopt;
        }
        return wire::readMessage<wire::SceneMessage>(sent[0].bytes.constData(), sent[0].bytes.size());
    }

    std::unique_ptr<CSceneSet> editor;
};

TEST_F(SceneEditor, RowsNameTheDevicesOfTheCategoryAndDisableTheRest)
{
    open(0);
    // Row names count from 1, while positions and rows count from 0.
    EXPECT_EQ(editor->rows().nameLabel(0)->text(), QStringLiteral("Light_base 1"));
    EXPECT_EQ(position(0), QStringLiteral("Hall\nLamp")); // the room above the device
    EXPECT_EQ(position(1), QStringLiteral("Spot")); // unknown room: no room name
    EXPECT_EQ(position(2), QStringLiteral("Disable"));
    // Picture 3 is the look of a box whose row has no device; 0 and 1 are the unchecked and the
    // checked box.
    EXPECT_EQ(onBox(2)->ImageIndex(), 3);
    EXPECT_EQ(offBox(2)->ImageIndex(), 3);
    EXPECT_EQ(onBox(0)->ImageIndex(), 0);
    EXPECT_TRUE(mirror().rooms.find(9) == nullptr); // looking up changed no table

    press("rightpage");
    // Page 1 starts at position 12, so row 1 is position 13 and is named 14.
    EXPECT_EQ(editor->rows().nameLabel(1)->text(), QStringLiteral("Light_base 14"));
    EXPECT_EQ(position(1), QStringLiteral("Hall\nDesk"));

    press("ele");
    // Changing the category goes back to its first page, although page 1 was shown before.
    EXPECT_EQ(editor->page(), 0);
    EXPECT_EQ(editor->rows().nameLabel(3)->text(), QStringLiteral("Electrical_base 4"));
    // The room text "x" gives no room id, so the device's name stands alone, as it does for a room
    // the table lacks.
    EXPECT_EQ(position(3), QStringLiteral("Fan"));

    press("alarm");
    EXPECT_EQ(editor->rows().nameLabel(0)->text(), QStringLiteral("Alarm_scene1"));
    EXPECT_EQ(position(0), QStringLiteral("Door"));
}

// As the English user sees them: each fits its label, and no category or
// page shows its names smaller than another.
TEST_F(SceneEditor, RowNamesHaveOneSizeOnEveryPageOfEveryCategory)
{
    QTranslator english;
    ASSERT_TRUE(english.load(QStringLiteral(HOME_PROGRAM_DIR "/language/language_english.qm")));
    // The translator is installed before the editor opens, so the names are already looked up in
    // English when the first page is drawn.
    QCoreApplication::installTranslator(&english);
    open(0);
    // Row 11 is the last of a page and so has the page's highest number, which makes it the row
    // most likely to outgrow its label: 12 on page 0, 24 on page 1.
    QLabel *name = editor->rows().nameLabel(11);
    const int size = name->font().pointSize();
    for (const char *category : {"light", "curtain", "ele", "alarm"}) {
        press(category);
        // The page is measured before each press, so page 0 of a category is covered too.
        for (int page = 0; page < CSceneSet::LastDevicePage; ++page) {
            EXPECT_EQ(name->font().pointSize(), size) << category << " page " << page;
            EXPECT_LE(QFontMetrics(name->font()).horizontalAdvance(name->text()), name->width())
                << name->text().toStdString();
            press("rightpage");
        }
    }
    // The translator is a local object installed for the whole application, so it is taken out
    // again before the tests that expect the untranslated names.
    QCoreApplication::removeTranslator(&english);
}

TEST_F(SceneEditor, RowsSitInTwoColumnsOfSix)
{
    open(0);
    EXPECT_EQ(editor->rows().nameLabel(0)->geometry(), QRect(45, 123, 80, 40));
    EXPECT_EQ(editor->rows().positionLabel(5)->geometry(), QRect(135, 123 + 5 * 42, 150, 40));
    EXPECT_EQ(onBox(0)->geometry(), QRect(290, 123, 35, 35));
    EXPECT_EQ(offBox(0)->geometry(), QRect(343, 123, 35, 35));
    EXPECT_EQ(onBox(6)->geometry(), QRect(672, 123, 35, 35));
    EXPECT_EQ(offBox(11)->geometry(), QRect(725, 123 + 5 * 42, 35, 35));
    // The first character tells the on box ("1") from the off box ("0"), and the row follows:
    // "111" and "011" are the two boxes of row 11.
    EXPECT_EQ(onBox(11)->objectName(), QStringLiteral("111"));
    EXPECT_EQ(offBox(11)->objectName(), QStringLiteral("011"));
}

// A state is one character in the scene: 'A' for untouched, '1' for on, '0' for off and 'n' for a
// box that was checked and then cleared. 'A' and 'n' look the same in the window, so the character
// has to be checked as well as the pictures.
struct StateCase
{
    const char *name;
    char stored;              // the scene's character before the editor opens
    std::vector<bool> clicks; // true: the on box, false: the off box
    char expected;
    int onPicture, offPicture;
};

class SceneEditorBoxes : public SceneEditor, public ::testing::WithParamInterface<StateCase>
{
};

TEST_P(SceneEditorBoxes, WriteTheStateCharacter)
{
    const StateCase &c = GetParam();
    wire::SceneRecord scene = CSceneSet::newScene().wireRecord();
    // Curtain 0 is the fixture's Blind, so its row has working boxes.
    scene.curtains[0] = c.stored;
    mirror().scenes.insertOrReplace(4, scene);
    open(4);
    press("curtain");
    for (bool on : c.clicks)
        click(on ? onBox(0) : offBox(0));
    EXPECT_EQ(editor->workingCopy().wireRecord().curtains[0], c.expected);
    EXPECT_EQ(onBox(0)->ImageIndex(), c.onPicture);
    EXPECT_EQ(offBox(0)->ImageIndex(), c.offPicture);
    // Nothing else of the scene moved.
    wire::SceneRecord expected = scene;
    expected.curtains[0] = c.expected;
    // The record is compared byte by byte from the start of the working copy, so a change to any
    // other state or to the name shows up as well.
    EXPECT_EQ(std::memcmp(&editor->workingCopy(), &expected, sizeof expected), 0);
}

// A click on a checked box clears it, and a click on the other box replaces the state. Three
// clicks on the on box go from 'A' to '1', to 'n' and back to '1'; clearing does not bring 'A'
// back.
INSTANTIATE_TEST_SUITE_P(
    States, SceneEditorBoxes,
    ::testing::Values(StateCase{"UntouchedShowsNeither", 'A', {}, 'A', 0, 0},
                      StateCase{"StoredOnChecksTheOnBox", '1', {}, '1', 1, 0},
                      StateCase{"StoredOffChecksTheOffBox", '0', {}, '0', 0, 1},
                      StateCase{"ClearedShowsNeither", 'n', {}, 'n', 0, 0},
                      StateCase{"OnBoxStoresOne", 'A', {true}, '1', 1, 0},
                      StateCase{"OffBoxStoresZero", 'A', {false}, '0', 0, 1},
                      StateCase{"OnOverOffUnchecksTheOffBox", '0', {true}, '1', 1, 0},
                      StateCase{"OffOverOnUnchecksTheOnBox", '1', {false}, '0', 0, 1},
                      StateCase{"ClearingTheOnBoxStoresN", '1', {true}, 'n', 0, 0},
                      StateCase{"ClearingTheOffBoxStoresN", 'A', {false, false}, 'n', 0, 0},
                      StateCase{"CheckedAgainAfterClearing", 'A', {true, true, true}, '1', 1, 0}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(SceneEditor, BoxesOfARowWithoutDeviceIgnoreClicks)
{
    // The fixture has no light at position 2, so this row is disabled from the start.
    open(0);
    click(onBox(2));
    click(offBox(2));
    EXPECT_EQ(editor->workingCopy().wireRecord().lights[2], 'A');
    EXPECT_EQ(onBox(2)->ImageIndex(), 3);
    EXPECT_EQ(offBox(2)->ImageIndex(), 3);
}

TEST_F(SceneEditor, ClicksWriteThePositionOfThePageShown)
{
    open(0);
    press("rightpage");
    click(offBox(1)); // light 13
    // The position written is page * 12 + row, here 1 * 12 + 1 = 13. Using the row alone would
    // have changed light 1.
    EXPECT_EQ(editor->workingCopy().wireRecord().lights[13], '0');
    EXPECT_EQ(editor->workingCopy().wireRecord().lights[1], 'A');
    press("leftpage");
    EXPECT_EQ(offBox(1)->ImageIndex(), 0); // light 1 is untouched
}

TEST_F(SceneEditor, TheLastZoneHasNoPlaceInTheZoneString)
{
    open(0);
    press("alarm");
    for (int i = 0; i < 5; ++i)
        press("rightpage");
    ASSERT_EQ(editor->page(), 5);
    // Zone 63 is row 3 of page 5: shown by name, but its boxes cannot be set,
    // so the zero that ends the zone string stays.
    EXPECT_EQ(position(3), QStringLiteral("Last zone"));
    click(onBox(3));
    EXPECT_EQ(onBox(3)->ImageIndex(), 3);
    EXPECT_EQ(editor->workingCopy().wireRecord().zones[63], '\0');
}

struct PageCase
{
    const char *name;
    const char *category;
    int lastPage;
};

class SceneEditorPages : public SceneEditor, public ::testing::WithParamInterface<PageCase>
{
};

// Zones end earlier than devices: the last zone, 63, is on page 63 / 12 = 5.
TEST_P(SceneEditorPages, RightPageStopsAtTheLastPageOfTheCategory)
{
    open(0);
    press(GetParam().category);
    // Twelve presses are more than the highest last page, 9, so in every case the editor itself
    // has to stop the paging. The way back works the same.
    for (int i = 0; i < 12; ++i)
        press("rightpage");
    EXPECT_EQ(editor->page(), GetParam().lastPage);
    // The current category pressed again keeps the page.
    press(GetParam().category);
    EXPECT_EQ(editor->page(), GetParam().lastPage);
    for (int i = 0; i < 12; ++i)
        press("leftpage");
    EXPECT_EQ(editor->page(), 0);
}

INSTANTIATE_TEST_SUITE_P(Categories, SceneEditorPages,
                         ::testing::Values(PageCase{"Lights", "light", 9}, PageCase{"Curtains", "curtain", 9},
                                           PageCase{"Appliances", "ele", 9}, PageCase{"Zones", "alarm", 5}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(SceneEditor, NewSceneLeftAtOnceIsAddedUntouched)
{
    connectToServer();
    // The mirror has no scene 7, so leaving the editor must send an add and not a modify.
    open(7);
    EXPECT_FALSE(editor->isExisting());
    press("reback");
    EXPECT_FALSE(editor->isVisible());
    const auto sent = sentScene(MessageType::SceneAdd);
    ASSERT_TRUE(sent.has_value());
    EXPECT_EQ(sent->sceneId, 7);
    const wire::SceneRecord fresh = CSceneSet::newScene().wireRecord();
    // The whole record has to equal a fresh one, so opening and closing alone may not write a
    // state or a name.
    EXPECT_EQ(std::memcmp(&sent->record, &fresh, sizeof fresh), 0);
    EXPECT_EQ(sent->record.name[0], '\0');
    // The last state of each string is untouched and a zero follows it: 127 light states end at
    // index 127, 63 zone states at index 63.
    EXPECT_EQ(sent->record.lights[126], 'A');
    EXPECT_EQ(sent->record.lights[127], '\0');
    EXPECT_EQ(sent->record.zones[62], 'A');
    EXPECT_EQ(sent->record.zones[63], '\0');
}

TEST_F(SceneEditor, ExistingSceneLeftUnchangedIsSentBackAsItWas)
{
    connectToServer();
    wire::SceneRecord scene = CSceneSet::newScene().wireRecord();
    wire::writeText(scene.name, QStringLiteral("Evening"));
    scene.lights[0] = '1';
    scene.zones[5] = '0';
    scene.appliances[100] = 'x'; // a character the editor does not know stays
    // Stored straight into the mirror under id 2, so the editor finds it and answers with a
    // modify.
    mirror().scenes.insertOrReplace(2, scene);
    open(2);
    EXPECT_EQ(editor->nameEdit()->text(), QStringLiteral("Evening"));
    EXPECT_EQ(onBox(0)->ImageIndex(), 1);
    press("reback");
    const auto sent = sentScene(MessageType::SceneModify);
    ASSERT_TRUE(sent.has_value());
    EXPECT_EQ(sent->sceneId, 2);
    // The unknown character survives only if the editor keeps the record as it came and does not
    // rebuild it from its boxes.
    EXPECT_EQ(std::memcmp(&sent->record, &scene, sizeof scene), 0);
    // The table changes only with the server's answer.
    EXPECT_EQ(std::memcmp(&mirror().scenes.find(2)->wireRecord(), &scene, sizeof scene), 0);
}

struct NameCase
{
    const char *name;
    QString typed;
    QByteArray field; // the name field's bytes up to its zero
};

class SceneEditorName : public SceneEditor, public ::testing::WithParamInterface<NameCase>
{
};

TEST_P(SceneEditorName, IsCutToItsFieldAtACharacterBoundary)
{
    connectToServer();
    open(1);
    editor->nameEdit()->setText(GetParam().typed);
    press("reback");
    const auto sent = sentScene(MessageType::SceneAdd);
    ASSERT_TRUE(sent.has_value());
    // The byte array is read up to the first zero, so the name must be ended inside its field even
    // when it was cut.
    EXPECT_EQ(QByteArray(sent->record.name), GetParam().field);
    // The rest of the field is zero and the light states start untouched.
    for (std::size_t i = std::strlen(sent->record.name); i < sizeof sent->record.name; ++i)
        EXPECT_EQ(sent->record.name[i], '\0') << i;
    EXPECT_EQ(sent->record.lights[0], 'A');
}

// Nineteen bytes of text fit. Nine two-byte letters take 18 and a tenth would need 20; six
// three-byte letters take 18 and a seventh would need 21. The cut then falls before the letter
// that does not fit, and the spare byte stays zero.
INSTANTIATE_TEST_SUITE_P(
    Names, SceneEditorName,
    ::testing::Values(NameCase{"Fits", QStringLiteral("Movie"), QByteArray("Movie")},
                      NameCase{"NineteenBytesFit", QStringLiteral("abcdefghijklmnopqrs"),
                               QByteArray("abcdefghijklmnopqrs")},
                      NameCase{"LongerIsCut", QStringLiteral("abcdefghijklmnopqrstuvwxyz"),
                               QByteArray("abcdefghijklmnopqrs")},
                      // Two-byte letters: nine fit in 18 bytes, the tenth would split.
                      NameCase{"TwoByteLettersAreNotSplit", QString(12, QChar(0x00e4)),
                               QString(9, QChar(0x00e4)).toUtf8()},
                      // Three-byte letters: six fit in 18 bytes.
                      NameCase{"ThreeByteLettersAreNotSplit", QString(8, QChar(0x573a)),
                               QString(6, QChar(0x573a)).toUtf8()}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(SceneEditor, EditedStatesTravelWithTheScene)
{
    connectToServer();
    // Scene 3 is not in the table, so the edited scene leaves as an add.
    open(3);
    click(onBox(0));  // light 0 on
    // Changing the category must keep the states set before, because they are sent together when
    // the editor is left.
    press("curtain");
    click(offBox(0)); // curtain 0 off
    press("alarm");
    click(onBox(0));  // zone 0 on (arm)
    click(onBox(0));  // ... and cleared again
    press("reback");
    const auto sent = sentScene(MessageType::SceneAdd);
    ASSERT_TRUE(sent.has_value());
    EXPECT_EQ(sent->record.lights[0], '1');
    EXPECT_EQ(sent->record.curtains[0], '0');
    // The two clicks leave 'n' and not 'A', so a cleared zone stays different from one that was
    // not touched.
    EXPECT_EQ(sent->record.zones[0], 'n');
    // Appliance 3 is the fixture's Fan: its boxes would work but were not clicked, so it keeps its
    // untouched state.
    EXPECT_EQ(sent->record.appliances[3], 'A');
}

} // namespace
