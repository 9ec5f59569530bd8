// screengrab OUT.png — saves the whole primary screen of the display the
// program runs on (DISPLAY) as a PNG. Exit code 1 when there is no screen or
// the file cannot be written.
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>

#include <cstdio>

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fputs("usage: screengrab OUT.png\n", stderr);
        return 2;
    }
    QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen) {
        std::fputs("screengrab: no screen\n", stderr);
        return 1;
    }
    const QPixmap shot = screen->grabWindow(0);
    if (shot.isNull() || !shot.save(QString::fromLocal8Bit(argv[1]))) {
        std::fputs("screengrab: cannot grab or write the picture\n", stderr);
        return 1;
    }
    return 0;
}
