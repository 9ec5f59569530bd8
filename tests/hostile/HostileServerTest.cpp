// The client against a hostile home server: broken framing, texts without
// their end, seeded garbage, picture names that point out of the program
// folder, a flood with an alarm inside, and connections cut right after the
// login. The client must survive each, write only into its picture folders,
// and keep reading the server's news (the fixture checks both).
#include "HostileFixture.h"

#include "link/Client.h"
#include "main/MainDlg.h"
#include "security/AlarmShow.h"

#include <QTest>
#include <QDir>

namespace {

using namespace hostiletest;

constexpr qint64 MemoryMargin = 20 * 1024 * 1024;

// Resident memory since the fixture started, recorded in the test report and
// held to the margin. A sanitizer build keeps freed memory in quarantine to
// catch late uses, so its growth says nothing about leaks there; a leak
// checker reports real leaks in that build instead.
void expectResidentGrowthWithinMargin(qint64 residentAtStart)
{
    const qint64 resident = residentBytes();
    ::testing::Test::RecordProperty("resident_growth_bytes", static_cast<int>(resident - residentAtStart));
#ifndef HOME_SANITIZED_BUILD
    EXPECT_LE(resident - residentAtStart, MemoryMargin)
        << "resident memory grew from " << residentAtStart << " to " << resident << " bytes";
#endif
}

class HostileServer : public HostileClientTest
{
};

TEST_F(HostileServer, EveryMessageTypeTruncatedOrWithAnImpossibleLengthIsSurvived)
{
    // Declared lengths 0 to 7, negative, past the bytes present and past the
    // largest message, and bodies shorter than their type, for every type.
    const QString answer = run(QStringLiteral("hostile truncated"));
    ASSERT_TRUE(answer.contains(QLatin1String("to 1 clients"))) << answer.toStdString();
    waitUntilDelivered();
    expectClientStillListens();
    expectAnAlarmStillPopsUp();
}

TEST_F(HostileServer, TextsWithoutTheirTerminatorAreReadWithinTheirFields)
{
    run(QStringLiteral("hostile unterminated"));
    waitUntilDelivered();
    expectClientStillListens();
    // The alarm among them names zone 0; its time text runs to the end of
    // its 20-byte field and no further.
    ASSERT_TRUE(alarmWindow().isVisible());
    EXPECT_EQ(alarmWindow().shownZone(), 0);
}

TEST_F(HostileServer, SeededMutationsOfARecordedSessionAreSurvived)
{
    // A failing seed reproduces the same bytes: `hostile mutate <seed> 20`.
    // HOSTILE_SEEDS=<first>:<count> sweeps more seeds on demand.
    QList<qint64> seeds{1, 2, 3, 42, 20141215};
    if (const QByteArray sweep = qgetenv("HOSTILE_SEEDS"); sweep.contains(':')) {
        seeds.clear();
        const qint64 first = sweep.split(':').at(0).toLongLong();
        for (qint64 n = 0; n < sweep.split(':').at(1).toLongLong(); ++n)
            seeds << first + n;
    }
    for (const qint64 seed : std::as_const(seeds)) {
        SCOPED_TRACE(seed);
        run(QStringLiteral("hostile mutate %1 20").arg(seed));
        waitUntilDelivered();
        expectClientStillListens();
        if (!client().isConnected())
            return;
    }
    expectAnAlarmStillPopsUp();
}

TEST_F(HostileServer, PictureNamesThatPointOutOfTheProgramFolderWriteOnlyInThePictureFolders)
{
    // "../", absolute paths into the watched tree, backslashes, drive
    // letters and names longer than their field, over TCP and UDP; the
    // fixture checks the tree afterwards.
    run(QStringLiteral("hostile picture-names %1").arg(watchedPath()));
    waitUntilDelivered();
    QTest::qWait(200); // the datagrams
    client().ReadUdpSend();
    expectClientStillListens();
    // They arrived and were cut to their plain file names, over both paths.
    for (const char *folder : {"alarm", "clientalarm"}) {
        const QStringList files = QDir(programPath() + QLatin1Char('/') + QLatin1String(folder)).entryList(QDir::Files);
        for (const char *name : {"escape-up.jpg", "escape-back.jpg", "escape-absolute.jpg", "escape-drive.jpg"})
            EXPECT_TRUE(files.contains(QLatin1String(name))) << folder << "/" << name;
    }
}

TEST_F(HostileServer, AnAlarmInTheMiddleOfAFloodPopsUpAndSounds)
{
    ASSERT_FALSE(alarmWindow().isVisible());
    // Zone 0, "Door", has a siren.
    const QString answer = run(QStringLiteral("hostile flood 100000 0"));
    ASSERT_TRUE(answer.contains(QLatin1String("alarm of zone 0"))) << answer.toStdString();
    ASSERT_TRUE(QTest::qWaitFor([this] { return alarmWindow().isVisible(); }, 60000));
    EXPECT_EQ(alarmWindow().shownZone(), 0);
    EXPECT_TRUE(alarmSounded()) << player.calls.join(QLatin1Char(' ')).toStdString();
    waitUntilDelivered();
    expectClientStillListens();

    expectResidentGrowthWithinMargin(residentAtStart);
}

// The link's connection attempts come faster here than in the program, so
// that a hundred cut connections take seconds.
class ConnectionCut : public HostileClientTest
{
protected:
    int reconnectIntervalMs() const override { return 100; }
};

TEST_F(ConnectionCut, AHundredConnectionsCutAfterTheLoginAreEachMadeAgainWithinTheInterval)
{
    constexpr int Cuts = 100;
    QTcpSocket *socket = client().tcpSocket();
    ASSERT_NE(socket, nullptr);
    QElapsedTimer clock;
    clock.start();
    qint64 lostAt = -1;
    QList<qint64> gaps;
    // The watch ends with this test body: the fixture's teardown closes the
    // socket again, after the locals the watch writes to are gone.
    QObject watchScope;
    QObject::connect(socket, &QAbstractSocket::stateChanged, &watchScope, [&](QAbstractSocket::SocketState state) {
        if (state == QAbstractSocket::UnconnectedState && lostAt < 0)
            lostAt = clock.elapsed();
        if (state == QAbstractSocket::ConnectedState && lostAt >= 0) {
            gaps << clock.elapsed() - lostAt;
            lostAt = -1;
        }
    });

    run(QStringLiteral("hostile drop-after-login %1").arg(Cuts));
    run(QStringLiteral("drop"));
    // Each cut connection is made again; the one after the last cut stays.
    ASSERT_TRUE(QTest::qWaitFor([&] { return gaps.size() > Cuts; }, 60000)) << gaps.size() << " reconnections";
    ASSERT_TRUE(waitForSignedIn());
    EXPECT_EQ(client().tcpSocket(), socket);
    for (int i = 0; i < gaps.size(); ++i) {
        // A generous allowance over the interval for a loaded machine.
        EXPECT_LE(gaps.at(i), reconnectIntervalMs() + 1000) << "reconnection " << i;
    }
    expectClientStillListens();

    expectResidentGrowthWithinMargin(residentAtStart);
}

// The program's own interval.
class ShippedInterval : public HostileClientTest
{
protected:
    int reconnectIntervalMs() const override { return home::LinkConfig().reconnectIntervalMs; }
};

TEST_F(ShippedInterval, ACutConnectionIsMadeAgainWithinFiveSeconds)
{
    ASSERT_EQ(reconnectIntervalMs(), 5000);
    run(QStringLiteral("drop"));
    ASSERT_TRUE(QTest::qWaitFor([this] { return !client().isConnected(); }, homesim_test::WaitMs));
    QElapsedTimer lost;
    lost.start();
    ASSERT_TRUE(QTest::qWaitFor([this] { return client().isConnected(); }, 8000));
    // A generous allowance over the interval for a loaded machine.
    EXPECT_LE(lost.elapsed(), 5000 + 1000);
    ASSERT_TRUE(waitForSignedIn());
    expectClientStillListens();
}

} // namespace
