// The cost of the alarm clips, against camsim (a separate process: 1280x720
// main stream, 640x360 sub-stream, 25 pictures a second, as the demo's
// cameras), timed as this process's CPU time (all threads):
//   ready    one camera kept recording ready: its sub-stream received by a
//            camera client of its own (no decoder) into a 10-second pre-roll
//            ring, as the recorder keeps it; the share of one core and the
//            resident set it adds;
//   record   a live view (CPlayWidget, offscreen, playing the main stream
//            through the link's camera registry and client) alone, against
//            the same view while the sub-stream is recorded (received, kept
//            in the ring and written to a clip); the two take turns in
//            slices (--slice seconds) so a change of the machine's speed
//            falls on both; also the time each write of a unit takes on the
//            GUI thread;
//   playable the end of a post-roll: each slice's recording (a second of
//            pre-roll and the slice) closed as the recorder closes it, at
//            the first unit past the end, then read to its last picture by
//            ffprobe (a process started for it, as a player would open it);
//            the unit past the end comes at most a frame (40 ms) after the
//            end.
//
// Usage: bench_clips [--seconds N] [--slice N] [--camsim PATH]
#include "../support/CamsimChild.h"
#include "CameraSettings.h"
#include "CameraTrace.h"
#include "ClipWriter.h"
#include "LcIPCStream.h"
#include "LinkServices.h"
#include "PlayWidget.h"
#include "PreRollRing.h"
#include "link/CameraRegistry.h"
#include "mirror/Mirror.h"

#include <QApplication>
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
#include <vector>

namespace {

using home::clips::AccessUnit;
using home::clips::CameraEndpoint;
using home::clips::CameraStream;
using home::clips::ClipWriter;
using home::clips::LcIPCStream;
using home::clips::PreRollRing;

double ProcessCpuSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) * 1e-9;
}

double ResidentMegabytes()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    const QRegularExpressionMatch match =
        QRegularExpression(QStringLiteral("VmRSS:\\s+(\\d+) kB")).match(QString::fromLatin1(status.readAll()));
    return match.hasMatch() ? match.captured(1).toDouble() / 1024.0 : 0;
}

void Run(int milliseconds)
{
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
}

// A camera kept ready, optionally recording: the recorder's work for each unit.
class ReadyCamera
{
public:
    ReadyCamera(const CameraEndpoint &endpoint)
        : m_ring(10, qint64(32) * 1024 * 1024)
    {
        m_stream.setUnitHandler([this](const AccessUnit &unit) {
            ++units;
            if (m_writer) {
                QElapsedTimer took;
                took.start();
                m_writer->write(unit);
                writeNanoseconds.push_back(took.nsecsElapsed());
            }
            m_ring.push(unit);
        });
        m_stream.start(endpoint, CameraStream::kSubStream);
    }
    void record(const QString &path)
    {
        m_writer = std::make_unique<ClipWriter>();
        m_writer->open(path, 0);
        for (const AccessUnit &unit : m_ring.units())
            m_writer->write(unit);
    }
    // Closes the clip; milliseconds the close took.
    double finish(double *seconds)
    {
        QElapsedTimer took;
        took.start();
        m_writer->close();
        const double ms = took.nsecsElapsed() / 1e6;
        *seconds = m_writer->durationSeconds();
        m_writer.reset();
        return ms;
    }
    void stop() { m_stream.stop(); }
    double ringSeconds() const { return m_ring.seconds(); }
    qint64 ringBytes() const { return m_ring.bytes(); }

