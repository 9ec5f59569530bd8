// CPU and memory of the camera wall in the real camera window, against bare
// decodes of the same streams.
//
// Two runs, each timed as this process's CPU time (all threads):
//   2x2  four camsims (separate processes, 1280x720 at 25 pictures a second,
//        each its own scene) played by the program's camera clients into the
//        camera window's 2 x 2 wall, shown offscreen at 800 x 480: socket
//        reads, de-framing, decoding, conversion at the cells' size, the
//        frame timers, the paints and the wall's ticks;
//   3x3  the same with nine camsims of 640x360 (the sub-streams of a real
//        wall) in the 3 x 3 wall;
// each against `paced`: libavcodec alone decoding as many frames of the same
// streams as the wall received, one frame of every stream every 40 ms, in an
// event loop. The wall and the paced decode take turns in slices (--slice
// seconds, default 5) so that a change of the machine's speed falls on both.
// Printed: CPU seconds, the ratio wall / paced per picture, the share of one
// core, the pictures shown per picture received, and the largest resident
// set while the wall played.
//
// Usage: bench_wall [--seconds N] [--slice N] [--only 2x2|3x3] [--camsim PATH]
// The play time per run (default 30 s) can also be set with WALL_BENCH_SECONDS.
#include "../support/CamsimChild.h"
#include "CameraTrace.h"
#include "CameraWall.h"
#include "ClickSound.h"
#include "LinkServices.h"
#include "PatternStream.h"
#include "PlayWidget.h"
#include "link/Client.h"
#include "video/RealPlay.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavutil/log.h>
}

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <memory>
#include <optional>
#include <vector>

namespace {

double ProcessCpuSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) * 1e-9;
}

// Resident set of this process, in megabytes.
double ResidentMegabytes()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    const QRegularExpression rss(QStringLiteral("VmRSS:\\s+(\\d+) kB"));
    const QRegularExpressionMatch match = rss.match(QString::fromLatin1(status.readAll()));
    return match.hasMatch() ? match.captured(1).toDouble() / 1024.0 : 0;
}

struct Run
{
    const char *name;
    int side;
    int cameras;
    QSize size;
};

struct Totals
{
    double cpu = 0;
    double wall = 0;
    quint64 received = 0;
    quint64 shown = 0;
    quint64 queuedAtEnds = 0; // received, waiting for their tick when a slice ended
};

// libavcodec alone on `streams`, one frame of each every 40 ms, `count`
// frames of each; CPU seconds and pictures decoded.
std::optional<std::pair<double, quint64>> PacedDecode(const std::vector<std::vector<camsim::EncodedFrame>> &streams,
                                                       quint64 count, std::vector<quint64> &next)
{
    const AVCodec *codec = avcodec_find_decoder(AV_CODEC_ID_H264);
    std::vector<AVCodecContext *> contexts;
    for (std::size_t i = 0; i < streams.size(); ++i) {
        AVCodecContext *context = avcodec_alloc_context3(codec);
        if (!context || avcodec_open2(context, codec, nullptr) < 0)
            return std::nullopt;
        contexts.push_back(context);
    }
    AVPacket *packet = av_packet_alloc();
    AVFrame *frame = av_frame_alloc();
    quint64 pictures = 0, ticks = 0;
    QEventLoop loop;
    QTimer tick;
    tick.setTimerType(Qt::PreciseTimer);
    const double start = ProcessCpuSeconds();
    QObject::connect(&tick, &QTimer::timeout, &loop, [&] {
        for (std::size_t i = 0; i < streams.size(); ++i) {
            // Every stream starts over on its key frame, as a camera's does.
            const QByteArray &bytes = streams[i][next[i]++ % streams[i].size()].bytes;
            packet->data = reinterpret_cast<uint8_t *>(const_cast<char *>(bytes.constData()));
            packet->size = int(bytes.size());
            if (avcodec_send_packet(contexts[i], packet) < 0)
                continue;
            while (avcodec_receive_frame(contexts[i], frame) == 0)
                ++pictures;
        }
        if (++ticks >= count)
            loop.quit();
    });
    tick.start(40);
    if (count > 0)
        loop.exec();
    const double cpu = ProcessCpuSeconds() - start;
    av_frame_free(&frame);
    av_packet_free(&packet);
    for (AVCodecContext *context : contexts)
        avcodec_free_context(&context);
    return std::pair{cpu, pictures};
}

quint64 Sum(const home::ui::CameraWall &wall, bool shown)
{
    quint64 total = 0;
    for (int cell = 0; cell < wall.shownCells(); ++cell)
        total += shown ? wall.cellView(cell)->PicturesShown() : wall.cellView(cell)->PicturesReceived();
    return total;
}

