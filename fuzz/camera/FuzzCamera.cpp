// Feeds arbitrary bytes, cut into reads of arbitrary sizes, through the
// camera client's stream path: PushStream de-framing, then RTP handling and
// frame collection, exactly as the client wires them. Every packet and frame
// handed on is read whole, so a bad length shows up as an invalid read.
#include "CameraTrace.h"
#include "FrameCollector.h"
#include "StreamDeframer.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

volatile uint8_t g_sink;

void Touch(const uint8_t *bytes, int size)
{
    uint8_t sum = 0;
    for (int i = 0; i < size; ++i)
        sum ^= bytes[i];
    g_sink = sum;
}

[[maybe_unused]] const bool kSilenced = [] {
    lcipc::SetTraceSink([](const QByteArray &) {});
    return true;
}();

// One pipeline for the whole run (its buffers are megabytes), reset before
// every input so that each input starts from a fresh stream.
struct Pipeline
{
    bool restartOnFrame = false;
    int frames = 0;
    CFrameCollector collector{[this](const uint8_t *frame, int length) { OnFrame(frame, length); }};
    CStreamDeframer deframer{[this](const uint8_t *packet, int length) { OnPacket(packet, length); },
                             [this] { collector.ForgetTimestamp(); }};

    void OnPacket(const uint8_t *packet, int length)
    {
        if (length <= 0 || length > CStreamDeframer::kPacketCapacity)
            std::abort();
        Touch(packet, length);
        collector.HandlePacket(packet, length);
    }
    void OnFrame(const uint8_t *frame, int length)
    {
        if (length <= 0 || length > CFrameCollector::kFrameCapacity)
            std::abort();
        Touch(frame, length);
        if (restartOnFrame && ++frames % 3 == 0) {
            deframer.Reset();
            collector.Reset();
        }
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static Pipeline pipeline;
    if (size < 3)
        return 0;
    // Byte 0 and 1: how the rest is cut into reads; byte 2: whether a frame
    // restarts the stream (as a decoder failure does).
    uint32_t cut = uint32_t(data[0]) << 8 | data[1];
    pipeline.restartOnFrame = data[2] & 1;
    pipeline.frames = 0;
    pipeline.deframer.Reset();
    pipeline.collector.Reset();
    data += 3;
    size -= 3;

    size_t offset = 0;
    while (offset < size) {
        // Read sizes from 1 byte up to a whole socket read (99,999 bytes).
        cut = cut * 1103515245u + 12345u;
        const size_t limit = (cut >> 16) % 4 == 0 ? 99999 : 64;
        size_t read = 1 + (cut >> 8) % limit;
        if (read > size - offset)
            read = size - offset;
        pipeline.deframer.PushStream(reinterpret_cast<const char *>(data + offset), int(read));
        offset += read;
    }
    return 0;
}
