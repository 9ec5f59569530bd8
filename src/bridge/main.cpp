// zemra-bridge: signs in to the home server as the client does and keeps the
// whole house on an MQTT broker for Home Assistant, taking its commands back.
// Runs until SIGTERM or SIGINT (exit 0); bad settings end it with 2 and a
// refused login with 3, each with one line on the standard error.
#include "bridge/BridgeService.h"
#include "bridge/BridgeSettings.h"
#include "bridge/ExitCodes.h"
#include "bridge/StopSignals.h"
#include "runtime/Logging.h"
#include "runtime/Release.h"
#include "secret/Passwords.h"

#include <QCoreApplication>
#include <QFile>
#include <QTextStream>

#include <cstdio>

using namespace home::bridge;

namespace {

// Returns the code it was given, so that main can report and leave in one statement.
int fail(int code, const QString &line)
{
    std::fprintf(stderr, "zemra-bridge: %s\n", qPrintable(line));
    return code;
}

// Reads one line of at most 1024 bytes; a line end that was read stays in the result. An input
// that cannot be opened gives an empty text.
QString readStandardInput()
{
    QFile in;
    if (!in.open(stdin, QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(in.readLine(1024));
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("zemra-bridge"));
    QCoreApplication::setApplicationVersion(QLatin1String(home::release::kVersion));

    const home::PasswordProtector &protector = home::passwordProtector();
    const SettingsLoader loader(protector);
    // The reader is passed as a function, so standard input is touched only if the loader calls
    // it.
    const SettingsLoader::Result loaded = loader.load(app.arguments(), readStandardInput);
    // Help and version are answered before the settings are looked at, so they work even when no
    // settings could be loaded.
    if (loaded.help) {
        std::fputs(qPrintable(loaded.helpText), stdout);
        return ExitStopped;
    }
    if (loaded.version) {
        std::printf("zemra-bridge %s (%s)\n", home::release::kVersion, home::release::kDate);
        return ExitStopped;
    }
    if (!loaded.settings)
        return fail(ExitBadSettings, loaded.error);
    const BridgeSettings &settings = *loaded.settings;
    if (settings.verbose)
        home::enableVerboseLogging();

    // Saving ends the run: the settings are written and no service is started.
    if (loaded.save) {
        QString error;
        if (!loader.save(loaded.configPath, settings, &error))
            return fail(ExitBadSettings, error);
        std::printf("zemra-bridge: settings written to %s\n", qPrintable(loaded.configPath));
        return ExitStopped;
    }
    // A failed rewrite is only a warning; the bridge goes on with the settings already loaded.
    if (!loaded.clearPasswordKeys.isEmpty() && !loader.protectClearPasswords(loaded.configPath, loaded.clearPasswordKeys))
        qWarning().noquote() << "zemra-bridge: passwords stand in the clear in" << loaded.configPath
                             << "and it cannot be rewritten; run zemra-bridge --save as the bridge's user";

    BridgeService service(settings);
    // Declared after the service, so it is destroyed first and no stop request reaches a service
    // that is gone. A signal that comes before exec() waits in the socket until the loop runs.
    StopSignals stopSignals;
    QObject::connect(&stopSignals, &StopSignals::stopRequested, &service, [&service] { service.stop(ExitStopped); });
    // Queued because exit() does nothing before exec() has started: a service that finishes during
    // start() still ends the loop once it runs.
    QObject::connect(&service, &BridgeService::finished, &app, &QCoreApplication::exit, Qt::QueuedConnection);
    QString error;
    if (!service.start(&error))
        return fail(ExitBadSettings, error);
    const int code = app.exec();
    // Only a refused login gets its line here; other codes are returned without one.
    if (code == ExitLoginRefused)
        return fail(code, QStringLiteral("the home server refused the login of %1").arg(settings.serverUser));
    return code;
}
