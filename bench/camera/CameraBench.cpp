// The camera client's whole receive path for a 720p stream (de-framing,
// frame collection, decoding into a view slot with the RGB 5-6-5
// conversion) against a bare libavcodec decode of the same frames.
//
// BM_ReceivePathOverhead is the figure that matters: it runs both sides in
// one loop, pass after pass, and reports the path's cost over bare decoding.
// The separate BM_Bare_* and BM_Client_* runs are measured minutes apart and
// only comparable on a quiet machine.
#include "CameraTrace.h"
#include "FrameCollector.h"
#include "LcIPC.h"
#include "PatternStream.h"
#include "PlayWidget.h"
#include "RtpPacketizer.h"
#include "StreamDeframer.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavutil/log.h>
}

#include <QApplication>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <vector>

namespace {

constexpr int kReadSize = 16 * 1024; // a typical socket read of a busy stream

struct Stream
{
    std::vector<camsim::EncodedFrame> frames; // one loop of the pattern
    QByteArray wire;                          // the same loop as the camera sends it
};

// Two 720p streams at 25 frames per second: the simulator's own (flat
// colours, cheap to decode) and one as costly to decode as a real camera's
// (deblocking, sensor noise, 4 Mbit/s).
enum Content { SimulatorPattern = 0, CameraLike = 1 };

// Both sides must decode the same frames: the wire, cut and collected by the
// client's own stream path, gives back exactly the encoded frames (the last
// one is closed by the first packet of the next pass).
void CheckSameFrames(const Stream &s)
{
    std::vector<QByteArray> collected;
    CFrameCollector collector([&](const uint8_t *frame, int size) {
        collected.emplace_back(reinterpret_cast<const char *>(frame), size);
    });
    CStreamDeframer deframer([&](const uint8_t *p, int n) { collector.HandlePacket(p, n); },
                             [&] { collector.ForgetTimestamp(); });
    for (int pass = 0; pass < 2; ++pass)
        deframer.PushStream(s.wire.constData(), int(s.wire.size()));
    bool same = collected.size() >= s.frames.size();
    for (size_t i = 0; same && i < s.frames.size(); ++i)
        same = collected[i] == s.frames[i].bytes;
    if (!same) {
        std::fprintf(stderr, "the client's stream path does not give back the encoded frames\n");
        std::exit(1);
    }
}

Stream Encode(Content content)
{
    Stream s;
        camsim::PatternStreamOptions options; // 1280x720, 25 frames per second
        if (content == CameraLike) {
            options.preset = "veryfast";
            options.bitRate = 4000000;
            options.sensorNoise = 3;
        }
        QString error;
        s.frames = camsim::EncodePatternLoop(options, &error);
        if (s.frames.empty()) {
            std::fprintf(stderr, "cannot encode the test stream: %s\n", qPrintable(error));
            std::exit(1);
        }
        camsim::RtpPacketizer packetizer;
        for (const camsim::EncodedFrame &frame : s.frames)
            s.wire += packetizer.PackFrame(frame.bytes, options.frameRate);
        CheckSameFrames(s);
        return s;
}

const Stream &TestStream(int content)
{
    static const Stream streams[] = {Encode(SimulatorPattern), Encode(CameraLike)};
    return streams[content];
}

void SetCounters(benchmark::State &state)
{
    const Stream &stream = TestStream(int(state.range(0)));
    state.SetItemsProcessed(int64_t(state.iterations()) * int64_t(stream.frames.size()));
    state.SetBytesProcessed(int64_t(state.iterations()) * stream.wire.size());
}

void BM_Bare_Libavcodec_Decode(benchmark::State &state)
{
    const Stream &stream = TestStream(int(state.range(0)));
    const AVCodec *codec = avcodec_find_decoder(AV_CODEC_ID_H264);
    AVCodecContext *context = avcodec_alloc_context3(codec);
    avcodec_open2(context, codec, nullptr);
    AVPacket *packet = av_packet_alloc();
    AVFrame *frame = av_frame_alloc();
    int64_t pictures = 0;
    for (auto _ : state) {
        for (const camsim::EncodedFrame &encoded : stream.frames) {
            packet->data = reinterpret_cast<uint8_t *>(const_cast<char *>(encoded.bytes.constData()));
            packet->size = int(encoded.bytes.size());
            if (avcodec_send_packet(context, packet) < 0)
                continue;
            while (avcodec_receive_frame(context, frame) == 0)
                ++pictures;
        }
    }
    state.counters["pictures"] = double(pictures) / double(state.iterations());
    SetCounters(state);
    av_frame_free(&frame);
    av_packet_free(&packet);
    avcodec_free_context(&context);
}

// Everything the client does with the bytes it reads from the stream socket.
void BM_Client_ReceivePath(benchmark::State &state)
{
    const Stream &stream = TestStream(int(state.range(0)));
    CPlayWidget view;
    CLcIPC client{lcipc::CameraSettings{}};
    // Nobody listens there: the client waits for its retry, while the bytes
    // below go straight into its stream path.
    client.SetHost(QStringLiteral("127.0.0.1"));
    client.SetPort(9);
    if (!client.StartVideo(1, &view)) {
        state.SkipWithError("decoder set-up failed");
        return;
    }
    for (auto _ : state) {
        for (qsizetype at = 0; at < stream.wire.size(); at += kReadSize) {
            const int count = int(std::min<qsizetype>(kReadSize, stream.wire.size() - at));
            client.PushStream(stream.wire.constData() + at, count);
        }
    }
    state.counters["queued"] = view.QueuedCount();
    SetCounters(state);
    client.StopVideo();
}

// De-framing and frame collection alone, without decoding.
void BM_Client_DeframeAndCollect(benchmark::State &state)
{
    const Stream &stream = TestStream(int(state.range(0)));
    int64_t frames = 0;
    CFrameCollector collector([&](const uint8_t *, int) { ++frames; });
    CStreamDeframer deframer([&](const uint8_t *p, int n) { collector.HandlePacket(p, n); },
                             [&] { collector.ForgetTimestamp(); });
    for (auto _ : state) {
        for (qsizetype at = 0; at < stream.wire.size(); at += kReadSize) {
            const int count = int(std::min<qsizetype>(kReadSize, stream.wire.size() - at));
            deframer.PushStream(stream.wire.constData() + at, count);
        }
    }
    benchmark::DoNotOptimize(frames);
    SetCounters(state);
}

// CPU time of this thread: the other processes of a shared machine take time
// slices, not CPU time of ours. Decoding runs on this thread only (libavcodec
// opens with one thread on both sides).
double ThreadCpuSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) * 1e-9;
}

