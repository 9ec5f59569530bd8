// The bridge's settings: bridge.ini and the command line over it, the
// passwords protected as the client keeps its remembered login (taken from
// files on the command line, never as arguments), and one line saying what is
// wrong with settings the bridge cannot run with.
#include "TestCases.h"

#include "bridge/BridgeSettings.h"

#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>

using home::bridge::BridgeSettings;
using home::bridge::SettingsLoader;

namespace {

using testcases::PrintTo;

// Seals a password reversibly; a value without the seal is plain text, as
// the real protector reads older files.
class SealingProtector : public home::PasswordProtector
{
public:
    QString protect(const QString &plain) const override
    {
        return plain.isEmpty() ? QString() : QStringLiteral("sealed:") + QString::fromLatin1(plain.toUtf8().toBase64());
    }
    QString reveal(const QString &stored) const override
    {
        if (!stored.startsWith(QLatin1String("sealed:")))
            return stored;
        const auto decoded = QByteArray::fromBase64Encoding(stored.mid(7).toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
        return decoded ? QString::fromUtf8(*decoded) : QString();
    }
};

class SettingsFixture
{
public:
    SettingsFixture() { path = dir.filePath(QStringLiteral("bridge.ini")); }

    void write(const QByteArray &ini)
    {
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(ini);
    }
    QString writeFile(const QString &name, const QByteArray &content) const
    {
        const QString file = dir.filePath(name);
        QFile out(file);
        out.open(QIODevice::WriteOnly);
        out.write(content);
        return file;
    }
    SettingsLoader::Result load(QStringList arguments, const std::function<QString()> &stdinText = {}) const
    {
        arguments.prepend(QStringLiteral("zemra-bridge"));
        if (!arguments.contains(QStringLiteral("--config")))
            arguments << QStringLiteral("--config") << path;
        return SettingsLoader(protector).load(arguments, stdinText);
    }