    quint64 units = 0;
    std::vector<qint64> writeNanoseconds;

private:
    LcIPCStream m_stream;
    PreRollRing m_ring;
    std::unique_ptr<ClipWriter> m_writer;
};

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    lcipc::SetTraceSink([](const QByteArray &) {});

    int seconds = 20, slice = 5;
    QString camsimPath = QStringLiteral(HOME_CAMSIM_PATH);
    const QStringList args = app.arguments();
    for (int i = 1; i < args.size(); ++i) {
        if (args[i] == QLatin1String("--seconds") && i + 1 < args.size())
            seconds = args[++i].toInt();
        else if (args[i] == QLatin1String("--slice") && i + 1 < args.size())
            slice = args[++i].toInt();
        else if (args[i] == QLatin1String("--camsim") && i + 1 < args.size())
            camsimPath = args[++i];
        else if (args[i].startsWith(QLatin1String("--benchmark_")))
            continue; // scripts/bench.sh hands Google Benchmark's flags to every benchmark
        else {
            std::fprintf(stderr, "usage: bench_clips [--seconds N] [--slice N] [--camsim PATH]\n");
            return 2;
        }
    }
    CamsimChild camsim;
    if (!camsim.start(camsimPath, {"--size", "1280x720", "--sub-size", "640x360", "--fps", "25"})) {
        std::fprintf(stderr, "camsim did not start (%s)\n", qPrintable(camsimPath));
        return 1;
    }
    const CameraEndpoint endpoint{QStringLiteral("127.0.0.1"), camsim.port(), QStringLiteral("730412"),
                                  QStringLiteral("730412")};
    QTemporaryDir folder;
    Run(500);

    // ---- ready --------------------------------------------------------------------
    {
        const double rssBefore = ResidentMegabytes();
        ReadyCamera ready(endpoint);
        Run(3000); // the connection and the first seconds of the ring
        const double cpu = ProcessCpuSeconds();
        QElapsedTimer wall;
        wall.start();
        Run(seconds * 1000);
        const double used = ProcessCpuSeconds() - cpu;
        const double elapsed = wall.nsecsElapsed() / 1e9;
        std::printf("ready:    %d s of one camera kept ready (sub-stream 640x360, 10 s pre-roll)\n", seconds);
        std::printf("          CPU %.3f s in %.1f s = %.2f %% of a core; %llu units received; ring %.1f s, %.2f MB\n",
                    used, elapsed, 100 * used / elapsed, static_cast<unsigned long long>(ready.units),
                    ready.ringSeconds(), ready.ringBytes() / 1048576.0);
        std::printf("          resident set %.1f MB -> %.1f MB (+%.1f MB)\n", rssBefore, ResidentMegabytes(),
                    ResidentMegabytes() - rssBefore);
        ready.stop();
    }

    // ---- record beside a live view ----------------------------------------------------------
    {
        home::CameraRegistry registry([] { return std::make_unique<home::LcIPCCameraClient>(); });
        home::TerminalRecord terminal;
        terminal.port = camsim.port();
        terminal.kind = home::TerminalRecord::kIpCamera;
        terminal.user = endpoint.user;
        terminal.password = endpoint.password;
        CPlayWidget view;
        view.resize(492, 276); // the alarm window's camera
        view.show();
        registry.open(QStringLiteral("127.0.0.1"), &terminal, QStringLiteral("127.0.0.1"), 1, &view);
        Run(3000);
        double liveCpu = 0, liveWall = 0, recordCpu = 0, recordWall = 0;
        std::vector<qint64> writes;
        std::vector<double> closeMs, readMs, clipSeconds;
        for (int done = 0; done < seconds; done += slice) {
            double cpu = ProcessCpuSeconds();
            QElapsedTimer wall;
            wall.start();
            Run(slice * 1000);
            liveCpu += ProcessCpuSeconds() - cpu;
            liveWall += wall.nsecsElapsed() / 1e9;

            ReadyCamera recording(endpoint);
            Run(1000);
            const QString path = folder.filePath(QStringLiteral("clip%1.mp4").arg(done));
            cpu = ProcessCpuSeconds();
            wall.restart();
            recording.record(path);
            Run(slice * 1000);
            recordCpu += ProcessCpuSeconds() - cpu;
            recordWall += wall.nsecsElapsed() / 1e9;
            writes.insert(writes.end(), recording.writeNanoseconds.begin(), recording.writeNanoseconds.end());

            // ---- playable: the post-roll ends with this unit.
            double duration = 0;
            QElapsedTimer toPlayable;
            toPlayable.start();
            closeMs.push_back(recording.finish(&duration));
            QProcess probe;
            probe.start(QStringLiteral("ffprobe"), {"-v", "error", "-count_frames", "-select_streams", "v:0",
                                                    "-show_entries", "stream=nb_read_frames", "-of", "csv=p=0", path});
            probe.waitForFinished(30000);
            readMs.push_back(toPlayable.nsecsElapsed() / 1e6 - closeMs.back());
            clipSeconds.push_back(probe.readAllStandardOutput().trimmed().toInt() / 25.0);
            recording.stop();
        }
        registry.closeAll();
        std::sort(writes.begin(), writes.end());
        const auto at = [&](double share) { return writes.empty() ? 0 : writes[size_t(share * (writes.size() - 1))] / 1e3; };
        std::printf("record:   live view of the main stream (1280x720) alone vs with the sub-stream recorded, %d s each\n",
                    seconds);
        std::printf("          live %.3f s CPU in %.1f s = %.2f %% of a core; with recording %.3f s in %.1f s = %.2f %%;"
                    " extra %.2f %% of a core\n",
                    liveCpu, liveWall, 100 * liveCpu / liveWall, recordCpu, recordWall, 100 * recordCpu / recordWall,
                    100 * (recordCpu / recordWall - liveCpu / liveWall));
        std::printf("          a write on the GUI thread: median %.0f us, 99th percentile %.0f us, longest %.0f us"
                    " (%zu writes)\n",
                    at(0.5), at(0.99), writes.empty() ? 0 : writes.back() / 1e3, writes.size());
        for (size_t i = 0; i < closeMs.size(); ++i)
            std::printf("playable: clip %zu (%.2f s read back): closed in %.1f ms, read to its end by ffprobe"
                        " %.1f ms later: %.1f ms after the unit past the end\n",
                        i + 1, clipSeconds[i], closeMs[i], readMs[i], closeMs[i] + readMs[i]);
    }
    return 0;
}
