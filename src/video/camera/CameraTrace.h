#pragma once
// Diagnostic lines of the camera client. They go to the standard output;
// nothing depends on them. Request texts are masked before they get here.
#include <QByteArray>
#include <functional>

namespace lcipc {

// Writes one line (a line end is added).
void Trace(const QByteArray &line);
void Trace(const char *format, ...) Q_ATTRIBUTE_FORMAT_PRINTF(1, 2);

// Replaces where the lines go (the standard output when `sink` is empty);
// returns the previous sink. Lets a test read what would be printed.
using TraceSink = std::function<void(const QByteArray &line)>;
TraceSink SetTraceSink(TraceSink sink);

} // namespace lcipc
