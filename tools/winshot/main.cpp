// winshot: builds a window offscreen and saves it as a PNG.
//
//   winshot --skin skin/main.xml --out /tmp/main.png [--program-dir build/app]
//   winshot --window maindlg --out /tmp/main.png --program-dir build/app
//   winshot --skin skin/main.xml --press lightma --notice "Saved" --out /tmp/x.png
//
// The program folder becomes the working directory, as for the client, so
// skins and pictures resolve the same way ("./skin/", "./image/").
#include "MyPushButton.h"
#include "MyWidget.h"
#include "WindowCatalog.h"

#include "ApplicationFont.h"
#include "Startup.h"
#include "language/LanguageLoader.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>
#include <QMouseEvent>
#include <QPixmap>
#include <QTextStream>
#include <QTimer>

#include <memory>

namespace {

// Sends a left press without the matching release, so the button is still held down when the
// picture is taken. sendEvent delivers before it returns, which is why the event can live on the
// stack.
void pressButton(MyPushButton *button)
{
    // The point lies a quarter of the way across and halfway down: a button of 80 by 30 is pressed
    // at (20, 15).
    const QPointF at(button->width() / 4.0, button->height() / 2.0);
    QMouseEvent press(QEvent::MouseButtonPress, at, button->mapToGlobal(at), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(button, &press);
}

// Returns the exit code 1, so main can report and leave in one statement.
int fail(const QString &message)
{
    QTextStream(stderr) << "winshot: " << message << '\n';
    return 1;
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Saves a skinned window as a PNG."));
    parser.addHelpOption();
    const QCommandLineOption skinOption(QStringLiteral("skin"),
                                        QStringLiteral("Skin file, relative to the program folder."),
                                        QStringLiteral("file"));
    const QCommandLineOption outOption(QStringLiteral("out"), QStringLiteral("PNG to write."),
                                       QStringLiteral("file"));
    const QCommandLineOption dirOption(QStringLiteral("program-dir"),
                                       QStringLiteral("Program folder (default: current folder)."),
                                       QStringLiteral("dir"));
    const QCommandLineOption windowOption(QStringLiteral("window"),
                                          QStringLiteral("Window to build (default: skin)."),
                                          QStringLiteral("name"), QStringLiteral("skin"));
    const QCommandLineOption nameOption(QStringLiteral("name"),
                                        QStringLiteral("Object name of the plain skinned window "
                                                       "(maindlg, allset and autoset show the clock)."),
                                        QStringLiteral("name"), QStringLiteral("maindlg"));
    const QCommandLineOption pressOption(QStringLiteral("press"),
                                         QStringLiteral("Hold the named button pressed (repeatable)."),
                                         QStringLiteral("control"));
    const QCommandLineOption noticeOption(QStringLiteral("notice"),
                                          QStringLiteral("Show a text on the notice line."),
                                          QStringLiteral("text"));
    const QCommandLineOption listOption(QStringLiteral("list"),
                                        QStringLiteral("List the windows it can build."));
    parser.addOptions({skinOption, outOption, dirOption, windowOption, nameOption, pressOption,
                       noticeOption, listOption});
    parser.process(app);

    if (parser.isSet(listOption)) {
        QTextStream out(stdout);
        for (const winshot::WindowEntry &entry : winshot::windowCatalog())
            out << entry.name << "\t" << entry.description << '\n';
        return 0;
    }
    if (!parser.isSet(outOption))
        return fail(QStringLiteral("--out is required"));
    const QString outPath = QFileInfo(parser.value(outOption)).absoluteFilePath();

    if (parser.isSet(dirOption) && !QDir::setCurrent(parser.value(dirOption)))
        return fail(QStringLiteral("no program folder ") + parser.value(dirOption));

    const winshot::WindowEntry *entry = winshot::findWindow(parser.value(windowOption));
    if (!entry)
        return fail(QStringLiteral("unknown window ") + parser.value(windowOption)
                    + QStringLiteral(" (see --list)"));
    winshot::ShotRequest request{parser.value(skinOption), parser.value(nameOption)};
    if (entry->name == QLatin1String("skin") && request.skin.isEmpty())
        return fail(QStringLiteral("--skin is required for the plain skinned window"));
    if (!request.skin.isEmpty() && !QFileInfo::exists(request.skin))
        QTextStream(stderr) << "winshot: note: " << request.skin
                            << " not found; the window shows no skin\n";

    // As in the running program: the language, the application font it
    // names, and the application's style sheet, which is in force when the
    // windows over the home screen are made.
    home::LanguageLoader::load();
    QApplication::setFont(home::ApplicationFont::fromTranslation());
    MyWidget opener(nullptr, QStringLiteral("maindlg"));
    qApp->setStyleSheet(home::Startup::applicationStyleSheet());
    std::unique_ptr<MyWidget> window(entry->make(&opener, request));
    if (!window)
        return fail(QStringLiteral("the window could not be built"));
    window->tickTimer()->stop();

    if (parser.isSet(noticeOption))
        window->ShowMessage(parser.value(noticeOption));
    window->TimeUpdate(); // clock label and notice line as after one second
    // The opener is on the screen as in the program, so the window and its
    // controls are really shown (and get their show and resize events).
    opener.show();
    window->show();
    QCoreApplication::processEvents();

    for (const QString &name : parser.values(pressOption)) {
        auto *button = window->findChild<MyPushButton *>(name.toLower());
        if (!button)
            return fail(QStringLiteral("no button named ") + name);
        pressButton(button);
    }
    QCoreApplication::processEvents();

    if (!window->grab().save(outPath, "PNG"))
        return fail(QStringLiteral("cannot write ") + outPath);
    QTextStream(stdout) << outPath << '\n';
    return 0;
}
