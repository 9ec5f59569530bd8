// Picture conversion and H.264 decoding at the camera's largest size.
#include "H264Decoder.h"
#include "H264TestStream.h"
#include "Yuv420ToRgb565.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavutil/log.h>
#include <libavutil/mem.h>
#include <libswscale/swscale.h>
}

#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>
#include <new>
#include <string>
#include <vector>

namespace {

// Times work on 1280x720 pictures: conversion from planar YUV 4:2:0 to RGB565, and H.264 decoding.
// The conversion benchmarks start from one copied test picture; the decoding ones share a stream
// that is encoded on first use, before their timed loops. Each decoding pass sends the whole
// stream, either through libavcodec alone or through CH264Decoder, which writes into a ring of
// slots. The swscale and decoding benchmarks register themselves at file scope, while main adds
// one pair for each listed conversion function before it runs them.
constexpr int Width = 1280;
constexpr int Height = 720;
constexpr int StreamFrames = 100;

// Memory from av_malloc has to go back through av_free, so the default delete[] of unique_ptr
// would be wrong here.
struct AvFree
{
    void operator()(void *p) const { av_free(p); }
};
template <typename T>
using AvBuffer = std::unique_ptr<T[], AvFree>;

// Takes a count of elements, not bytes, and leaves them uninitialised: whoever asks for the buffer
// has to write it before reading it.
template <typename T>
AvBuffer<T> avBuffer(std::size_t count)
{
    return AvBuffer<T>(static_cast<T *>(av_malloc(count * sizeof(T))));
}

// One 720p picture of the test pattern in 32-byte aligned memory, as the
// decoder's picture buffer is.
AvBuffer<std::uint8_t> picture720p()
{
    const std::vector<std::uint8_t> pattern = home::videotest::testPatternYuv(Width, Height, 7);
    AvBuffer<std::uint8_t> yuv = avBuffer<std::uint8_t>(pattern.size());
    // The vector's own storage promises no such alignment, hence the copy.
    std::memcpy(yuv.get(), pattern.data(), pattern.size());
    return yuv;
}

// Call it after the timed loop, when iterations() is the final count. An item is one picture, and
// its bytes are those of the YUV input: 1280 * 720 * 3 / 2 = 1,382,400.
void setPictureCounters(benchmark::State &state)
{
    state.SetItemsProcessed(state.iterations());
    state.SetBytesProcessed(state.iterations() * std::int64_t(Width) * Height * 3 / 2);
}

// Writes every result over the last one in the same buffer, so the target can stay in the caches;
// the ring variant below takes that advantage away.
void BM_Yuv420ToRgb565(benchmark::State &state, home::video::Yuv420ToRgb565Function convert)
{
    const AvBuffer<std::uint8_t> yuv = picture720p();
    AvBuffer<std::uint16_t> rgb = avBuffer<std::uint16_t>(std::size_t(Width) * Height);
    for (auto _ : state) {
        convert(Width, Height, yuv.get(), rgb.get());
        // Lets the buffer's address escape, so that ClobberMemory makes the compiler treat the
        // converted pixels as read.
        benchmark::DoNotOptimize(rgb.get());
        benchmark::ClobberMemory();
    }
    setPictureCounters(state);
}

// The view's ring: 12 slots of 2,048,000 bytes on cache lines, zeroed at
// allocation, as CPlayWidget allocates them. Filled one after the other, each
// picture lands in memory the caches no longer hold, as in the camera's
// receive path.
class SlotRing
{
public:
    static constexpr int Slots = 12;
    // A 720p RGB565 picture takes 1280 * 720 * 2 = 1,843,200 bytes, so it fits with 204,800 to
    // spare.
    static constexpr std::size_t SlotBytes = 2048000;

