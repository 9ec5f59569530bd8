/*
 * Builds a watched folder, a running client and a demo server for each test, then compares the
 * folder's listing with the one taken at the start. SetUp signs the client in first and takes the
 * listing and the memory figure last, so files written during sign-in don't count as changes. In
 * between, a test sends console commands through run and uses the waiting helpers, which spin the
 * Qt event loop so that the client can read and react. TearDown makes the comparison while the
 * program still exists, then takes the program down before the settings it was given.
 */
#include "HostileFixture.h"

#include "ProgramWindows.h"
#include "link/Client.h"
#include "main/MainDlg.h"
#include "security/AlarmShow.h"

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QTest>

namespace hostiletest {

namespace {

// Copies the tree below `from` into `to`, keeping relative paths: with `from` /a/skin and `to` /t,
// /a/skin/x/y.png lands at /t/x/y.png. QFile::copy never overwrites, so a file already at the
// target makes the copy fail. The first failure ends the work and leaves what was copied so far.
bool copyTree(const QString &from, const QString &to)
{
    if (!QDir().mkpath(to))
        return false;
    // Folders are listed as well as files because QFile::copy doesn't create a missing parent
    // folder.
    QDirIterator it(from, QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString source = it.next();
        const QString target = to + QLatin1Char('/') + QDir(from).relativeFilePath(source);
        const bool ok = it.fileInfo().isDir() ? QDir().mkpath(target) : QFile::copy(source, target);
        if (!ok)
            return false;
    }
    return true;
}

} // namespace

qint64 residentBytes()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    // Read whole, since files under /proc report a size of 0. A line "VmRSS:   12345 kB" loses its
    // six-character label, and its first field times 1024 gives 12641280 bytes.
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toLongLong() * 1024;
    }
    return 0;
}

QMap<QString, Entry> treeOf(const QString &root)
{
    QMap<QString, Entry> tree;
    // Hidden and System bring in dot files and broken links, which the default filters would leave
    // out.
    QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QFileInfo info = it.fileInfo();
        Entry entry;
        // Folders get zeros because a folder's own time changes when an entry is added to it.
        // Otherwise a first picture that creates alarm/ would also mark nest/program as changed,
        // which lies outside the picture folders.
        entry.size = info.isDir() ? 0 : info.size();
        entry.modified = info.isDir() ? 0 : info.lastModified().toMSecsSinceEpoch();
        tree.insert(QDir(root).relativeFilePath(path), entry);
    }
    return tree;
}

// Added and changed paths come first, in key order, then the removed ones. Contents aren't
// compared, only size and time: a at 3 bytes before, a at 6 bytes and b after gives a, b.
QStringList changedPaths(const QMap<QString, Entry> &before, const QMap<QString, Entry> &after)
{
    QStringList changed;
    for (auto it = after.cbegin(); it != after.cend(); ++it) {
        if (!before.contains(it.key()) || before.value(it.key()) != it.value())
            changed << it.key();
    }
    for (auto it = before.cbegin(); it != before.cend(); ++it) {
        if (!after.contains(it.key()))
            changed << it.key();
    }
    return changed;
}

QStringList outsidePictureFolders(const QStringList &changed)
{
    QStringList outside;
    for (const QString &path : changed) {
        // The two folders are matched by their exact names too, because creating one is itself a
        // change. The closing slash in the prefixes keeps a neighbour such as
        // nest/program/alarmx/a.jpg on the outside list.
        if (path != QLatin1String("nest/program/alarm") && path != QLatin1String("nest/program/clientalarm")
            && !path.startsWith(QLatin1String("nest/program/alarm/"))
            && !path.startsWith(QLatin1String("nest/program/clientalarm/")))
            outside << path;
    }
    return outside;
}

QString HostileClientTest::programPath() const
{
    return m_watched.filePath(QStringLiteral("nest/program"));
}

void HostileClientTest::SetUp()
{
    if (!QFile::exists(homesim_test::HomesimProcess::binary()))
        GTEST_SKIP() << "homesim is not built";
    ASSERT_TRUE(m_watched.isValid());
    const QDir shipped(QStringLiteral(HOME_PROGRAM_DIR));
    for (const char *folder : {"skin", "image"}) {
        ASSERT_TRUE(copyTree(shipped.filePath(QLatin1String(folder)),
                             programPath() + QLatin1Char('/') + QLatin1String(folder)))
            << folder;
    }
    // The alarm sound is played only when its file exists.
    ASSERT_TRUE(QDir(programPath()).mkpath(QStringLiteral("sound")));
    // An empty file is enough, as alarmSounded looks at the calls the player received.
    QFile sound(programPath() + QStringLiteral("/sound/alarm1.mp3"));
    ASSERT_TRUE(sound.open(QIODevice::WriteOnly));
    sound.close();

    m_previousDir = QDir::currentPath();
    // From here on a relative path opened by the client resolves inside the watched tree, where
    // TearDown can see the write.
    ASSERT_TRUE(QDir::setCurrent(programPath()));

    home::LinkConfig config;
    config.programDirectory = programPath();
    config.settingsPath = programPath() + QStringLiteral("/set.txt");
    // Port 0 leaves the choice to the system; the number obtained is read back through udpPort()
    // when the server is started below.
    config.pictureUdpPort = 0;
    config.replyAddress = QHostAddress(QHostAddress::LocalHost);
    config.reconnectIntervalMs = reconnectIntervalMs();
    config.localServerFlag = [] { return 0; };
    // Both factories hand out pointers to members of this fixture, so they must not be called once
    // it is gone.
    config.openMediaPlayer = [this] { return &player; };
    config.makeCameraClient = [this] { return std::make_unique<linktest::FakeCamera>(&cameraJournal); };
    CClient::SetInstanceConfig(config);
    m_program = std::make_unique<home::ProgramWindows>();
    mainWindow().show();

    // Boxes that server news opens (a wireless code already taken) are
    // answered, as a user would, so that none blocks the test.
    m_boxCloser.setInterval(20);
    // A modal box runs an event loop of its own, in which this timer still fires, so the box is
    // closed even while the code that opened it is waiting.
    QObject::connect(&m_boxCloser, &QTimer::timeout, [this] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            ++closedBoxes;
            box->done(QMessageBox::Yes);
        }
    });
    m_boxCloser.start();

    ASSERT_TRUE(homesim.start({QStringLiteral("--hostile"), QStringLiteral("--picture-port"),
                               QString::number(client().udpPort())}));
    client().PrepareLogin();
    client().SetUserName(QStringLiteral("keeper"));
    client().SetPassword(QStringLiteral("keeperpw"));
    client().SetServerAddress(QStringLiteral("127.0.0.1"));
    client().SetServerPort(homesim.port);
    client().ConnectToServer();
    ASSERT_TRUE(waitForSignedIn());
    // Calls made during sign-in are dropped so that alarmSounded judges only what the test caused.
    player.calls.clear();

    m_treeBefore = treeOf(m_watched.path());
    residentAtStart = residentBytes();
}