// Pictures received and waiting in the cells' rings for their tick.
quint64 Queued(const home::ui::CameraWall &wall)
{
    quint64 total = 0;
    for (int cell = 0; cell < wall.shownCells(); ++cell)
        total += quint64(wall.cellView(cell)->QueuedCount());
    return total;
}

bool WaitForPictures(const home::ui::CameraWall &wall, int cells)
{
    QElapsedTimer waited;
    waited.start();
    std::vector<quint64> before;
    for (int cell = 0; cell < cells; ++cell)
        before.push_back(wall.cellView(cell)->PicturesShown());
    while (waited.elapsed() < 30000) {
        int playing = 0;
        for (int cell = 0; cell < cells; ++cell)
            playing += wall.cellView(cell)->PicturesShown() > before[cell] + 2;
        if (playing == cells)
            return true;
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    }
    return false;
}

int RunWall(const Run &run, const QString &camsimPath, int seconds, int slice)
{
    std::vector<std::unique_ptr<CamsimChild>> cameras;
    std::vector<std::vector<camsim::EncodedFrame>> streams;
    for (int i = 0; i < run.cameras; ++i) {
        auto camera = std::make_unique<CamsimChild>();
        if (!camera->start(camsimPath, {"--size", QStringLiteral("%1x%2").arg(run.size.width()).arg(run.size.height()),
                                         "--fps", "25", "--scene", QString::number(i % camsim::kSceneCount)})) {
            std::fprintf(stderr, "camsim (%s) did not start\n", qPrintable(camsimPath));
            return 1;
        }
        cameras.push_back(std::move(camera));
        camsim::PatternStreamOptions options;
        options.size = run.size;
        options.look.scene = i % camsim::kSceneCount;
        QString error;
        streams.push_back(camsim::EncodePatternLoop(options, &error));
        if (streams.back().empty()) {
            std::fprintf(stderr, "cannot encode the stream: %s\n", qPrintable(error));
            return 1;
        }
    }

    QTemporaryDir folder;
    const QString previous = QDir::currentPath();
    const QDir program(QStringLiteral(HOME_PROGRAM_DIR));
    for (const char *sub : {"skin", "image", "language"})
        QFile::link(program.filePath(QLatin1String(sub)), QDir(folder.path()).filePath(QLatin1String(sub)));
    QDir::setCurrent(folder.path());
    home::LinkConfig config = home::programLinkConfig();
    config.openMediaPlayer = {};
    config.programDirectory = folder.path();
    config.settingsPath = QDir(folder.path()).filePath(QStringLiteral("set.txt"));
    config.pictureUdpPort = 0;
    config.replyAddress = QHostAddress(QHostAddress::LocalHost);
    CClient::SetInstanceConfig(config);
    CClient *link = CClient::Instance();
    link->SetServerAddress(QStringLiteral("127.0.0.1"));
    for (int i = 0; i < run.cameras; ++i) {
        home::TerminalRecord terminal;
        terminal.kind = home::TerminalRecord::kIpCamera;
        terminal.port = cameras[i]->port();
        terminal.user = terminal.password = QStringLiteral("730412");
        link->mirror().terminals.insertOrReplace(QStringLiteral("192.168.7.%1").arg(10 + i), terminal);
    }

    double peakResident = 0;
    Totals wallTotals;
    double pacedCpu = 0;
    quint64 pacedPictures = 0;
    std::vector<quint64> next(streams.size(), 0);
    {
        MyWidget mainWindow(nullptr, QStringLiteral("maindlg"));
        mainWindow.show();
        CRealPlay window(&mainWindow, *link);
        window.show();
        window.OnCommand(QStringLiteral("grid%1").arg(run.side), 1);
        window.OnCommand(QStringLiteral("wall"), 0);
        home::ui::CameraWall &wall = *window.Wall();
        std::printf("%s: %d camsims %dx%d at 25/s in the %dx%d wall, cells %dx%d; %d s in slices of %d s\n", run.name,
                    run.cameras, run.size.width(), run.size.height(), run.side, run.side,
                    wall.cellView(0)->width(), wall.cellView(0)->height(), seconds, slice);
        std::fflush(stdout);
        for (int done = 0; done < seconds; done += slice) {
            const int length = std::min(slice, seconds - done);
            if (!wall.isRunning())
                wall.start();
            if (!WaitForPictures(wall, run.cameras)) {
                std::fprintf(stderr, "the wall did not play\n");
                return 1;
            }
            const quint64 receivedBefore = Sum(wall, false), shownBefore = Sum(wall, true);
            QEventLoop loop;
            QTimer::singleShot(length * 1000, &loop, &QEventLoop::quit);
            QTimer sample;
            QObject::connect(&sample, &QTimer::timeout, [&] { peakResident = std::max(peakResident, ResidentMegabytes()); });
            sample.start(500);
            QElapsedTimer elapsed;
            const double start = ProcessCpuSeconds();
            elapsed.start();
            loop.exec();
            wallTotals.cpu += ProcessCpuSeconds() - start;
            wallTotals.wall += elapsed.elapsed() / 1000.0;
            const quint64 received = Sum(wall, false) - receivedBefore;
            wallTotals.received += received;
            wallTotals.shown += Sum(wall, true) - shownBefore;
            wallTotals.queuedAtEnds += Queued(wall);
            wall.stop();
            // The bare decoders start on the key frame that begins each loop.
            std::fill(next.begin(), next.end(), 0);
            const auto paced = PacedDecode(streams, received / quint64(run.cameras), next);
            if (!paced) {
                std::fprintf(stderr, "bare decoding failed\n");
                return 1;
            }
            pacedCpu += paced->first;
            pacedPictures += paced->second;
        }
    }
    CClient::DestroyInstance();
    CClient::SetInstanceConfig({});
    QDir::setCurrent(previous);

    if (wallTotals.received == 0 || pacedPictures == 0) {
        std::fprintf(stderr, "no pictures\n");
        return 1;
    }
    const double wallPerPicture = wallTotals.cpu / double(wallTotals.received);
    const double pacedPerPicture = pacedCpu / double(pacedPictures);
    std::printf("  wall   cpu %7.3f s in %5.1f s, %llu pictures received, %llu shown (%.2f %%), %.3f ms cpu per picture, "
                "%.1f %% of a core\n",
                wallTotals.cpu, wallTotals.wall, static_cast<unsigned long long>(wallTotals.received),
                static_cast<unsigned long long>(wallTotals.shown),
                100.0 * double(wallTotals.shown) / double(wallTotals.received), wallPerPicture * 1e3,
                100.0 * wallTotals.cpu / wallTotals.wall);
    std::printf("  shown or waiting for their tick at the slices' ends: %.2f %%\n",
                100.0 * double(wallTotals.shown + wallTotals.queuedAtEnds) / double(wallTotals.received));
    std::printf("  paced  cpu %7.3f s, %llu pictures, %.3f ms cpu per picture\n", pacedCpu,
                static_cast<unsigned long long>(pacedPictures), pacedPerPicture * 1e3);
    std::printf("  ratio wall / paced bare decodes: %.2f\n", wallPerPicture / pacedPerPicture);
    std::printf("  largest resident set while playing: %.0f MB\n", peakResident);
    std::fflush(stdout);
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    av_log_set_level(AV_LOG_ERROR);
    lcipc::SetTraceSink([](const QByteArray &) {});
    home::ui::ClickSound::setSink([] {});

    int seconds = qEnvironmentVariableIsSet("WALL_BENCH_SECONDS") ? qEnvironmentVariableIntValue("WALL_BENCH_SECONDS")
                                                                   : 30;
    int slice = 5;
    QString only;
    QString camsimPath = QStringLiteral(HOME_CAMSIM_PATH);
    const QStringList args = app.arguments();
    for (int i = 1; i < args.size(); ++i) {
        if (args[i] == QLatin1String("--seconds") && i + 1 < args.size())
            seconds = args[++i].toInt();
        else if (args[i] == QLatin1String("--slice") && i + 1 < args.size())
            slice = args[++i].toInt();
        else if (args[i] == QLatin1String("--only") && i + 1 < args.size())
            only = args[++i];
        else if (args[i] == QLatin1String("--camsim") && i + 1 < args.size())
            camsimPath = args[++i];
        else if (args[i].startsWith(QLatin1String("--benchmark_")))
            continue; // scripts/bench.sh hands Google Benchmark's flags to every benchmark
        else {
            std::fprintf(stderr, "usage: bench_wall [--seconds N] [--slice N] [--only 2x2|3x3] [--camsim PATH]\n");
            return 2;
        }
    }
    if (seconds < 1 || slice < 1) {
        std::fprintf(stderr, "the play time and the slice must be 1 s or more\n");
        return 2;
    }
    const Run runs[] = {{"2x2", 2, 4, {1280, 720}}, {"3x3", 3, 9, {640, 360}}};
    for (const Run &run : runs) {
        if (!only.isEmpty() && only != QLatin1String(run.name))
            continue;
        if (const int failed = RunWall(run, camsimPath, seconds, slice))
            return failed;
    }
    return 0;
}
