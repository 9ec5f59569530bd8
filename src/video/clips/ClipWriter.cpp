#include "ClipWriter.h"

#include "FormatLibrary.h"
#include "H264Units.h"

#include <QFile>

#include <cerrno>
#include <cmath>
#include <cstring>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace home::clips {

using video::FormatLibrary;

namespace {

constexpr int kClockRate = 90000;
constexpr std::int64_t kDefaultFrameTicks = kClockRate / 25;
// A step larger than this is a camera that restarted or a stream that
// jumped, not time that passed: the clip goes on one frame later.
constexpr std::int64_t kLargestStep = 10 * kClockRate;
// No camera's picture comes near this; a unit beyond it is garbage.
constexpr int kLargestUnit = 8 * 1024 * 1024;
constexpr int kIoBufferSize = 64 * 1024;
// What a fragment's boxes (moof, traf, trun, mdat) take beside its
// pictures, and what the trailer's index (mfra) takes a fragment, generously:
// the byte limit is kept by these estimates before anything is written.
constexpr qint64 kFragmentBoxes = 256;
constexpr qint64 kFragmentSampleEntry = 16;
constexpr qint64 kTrailerBase = 64;
constexpr qint64 kTrailerPerFragment = 32;
// ftyp and the empty moov beside the parameter sets.
constexpr qint64 kHeaderBoxes = 2048;

QString ffmpegError(const FormatLibrary *lib, int code)
{
    char text[256] = {};
    lib->av_strerror(code, text, sizeof text);
    return QString::fromUtf8(text);
}

QString alarmComment(double seconds)
{
    if (!std::isfinite(seconds) || seconds < 0)
        seconds = 0;
    QString text = QString::number(seconds, 'f', 3);
    while (text.endsWith(QLatin1Char('0')))
        text.chop(1);
    if (text.endsWith(QLatin1Char('.')))
        text.chop(1);
    return QStringLiteral("alarm=") + text;
}

} // namespace

struct ClipWriter::Muxer
{
    const FormatLibrary *lib = nullptr;
    int fd = -1;
    bool regularFile = false; // not a device: a file without a picture may go
    QString path;
    qint64 limit = 0; // 0: none
    AVFormatContext *format = nullptr;
    AVStream *stream = nullptr;
    AVIOContext *io = nullptr;
    AVPacket *packet = nullptr;
    bool headerWritten = false;

    // What reached the file, and why writing stopped.
    qint64 onDisk = 0;
    bool refusedOverLimit = false;
    int writeErrno = 0;

    // The fragment the muxer holds in memory until its end.
    qint64 pendingBytes = 0;
    qint64 pendingUnits = 0;
    qint64 fragments = 0;

    PictureSize size;
    bool otherStream = false; // a key frame was skipped (another picture size, a broken SPS): skip until the next good one

    std::uint32_t lastRtp = 0;
    std::int64_t lastPts = -1;
    std::int64_t frameTicks = kDefaultFrameTicks;

    std::vector<std::uint8_t> padded; // the unit with the zeroed tail libavformat may read ahead into

    static int writeOut(void *opaque, std::uint8_t *bytes, int count)
    {
        auto *m = static_cast<Muxer *>(opaque);
        if (m->writeErrno)
            return AVERROR(m->writeErrno);
        if (m->refusedOverLimit)
            return AVERROR(EFBIG);
        if (m->limit > 0 && m->onDisk + count > m->limit) {
            // Only when the estimates were wrong: the file keeps its last
            // whole fragment rather than passing the limit.
            m->refusedOverLimit = true;
            return AVERROR(EFBIG);
        }
        int done = 0;
        while (done < count) {
            const ssize_t n = ::write(m->fd, bytes + done, std::size_t(count - done));
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0) {
                m->writeErrno = n < 0 ? errno : ENOSPC;
                m->onDisk += done;
                return AVERROR(m->writeErrno);
            }
            done += int(n);
        }
        m->onDisk += count;
        return count;
    }

    bool failed() const { return writeErrno != 0 || refusedOverLimit; }

    // The next unit's presentation time: the RTP clock unwrapped (the
    // signed 32-bit step is right across the wrap), strictly rising. A
    // timestamp that repeats or steps back a little is one tick later; a
    // jump either way beyond ten seconds is a new clock, continued a frame
    // later.
    std::int64_t nextPts(std::uint32_t rtp)
    {
        if (lastPts < 0) {
            lastRtp = rtp;
            return 0;
        }
        const std::int64_t step = std::int32_t(rtp - lastRtp);
        lastRtp = rtp;
        if (step > kLargestStep || step < -kLargestStep)
            return lastPts + frameTicks;
        if (step <= 0)
            return lastPts + 1;
        if (step <= kClockRate) // a frame's time, not a pause
            frameTicks = step;
        return lastPts + step;
    }

    Status start(const std::vector<NalUnit> &parameterSets, PictureSize picture, const QString &comment,
                 QString *error);

    void release()
    {
        if (packet)
            lib->av_packet_free(&packet);
        if (format)
            lib->avformat_free_context(format);
        format = nullptr;
        stream = nullptr;
        if (io) {
            lib->av_freep(&io->buffer);
            lib->avio_context_free(&io);
        }
        if (fd >= 0) {
            ::fdatasync(fd);
            ::close(fd);
            fd = -1;
        }
    }
};

