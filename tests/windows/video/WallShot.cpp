// wall_shot: the camera view's wall on cameras of camsim, saved as a PNG once
// the cells have settled, to look at the wall without a screen.
//
//   wall_shot <out.png> [--side 2|3] [--playing N] [--dead N] [--silent N] [--late N] [--seconds S]
//
// --playing cameras play camsim's scenes (1280x720, sub-stream 640x360),
// --dead ones refuse every connection (unreachable after the retry rule),
// --silent ones accept and never answer (no signal), --late ones are dead
// until the last few seconds, when they join the house (still connecting
// in the shot). The shot is taken after --seconds (default 12).
#include "CamsimProcess.h"
#include "LinkServices.h"

#include "CameraWall.h"
#include "ClickSound.h"
#include "MyPushButton.h"
#include "PlayWidget.h"
#include "link/Client.h"
#include "video/RealPlay.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>

#include <memory>
#include <vector>

namespace {

const char *const kNames[] = {"Living room", "Kitchen",  "Garage",  "Children's room", "Hall",
                              "Garden",      "Driveway", "Cellar",  "Attic",           "Porch"};

int intArg(const QStringList &args, const QString &name, int fallback)
{
    const qsizetype at = args.indexOf(name);
    return at > 0 && at + 1 < args.size() ? args.at(at + 1).toInt() : fallback;
}

quint16 deadPort()
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    return probe.serverPort();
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
        err << "usage: wall_shot <out.png> [--side 2|3] [--playing N] [--dead N] [--silent N] [--late N] "
               "[--seconds S]\n";
        return 2;
    }
    const QString out = QFileInfo(args.at(1)).absoluteFilePath();
    const int side = intArg(args, QStringLiteral("--side"), 2);
    const int playing = intArg(args, QStringLiteral("--playing"), 2);
    const int dead = intArg(args, QStringLiteral("--dead"), 1);
    const int silent = intArg(args, QStringLiteral("--silent"), 0);
    const int late = intArg(args, QStringLiteral("--late"), 1);
    const int seconds = intArg(args, QStringLiteral("--seconds"), 12);

    const QString previousDir = QDir::currentPath();
    QDir::setCurrent(QStringLiteral(HOME_PROGRAM_DIR));
    home::ui::ClickSound::setSink([] {});
    QTemporaryDir scratch;
    home::LinkConfig config = home::programLinkConfig();
    config.openMediaPlayer = {};
    config.programDirectory = scratch.path();
    config.settingsPath = scratch.filePath(QStringLiteral("set.txt"));
    config.pictureUdpPort = 0;
    config.replyAddress = QHostAddress(QHostAddress::LocalHost);
    CClient::SetInstanceConfig(config);
    CClient *link = CClient::Instance();
    link->SetServerAddress(QStringLiteral("127.0.0.1"));

    std::vector<std::unique_ptr<CamsimProcess>> cameras;
    int number = 0;
    auto addCamera = [&](quint16 port, bool named) {
        home::TerminalRecord camera;
        camera.kind = home::TerminalRecord::kIpCamera;
        camera.port = port;
        camera.user = camera.password = QStringLiteral("730412");
        // Off the server's network: reached through the server's address, 127.0.0.1.
        const QString key = QStringLiteral("192.168.7.%1").arg(10 + number);
        link->mirror().terminals.insertOrReplace(key, camera);
        if (named) {
            home::Room room;
            room.setName(QString::fromLatin1(kNames[number % 10]));
            room.setCameraKey(key);
            link->mirror().rooms.insertOrReplace(number, room);
        }
        ++number;
        return key;
    };
    for (int i = 0; i < playing + silent; ++i) {
        auto camsim = std::make_unique<CamsimProcess>();
        QStringList extra{"--scene", QString::number(number % 4), "--name", QString::fromLatin1(kNames[number % 10]),
                          "--size", "1280x720", "--sub-size", "640x360"};
        if (i >= playing)
            extra << "--hostile" << "silent";
        if (!camsim->Start(extra)) {
            err << "camsim did not start\n";
            return 1;
        }
        addCamera(camsim->Port(), true);
        cameras.push_back(std::move(camsim));
    }
    for (int i = 0; i < dead; ++i)
        addCamera(deadPort(), i % 2 == 0);

    MyWidget mainWindow(nullptr, QStringLiteral("maindlg"));
    auto window = std::make_unique<CRealPlay>(&mainWindow, *link);
    mainWindow.show();
    window->show();
    window->OnCommand(QStringLiteral("grid%1").arg(side), 1);
    window->OnCommand(QStringLiteral("wall"), 0);
    QTest::qWait(std::max(0, seconds - 3) * 1000);
    for (int i = 0; i < late; ++i) {
        const QString key = addCamera(deadPort(), true);
        emit link->house().terminalAdded(key);
    }
    QTest::qWait(std::min(seconds, 3) * 1000);

    const bool saved = window->grab().save(out, "PNG");
    window.reset();
    CClient::DestroyInstance();
    CClient::SetInstanceConfig({});
    QDir::setCurrent(previousDir);
    if (!saved) {
        err << "cannot write " << out << '\n';
        return 1;
    }
    QTextStream(stdout) << out << Qt::endl;
    return 0;
}
