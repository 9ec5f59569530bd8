/*
 * Turns the command line and the INI file into one checked set of settings, and writes such a set
 * back with its passwords protected. load() takes each value from its option, else from the file,
 * else from a default, and stops at the first one that does not hold. Passwords pass through the
 * protector in both directions, and load() notes the keys whose values stood in the clear. Those
 * keys are what protectClearPasswords() takes to rewrite just these entries, while save() writes
 * the whole set.
 */
#include "bridge/BridgeSettings.h"

#include "bridge/TopicLayout.h"
#include "link/ServerAddress.h"

#include <QCommandLineParser>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QUrl>

namespace home::bridge {

namespace {

// Longest texts the login message holds (its fields end with a zero).
constexpr int kMaxServerUserBytes = 20;
constexpr int kMaxServerPasswordBytes = 22;
// Bounds the read when a large file is named by mistake. A first line longer than this is cut at
// the limit; standard input is not bounded here.
constexpr int kMaxPasswordFileBytes = 1024;

// Used for reading and for writing, and handed out in clearPasswordKeys, so both directions meet
// the same entry.
constexpr char kServerPasswordKey[] = "server/password";
constexpr char kBrokerPasswordKey[] = "broker/password";

// A value as text; QSettings reads a text with commas as a list.
QString text(const QSettings &file, const char *key, const QString &fallback = {})
{
    const QVariant value = file.value(QLatin1String(key));
    // The fallback stands in for a missing key, not for an empty value: "house_name=" gives an
    // empty text, which load() then refuses.
    if (!value.isValid())
        return fallback;
    if (value.metaType().id() == QMetaType::QStringList)
        return value.toStringList().join(QStringLiteral(", "));
    return value.toString();
}

// Nothing for other words, the empty text included, so that load() can refuse a typing error
// instead of reading it as false.
std::optional<bool> yesNo(const QString &value)
{
    const QString v = value.trimmed().toLower();
    if (v == QLatin1String("true") || v == QLatin1String("yes") || v == QLatin1String("on") || v == QLatin1String("1"))
        return true;
    if (v == QLatin1String("false") || v == QLatin1String("no") || v == QLatin1String("off") || v == QLatin1String("0"))
        return false;
    return std::nullopt;
}

std::optional<quint16> port(const QString &value, bool zeroAllowed)
{
    bool ok = false;
    const uint number = value.trimmed().toUInt(&ok);
    // The range is checked on the wider type, before the cast: 65536 would otherwise wrap to 0.
    // Zero passes where the caller allows it, as load() does for the picture port.
    if (!ok || number > 65535 || (number == 0 && !zeroAllowed))
        return std::nullopt;
    return static_cast<quint16>(number);
}

// Finds line breaks, tabs and the like. An empty text has none, so callers test for emptiness
// themselves.
bool hasControlCharacter(const QString &value)
{
    return std::any_of(value.cbegin(), value.cend(), [](QChar c) { return c.unicode() < 0x20 || c.unicode() == 0x7f; });
}

// The first line of a password file.
std::optional<QString> readPasswordFile(const QString &path, const std::function<QString()> &readStandardInput)
{
    // Nothing means that the file could not be read or that "-" was given without a reader. An
    // empty file is no failure: it gives an empty password.
    QString content;
    if (path == QLatin1String("-")) {
        if (!readStandardInput)
            return std::nullopt;
        content = readStandardInput();
    } else {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return std::nullopt;
        content = QString::fromUtf8(file.read(kMaxPasswordFileBytes));
    }
    // Just the line end is removed, since spaces may belong to the password. From "secret\r\n" the
    // cut at the line feed leaves "secret\r", and the chop then leaves "secret".
    const qsizetype end = content.indexOf(QLatin1Char('\n'));
    QString line = end < 0 ? content : content.left(end);
    if (line.endsWith(QLatin1Char('\r')))
        line.chop(1);
    return line;
}

} // namespace

SettingsLoader::SettingsLoader(const PasswordProtector &protector)
    : m_protector(protector)
{
}

QString SettingsLoader::defaultConfigPath()
{
    // A relative name, so it is looked for in the working directory.
    return QStringLiteral("bridge.ini");
}

QString SettingsLoader::defaultDataDir()
{
    // Where the platform names no data location, the folder goes directly into the home directory.
    const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    return QDir(data.isEmpty() ? QDir::homePath() : data).filePath(QStringLiteral("zemra-bridge"));
}

// The outcome is read from the result: `settings` is filled at the very end, so after a failure it
// is empty and `error` says why. Help and version leave both empty. The file is read here but not
// changed; saving and protecting are left to the caller.
SettingsLoader::Result SettingsLoader::load(const QStringList &arguments,
                                            const std::function<QString()> &readStandardInput) const
{
    Result result;
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Signs in to the home server as the Zemra client does and publishes the whole house to an MQTT broker\n"
        "with Home Assistant discovery, taking the commands back. Options override bridge.ini."));
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")}, QStringLiteral("Show this help and end."));
    const QCommandLineOption version(QStringLiteral("version"), QStringLiteral("Show the version and end."));
    const QCommandLineOption config({QStringLiteral("c"), QStringLiteral("config")},
                                    QStringLiteral("The settings file (default ./bridge.ini)."), QStringLiteral("file"));
    const QCommandLineOption server(QStringLiteral("server"), QStringLiteral("The home server, host[:port] (port 11000 if none)."),
                                    QStringLiteral("address"));
    const QCommandLineOption user(QStringLiteral("user"), QStringLiteral("The user the bridge signs in as."),
                                  QStringLiteral("name"));
    const QCommandLineOption serverPasswordFile(
        QStringLiteral("server-password-file"),
        QStringLiteral("Read the home server password from the first line of this file (\"-\": standard input)."),
        QStringLiteral("file"));
    const QCommandLineOption broker(QStringLiteral("broker"),
                                    QStringLiteral("The broker, mqtt://[user@]host[:port] or mqtts://... (TLS)."),
                                    QStringLiteral("url"));
    const QCommandLineOption brokerUser(QStringLiteral("broker-user"), QStringLiteral("The broker user."),
                                        QStringLiteral("name"));
    const QCommandLineOption brokerPasswordFile(
        QStringLiteral("broker-password-file"),
        QStringLiteral("Read the broker password from the first line of this file (\"-\": standard input)."),
        QStringLiteral("file"));
    const QCommandLineOption caFile(QStringLiteral("ca-file"),
                                    QStringLiteral("Certificate authorities for the broker's TLS certificate (PEM)."),
                                    QStringLiteral("file"));
    const QCommandLineOption clientId(QStringLiteral("client-id"), QStringLiteral("The MQTT client id (default zemra-bridge)."),
                                      QStringLiteral("id"));
    const QCommandLineOption prefix(QStringLiteral("discovery-prefix"),
                                    QStringLiteral("Home Assistant's discovery prefix (default homeassistant)."),
                                    QStringLiteral("prefix"));
    const QCommandLineOption base(QStringLiteral("base-topic"),
                                  QStringLiteral("The topic the house is published under (default zemra)."),
                                  QStringLiteral("topic"));
    const QCommandLineOption armCode(QStringLiteral("arm-needs-code"),
                                     QStringLiteral("Arming asks for a code too (disarming always does)."));
    const QCommandLineOption dataDir(QStringLiteral("data-dir"),
                                     QStringLiteral("Where alarm pictures pass through (default ~/.local/share/zemra-bridge)."),
                                     QStringLiteral("dir"));
    const QCommandLineOption save(QStringLiteral("save"),
                                  QStringLiteral("Write the settings into the settings file, passwords protected, and end."));
    const QCommandLineOption verbose(QStringLiteral("verbose"),
                                     QStringLiteral("Write what the link, the dispatch and the bridge do to the standard error."));
    parser.addOptions({help, version, config, server, user, serverPasswordFile, broker, brokerUser, brokerPasswordFile,
                       caFile, clientId, prefix, base, armCode, dataDir, save, verbose});
    // Built before parsing, so the caller has the help at hand after a usage error too. It must
    // follow addOptions(), as it lists the options known by then.
    result.helpText = parser.helpText()
                      + QStringLiteral("\nExit codes: 0 stopped, 1 failure, 2 bad settings or usage, 3 login refused by the home server.\n");
    // parse() reports an error back, where process() would print it and end the program.
    if (!parser.parse(arguments)) {
        result.error = parser.errorText();
        return result;
    }
    if (!parser.positionalArguments().isEmpty()) {
        result.error = QStringLiteral("unexpected argument \"%1\"").arg(parser.positionalArguments().first());
        return result;
    }
    // Answered before the settings file is opened, so a missing or broken file does not stand in
    // the way of the help.
    result.help = parser.isSet(help);
    result.version = parser.isSet(version);
    if (result.help || result.version)
        return result;
    result.save = parser.isSet(save);

    result.configPath = parser.isSet(config) ? parser.value(config) : defaultConfigPath();
    // A missing file is an error just when it was named and is to be read. The default file may be
    // absent, with the values coming from options, and --save may name a file that it is about to
    // create.
    if (parser.isSet(config) && !result.save && !QFileInfo::exists(result.configPath)) {
        result.error = QStringLiteral("no settings file %1").arg(result.configPath);
        return result;
    }
    // A file that does not exist is no error to QSettings: it holds no keys, and the fallbacks
    // apply.
    QSettings file(result.configPath, QSettings::IniFormat);
    if (file.status() != QSettings::NoError) {
        result.error = QStringLiteral("%1 cannot be read as a settings file").arg(result.configPath);
        return result;
    }

    BridgeSettings s;
    // An option that is given wins even with an empty value, which then has to pass the same
    // checks as one from the file.
    const auto option = [&parser](const QCommandLineOption &o, const QString &fromFile) {
        return parser.isSet(o) ? parser.value(o) : fromFile;
    };
    const auto fail = [&result](const QString &why) {
        result.error = why;
        return result;
    };

    // ---- the home server ----
    const QString address = option(server, text(file, "server/address")).trimmed();
    if (address.isEmpty())
        return fail(QStringLiteral("no home server address (--server or [server] address)"));
    const ServerAddress parsed = ServerAddress::parse(address);
    // One colon without a port, as in "house:abc", is a mistyped port. Several colons are let
    // through, since a bare IPv6 address such as ::1 has them.
    if (parsed.host.isEmpty() || parsed.host.contains(QLatin1Char(' ')) || hasControlCharacter(parsed.host)
        || (!parsed.port && address.count(QLatin1Char(':')) == 1))
        return fail(QStringLiteral("the home server address \"%1\" is not host[:port]").arg(address));
    s.serverHost = parsed.host;
    // Without a port in the address the default of BridgeSettings stays.
    s.serverPort = parsed.port.value_or(s.serverPort);
    s.serverUser = option(user, text(file, "server/user"));
    // Counted in UTF-8 bytes, not in letters: a name of eleven "ë" takes 22 bytes and is refused.
    if (s.serverUser.isEmpty() || s.serverUser.toUtf8().size() > kMaxServerUserBytes || hasControlCharacter(s.serverUser))
        return fail(QStringLiteral("the home server user must be 1 to %1 bytes (--user or [server] user)").arg(kMaxServerUserBytes));
    const QString picturePort = text(file, "server/picture_port", QString::number(s.picturePort));
    // This port may be 0, and it has no command line option, like the house name and the code
    // user.
    const std::optional<quint16> pictures = port(picturePort, true);
    if (!pictures)
        return fail(QStringLiteral("[server] picture_port \"%1\" is no port").arg(picturePort));
    s.picturePort = *pictures;

    // ---- passwords: a file named on the command line, else the settings file ----
    const auto password = [&](const QCommandLineOption &fileOption, const char *key, const char *what,
                              QString *out) -> bool {
        // A password file outranks the stored value, which is then not even opened. That is how a
        // password protected under another key can be replaced: name a password file and add
        // --save.
        if (parser.isSet(fileOption)) {
            const std::optional<QString> read = readPasswordFile(parser.value(fileOption), readStandardInput);
            if (!read) {
                result.error = QStringLiteral("the %1 password file %2 cannot be read").arg(QLatin1String(what), parser.value(fileOption));
                return false;
            }
            *out = *read;
            return true;
        }
        const QString stored = text(file, key);
        const QString revealed = m_protector.reveal(stored);
        // An empty result for a value that is not empty means that it could not be opened. An
        // empty or missing entry is no error here; it gives an empty password.
        if (!stored.isEmpty() && revealed.isEmpty()) {
            result.error = QStringLiteral("the %1 password in %2 cannot be opened (protected under another key); "
                                          "store it again with --save")
                               .arg(QLatin1String(what), result.configPath);
            return false;
        }
        // A protected value never opens to itself: this one is in the clear.
        if (!stored.isEmpty() && revealed == stored)
            result.clearPasswordKeys << QLatin1String(key);
        *out = revealed;
        return true;
    };
    // The lambda has already put its reason into `result.error`, so the result is returned as it
    // is.
    if (!password(serverPasswordFile, kServerPasswordKey, "home server", &s.serverPassword))
        return result;
    // Just the length is checked, again in UTF-8 bytes; an empty password passes and is left for
    // the server to judge.
    if (s.serverPassword.toUtf8().size() > kMaxServerPasswordBytes)
        return fail(QStringLiteral("the home server password is longer than %1 bytes").arg(kMaxServerPasswordBytes));

    // ---- the broker ----
    s.brokerUrl = option(broker, text(file, "broker/url", s.brokerUrl)).trimmed();
    // Strict mode turns a malformed URL down, where the default mode would try to mend it.
    const QUrl url(s.brokerUrl, QUrl::StrictMode);
    if (!url.isValid() || (url.scheme() != QLatin1String("mqtt") && url.scheme() != QLatin1String("mqtts"))
        || url.host().isEmpty() || url.port() == 0 || (!url.path().isEmpty() && url.path() != QLatin1String("/")))
        return fail(QStringLiteral("the broker \"%1\" is not mqtt://[user@]host[:port] or mqtts://...").arg(s.brokerUrl));
    // save() writes the URL as it stands, so a password inside it would land in the file
    // unprotected.
    if (!url.password().isEmpty())
        return fail(QStringLiteral("the broker's password does not belong in its URL: use --broker-password-file or [broker] password"));
    // The order is --broker-user, then the file's entry, then the user in the URL.
    s.brokerUser = option(brokerUser, text(file, "broker/user", url.userName()));
    if (!password(brokerPasswordFile, kBrokerPasswordKey, "broker", &s.brokerPassword))
        return result;
    s.brokerCaFile = option(caFile, text(file, "broker/ca_file"));
    // Checked here so that a wrong path is reported as a settings error and not later as a failing
    // TLS connection.
    if (!s.brokerCaFile.isEmpty() && !QFileInfo(s.brokerCaFile).isReadable())
        return fail(QStringLiteral("the CA file %1 cannot be read").arg(s.brokerCaFile));
    s.clientId = option(clientId, text(file, "broker/client_id", s.clientId));
    if (s.clientId.isEmpty() || s.clientId.size() > 64 || hasControlCharacter(s.clientId))
        return fail(QStringLiteral("the MQTT client id must be 1 to 64 printable characters"));

    // ---- Home Assistant ----
    s.discoveryPrefix = option(prefix, text(file, "homeassistant/discovery_prefix", s.discoveryPrefix));
    s.baseTopic = option(base, text(file, "homeassistant/base_topic", s.baseTopic));
    if (!TopicLayout::isValidPrefix(s.discoveryPrefix))
        return fail(QStringLiteral("the discovery prefix \"%1\" is no topic prefix").arg(s.discoveryPrefix));
    if (!TopicLayout::isValidPrefix(s.baseTopic))
        return fail(QStringLiteral("the base topic \"%1\" is no topic prefix").arg(s.baseTopic));
    // Both become roots in the same TopicLayout; with equal texts the house's own topics and the
    // discovery topics would share one root.
    if (s.baseTopic == s.discoveryPrefix)
        return fail(QStringLiteral("the base topic and the discovery prefix must differ"));
    s.houseName = text(file, "homeassistant/house_name", s.houseName).trimmed();
    if (s.houseName.isEmpty() || hasControlCharacter(s.houseName))
        return fail(QStringLiteral("[homeassistant] house_name must be a name"));
    const std::optional<bool> armNeedsCode = yesNo(text(file, "homeassistant/arm_needs_code", QStringLiteral("false")));
    if (!armNeedsCode)
        return fail(QStringLiteral("[homeassistant] arm_needs_code is true or false"));
    // The option can switch this on but not off: a true in the file holds without it. The file's
    // value is checked first, so a bad one is refused even when the option is given.
    s.armNeedsCode = parser.isSet(armCode) || *armNeedsCode;
    s.codeUser = text(file, "homeassistant/code_user");

    s.dataDir = option(dataDir, text(file, "bridge/data_dir", defaultDataDir()));
    // The default folder replaces a missing entry; "data_dir=" with nothing after it ends up here.
    if (s.dataDir.isEmpty())
        return fail(QStringLiteral("the data folder must be named"));
    s.verbose = parser.isSet(verbose);
    // Set after the last check, so that the caller never receives settings that were checked
    // halfway.
    result.settings = s;
    return result;
}

