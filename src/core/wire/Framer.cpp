/*
 * Holds the device read loop and the two buffer resets, which move or rewind start_ only when no
 * sink is running.
 */
#include "wire/Framer.h"

#include <QIODevice>

#include <algorithm>
#include <cstring>

namespace wire {

void Framer::readFrom(QIODevice &device, MessageSink sink)
{
    auto fromDevice = [&device](char *into, std::int64_t capacity) -> std::int64_t {
        return device.read(into, capacity);
    };
    while (device.bytesAvailable() > 0 && readOnce(ByteSource(fromDevice), sink)) {
    }
}

void Framer::clear()
{
    dropAll();
}

// Inside a sink start_ stays put, so later reads land behind the message still in use.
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
