/*
 * Opens the local help page through the desktop's handler for file URLs.
 */
#include "HelpPage.h"

#include <QDesktopServices>
#include <QUrl>

namespace home::ui {

void openHelpPage(const QString &programDirectory)
{
    QDesktopServices::openUrl(QUrl::fromLocalFile(programDirectory + QStringLiteral("help.html")));
}

} // namespace home::ui
