/*
 * Plays an H.264 clip into a view, with pause, single steps and seeking, and follows a file that
 * is still being written. A demuxer reads the file and turns its frames into Annex B; the player
 * reads one frame ahead, holds it pending and lets a single-shot timer show it when its timestamp
 * is due. Timestamps count from the first frame read, and that origin is kept when the file is
 * opened again. Where reading ends, the player reopens a file that has grown, waits and polls
 * while the recording goes on, or ends.
 */
#include "ClipPlayer.h"

#include "ClipMetadata.h"
#include "FormatLibrary.h"
#include "PlayWidget.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cmath>

using home::video::FormatLibrary;

namespace {

// Only the MP4 family's demuxer reads a clip, and only from a plain file: a
// playlist or a description of another format dressed as a clip would
// otherwise make the container library open whatever it names.
constexpr char kFormats[] = "mov,mp4,m4a,3gp,3g2,mj2";
constexpr char kProtocols[] = "file";
// Frames tried at the start of a clip for its first picture.
constexpr int kFramesForFirstPicture = 50;
// The view's frame timer shows nothing the player has not shown already;
// it only needs to tick.
constexpr int kViewFrameRate = 25;

} // namespace

// Owns the libav objects of one opening of the file; to see what was appended since, the player
// drops it and builds another. The pointers start as null, so one whose open() failed halfway can
// still be destroyed.
struct CClipPlayer::Demuxer
{
    const FormatLibrary &av;
    AVFormatContext *format = nullptr;
    AVBSFContext *filter = nullptr;
    AVPacket *packet = nullptr;
    AVPacket *filtered = nullptr;
    int stream = -1;

    explicit Demuxer(const FormatLibrary &library)
        : av(library)
    {
    }
    ~Demuxer()
    {
        av.av_bsf_free(&filter);
        av.av_packet_free(&packet);
        av.av_packet_free(&filtered);
        if (format)
            av.avformat_close_input(&format);
    }
    Demuxer(const Demuxer &) = delete;
    Demuxer &operator=(const Demuxer &) = delete;

    AVStream *videoStream() const { return format->streams[stream]; }

