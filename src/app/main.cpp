// Start-up of the client.
#include "LoginPrompt.h"
#include "Startup.h"
#include "LinkServices.h"

#include "link/Client.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    // The arguments belong to the toolkit; the program has none of its own.
    QApplication app(argc, argv);
    home::Startup::prepare(QCoreApplication::applicationDirPath());
    CClient::SetInstanceConfig(home::programLinkConfig());
    return home::Startup::runWindows(home::programLoginPrompt());
}
