/*
 * Routes both Trace overloads through one shared sink, falling back to standard output while it is
 * empty.
 */
#include "CameraTrace.h"

#include <cstdarg>
#include <cstdio>

namespace lcipc {

namespace {
TraceSink &CurrentSink()
{
    static TraceSink sink;
    return sink;
}
} // namespace

void Trace(const QByteArray &line)
{
    if (const TraceSink &sink = CurrentSink()) {
        sink(line);
        return;
    }
    std::fwrite(line.constData(), 1, size_t(line.size()), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

void Trace(const char *format, ...)
{
    char line[256];
    va_list args;
    va_start(args, format);
    // Text beyond 255 bytes is cut, leaving room for the terminating zero.
    std::vsnprintf(line, sizeof line, format, args);
    va_end(args);
    Trace(QByteArray(line));
}

TraceSink SetTraceSink(TraceSink sink)
{
    // Moving leaves the stored function in an unspecified state until the next line assigns it.
    TraceSink previous = std::move(CurrentSink());
    CurrentSink() = std::move(sink);
    return previous;
}

} // namespace lcipc
