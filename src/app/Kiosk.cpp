/*
 * Measures the primary screen, puts the scale into the environment and replaces the process with a
 * scaled start of itself. The two starts share nothing but environment variables and arguments,
 * which execv() hands on. showBackdrop() separately prepares the full-screen look.
 */
#include "Kiosk.h"

#include "MyWidget.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <cmath>
#include <cstdlib>
#include <unistd.h>
#include <vector>

namespace home {

double Kiosk::fittingScale(QSize screen, QSize window)
{
    // An empty size would otherwise lead to a division by zero.
    if (window.isEmpty() || screen.isEmpty())
        return 1.0;
    // The smaller ratio keeps both sides on the screen: 1920 × 1080 against 800 × 480 gives 2.4
    // and 2.25, so 2.25.
    const double scale = std::min(double(screen.width()) / window.width(), double(screen.height()) / window.height());
    return scale > 1.0 ? scale : 1.0;
}

bool Kiosk::isScaledStart()
{
    return qEnvironmentVariableIsSet(ScaleVariable);
}

void Kiosk::restartScaledIfLarger(const QString &program, const QStringList &arguments)
{
    // Without this check the scaled start could measure and restart itself again.
    if (isScaledStart())
        return;
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    // The screen in device pixels, whatever scaling the toolkit already applies.
    const QSize pixels = screen->geometry().size() * screen->devicePixelRatio();
    const double scale = fittingScale(pixels, QSize(MyWidget::WindowWidth, MyWidget::WindowHeight));
    if (scale <= 1.0)
        return;

    const QByteArray factor = QByteArray::number(scale, 'f', 4);
    qputenv(ScaleVariable, factor);
    qputenv("QT_SCALE_FACTOR", factor);
    // Fractional factors as they are (2.25 for 1920 × 1080), not rounded to 2.
    qputenv("QT_SCALE_FACTOR_ROUNDING_POLICY", "PassThrough");
    // An inherited value of 0 would switch the toolkit's scaling off.
    qunsetenv("QT_ENABLE_HIGHDPI_SCALING");

    // Owns the bytes that argv points into, so it must live until execv(). The program comes first
    // as argv[0]; `arguments` must therefore not contain it.
    std::vector<QByteArray> storage;
    storage.push_back(program.toLocal8Bit());
    for (const QString &argument : arguments)
        storage.push_back(argument.toLocal8Bit());
    std::vector<char *> argv;
    for (QByteArray &a : storage)
        argv.push_back(a.data());
    // execv() finds the end of the list by this null pointer.
    argv.push_back(nullptr);
    ::execv(argv[0], argv.data());
    // Could not start again: run unscaled rather than not at all.
    qunsetenv(ScaleVariable);
}

std::unique_ptr<QWidget> Kiosk::showBackdrop()
{
    MyWidget::SetCentredOnScreen(true);
    auto backdrop = std::make_unique<QWidget>(nullptr, Qt::FramelessWindowHint | Qt::WindowStaysOnBottomHint
                                                           | Qt::WindowDoesNotAcceptFocus);
    backdrop->setObjectName(QStringLiteral("kioskbackdrop"));
    backdrop->setAutoFillBackground(true);
    QPalette black = backdrop->palette();
    black.setColor(QPalette::Window, Qt::black);
    backdrop->setPalette(black);
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        backdrop->setGeometry(screen->geometry());
    backdrop->showFullScreen();
    return backdrop;
}

} // namespace home