double Median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

// libavcodec as the client's decoder opens it, the frames handed over one by
// one, each picture taken and dropped.
class BareDecoder
{
public:
    BareDecoder()
    {
        const AVCodec *codec = avcodec_find_decoder(AV_CODEC_ID_H264);
        m_context = avcodec_alloc_context3(codec);
        m_ok = m_context && avcodec_open2(m_context, codec, nullptr) >= 0;
        m_packet = av_packet_alloc();
        m_frame = av_frame_alloc();
        m_ok = m_ok && m_packet && m_frame;
    }
    ~BareDecoder()
    {
        av_frame_free(&m_frame);
        av_packet_free(&m_packet);
        avcodec_free_context(&m_context);
    }
    bool Ok() const { return m_ok; }

    int64_t Pass(const Stream &stream)
    {
        int64_t pictures = 0;
        for (const camsim::EncodedFrame &encoded : stream.frames) {
            m_packet->data = reinterpret_cast<uint8_t *>(const_cast<char *>(encoded.bytes.constData()));
            m_packet->size = int(encoded.bytes.size());
            if (avcodec_send_packet(m_context, m_packet) < 0)
                continue;
            while (avcodec_receive_frame(m_context, m_frame) == 0)
                ++pictures;
        }
        return pictures;
    }

private:
    AVCodecContext *m_context = nullptr;
    AVPacket *m_packet = nullptr;
    AVFrame *m_frame = nullptr;
    bool m_ok = false;
};

void PushWire(CLcIPC &client, const Stream &stream)
{
    for (qsizetype at = 0; at < stream.wire.size(); at += kReadSize) {
        const int count = int(std::min<qsizetype>(kReadSize, stream.wire.size() - at));
        client.PushStream(stream.wire.constData() + at, count);
    }
}

// The whole receive path against bare decoding of the same frames, measured
// in the same loop: one pass of the stream loop through each side per
// iteration, the side that goes first alternating, one warm-up pass each.
// Counters: median CPU milliseconds per frame of each side, and the median
// of the per-iteration overheads (path / bare - 1), which follows the load of
// the machine better than the ratio of two medians.
void BM_ReceivePathOverhead(benchmark::State &state)
{
    const Stream &stream = TestStream(int(state.range(0)));
    BareDecoder bare;
    CPlayWidget view;
    CLcIPC client{lcipc::CameraSettings{}};
    client.SetHost(QStringLiteral("127.0.0.1"));
    client.SetPort(9);
    if (!bare.Ok() || !client.StartVideo(1, &view)) {
        state.SkipWithError("decoder set-up failed");
        return;
    }
    bare.Pass(stream);
    PushWire(client, stream);

    std::vector<double> bareSeconds, pathSeconds, overheads;
    int64_t barePictures = 0;
    bool bareFirst = true;
    for (auto _ : state) {
        double bareTime = 0, pathTime = 0;
        for (int side = 0; side < 2; ++side) {
            const bool runBare = (side == 0) == bareFirst;
            const double start = ThreadCpuSeconds();
            if (runBare)
                barePictures += bare.Pass(stream);
            else
                PushWire(client, stream);
            (runBare ? bareTime : pathTime) = ThreadCpuSeconds() - start;
        }
        bareFirst = !bareFirst;
        bareSeconds.push_back(bareTime);
        pathSeconds.push_back(pathTime);
        overheads.push_back(pathTime / bareTime - 1);
    }
    const double frames = double(stream.frames.size());
    state.counters["bare_ms_per_frame"] = Median(bareSeconds) * 1e3 / frames;
    state.counters["path_ms_per_frame"] = Median(pathSeconds) * 1e3 / frames;
    state.counters["overhead_pct"] = Median(overheads) * 100;
    state.counters["bare_pictures"] = double(barePictures) / double(state.iterations());
    client.StopVideo();
}

} // namespace

BENCHMARK(BM_ReceivePathOverhead)->Arg(SimulatorPattern)->Arg(CameraLike)->ArgName("content")
    ->Iterations(40)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Bare_Libavcodec_Decode)->Arg(SimulatorPattern)->Arg(CameraLike)->ArgName("content")
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Client_ReceivePath)->Arg(SimulatorPattern)->Arg(CameraLike)->ArgName("content")
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Client_DeframeAndCollect)->Arg(SimulatorPattern)->Arg(CameraLike)->ArgName("content")
    ->Unit(benchmark::kMicrosecond);

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    av_log_set_level(AV_LOG_ERROR);
    // The decoder's and client's diagnostic lines would bury the results.
    lcipc::SetTraceSink([](const QByteArray &) {});
    TestStream(0);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
