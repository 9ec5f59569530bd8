// The timer menu with its real skin: its texts, the editor each tile opens,
// Back, and the home screen's timer tile that opens the menu.
#include "HomeWindowFixture.h"

#include "Palette.h"
#include "home/AutoSet.h"
#include "home/TimeAuto.h"
#include "main/MainDlg.h"

using namespace hometest;

namespace {

using hometest::PrintTo;

// Drives the timer menu and the editors it opens by clicking real buttons. The fixture owns the
// open menu, and the tests find controls in it by object name. A tile click opens a modal editor,
// so the tile tests hand duringModalRun two steps: the click that starts the modal run, and the
// checks that run inside it and end it through Back. What is seen inside travels out in local
// variables and is compared after the run. The last test takes the same path from the home screen,
// whose own tile opens the menu.
class TimerMenu : public HomeWindowTest
{
protected:
    void TearDown() override
    {
        // The menu is destroyed before the base fixture tears down, so the window does not outlive
        // what the base set up for it.
        menu.reset();
        HomeWindowTest::TearDown();
    }

    std::unique_ptr<CTimeAuto> menu;
};

TEST_F(TimerMenu, ShowsItsTextsAndBackCloses)
{
    menu = openWindow<CTimeAuto>();
    EXPECT_EQ(menu->objectName(), QStringLiteral("timema"));
    const std::pair<const char *, const char *> texts[] = {
        {"light", "Lighting Timing"},    {"curtain", "Curtain Timing"}, {"ele", "Appliances Timing"},
        {"alarm", "Defence Zone Timing"}, {"scene", "Scene Timing"},     {"reback", "Back"},
    };
    for (const auto &[name, text] : texts) {
        MyPushButton *control = button(menu.get(), name);
        ASSERT_NE(control, nullptr) << name;
        EXPECT_EQ(control->Text(), QLatin1String(text));
        EXPECT_TRUE(control->font().bold()) << name;
    }
    EXPECT_EQ(button(menu.get(), "reback")->TextColor(), home::ui::palette::kCaption);
    EXPECT_EQ(windowOnTop<CTimeAuto>(), menu.get());
    click(menu.get(), "reback");
    EXPECT_FALSE(menu->isVisible());
}

struct TileCase
{
    // Used for the test's name only; the clicked button is found by `tile`.
    const char *name;
    const char *tile;
    int category;
};

class TimerMenuTiles : public TimerMenu, public ::testing::WithParamInterface<TileCase>
{
};

TEST_P(TimerMenuTiles, OpenTheEditorOfTheirCategoryOverTheMenu)
{
    menu = openWindow<CTimeAuto>();
    // -1 is no category of the table below, so a run in which no editor appeared fails the
    // comparison after it.
    int opened = -1;
    QString name;
    duringModalRun([&] { click(menu.get(), GetParam().tile); },
                   [&] {
                       CAutoSet *editor = windowOnTop<CAutoSet>();
                       // Inside a lambda ASSERT_NE leaves only the lambda. The test goes on, and
                       // `opened` still being -1 reports the failure a second time.
                       ASSERT_NE(editor, nullptr);
                       opened = editor->category();
                       name = editor->objectName();
                       EXPECT_EQ(editor->parentWidget(), menu.get());
                       click(editor, "reback");
                   });
    EXPECT_EQ(opened, GetParam().category);
    EXPECT_EQ(name, QStringLiteral("autoset"));
    // Back in the menu, which is on top again.
    EXPECT_EQ(windowOnTop<CTimeAuto>(), menu.get());
}

INSTANTIATE_TEST_SUITE_P(Tiles, TimerMenuTiles,
                         ::testing::Values(TileCase{"Lights", "light", CAutoSet::Lights},
                                           TileCase{"Curtains", "curtain", CAutoSet::Curtains},
                                           TileCase{"Appliances", "ele", CAutoSet::Appliances},
                                           TileCase{"Zones", "alarm", CAutoSet::Zones},
                                           TileCase{"Scenes", "scene", CAutoSet::Scenes}),
                         CaseName());

TEST_F(TimerMenu, TheHomeScreensTimerTileOpensTheMenu)
{
    CMainDlg home(client());
    home.show();
    bool opened = false;
    duringModalRun([&] { click(&home, "timema"); },
                   [&] {
                       CTimeAuto *shown = windowOnTop<CTimeAuto>();
                       // The menu must also be a child of this home screen; a timer menu belonging
                       // to another window leaves `opened` false.
                       opened = shown && shown->parentWidget() == &home;
                       if (shown)
                           click(shown, "reback");
                   });
    EXPECT_TRUE(opened);
}

} // namespace
