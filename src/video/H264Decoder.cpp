#include "H264Decoder.h"

#include "FfmpegLibrary.h"
#include "Yuv420ToRgb565.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavutil/frame.h>
#include <libavutil/mem.h>
#include <libavutil/pixfmt.h>
}

#include <cstdio>
#include <cstring>

namespace {

// Diagnostic lines go to stdout; nothing reads them, so a plain line suffices.
void writeLine(const char *text)
{
    std::fputs(text, stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

// Copies `rows` rows of `rowBytes` bytes from a padded plane into a packed one.
void copyPlane(std::uint8_t *target, const std::uint8_t *source, int sourceStride, int rowBytes, int rows)
{
    for (int row = 0; row < rows; ++row)
        std::memcpy(target + static_cast<std::size_t>(row) * rowBytes,
                    source + static_cast<std::ptrdiff_t>(row) * sourceStride, rowBytes);
}

// The decoder libraries of a started decoder (Init loaded them).
const home::video::FfmpegLibrary &ffmpeg()
{
    return *home::video::FfmpegLibrary::get();
}

} // namespace

CH264Decoder::~CH264Decoder()
{
    Release();
}

bool CH264Decoder::Init()
{
    // The decoder libraries are loaded here, the first time a decoder starts.
    const home::video::FfmpegLibrary *av = home::video::FfmpegLibrary::get();
    if (!av) {
        writeLine("ERR: Init Decode Failed!");
        return false;
    }
    if (!m_pictureBuffer)
        m_pictureBuffer = static_cast<std::uint8_t *>(av->av_malloc(PictureBufferBytes));
    if (m_initialised)
        return true;

    bool ok = m_pictureBuffer != nullptr;
    if (ok)
        ok = (m_codec = av->avcodec_find_decoder(AV_CODEC_ID_H264)) != nullptr;
    if (ok)
        ok = (m_codecContext = av->avcodec_alloc_context3(m_codec)) != nullptr;
    if (ok)
        ok = av->avcodec_open2(m_codecContext, m_codec, nullptr) >= 0;
    if (ok)
        ok = (m_frame = av->av_frame_alloc()) != nullptr && (m_received = av->av_frame_alloc()) != nullptr
             && (m_accepted = av->av_frame_alloc()) != nullptr;
    if (ok)
        ok = (m_packet = av->av_packet_alloc()) != nullptr;

    if (!ok) {
        writeLine("ERR: Init Decode Failed!");
        // Drop what was set up so that a later Init starts from scratch.
        freeAll();
        return false;
    }
    writeLine("OK: Init Decode Success!");
    m_initialised = true;
    return true;
}

void CH264Decoder::Release()
{
    if (m_initialised)
        freeAll();
}

void CH264Decoder::freeAll()
{
    // Whatever was allocated came from the loaded libraries; a decoder that
    // never started has nothing to free and does not load them for it.
    if (m_pictureBuffer || m_frame || m_received || m_accepted || m_packet || m_codecContext) {
        const home::video::FfmpegLibrary &av = *home::video::FfmpegLibrary::get();
        av.av_freep(&m_pictureBuffer);
        av.av_frame_free(&m_frame);
        av.av_frame_free(&m_received);
        av.av_frame_free(&m_accepted);
        av.av_packet_free(&m_packet);
        av.avcodec_free_context(&m_codecContext); // closes the codec, then frees the context
    }
    m_pictureBufferStale = false;
    m_codec = nullptr;
    m_initialised = false;
}

bool CH264Decoder::Decode(const std::uint8_t *bytes, int count, std::uint16_t *target)
{
    return Decode(bytes, count, target, Fit{});
}

bool CH264Decoder::Decode(const std::uint8_t *bytes, int count, std::uint16_t *target, const Fit &fit)
{
    if (!m_initialised && !Init())
        return false;
    if (count <= 0 || !bytes)
        return false;
    if (!sendAndReceive(bytes, count))
        return false;

    m_pictureWidth = m_frame->width;
    m_pictureHeight = m_frame->height;
    const bool accepted = acceptable() && target;
    if (!accepted) {
        ffmpeg().av_frame_unref(m_frame);
        return false;
    }
    // Keep the picture (a reference, not a copy) for PictureBuffer.
    ffmpeg().av_frame_unref(m_accepted);
    ffmpeg().av_frame_move_ref(m_accepted, m_frame);
    m_pictureBufferStale = true;

    const Yuv420Planes planes{m_accepted->data[0],     m_accepted->data[1],     m_accepted->data[2],
                              m_accepted->linesize[0], m_accepted->linesize[1], m_accepted->linesize[2]};
    m_output = ConvertPicture(m_pictureWidth, m_pictureHeight, planes, fit, target);
    return true;
}

CH264Decoder::Fit CH264Decoder::ConvertPicture(int width, int height, const Yuv420Planes &planes, const Fit &fit,
                                               std::uint16_t *target)
{
    const bool fitted = fit.width > 0 && fit.height > 0
                        && (fit.width != width || fit.height != height || fit.turn || fit.rgb32);
    if (fitted) {
        // The target holds MaxPicturePixels 16-bit pixels, half as many of 32 bits.
        const bool rgb32 = fit.rgb32 && static_cast<long long>(fit.width) * fit.height <= MaxPicturePixels / 2;
        const bool converted =
            rgb32 ? Yuv420ToRgb32Scaled(width, height, planes, fit.width, fit.height, fit.turn,
                                        reinterpret_cast<std::uint32_t *>(target))
                  : Yuv420ToRgb565Scaled(width, height, planes, fit.width, fit.height, fit.turn, target);
        if (converted)
            return {fit.width, fit.height, fit.turn, rgb32};
    }
    // A 720p picture is larger than a core's cache, and the slot it goes to
    // is read a frame tick later at the earliest: write it past the caches.
    const long long outputBytes = 2LL * width * height;
    Yuv420ToRgb565(width, height, planes, target,
                   outputBytes >= StreamingOutputBytes ? Rgb565Store::Streaming : Rgb565Store::Cached);
    return {width, height, false, false};
}

// Whether the newest picture fits the picture buffer and a slot and has the
// layout the conversion reads; says why not on stdout.
bool CH264Decoder::acceptable() const
{
    if (static_cast<long long>(m_pictureWidth) * m_pictureHeight > MaxPicturePixels) {
        std::printf("Err decode: Picture too max! %d%d > %d%d\n", m_pictureWidth, m_pictureHeight, 1280, 720);
        std::fflush(stdout);
        return false;
    }
    // One byte per sample and half-size chroma planes, rows top to bottom.
    const auto format = static_cast<AVPixelFormat>(m_frame->format);
    if ((format != AV_PIX_FMT_YUV420P && format != AV_PIX_FMT_YUVJ420P) || !m_frame->data[1] || !m_frame->data[2]
        || m_pictureWidth <= 0 || m_pictureHeight <= 0 || m_frame->linesize[0] < m_pictureWidth
        || m_frame->linesize[1] < m_pictureWidth / 2 || m_frame->linesize[2] < m_pictureWidth / 2) {
        writeLine("Err decode: unsupported picture layout");
        return false;
    }
    return true;
}

const std::uint8_t *CH264Decoder::PictureBuffer() const
{
    if (m_pictureBufferStale && m_pictureBuffer) {
        copyPicturePlanes();
        m_pictureBufferStale = false;
    }
    return m_pictureBuffer;
}

// Feeds the packet and takes the newest picture the decoder has ready. The
// packet only points at the caller's bytes: libavcodec copies them into a
// padded buffer of its own, so the caller needs no input padding.
bool CH264Decoder::sendAndReceive(const std::uint8_t *bytes, int count)
{
    m_packet->data = const_cast<std::uint8_t *>(bytes);
    m_packet->size = count;
    int sent = ffmpeg().avcodec_send_packet(m_codecContext, m_packet);
    bool gotPicture = false;
    while (true) {
        const int received = ffmpeg().avcodec_receive_frame(m_codecContext, m_received);
        if (received < 0)
            break;
        ffmpeg().av_frame_unref(m_frame);
        ffmpeg().av_frame_move_ref(m_frame, m_received);
        gotPicture = true;
        // A decoder still holding an earlier picture refuses new input until
        // that picture is taken; now that it is, hand the packet over again.
        if (sent == AVERROR(EAGAIN))
            sent = ffmpeg().avcodec_send_packet(m_codecContext, m_packet);
    }
    m_packet->data = nullptr;
    m_packet->size = 0;
    return sent >= 0 && gotPicture && m_frame->data[0];
}

void CH264Decoder::copyPicturePlanes() const
{
    const int width = m_accepted->width;
    const int height = m_accepted->height;
    const int chromaWidth = width / 2;
    const int chromaHeight = height / 2;
    std::uint8_t *y = m_pictureBuffer;
    std::uint8_t *u = y + width * height;
    std::uint8_t *v = u + chromaWidth * chromaHeight;
    copyPlane(y, m_accepted->data[0], m_accepted->linesize[0], width, height);
    copyPlane(u, m_accepted->data[1], m_accepted->linesize[1], chromaWidth, chromaHeight);
    copyPlane(v, m_accepted->data[2], m_accepted->linesize[2], chromaWidth, chromaHeight);
}