bool SettingsLoader::save(const QString &path, const BridgeSettings &s, QString *error) const
{
    // Both passwords are protected before the file is opened, so a failure leaves the old file
    // untouched. An empty password may come back empty; for a set one, an empty result means
    // failure and must not be stored, as the password would be lost.
    const QString protectedServer = m_protector.protect(s.serverPassword);
    const QString protectedBroker = m_protector.protect(s.brokerPassword);
    if ((!s.serverPassword.isEmpty() && protectedServer.isEmpty())
        || (!s.brokerPassword.isEmpty() && protectedBroker.isEmpty())) {
        *error = QStringLiteral("the passwords cannot be protected (no key for them)");
        return false;
    }
    {
        QSettings file(path, QSettings::IniFormat);
        // The default port is left out: a server on 11000 is written as the bare host, and load()
        // fills the port in again.
        file.setValue(QStringLiteral("server/address"),
                      s.serverPort == 11000 ? s.serverHost : ServerAddress{s.serverHost, s.serverPort}.text(s.serverPort));
        file.setValue(QStringLiteral("server/user"), s.serverUser);
        file.setValue(QLatin1String(kServerPasswordKey), protectedServer);
        file.setValue(QStringLiteral("server/picture_port"), s.picturePort);
        file.setValue(QStringLiteral("broker/url"), s.brokerUrl);
        file.setValue(QStringLiteral("broker/user"), s.brokerUser);
        file.setValue(QLatin1String(kBrokerPasswordKey), protectedBroker);
        file.setValue(QStringLiteral("broker/ca_file"), s.brokerCaFile);
        file.setValue(QStringLiteral("broker/client_id"), s.clientId);
        file.setValue(QStringLiteral("homeassistant/discovery_prefix"), s.discoveryPrefix);
        file.setValue(QStringLiteral("homeassistant/base_topic"), s.baseTopic);
        file.setValue(QStringLiteral("homeassistant/house_name"), s.houseName);
        file.setValue(QStringLiteral("homeassistant/arm_needs_code"), s.armNeedsCode);
        file.setValue(QStringLiteral("homeassistant/code_user"), s.codeUser);
        // `verbose` is not written: it holds for a single run and comes from its option alone.
        file.setValue(QStringLiteral("bridge/data_dir"), s.dataDir);
        // setValue() changes just the copy in memory. Without the sync the status would not yet
        // tell whether the file could be written.
        file.sync();
        if (file.status() != QSettings::NoError) {
            *error = QStringLiteral("%1 cannot be written").arg(path);
            return false;
        }
    }
    // Done after the last write, when the file surely exists and the QSettings above is gone. The
    // result is not looked at: settings that were written count as saved.
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
    return true;
}

bool SettingsLoader::protectClearPasswords(const QString &path, const QStringList &keys) const
{
    // Nothing to protect counts as success, and the file is not touched.
    if (keys.isEmpty())
        return true;
    // Also false for a file that does not exist, so none is created here.
    if (!QFileInfo(path).isWritable())
        return false;
    QSettings file(path, QSettings::IniFormat);
    for (const QString &key : keys) {
        // The temporary from toLatin1() lives until the end of the statement, long enough for
        // text() to use its pointer.
        const QString plain = text(file, key.toLatin1().constData());
        const QString protectedValue = m_protector.protect(plain);
        // The clear value stays in place when it cannot be protected. Entries replaced earlier in
        // the loop are still written when `file` goes out of scope; each is complete by itself, so
        // a mix of protected and clear passwords loads as before.
        if (protectedValue.isEmpty())
            return false;
        file.setValue(key, protectedValue);
    }
    file.sync();
    // Tightened even if the write failed, since a clear password may still be in the file.
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
    return file.status() == QSettings::NoError;
}

} // namespace home::bridge
