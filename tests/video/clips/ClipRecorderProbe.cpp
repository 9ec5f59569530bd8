// The alarm clips without a window: signs in to a home server as the
// program does, records with the program's recorder and camera streams, and
// prints what the clips model hears, one line each, for the tests that run
// it as a process (and kill it in the middle of a clip):
//   signed in
//   preroll <camera key> <seconds>      once a ready camera's ring is full
//   started|grew|finished <time> <zone>
//   failed <time> <zone> <text>
//   removed <file name>
//   streams <camera keys, comma-separated> whenever the cameras streaming
//                                       change (none: "streams")
//   emptied                             after a disarm, the downloaded
//                                       pictures gone as the alarm window
//                                       lets them go
//
// Usage: clip_recorder_probe <program folder> <server port> <user> <password>
//        [--budget-bytes N] [--file-size-limit N]
// --file-size-limit makes every file of the process end at N bytes, as a
// full disk would: a write past it fails.
// The [clips] group is read from <program folder>/set.txt, again after a
// line "ready-changed" on the standard input (what the terminals window's
// switch tells the clips model).
#include "ClipRecorder.h"
#include "LcIPCStream.h"
#include "clips/AlarmClips.h"
#include "link/Client.h"

#include <QCoreApplication>
#include <QDir>
#include <QHostAddress>
#include <QSocketNotifier>
#include <QTimer>

#include <csignal>
#include <cstdio>
#include <set>
#include <sys/resource.h>
#include <unistd.h>

namespace {

void say(const QString &line)
{
    std::fprintf(stdout, "%s\n", qUtf8Printable(line));
    std::fflush(stdout);
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 5) {
        std::fprintf(stderr, "usage: clip_recorder_probe <folder> <port> <user> <password> [--budget-bytes N]\n");
        return 2;
    }
    if (const qsizetype at = args.indexOf(QLatin1String("--file-size-limit")); at > 0 && at + 1 < args.size()) {
        const rlimit limit{rlim_t(args.at(at + 1).toLongLong()), rlim_t(args.at(at + 1).toLongLong())};
        std::signal(SIGXFSZ, SIG_IGN); // the write fails instead
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    const QString folder = QDir(args.at(1)).absolutePath() + QLatin1Char('/');
    QDir::setCurrent(folder);

    home::LinkConfig config;
    config.programDirectory = folder;
    config.settingsPath = folder + QLatin1String("set.txt");
    config.pictureUdpPort = 0;
    config.replyAddress = QHostAddress(QHostAddress::LocalHost);
    CClient::SetInstanceConfig(config);
    CClient &link = *CClient::Instance();

    home::clips::ClipRecorder recorder(
        link, [] { return std::make_unique<home::clips::LcIPCStream>(); }, config.settingsPath);
    if (const qsizetype at = args.indexOf(QLatin1String("--budget-bytes")); at > 0 && at + 1 < args.size()) {
        home::clips::RecorderSettings settings = recorder.settings();
        settings.budgetBytes = args.at(at + 1).toLongLong();
        recorder.setSettings(settings);
    }

    home::AlarmClips &clips = link.clips();
    QObject::connect(&clips, &home::AlarmClips::started, [](const QString &time, int zone) {
        say(QStringLiteral("started %1 %2").arg(time).arg(zone));
    });
    QObject::connect(&clips, &home::AlarmClips::grew, [](const QString &time, int zone) {
        say(QStringLiteral("grew %1 %2").arg(time).arg(zone));
    });
    QObject::connect(&clips, &home::AlarmClips::finished, [](const QString &time, int zone) {
        say(QStringLiteral("finished %1 %2").arg(time).arg(zone));
    });
    QObject::connect(&clips, &home::AlarmClips::failed, [](const QString &time, int zone, const QString &text) {
        say(QStringLiteral("failed %1 %2 %3").arg(time).arg(zone).arg(text));
    });
    QObject::connect(&clips, &home::AlarmClips::removed, [](const QString &name) {
        say(QStringLiteral("removed %1").arg(name));
    });
    QObject::connect(&link.loginState(), &home::LoginState::stateChanged, [](home::LoginState::State state) {
        if (state == home::LoginState::State::LoggedIn)
            say(QStringLiteral("signed in"));
    });
    QObject::connect(&link.house(), &home::House::alarmsDisarmed, [&link] {
        link.EmptyDownloadedPictures();
        say(QStringLiteral("emptied"));
    });
    // Whether the ready cameras hold their whole pre-roll, so that a test
    // raises its alarm only then.
    std::set<QString> full;
    QTimer preRoll;
    QObject::connect(&preRoll, &QTimer::timeout, [&] {
        for (const QString &key : recorder.settings().readyCameras) {
            const double seconds = recorder.preRollSecondsOf(key);
            if (seconds >= recorder.settings().preRollSeconds && full.insert(key).second)
                say(QStringLiteral("preroll %1 %2").arg(key).arg(seconds, 0, 'f', 3));
        }
    });
    QString streams = QStringLiteral("-");
    QObject::connect(&preRoll, &QTimer::timeout, [&] {
        const QString now = recorder.streamingCameras().join(QLatin1Char(','));
        if (now != streams) {
            streams = now;
            say(QStringLiteral("streams %1").arg(now).trimmed());
        }
    });
    preRoll.start(100);
    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QByteArray typed;
    QObject::connect(&input, &QSocketNotifier::activated, [&] {
        char bytes[256];
        const ssize_t count = ::read(STDIN_FILENO, bytes, sizeof bytes);
        if (count <= 0) {
            input.setEnabled(false);
            return;
        }
        typed.append(bytes, count);
        for (qsizetype end; (end = typed.indexOf('\n')) >= 0; typed.remove(0, end + 1)) {
            if (typed.left(end).trimmed() == "ready-changed")
                clips.readyCamerasEdited();
        }
    });

    link.SetUserName(args.at(3));
    link.SetPassword(args.at(4));
    link.SetServerAddress(QStringLiteral("127.0.0.1"));
    link.SetServerPort(quint16(args.at(2).toUInt()));
    link.PrepareLogin();
    link.ConnectToServer();
    const int code = app.exec();
    CClient::DestroyInstance();
    return code;
}