    QTemporaryDir dir;
    QString path;
    SealingProtector protector;
};

const QByteArray kMinimal = "[server]\naddress=10.0.0.2\nuser=root\npassword=sealed:cm9vdHB3\n";

struct SettingsCase
{
    const char *name;
    QByteArray ini;
    QStringList arguments;
    // Empty when the settings must load; else a part of the error line.
    const char *error;
    std::function<void(const SettingsLoader::Result &, const SettingsFixture &)> check;
};

class BridgeSettingsLoading : public ::testing::TestWithParam<SettingsCase>
{
};

TEST_P(BridgeSettingsLoading, GivesTheSettingsOrSaysWhatIsWrong)
{
    const SettingsCase &c = GetParam();
    SettingsFixture f;
    f.write(c.ini);
    f.writeFile(QStringLiteral("server.pw"), "filepw\r\nmore");
    QStringList arguments;
    for (const QString &argument : c.arguments)
        arguments << QString(argument).replace(QLatin1String("@DIR@"), f.dir.path());
    const SettingsLoader::Result result = f.load(arguments, [] { return QStringLiteral("stdinpw\nsecond line"); });
    if (*c.error) {
        EXPECT_FALSE(result.settings.has_value());
        EXPECT_TRUE(result.error.contains(QString::fromUtf8(c.error))) << result.error.toStdString();
        EXPECT_FALSE(result.error.contains(QLatin1Char('\n')));
        return;
    }
    ASSERT_TRUE(result.settings.has_value()) << result.error.toStdString();
    if (c.check)
        c.check(result, f);
}

QStringList args(std::initializer_list<const char *> list)
{
    QStringList all;
    for (const char *a : list)
        all << QString::fromUtf8(a);
    return all;
}

INSTANTIATE_TEST_SUITE_P(
    Loaded, BridgeSettingsLoading,
    ::testing::Values(
        SettingsCase{"MinimalFile", kMinimal, {}, "",
                     [](const SettingsLoader::Result &r, const SettingsFixture &) {
                         const BridgeSettings &s = *r.settings;
                         EXPECT_EQ(s.serverHost, QStringLiteral("10.0.0.2"));
                         EXPECT_EQ(s.serverPort, 11000);
                         EXPECT_EQ(s.serverUser, QStringLiteral("root"));
                         EXPECT_EQ(s.serverPassword, QStringLiteral("rootpw"));
                         EXPECT_EQ(s.brokerUrl, QStringLiteral("mqtt://localhost:1883"));
                         EXPECT_EQ(s.baseTopic, QStringLiteral("zemra"));
                         EXPECT_EQ(s.discoveryPrefix, QStringLiteral("homeassistant"));
                         EXPECT_FALSE(s.armNeedsCode);
                         EXPECT_TRUE(r.clearPasswordKeys.isEmpty());
                     }},
        SettingsCase{"PortInTheAddress", "[server]\naddress=home.lan:12000\nuser=root\n", {}, "",
                     [](const SettingsLoader::Result &r, const SettingsFixture &) {
                         EXPECT_EQ(r.settings->serverHost, QStringLiteral("home.lan"));
                         EXPECT_EQ(r.settings->serverPort, 12000);
                     }},
        SettingsCase{"CommandLineOverTheFile", kMinimal + "[homeassistant]\nbase_topic=house\n",
                     args({"--server", "10.0.0.3:11001", "--user", "kid", "--base-topic", "home/zemra",
                           "--discovery-prefix", "ha", "--broker", "mqtts://ha@broker.lan:8883", "--arm-needs-code"}),
                     "",
                     [](const SettingsLoader::Result &r, const SettingsFixture &) {
                         const BridgeSettings &s = *r.settings;
                         EXPECT_EQ(s.serverHost, QStringLiteral("10.0.0.3"));
                         EXPECT_EQ(s.serverPort, 11001);
                         EXPECT_EQ(s.serverUser, QStringLiteral("kid"));
                         EXPECT_EQ(s.baseTopic, QStringLiteral("home/zemra"));
                         EXPECT_EQ(s.discoveryPrefix, QStringLiteral("ha"));
                         EXPECT_EQ(s.brokerUrl, QStringLiteral("mqtts://ha@broker.lan:8883"));
                         EXPECT_EQ(s.brokerUser, QStringLiteral("ha"));
                         EXPECT_TRUE(s.armNeedsCode);
                     }},
        SettingsCase{"PasswordInTheClearIsTakenAndNamed",
                     "[server]\naddress=10.0.0.2\nuser=root\npassword=rootpw\n[broker]\npassword=brokerpw\n", {}, "",
                     [](const SettingsLoader::Result &r, const SettingsFixture &) {
                         EXPECT_EQ(r.settings->serverPassword, QStringLiteral("rootpw"));
                         EXPECT_EQ(r.settings->brokerPassword, QStringLiteral("brokerpw"));
                         EXPECT_EQ(r.clearPasswordKeys, args({"server/password", "broker/password"}));
                     }},
        SettingsCase{"PasswordsFromFiles", kMinimal,
                     args({"--server-password-file", "@DIR@/server.pw", "--broker-password-file", "-"}), "",
                     [](const SettingsLoader::Result &r, const SettingsFixture &) {
                         EXPECT_EQ(r.settings->serverPassword, QStringLiteral("filepw"));
                         EXPECT_EQ(r.settings->brokerPassword, QStringLiteral("stdinpw"));
                     }},
        SettingsCase{"HouseNameWithComma", kMinimal + "[homeassistant]\nhouse_name=\"Home, sweet home\"\n", {}, "",
                     [](const SettingsLoader::Result &r, const SettingsFixture &) {
                         EXPECT_EQ(r.settings->houseName, QStringLiteral("Home, sweet home"));
                     }}),
    testcases::CaseName{});

INSTANTIATE_TEST_SUITE_P(
    Refused, BridgeSettingsLoading,
    ::testing::Values(
        SettingsCase{"NoAddress", "[server]\nuser=root\n", {}, "no home server address", {}},
        SettingsCase{"PortZero", "[server]\naddress=10.0.0.2:0\nuser=root\n", {}, "is not host[:port]", {}},
        SettingsCase{"PortNotANumber", "[server]\naddress=10.0.0.2:abc\nuser=root\n", {}, "is not host[:port]", {}},
        SettingsCase{"NoUser", "[server]\naddress=10.0.0.2\n", {}, "user must be 1 to 20 bytes", {}},
        SettingsCase{"UserTooLongForTheLogin", "[server]\naddress=10.0.0.2\nuser=abcdefghijklmnopqrstu\n", {},
                     "user must be 1 to 20 bytes", {}},
        SettingsCase{"PasswordThatCannotBeOpened", "[server]\naddress=10.0.0.2\nuser=root\npassword=sealed:%%%\n", {},
                     "cannot be opened", {}},
        SettingsCase{"PasswordFileMissing", kMinimal, args({"--server-password-file", "@DIR@/none"}), "cannot be read", {}},
        SettingsCase{"BrokerOfAnotherScheme", kMinimal + "[broker]\nurl=http://broker\n", {}, "is not mqtt://", {}},
        SettingsCase{"BrokerPasswordInTheUrl", kMinimal, args({"--broker", "mqtt://ha:secret@broker"}),
                     "does not belong in its URL", {}},
        SettingsCase{"BrokerWithoutHost", kMinimal, args({"--broker", "mqtt://:1883"}), "is not mqtt://", {}},
        SettingsCase{"CaFileMissing", kMinimal, args({"--ca-file", "@DIR@/none.pem"}), "CA file", {}},
        SettingsCase{"WildcardInTheBase", kMinimal, args({"--base-topic", "zemra/#"}), "no topic prefix", {}},
        SettingsCase{"EmptyLevelInThePrefix", kMinimal, args({"--discovery-prefix", "home//assistant"}),
                     "no topic prefix", {}},
        SettingsCase{"BaseAsThePrefix", kMinimal, args({"--base-topic", "homeassistant"}), "must differ", {}},
        SettingsCase{"ArmingNeitherTrueNorFalse", kMinimal + "[homeassistant]\narm_needs_code=maybe\n", {},
                     "arm_needs_code is true or false", {}},
        SettingsCase{"PasswordAsAnArgument", kMinimal, args({"--password", "rootpw"}), "Unknown option", {}},
        SettingsCase{"StrayArgument", kMinimal, args({"extra"}), "unexpected argument", {}},
        SettingsCase{"SettingsFileMissing", {}, args({"--config", "@DIR@/missing.ini"}), "no settings file", {}}),
    testcases::CaseName{});

TEST(BridgeSettings, HelpAndVersionNeedNoSettings)
{
    SettingsFixture f;
    const SettingsLoader::Result help = f.load({QStringLiteral("--help")});
    EXPECT_TRUE(help.help);
    EXPECT_TRUE(help.helpText.contains(QLatin1String("--broker-password-file")));
    EXPECT_TRUE(help.helpText.contains(QLatin1String("Exit codes")));
    EXPECT_TRUE(f.load({QStringLiteral("--version")}).version);
}

TEST(BridgeSettings, SavedSettingsKeepThePasswordsProtectedAndForTheOwnerOnly)
{
    SettingsFixture f;
    f.write(kMinimal);
    const QString pw = f.writeFile(QStringLiteral("broker.pw"), "brokerpw\n");
    const SettingsLoader::Result loaded =
        f.load({QStringLiteral("--broker-password-file"), pw, QStringLiteral("--server"), QStringLiteral("10.0.0.4:11002")});
    ASSERT_TRUE(loaded.settings);
    QString error;
    ASSERT_TRUE(SettingsLoader(f.protector).save(f.path, *loaded.settings, &error)) << error.toStdString();

    QFile file(f.path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray written = file.readAll();
    EXPECT_FALSE(written.contains("rootpw"));
    EXPECT_FALSE(written.contains("brokerpw"));
    EXPECT_EQ(QFile::permissions(f.path) & (QFile::ReadGroup | QFile::ReadOther | QFile::WriteGroup | QFile::WriteOther),
              QFile::Permissions());

    const SettingsLoader::Result again = f.load({});
    ASSERT_TRUE(again.settings);
    EXPECT_EQ(again.settings->serverHost, QStringLiteral("10.0.0.4"));
    EXPECT_EQ(again.settings->serverPort, 11002);
    EXPECT_EQ(again.settings->serverPassword, QStringLiteral("rootpw"));
    EXPECT_EQ(again.settings->brokerPassword, QStringLiteral("brokerpw"));
    EXPECT_TRUE(again.clearPasswordKeys.isEmpty());
}

TEST(BridgeSettings, PasswordsFoundInTheClearAreWrittenBackProtected)
{
    SettingsFixture f;
    f.write("[server]\naddress=10.0.0.2\nuser=root\npassword=rootpw\n");
    const SettingsLoader::Result first = f.load({});
    ASSERT_TRUE(first.settings);
    ASSERT_TRUE(SettingsLoader(f.protector).protectClearPasswords(f.path, first.clearPasswordKeys));
    QFile file(f.path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_FALSE(file.readAll().contains("rootpw"));
    const SettingsLoader::Result second = f.load({});
    ASSERT_TRUE(second.settings);
    EXPECT_EQ(second.settings->serverPassword, QStringLiteral("rootpw"));
    EXPECT_TRUE(second.clearPasswordKeys.isEmpty());
}

} // namespace
