// zemra-bridge against the big house (and the same at half size), with the
// demo home server and a real broker on this machine:
//  - Startup: from the bridge's start to the broker holding every config and
//    every state the bridge knows for the house (the count of both comes from
//    the house the bridge mirrors). Split into the login until the tables are
//    mirrored, and from there to the last message published. The quiet time
//    after which the loaded house counts as complete (2 s, as the program
//    runs; only removals wait for it) is told apart as settled_ms.
//  - Command/LightRoundTrip: from a client of the broker publishing a light's
//    command to the light's new state coming back from the bridge (broker,
//    bridge, the home server's link, broker again), alternately on and off;
//    the broker's and the clients' TCP behaviour counts in it.
//  - Command/InBridge: the bridge's own part of it: decoding, the message to
//    the home server, the state published.
// Manual time, milliseconds.
#include "BigHouse.h"
#include "MqttBroker.h"

#include "bridge/BridgeService.h"
#include "bridge/Discovery.h"
#include "link/Client.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <vector>

#include <cstdio>
#include <functional>
#include <memory>
#include <set>

namespace {

using bighouse::HouseSize;
using testmqtt::MqttBroker;
using testmqtt::MqttProbe;

// Runs the event loop (the bridge lives on it) until `done` holds, checking
// often so that the moment is known closely.
bool spinUntil(const std::function<bool()> &done, int timeoutMs)
{
    const QDeadlineTimer deadline(timeoutMs);
    while (!done()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        QThread::usleep(50);
    }
    return true;
}

class Homesim
{
public:
    ~Homesim()
    {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.kill();
            m_process.waitForFinished();
        }
    }

    quint16 start(const HouseSize &size)
    {
        const QString housePath = m_data.filePath(QStringLiteral("house.json"));
        QFile house(housePath);
        if (!house.open(QIODevice::WriteOnly) || house.write(bighouse::houseJson(size)) < 0)
            return 0;
        house.close();
        m_process.start(QStringLiteral(HOME_BIN_DIR "/homesim"),
                        {QStringLiteral("--port"), QStringLiteral("0"), QStringLiteral("--udp-port"), QStringLiteral("0"),
                         QStringLiteral("--data-dir"), m_data.path(), QStringLiteral("--home"), housePath});
        if (!m_process.waitForStarted(5000))
            return 0;
        QElapsedTimer waited;
        waited.start();
        while (waited.elapsed() < 30000 && m_process.state() == QProcess::Running) {
            m_process.waitForReadyRead(200);
            while (m_process.canReadLine()) {
                const QByteArray line = m_process.readLine();
                if (line.startsWith("listening "))
                    return static_cast<quint16>(line.trimmed().split(' ').value(1).toUInt());
            }
        }
        return 0;
    }

private:
    QTemporaryDir m_data;
    QProcess m_process;
};

// The distinct retained topics a probe has seen with a payload.
class RetainedCount
{
public:
    explicit RetainedCount(const MqttProbe &probe)
        : m_probe(probe)
    {
    }
    int update()
    {
        const QList<MqttProbe::Message> messages = m_probe.messages();
        for (qsizetype i = m_seen; i < messages.size(); ++i)
            if (!messages[i].payload.isEmpty() && !messages[i].topic.endsWith("/event"))
                m_topics.insert(messages[i].topic.toStdString());
        m_seen = messages.size();
        return static_cast<int>(m_topics.size());
    }

private:
    const MqttProbe &m_probe;
    qsizetype m_seen = 0;
    std::set<std::string> m_topics;
};

home::bridge::BridgeSettings settingsFor(quint16 serverPort, quint16 brokerPort, const QString &dataDir)
{
    home::bridge::BridgeSettings s;
    s.serverHost = QStringLiteral("127.0.0.1");
    s.serverPort = serverPort;
    s.serverUser = QLatin1String(bighouse::kUser);
    s.serverPassword = QLatin1String(bighouse::kPassword);
    s.picturePort = 0;
    s.brokerUrl = QStringLiteral("mqtt://127.0.0.1:%1").arg(brokerPort);
    s.clientId = QStringLiteral("zemra-bridge-bench");
    s.dataDir = dataDir;
    return s;
}

// Every retained topic the bridge publishes for the house it mirrors: the
// discovery configs, the states it knows, its status and the link's.
int expectedRetained(home::bridge::BridgeService &service)
{
    const home::bridge::Bridge &bridge = service.bridge();
    const home::Mirror &house = service.link().mirror();
    int count = 2;
    for (const home::bridge::ThingRef &thing : bridge.discovery().things(house)) {
        const auto messages = bridge.discovery().describe(thing, house, bridge.states());
        count += static_cast<int>(messages->configs.size() + messages->states.size());
    }
    return count;
}

