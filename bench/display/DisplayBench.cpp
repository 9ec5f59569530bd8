// CPU cost of showing a live 720p camera stream in the camera window, against
// a bare decode of the same frames.
//
// One run, four phases, each timed as this process's CPU time (all threads):
//   fitted   camsim (a separate process, 1280x720, 25 frames per second)
//            played by the camera client into a CPlayWidget laid over the
//            camera window's video area in a shown 800x480 window, offscreen:
//            socket reads, de-framing, decoding, conversion at the view's
//            size, the frame timer and the paints into the backing store;
//   old      the same with pictures converted at full size and scaled
//            smoothly when painted (CPlayWidget::SetFitPictures(false));
//   paced    libavcodec alone decoding as many frames of the same stream as
//            the fitted phase received, one every 40 ms as they arrive from
//            a camera, in an event loop;
//   bare     the same frames decoded back to back.
// It prints each phase's CPU time, paints and pictures, and the ratios of
// the fitted and old paths to each bare decode; and the median and range of
// the fitted / paced ratio over the slices, which shows how far the
// machine's drift moves one slice's figure. Decoding one frame every
// 40 ms costs more than decoding them back to back (the decoder's tables and
// reference pictures are no longer in the caches when the next frame comes,
// and the processor may have slowed down meanwhile); the paced decode pays
// that as the camera path does, so the ratio against it is the cost of
// showing the pictures. Ratios taken within one run stay meaningful on a
// loaded machine; the absolute times do not.
//
// Usage: bench_display [--seconds N] [--slice N] [--no-old] [--reverse] [--camsim PATH] [--conversions]
// The phases take turns in slices of --slice seconds (default 3), so that a
// change of the machine's load during the run falls on all of them alike;
// the figures printed are the sums over the slices.
// --conversions only times the conversions of one picture (printed at the
// end of a full run too).
// The play time per phase (default 30 s) can also be set with
// DISPLAY_BENCH_SECONDS; 5 s gives a quick check. To profile the fitted
// path alone:
//   mkfifo ctl ack; exec 10<>ctl 11<>ack
//   DISPLAY_BENCH_PERF_FD=10 perf record -g -D -1 --control fd:10,11 bench_display --no-old
#include "../support/CamsimChild.h"
#include "CameraTrace.h"
#include "H264Decoder.h"
#include "LcIPC.h"
#include "PatternStream.h"
#include "PlayWidget.h"
#include "Yuv420ToRgb565.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavutil/log.h>
}

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <optional>
#include <utility>
#include <vector>

#include <unistd.h>

namespace {

double ProcessCpuSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) * 1e-9;
}

// The camera window's video area from its skin; the skin's value if the file
// cannot be read.
QRect VideoArea()
{
    QRect area(16, 64, 492, 276);
    QFile skin(QStringLiteral(HOME_SKIN_DIR "/video.xml"));
    if (!skin.open(QIODevice::ReadOnly))
        return area;
    const QString text = QString::fromUtf8(skin.readAll());
    const QRegularExpression element(QStringLiteral("<\\w+([^>]*)>"));
    const QRegularExpression attribute(QStringLiteral("(\\w+)=\"?([^\\s\"/>]+)"));
    for (auto e = element.globalMatch(text); e.hasNext();) {
        const QString attributes = e.next().captured(1);
        QHash<QString, QString> values;
        for (auto a = attribute.globalMatch(attributes); a.hasNext();) {
            const auto match = a.next();
            values.insert(match.captured(1), match.captured(2));
        }
        if (values.value(QStringLiteral("name")) == QLatin1String("video"))
            return QRect(values.value("x").toInt(), values.value("y").toInt(), values.value("width").toInt(),
                         values.value("height").toInt());
    }
    return area;
}

