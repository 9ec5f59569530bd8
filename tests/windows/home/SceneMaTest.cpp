// The scene window with its real skin: pages of eight slots and the add slot,
// selection, and what start, edit and delete send.
#include "HomeWindowFixture.h"

#include "home/SceneMa.h"
#include "home/SceneSet.h"
#include "main/SnapImage.h"

#include <QLabel>
#include <QLineEdit>

using namespace hometest;
using wire::MessageType;

namespace {

using hometest::PrintTo;

// Each test opens the window itself, so it can put scenes into the mirror before the window exists
// or send them while it is open.
class SceneWindow : public HomeWindowTest
{
protected:
    void TearDown() override
    {
        // The window goes before the base teardown runs, so it does not outlive what the base
        // fixture provides for it.
        window.reset();
        HomeWindowTest::TearDown();
    }

    // Has to run before press() and shownSlots(), because both go through `window`, which is null
    // until then.
    CSceneMa &open()
    {
        window = openWindow<CSceneMa>();
        return *window;
    }

    // What each slot shows: the text of a scene, "+" for the add slot, "-"
    // for a hidden slot.
    QStringList shownSlots() const
    {
        // The hidden check comes first, so a hidden slot gives "-" whatever name or text it still
        // carries. Three scenes give S0, S1, S2, "+" and four times "-".
        QStringList shown;
        for (int slot = 0; slot < CSceneMa::SlotCount; ++slot) {
            MyPushButton *button = window->slotButton(slot);
            if (button->isHidden())
                shown << QStringLiteral("-");
            else if (button->objectName() == QLatin1String("addscene"))
                shown << QStringLiteral("+");
            else
                shown << button->Text();
        }
        return shown;
    }

    void press(const char *name) { click(window.get(), name); }