void startup(benchmark::State &state, HouseSize size)
{
    MqttBroker broker;
    if (!broker.start()) {
        state.SkipWithError("no broker");
        return;
    }
    Homesim server;
    const quint16 port = server.start(size);
    if (port == 0) {
        state.SkipWithError("homesim did not start");
        return;
    }
    double mirroredMs = 0;
    double settledMs = 0;
    double publishedMs = 0;
    int retained = 0;
    for (auto _ : state) {
        // A broker that has nothing yet, and a client that watches it.
        broker.restart();
        MqttProbe probe(broker.port());
        if (!probe.connect() || !probe.subscribe("homeassistant/#") || !probe.subscribe("zemra/#")) {
            state.SkipWithError("probe");
            return;
        }
        QTemporaryDir data;
        home::bridge::BridgeService service(settingsFor(port, broker.port(), data.path()));
        QElapsedTimer clock;
        clock.start();
        QString error;
        if (!service.start(&error)) {
            state.SkipWithError(qPrintable(error));
            return;
        }
        const home::Mirror &house = service.link().mirror();
        if (!spinUntil([&] { return house.devices.count() == size.devices() && house.rooms.count() == size.rooms
                                    && house.zones.count() == size.zones && house.terminals.count() == size.terminals
                                    && house.scenes.count() == size.scenes && house.timers.count() == size.timers; },
                       60000)) {
            state.SkipWithError("the house was not mirrored");
            return;
        }
        mirroredMs = double(clock.nsecsElapsed()) / 1e6;
        RetainedCount count(probe);
        // The house is mirrored: what it takes on the broker is known.
        const int expected = expectedRetained(service);
        if (!spinUntil([&] { return count.update() >= expected; }, 60000)) {
            state.SkipWithError("not everything was published");
            return;
        }
        publishedMs = double(clock.nsecsElapsed()) / 1e6;
        retained = count.update();
        // The quiet time that completes the house (its removals) is not
        // part of the start.
        if (!spinUntil([&] { return !service.bridge().isLoading(); }, 60000)) {
            state.SkipWithError("the house was never complete");
            return;
        }
        settledMs = double(clock.nsecsElapsed()) / 1e6;
        state.SetIterationTime(publishedMs / 1000.0);
        service.stop();
        spinUntil([] { return false; }, 300);
    }
    state.counters["mirrored_ms"] = mirroredMs;
    state.counters["settled_ms"] = settledMs;
    state.counters["published_ms"] = publishedMs;
    state.counters["retained_topics"] = retained;
}

void command(benchmark::State &state)
{
    MqttBroker broker;
    Homesim server;
    const quint16 port = server.start(bighouse::fullHouse());
    if (!broker.start() || port == 0) {
        state.SkipWithError("no broker or no homesim");
        return;
    }
    MqttProbe probe(broker.port());
    QTemporaryDir data;
    home::bridge::BridgeTuning tuning;
    tuning.settleMs = 300;
    home::bridge::BridgeService service(settingsFor(port, broker.port(), data.path()), tuning);
    QString error;
    if (!probe.connect() || !probe.subscribe("zemra/light/+/state") || !service.start(&error)
        || !spinUntil([&] { return service.link().mirror().devices.contains(3) && !service.bridge().isLoading()
                                   && service.link().loginState().isLoggedIn(); },
                      60000)) {
        state.SkipWithError("the bridge did not come up");
        return;
    }
    bool on = false;
    std::vector<double> times;
    for (auto _ : state) {
        on = !on;
        const QByteArray wanted = on ? "ON" : "OFF";
        const qsizetype before = probe.messages().size();
        QElapsedTimer clock;
        clock.start();
        probe.publish("zemra/light/3/set", wanted, false, 0, 0);
        const bool back = spinUntil([&] {
            const QList<MqttProbe::Message> messages = probe.messages();
            for (qsizetype i = before; i < messages.size(); ++i)
                if (messages[i].topic == "zemra/light/3/state" && messages[i].payload.contains("\"" + wanted + "\""))
                    return true;
            return false;
        }, 5000);
        if (!back) {
            state.SkipWithError("no state came back");
            return;
        }
        const double seconds = double(clock.nsecsElapsed()) / 1e9;
        times.push_back(seconds);
        state.SetIterationTime(seconds);
    }
    // The median and the 99th percentile of the round trips, in ms.
    if (!times.empty()) {
        std::sort(times.begin(), times.end());
        const auto at = [&](double share) { return times[std::min(times.size() - 1, std::size_t(share * times.size()))] * 1e3; };
        state.counters["p50_ms"] = at(0.5);
        state.counters["p99_ms"] = at(0.99);
    }
    service.stop();
    spinUntil([] { return false; }, 300);
}

// The bridge's own part of a command: decoding it, sending it to the home
// server and publishing the light's new state.
void commandInBridge(benchmark::State &state)
{
    MqttBroker broker;
    Homesim server;
    const quint16 port = server.start(bighouse::fullHouse());
    if (!broker.start() || port == 0) {
        state.SkipWithError("no broker or no homesim");
        return;
    }
    QTemporaryDir data;
    home::bridge::BridgeTuning tuning;
    tuning.settleMs = 300;
    home::bridge::BridgeService service(settingsFor(port, broker.port(), data.path()), tuning);
    QString error;
    if (!service.start(&error)
        || !spinUntil([&] { return service.link().mirror().devices.contains(3) && !service.bridge().isLoading()
                                   && service.link().loginState().isLoggedIn(); },
                      60000)) {
        state.SkipWithError("the bridge did not come up");
        return;
    }
    bool on = false;
    for (auto _ : state) {
        on = !on;
        QElapsedTimer clock;
        clock.start();
        service.bridge().handleMessage("zemra/light/3/set", on ? R"({"state":"ON","brightness":40})" : "OFF");
        service.bridge().publisher().flush();
        state.SetIterationTime(double(clock.nsecsElapsed()) / 1e9);
        QCoreApplication::processEvents();
    }
    service.stop();
    spinUntil([] { return false; }, 300);
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (!MqttBroker::available()) {
        std::fprintf(stderr, "bench_bridge: no mosquitto on this machine\n");
        return 0;
    }
    for (const HouseSize &size : {bighouse::halfHouse(), bighouse::fullHouse()})
        benchmark::RegisterBenchmark((std::string("Startup/") + size.name).c_str(), startup, size)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond)
            ->Iterations(3);
    benchmark::RegisterBenchmark("Command/LightRoundTrip", command)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond)
        ->Iterations(1000);
    benchmark::RegisterBenchmark("Command/InBridge", commandInBridge)
        ->UseManualTime()
        ->Unit(benchmark::kMicrosecond)
        ->Iterations(2000);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
