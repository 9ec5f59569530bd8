// The client against a big house, over loopback with the demo home server and
// the real windows offscreen. For each house size (half, then full):
//  - Login: from the connection attempt that sends the login to every table
//    of the mirror holding the whole house (users, devices, scenes, timers,
//    zones, terminals and rooms). The link has no "tables loaded" marker: the
//    house is ready when the last table message has been mirrored, which the
//    known size of the generated house tells.
//  - Open/<window>: from making a window over the home screen, as its opener
//    does, until it has been shown and painted once.
//  - EventLog/Load: the event log window from opening until it shows the
//    house's log records (5,000 in the full house); its pages are asked for
//    as soon as each one ended, instead of at the window's tick.
//  - EventLog/Filter: with every record loaded, showing the alarms only and
//    then everything again (two rebuilds of the table).
//  - Memory: peak resident memory of the process (VmHWM) once everything of
//    this size and the sizes before it ran, and the resident memory now.
// Manual time, milliseconds. Print a house with --write-house=full|half FILE.
#include "BigHouse.h"

#include "ClickSound.h"
#include "MyPushButton.h"
#include "MyWidget.h"
#include "ProgramWindows.h"
#include "config/AllSet.h"
#include "config/DeviceSet.h"
#include "config/Log.h"
#include "config/PhoneSet.h"
#include "config/RoomMa.h"
#include "config/RoomSet.h"
#include "config/SysDevice.h"
#include "config/SysSet.h"
#include "home/AutoSet.h"
#include "home/DeviceControl.h"
#include "home/SceneMa.h"
#include "home/SceneSet.h"
#include "home/TimeAuto.h"
#include "link/Client.h"
#include "login/UserMa.h"
#include "main/MainDlg.h"
#include "music/MusicPlay.h"
#include "security/AlarmMa.h"
#include "security/AlarmSearch.h"
#include "security/AlarmSet.h"
#include "security/ControlSet.h"
#include "video/RealPlay.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <sys/resource.h>

#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using bighouse::HouseSize;

// A field of /proc/self/status in MB ("VmHWM", "VmRSS"); -1 when missing.
double statusMegabytes(const char *field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray prefix = QByteArray(field) + ':';
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith(prefix))
            return line.mid(prefix.size()).trimmed().split(' ').value(0).toDouble() / 1024.0;
    }
    return -1;
}

double maxRssMegabytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_maxrss) / 1024.0; // kilobytes on Linux
}

