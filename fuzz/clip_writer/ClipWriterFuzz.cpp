// Feeds arbitrary access units, with arbitrary timestamps and key flags, to a
// clip writer writing a real file, then closes it. The writer must never
// read outside a unit, never pass its byte limit, and account for every
// byte it wrote.
#include "ClipUnits.h"
#include "ClipWriter.h"
#include "FormatLibrary.h"

#include <QFileInfo>
#include <QString>

#include <cstdio>
#include <cstdlib>
#include <unistd.h>

namespace {

const QString &clipPath()
{
    static const QString path = QStringLiteral("/tmp/fuzz_clip_writer_%1.mp4").arg(getpid());
    return path;
}

[[maybe_unused]] const bool kQuiet = [] {
    if (const auto *lib = home::video::FormatLibrary::get())
        lib->av_log_set_level(AV_LOG_QUIET);
    std::atexit([] { std::remove(qPrintable(clipPath())); });
    return true;
}();

void check(bool condition, const char *what)
{
    if (!condition) {
        std::fprintf(stderr, "clip writer: %s\n", what);
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    using home::clips::ClipWriter;
    if (size < 1)
        return 0;
    const qint64 limit = qint64(data[0]) * 1024;
    ++data;
    --size;

    ClipWriter writer;
    if (!writer.open(clipPath(), limit))
        return 0;
    writer.setAlarmOffset(double(size % 100) / 10);
    std::uint32_t rtp = clipfuzz::kFirstRtp;
    int units = 0;
    size_t offset = 0;
    while (offset + 4 <= size) {
        const size_t length = std::min<size_t>(size_t(data[offset]) << 8 | data[offset + 1], size - offset - 4);
        const bool key = data[offset + 2] & 1;
        rtp = clipfuzz::nextRtp(rtp, (data[offset + 2] >> 1) & 3, data[offset + 3]);
        offset += 4;
        // The unit's own copy, exactly its length: a read past it is caught.
        home::clips::AccessUnit unit{QByteArray(reinterpret_cast<const char *>(data + offset), qsizetype(length)), rtp,
                                     key};
        offset += length;
        ++units;
        const bool taken = writer.write(unit);
        check(taken == (writer.status() == ClipWriter::Status::Waiting
                        || writer.status() == ClipWriter::Status::Recording),
              "write() and status() disagree");
        if (!taken)
            break;
    }
    const bool playable = writer.close();
    const ClipWriter::Status status = writer.status();
    check(status == ClipWriter::Status::Closed || status == ClipWriter::Status::OverLimit,
          "a writable file did not close");
    check(playable == (writer.unitsWritten() > 0), "close() and the units written disagree");
    check(writer.unitsWritten() + writer.unitsSkipped() <= units, "more units counted than fed");
    const QFileInfo file(clipPath());
    if (writer.unitsWritten() > 0) {
        check(file.size() == writer.bytesWritten(), "bytes written unlike the file");
        check(limit == 0 || file.size() <= limit, "the byte limit was passed");
        check(writer.durationSeconds() > 0, "a clip without a duration");
    }
    return 0;
}
