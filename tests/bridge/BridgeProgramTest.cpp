// The zemra-bridge program as a service manager runs it: its help and
// version, one line on the standard error and exit code 2 for settings it
// cannot run with, 3 when the home server refuses the login, and a clean stop
// on SIGTERM that leaves the bridge offline on the broker. Its passwords are
// stored protected, and neither they nor a code ever reach its output.
#include "HomesimHarness.h"
#include "MqttBroker.h"
#include "TestCases.h"

#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

using testmqtt::MqttBroker;
using testmqtt::MqttProbe;

namespace {

using testcases::PrintTo;

// Ten seconds is the limit for the program to end and for expected messages or output to appear.
// It is only used up when something fails, since the waits return as soon as their condition
// holds.
constexpr int kWaitMs = 10000;

QString program()
{
    // HOME_PROGRAM_DIR has to be defined by the build as a string literal, as it is joined to the
    // program's name at compile time.
    return QStringLiteral(HOME_PROGRAM_DIR "/zemra-bridge");
}

// A scratch home: the password key is made in its own folder, never in a
// secret store of the machine.
class ProgramFixture
{
public:
    ProgramFixture()
    {
        // The environment starts out empty, so the program sees only the four variables set here
        // and nothing of the user who runs the tests. The configuration and data folders both lie
        // inside the scratch home and vanish with it.
        QProcessEnvironment env;
        env.insert(QStringLiteral("PATH"), QStringLiteral("/usr/bin:/bin"));
        env.insert(QStringLiteral("HOME"), home.path());
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
        env.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral("data")));
        process.setProcessEnvironment(env);
    }

    QString file(const QString &name, const QByteArray &content = {}) const
    {
        const QString path = home.filePath(name);
        // Null and empty are told apart: without content the file is not created and only its path
        // is returned, as the saving test needs, while "" would create an empty file.
        if (!content.isNull()) {
            QFile out(path);
            out.open(QIODevice::WriteOnly);
            out.write(content);
        }
        return path;
    }

    // Runs to its end; the exit code, or -1 when it did not end by itself.
    int run(const QStringList &arguments, const QByteArray &input = {})
    {
        process.start(program(), arguments);
        process.write(input);
        // Closing the input gives the program an end of file. Without it, a program that reads its
        // password from the standard input could wait for more until the time limit.
        process.closeWriteChannel();
        if (!process.waitForFinished(kWaitMs)) {
            // After the kill the process is waited for, so that it is really gone and the same
            // object can start another run.
            process.kill();
            process.waitForFinished();
            return -1;
        }
        out = QString::fromUtf8(process.readAllStandardOutput());
        err = QString::fromUtf8(process.readAllStandardError());
        // A crash gives -1 as well, which no expected code equals, so it cannot be taken for an
        // orderly exit with 0, 2 or 3.
        return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    }

    // Declared before the process, so it is destroyed after it: the folder is not removed while
    // the program may still be using it.
    QTemporaryDir home;
    QProcess process;
    QString out;
    QString err;
};

TEST(BridgeProgram, TellsItsVersionAndItsOptions)
{
    ProgramFixture f;
    EXPECT_EQ(f.run({QStringLiteral("--version")}), 0);
    EXPECT_TRUE(f.out.startsWith(QLatin1String("zemra-bridge V"))) << f.out.toStdString();
    EXPECT_EQ(f.run({QStringLiteral("--help")}), 0);
    for (const char *option : {"--config", "--server", "--user", "--server-password-file", "--broker",
                               "--broker-password-file", "--ca-file", "--discovery-prefix", "--base-topic", "--verbose"})
        EXPECT_TRUE(f.out.contains(QLatin1String(option))) << option;
}

struct BadSettingsCase
{
    const char *name;
    // May contain @HOME@ in place of the scratch home's path. The cases are built before any
    // fixture exists, so the test fills in the path itself.
    QStringList arguments;
    // A part of the message expected on the standard error, enough to show that the program
    // stopped for this reason and not for another.
    const char *says;
};

class BridgeProgramSettings : public ::testing::TestWithParam<BadSettingsCase>
{
};