// Runs the event loop until `done` holds; false when `timeoutMs` passed first.
// `done` is checked after every batch of events, so the moment it first holds
// is known to within one batch.
bool waitUntil(const std::function<bool()> &done, int timeoutMs)
{
    const QDeadlineTimer deadline(timeoutMs);
    QTimer wake; // keeps the wait from sleeping past the deadline
    wake.start(50);
    while (!done()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    return true;
}

void settle()
{
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Notes that a widget has been painted.
class PaintWatch : public QObject
{
public:
    explicit PaintWatch(QObject *target) { target->installEventFilter(this); }
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            painted = true;
        return false;
    }
    bool painted = false;
};

// The demo home server with a generated house, and the program's windows
// signed in to it as anna.
class HouseRun
{
public:
    explicit HouseRun(const HouseSize &size)
        : size(size)
    {
    }
    ~HouseRun() { stop(); }

    bool start()
    {
        const QString housePath = serverData.filePath(QStringLiteral("house.json"));
        QFile house(housePath);
        if (!house.open(QIODevice::WriteOnly) || house.write(bighouse::houseJson(size)) < 0)
            return false;
        house.close();

        homesim.setProgram(QStringLiteral(HOME_BIN_DIR "/homesim"));
        homesim.setArguments({QStringLiteral("--port"), QStringLiteral("0"), QStringLiteral("--udp-port"),
                              QStringLiteral("0"), QStringLiteral("--data-dir"), serverData.path(),
                              QStringLiteral("--home"), housePath});
        homesim.setProcessChannelMode(QProcess::MergedChannels);
        homesim.start();
        if (!homesim.waitForStarted(5000))
            return false;
        quint16 port = 0;
        QElapsedTimer waited;
        waited.start();
        QByteArray output;
        while (port == 0 && waited.elapsed() < 20000 && homesim.state() == QProcess::Running) {
            homesim.waitForReadyRead(200);
            while (homesim.canReadLine()) {
                const QByteArray line = homesim.readLine();
                output += line;
                if (line.startsWith("listening "))
                    port = static_cast<quint16>(line.trimmed().split(' ').value(1).toUInt());
            }
        }
        if (port == 0) {
            output += homesim.readAll();
            std::fprintf(stderr, "homesim did not take the %s house:\n%s\n", size.name, output.constData());
            return false;
        }

        home::LinkConfig config;
        config.programDirectory = programDir.path();
        config.settingsPath = programDir.filePath(QStringLiteral("set.txt"));
        config.pictureUdpPort = 0;
        CClient::SetInstanceConfig(config);
        program = std::make_unique<home::ProgramWindows>();
        program->mainWindow().show();

        CClient &client = link();
        client.PrepareLogin();
        client.SetUserName(QLatin1String(bighouse::kUser));
        client.SetPassword(QLatin1String(bighouse::kPassword));
        client.SetServerAddress(QStringLiteral("127.0.0.1"));
        client.SetServerPort(port);
        client.ConnectToServer();
        return waitUntil([this] { return houseMirrored(); }, 30000);
    }

    void stop()
    {
        if (program) {
            program.reset();
            settle();
        }
        if (homesim.state() != QProcess::NotRunning) {
            homesim.write("quit\n");
            if (!homesim.waitForFinished(3000))
                homesim.kill();
            homesim.waitForFinished(3000);
        }
    }

    CClient &link() { return program->link(); }
    CMainDlg &mainWindow() { return program->mainWindow(); }

    // Every table of the mirror holds the whole house.
    bool houseMirrored() const
    {
        const home::Mirror &m = program->link().mirror();
        return m.users.count() == bighouse::kUserCount && m.devices.count() == size.devices()
            && m.scenes.count() == size.scenes && m.timers.count() == size.timers
            && m.zones.count() == size.zones && m.terminals.count() == size.terminals
            && m.rooms.count() == size.rooms;
    }

    // Drops the connection (which empties the tables), then logs in again and
    // times it; a negative result when the house did not arrive.
    double timedLogin()
    {
        CClient &client = link();
        client.DropConnection();
        if (!waitUntil([&] { return !client.isConnected() && client.mirror().devices.isEmpty(); }, 5000))
            return -1;
        // Let the server see the end of the old session.
        QTest::qWait(20);
        QElapsedTimer clock;
        clock.start();
        client.ConnectToServer();
        if (!waitUntil([this] { return houseMirrored(); }, 30000))
            return -1;
        return double(clock.nsecsElapsed()) / 1e9;
    }

    HouseSize size;
    QTemporaryDir programDir;
    QTemporaryDir serverData;
    QProcess homesim;
    std::unique_ptr<home::ProgramWindows> program;
};

std::unique_ptr<HouseRun> g_run;

// The house of `size`, started (and the other one stopped) when needed.
HouseRun *houseFor(const HouseSize &size)
{
    if (g_run && std::string(g_run->size.name) == size.name)
        return g_run.get();
    g_run.reset();
    settle();
    auto run = std::make_unique<HouseRun>(size);
    if (!run->start())
        return nullptr;
    g_run = std::move(run);
    return g_run.get();
}

void Login(benchmark::State &state, HouseSize size)
{
    HouseRun *run = houseFor(size);
    if (!run) {
        state.SkipWithError("the house did not load");
        return;
    }
    for (auto _ : state) {
        const double seconds = run->timedLogin();
        if (seconds < 0) {
            state.SkipWithError("the house did not arrive after the login");
            break;
        }
        state.SetIterationTime(seconds);
    }
    state.counters["devices"] = size.devices();
    state.counters["timers"] = size.timers;
}

using WindowMaker = std::function<std::unique_ptr<QWidget>(QWidget *parent, CClient &link)>;

struct WindowCase
{
    const char *name;
    WindowMaker make;
};

template<class W, class... Args>
WindowCase window(const char *name, Args... args)
{
    return {name, [args...](QWidget *parent, CClient &link) -> std::unique_ptr<QWidget> {
                return std::make_unique<W>(parent, link, args...);
            }};
}

// Every room, device and list window, as their openers make them.
std::vector<WindowCase> windowCases()
{
    return {
        window<CDeviceControl>("RoomWindow.Lights", 0),
        window<CDeviceControl>("RoomWindow.Curtains", 1),
        window<CDeviceControl>("RoomWindow.Appliances", 2),
        window<CSceneMa>("Scenes"),
        window<CSceneSet>("SceneEditor", 0),
        window<CTimeAuto>("TimerMenu"),
        window<CAutoSet>("Timers.Lights", int(CAutoSet::Lights)),
        window<CAutoSet>("Timers.Curtains", int(CAutoSet::Curtains)),
        window<CAutoSet>("Timers.Appliances", int(CAutoSet::Appliances)),
        window<CAutoSet>("Timers.Zones", int(CAutoSet::Zones)),
        window<CAutoSet>("Timers.Scenes", int(CAutoSet::Scenes)),
        window<CRealPlay>("CameraView"),
        window<CAlarmMa>("Arming"),
        window<CAlarmSearch>("AlarmRecords"),
        window<CSysSet>("SettingsMenu"),
        window<CDeviceSet>("DeviceSet.Lights", 0),
        window<CDeviceSet>("DeviceSet.Curtains", 1),
        window<CDeviceSet>("DeviceSet.Appliances", 2),
        window<CRoomSet>("RoomList"),
        window<CRoomMa>("RoomEditor", 0),
        window<CSysDevice>("Terminals"),
        window<CUserMa>("Users"),
        window<CAlarmSet>("Zones"),
        window<CControlSet>("Remotes"),
        window<CAllSet>("SystemSettings"),
        window<CPhoneSet>("Phones"),
        window<CMusicPlay>("Music"),
        window<CLog>("EventLog"),
    };
}

void OpenWindow(benchmark::State &state, HouseSize size, WindowCase which)
{
    HouseRun *run = houseFor(size);
    if (!run) {
        state.SkipWithError("the house did not load");
        return;
    }
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        std::unique_ptr<QWidget> window = which.make(&run->mainWindow(), run->link());
        PaintWatch watch(window.get());
        window->show();
        if (!waitUntil([&] { return watch.painted; }, 5000)) {
            state.SkipWithError("the window was not painted");
            break;
        }
        state.SetIterationTime(double(clock.nsecsElapsed()) / 1e9);
        window->close();
        window.reset();
        settle();
        // The answers to what the window asked of the server go now, not
        // into the next window's time.
        QTest::qWait(10);
        settle();
    }
}

