// The camera client's whole receive path for a 720p stream (de-framing,
// frame collection, decoding into a view slot with the RGB 5-6-5
// conversion) against a bare libavcodec decode of the same frames.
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

#include <cstdio>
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

} // namespace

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