ClipWriter::Status ClipWriter::Muxer::start(const std::vector<NalUnit> &parameterSets, PictureSize picture,
                                            const QString &comment, QString *error)
{
    Muxer &m = *this;
    qint64 extradataSize = 0;
    for (const NalUnit &set : parameterSets)
        extradataSize += 4 + set.size;
    if (m.limit > 0 && kHeaderBoxes + extradataSize > m.limit) {
        *error = QStringLiteral("the clip's limit of %1 bytes leaves no room for a picture").arg(m.limit);
        return Status::OverLimit;
    }
    auto fail = [&](const QString &what, int code) {
        *error = what + QStringLiteral(": ") + ffmpegError(lib, code);
        return m.refusedOverLimit ? Status::OverLimit : Status::WriteFailed;
    };

    int code = lib->avformat_alloc_output_context2(&m.format, nullptr, "mp4", nullptr);
    if (code < 0 || !m.format)
        return fail(QStringLiteral("no mp4 muxer"), code < 0 ? code : AVERROR(ENOMEM));
    auto *buffer = static_cast<unsigned char *>(lib->av_malloc(kIoBufferSize));
    if (buffer)
        m.io = lib->avio_alloc_context(buffer, kIoBufferSize, 1, &m, nullptr, &Muxer::writeOut, nullptr);
    if (!m.io) {
        lib->av_freep(&buffer);
        return fail(QStringLiteral("no output context"), AVERROR(ENOMEM));
    }
    m.format->pb = m.io;
    m.format->flags |= AVFMT_FLAG_CUSTOM_IO;
    m.packet = lib->av_packet_alloc();
    m.stream = lib->avformat_new_stream(m.format, nullptr);
    if (!m.packet || !m.stream)
        return fail(QStringLiteral("no stream"), AVERROR(ENOMEM));

    m.stream->time_base = AVRational{1, kClockRate};
    AVCodecParameters *par = m.stream->codecpar;
    par->codec_type = AVMEDIA_TYPE_VIDEO;
    par->codec_id = AV_CODEC_ID_H264;
    par->width = picture.width;
    par->height = picture.height;
    // Annex B, as the camera sends them: the muxer turns them into the avcC
    // box and the pictures into length-prefixed NAL units itself.
    par->extradata = static_cast<std::uint8_t *>(lib->av_mallocz(std::size_t(extradataSize) + AV_INPUT_BUFFER_PADDING_SIZE));
    if (!par->extradata)
        return fail(QStringLiteral("no room for the parameter sets"), AVERROR(ENOMEM));
    par->extradata_size = int(extradataSize);
    std::uint8_t *out = par->extradata;
    for (const NalUnit &set : parameterSets) {
        static const std::uint8_t startCode[4] = {0, 0, 0, 1};
        std::memcpy(out, startCode, 4);
        std::memcpy(out + 4, set.bytes, std::size_t(set.size));
        out += 4 + set.size;
    }
    lib->av_dict_set(&m.format->metadata, "comment", comment.toUtf8().constData(), 0);

    AVDictionary *options = nullptr;
    // Fragments on a key frame and at least every second, the moov first,
    // each fragment's offsets its own (a file cut anywhere needs nothing
    // after its last whole fragment), the output flushed after each packet.
    // The muxer keeps a fragment's pictures in memory and writes its moof
    // and mdat when the next fragment begins (or at the trailer), then marks
    // a flush point, which already hands them to writeOut; flush_packets
    // makes sure of it for whatever the muxer writes.
    lib->av_dict_set(&options, "movflags", "frag_keyframe+empty_moov+default_base_moof", 0);
    lib->av_dict_set(&options, "frag_duration", "1000000", 0);
    lib->av_dict_set(&options, "flush_packets", "1", 0);
    code = lib->avformat_write_header(m.format, &options);
    const AVDictionaryEntry *unused = options ? lib->av_dict_get(options, "", nullptr, AV_DICT_IGNORE_SUFFIX) : nullptr;
    const QString unusedName = unused ? QString::fromUtf8(unused->key) : QString();
    lib->av_dict_free(&options);
    if (code < 0)
        return fail(QStringLiteral("the clip's header"), code);
    if (!unusedName.isEmpty()) {
        *error = QStringLiteral("the mp4 muxer does not know the option %1").arg(unusedName);
        return Status::WriteFailed;
    }
    m.headerWritten = true;
    lib->avio_flush(m.io);
    if (m.failed())
        return fail(QStringLiteral("the clip's header"), m.writeErrno ? AVERROR(m.writeErrno) : AVERROR(EFBIG));
    m.size = picture;
    return Status::Recording;
}