// The event log open until it shows the house's records: each page is asked
// for as soon as the last one ended, as the window's tick would.
std::unique_ptr<CLog> loadedLog(HouseRun &run, const HouseSize &size, bool *ok)
{
    auto log = std::make_unique<CLog>(&run.mainWindow(), run.link());
    log->show();
    *ok = waitUntil(
        [&] {
            if (log->moreWanted())
                log->OnTick(MyWidget::RefreshTick);
            return log->list()->rowCount() >= size.logRecords;
        },
        120000);
    return log;
}

void LogLoad(benchmark::State &state, HouseSize size)
{
    HouseRun *run = houseFor(size);
    if (!run) {
        state.SkipWithError("the house did not load");
        return;
    }
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        bool ok = false;
        std::unique_ptr<CLog> log = loadedLog(*run, size, &ok);
        if (!ok) {
            state.SkipWithError("the log did not load");
            break;
        }
        QCoreApplication::processEvents(); // the last rows painted
        state.SetIterationTime(double(clock.nsecsElapsed()) / 1e9);
        state.counters["rows"] = log->list()->rowCount();
        log->close();
        log.reset();
        QTest::qWait(50); // the answer to the last page request
        settle();
    }
}

void clickButton(QWidget *window, const char *name)
{
    auto *button = window->findChild<MyPushButton *>(QLatin1String(name));
    if (!button)
        return;
    const QPoint at(button->width() / 4, button->height() / 2);
    QTest::mousePress(button, Qt::LeftButton, {}, at);
    QTest::mouseRelease(button, Qt::LeftButton, {}, at);
}

