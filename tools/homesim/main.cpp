// homesim: a demo home server for the Zemra client. It loads a house from a
// JSON description, speaks the home-control protocol on TCP (default
// 127.0.0.1:11000), answers discovery and pushes pictures over UDP, and takes
// operator commands on standard input and, optionally, a loopback port.
#include "ControlConsole.h"
#include "HomeServer.h"
#include "HouseLoader.h"
#include "HouseService.h"
#include "Hostile.h"
#include "PictureCourier.h"
#include "SnapshotStore.h"

#include <QCommandLineParser>
#include <QFile>
#include <QGuiApplication>
#include <QHostInfo>
#include <QTemporaryDir>

#include <memory>

using namespace homesim;

namespace {

// Start-up settings, filled by parseOptions. The parser carries its own default texts for the
// ports, the listen address and the retry time and overwrites these initial values, so a changed
// default has to be changed in both places. Empty text has a meaning: an empty dataDir makes main
// create a temporary folder, an empty homeFile selects the built-in house. controlPort counts only
// when controlPortWanted is set.
struct Options {
    QHostAddress listenAddress = QHostAddress::LocalHost;
    quint16 port = 11000;
    bool controlPortWanted = false;
    quint16 controlPort = 0;
    quint16 udpPort = 20001;
    quint16 picturePort = 20000;
    int udpRetryMs = 1000;
    QString dataDir;
    QString homeFile;
    QString discoveryName;
    bool hostile = false;
};

// Returns the exit code for a failed start, so that main can report and leave in one statement:
// return fail(...).
int fail(const QString &message)
{
    printLine(QStringLiteral("homesim: %1").arg(message));
    return 2;
}

// Accepts 0 to 65535 and leaves *port untouched on failure. The range is checked before the cast
// because quint16 would wrap 65536 to 0, which for most of these options means "pick a free port".
bool parsePort(const QString &text, quint16 *port)
{
    bool ok = false;
    const uint value = text.toUInt(&ok);
    if (!ok || value > 65535)
        return false;
    *port = quint16(value);
    return true;
}

// Returns false with a message in *error; o may then be partly filled, so the caller must not go
// on with it. A request for help does not return at all.
bool parseOptions(const QStringList &arguments, Options &o, QString *error)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Demo home server for the Zemra client."));
    parser.addHelpOption();
    const QCommandLineOption port(QStringLiteral("port"), QStringLiteral("TCP port for clients (0 picks a free one)."), QStringLiteral("port"), QStringLiteral("11000"));
    const QCommandLineOption listen(QStringLiteral("listen"), QStringLiteral("Address to listen on (default 127.0.0.1; 0.0.0.0 for the network)."), QStringLiteral("address"), QStringLiteral("127.0.0.1"));
    const QCommandLineOption control(QStringLiteral("control-port"), QStringLiteral("Loopback TCP port for control commands (0 picks a free one)."), QStringLiteral("port"));
    const QCommandLineOption udp(QStringLiteral("udp-port"), QStringLiteral("UDP port for discovery and picture answers (default 20001; 0 picks a free one)."), QStringLiteral("port"), QStringLiteral("20001"));
    const QCommandLineOption pictures(QStringLiteral("picture-port"), QStringLiteral("UDP port clients receive pictures on (default 20000)."), QStringLiteral("port"), QStringLiteral("20000"));
    const QCommandLineOption retry(QStringLiteral("udp-retry-ms"), QStringLiteral("Resend an unanswered picture chunk after this many ms (default 1000)."), QStringLiteral("ms"), QStringLiteral("1000"));
    const QCommandLineOption data(QStringLiteral("data-dir"), QStringLiteral("Folder for the server's files (alarm pictures); default a temporary folder."), QStringLiteral("dir"));
    const QCommandLineOption home(QStringLiteral("home"), QStringLiteral("House description (JSON); default the built-in demo home."), QStringLiteral("file"));
    const QCommandLineOption name(QStringLiteral("name"), QStringLiteral("Name given in discovery replies (default the host name)."), QStringLiteral("name"));
    const QCommandLineOption hostile(QStringLiteral("hostile"), QStringLiteral("Enable the \"hostile ...\" commands that send clients broken and malicious traffic (test use)."));
    parser.addOptions({port, listen, control, udp, pictures, retry, data, home, name, hostile});
    // parse() hands errors back, where process() would print them and end the program itself; that
    // lets main report them through fail(). In exchange the help option has to be handled by hand
    // below.
    if (!parser.parse(arguments)) {
        *error = parser.errorText();
        return false;
    }
    // Checked before any value is validated, so help is shown even next to a bad port.
    if (parser.isSet(QStringLiteral("help"))) {
        printLine(parser.helpText());
        printLine(ControlCommands::help());
        std::exit(0);
    }
    o.listenAddress = QHostAddress(parser.value(listen));
    // QHostAddress does not look up names: text that is not a numeric address gives a null address
    // and is refused here.
    if (o.listenAddress.isNull()) {
        *error = QStringLiteral("--listen needs an IP address");
        return false;
    }
    // The option has no default text, so its presence is what asks for the control port; 0 is a
    // valid value and could not serve as "not wanted".
    o.controlPortWanted = parser.isSet(control);
    bool retryOk = false;
    o.udpRetryMs = parser.value(retry).toInt(&retryOk);
    // The control port is parsed only if wanted, since its text is otherwise empty and would fail
    // as a number. A retry time of 0 is refused, unlike a port of 0.
    if (!parsePort(parser.value(port), &o.port) || !parsePort(parser.value(udp), &o.udpPort)
        || !parsePort(parser.value(pictures), &o.picturePort)
        || (o.controlPortWanted && !parsePort(parser.value(control), &o.controlPort))
        || !retryOk || o.udpRetryMs <= 0) {
        *error = QStringLiteral("ports are 0 to 65535, the retry interval a positive number");
        return false;
    }
    o.dataDir = parser.value(data);
    o.homeFile = parser.value(home);
    o.hostile = parser.isSet(hostile);
    o.discoveryName = parser.isSet(name) ? parser.value(name) : QHostInfo::localHostName();
    return true;
}

