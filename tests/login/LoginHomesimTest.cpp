// The sign-in window against the demo home server: typed credentials, a
// click on "Sign in", and the server's answer shown or accepted. Skipped
// while homesim is not built.
#include "LoginTestSupport.h"
#include "MyPushButton.h"
#include "main/SkinnedWindowHooks.h"
#include "login/LoginSet.h"

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QTest>
#include <QUdpSocket>

using namespace logintest;

namespace {

const QString kHomesim = QStringLiteral(HOME_BIN_DIR "/homesim");

// Binding to port 0 makes the system pick a free port. The probe closes on return so that homesim
// can bind the number, and nothing reserves it in between, so use it at once.
quint16 freeUdpPort()
{
    QUdpSocket probe;
    probe.bind(QHostAddress::LocalHost, 0);
    return probe.localPort();
}

// homesim on a free port, stopped with the test.
class Homesim
{
public:
    // Starts homesim and waits until it prints the port it chose. If it can't start, exits early
    // or stays silent for 10 seconds, port() remains 0, which callers must check before
    // connecting.
    explicit Homesim(quint16 picturePort)
    {
        m_process.setProgram(kHomesim);
        m_process.setArguments({QStringLiteral("--port"), QStringLiteral("0"), QStringLiteral("--udp-port"),
                                QString::number(freeUdpPort()), QStringLiteral("--picture-port"),
                                QString::number(picturePort), QStringLiteral("--data-dir"), m_data.path()});
        // Only the error output goes to the test's own; standard output stays readable here, as
        // the port is announced on it.
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_process.start();
        if (!m_process.waitForStarted(5000))
            return;
        QTest::qWaitFor(
            [this] {
                while (m_process.canReadLine() || m_process.waitForReadyRead(0)) {
                    const QString line = QString::fromUtf8(m_process.readLine()).trimmed();
                    // A line "listening 40123" gives 40123, the part after the first space.
                    if (line.startsWith(QStringLiteral("listening ")))
                        m_port = quint16(line.section(QLatin1Char(' '), 1).toUInt());
                }
                // Watching the process state too ends the wait at once when homesim exits without
                // announcing a port.
                return m_port != 0 || m_process.state() == QProcess::NotRunning;
            },
            10000);
    }
    // Asks homesim to quit and kills it if it hasn't ended after 3 seconds. The second wait
    // collects a killed process, so that it is gone before its data folder is removed.
    ~Homesim()
    {
        if (m_process.state() == QProcess::NotRunning)
            return;
        m_process.write("quit\n");
        if (!m_process.waitForFinished(3000))
            m_process.kill();
        m_process.waitForFinished(3000);
    }
    quint16 port() const { return m_port; }

private:
    // Declared before the process and therefore destroyed after it.
    QTemporaryDir m_data;
    QProcess m_process;
    quint16 m_port = 0;
};

struct HomesimLogin
{
    const char *name;
    const char *user;
    const char *password;
    bool accepted;
    const char *status; // shown when not accepted
};

class LoginAgainstHomesim : public ProgramFolderTest, public ::testing::WithParamInterface<HomesimLogin>
{
protected:
    void SetUp() override
    {
        // Checked before the base class sets anything up, so a skipped test prepares no program
        // folder.
        if (!QFile::exists(kHomesim))
            GTEST_SKIP() << "homesim is not built";
        ProgramFolderTest::SetUp();
    }
    home::SkinnedWindowHooks hooks;
};

TEST_P(LoginAgainstHomesim, ServerAnswerReachesTheWindow)
{
    const HomesimLogin &c = GetParam();
    CClient *link = makeLink();
    link->SetMainWindow(&hooks);
    // The link has to exist first, because homesim is told the link's UDP port on its command
    // line.
    Homesim server(link->udpPort());
    ASSERT_NE(server.port(), 0);
    // Stored before the window is built, since the test enters an address there but no port.
    store(QStringLiteral("server/port"), server.port());

    CLoginSet window(nullptr, home::login::LookupConfig{}, &protector());
    window.show();
    window.findChild<QComboBox *>(QStringLiteral("ip"))->setEditText(QStringLiteral("127.0.0.1"));
    QTest::keyClicks(window.findChild<QLineEdit *>(QStringLiteral("username")), QLatin1String(c.user));
    QTest::keyClicks(window.findChild<QLineEdit *>(QStringLiteral("pass")), QLatin1String(c.password));
    click(button(&window, "login"));

    auto *status = window.findChild<QLabel *>(QStringLiteral("textshow"));
    // Any text other than the connecting one counts as an answer. This relies on the click having
    // set that text before it returns; otherwise the wait would end on the old text.
    const bool answered = QTest::qWaitFor(
        [&] { return window.accepted() || status->text() != QStringLiteral("Connecting server..."); }, 10000);
    ASSERT_TRUE(answered) << "no answer from homesim";
    EXPECT_EQ(window.accepted(), c.accepted);
    if (c.accepted) {
        EXPECT_EQ(window.result(), QDialog::Accepted);
        // An accepted sign-in leaves the address in the settings, while a refused one must not
        // create lastip and keeps the window open.
        EXPECT_EQ(stored(QStringLiteral("lastip")).toString(), QStringLiteral("127.0.0.1"));
        EXPECT_EQ(stored(QStringLiteral("serverip0")).toString(), QStringLiteral("127.0.0.1"));
    } else {
        EXPECT_EQ(status->text(), QLatin1String(c.status));
        EXPECT_TRUE(window.isVisible());
        EXPECT_FALSE(storedKeyExists(QStringLiteral("lastip")));
    }
}

// A wrong password and an unknown user expect the same text; a disabled user has its own. Each
// name ends up in a test's name, as in ServerAnswerReachesTheWindow/WrongPassword, so names must
// be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Homesim, LoginAgainstHomesim,
    ::testing::Values(HomesimLogin{"Accepted", "anna", "anna2014", true, ""},
                      HomesimLogin{"WrongPassword", "anna", "nope", false, "Username or password is not correct!"},
                      HomesimLogin{"UnknownUser", "nobody", "x", false, "Username or password is not correct!"},
                      HomesimLogin{"DisabledUser", "bob", "bob123", false, "User have not enable!!"}),
    [](const ::testing::TestParamInfo<HomesimLogin> &info) { return std::string(info.param.name); });

} // namespace
