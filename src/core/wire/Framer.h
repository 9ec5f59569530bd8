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

#include <cstdint>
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
    void readFrom(ByteSource source, MessageSink sink);

    // Takes bytes from a memory block as if they arrived one read after another;
    // returns how many were taken. Less than `length` only when called from
    // inside a sink while the buffer has no free space at its end.
    int feed(const char *data, int length, MessageSink sink);

    // Drops everything buffered (connection lost).
    void clear();

    // Bytes buffered that do not yet form a complete message.
    int buffered() const { return fill_; }
    std::string_view pending() const { return {buffer_ + start_, static_cast<std::size_t>(fill_)}; }

private:
    // One read into the free space at the end of the buffered data, then
    // framing; false when there was no space or the source had nothing.
    bool readOnce(ByteSource source, MessageSink sink);
    void frame(MessageSink sink);
    void dropAll();
    void compact();

    int start_ = 0;  // first unconsumed byte
    int fill_ = 0;   // unconsumed bytes from start_
    int depth_ = 0;  // sinks running (nested calls)
    char buffer_[kCapacity];
};

} // namespace wire
