#pragma once
// The bridge's settings: the file bridge.ini (INI format) and the command
// line, whose options override the file.
//
//   [server]  address=host[:port]  user=  password=  picture_port=20000
//   [broker]  url=mqtt://[user@]host[:port] | mqtts://...  user=  password=  ca_file=  client_id=
//   [homeassistant]  discovery_prefix=homeassistant  base_topic=zemra  house_name=Home
//                    arm_needs_code=false  code_user=
//   [bridge]  data_dir=
//
// Passwords are kept protected the way the client keeps its remembered
// login (PasswordProtector); a password written in the clear is taken and
// rewritten protected. On the command line passwords come only from files
// (--server-password-file, --broker-password-file; "-" reads the standard
// input), never as arguments, which every user of the machine could read.
#include "settings/PasswordProtector.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace home::bridge {

struct BridgeSettings
{
    QString serverHost;
    quint16 serverPort = 11000;
    QString serverUser;
    QString serverPassword;
    // Where the server pushes alarm pictures (UDP).
    quint16 picturePort = 20000;

    QString brokerUrl = QStringLiteral("mqtt://localhost:1883");
    QString brokerUser;
    QString brokerPassword;
    QString brokerCaFile;
    QString clientId = QStringLiteral("zemra-bridge");

    QString discoveryPrefix = QStringLiteral("homeassistant");
    QString baseTopic = QStringLiteral("zemra");
    QString houseName = QStringLiteral("Home");
    bool armNeedsCode = false;
    QString codeUser;

    // Downloaded alarm pictures pass through here.
    QString dataDir;
    bool verbose = false;
};

class SettingsLoader
{
public:
    struct Result
    {
        std::optional<BridgeSettings> settings;
        QString error;      // one line, for the standard error
        bool help = false;
        bool version = false;
        // --save: write the settings (passwords protected) and end.
        bool save = false;
        QString configPath;
        // Passwords that stand in the file in the clear.
        QStringList clearPasswordKeys;
        QString helpText;
    };

    explicit SettingsLoader(const PasswordProtector &protector);

    // `arguments` with the program name first. `readStandardInput` gives the
    // text of a password file named "-".
    Result load(const QStringList &arguments, const std::function<QString()> &readStandardInput = {}) const;

    // Writes `settings` into the INI file, passwords protected, readable by
    // the owner only. False with `error` when it cannot be written.
    bool save(const QString &path, const BridgeSettings &settings, QString *error) const;
    // Rewrites the passwords named in `keys` protected; false when the file
    // cannot be written.
    bool protectClearPasswords(const QString &path, const QStringList &keys) const;

    static QString defaultConfigPath();
    static QString defaultDataDir();

private:
    const PasswordProtector &m_protector;
};

} // namespace home::bridge