ClipWriter::ClipWriter() = default;

ClipWriter::~ClipWriter()
{
    close();
}

bool ClipWriter::open(const QString &path, qint64 byteLimit)
{
    close();
    m_muxer.reset();
    m_status = Status::Idle;
    m_written = 0;
    m_skipped = 0;
    m_error.clear();

    const FormatLibrary *lib = FormatLibrary::get();
    if (!lib) {
        m_error = QStringLiteral("the container library (libavformat) is missing");
        return false;
    }
    auto muxer = std::make_unique<Muxer>();
    muxer->lib = lib;
    muxer->path = path;
    muxer->limit = byteLimit > 0 ? byteLimit : 0;
    // Never through a link someone put where the clip goes.
    muxer->fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0644);
    if (muxer->fd < 0) {
        m_error = QStringLiteral("cannot create %1: %2").arg(path, QString::fromLocal8Bit(std::strerror(errno)));
        return false;
    }
    struct stat info = {};
    muxer->regularFile = ::fstat(muxer->fd, &info) == 0 && S_ISREG(info.st_mode);
    m_muxer = std::move(muxer);
    m_status = Status::Waiting;
    return true;
}

namespace {

struct UnitParts
{
    bool slice = false;
    bool key = false;
    std::vector<NalUnit> parameterSets; // SPS and PPS, in their order
    bool sps = false;
    bool pps = false;
    bool spsUnreadable = false;
    bool sizeKnown = false;
    PictureSize size;
};

UnitParts inspect(const std::uint8_t *bytes, int count)
{
    UnitParts parts;
    for (const NalUnit &unit : splitNalUnits(bytes, count)) {
        switch (unit.type()) {
        case nal::kSlice:
            parts.slice = true;
            break;
        case nal::kIdrSlice:
            parts.slice = parts.key = true;
            break;
        case nal::kSps: {
            parts.sps = true;
            parts.parameterSets.push_back(unit);
            PictureSize size;
            if (!readSpsPictureSize(unit, &size))
                parts.spsUnreadable = true;
            else if (!parts.sizeKnown)
                parts.size = size, parts.sizeKnown = true;
            else if (!(size == parts.size))
                parts.spsUnreadable = true; // two sizes in one picture
            break;
        }
        case nal::kPps:
            parts.pps = true;
            parts.parameterSets.push_back(unit);
            break;
        default:
            break;
        }
    }
    return parts;
}

} // namespace