    SlotRing()
    {
        for (auto &slot : m_slots) {
            slot.reset(static_cast<std::uint16_t *>(::operator new[](SlotBytes, std::align_val_t{64})));
            // Also touches every page, so the first-use page faults fall outside the timed loops.
            std::memset(slot.get(), 0, SlotBytes);
        }
    }
    // Hands out slots 0 to 11 and then 0 again. The ring keeps ownership, and a picture stays
    // intact until the twelfth call after its own.
    std::uint16_t *next()
    {
        std::uint16_t *slot = m_slots[m_next].get();
        m_next = (m_next + 1) % Slots;
        return slot;
    }

private:
    // Aligned operator new[] needs the matching aligned delete, with the same 64.
    struct Free
    {
        void operator()(std::uint16_t *p) const { ::operator delete[](p, std::align_val_t{64}); }
    };
    std::unique_ptr<std::uint16_t[], Free> m_slots[Slots];
    int m_next = 0;
};

// A slot is written again only after eleven other pictures, about 20 MB of output, have gone by.
void BM_Yuv420ToRgb565_IntoRing(benchmark::State &state, home::video::Yuv420ToRgb565Function convert)
{
    const AvBuffer<std::uint8_t> yuv = picture720p();
    SlotRing ring;
    for (auto _ : state) {
        convert(Width, Height, yuv.get(), ring.next());
        benchmark::ClobberMemory();
    }
    setPictureCounters(state);
}

// Source and target have the same size, so swscale changes only the pixel format. The benchmark's
// argument is passed on as the scaler flags.
void BM_Swscale_Yuv420pToRgb565(benchmark::State &state)
{
    const AvBuffer<std::uint8_t> yuv = picture720p();
    AvBuffer<std::uint16_t> rgb = avBuffer<std::uint16_t>(std::size_t(Width) * Height);
    SwsContext *sws = sws_getContext(Width, Height, AV_PIX_FMT_YUV420P, Width, Height, AV_PIX_FMT_RGB565LE,
                                     static_cast<int>(state.range(0)), nullptr, nullptr, nullptr);
    if (!sws) {
        state.SkipWithError("sws_getContext failed");
        return;
    }
    // Plane starts in the packed picture: Y at 0, U at 921,600, V at 1,152,000, which is U plus
    // 640 * 360 = 230,400.
    const std::uint8_t *source[3] = {yuv.get(), yuv.get() + Width * Height, yuv.get() + Width * Height * 5 / 4};
    const int sourceStride[3] = {Width, Width / 2, Width / 2};
    std::uint8_t *target[1] = {reinterpret_cast<std::uint8_t *>(rgb.get())};
    // Strides are in bytes, hence two per RGB565 pixel.
    const int targetStride[1] = {Width * 2};
    for (auto _ : state) {
        sws_scale(sws, source, sourceStride, 0, Height, target, targetStride);
        benchmark::DoNotOptimize(rgb.get());
        benchmark::ClobberMemory();
    }
    sws_freeContext(sws);
    setPictureCounters(state);
}

const home::videotest::EncodedStream &stream720p()
{
    // Encoded once, by the first benchmark that asks. On failure the frames are empty and the
    // error is set, so callers check before they decode.
    static const home::videotest::EncodedStream stream =
        home::videotest::encodeTestPattern(Width, Height, StreamFrames, {.preset = "veryfast"});
    return stream;
}

// Needs a stream with frames, since it divides by their number; both callers have left by then if
// there are none.
void setStreamCounters(benchmark::State &state, const home::videotest::EncodedStream &stream)
{
    std::int64_t bytes = 0;
    for (const auto &frame : stream.frames)
        bytes += static_cast<std::int64_t>(frame.size());
    state.SetItemsProcessed(state.iterations() * std::int64_t(stream.frames.size()));
    state.counters["stream_bytes_per_frame"] = double(bytes) / double(stream.frames.size());
}

// libavcodec alone: the whole stream through send/receive, no copy, no conversion.
void BM_Decode720p_Bare(benchmark::State &state)
{
    const auto &stream = stream720p();
    if (stream.frames.empty()) {
        state.SkipWithError(stream.error.c_str());
        return;
    }
    // The stream starts with a key frame, so each pass decodes from scratch.
    const AVCodec *codec = avcodec_find_decoder(AV_CODEC_ID_H264);
    AVCodecContext *context = avcodec_alloc_context3(codec);
    avcodec_open2(context, codec, nullptr);
    AVFrame *frame = av_frame_alloc();
    AVPacket *packet = av_packet_alloc();
    std::int64_t pictures = 0;
    for (auto _ : state) {
        for (const auto &bytes : stream.frames) {
            // AVPacket wants a non-const pointer. The packet only borrows these bytes: it has no
            // buffer reference, so freeing it leaves the stream alone.
            packet->data = const_cast<std::uint8_t *>(bytes.data());
            packet->size = static_cast<int>(bytes.size());
            avcodec_send_packet(context, packet);
            // Takes whatever pictures are ready. The decoder is not drained between passes, so one
            // it still holds comes out during the next pass.
            while (avcodec_receive_frame(context, frame) >= 0)
                ++pictures;
        }
    }
    avcodec_free_context(&context);
    av_packet_free(&packet);
    av_frame_free(&frame);
    setStreamCounters(state, stream);
    // Average per pass: 100 when every packet gives a picture.
    state.counters["pictures"] = double(pictures) / double(state.iterations());
}

// CH264Decoder: decoding and the conversion into the slots of a view's ring.
void BM_Decode720p_ToSlot(benchmark::State &state)
{
    const auto &stream = stream720p();
    if (stream.frames.empty()) {
        state.SkipWithError(stream.error.c_str());
        return;
    }
    SlotRing ring;
    std::int64_t pictures = 0;
    CH264Decoder decoder;
    decoder.Init();
    for (auto _ : state) {
        // The ring moves on for each packet, whatever Decode returns. As 100 packets leave a
        // remainder of 4 over 12 slots, each pass starts four slots further on.
        for (const auto &bytes : stream.frames)
            pictures += decoder.Decode(bytes.data(), static_cast<int>(bytes.size()), ring.next());
    }
    setStreamCounters(state, stream);
    state.counters["pictures"] = double(pictures) / double(state.iterations());
}

} // namespace

BENCHMARK(BM_Swscale_Yuv420pToRgb565)->Arg(SWS_BILINEAR)->Arg(SWS_POINT)->ArgName("flags");
// The time shown is for a pass of 100 pictures, so a hundredth of it is the time per picture.
BENCHMARK(BM_Decode720p_Bare)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Decode720p_ToSlot)->Unit(benchmark::kMillisecond);

// Written out instead of BENCHMARK_MAIN because the list of conversion functions is known only at
// run time, and they must be registered before the run starts.
int main(int argc, char **argv)
{
    // The encoder's statistics would bury the results.
    av_log_set_level(AV_LOG_ERROR);
    // One conversion benchmark per implementation this processor runs.
    for (const auto &impl : home::video::yuv420ToRgb565Implementations())
        benchmark::RegisterBenchmark((std::string("BM_Yuv420ToRgb565/") + impl.name).c_str(), BM_Yuv420ToRgb565,
                                     impl.convert);
    for (const auto &impl : home::video::yuv420ToRgb565Implementations())
        benchmark::RegisterBenchmark((std::string("BM_Yuv420ToRgb565_IntoRing/") + impl.name).c_str(),
                                     BM_Yuv420ToRgb565_IntoRing, impl.convert);
    // Removes the flags the library knows from argv; anything left over is reported and ends the
    // program with 1.
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
