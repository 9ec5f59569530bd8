#include "wire/Framer.h"

#include <QIODevice>

#include <algorithm>
#include <cstring>

namespace wire {

namespace {

// Keeps the nesting depth right whatever the sink does.
class DepthGuard
{
public:
    explicit DepthGuard(int &depth) : depth_(depth) { ++depth_; }
    ~DepthGuard() { --depth_; }
    DepthGuard(const DepthGuard &) = delete;
    DepthGuard &operator=(const DepthGuard &) = delete;

private:
    int &depth_;
};

} // namespace

void Framer::readFrom(QIODevice &device, MessageSink sink)
{
    auto fromDevice = [&device](char *into, std::int64_t capacity) -> std::int64_t {
        return device.read(into, capacity);
    };
    while (device.bytesAvailable() > 0 && readOnce(fromDevice, sink)) {
    }
}

void Framer::readFrom(ByteSource source, MessageSink sink)
{
    while (readOnce(source, sink)) {
    }
}

int Framer::feed(const char *data, int length, MessageSink sink)
{
    int taken = 0;
    auto fromMemory = [&](char *into, std::int64_t capacity) -> std::int64_t {
        const int count = static_cast<int>(std::min<std::int64_t>(capacity, length - taken));
        std::memcpy(into, data + taken, static_cast<std::size_t>(count));
        taken += count;
        return count;
    };
    while (taken < length && readOnce(fromMemory, sink)) {
    }
    return taken;
}

void Framer::clear()
{
    dropAll();
}

bool Framer::readOnce(ByteSource source, MessageSink sink)
{
    // Outside a sink start_ is 0 here, so this is "capacity minus fill count".
    const int space = kCapacity - (start_ + fill_);
    if (space <= 0)
        return false;
    const std::int64_t count = source(buffer_ + start_ + fill_, space);
    if (count <= 0)
        return false;
    fill_ += static_cast<int>(count);
    frame(sink);
    return true;
}

void Framer::frame(MessageSink sink)
{
    // A header alone (exactly 8 bytes) waits for more: every message the
    // server sends is longer.
    while (fill_ > kHeaderSize) {
        const char *message = buffer_ + start_;
        std::int32_t length;
        std::memcpy(&length, message + offsetof(Header, length), sizeof length);
        if (length > kMaxMessageLength || length < kMinMessageLength) {
            // Out of step with the stream: nothing buffered can be trusted.
            dropAll();
            return;
        }
        if (fill_ < length)
            break;
        // Consume before dispatching so a nested call frames what follows.
        fill_ -= length;
        start_ += length;
        DepthGuard guard(depth_);
        sink(message, length);
    }
    compact();
}

void Framer::dropAll()
{
    fill_ = 0;
    if (depth_ == 0)
        start_ = 0;
}

void Framer::compact()
{
    if (depth_ > 0)
        return;
    if (fill_ > 0 && start_ != 0)
        std::memmove(buffer_, buffer_ + start_, static_cast<std::size_t>(fill_));
    start_ = 0;
}

} // namespace wire
