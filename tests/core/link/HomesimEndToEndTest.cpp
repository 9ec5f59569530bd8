// The link against the demo home server homesim on loopback: login, the
// tables it mirrors, a heartbeat that goes unanswered, arming, and alarm
// pictures pushed over UDP and fetched over TCP. homesim has its own protocol
// code, so the two check each other. Skipped while homesim is not built.
#include "LinkFakes.h"

#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QTcpSocket>
#include <QTest>
#include <QUdpSocket>
#include <gtest/gtest.h>

#include <string>

using namespace linktest;

namespace {

// Runs the real link and a real child process in one test, with two channels between them. Control
// commands go over the child's stdin and their answers come back on its stdout, while logins,
// tables and pictures travel over the network. EndToEnd builds the link first, because the child
// is told the link's UDP port on its command line. Each test then logs in, triggers something on
// the server by command or through the link, and polls the mirror or the fakes until the effect
// shows. Waits use QTest::qWaitFor, which keeps the event loop running so the link can work in the
// same thread.
const QString kHomesim = QStringLiteral(HOME_BIN_DIR "/homesim");

// Binding to port 0 lets the system pick an unused port. The probe closes on return, which
// releases the number for homesim to bind.
quint16 freeUdpPort()
{
    QUdpSocket probe;
    probe.bind(QHostAddress::LocalHost, 0);
    return probe.localPort();
}

// homesim as a child process, driven through its control commands.
class Homesim
{
public:
    // TCP port 0 leaves the choice to the system, so the real number is known only from the
    // "listening " line. The server counts as started only once that line has been read, and
    // port() depends on it.
    Homesim(quint16 picturePort, quint16 udpPort)
    {
        m_process.setProgram(kHomesim);
        m_process.setArguments({QStringLiteral("--port"), QStringLiteral("0"), QStringLiteral("--udp-port"),
                                QString::number(udpPort), QStringLiteral("--picture-port"),
                                QString::number(picturePort), QStringLiteral("--data-dir"), data.path()});
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_process.start();
        m_started = m_process.waitForStarted(5000) && waitForLine(QStringLiteral("listening "), &m_listening);
    }
    // Asks the child to quit and kills it if it hasn't ended after 3 seconds. The last wait reaps
    // a killed child before the members go.
    ~Homesim()
    {
        if (m_process.state() == QProcess::NotRunning)
            return;
        m_process.write("quit\n");
        if (!m_process.waitForFinished(3000))
            m_process.kill();
        m_process.waitForFinished(3000);
    }

    bool started() const { return m_started; }
    quint16 port() const { return static_cast<quint16>(m_listening.toUInt()); }

    // Runs one control command; returns its answer line ("ok ..." or "error ...").
    QString command(const QString &line)
    {
        m_process.write(line.toUtf8() + '\n');
        // Only the first word identifies the answer: "arm 1 1" waits for a line starting "ok arm"
        // or "error arm". Other lines read meanwhile are dropped. The result stays empty if the
        // wait runs out or the process ends, so a caller's check for "ok" fails.
        const QString word = line.section(QLatin1Char(' '), 0, 0);
        QString answer;
        waitFor([&](const QString &l) {
            if (l.startsWith(QStringLiteral("ok ") + word) || l.startsWith(QStringLiteral("error ") + word)) {
                answer = l;
                return true;
            }
            return false;
        });
        return answer;
    }

    QString serverFile(const QString &relative) const { return data.filePath(relative); }

    // Declared before m_process, so it is destroyed after it and the folder outlives the process
    // that uses it.
    QTemporaryDir data;

private:
    bool waitForLine(const QString &prefix, QString *rest)
    {
        return waitFor([&](const QString &line) {
            if (!line.startsWith(prefix))
                return false;
            *rest = line.mid(prefix.size()).trimmed();
            return true;
        });
    }

