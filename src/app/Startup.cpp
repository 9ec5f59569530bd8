#include "Startup.h"
#include "WorkingFolder.h"

#include "ApplicationFont.h"
#include "LinkBanner.h"
#include "ProgramWindows.h"
#include "language/LanguageLoader.h"
#include "link/Client.h"
#include "main/MainDlg.h"

#include <QApplication>
#include <QDir>

#include <memory>

namespace home {

QString Startup::applicationStyleSheet()
{
    return QStringLiteral("QTableView {\t\t\t\t\t  selection-background-color: #7777ff}");
}

void Startup::prepare(const QString &programDirectory, const QString &userFolder)
{
    QDir::setCurrent(WorkingFolder::choose(programDirectory, userFolder));
    // Receives the alarm pictures fetched over the server link. An existing
    // folder is left as it is; without it the pictures are simply not kept.
    QDir().mkpath(QStringLiteral("./clientalarm"));
    LanguageLoader::load();
    QApplication::setFont(ApplicationFont::fromTranslation());
}

int Startup::runWindows(const CMainDlg::LoginPrompt &login)
{
    ProgramWindows windows;
    CMainDlg &mainWindow = windows.mainWindow();
    mainWindow.SetLoginPrompt(login);
    if (!login || !login(nullptr, mainWindow))
        return NoLoginExitCode;
    // From the first login on, every window shows when the link is lost.
    const home::ui::LinkBanner banner(mainWindow.link().loginState(), &mainWindow);

    qApp->setStyleSheet(applicationStyleSheet());
    mainWindow.show();
    mainWindow.raise();
    return QApplication::exec();
}

} // namespace home