void LogFilter(benchmark::State &state, HouseSize size)
{
    HouseRun *run = houseFor(size);
    if (!run) {
        state.SkipWithError("the house did not load");
        return;
    }
    bool ok = false;
    std::unique_ptr<CLog> log = loadedLog(*run, size, &ok);
    if (!ok) {
        state.SkipWithError("the log did not load");
        return;
    }
    settle();
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        clickButton(log.get(), "logalarm");
        QCoreApplication::processEvents();
        clickButton(log.get(), "logall");
        QCoreApplication::processEvents();
        state.SetIterationTime(double(clock.nsecsElapsed()) / 1e9);
    }
    state.counters["rows"] = log->list()->rowCount();
    log->close();
    log.reset();
    QTest::qWait(50);
    settle();
}

void Memory(benchmark::State &state, HouseSize size)
{
    HouseRun *run = houseFor(size);
    if (!run) {
        state.SkipWithError("the house did not load");
        return;
    }
    for (auto _ : state)
        state.SetIterationTime(1e-6);
    state.counters["VmHWM_MB"] = statusMegabytes("VmHWM");
    state.counters["ru_maxrss_MB"] = maxRssMegabytes();
    state.counters["VmRSS_MB"] = statusMegabytes("VmRSS");
}

void registerSize(const HouseSize &size)
{
    const std::string suffix = std::string("/") + size.name;
    auto timed = [](benchmark::internal::Benchmark *b, int iterations) {
        b->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(iterations);
    };
    timed(benchmark::RegisterBenchmark(("Login" + suffix).c_str(), Login, size), 10);
    for (const WindowCase &which : windowCases())
        timed(benchmark::RegisterBenchmark(("Open/" + std::string(which.name) + suffix).c_str(), OpenWindow, size,
                                           which),
              10);
    timed(benchmark::RegisterBenchmark(("EventLog/Load" + suffix).c_str(), LogLoad, size), 3);
    timed(benchmark::RegisterBenchmark(("EventLog/Filter" + suffix).c_str(), LogFilter, size), 10);
    timed(benchmark::RegisterBenchmark(("Memory" + suffix).c_str(), Memory, size), 1);
}

// --write-house=full FILE or --write-house=half FILE: writes that house and ends.
int writeHouse(const QString &which, const QString &path)
{
    const HouseSize size = which == QLatin1String("half") ? bighouse::halfHouse() : bighouse::fullHouse();
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bighouse::houseJson(size)) < 0) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return 1;
    }
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc == 3 && std::string(argv[1]).rfind("--write-house=", 0) == 0)
        return writeHouse(QString::fromLocal8Bit(argv[1] + 14), QString::fromLocal8Bit(argv[2]));
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QDir::setCurrent(QStringLiteral(HOME_PROGRAM_DIR));
    home::ui::ClickSound::setSink([] {});
    std::fprintf(stderr, "resident before any house: %.1f MB\n", statusMegabytes("VmRSS"));

    registerSize(bighouse::halfHouse());
    registerSize(bighouse::fullHouse());
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    g_run.reset();
    home::ui::ClickSound::setSink({});
    return 0;
}
