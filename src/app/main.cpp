// Start-up of the client.
#include <QApplication>
#include <QDir>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    // Every relative path of the program (settings, skins, pictures, sounds)
    // is relative to the folder that holds the binary.
    QDir::setCurrent(QCoreApplication::applicationDirPath());
    QDir().mkpath(QStringLiteral("clientalarm"));
    return 1;
}
