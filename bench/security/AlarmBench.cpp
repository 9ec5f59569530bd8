// Alarm latency over loopback against the demo home server, with the real
// alarm window offscreen:
//  - AlarmToWindow: from the alarm notice reaching the link's dispatch to the
//    alarm window painting its labels;
//  - SnapshotToThumbnail: from a snapshot's last chunk completing to its
//    thumbnail painting.
// Each iteration raises one alarm from the server's console and measures it
// (manual time); the window is emptied again between iterations.
#include "MyWidget.h"
#include "SkinnedWindowHooks.h"
#include "link/Client.h"
#include "security/AlarmShow.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <memory>
#include <optional>

namespace {

// When the house announces an alarm, and when the last snapshot of an alarm
// completes. Connected before the alarm window is made, so it hears the news
// just before the window does.
struct AlarmTimes
{
    void listenTo(home::House &house)
    {
        QObject::connect(&house, &home::House::alarmRaised, &house, [this] {
            if (!alarmReached)
                alarmReached = clock.nsecsElapsed();
        });
        QObject::connect(&house, &home::House::snapshotArrived, &house, [this](const QString &path) {
            if (path.endsWith(QLatin1String("_3.jpg")))
                lastSnapshotReached = clock.nsecsElapsed();
        });
    }

    void reset()
    {
        alarmReached.reset();
        lastSnapshotReached.reset();
    }

    QElapsedTimer clock;
    std::optional<qint64> alarmReached;
    std::optional<qint64> lastSnapshotReached;
};

// The moment a control starts painting once `ready` holds.
class PaintWatch : public QObject
{
public:
    PaintWatch(QObject *target, const QElapsedTimer &clock, std::function<bool()> ready)
        : m_clock(clock)
        , m_ready(std::move(ready))
    {
        target->installEventFilter(this);
    }
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && !painted && m_ready())
            painted = m_clock.nsecsElapsed();
        return false;
    }
    std::optional<qint64> painted;

private:
    const QElapsedTimer &m_clock;
    std::function<bool()> m_ready;
};

struct House
{
    QTemporaryDir programDir;
    QTemporaryDir serverData;
    QProcess homesim;
    std::unique_ptr<MyWidget> main;
    std::unique_ptr<CAlarmShow> alarm;
    home::SkinnedWindowHooks hooks;
    AlarmTimes timed;
    CClient *link = nullptr;

    bool start()
    {
        homesim.setProgram(QStringLiteral(HOME_BIN_DIR "/homesim"));
        homesim.setArguments({QStringLiteral("--port"), QStringLiteral("0"), QStringLiteral("--udp-port"),
                              QStringLiteral("0"), QStringLiteral("--data-dir"), serverData.path(),
                              QStringLiteral("--home"), QStringLiteral(HOME_DEMO_HOUSE)});
        homesim.start();
        if (!homesim.waitForStarted(5000))
            return false;
        quint16 port = 0;
        QElapsedTimer waited;
        waited.start();
        while (port == 0 && waited.elapsed() < 10000) {
            homesim.waitForReadyRead(200);
            while (homesim.canReadLine()) {
                const QString line = QString::fromUtf8(homesim.readLine()).trimmed();
                if (line.startsWith(QLatin1String("listening ")))
                    port = static_cast<quint16>(line.section(QLatin1Char(' '), 1, 1).toUInt());
            }
        }
        if (port == 0)
            return false;

        home::LinkConfig config;
        config.programDirectory = programDir.path();
        config.settingsPath = programDir.filePath(QStringLiteral("set.txt"));
        config.pictureUdpPort = 0;
        CClient::SetInstanceConfig(config);
        link = CClient::Instance();
        main = std::make_unique<MyWidget>(nullptr, QStringLiteral("maindlg"));
        main->show();
        timed.listenTo(link->house());
        alarm = std::make_unique<CAlarmShow>(main.get(), *link);
        timed.clock.start();
        link->SetMainWindow(&hooks);
        link->mirror().zoneTypeNames = {QStringLiteral("Infrared sensor")};

        link->PrepareLogin();
        link->SetUserName(QStringLiteral("anna"));
        link->SetPassword(QStringLiteral("anna2014"));
        link->SetServerAddress(QStringLiteral("127.0.0.1"));
        link->SetServerPort(port);
        link->ConnectToServer();
        return QTest::qWaitFor([this] { return link->mirror().zones.count() > 8; }, 10000);
    }

    void stop()
    {
        link->SetMainWindow(nullptr);
        alarm.reset();
        main.reset();
        CClient::DestroyInstance();
        homesim.write("quit\n");
        if (!homesim.waitForFinished(3000))
            homesim.kill();
    }

    void raise(int zone)
    {
        timed.reset();
        homesim.write(QStringLiteral("alarm %1\n").arg(zone).toUtf8());
    }
};

House *g_house = nullptr;

// Zones of the demo house with a camera-less alarm are as good as any: the
// window shows the labels and snapshots of every zone the same way.
int zoneFor(std::int64_t iteration)
{
    return static_cast<int>(iteration % 12);
}

void AlarmToWindow(benchmark::State &state)
{
    House &house = *g_house;
    AlarmTimes &timed = house.timed;
    std::int64_t n = 0;
    for (auto _ : state) {
        auto *timeLabel = house.alarm->findChild<QLabel *>(QStringLiteral("labeltime"));
        PaintWatch watch(timeLabel, timed.clock, [&] { return timed.alarmReached.has_value(); });
        house.raise(zoneFor(n++));
        if (!QTest::qWaitFor([&] { return watch.painted.has_value(); }, 10000)) {
            state.SkipWithError("the alarm did not come up");
            break;
        }
        state.SetIterationTime(double(*watch.painted - *timed.alarmReached) / 1e9);
        // Let the snapshots finish, then empty the window for the next alarm.
        QTest::qWait(300);
        house.alarm->RemoveAlarm(-1);
        QCoreApplication::processEvents();
    }
}

void SnapshotToThumbnail(benchmark::State &state)
{
    House &house = *g_house;
    AlarmTimes &timed = house.timed;
    QLabel *thumbnail = house.alarm->snapshots().thumbnail(3);
    std::int64_t n = 0;
    for (auto _ : state) {
        PaintWatch watch(thumbnail, timed.clock, [&] { return timed.lastSnapshotReached.has_value(); });
        house.raise(zoneFor(n++));
        if (!QTest::qWaitFor([&] { return watch.painted.has_value(); }, 10000)) {
            state.SkipWithError("no snapshot arrived");
            break;
        }
        state.SetIterationTime(double(*watch.painted - *timed.lastSnapshotReached) / 1e9);
        QTest::qWait(300);
        house.alarm->RemoveAlarm(-1);
        QCoreApplication::processEvents();
    }
}

BENCHMARK(AlarmToWindow)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(30);
BENCHMARK(SnapshotToThumbnail)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(30);

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QDir::setCurrent(QStringLiteral(HOME_PROGRAM_DIR));
    House house;
    if (!house.start()) {
        fprintf(stderr, "the demo home server did not start or log in\n");
        return 1;
    }
    g_house = &house;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    house.stop();
    return 0;
}
