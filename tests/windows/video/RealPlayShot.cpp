// realplay_shot: opens the camera view on camsim's live picture and saves the
// window as a PNG once a few pictures have been shown, to look at the window
// without a screen.
//
//   realplay_shot <out.png> [--press-pad up|down|left|right|centre] [--no-camera] [--hold SECONDS]
//
// --hold keeps the window playing that long after the shot: under a real X
// server, a screen grab then shows what the window put on the screen itself.
#include "LiveCamera.h"

#include "ClickSound.h"
#include "PlayWidget.h"
#include "video/RealPlay.h"

#include <QApplication>
#include <QFileInfo>
#include <QLabel>
#include <QMouseEvent>
#include <QTest>
#include <QTextStream>

#include <memory>

namespace {

QPoint padOffset(const QString &where)
{
    if (where == QLatin1String("up"))
        return {0, -80};
    if (where == QLatin1String("down"))
        return {0, 80};
    if (where == QLatin1String("left"))
        return {-80, 0};
    if (where == QLatin1String("right"))
        return {80, 0};
    return {0, 0};
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTextStream err(stderr);
    const QStringList args = app.arguments();
    if (args.size() < 2) {
        err << "usage: realplay_shot <out.png> [--press-pad up|down|left|right|centre] [--no-camera] [--hold SECONDS]\n";
        return 2;
    }
    const QString out = QFileInfo(args.at(1)).absoluteFilePath();
    const qsizetype padArg = args.indexOf(QStringLiteral("--press-pad"));

    home::ui::ClickSound::setSink([] {});
    LiveCamera live;
    const bool withCamera = !args.contains(QStringLiteral("--no-camera"));
    if (!withCamera)
        live.StartLink();
    else if (!live.Start()) {
        err << "camsim did not start\n";
        return 1;
    }
    MyWidget mainWindow(nullptr, QStringLiteral("maindlg"));
    auto window = std::make_unique<CRealPlay>(&mainWindow, *live.link);
    mainWindow.show(); // on a real screen the camera window shows inside it
    window->show();
    CPlayWidget *view = window->View();
    if (withCamera && !QTest::qWaitFor([view] { return view->CurrentPicture() != nullptr; }, 30000))
        err << "no picture arrived; status: " << view->StatusLabel()->text() << '\n';
    QTest::qWait(500); // a few more pictures, so the grain of the pattern moves on

    if (padArg > 0 && padArg + 1 < args.size()) {
        const QPoint at = window->Pad().centre() + padOffset(args.at(padArg + 1));
        QMouseEvent press(QEvent::MouseButtonPress, at, window->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QApplication::sendEvent(window.get(), &press);
        QCoreApplication::processEvents();
    }

    if (!window->grab().save(out, "PNG")) {
        err << "cannot write " << out << '\n';
        return 1;
    }
    QTextStream(stdout) << out << Qt::endl;
    const qsizetype holdArg = args.indexOf(QStringLiteral("--hold"));
    if (holdArg > 0 && holdArg + 1 < args.size())
        QTest::qWait(args.at(holdArg + 1).toInt() * 1000);
    return 0;
}
