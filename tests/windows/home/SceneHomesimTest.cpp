// Scenes added, edited and deleted through the scene windows against the demo
// home server: the windows send, the server answers with its news, and the
// scene window shows the change. Skipped while homesim is not built.
#include "HomeWindowFixture.h"

#include "HomesimHarness.h"
#include "home/SceneMa.h"
#include "home/SceneSet.h"

#include <QFile>
#include <QLabel>
#include <QLineEdit>

using namespace hometest;

namespace {

class SceneRoundTrip : public HomeWindowTest
{
protected:
    void SetUp() override
    {
        HomeWindowTest::SetUp();
        if (!homesimBuilt())
            GTEST_SKIP() << "homesim is not built";
        // The demo house has four scenes (ids 0 to 3) and rooms for its devices.
        ASSERT_TRUE(logInToDemoHouse(
            homesim, [this] { return mirror().scenes.count() == 4 && !mirror().rooms.isEmpty(); }));
        window = openWindow<CSceneMa>();
    }
    void TearDown() override
    {
        window.reset();
        HomeWindowTest::TearDown();
    }

    // Runs the editor that `open` opens: `edit` works on it, then Back sends.
    void edit(const std::function<void()> &open, const std::function<void(CSceneSet &)> &edit)
    {
        duringModalRun(open, [&] {
            CSceneSet *editor = windowOnTop<CSceneSet>();
            ASSERT_NE(editor, nullptr);
            edit(*editor);
            click(editor, "reback");
        });
    }

    homesim_test::HomesimProcess homesim;
    std::unique_ptr<CSceneMa> window;
};

TEST_F(SceneRoundTrip, AddEditAndDeleteAScene)
{
    MyPushButton *slot4 = window->slotButton(4);
    ASSERT_EQ(slot4->objectName(), QStringLiteral("addscene"));

    // Add: a new scene with id 4 that switches light 0 on.
    edit([&] { click(slot4); },
         [](CSceneSet &editor) {
             EXPECT_FALSE(editor.isExisting());
             EXPECT_EQ(editor.sceneId(), 4);
             editor.nameEdit()->setText(QStringLiteral("Reading"));
             click(editor.rows().onBox(0));
         });
    ASSERT_TRUE(waitFor([&] { return slot4->Text() == QStringLiteral("Reading"); }));
    EXPECT_EQ(slot4->tag, 4);
    EXPECT_EQ(window->slotButton(5)->objectName(), QStringLiteral("addscene"));
    ASSERT_NE(mirror().scenes.find(4), nullptr);
    EXPECT_EQ(mirror().scenes.find(4)->wireRecord().lights[0], '1');
    EXPECT_EQ(mirror().scenes.find(4)->wireRecord().lights[1], 'A');

    // Edit: the editor starts from the stored scene; light 0 goes off.
    click(slot4);
    edit([&] { click(window.get(), "set"); },
         [](CSceneSet &editor) {
             EXPECT_TRUE(editor.isExisting());
             EXPECT_EQ(editor.nameEdit()->text(), QStringLiteral("Reading"));
             EXPECT_EQ(editor.rows().onBox(0)->ImageIndex(), 1);
             editor.nameEdit()->setText(QStringLiteral("Reading lamp"));
             click(editor.rows().offBox(0));
         });
    ASSERT_TRUE(waitFor([&] { return slot4->Text() == QStringLiteral("Reading lamp"); }));
    EXPECT_EQ(mirror().scenes.find(4)->wireRecord().lights[0], '0');
    EXPECT_EQ(mirror().scenes.count(), 5);

    // Delete, after the question: the slot shows the add button again.
    duringModalRun([&] { click(window.get(), "delete"); },
                   [] { answerMessageBox(QMessageBox::Yes); });
    ASSERT_TRUE(waitFor([&] { return slot4->objectName() == QStringLiteral("addscene"); }));
    EXPECT_EQ(mirror().scenes.find(4), nullptr);
    EXPECT_TRUE(window->slotButton(5)->isHidden());
}

TEST_F(SceneRoundTrip, EditorShowsTheHousesDevicesByRoom)
{
    click(window->slotButton(0));
    QString firstRow;
    edit([&] { click(window.get(), "set"); },
         [&](CSceneSet &editor) { firstRow = editor.rows().positionLabel(0)->text(); });
    const home::Device *light0 = mirror().devices.find(0);
    ASSERT_NE(light0, nullptr);
    const home::Room *room = light0->roomId() ? mirror().rooms.find(*light0->roomId()) : nullptr;
    ASSERT_NE(room, nullptr);
    EXPECT_EQ(firstRow, room->name() + QLatin1Char('\n') + light0->name());
}

} // namespace