// The level is clamped to the table before it is used as an index: 5 reads as entry 2, -1 as entry
// 0. The texts go in with one arg() call, so a "%3" inside a name or password is printed as it
// stands and not replaced.
void printCredentials(const House &house)
{
    static const char *levels[] = {"guest", "administrator", "protected administrator"};
    for (const User &u : house.users)
        printLine(QStringLiteral("user %1 / %2 (%3%4)").arg(u.name, u.password,
            QLatin1String(levels[qBound(0, u.level, 2)]), u.enabled ? QString() : QStringLiteral(", disabled")));
}

} // namespace

// Builds the server from the inside out: options, house, picture folder, service, network objects,
// then the ports. The objects are locals handed pointers to earlier ones; C++ destroys them in
// reverse order, so what is pointed to outlives its users. Keep the declaration order when adding
// one. A failed start returns 2.
int main(int argc, char **argv)
{
    // Pictures are drawn off screen; the server never opens a window.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The constructor picks the platform plugin, so the variable has to be set before it. A
    // platform already named in the environment is kept.
    QGuiApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("homesim"));

    Options options;
    QString error;
    if (!parseOptions(app.arguments(), options, &error))
        return fail(error);

    // A path starting with ":/" is a Qt resource, so the built-in house and a file on disk are
    // read by the same code.
    QFile homeFile(options.homeFile.isEmpty() ? QStringLiteral(":/homesim/demo-home.json") : options.homeFile);
    if (!homeFile.open(QIODevice::ReadOnly))
        return fail(QStringLiteral("cannot read %1").arg(homeFile.fileName()));
    House house;
    const LoadResult loaded = loadHouse(homeFile.readAll(), house);
    if (!loaded.ok)
        return fail(QStringLiteral("%1: %2").arg(homeFile.fileName(), loaded.error));

    // QTemporaryDir deletes its folder when destroyed. Held at this scope, it lasts until main
    // returns; inside the if block the folder would vanish before the first picture is drawn. A
    // folder given with --data-dir is not removed.
    std::unique_ptr<QTemporaryDir> temporaryData;
    if (options.dataDir.isEmpty()) {
        temporaryData = std::make_unique<QTemporaryDir>();
        if (!temporaryData->isValid())
            return fail(QStringLiteral("cannot create a temporary data folder"));
        options.dataDir = temporaryData->path();
    }
    SnapshotStore snapshots(options.dataDir);
    if (!snapshots.prepare(&error))
        return fail(error);

    // The house is moved into the service, so from here on it is read through service.house() and
    // not through the local variable.
    HouseService service(std::move(house), &snapshots);
    const int pictures = service.drawRecordedAlarmPictures();

    HomeServer server(&service);
    PictureCourier courier({QHostAddress::AnyIPv4, options.udpPort, options.picturePort,
                            options.discoveryName, options.udpRetryMs, 5});
    ControlCommands commands(&service, &server, &courier);
    ControlConsole console(&commands);
    // The "# " prefix sets activity lines apart from the other output. The connections are made
    // before any port opens, so what the objects report while starting is printed too.
    const auto printActivity = [](const QString &line) { printLine(QStringLiteral("# ") + line); };
    QObject::connect(&service, &HouseService::activity, printActivity);
    QObject::connect(&server, &HomeServer::activity, printActivity);
    QObject::connect(&courier, &PictureCourier::activity, printActivity);
    // Queued, so the command that asked to quit finishes first. It also covers a request made
    // before exec() runs, when a direct quit() would have no effect.
    QObject::connect(&commands, &ControlCommands::quitRequested, &app, &QCoreApplication::quit, Qt::QueuedConnection);
    std::unique_ptr<Hostile> hostile;
    if (options.hostile) {
        hostile = std::make_unique<Hostile>(&service, &server, options.picturePort);
        QObject::connect(hostile.get(), &Hostile::activity, printActivity);
        // The handler refers to the local pointer, so it may be called only while main is still
        // running. Without the option no handler is set here.
        commands.setHostileCommands([&hostile](const QStringList &words) { return hostile->execute(words); });
    }

    // The client port opens last, when pictures and control are already up. Any failure ends the
    // start, and the message names the port asked for.
    if (!courier.start(&error))
        return fail(QStringLiteral("UDP port %1: %2").arg(options.udpPort).arg(error));
    if (options.controlPortWanted && !console.listen(options.controlPort, &error))
        return fail(QStringLiteral("control port %1: %2").arg(options.controlPort).arg(error));
    if (!server.listen(options.listenAddress, options.port, &error))
        return fail(QStringLiteral("TCP port %1: %2").arg(options.port).arg(error));
    console.watchStandardInput();

    printLine(QStringLiteral("homesim: %1").arg(service.house().version));
    printLine(QStringLiteral("pictures %1 (%2 alarm snapshots)").arg(snapshots.folderPath()).arg(pictures));
    printCredentials(service.house());
    // The ports are asked of the objects and not taken from the options, because a requested 0 has
    // been replaced by the port actually opened. The "listening" line comes last, so a script that
    // waits for it has the other ports already.
    printLine(QStringLiteral("udp %1").arg(courier.port()));
    if (options.controlPortWanted)
        printLine(QStringLiteral("control %1").arg(console.port()));
    printLine(QStringLiteral("listening %1").arg(server.port()));
    return app.exec();
}
