#pragma once
// FFmpeg's decoder libraries, loaded the first time a picture is to be
// decoded rather than when the program starts. libavcodec brings in some
// seventy libraries of its own (every encoder and format it was built with),
// and the dynamic linker spent more time on them than the program spends on
// anything else before its first window; most sessions never watch a camera.
//
// The table holds exactly the functions the decoder calls, with the types of
// the headers the program was built against, resolved from the library
// versions of those same headers.
extern "C" {
#include <libavcodec/avcodec.h>
#include <libavutil/frame.h>
#include <libavutil/mem.h>
}

namespace home::video {

struct FfmpegLibrary
{
    decltype(&::avcodec_find_decoder) avcodec_find_decoder = nullptr;
    decltype(&::avcodec_alloc_context3) avcodec_alloc_context3 = nullptr;
    decltype(&::avcodec_open2) avcodec_open2 = nullptr;
    decltype(&::avcodec_free_context) avcodec_free_context = nullptr;
    decltype(&::avcodec_send_packet) avcodec_send_packet = nullptr;
    decltype(&::avcodec_receive_frame) avcodec_receive_frame = nullptr;
    decltype(&::av_packet_alloc) av_packet_alloc = nullptr;
    decltype(&::av_packet_free) av_packet_free = nullptr;
    decltype(&::av_frame_alloc) av_frame_alloc = nullptr;
    decltype(&::av_frame_free) av_frame_free = nullptr;
    decltype(&::av_frame_unref) av_frame_unref = nullptr;
    decltype(&::av_frame_move_ref) av_frame_move_ref = nullptr;
    decltype(&::av_malloc) av_malloc = nullptr;
    decltype(&::av_freep) av_freep = nullptr;

    // The loaded libraries, or null (with a warning, once) when they or one
    // of the functions are missing: then nothing can be decoded.
    static const FfmpegLibrary *get();
};

} // namespace home::video
