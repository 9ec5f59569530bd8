/*
 * Encodes one loop of the moving pattern into a list of H.264 packets held in memory, so it can be
 * replayed without encoding again. EncodePatternLoop checks the options, opens an encoder, then
 * draws, sends and drains one picture at a time before flushing the encoder. The same frame and
 * packet objects serve the whole loop, and Drain copies the packet bytes out before the packet is
 * reused. Every failure ends in an empty list with the reason in `error`.
 */
#include "PatternStream.h"

#include "TestPattern.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavutil/frame.h>
#include <libavutil/opt.h>
}

#include <memory>

namespace camsim {

namespace {

// The deleters let unique_ptr own FFmpeg objects, so each early return in EncodePatternLoop
// releases what was allocated so far. The FFmpeg functions take the address of a pointer in order
// to null it; here that is the by-value parameter.
struct CodecContextDeleter
{
    void operator()(AVCodecContext *c) const { avcodec_free_context(&c); }
};
struct FrameDeleter
{
    void operator()(AVFrame *f) const { av_frame_free(&f); }
};
struct PacketDeleter
{
    void operator()(AVPacket *p) const { av_packet_free(&p); }
};

// Prefers libx264 because the preset, tune and forced-idr options set below are its private
// options; otherwise takes whatever H.264 encoder libavcodec has, or null.
const AVCodec *FindEncoder()
{
    if (const AVCodec *x264 = avcodec_find_encoder_by_name("libx264"))
        return x264;
    return avcodec_find_encoder(AV_CODEC_ID_H264);
}

// Appends every packet the encoder has ready. EAGAIN (it wants another picture) and EOF (it is
// flushed) both count as success, so the same loop serves normal feeding and the final flush.
bool Drain(AVCodecContext *context, AVPacket *packet, std::vector<EncodedFrame> &out)
{
    for (;;) {
        const int result = avcodec_receive_packet(context, packet);
        if (result == AVERROR(EAGAIN) || result == AVERROR_EOF)
            return true;
        if (result < 0)
            return false;
        // QByteArray makes a deep copy here, which must happen before the unref below drops the
        // packet's buffer.
        out.push_back({QByteArray(reinterpret_cast<const char *>(packet->data), packet->size),
                       (packet->flags & AV_PKT_FLAG_KEY) != 0});
        av_packet_unref(packet);
    }
}

} // namespace

std::vector<EncodedFrame> EncodePatternLoop(const PatternStreamOptions &options, QString *error)
{
    auto fail = [error](const QString &why) {
        if (error)
            *error = why;
        return std::vector<EncodedFrame>{};
    };
    // 4:2:0 chroma has half the width and height, so odd sizes are refused: 1280x720 passes,
    // 1281x720 does not.
    if (options.size.width() < 16 || options.size.height() < 16 || options.size.width() % 2
        || options.size.height() % 2 || options.frameRate <= 0 || options.loopLength <= 0)
        return fail(QStringLiteral("unusable picture size or frame rate"));

    const AVCodec *codec = FindEncoder();
    if (!codec)
        return fail(QStringLiteral("no H.264 encoder in libavcodec"));
    std::unique_ptr<AVCodecContext, CodecContextDeleter> context(avcodec_alloc_context3(codec));
    if (!context)
        return fail(QStringLiteral("cannot allocate the encoder"));
    context->width = options.size.width();
    context->height = options.size.height();
    context->pix_fmt = AV_PIX_FMT_YUV420P;
    // One tick is one frame period, which is why the frame index can serve directly as pts below.
    context->time_base = AVRational{1, options.frameRate};
    context->framerate = AVRational{options.frameRate, 1};
    context->gop_size = options.keyInterval;
    context->max_b_frames = 0;
    context->thread_count = 1;
    // A camera streams with low delay: no B frames, one packet out per frame in.
    av_opt_set(context->priv_data, "preset", options.preset, 0);
    // With a cap, the rate buffer holds one second of stream: 2000000 bit/s gives a 2000000-bit
    // buffer. At 0 the encoder's own rate control stays in place.
    if (options.bitRate > 0) {
        context->bit_rate = options.bitRate;
        context->rc_max_rate = options.bitRate;
        context->rc_buffer_size = int(options.bitRate);
    }
    av_opt_set(context->priv_data, "tune", "zerolatency", 0);
    av_opt_set(context->priv_data, "profile", "baseline", 0);
    av_opt_set(context->priv_data, "forced-idr", "1", 0);
    if (avcodec_open2(context.get(), codec, nullptr) < 0)
        return fail(QStringLiteral("cannot open the H.264 encoder"));

    std::unique_ptr<AVFrame, FrameDeleter> frame(av_frame_alloc());
    std::unique_ptr<AVPacket, PacketDeleter> packet(av_packet_alloc());
    if (!frame || !packet)
        return fail(QStringLiteral("out of memory"));
    frame->format = AV_PIX_FMT_YUV420P;
    frame->width = context->width;
    frame->height = context->height;
    if (av_frame_get_buffer(frame.get(), 0) < 0)
        return fail(QStringLiteral("out of memory"));

    std::vector<EncodedFrame> frames;
    for (int index = 0; index < options.loopLength; ++index) {
        // The encoder may still hold a reference to the last picture's buffer; this gives the
        // frame a buffer of its own before it is drawn over.
        if (av_frame_make_writable(frame.get()) < 0)
            return fail(QStringLiteral("cannot write the picture"));
        YuvPicture picture;
        picture.width = frame->width;
        picture.height = frame->height;
        picture.y = frame->data[0];
        picture.u = frame->data[1];
        picture.v = frame->data[2];
        picture.yStride = frame->linesize[0];
        picture.chromaStride = frame->linesize[1];
        RenderPattern(picture, index, options.loopLength, options.sensorNoise, options.look);
        frame->pts = index;
        // The loop must start over on a key frame.
        frame->pict_type = index % options.keyInterval == 0 ? AV_PICTURE_TYPE_I : AV_PICTURE_TYPE_NONE;
        if (avcodec_send_frame(context.get(), frame.get()) < 0
            || !Drain(context.get(), packet.get(), frames))
            return fail(QStringLiteral("encoding failed"));
    }
    // A null frame starts the flush, so packets the encoder still holds are not lost from the end
    // of the loop.
    if (avcodec_send_frame(context.get(), nullptr) < 0
        || !Drain(context.get(), packet.get(), frames))
        return fail(QStringLiteral("encoding failed"));
    if (frames.empty() || !frames.front().key)
        return fail(QStringLiteral("the encoder did not start with a key frame"));
    return frames;
}

} // namespace camsim