    bool open(const QString &path)
    {
        AVDictionary *options = nullptr;
        av.av_dict_set(&options, "format_whitelist", kFormats, 0);
        av.av_dict_set(&options, "protocol_whitelist", kProtocols, 0);
        // The explicit scheme keeps a path with a colon in it, such as "a:b.mp4", from being taken
        // for a protocol name.
        const QByteArray url = QByteArrayLiteral("file:") + QFile::encodeName(path);
        const int opened = av.avformat_open_input(&format, url.constData(), nullptr, &options);
        // The open call leaves the options it did not use in the dictionary, so it is freed on
        // success and failure alike.
        av.av_dict_free(&options);
        if (opened < 0) {
            format = nullptr;
            return false;
        }
        if (av.avformat_find_stream_info(format, nullptr) < 0)
            return false;
        stream = av.av_find_best_stream(format, AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
        if (stream < 0 || videoStream()->codecpar->codec_id != AV_CODEC_ID_H264)
            return false;
        // Seek() divides by the time base, so one that is zero or negative is refused here.
        const AVRational timeBase = videoStream()->time_base;
        if (timeBase.num <= 0 || timeBase.den <= 0)
            return false;
        packet = av.av_packet_alloc();
        filtered = av.av_packet_alloc();
        return packet && filtered && restartFilter();
    }

    // A fresh filter: after a seek the old one may hold a packet of before.
    bool restartFilter()
    {
        av.av_bsf_free(&filter);
        const AVBitStreamFilter *annexB = av.av_bsf_get_by_name("h264_mp4toannexb");
        if (!annexB || av.av_bsf_alloc(annexB, &filter) < 0)
            return false;
        // The parameters carry the SPS and PPS from the MP4 header, which the filter needs to put
        // them before key frames. They and the time base must be set before the filter is
        // initialised.
        if (av.avcodec_parameters_copy(filter->par_in, videoStream()->codecpar) < 0)
            return false;
        filter->time_base_in = videoStream()->time_base;
        return av.av_bsf_init(filter) >= 0;
    }

    // The next Annex B frame of the video stream into `filtered`; false at
    // the end of what can be read (a fragment cut short reads as the end).
    bool next()
    {
        // The filter is emptied first and given another packet only when it asks for one with
        // EAGAIN. Any other error, its own end included, ends the reading.
        while (true) {
            av.av_packet_unref(filtered);
            const int received = av.av_bsf_receive_packet(filter, filtered);
            if (received >= 0) {
                if (filtered->size > 0)
                    return true;
                continue;
            }
            if (received != AVERROR(EAGAIN))
                return false;
            if (av.av_read_frame(format, packet) < 0)
                return false;
            const bool usable = packet->stream_index == stream && packet->size > 0
                                && !(packet->flags & AV_PKT_FLAG_CORRUPT);
            if (packet->stream_index == stream && (packet->flags & AV_PKT_FLAG_CORRUPT)) {
                // The file ends inside this frame: the end of what is written.
                av.av_packet_unref(packet);
                return false;
            }
            if (!usable) {
                av.av_packet_unref(packet);
                continue;
            }
            // On success the filter takes over the packet's data; only a refused packet is still
            // ours to release.
            if (av.av_bsf_send_packet(filter, packet) < 0) {
                av.av_packet_unref(packet);
                return false;
            }
        }
    }

    double durationSeconds() const
    {
        const AVStream *video = videoStream();
        // The stream's own duration is preferred; the container's, counted in microseconds, is the
        // fallback, and 0 means that neither is known.
        if (video->duration > 0 && video->duration != AV_NOPTS_VALUE)
            return video->duration * av_q2d(video->time_base);
        if (format->duration > 0 && format->duration != AV_NOPTS_VALUE)
            return double(format->duration) / AV_TIME_BASE;
        return 0;
    }

    home::playback::MetadataEntries metadata() const
    {
        home::playback::MetadataEntries entries;
        // The container's entries come before the stream's, so its alarm mark wins when both have
        // one. The empty key with the ignore-suffix flag matches every entry, and passing the
        // previous entry moves on to the next.
        for (const AVDictionary *dictionary : {format->metadata, videoStream()->metadata}) {
            const AVDictionaryEntry *entry = nullptr;
            while ((entry = av.av_dict_get(dictionary, "", entry, AV_DICT_IGNORE_SUFFIX)))
                entries.emplace_back(QString::fromUtf8(entry->key), QString::fromUtf8(entry->value));
        }
        return entries;
    }
};

CClipPlayer::CClipPlayer(QObject *parent)
    : QObject(parent)
{
    // Each tick is set for one frame by scheduleNext(), so unevenly spaced frames keep their own
    // timing.
    m_tick.setSingleShot(true);
    m_tick.setTimerType(Qt::PreciseTimer);
    connect(&m_tick, &QTimer::timeout, this, &CClipPlayer::onTick);
    m_growthPoll.setInterval(kGrowthPollMs);
    connect(&m_growthPoll, &QTimer::timeout, this, &CClipPlayer::lookForGrowth);
}

CClipPlayer::~CClipPlayer()
{
    // Whoever listens may be going away with the player (its panel is).
    blockSignals(true);
    Close();
}

void CClipPlayer::SetView(CPlayWidget *view)
{
    m_view = view;
}

// ---- opening ------------------------------------------------------------------------

bool CClipPlayer::Open(const QString &path)
{
    // Must come before the path is stored, since Close() clears it.
    Close();
    m_path = path;
    if (!openDemuxer(false)) {
        if (stillRecording()) {
            // Begun but no picture written yet: it comes.
            m_demuxer.reset();
            setState(State::Waiting);
            m_growthPoll.start();
            return true;
        }
        fail();
        return false;
    }
    // The first picture shows while paused.
    for (int tries = 0; tries < kFramesForFirstPicture; ++tries) {
        Frame frame;
        if (readFrame(frame) != Read::Frame)
            break;
        if (decode(frame, true)) {
            present(frame);
            setState(State::Paused);
            return true;
        }
    }
    if (stillRecording()) {
        // With the last timestamp cleared, reopenAtLastFrame() will look for a first picture again
        // instead of seeking behind a frame that was never shown.
        m_demuxer.reset();
        m_lastPts.reset();
        setState(State::Waiting);
        m_growthPoll.start();
        return true;
    }
    fail();
    return false;
}

bool CClipPlayer::openDemuxer(bool reopening)
{
    m_demuxer.reset();
    const FormatLibrary *av = FormatLibrary::get();
    if (!av)
        return false;
    // Measured before the file is opened, so bytes that arrive meanwhile count as growth. At worst
    // the file is opened once more than needed.
    m_sizeAtOpen = QFileInfo(m_path).size();
    auto demuxer = std::make_unique<Demuxer>(*av);
    if (m_path.isEmpty() || !demuxer->open(m_path))
        return false;
    // Stored only after a successful open, so a non-null demuxer has a video stream and a filter.
    m_demuxer = std::move(demuxer);
    if (reopening)
        ++m_reopens;
    else
        m_alarmMark = home::playback::alarmMarkFrom(m_demuxer->metadata());
    updateDuration();
    return true;
}

void CClipPlayer::Close()
{
    m_tick.stop();
    m_growthPoll.stop();
    m_demuxer.reset();
    m_pending.reset();
    m_lastPts.reset();
    m_firstPts.reset();
    m_path.clear();
    m_position = 0;
    m_duration = 0;
    m_alarmMark.reset();
    m_framesShown = 0;
    m_reopens = 0;
    m_sizeAtOpen = 0;
    // Comes last, so that a listener to the state change finds position and duration already at 0.
    setState(State::Closed);
}

// Unlike Close(), keeps the path and the alarm mark, and tells listeners that the duration has
// gone to 0.
void CClipPlayer::fail()
{
    m_tick.stop();
    m_growthPoll.stop();
    m_demuxer.reset();
    m_pending.reset();
    m_position = 0;
    if (m_duration != 0) {
        m_duration = 0;
        emit durationChanged(0);
    }
    setState(State::CannotPlay);
}

// ---- frames -------------------------------------------------------------------------

CClipPlayer::Read CClipPlayer::readFrame(Frame &frame)
{
    if (!m_demuxer)
        return Read::End;
    while (m_demuxer->next()) {
        const AVPacket &packet = *m_demuxer->filtered;
        std::int64_t pts = packet.pts != AV_NOPTS_VALUE ? packet.pts : packet.dts;
        if (pts == AV_NOPTS_VALUE)
            pts = m_lastPts ? *m_lastPts + 1 : 0;
        // The first timestamp becomes zero for the whole clip: with 3000 first, a frame at 6000 is
        // kept as 3000. Calls into the demuxer that seek must add it back.
        if (!m_firstPts)
            m_firstPts = pts;
        pts -= *m_firstPts;
        // Frames already played before the file was opened again.
        if (m_skipThrough && pts <= *m_skipThrough)
            continue;
        // The first frame past the mark ends the skipping, so the test covers only the overlap
        // after a reopen.
        m_skipThrough.reset();
        // Copied, because the next read releases the packet's data while this frame may still be
        // waiting as the pending one.
        frame.annexB.assign(packet.data, packet.data + packet.size);
        frame.pts = pts;
        frame.key = packet.flags & AV_PKT_FLAG_KEY;
        return Read::Frame;
    }
    return Read::End;
}

bool CClipPlayer::decode(const Frame &frame, bool show)
{
    // Set even when decoding fails, so that the clock and a reopen carry on from this frame rather
    // than from an earlier one.
    m_lastPts = frame.pts;
    const int size = static_cast<int>(frame.annexB.size());
    if (show && m_view) {
        if (!m_view->IsSetup())
            m_view->Setup(kViewFrameRate, kViewSlots);
        // The decoder writes straight into the view's slot. When it yields no picture the slot is
        // handed back unused, and the view is not told to draw.
        std::uint16_t *slot = m_view->AcquireSlot();
        if (slot && m_decoder.Decode(frame.annexB.data(), size, slot, m_view->Fit())) {
            m_view->SetPictureSize(m_decoder.PictureWidth(), m_decoder.PictureHeight(), m_decoder.Output());
            // On screen now: the player keeps the pace, not the view's timer.
            m_view->onTimeOut();
            return true;
        }
        if (slot)
            m_view->ReturnSlot();
        return false;
    }
    // Frames that are not shown still go through the decoder, as later frames may refer to them;
    // their pictures land in this scratch buffer.
    m_scratch.resize(CH264Decoder::MaxPicturePixels);
    return m_decoder.Decode(frame.annexB.data(), size, m_scratch.data(), m_view ? m_view->Fit() : CH264Decoder::Fit{});
}

void CClipPlayer::present(const Frame &frame)
{
    ++m_framesShown;
    m_position = secondsOf(frame.pts);
    // A growing clip can play past the duration read at opening, so the duration is pushed along
    // with the position.
    if (m_position > m_duration) {
        m_duration = m_position;
        emit durationChanged(m_duration);
    }
    emit positionChanged(m_position);
}

double CClipPlayer::secondsOf(std::int64_t pts) const
{
    // While no demuxer is open, the time base of the last one opened still converts.
    if (!m_demuxer)
        return pts * m_timeBase;
    return pts * av_q2d(m_demuxer->videoStream()->time_base);
}

void CClipPlayer::updateDuration()
{
    m_timeBase = av_q2d(m_demuxer->videoStream()->time_base);
    // Never less than the position on show, even if the file states a shorter duration or none.
    const double duration = std::max(m_demuxer->durationSeconds(), m_position);
    if (duration != m_duration) {
        m_duration = duration;
        emit durationChanged(m_duration);
    }
}

void CClipPlayer::setState(State state)
{
    if (state == m_state)
        return;
    m_state = state;
    emit stateChanged(state);
}

// ---- playing ------------------------------------------------------------------------

void CClipPlayer::Play()
{
    switch (m_state) {
    case State::Closed:
    case State::CannotPlay:
    case State::Playing:
    case State::Waiting:
        return;
    case State::Ended:
        // Seek(0) leaves an ended clip paused on its first frame; the state is set to playing
        // below.
        Seek(0);
        break;
    case State::Paused:
        break;
    }
    setState(State::Playing);
    restartClock();
    scheduleNext();
}

void CClipPlayer::Pause()
{
    if (!IsPlaying())
        return;
    // The pending frame is kept, so Play() goes on with it and no frame is lost.
    m_tick.stop();
    m_growthPoll.stop();
    setState(State::Paused);
}

// Ties the present moment to the last decoded frame; scheduleNext() measures each due time from
// this pair.
void CClipPlayer::restartClock()
{
    m_clock.restart();
    m_clockStartPts = m_lastPts.value_or(0);
}

bool CClipPlayer::fetchPending()
{
    if (m_pending)
        return true;
    Frame frame;
    if (readFrame(frame) != Read::Frame)
        return false;
    m_pending = std::move(frame);
    return true;
}

void CClipPlayer::scheduleNext()
{
    if (!fetchPending()) {
        reachedEnd();
        return;
    }
    // Measured from the clock's start and not from the previous frame, so small delays do not add
    // up. With the start at 90000 ticks of 1/90000 s, a frame at 93000 is due after 33 ms; if 10
    // ms have passed, the wait is 23 ms. A late frame gets a wait of 0.
    const double due = (secondsOf(m_pending->pts) - secondsOf(m_clockStartPts)) * 1000.0;
    const qint64 wait = std::llround(due) - m_clock.elapsed();
    m_tick.start(int(std::clamp<qint64>(wait, 0, 1000)));
}

void CClipPlayer::onTick()
{
    if (m_state != State::Playing || !m_pending)
        return;
    const Frame frame = std::move(*m_pending);
    // Emptied before scheduleNext(), which would otherwise find this frame still pending and show
    // it again.
    m_pending.reset();
    if (decode(frame, true))
        present(frame);
    scheduleNext();
}

bool CClipPlayer::StepFrame()
{
    if (!m_demuxer || m_state == State::CannotPlay)
        return false;
    if (!fetchPending())
        return false;
    const Frame frame = std::move(*m_pending);
    m_pending.reset();
    if (decode(frame, true))
        present(frame);
    if (m_state == State::Playing)
        restartClock();
    // True means that a frame was taken from the clip, even if it gave no new picture.
    return true;
}

bool CClipPlayer::Seek(double seconds)
{
    if (!m_demuxer)
        return false;
    const double target = std::clamp(seconds, 0.0, m_duration);
    const AVRational timeBase = m_demuxer->videoStream()->time_base;
    // Rounded to the nearest tick: 1.5 s at 1/90000 is 135000. This counts from the clip's first
    // frame, so the origin is added for the file's own timestamps.
    const auto targetPts = std::int64_t(std::floor(target / av_q2d(timeBase) + 0.5));
    const FormatLibrary &av = m_demuxer->av;
    // Both belong to the old place: the pending frame would be shown after the jump, and the skip
    // mark would swallow frames before it.
    m_pending.reset();
    m_skipThrough.reset();
    const bool sought = av.av_seek_frame(m_demuxer->format, m_demuxer->stream, targetPts + m_firstPts.value_or(0),
                                         AVSEEK_FLAG_BACKWARD)
                        >= 0;
    if (!sought || !m_demuxer->restartFilter()) {
        // From the start, then.
        if (!openDemuxer(true)) {
            fail();
            return false;
        }
    }
    // Each frame up to the target is decoded for the next one's sake; the
    // last of them, the frame at the target, is shown.
    Frame current;
    if (readFrame(current) != Read::Frame)
        return false;
    // Reads one frame ahead to know which is the last at or before the target. With frames at 0,
    // 3000 and 6000 and a target of 4000, frame 0 is decoded unseen, 3000 is shown and 6000
    // becomes pending.
    while (true) {
        Frame next;
        const bool more = readFrame(next) == Read::Frame;
        if (!more || next.pts > targetPts) {
            if (decode(current, true))
                present(current);
            if (more)
                m_pending = std::move(next);
            break;
        }
        decode(current, false);
        current = std::move(next);
    }
    // A waiting clip was playing until it ran out of frames, so it plays on; an ended one stays
    // paused at the target.
    if (m_state == State::Ended || m_state == State::Waiting)
        setState(m_state == State::Waiting ? State::Playing : State::Paused);
    if (m_state == State::Playing) {
        m_growthPoll.stop();
        restartClock();
        scheduleNext();
    }
    return true;
}

// ---- a growing clip -----------------------------------------------------------------

bool CClipPlayer::stillRecording() const
{
    // Without a callback the clip counts as finished.
    return m_stillRecording && m_stillRecording();
}

bool CClipPlayer::fileGrew() const
{
    return QFileInfo(m_path).size() > m_sizeAtOpen;
}

void CClipPlayer::reachedEnd()
{
    m_tick.stop();
    // Growth is looked at before the recorder's state, so a recording that finished since the last
    // poll still has its new frames played. If the growth holds no whole frame yet, the code below
    // decides between waiting and ending.
    if (fileGrew()) {
        if (!reopenAtLastFrame())
            return;
        if (fetchPending()) {
            m_growthPoll.stop();
            setState(State::Playing);
            restartClock();
            scheduleNext();
            return;
        }
    }
    if (stillRecording()) {
        setState(State::Waiting);
        // Starting an active timer would begin its interval anew, so a running poll is left alone.
        if (!m_growthPoll.isActive())
            m_growthPoll.start();
        return;
    }
    m_growthPoll.stop();
    setState(State::Ended);
    emit ended();
}

bool CClipPlayer::reopenAtLastFrame()
{
    const std::optional<std::int64_t> last = m_lastPts;
    if (!openDemuxer(true)) {
        // Replaced or spoilt under the player. A recording that has written
        // no picture yet is still coming.
        if (!last && stillRecording())
            return true;
        fail();
        return false;
    }
    // True here does not promise a picture: without one the last timestamp may still be unset, and
    // a later call tries again.
    if (!last) {
        // The first pictures of a clip opened before it had any.
        Frame frame;
        for (int tries = 0; tries < kFramesForFirstPicture; ++tries) {
            if (readFrame(frame) != Read::Frame)
                break;
            if (decode(frame, true)) {
                present(frame);
                break;
            }
        }
        return true;
    }
    // The seek lands on a key frame at or before the last frame, and readFrame() drops everything
    // up to that frame. The decoder has already seen those frames, so they are not decoded again:
    // with the last at 9000, the first frame handed out lies beyond 9000.
    m_skipThrough = *last;
    m_demuxer->av.av_seek_frame(m_demuxer->format, m_demuxer->stream, *last + m_firstPts.value_or(0),
                                AVSEEK_FLAG_BACKWARD);
    m_demuxer->restartFilter();
    m_lastPts = last;
    return true;
}

void CClipPlayer::lookForGrowth()
{
    // The poll serves only the waiting state and stops itself on the first tick that finds
    // another.
    if (m_state == State::Waiting)
        reachedEnd();
    else
        m_growthPoll.stop();
}

// While waiting, looks for new frames at once instead of at the next poll. In a paused clip that
// was reopened the pending frame is dropped, because the file is read again from just after the
// last decoded frame and would deliver it a second time.
void CClipPlayer::ReadOn()
{
    if (m_state == State::Waiting) {
        reachedEnd();
        return;
    }
    // A paused clip still shows how long it has become.
    if (m_state == State::Paused && fileGrew() && reopenAtLastFrame())
        m_pending.reset();
}
