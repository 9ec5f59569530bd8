#pragma once
// Writes one clip: the camera's H.264 access units remuxed, not re-encoded,
// into a fragmented MP4 through libavformat. The moov box comes first and
// empty; each fragment (one per key frame, and at least one a second) is on
// disk before the next begins, so a file cut short by a crash or a power
// loss still plays up to its last fragment.
//
// Timestamps come from the stream's 90 kHz RTP clock, unwrapped and made to
// rise strictly, starting at 0 with the first written unit. Nothing is
// written before the first key frame whose SPS and PPS describe the
// picture; units that do not fit the stream (garbage, another picture size)
// are skipped and counted.
#include "AccessUnit.h"

#include <QString>

#include <cstdint>
#include <memory>

namespace home::clips {

class ClipWriter
{
public:
    enum class Status {
        Idle,       // not opened
        Waiting,    // opened, waiting for the first key frame
        Recording,  // the header and at least one unit are written
        Closed,     // closed as a playable clip
        OverLimit,  // the byte limit would be passed: stopped, file closed
        WriteFailed // the disk refused (full, removed...): stopped, file closed
    };

    ClipWriter();
    ~ClipWriter(); // closes as close() does
    ClipWriter(const ClipWriter &) = delete;
    ClipWriter &operator=(const ClipWriter &) = delete;

    // Creates the file at `path` (its folder must exist); it stays at most
    // `byteLimit` bytes long. False when the container library is missing
    // or the file cannot be created. A limit of 0 or less is none. The file
    // is never opened through a symbolic link; one that ends without a
    // picture (no key frame came, the disk refused the first) is removed.
    bool open(const QString &path, qint64 byteLimit);
    // Where in the clip the alarm came, in seconds from its start (the
    // pre-roll's length), kept in the file's metadata as the comment
    // "alarm=<seconds>" so that a player can mark it. Before the first write.
    // The mp4 muxer keeps it as the iTunes comment atom (©cmt in
    // moov/udta/meta/ilst); a reader finds it as the format's "comment" tag
    // (ffprobe -show_format: TAG:comment=alarm=1.5).
    void setAlarmOffset(double seconds) { m_alarmOffset = seconds; }

    // Appends one unit; false once the writer has stopped (OverLimit,
    // WriteFailed) or is not open.
    bool write(const AccessUnit &unit);
    // Flushes the last fragment and finishes the file. True when it holds at
    // least one picture and was finished without an error (a clip stopped at
    // its limit is such a clip).
    bool close();

    Status status() const { return m_status; }
    // Bytes on disk so far (all fragments written).
    qint64 bytesWritten() const;
    // From the first to the last written unit, plus one frame.
    double durationSeconds() const;
    int unitsWritten() const { return m_written; }
    int unitsSkipped() const { return m_skipped; }
    // What went wrong, for the log (never shown to the resident as is).
    const QString &errorText() const { return m_error; }

private:
    struct Muxer;
    // Closes the file (the trailer first when the muxer can still write) and
    // ends in `status`.
    void finish(Status status);

    std::unique_ptr<Muxer> m_muxer;
    Status m_status = Status::Idle;
    double m_alarmOffset = 0;
    int m_written = 0;
    int m_skipped = 0;
    QString m_error;
};

} // namespace home::clips
