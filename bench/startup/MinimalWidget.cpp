// The yardstick of the start-up benchmark: the least a Qt widget program
// does before a window is on screen. It says so the moment its window gets
// its show event, as the client's --check-start does, and ends.
#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

#include <cstdio>

namespace {

class Window : public QWidget
{
protected:
    bool event(QEvent *event) override
    {
        if (event->type() == QEvent::Show) {
            std::fputs("window shown\n", stdout);
            std::fflush(stdout);
            QTimer::singleShot(0, this, &QWidget::close);
        }
        return QWidget::event(event);
    }
};

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    Window window;
    window.resize(800, 480);
    window.show();
    return app.exec();
}