TEST_P(BridgeProgramSettings, EndWithTwoAndOneLine)
{
    const BadSettingsCase &c = GetParam();
    ProgramFixture f;
    QStringList arguments;
    for (const QString &a : c.arguments)
        arguments << QString(a).replace(QLatin1String("@HOME@"), f.home.path());
    EXPECT_EQ(f.run(arguments), 2);
    EXPECT_TRUE(f.err.startsWith(QLatin1String("zemra-bridge: "))) << f.err.toStdString();
    EXPECT_TRUE(f.err.contains(QLatin1String(c.says))) << f.err.toStdString();
    // Exactly one line break means that the message stands alone, with no usage text or further
    // warnings, so it fits a service manager's log.
    EXPECT_EQ(f.err.count(QLatin1Char('\n')), 1) << f.err.toStdString();
}

// Each case is wrong in one way. The broker case, for instance, gives a server and a user as well,
// so that the missing address is not what gets reported. The last case also shows that a password
// cannot be given on the command line.
INSTANTIATE_TEST_SUITE_P(
    Refused, BridgeProgramSettings,
    ::testing::Values(
        BadSettingsCase{"NoSettingsFile", {QStringLiteral("--config"), QStringLiteral("@HOME@/none.ini")}, "no settings file"},
        BadSettingsCase{"NoServer", {QStringLiteral("--user"), QStringLiteral("root")}, "no home server address"},
        BadSettingsCase{"BrokerOfAnotherKind",
                        {QStringLiteral("--server"), QStringLiteral("127.0.0.1"), QStringLiteral("--user"),
                         QStringLiteral("root"), QStringLiteral("--broker"), QStringLiteral("ftp://broker")},
                        "is not mqtt://"},
        BadSettingsCase{"UnknownOption", {QStringLiteral("--password"), QStringLiteral("secret")}, "Unknown option"}),
    testcases::CaseName{});

TEST(BridgeProgram, ARefusedLoginEndsWithThree)
{
    homesim_test::HomesimProcess server;
    ASSERT_TRUE(server.start());
    ProgramFixture f;
    // The file ends in a line break, as an editor would leave it.
    const QString password = f.file(QStringLiteral("server.pw"), "not-the-password\n");
    // The test starts no broker and points the program at port 1. The refused login must end the
    // program with 3 whether or not the broker can be reached.
    EXPECT_EQ(f.run({QStringLiteral("--server"), QStringLiteral("127.0.0.1:%1").arg(server.port), QStringLiteral("--user"),
                     QStringLiteral("root"), QStringLiteral("--server-password-file"), password,
                     QStringLiteral("--broker"), QStringLiteral("mqtt://127.0.0.1:1")}),
              3);
    EXPECT_TRUE(f.err.contains(QLatin1String("zemra-bridge: the home server refused the login of root"))) << f.err.toStdString();
    EXPECT_FALSE(f.err.contains(QLatin1String("not-the-password")));
}