    template<typename Match>
    bool waitFor(Match match)
    {
        // The predicate also turns true when the process dies, which ends the wait early instead
        // of using up the 10 seconds. The state check after it turns that case into a failure.
        return QTest::qWaitFor(
            [&] {
                // Drains the output that is already there without blocking. A partial line stays
                // buffered until its end arrives, and reading stops at the first match, so later
                // lines remain for the next call.
                while (m_process.canReadLine() || m_process.waitForReadyRead(0)) {
                    if (!m_process.canReadLine())
                        continue;
                    if (match(QString::fromUtf8(m_process.readLine()).trimmed()))
                        return true;
                }
                return m_process.state() == QProcess::NotRunning;
            },
            10000)
               && m_process.state() != QProcess::NotRunning;
    }

    QProcess m_process;
    bool m_started = false;
    QString m_listening;
};

// A link in its own program folder and a homesim that pushes pictures to it.
class EndToEnd : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (!QFile::exists(kHomesim))
            GTEST_SKIP() << "homesim is not built";
        // Both sides get the same number: the link as its reply port, homesim as its UDP port.
        const quint16 serverUdp = freeUdpPort();
        home::LinkConfig config;
        config.reconnectIntervalMs = 100;
        config.replyUdpPort = serverUdp;
        fixture = std::make_unique<LinkFixture>(config);
        server = std::make_unique<Homesim>(link().udpPort(), serverUdp);
        ASSERT_TRUE(server->started());
    }

    CClient &link() { return *fixture->link; }

    // Logs in like the login window does; returns the server's result code.
    int logIn(const char *user, const char *password)
    {
        QList<int> answers;
        // Scopes the connection to this call. The lambda writes to the local answers, and context,
        // declared after it, is destroyed first and disconnects it.
        QObject context;
        QObject::connect(&link().house(), &home::House::loginAnswered, &context,
                         [&answers](int code) { answers << code; });
        link().DropConnection();
        link().PrepareLogin();
        link().SetUserName(QString::fromLatin1(user));
        link().SetPassword(QString::fromLatin1(password));
        link().SetServerAddress(QStringLiteral("127.0.0.1"));
        link().SetServerPort(server->port());
        link().ConnectToServer();
        // -1 stands for no answer within 10 seconds, which keeps a timeout apart from the codes
        // the tests expect.
        if (!QTest::qWaitFor([&] { return !answers.isEmpty(); }, 10000))
            return -1;
        return answers.first();
    }

    // Logged in as an administrator with every table loaded.
    void logInWithTables()
    {
        ASSERT_EQ(logIn("anna", "anna2014"), 3);
        ASSERT_TRUE(QTest::qWaitFor([this] { return link().mirror().rooms.count() == 6; }, 10000));
        ASSERT_TRUE(QTest::qWaitFor([this] { return !link().mirror().terminals.isEmpty(); }, 10000));
    }

    std::unique_ptr<LinkFixture> fixture;
    std::unique_ptr<Homesim> server;
};

struct LoginCase
{
    const char *name;
    const char *user;
    const char *password;
    std::vector<int> results; // the server may pick either of two equal codes
};

class EndToEndLogin : public EndToEnd, public ::testing::WithParamInterface<LoginCase>
{
};

TEST_P(EndToEndLogin, ServerAnswersTheLoginWindow)
{
    const LoginCase &c = GetParam();
    const int result = logIn(c.user, c.password);
    EXPECT_NE(std::find(c.results.begin(), c.results.end(), result), c.results.end()) << result;
}

