// The settings menu: the tiles that lead to a window open it over the menu;
// the others are shown disabled and do nothing; "Back" only hides the menu.
#include "ConfigWindowFixture.h"

#include "MyPushButton.h"
#include "config/SysSet.h"

using namespace configtest;

namespace {

class SettingsMenu : public ConfigWindowTest
{
protected:
    void TearDown() override
    {
        menu.reset();
        ConfigWindowTest::TearDown();
    }

    // The object name of the window a click on `tile` runs over the menu.
    QString openedBy(const char *tile)
    {
        QString opened;
        duringModalRun([&] { click(menu.get(), tile); },
                       [&] {
                           MyWidget *top = MyWidget::topmostOpen();
                           ASSERT_NE(top, nullptr);
                           opened = top->objectName();
                           EXPECT_EQ(top->parentWidget(), menu.get());
                           top->close();
                       });
        return opened;
    }

    std::unique_ptr<CSysSet> menu;
};

TEST_F(SettingsMenu, SystemSettingsOpenOverTheMenu)
{
    menu = openWindow<CSysSet>();
    EXPECT_EQ(openedBy("videoset"), QStringLiteral("allset"));
    EXPECT_FALSE(menu->isHidden());
}

TEST_F(SettingsMenu, AreasWithoutAWindowAreDisabledAndDoNothing)
{
    menu = openWindow<CSysSet>();
    for (const char *tile : {"phoneset", "log", "devset"}) {
        MyPushButton *b = button(menu.get(), tile);
        EXPECT_FALSE(b->IsEnable()) << tile;
        EXPECT_TRUE(b->HasImage(MyPushButton::DisabledPicture)) << tile;
        EXPECT_FALSE(menu->offers(QLatin1String(tile))) << tile;
        click(b);
        EXPECT_EQ(MyWidget::topmostOpen(), menu.get()) << tile;
    }
    EXPECT_TRUE(button(menu.get(), "videoset")->IsEnable());
}

TEST_F(SettingsMenu, BackHidesTheMenuWithoutClosingIt)
{
    menu = openWindow<CSysSet>();
    click(menu.get(), "reback");
    EXPECT_TRUE(menu->isHidden());
    menu->show();
    EXPECT_EQ(openedBy("videoset"), QStringLiteral("allset"));
}

} // namespace