class PaintCounter : public QObject
{
public:
    int paints = 0;
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

// With DISPLAY_BENCH_PERF_FD set to the control descriptor of
// `perf record -D -1 --control fd:N,M`, perf samples the timed windows of
// the fitted phase alone: set-up, camsim's start and the other phases stay
// out of the profile.
class ProfilerWindow
{
public:
    explicit ProfilerWindow(bool open)
    {
        static const int fd = qEnvironmentVariableIsSet("DISPLAY_BENCH_PERF_FD")
                                  ? qEnvironmentVariableIntValue("DISPLAY_BENCH_PERF_FD")
                                  : -1;
        m_fd = open ? fd : -1;
        send("enable\n");
    }
    ~ProfilerWindow() { close(); }
    void close()
    {
        send("disable\n");
        m_fd = -1;
    }

private:
    void send(const char *command) const
    {
        if (m_fd >= 0 && ::write(m_fd, command, std::strlen(command)) < 0)
            std::perror("DISPLAY_BENCH_PERF_FD");
    }
    int m_fd = -1;
};

struct PlayResult
{
    double cpuSeconds = 0;
    double wallSeconds = 0;
    quint64 received = 0; // pictures decoded into the view
    int shown = 0;        // pictures the frame timer put on screen
    int paints = 0;       // paint events of the view, and pictures it copied straight into the backing store
    int direct = 0;       // those copied straight
    QSize pictureSize;    // of the last picture shown

