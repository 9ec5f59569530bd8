// Start-up from the main window on: the main window is built hidden before
// the login window runs; without a login the program ends with 1 and the main
// window never shows; after a login the style sheet is set and the main
// window shows while the event loop runs.
#include "MainTestSupport.h"

#include "SkinnedWindowHooks.h"
#include "Startup.h"

#include <QApplication>
#include <QTimer>

using maintest::ProgramFolder;

namespace {

class StartupWindows : public ::testing::Test
{
protected:
    StartupWindows()
    {
        home::LinkConfig config;
        config.programDirectory = folder.path();
        config.settingsPath = folder.file(QStringLiteral("set.txt"));
        config.pictureUdpPort = 0;
        CClient::SetInstanceConfig(config);
    }
    ~StartupWindows() override
    {
        qApp->setStyleSheet(QString());
        CClient::SetInstanceConfig({});
    }

    static bool anyMainWindowLeft()
    {
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            if (widget->objectName() == QLatin1String("maindlg"))
                return true;
        }
        return false;
    }

    ProgramFolder folder;
};

TEST_F(StartupWindows, LoginWindowLeftWithoutLoginEndsWithOneAndNeverShowsTheMainWindow)
{
    int prompts = 0;
    const int code = home::Startup::runWindows([&](QWidget *parent, CMainDlg &main) {
        ++prompts;
        // The start-up login window has no parent; the main window and the
        // link it made already exist, hidden.
        EXPECT_EQ(parent, nullptr);
        EXPECT_FALSE(main.isVisible());
        EXPECT_EQ(&main.link(), CClient::Instance());
        EXPECT_NE(dynamic_cast<home::SkinnedWindowHooks *>(&CClient::Instance()->mainWindow()), nullptr);
        return false;
    });
    EXPECT_EQ(code, 1);
    EXPECT_EQ(prompts, 1);
    EXPECT_FALSE(anyMainWindowLeft());
    EXPECT_TRUE(qApp->styleSheet().isEmpty());
}

TEST_F(StartupWindows, LoginShowsTheMainWindowWithTheTableStyleAndRunsTheEventLoop)
{
    bool shownInLoop = false;
    QString styleInLoop;
    const int code = home::Startup::runWindows([&](QWidget *, CMainDlg &main) {
        QTimer::singleShot(0, &main, [&] {
            shownInLoop = main.isVisible();
            styleInLoop = qApp->styleSheet();
            QCoreApplication::exit(7);
        });
        return true;
    });
    EXPECT_EQ(code, 7);
    EXPECT_TRUE(shownInLoop);
    EXPECT_EQ(styleInLoop, QStringLiteral("QTableView {\t\t\t\t\t  selection-background-color: #7777ff}"));
    EXPECT_FALSE(anyMainWindowLeft());
}

} // namespace