bool ClipWriter::write(const AccessUnit &unit)
{
    if (!m_muxer || (m_status != Status::Waiting && m_status != Status::Recording))
        return false;
    Muxer &m = *m_muxer;
    const auto *bytes = reinterpret_cast<const std::uint8_t *>(unit.bytes.constData());
    const int count = int(std::min<qsizetype>(unit.bytes.size(), kLargestUnit + 1));
    if (count <= 0 || count > kLargestUnit) {
        ++m_skipped;
        return true;
    }
    const UnitParts parts = inspect(bytes, count);
    if (!parts.slice || parts.spsUnreadable) {
        // The pictures after a lost key frame refer to it: they wait for
        // the next one.
        if (parts.key)
            m.otherStream = true;
        ++m_skipped;
        return true;
    }

    if (m_status == Status::Waiting) {
        if (!parts.key)
            return true; // a clip begins with a key frame; what comes before is no fault
        if (!parts.sps || !parts.pps || !parts.sizeKnown) {
            ++m_skipped;
            return true;
        }
        const Status started = m.start(parts.parameterSets, parts.size, alarmComment(m_alarmOffset), &m_error);
        if (started != Status::Recording) {
            finish(started);
            return false;
        }
        m_status = Status::Recording;
    } else if (parts.sps && !(parts.size == m.size)) {
        m.otherStream = true;
        ++m_skipped;
        return true;
    } else if (m.otherStream) {
        if (!parts.key || !parts.sps) {
            ++m_skipped;
            return true;
        }
        m.otherStream = false;
    }

    // Would the clip, with this unit and its fragment and index closed,
    // still fit? If not, it ends before the unit.
    if (m.limit > 0) {
        const qint64 withUnit = m.onDisk + m.pendingBytes + count + kFragmentSampleEntry * (m.pendingUnits + 1)
                                + 2 * kFragmentBoxes + kTrailerBase + kTrailerPerFragment * (m.fragments + 2);
        if (withUnit > m.limit) {
            m_error = QStringLiteral("the clip reached its limit of %1 bytes").arg(m.limit);
            finish(Status::OverLimit);
            return false;
        }
    }

    const std::int64_t pts = m.nextPts(unit.rtpTimestamp);
    m.padded.assign(std::size_t(count) + AV_INPUT_BUFFER_PADDING_SIZE, 0);
    std::memcpy(m.padded.data(), bytes, std::size_t(count));
    AVPacket *packet = m.packet;
    packet->data = m.padded.data();
    packet->size = count;
    packet->stream_index = m.stream->index;
    const AVRational clock{1, kClockRate};
    packet->pts = packet->dts = m.lib->av_rescale_q(pts, clock, m.stream->time_base);
    packet->duration = m.lib->av_rescale_q(m.frameTicks, clock, m.stream->time_base);
    packet->flags = parts.key ? AV_PKT_FLAG_KEY : 0;

    const qint64 before = m.onDisk;
    const int result = m.lib->av_write_frame(m.format, packet);
    packet->data = nullptr;
    packet->size = 0;
    m.lib->av_packet_unref(packet);
    if (m.failed()) {
        m_error = m.refusedOverLimit ? QStringLiteral("the clip reached its limit of %1 bytes").arg(m.limit)
                                     : QStringLiteral("writing %1 failed: %2")
                                           .arg(m.path, QString::fromLocal8Bit(std::strerror(m.writeErrno)));
        finish(m.refusedOverLimit ? Status::OverLimit : Status::WriteFailed);
        return false;
    }
    if (result < 0) {
        // The muxer refused the packet itself; the clip goes on without it.
        ++m_skipped;
        return true;
    }
    m.lastPts = pts;
    ++m_written;
    if (m.onDisk != before) {
        // The muxer wrote out the fragment before this unit's: on the disk
        // before the next, not only in the page cache, so that a power loss
        // keeps it.
        ::fdatasync(m.fd);
        ++m.fragments;
        m.pendingBytes = count;
        m.pendingUnits = 1;
    } else {
        m.pendingBytes += count;
        ++m.pendingUnits;
    }
    return true;
}

void ClipWriter::finish(Status status)
{
    Muxer &m = *m_muxer;
    if (m.headerWritten && !m.failed()) {
        const int code = m.lib->av_write_trailer(m.format);
        if (m.io)
            m.lib->avio_flush(m.io);
        if (code < 0 && status == Status::Closed && !m.failed()) {
            m_error = QStringLiteral("finishing the clip: ") + ffmpegError(m.lib, code);
            status = Status::WriteFailed;
        }
        if (m.refusedOverLimit && status == Status::Closed)
            status = Status::OverLimit;
        else if (m.writeErrno && status != Status::WriteFailed) {
            m_error = QStringLiteral("writing %1 failed: %2").arg(m.path, QString::fromLocal8Bit(std::strerror(m.writeErrno)));
            status = Status::WriteFailed;
        }
    }
    m.release();
    if (m_written == 0 && m.regularFile)
        QFile::remove(m.path); // a file without a picture is no clip
    m_status = status;
}

bool ClipWriter::close()
{
    if (!m_muxer)
        return false;
    if (m_status == Status::Waiting || m_status == Status::Recording)
        finish(Status::Closed);
    return m_written > 0 && (m_status == Status::Closed || m_status == Status::OverLimit);
}

qint64 ClipWriter::bytesWritten() const
{
    return m_muxer ? m_muxer->onDisk : 0;
}

double ClipWriter::durationSeconds() const
{
    if (!m_muxer || m_written == 0)
        return 0;
    return double(m_muxer->lastPts + m_muxer->frameTicks) / kClockRate;
}

} // namespace home::clips