    std::unique_ptr<CSceneMa> window;
};

// The add slot takes the place after the last scene, so n scenes need n + 1 places: 8 scenes need
// 9 and therefore a second page, while 3 scenes need 4 and stay on the first.
struct PagingCase
{
    const char *name;
    int scenes;
    QStringList moves;    // "leftpage" / "rightpage" pressed in order
    int page;             // page afterwards
    QStringList expected; // shownSlots(), see above
};

class SceneWindowPaging : public SceneWindow, public ::testing::WithParamInterface<PagingCase>
{
};

TEST_P(SceneWindowPaging, ShowsEightScenesAPageAndTheAddSlotAfterTheLast)
{
    const PagingCase &c = GetParam();
    // The scenes are announced before the window opens, so its first drawing already has to work
    // from a filled table.
    addScenes(c.scenes);
    open();
    for (const QString &move : c.moves)
        press(move.toLatin1().constData());
    EXPECT_EQ(window->page(), c.page);
    EXPECT_EQ(shownSlots(), c.expected);
}

// A full page has no room for the add slot, which then moves to slot 0 of the next page.
const QStringList kPageOfEight = {"S0", "S1", "S2", "S3", "S4", "S5", "S6", "S7"};

// The case names become part of the test names, so gtest needs them unique and free of blanks.
// With 8 scenes the add slot is place 8, that is page 1, slot 0; a second press on "rightpage"
// finds nothing behind it and the page stays 1.
INSTANTIATE_TEST_SUITE_P(
    Pages, SceneWindowPaging,
    ::testing::Values(
        PagingCase{"EmptyTableShowsOnlyTheAddSlot", 0, {}, 0, {"+", "-", "-", "-", "-", "-", "-", "-"}},
        PagingCase{"EmptyTableHasNoSecondPage", 0, {"rightpage"}, 0, {"+", "-", "-", "-", "-", "-", "-", "-"}},
        PagingCase{"ThreeScenes", 3, {}, 0, {"S0", "S1", "S2", "+", "-", "-", "-", "-"}},
        PagingCase{"EightScenesFillThePage", 8, {}, 0, kPageOfEight},
        PagingCase{"EightScenesThenAPageWithOnlyTheAddSlot", 8, {"rightpage"}, 1,
                   {"+", "-", "-", "-", "-", "-", "-", "-"}},
        PagingCase{"RightPageStopsAfterTheAddSlot", 8, {"rightpage", "rightpage"}, 1,
                   {"+", "-", "-", "-", "-", "-", "-", "-"}},
        PagingCase{"NineScenes", 9, {"rightpage"}, 1, {"S8", "+", "-", "-", "-", "-", "-", "-"}},
        PagingCase{"LeftPageGoesBack", 9, {"rightpage", "leftpage"}, 0, kPageOfEight},
        PagingCase{"LeftPageStopsAtTheFirst", 9, {"leftpage"}, 0, kPageOfEight}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(SceneWindow, SlotsSitInTwoRowsOfFour)
{
    addScenes(8);
    open();
    // Slot 7 is column 3 of row 1, so the corners fix the grid: (583 - 43) / 3 gives a column step
    // of 180, and 230 - 54 a row step of 176.
    EXPECT_EQ(window->slotButton(0)->geometry(), QRect(43, 54, 170, 135));
    EXPECT_EQ(window->slotButton(7)->geometry(), QRect(583, 230, 170, 135));
    // The object name is the slot's number and the tag is the scene's id. They agree here because
    // the ids start at 0 and page 0 is shown.
    EXPECT_EQ(window->slotButton(5)->objectName(), QStringLiteral("5"));
    EXPECT_EQ(window->slotButton(5)->tag, 5);
}

TEST_F(SceneWindow, UnnamedScenesShowTheirPositionInTheList)
{
    addScenes(8);
    // sceneNews() leaves the name empty when none is given, so these three scenes have to be
    // labelled by the window.
    for (int id : {20, 21, 22})
        serverSends(sceneNews(MessageType::SceneAdd, id));
    open();
    press("rightpage");
    // The label counts places from 1 and ignores the id: page 1 starts at place 8, so the scene
    // with id 20 reads Scene9.
    EXPECT_EQ(shownSlots().mid(0, 4), (QStringList{"Scene9", "Scene10", "Scene11", "+"}));
    // The tag still holds the id, which is what a command has to send, not the place in the list.
    EXPECT_EQ(window->slotButton(2)->tag, 22);
}

TEST_F(SceneWindow, SelectionMovesBetweenSlotsAndSurvivesTheServersNews)
{
    addScenes(4);
    open();
    click(window->slotButton(2));
    EXPECT_EQ(window->selectedSlot(), 2);
    // Picture 1 marks the selected slot and picture 0 the others, so moving the selection has to
    // reset the slot it leaves.
    EXPECT_EQ(window->slotButton(2)->ImageIndex(), 1);
    click(window->slotButton(1));
    EXPECT_EQ(window->selectedSlot(), 1);
    EXPECT_EQ(window->slotButton(2)->ImageIndex(), 0);
    // Pressing the selected slot again keeps it selected.
    click(window->slotButton(1));
    EXPECT_EQ(window->slotButton(1)->ImageIndex(), 1);

    // The server deletes scene 0: the page is drawn again, the selection
    // stays on slot 1, which now shows the next scene.
    serverSends(sceneNews(MessageType::SceneDelete, 0));
    EXPECT_EQ(shownSlots().mid(0, 4), (QStringList{"S1", "S2", "S3", "+"}));
    EXPECT_EQ(window->selectedSlot(), 1);
    // The selection belongs to the slot and not to the scene: slot 1 stood for scene 1 before the
    // deletion and stands for scene 2 after it.
    EXPECT_EQ(window->slotButton(1)->tag, 2);
}

TEST_F(SceneWindow, ServerNewsRedrawsTheWindowAlsoBelowAnother)
{
    open();
    serverSends(sceneNews(MessageType::SceneAdd, 0, QStringLiteral("Dinner")));
    EXPECT_EQ(shownSlots().mid(0, 2), (QStringList{"Dinner", "+"}));

    // The editor lies over the window: the page follows the news all the same.
    MyWidget other(window.get(), QStringLiteral("sceneset"));
    // `other` is a local child of the window. It is destroyed when the test body ends, before
    // TearDown() deletes the window, so the parent does not try to delete an object on the stack.
    other.show();
    serverSends(sceneNews(MessageType::SceneModify, 0, QStringLiteral("Supper")));
    EXPECT_EQ(shownSlots().first(), QStringLiteral("Supper"));
    serverSends(sceneNews(MessageType::SceneDelete, 0, QString()));
    EXPECT_EQ(shownSlots().first(), QStringLiteral("+"));
    other.close();
}

// One case for each command that needs a selected scene; `command` is the name of the button that
// is pressed.
struct NoSelectionCase
{
    const char *name;
    const char *command;
};

class SceneWindowWithoutSelection : public SceneWindow, public ::testing::WithParamInterface<NoSelectionCase>
{
};

TEST_P(SceneWindowWithoutSelection, AsksForASceneAndSendsNothing)
{
    // The link is connected, so an empty list of sent messages cannot be put down to a missing
    // connection.
    connectToServer();
    addScenes(2);
    open();
    press(GetParam().command);
    EXPECT_EQ(window->noticeQueue(), QStringList{QStringLiteral("Please choose a scene before!")});
    EXPECT_TRUE(sentByWindow().isEmpty());
    // With the scene window still on top, "set" has opened no editor either.
    EXPECT_EQ(windowOnTop<CSceneMa>(), window.get());
}

INSTANTIATE_TEST_SUITE_P(Commands, SceneWindowWithoutSelection,
                         ::testing::Values(NoSelectionCase{"Start", "start"}, NoSelectionCase{"Settings", "set"},
                                           NoSelectionCase{"Delete", "delete"}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(SceneWindow, TheAddSlotOfASelectedSlotIsNoScene)
{
    connectToServer();
    addScenes(2);
    open();
    click(window->slotButton(1));
    // Scene 1 was the last of two, so its slot turns into the add slot while it is the selected
    // one. The delete command must look at what the slot holds now and not just at whether a slot
    // was chosen.
    serverSends(sceneNews(MessageType::SceneDelete, 1));
    ASSERT_EQ(window->slotButton(1)->objectName(), QStringLiteral("addscene"));
    press("delete");
    EXPECT_EQ(window->noticeQueue(), QStringList{QStringLiteral("Please choose a scene before!")});
    EXPECT_TRUE(sentByWindow().isEmpty());
}

TEST_F(SceneWindow, StartSendsTheSceneNoticeAndWaitsInThePopup)
{
    connectToServer();
    // The ids start at 5, so slot 2 holds scene 7. Slot number and id differ, which shows below
    // which of the two is sent.
    addScenes(3, 5);
    open();
    click(window->slotButton(2));
    bool popupShown = false;
    // The first function starts the modal popup and the second works on it while it is up.
    duringModalRun([&] { press("start"); },
                   [&] {
                       // The popup is looked up among the top-level widgets, and its OnTimer() is
                       // called directly. The flag is checked after the run, so a popup that did
                       // not appear fails the test.
                       for (QWidget *w : QApplication::topLevelWidgets()) {
                           if (auto *popup = qobject_cast<CSnapImage *>(w); popup && popup->isVisible()) {
                               popupShown = true;
                               popup->OnTimer();
                           }
                       }
                   });
    EXPECT_TRUE(popupShown);
    const auto sent = sentByWindow();
    ASSERT_EQ(sent.size(), 1);
    EXPECT_EQ(sent[0].type, 3);
    EXPECT_EQ(sent[0].subcode, 17);
    // The argument is the scene's id plus 1000, here 1007 for scene 7.
    EXPECT_EQ(sent[0].argument, 7 + 1000);
}

TEST_F(SceneWindow, DeleteAsksFirstAndSendsOnlyOnYes)
{
    connectToServer();
    addScenes(3);
    open();
    click(window->slotButton(1));

    // Answering No comes first: the empty list shows that the question alone sends nothing, and
    // the single message found later must then come from the Yes.
    duringModalRun([&] { press("delete"); }, [] { answerMessageBox(QMessageBox::No); });
    EXPECT_TRUE(sentByWindow().isEmpty());

    QString title, text;
    duringModalRun([&] { press("delete"); },
                   [&] {
                       // The texts are copied before the answer, because the box closes with it.
                       // If no box is up, both strings stay empty and the comparisons below fail.
                       if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
                           title = box->windowTitle();
                           text = box->text();
                       }
                       answerMessageBox(QMessageBox::Yes);
                   });
    EXPECT_EQ(title, QStringLiteral("Note"));
    EXPECT_EQ(text, QStringLiteral("are you sure to delete?"));
    const auto sent = sentByWindow();
    ASSERT_EQ(sent.size(), 1);
    EXPECT_EQ(sent[0].type, 16);
    EXPECT_EQ(sent[0].bytes.size(), 480);
    // Reading the bytes back as a scene message checks that the id went into the right field; slot
    // 1 holds scene 1.
    const auto message = wire::readMessage<wire::SceneMessage>(sent[0].bytes.constData(), 480);
    ASSERT_TRUE(message.has_value());
    EXPECT_EQ(message->sceneId, 1);
    // The list changes only when the server confirms.
    EXPECT_EQ(shownSlots().mid(0, 3), (QStringList{"S0", "S1", "S2"}));
}

struct EditorCase
{
    const char *name;
    int scenes;
    int selectSlot; // -1: the add slot
    int expectedId;
    bool existing;
};

class SceneWindowOpensTheEditor : public SceneWindow, public ::testing::WithParamInterface<EditorCase>
{
};

TEST_P(SceneWindowOpensTheEditor, ForTheSelectedSceneOrANewId)
{
    const EditorCase &c = GetParam();
    // The ids start at 3, so three scenes have the ids 3, 4 and 5. Slot 1 is then scene 4, and a
    // new scene gets 6, one more than the largest id and not the number of scenes.
    addScenes(c.scenes, 3);
    open();
    // No case expects -100, so the test fails if the editor was not reached.
    int editedId = -100;
    bool existing = false;
    duringModalRun(
        [&] {
            // "set" works on the selected scene and needs a click on its slot first; the add slot
            // opens the editor without a selection.
            if (c.selectSlot >= 0) {
                click(window->slotButton(c.selectSlot));
                press("set");
            } else {
                press("addscene");
            }
        },
        [&] {
            CSceneSet *editor = windowOnTop<CSceneSet>();
            // A failed assertion leaves this function but not the test, so the values above keep
            // their start values and the checks after the run fail too.
            ASSERT_NE(editor, nullptr);
            // Both values are copied out while the editor is open, since it no longer exists after
            // "reback".
            editedId = editor->sceneId();
            existing = editor->isExisting();
            // Another client's news while the editor is on top reaches the
            // scene window once the editor closes.
            serverSends(sceneNews(MessageType::SceneAdd, 50, QStringLiteral("Other")));
            click(editor, "reback");
        });
    EXPECT_EQ(editedId, c.expectedId);
    EXPECT_EQ(existing, c.existing);
    // The editor is gone once closed; the scene window is on top again.
    EXPECT_EQ(windowOnTop<CSceneMa>(), window.get());
    EXPECT_TRUE(window->findChildren<CSceneSet *>().isEmpty());
    // The news adds one scene behind the existing ones, so it lands in the slot that held the add
    // button: slot 3 with three scenes, slot 0 with none.
    EXPECT_EQ(window->slotButton(c.scenes)->Text(), QStringLiteral("Other"));
}

INSTANTIATE_TEST_SUITE_P(Editor, SceneWindowOpensTheEditor,
                         ::testing::Values(EditorCase{"SelectedScene", 3, 1, 4, true},
                                           EditorCase{"NewIdAfterTheLargest", 3, -1, 6, false},
                                           EditorCase{"FirstSceneGetsIdZero", 0, -1, 0, false}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(SceneWindow, BackClosesTheWindow)
{
    open();
    EXPECT_TRUE(window->clockLabel()->text().isEmpty());
    press("reback");
    EXPECT_FALSE(window->isVisible());
    // The main window has to be the topmost again, which hiding the scene window alone would not
    // prove.
    EXPECT_EQ(MyWidget::topmostOpen(), mainWindow.get());
}

} // namespace
