#pragma once
// Encoded H.264 streams for the video tests and benchmarks: a moving test
// pattern, encoded with libavcodec's H.264 encoder (libx264 on Debian) the way
// a camera sends it: no B-frames, one access unit per picture in Annex B form,
// parameter sets with every key frame.
extern "C" {
#include <libavcodec/avcodec.h>
#include <libavutil/dict.h>
#include <libavutil/frame.h>
}

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace home::videotest {

struct EncodedStream
{
    int width = 0;
    int height = 0;
    std::vector<std::vector<std::uint8_t>> frames; // one encoded picture each
    std::string error;                             // why `frames` is empty
};

// Picture `index` of the pattern as packed planar YUV 4:2:0: width*height Y,
// then (width/2)*(height/2) U and as many V. Diagonal luma stripes and chroma
// bands that move from picture to picture, with a checker texture so that the
// encoder has detail to code.
inline std::vector<std::uint8_t> testPatternYuv(int width, int height, int index)
{
    const int chromaWidth = width / 2;
    const int chromaHeight = height / 2;
    std::vector<std::uint8_t> yuv(static_cast<std::size_t>(width) * height
                                  + 2 * static_cast<std::size_t>(chromaWidth) * chromaHeight);
    std::uint8_t *y = yuv.data();
    std::uint8_t *u = y + static_cast<std::size_t>(width) * height;
    std::uint8_t *v = u + static_cast<std::size_t>(chromaWidth) * chromaHeight;
    for (int row = 0; row < height; ++row)
        for (int col = 0; col < width; ++col) {
            const int stripe = (col + row + 3 * index) & 0x7F;
            const int checker = (((col + index) >> 3) ^ (row >> 3)) & 1;
            y[static_cast<std::size_t>(row) * width + col] = static_cast<std::uint8_t>(16 + stripe + 60 * checker);
        }
    for (int row = 0; row < chromaHeight; ++row)
        for (int col = 0; col < chromaWidth; ++col) {
            const std::size_t at = static_cast<std::size_t>(row) * chromaWidth + col;
            u[at] = static_cast<std::uint8_t>(64 + ((col * 2 + index) & 0x7F));
            v[at] = static_cast<std::uint8_t>(192 - ((row * 2 + index) & 0x7F));
        }
    return yuv;
}

struct EncodeSettings
{
    // Decoded pictures equal the pattern exactly; otherwise the quality is
    // about a camera's.
    bool lossless = false;
    int keyFrameInterval = 25;
    // x264 preset: "ultrafast" encodes quickly but leaves out the in-loop
    // deblocking, which a camera stream has; "veryfast" keeps it.
    const char *preset = "ultrafast";
};

// Encodes `frameCount` pictures of the pattern. With no usable H.264 encoder
// the result has no frames and says why.
inline EncodedStream encodeTestPattern(int width, int height, int frameCount, const EncodeSettings &settings = {})
{
    EncodedStream stream;
    stream.width = width;
    stream.height = height;

    const AVCodec *codec = avcodec_find_encoder_by_name("libx264");
    if (!codec)
        codec = avcodec_find_encoder(AV_CODEC_ID_H264);
    if (!codec) {
        stream.error = "this libavcodec has no H.264 encoder";
        return stream;
    }
    AVCodecContext *context = avcodec_alloc_context3(codec);
    AVFrame *frame = av_frame_alloc();
    AVPacket *packet = av_packet_alloc();
    if (!context || !frame || !packet) {
        stream.error = "out of memory";
    } else {
        context->width = width;
        context->height = height;
        context->time_base = AVRational{1, 25};
        context->framerate = AVRational{25, 1};
        context->pix_fmt = AV_PIX_FMT_YUV420P;
        context->gop_size = settings.keyFrameInterval;
        context->max_b_frames = 0;
        context->thread_count = 1;
        AVDictionary *options = nullptr;
        av_dict_set(&options, "preset", settings.preset, 0);
        av_dict_set(&options, "tune", "zerolatency", 0);
        if (settings.lossless)
            av_dict_set(&options, "qp", "0", 0);
        const int opened = avcodec_open2(context, codec, &options);
        av_dict_free(&options);
        if (opened < 0)
            stream.error = std::string("the H.264 encoder ") + codec->name + " could not be opened";
    }

    if (stream.error.empty()) {
        frame->format = AV_PIX_FMT_YUV420P;
        frame->width = width;
        frame->height = height;
        if (av_frame_get_buffer(frame, 0) < 0)
            stream.error = "out of memory";
    }

    auto collect = [&]() {
        while (avcodec_receive_packet(context, packet) >= 0) {
            stream.frames.emplace_back(packet->data, packet->data + packet->size);
            av_packet_unref(packet);
        }
    };
    for (int index = 0; stream.error.empty() && index < frameCount; ++index) {
        if (av_frame_make_writable(frame) < 0) {
            stream.error = "out of memory";
            break;
        }
        const std::vector<std::uint8_t> yuv = testPatternYuv(width, height, index);
        const int planeWidth[3] = {width, width / 2, width / 2};
        const int planeHeight[3] = {height, height / 2, height / 2};
        const std::uint8_t *source = yuv.data();
        for (int plane = 0; plane < 3; ++plane) {
            for (int row = 0; row < planeHeight[plane]; ++row)
                std::memcpy(frame->data[plane] + static_cast<std::ptrdiff_t>(row) * frame->linesize[plane],
                            source + static_cast<std::size_t>(row) * planeWidth[plane], planeWidth[plane]);
            source += static_cast<std::size_t>(planeWidth[plane]) * planeHeight[plane];
        }
        frame->pts = index;
        if (avcodec_send_frame(context, frame) < 0) {
            stream.error = "the encoder refused a picture";
            break;
        }
        collect();
    }
    if (stream.error.empty()) {
        avcodec_send_frame(context, nullptr);
        collect();
        if (static_cast<int>(stream.frames.size()) != frameCount)
            stream.error = "the encoder did not give one packet per picture";
    }
    if (!stream.error.empty())
        stream.frames.clear();

    av_packet_free(&packet);
    av_frame_free(&frame);
    avcodec_free_context(&context);
    return stream;
}

} // namespace home::videotest
