#pragma once
// Cuts the byte stream of the server link into messages.
//
// One fixed buffer of kMaxMessageLength bytes; every complete message is handed
// to the sink in place (pointer into the buffer + length) and stays valid only
// during that call. No allocation per message.
//
// The sink may re-enter the framer (a modal box in the dispatch runs a nested
// event loop that delivers more socket data): a nested call only appends after
// the buffered data and frames from the current position, and the buffer is
// compacted only by the outermost call, so the message an outer sink is still
// looking at is never moved or overwritten.
#include "wire/FunctionRef.h"
#include "wire/Records.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

class QIODevice;

namespace wire {

// Receives one complete message: its first byte and its length (8..6144).
using MessageSink = FunctionRef<void(const char *data, int length)>;

// Reads up to `capacity` bytes into `into`; returns the number read, 0 or less
// when nothing more is available now.
using ByteSource = FunctionRef<std::int64_t(char *into, std::int64_t capacity)>;

class Framer
{
public:
    static constexpr int kCapacity = kMaxMessageLength;

    Framer() = default;
    Framer(const Framer &) = delete;
    Framer &operator=(const Framer &) = delete;

    // Reads while the device has bytes available, dispatching every complete
    // message (the link's data-ready handler).
    void readFrom(QIODevice &device, MessageSink sink);

    // Reads from `source` until it has nothing more, dispatching as above.
    // `sink` is any callable (const char *, int); a lambda is inlined.
    template<class Sink>
    void readFrom(ByteSource source, Sink &&sink)
    {
        while (readOnce(source, sink)) {
        }
    }

    // Takes bytes from a memory block as if they arrived one read after another;
    // returns how many were taken. Less than `length` only when called from
    // inside a sink while the buffer has no free space at its end.
    template<class Sink>
    int feed(const char *data, int length, Sink &&sink)
    {
        int taken = 0;
        auto fromMemory = [&](char *into, std::int64_t capacity) -> std::int64_t {
            const int count = static_cast<int>(std::min<std::int64_t>(capacity, length - taken));
            std::memcpy(into, data + taken, static_cast<std::size_t>(count));
            taken += count;
            return count;
        };
        while (taken < length && readOnce(ByteSource(fromMemory), sink)) {
        }
        return taken;
    }

    // Drops everything buffered (connection lost).
    void clear();

    // Bytes buffered that do not yet form a complete message.
    int buffered() const { return fill_; }
    std::string_view pending() const { return {buffer_ + start_, static_cast<std::size_t>(fill_)}; }

private:
    // One read into the free space at the end of the buffered data, then
    // framing; false when there was no space or the source had nothing.
    template<class Sink>
    bool readOnce(ByteSource source, Sink &sink)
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

    template<class Sink>
    void frame(Sink &sink)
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
            ++depth_;
            sink(message, length);
            --depth_;
        }
        compact();
    }

    void dropAll();
    void compact();

    int start_ = 0;  // first unconsumed byte
    int fill_ = 0;   // unconsumed bytes from start_
    int depth_ = 0;  // sinks running (nested calls)
    char buffer_[kCapacity];
};

} // namespace wire