TEST(BridgeProgram, RunsAsAServiceWithItsPasswordsProtectedAndStopsCleanly)
{
    if (!MqttBroker::available())
        GTEST_SKIP() << "no mosquitto on this machine";
    // This broker asks for a login, so both the bridge and the probe have to sign in as ha.
    MqttBroker broker({{QStringLiteral("ha"), QStringLiteral("brokerpw")}});
    ASSERT_TRUE(broker.start()) << broker.errorString().toStdString();
    homesim_test::HomesimProcess server;
    ASSERT_TRUE(server.start());
    ProgramFixture f;

    // The settings as an installer writes them, passwords in the clear.
    const QString config = f.file(QStringLiteral("bridge.ini"),
                                  QStringLiteral("[server]\naddress=127.0.0.1:%1\nuser=root\npassword=rootpw\npicture_port=0\n"
                                                 "[broker]\nurl=mqtt://ha@127.0.0.1:%2\npassword=brokerpw\n")
                                      .arg(server.port)
                                      .arg(broker.securedPort())
                                      .toUtf8());
    MqttProbe probe(broker.securedPort(), {}, "ha", "brokerpw");
    ASSERT_TRUE(probe.connect());
    // Subscribed before the program starts, so the probe sees its messages from the first one on.
    ASSERT_TRUE(probe.subscribe("zemra/#"));

    f.process.start(program(), {QStringLiteral("--config"), config, QStringLiteral("--verbose")});
    ASSERT_TRUE(f.process.waitForStarted());
    // Searches all messages received so far and not just the latest, because other topics keep
    // arriving and may follow the one wanted.
    const auto online = [&probe](const QByteArray &topic) {
        return QTest::qWaitFor([&] {
            const auto messages = probe.messages();
            return std::any_of(messages.cbegin(), messages.cend(),
                               [&](const MqttProbe::Message &m) { return m.topic == topic && m.payload == "online"; });
        }, kWaitMs);
    };
    EXPECT_TRUE(online("zemra/status"));
    EXPECT_TRUE(online("zemra/link"));
    // A code on its way through the bridge.
    ASSERT_TRUE(probe.publish("zemra/alarm/indoor/set", R"({"action":"DISARM","code":"root:wrongcode"})"));
    // A refused code publishes nothing that could be waited for, so a fixed pause gives the bridge
    // time to handle it, and to log it, before it is stopped.
    QTest::qWait(200);

    // Stopped as the service manager does it.
    f.process.terminate();
    ASSERT_TRUE(f.process.waitForFinished(kWaitMs));
    EXPECT_EQ(f.process.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(f.process.exitCode(), 0);
    const auto status = probe.waitFor("zemra/status");
    ASSERT_TRUE(status);
    // The probe stays connected after the program has ended, so it can still receive the final
    // "offline". Waiting allows for the message being on its way when the process is already gone.
    EXPECT_TRUE(QTest::qWaitFor([&] {
        const auto messages = probe.messages();
        return !messages.isEmpty() && std::any_of(messages.cbegin(), messages.cend(), [](const MqttProbe::Message &m) {
            return m.topic == "zemra/status" && m.payload == "offline";
        });
    }, kWaitMs));

    // Nothing was read from the process before, so this holds the output of the whole run, from
    // both channels.
    const QByteArray output = f.process.readAllStandardOutput() + f.process.readAllStandardError();
    // Shows that there was output to search. With an empty one, the checks for secrets would pass
    // without meaning anything.
    EXPECT_TRUE(output.contains("zemra.bridge")) << "--verbose says what the bridge does";
    for (const char *secret : {"rootpw", "brokerpw", "wrongcode"})
        EXPECT_FALSE(output.contains(secret)) << secret << " in the output";

    // The passwords were protected in place, and the next start opens them.
    QFile file(config);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray stored = file.readAll();
    EXPECT_FALSE(stored.contains("rootpw"));
    EXPECT_FALSE(stored.contains("brokerpw"));
    // The mask leaves only the read permissions of the group and of others, and the result must be
    // empty: only the owner may read the settings.
    EXPECT_EQ(QFile::permissions(config) & (QFile::ReadOther | QFile::ReadGroup), QFile::Permissions());
}

TEST(BridgeProgram, SavedSettingsSignIn)
{
    homesim_test::HomesimProcess server;
    ASSERT_TRUE(server.start());
    ProgramFixture f;
    // Only the path is made here; the program has to create the file itself when it saves.
    const QString config = f.file(QStringLiteral("saved.ini"));
    // The password from the standard input, written protected.
    EXPECT_EQ(f.run({QStringLiteral("--config"), config, QStringLiteral("--save"), QStringLiteral("--server"),
                     QStringLiteral("127.0.0.1:%1").arg(server.port), QStringLiteral("--user"), QStringLiteral("root"),
                     QStringLiteral("--server-password-file"), QStringLiteral("-"), QStringLiteral("--broker"),
                     QStringLiteral("mqtt://127.0.0.1:1")},
                    "rootpw\n"),
              0)
        << f.err.toStdString();
    QFile file(config);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray stored = file.readAll();
    // The address stays readable, which shows that the settings were written and that the missing
    // password is not due to an empty file.
    EXPECT_TRUE(stored.contains("address=127.0.0.1:"));
    EXPECT_FALSE(stored.contains("rootpw"));

    // Started with it, the bridge signs in: the server logs the login.
    f.process.start(program(), {QStringLiteral("--config"), config});
    ASSERT_TRUE(f.process.waitForStarted());
    // No password is given to this second run, so signing in proves that the stored one can be
    // opened again. It has to use the same fixture, as the key lies in that scratch home. The
    // command is sent anew each time the condition is tried.
    EXPECT_TRUE(QTest::qWaitFor([&] {
        server.command(QStringLiteral("help"));
        return server.hasPrinted(QStringLiteral("root logged in from"));
    }, kWaitMs));
    f.process.terminate();
    ASSERT_TRUE(f.process.waitForFinished(kWaitMs));
    EXPECT_EQ(f.process.exitCode(), 0);
}

} // namespace