INSTANTIATE_TEST_SUITE_P(Homesim, EndToEndLogin,
                         ::testing::Values(LoginCase{"Ordinary", "guest", "guest", {13}},
                                           LoginCase{"WrongPassword", "anna", "nope", {0, 1}},
                                           LoginCase{"Disabled", "bob", "bob123", {2}}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(EndToEnd, AcceptedLoginMirrorsEveryTable)
{
    logInWithTables();
    const home::Mirror &mirror = link().mirror();
    // The login helper waits only for rooms and terminals, so the users need their own wait before
    // find() results are dereferenced.
    ASSERT_TRUE(QTest::qWaitFor([&] { return mirror.users.count() == 4; }, 5000));
    EXPECT_TRUE(mirror.users.find(QStringLiteral("anna"))->enabled);
    EXPECT_FALSE(mirror.users.find(QStringLiteral("bob"))->enabled);
    EXPECT_EQ(mirror.rooms.find(0)->name(), QStringLiteral("Living room"));
    EXPECT_EQ(mirror.devices.find(0)->name(), QStringLiteral("Ceiling light"));
    EXPECT_FALSE(mirror.zones.isEmpty());
    EXPECT_EQ(link().CheckLogin(QStringLiteral("anna"), QStringLiteral("anna2014")), CClient::AdvancedUser);
}

TEST_F(EndToEnd, UnansweredHeartbeatDropsAndTheLinkLogsInAgain)
{
    logInWithTables();
    // The answer confirms that the server is mute before the first tick asks it.
    ASSERT_EQ(server->command(QStringLiteral("mute-heartbeat on")), QStringLiteral("ok mute-heartbeat on"));
    link().HeartbeatTick(); // asks; the server stays silent
    link().HeartbeatTick(); // still no answer: the link is dropped
    // Checked without a wait: the second tick itself must drop the link and clear zones, devices
    // and users. The rooms stay, still 6.
    EXPECT_FALSE(link().isConnected());
    EXPECT_TRUE(link().mirror().zones.isEmpty());
    EXPECT_TRUE(link().mirror().devices.isEmpty());
    EXPECT_TRUE(link().mirror().users.isEmpty());
    EXPECT_EQ(link().mirror().rooms.count(), 6);

    // Within the (shortened) reconnect interval the link is back and logged
    // in: the server sends its tables only to a logged-in link.
    ASSERT_EQ(server->command(QStringLiteral("mute-heartbeat off")), QStringLiteral("ok mute-heartbeat off"));
    ASSERT_TRUE(QTest::qWaitFor([this] { return link().isConnected(); }, 10000));
    // The devices were empty after the drop, so finding some shows that tables were sent again
    // after a new login.
    EXPECT_TRUE(QTest::qWaitFor([this] { return !link().mirror().devices.isEmpty(); }, 10000));
    link().HeartbeatTick();
    EXPECT_TRUE(QTest::qWaitFor([this] { return link().heartbeatAnswered(); }, 10000));
}

TEST_F(EndToEnd, GroupArmingAndZoneMapsReachTheMirror)
{
    logInWithTables();
    const home::Mirror &mirror = link().mirror();
    // True when every zone of the group with an id below 64, the size of the zone map, has the
    // given state. A group without zones also gives true.
    const auto groupArmed = [&](int group, std::uint8_t armed) {
        for (const auto &[id, zone] : mirror.zones)
            if (id < 64 && zone.wireRecord().zoneClass == group && zone.wireRecord().armed != armed)
                return false;
        return true;
    };
    ASSERT_TRUE(server->command(QStringLiteral("arm 1 1")).startsWith(QStringLiteral("ok")));
    EXPECT_TRUE(QTest::qWaitFor([&] { return groupArmed(1, 1); }, 10000));
    EXPECT_TRUE(groupArmed(0, 0));

    // One zone armed on its own, through a zone map the client sends.
    std::array<std::uint8_t, 64> wanted{};
    int indoorZone = -1;
    for (const auto &[id, zone] : mirror.zones) {
        // The map carries a state for all 64 zones at once, so the current states are copied first
        // and then one entry is changed. Left at zero, the entries of group 1 would ask for the
        // zones just armed to be disarmed.
        if (id < 64)
            wanted[static_cast<std::size_t>(id)] = zone.wireRecord().armed;
        if (indoorZone < 0 && id < 64 && zone.wireRecord().zoneClass == 0)
            indoorZone = id;
    }
    // Without a zone of class 0 the index would still be -1, and the cast below would turn it into
    // a huge one.
    ASSERT_GE(indoorZone, 0);
    wanted[static_cast<std::size_t>(indoorZone)] = 1;
    link().Send(wire::makeZoneArmMap(wanted));
    // Group 0 was seen unarmed above, so a 1 here means this zone has changed.
    EXPECT_TRUE(QTest::qWaitFor([&] { return mirror.zones.find(indoorZone)->wireRecord().armed == 1; }, 10000));
    EXPECT_TRUE(groupArmed(1, 1));
}

TEST_F(EndToEnd, AlarmIsAnnouncedWithItsTime)
{
    logInWithTables();
    ASSERT_TRUE(server->command(QStringLiteral("alarm 2")).startsWith(QStringLiteral("ok")));
    ASSERT_TRUE(QTest::qWaitFor([this] { return fixture->main.alarm.alarms.contains(2); }, 10000));
    // Ten characters of date, one space and eight of time make 19.
    EXPECT_EQ(fixture->main.alarm.alarms.value(2).size(), 19); // "yyyy-MM-dd hh:mm:ss"
}

TEST_F(EndToEnd, PushedPictureOfTenThousandBytesCompletes)
{
    logInWithTables();
    // Set up before the command, so that the signal can't be missed.
    QSignalSpy received(&link(), &CClient::pictureReceived);
    QByteArray picture(10000, '\0');
    // The pattern repeats every 251 bytes, a prime, so it doesn't line up with power-of-two block
    // sizes and a misplaced block shows in the comparison. Byte 250 is 250, byte 251 is 0 again
    // and the last, 9999, is 210.
    for (int i = 0; i < picture.size(); ++i)
        picture[i] = static_cast<char>(i % 251);
    QTemporaryDir source;
    const QString file = source.filePath(QStringLiteral("p2024010203040507_1.jpg"));
    {
        // The inner scope closes the file, which flushes it to disk before the server is told to
        // send it.
        QFile out(file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(picture);
    }
    ASSERT_TRUE(server->command(QStringLiteral("picture %1 127.0.0.1").arg(file)).startsWith(QStringLiteral("ok")));
    ASSERT_TRUE(QTest::qWaitFor([&] { return received.count() == 1; }, 10000));
    QFile landed(fixture->path(QStringLiteral("alarm/p2024010203040507_1.jpg")));
    ASSERT_TRUE(landed.open(QIODevice::ReadOnly));
    EXPECT_EQ(landed.readAll(), picture);
}

TEST_F(EndToEnd, FetchedPictureLandsInTheDownloadFolder)
{
    logInWithTables();
    // A snapshot of one of the demo home's recorded alarms.
    const QString name = QStringLiteral("p2014062102411702_0.jpg");
    // The server's data folder starts as an empty temporary directory, so homesim itself must have
    // put this picture there.
    QFile original(server->serverFile(QStringLiteral("alarm/") + name));
    ASSERT_TRUE(original.open(QIODevice::ReadOnly)) << original.fileName().toStdString();
    const QByteArray expected = original.readAll();
    ASSERT_GT(expected.size(), 5000); // several chunks

    fixture->news->take();
    link().FetchPictures({QStringLiteral("alarm/") + name});
    ASSERT_TRUE(QTest::qWaitFor([&] { return fixture->main.alarm.calls.size() == 1; }, 10000));
    // The picture is requested under "alarm/" but reported and stored under "clientalarm/", with
    // the same file name.
    EXPECT_EQ(fixture->main.alarm.calls, QStringList{QStringLiteral("snapshot clientalarm/") + name});
    EXPECT_TRUE(link().mirror().pendingPictures.isEmpty());
    QFile fetched(fixture->path(QStringLiteral("clientalarm/") + name));
    ASSERT_TRUE(fetched.open(QIODevice::ReadOnly));
    EXPECT_EQ(fetched.readAll(), expected);
}

} // namespace
