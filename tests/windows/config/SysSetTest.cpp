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

TEST_F(SettingsMenu, EveryAreaOpensItsWindowOverTheMenu)
{
    menu = openWindow<CSysSet>();
    const std::pair<const char *, const char *> areas[] = {
        {"videoset", "allset"}, {"roomset", "roomset"},     {"log", "log"},         {"alarmset", "alarmset"},
        {"userma", "userma"},   {"phoneset", "phoneset"}, {"devset", "sysdevice"}, {"state", "controlset"},
    };
    for (const auto &[tile, window] : areas) {
        EXPECT_TRUE(button(menu.get(), tile)->IsEnable()) << tile;
        EXPECT_TRUE(menu->offers(QLatin1String(tile))) << tile;
        EXPECT_EQ(openedBy(tile), QLatin1String(window)) << tile;
    }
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