void HostileClientTest::TearDown()
{
    // No program exists when SetUp skipped or failed early; gtest still calls TearDown then, and
    // there is nothing to compare.
    if (!m_program) {
        QDir::setCurrent(m_previousDir);
        return;
    }
    // Whatever came in: nothing outside the two picture folders.
    const QStringList outside = outsidePictureFolders(changedPaths(m_treeBefore, treeOf(m_watched.path())));
    EXPECT_TRUE(outside.isEmpty()) << "written outside the picture folders: "
                                   << outside.join(QStringLiteral(", ")).toStdString();

    m_boxCloser.stop();
    // The windows go while the player and camera journal still exist; replacing the configuration
    // afterwards drops the callbacks that point into this fixture.
    m_program.reset();
    CClient::SetInstanceConfig({});
    QDir::setCurrent(m_previousDir);
}

CClient &HostileClientTest::client()
{
    return m_program->link();
}

CMainDlg &HostileClientTest::mainWindow()
{
    return m_program->mainWindow();
}

CAlarmShow &HostileClientTest::alarmWindow()
{
    return *mainWindow().alarmWindow();
}

// Returns the answer even when the check fails, so a caller can test it for further details.
QString HostileClientTest::run(const QString &command)
{
    const QString answer = homesim.command(command);
    EXPECT_TRUE(answer.startsWith(QLatin1String("ok "))) << command.toStdString() << ": " << answer.toStdString();
    return answer;
}

// Asks the server every 100 ms until nothing is queued. An answer such as "ok hostile pending 512"
// means another round, and one of a different form fails the test.
void HostileClientTest::waitUntilDelivered()
{
    // The server paces its writes; the client reads while the test waits.
    for (;;) {
        QTest::qWait(100);
        const QString answer = homesim.command(QStringLiteral("hostile pending"));
        if (answer == QLatin1String("ok hostile pending 0"))
            break;
        ASSERT_TRUE(answer.startsWith(QLatin1String("ok hostile pending"))) << answer.toStdString();
    }
    // Zero pending says only that the server has written its bytes. The pause lets them arrive,
    // the next wait lets the client empty its socket, and the last pause leaves time for the
    // effects. A missing socket counts as empty.
    QTest::qWait(50);
    ASSERT_TRUE(QTest::qWaitFor(
        [this] { return !client().tcpSocket() || client().tcpSocket()->bytesAvailable() == 0; }, 60000));
    QTest::qWait(50);
}

bool HostileClientTest::waitForSignedIn(int timeoutMs)
{
    return QTest::qWaitFor(
        [this] {
            // A connection alone isn't enough: the tests use zone 0 and terminal COM2:, so both
            // must have reached the mirror.
            return client().isConnected() && client().mirror().zones.contains(0)
                   && client().mirror().terminals.contains(QStringLiteral("COM2:"));
        },
        timeoutMs);
}

void HostileClientTest::expectClientStillListens()
{
    ASSERT_TRUE(client().isConnected()) << "the client lost its connection";
    // Each call sends a number not used before, 101 on the first and 102 on the next, so a status
    // left from an earlier call can't satisfy the wait.
    const int status = ++m_status;
    run(QStringLiteral("terminal COM2: %1").arg(status));
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            const home::TerminalRecord *terminal = client().mirror().terminals.find(QStringLiteral("COM2:"));
            return terminal && terminal->status == status;
        },
        homesim_test::WaitMs))
        << "a terminal's news no longer reaches the client";
}

void HostileClientTest::expectAnAlarmStillPopsUp()
{
    // A flood of one message is the alarm alone.
    run(QStringLiteral("hostile flood 1 0"));
    EXPECT_TRUE(QTest::qWaitFor([this] { return alarmWindow().isVisible() && alarmWindow().shownZone() == 0; },
                                homesim_test::WaitMs))
        << "visible " << alarmWindow().isVisible() << ", zone " << alarmWindow().shownZone();
}

bool HostileClientTest::alarmSounded() const
{
    const QString add = QStringLiteral("add ") + programPath() + QStringLiteral("/sound/alarm1.mp3");
    const qsizetype at = player.calls.indexOf(add);
    // Searching from the add onwards makes the order count: a "50:1" that came only before the
    // file was added gives false.
    return at >= 0 && player.calls.mid(at).contains(QStringLiteral("50:1"));
}

} // namespace hostiletest
