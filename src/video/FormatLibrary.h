#pragma once
// FFmpeg's container library (libavformat), loaded when a clip is first
// recorded or played, for the same reason as the decoder libraries
// (FfmpegLibrary.h): the program does not pay for linking it at start.
//
// The table holds the functions the clip writer and the clip player call,
// with the types of the headers the program was built against.
extern "C" {
#include <libavcodec/avcodec.h>
#include <libavcodec/bsf.h>
#include <libavformat/avformat.h>
#include <libavutil/dict.h>
#include <libavutil/mathematics.h>
#include <libavutil/mem.h>
}

namespace home::video {

struct FormatLibrary
{
    // Writing.
    decltype(&::avformat_alloc_output_context2) avformat_alloc_output_context2 = nullptr;
    decltype(&::avformat_new_stream) avformat_new_stream = nullptr;
    decltype(&::avformat_write_header) avformat_write_header = nullptr;
    decltype(&::av_write_frame) av_write_frame = nullptr;
    decltype(&::av_interleaved_write_frame) av_interleaved_write_frame = nullptr;
    decltype(&::av_write_trailer) av_write_trailer = nullptr;
    decltype(&::avformat_free_context) avformat_free_context = nullptr;
    decltype(&::avio_open) avio_open = nullptr;
    decltype(&::avio_closep) avio_closep = nullptr;
    decltype(&::avio_flush) avio_flush = nullptr;
    decltype(&::avio_alloc_context) avio_alloc_context = nullptr;
    decltype(&::avio_context_free) avio_context_free = nullptr;

    // Reading.
    decltype(&::avformat_open_input) avformat_open_input = nullptr;
    decltype(&::avformat_find_stream_info) avformat_find_stream_info = nullptr;
    decltype(&::av_find_best_stream) av_find_best_stream = nullptr;
    decltype(&::av_read_frame) av_read_frame = nullptr;
    decltype(&::av_seek_frame) av_seek_frame = nullptr;
    decltype(&::avformat_seek_file) avformat_seek_file = nullptr;
    decltype(&::avformat_close_input) avformat_close_input = nullptr;
    decltype(&::avformat_alloc_context) avformat_alloc_context = nullptr;

    // From libavcodec and libavutil, for packets, stream parameters and
    // options.
    decltype(&::av_packet_alloc) av_packet_alloc = nullptr;
    decltype(&::av_packet_free) av_packet_free = nullptr;
    decltype(&::av_packet_unref) av_packet_unref = nullptr;
    decltype(&::avcodec_parameters_copy) avcodec_parameters_copy = nullptr;
    decltype(&::av_bsf_get_by_name) av_bsf_get_by_name = nullptr;
    decltype(&::av_bsf_alloc) av_bsf_alloc = nullptr;
    decltype(&::av_bsf_init) av_bsf_init = nullptr;
    decltype(&::av_bsf_send_packet) av_bsf_send_packet = nullptr;
    decltype(&::av_bsf_receive_packet) av_bsf_receive_packet = nullptr;
    decltype(&::av_bsf_free) av_bsf_free = nullptr;
    decltype(&::av_dict_set) av_dict_set = nullptr;
    decltype(&::av_dict_free) av_dict_free = nullptr;
    decltype(&::av_malloc) av_malloc = nullptr;
    decltype(&::av_mallocz) av_mallocz = nullptr;
    decltype(&::av_freep) av_freep = nullptr;
    decltype(&::av_rescale_q) av_rescale_q = nullptr;
    decltype(&::av_strerror) av_strerror = nullptr;
    decltype(&::av_log_set_level) av_log_set_level = nullptr;
    decltype(&::av_dict_get) av_dict_get = nullptr;

    // The loaded libraries, or null (with a warning, once) when they or one
    // of the functions are missing: then no clip is recorded or played.
    static const FormatLibrary *get();
};

} // namespace home::video
