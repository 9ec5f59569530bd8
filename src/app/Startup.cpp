#include "Startup.h"
#include "WorkingFolder.h"

#include "ApplicationFont.h"
#include "ProgramWindows.h"
#include "language/LanguageLoader.h"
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

    qApp->setStyleSheet(applicationStyleSheet());
    mainWindow.show();
    mainWindow.raise();
    return QApplication::exec();
}

} // namespace home