    PlayResult &operator+=(const PlayResult &other)
    {
        cpuSeconds += other.cpuSeconds;
        wallSeconds += other.wallSeconds;
        received += other.received;
        shown += other.shown;
        paints += other.paints;
        direct += other.direct;
        pictureSize = other.pictureSize;
        return *this;
    }
};

// Plays the camera into a view over the camera window's video area for
// `seconds`, timed from the first picture on.
std::optional<PlayResult> Play(quint16 port, int seconds, bool fit, bool reverse)
{
    QWidget window;
    window.setFixedSize(800, 480);
    auto *view = new CPlayWidget(&window);
    view->setGeometry(VideoArea());
    view->SetFitPictures(fit);
    window.show();

    PaintCounter counter;
    view->installEventFilter(&counter);
    CLcIPC client{lcipc::CameraSettings{}};
    client.SetHost(QStringLiteral("127.0.0.1"));
    client.SetPort(port);
    client.SetReverse(reverse);
    client.StartVideo(1, view);

    PlayResult result;
    qint64 lastKey = 0;
    QObject::connect(&view->FrameTimer(), &QTimer::timeout, view, [&] {
        const QImage *picture = view->CurrentPicture();
        if (picture && picture->cacheKey() != lastKey) {
            lastKey = picture->cacheKey();
            result.pictureSize = picture->size();
            ++result.shown;
        }
    });

    QElapsedTimer waited;
    waited.start();
    while (!view->CurrentPicture() && waited.elapsed() < 20000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    if (!view->CurrentPicture()) {
        std::fprintf(stderr, "no picture from camsim within 20 s\n");
        return std::nullopt;
    }

    result.shown = 0;
    counter.paints = 0;
    const std::uint64_t directBefore = view->DirectPaints();
    const quint64 receivedBefore = view->PicturesReceived();
    QEventLoop loop;
    QTimer::singleShot(seconds * 1000, &loop, &QEventLoop::quit);
    QElapsedTimer wall;
    ProfilerWindow profiled(fit);
    const double start = ProcessCpuSeconds();
    wall.start();
    loop.exec();
    result.cpuSeconds = ProcessCpuSeconds() - start;
    profiled.close();
    result.wallSeconds = wall.elapsed() / 1000.0;
    result.received = view->PicturesReceived() - receivedBefore;
    result.direct = static_cast<int>(view->DirectPaints() - directBefore);
    result.paints = counter.paints + result.direct;
    client.StopVideo();
    return result;
}

// libavcodec alone, opened as the client's decoder opens it, decoding
// `count` frames of the loop camsim sends, each picture taken and dropped.
struct BareResult
{
    double cpuSeconds = 0;
    quint64 pictures = 0;

    BareResult &operator+=(const BareResult &other)
    {
        cpuSeconds += other.cpuSeconds;
        pictures += other.pictures;
        return *this;
    }
};

std::optional<BareResult> BareDecode(const std::vector<camsim::EncodedFrame> &frames, quint64 count, bool paced)
{
    const AVCodec *codec = avcodec_find_decoder(AV_CODEC_ID_H264);
    AVCodecContext *context = codec ? avcodec_alloc_context3(codec) : nullptr;
    AVPacket *packet = av_packet_alloc();
    AVFrame *frame = av_frame_alloc();
    std::optional<BareResult> result;
    if (context && avcodec_open2(context, codec, nullptr) >= 0 && packet && frame) {
        result.emplace();
        quint64 next = 0;
        const auto decodeNext = [&] {
            const QByteArray &bytes = frames[next++ % frames.size()].bytes;
            packet->data = reinterpret_cast<uint8_t *>(const_cast<char *>(bytes.constData()));
            packet->size = int(bytes.size());
            if (avcodec_send_packet(context, packet) < 0)
                return;
            while (avcodec_receive_frame(context, frame) == 0)
                ++result->pictures;
        };
        const double start = ProcessCpuSeconds();
        if (paced) {
            QEventLoop loop;
            QTimer tick;
            tick.setTimerType(Qt::PreciseTimer);
            QObject::connect(&tick, &QTimer::timeout, &loop, [&] {
                decodeNext();
                if (next == count)
                    loop.quit();
            });
            tick.start(40);
            if (count > 0)
                loop.exec();
        } else {
            while (next < count)
                decodeNext();
        }
        result->cpuSeconds = ProcessCpuSeconds() - start;
    }
    av_frame_free(&frame);
    av_packet_free(&packet);
    avcodec_free_context(&context);
    return result;
}

// The conversions alone, on one decoded picture of the stream: at full size
// (the old path) and fitted to the view (upright and turned).
void PrintConversions(const std::vector<camsim::EncodedFrame> &frames, QSize view)
{
    CH264Decoder decoder;
    std::vector<std::uint16_t> slot(CH264Decoder::MaxPicturePixels);
    const QByteArray &key = frames.front().bytes;
    if (!decoder.Decode(reinterpret_cast<const uint8_t *>(key.constData()), int(key.size()), slot.data()))
        return;
    const int width = decoder.PictureWidth(), height = decoder.PictureHeight();
    const std::uint8_t *yuv = decoder.PictureBuffer();
    const Yuv420Planes planes = Yuv420Planes::Packed(width, height, yuv);
    const int Rounds = qEnvironmentVariableIsSet("DISPLAY_BENCH_ROUNDS")
                           ? qEnvironmentVariableIntValue("DISPLAY_BENCH_ROUNDS")
                           : 200;
    const auto time = [&](const char *name, const auto &convert) {
        convert();
        const double start = ProcessCpuSeconds();
        for (int i = 0; i < Rounds; ++i)
            convert();
        std::printf("  %-34s %.3f ms\n", name, (ProcessCpuSeconds() - start) * 1e3 / Rounds);
    };
    std::printf("conversion of one %dx%d picture, cpu per picture:\n", width, height);
    time("full size, RGB 5-6-5", [&] { Yuv420ToRgb565(width, height, planes, slot.data(), Rgb565Store::Streaming); });
    auto *rgb32 = reinterpret_cast<std::uint32_t *>(slot.data());
    time("fitted to the view, 32-bit", [&] {
        Yuv420ToRgb32Scaled(width, height, planes, view.width(), view.height(), false, rgb32);
    });
    time("fitted to the view, 32-bit, turned", [&] {
        Yuv420ToRgb32Scaled(width, height, planes, view.width(), view.height(), true, rgb32);
    });
    time("fitted to the view, RGB 5-6-5", [&] {
        Yuv420ToRgb565Scaled(width, height, planes, view.width(), view.height(), false, slot.data());
    });
}

void PrintPlay(const char *name, const PlayResult &r)
{
    std::printf("%-7s cpu %7.3f s in %5.1f s wall, %5llu pictures received, %5d shown (%dx%d), %5d paints (%d "
                "straight into the backing store), %.3f ms cpu per picture\n",
                name, r.cpuSeconds, r.wallSeconds, static_cast<unsigned long long>(r.received), r.shown,
                r.pictureSize.width(), r.pictureSize.height(), r.paints, r.direct,
                r.received ? r.cpuSeconds * 1e3 / double(r.received) : 0.0);
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    av_log_set_level(AV_LOG_ERROR);
    lcipc::SetTraceSink([](const QByteArray &) {});

    int seconds = qEnvironmentVariableIsSet("DISPLAY_BENCH_SECONDS")
                      ? qEnvironmentVariableIntValue("DISPLAY_BENCH_SECONDS")
                      : 30;
    // Short slices: a shared machine's speed drifts by a tenth and more
    // within a minute, and the sooner the phases alternate, the less of that
    // drift falls on one phase alone.
    int slice = 3;
    bool old = true;
    bool reverse = false;
    bool conversionsOnly = false;
    QString camsimPath = QStringLiteral(HOME_CAMSIM_PATH);
    const QStringList args = app.arguments();
    for (int i = 1; i < args.size(); ++i) {
        if (args[i] == QLatin1String("--seconds") && i + 1 < args.size())
            seconds = args[++i].toInt();
        else if (args[i] == QLatin1String("--slice") && i + 1 < args.size())
            slice = args[++i].toInt();
        else if (args[i] == QLatin1String("--no-old"))
            old = false;
        else if (args[i].startsWith(QLatin1String("--benchmark_")))
            continue; // scripts/bench.sh hands Google Benchmark's flags to every benchmark
        else if (args[i] == QLatin1String("--conversions"))
            conversionsOnly = true;
        else if (args[i] == QLatin1String("--reverse"))
            reverse = true;
        else if (args[i] == QLatin1String("--camsim") && i + 1 < args.size())
            camsimPath = args[++i];
        else {
            std::fprintf(stderr,
                         "usage: bench_display [--seconds N] [--slice N] [--no-old] [--reverse] [--camsim PATH] "
                         "[--conversions]\n");
            return 2;
        }
    }
    if (seconds < 1 || slice < 1) {
        std::fprintf(stderr, "the play time and the slice must be 1 s or more\n");
        return 2;
    }

    // The frames camsim sends, in the order it sends them, for the bare side.
    camsim::PatternStreamOptions options; // 1280x720, 25 frames per second: camsim's defaults
    QString error;
    const std::vector<camsim::EncodedFrame> frames = camsim::EncodePatternLoop(options, &error);
    if (frames.empty()) {
        std::fprintf(stderr, "cannot encode the stream: %s\n", qPrintable(error));
        return 1;
    }

    if (conversionsOnly) {
        PrintConversions(frames, VideoArea().size());
        return 0;
    }

    CamsimChild camsim;
    camsim.start(camsimPath, {QStringLiteral("--size"), QStringLiteral("1280x720"), QStringLiteral("--fps"),
                              QStringLiteral("25")});
    const quint16 port = camsim.port();
    if (port == 0) {
        std::fprintf(stderr, "camsim (%s) did not start\n", qPrintable(camsimPath));
        return 1;
    }
    std::printf("camsim on port %u, 1280x720 at 25/s; view %dx%d%s; %d s per phase in slices of %d s\n",
                unsigned(port), VideoArea().width(), VideoArea().height(), reverse ? " reversed" : "", seconds,
                std::min(slice, seconds));
    std::fflush(stdout);

    // The phases take turns in slices, so that a change in the machine's
    // load during the run falls on all of them alike.
    PlayResult fittedTotal, oldTotal;
    BareResult pacedTotal, bareTotal;
    // Each slice's fitted / paced ratio: their median shrugs off a slice
    // that the machine's drift fell on alone.
    std::vector<double> sliceRatios;
    for (int done = 0; done < seconds; done += slice) {
        const int length = std::min(slice, seconds - done);
        const std::optional<PlayResult> fitted = Play(port, length, true, reverse);
        if (!fitted)
            return 1;
        fittedTotal += *fitted;
        if (old) {
            const std::optional<PlayResult> oldPath = Play(port, length, false, reverse);
            if (!oldPath)
                return 1;
            oldTotal += *oldPath;
        }
        const std::optional<BareResult> paced = BareDecode(frames, fitted->received, true);
        const std::optional<BareResult> bare = BareDecode(frames, fitted->received, false);
        if (!paced || !bare) {
            std::fprintf(stderr, "bare decoding failed\n");
            return 1;
        }
        pacedTotal += *paced;
        bareTotal += *bare;
        if (fitted->received > 0 && paced->pictures > 0 && paced->cpuSeconds > 0)
            sliceRatios.push_back((fitted->cpuSeconds / double(fitted->received))
                                  / (paced->cpuSeconds / double(paced->pictures)));
    }
    camsim.stop();
    if (fittedTotal.received == 0 || pacedTotal.pictures == 0 || bareTotal.pictures == 0) {
        std::fprintf(stderr, "no pictures\n");
        return 1;
    }
    const std::optional<PlayResult> fitted = fittedTotal;
    const std::optional<PlayResult> oldPath = old ? std::optional<PlayResult>(oldTotal) : std::nullopt;
    const std::optional<BareResult> paced = pacedTotal;
    const std::optional<BareResult> bare = bareTotal;
    PrintPlay("fitted", *fitted);
    if (oldPath)
        PrintPlay("old", *oldPath);
    for (const auto &[name, r] : {std::pair{"paced", *paced}, std::pair{"bare", *bare}})
        std::printf("%-7s cpu %7.3f s for %llu frames, %llu pictures, %.3f ms cpu per picture\n", name, r.cpuSeconds,
                    static_cast<unsigned long long>(fitted->received), static_cast<unsigned long long>(r.pictures),
                    r.cpuSeconds * 1e3 / double(r.pictures));
    // Per picture, so that a phase that received a few more or fewer
    // pictures than another is still compared fairly.
    const auto ratio = [&](const PlayResult &r, const BareResult &b) {
        return (r.cpuSeconds / double(r.received)) / (b.cpuSeconds / double(b.pictures));
    };
    std::printf("ratio fitted / paced bare: %.2f   fitted / bare: %.2f\n", ratio(*fitted, *paced),
                ratio(*fitted, *bare));
    if (!sliceRatios.empty()) {
        std::sort(sliceRatios.begin(), sliceRatios.end());
        const std::size_t n = sliceRatios.size();
        const double median = n % 2 ? sliceRatios[n / 2] : (sliceRatios[n / 2 - 1] + sliceRatios[n / 2]) / 2;
        std::printf("ratio fitted / paced bare per slice: median %.2f, from %.2f to %.2f over %zu slices\n", median,
                    sliceRatios.front(), sliceRatios.back(), n);
    }
    if (oldPath)
        std::printf("ratio old / paced bare:    %.2f   old / bare:    %.2f\n", ratio(*oldPath, *paced),
                    ratio(*oldPath, *bare));
    PrintConversions(frames, VideoArea().size());
    // Every picture shown must have been painted (the last one may still be
    // waiting for its paint when the time is up).
    for (const PlayResult *r : {&*fitted, oldPath ? &*oldPath : static_cast<const PlayResult *>(nullptr)})
        if (r && (r->shown == 0 || r->paints + 1 < r->shown))
            std::printf("warning: %d paints for %d pictures shown\n", r->paints, r->shown);
    return 0;
}
