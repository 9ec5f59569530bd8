// Start-up of the client.
#include "Startup.h"

#include <QApplication>

#include <cstdio>

int main(int argc, char *argv[])
{
    // The arguments belong to the toolkit; the program has none of its own.
    QApplication app(argc, argv);
    home::Startup::prepare(QCoreApplication::applicationDirPath());

    // The login window decides whether the main window ever opens. Without
    // it there is no successful login, which ends the program with 1.
    std::fputs("zemra: the login window is not available; no login, exiting.\n", stderr);
    return 1;
}
