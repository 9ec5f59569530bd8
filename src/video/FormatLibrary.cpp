/*
 * Fills the table of FFmpeg container functions on the first call of get() and hands the same
 * table to later callers. Three libraries are opened first, then each function pointer is looked
 * up in the one that exports it. One flag gathers the outcome of both steps, and get() turns it
 * into either the table or null, so callers never receive a half-filled table.
 */
#include "FormatLibrary.h"

#include "runtime/RuntimeLibrary.h"

namespace home::video {

namespace {

FormatLibrary loadAll(bool &complete)
{
    FormatLibrary f;
    // Static, because the pointers in the returned table are used long after this function has
    // ended and need their libraries still loaded.
    static RuntimeLibrary format("video"), codec("video"), util("video");
    // Opened from the bottom up: avformat builds on avcodec, and both build on avutil. The major
    // versions come from the headers, since struct layouts may change between majors. The first
    // failure ends the chain.
    complete = util.open("avutil", LIBAVUTIL_VERSION_MAJOR) && codec.open("avcodec", LIBAVCODEC_VERSION_MAJOR)
               && format.open("avformat", LIBAVFORMAT_VERSION_MAJOR);
    if (!complete)
        return f;
    // A single & does not short-circuit, so one missing function does not keep the others from
    // being looked up. A function added to the struct needs its line here too: without it the
    // pointer stays null while `complete` can still be true.
    complete = format.resolve("avformat_alloc_output_context2", f.avformat_alloc_output_context2)
               & format.resolve("avformat_new_stream", f.avformat_new_stream)
               & format.resolve("avformat_write_header", f.avformat_write_header)
               & format.resolve("av_write_frame", f.av_write_frame)
               & format.resolve("av_interleaved_write_frame", f.av_interleaved_write_frame)
               & format.resolve("av_write_trailer", f.av_write_trailer)
               & format.resolve("avformat_free_context", f.avformat_free_context)
               & format.resolve("avio_open", f.avio_open)
               & format.resolve("avio_closep", f.avio_closep)
               & format.resolve("avio_flush", f.avio_flush)
               & format.resolve("avio_alloc_context", f.avio_alloc_context)
               & format.resolve("avio_context_free", f.avio_context_free)
               & format.resolve("avformat_open_input", f.avformat_open_input)
               & format.resolve("avformat_find_stream_info", f.avformat_find_stream_info)
               & format.resolve("av_find_best_stream", f.av_find_best_stream)
               & format.resolve("av_read_frame", f.av_read_frame)
               & format.resolve("av_seek_frame", f.av_seek_frame)
               & format.resolve("avformat_seek_file", f.avformat_seek_file)
               & format.resolve("avformat_close_input", f.avformat_close_input)
               & format.resolve("avformat_alloc_context", f.avformat_alloc_context)
               & codec.resolve("av_packet_alloc", f.av_packet_alloc)
               & codec.resolve("av_packet_free", f.av_packet_free)
               & codec.resolve("av_packet_unref", f.av_packet_unref)
               & codec.resolve("avcodec_parameters_copy", f.avcodec_parameters_copy)
               & codec.resolve("av_bsf_get_by_name", f.av_bsf_get_by_name)
               & codec.resolve("av_bsf_alloc", f.av_bsf_alloc)
               & codec.resolve("av_bsf_init", f.av_bsf_init)
               & codec.resolve("av_bsf_send_packet", f.av_bsf_send_packet)
               & codec.resolve("av_bsf_receive_packet", f.av_bsf_receive_packet)
               & codec.resolve("av_bsf_free", f.av_bsf_free)
               & util.resolve("av_dict_set", f.av_dict_set)
               & util.resolve("av_dict_free", f.av_dict_free)
               & util.resolve("av_malloc", f.av_malloc)
               & util.resolve("av_mallocz", f.av_mallocz)
               & util.resolve("av_freep", f.av_freep)
               & util.resolve("av_rescale_q", f.av_rescale_q)
               & util.resolve("av_strerror", f.av_strerror)
               & util.resolve("av_log_set_level", f.av_log_set_level)
               & util.resolve("av_dict_get", f.av_dict_get);
    return f;
}

} // namespace

const FormatLibrary *FormatLibrary::get()
{
    static bool complete = false;
    // Initialised once, even when threads race here, and `complete` is set before any of them
    // reads it. A failure is kept as well: later calls return null without another attempt.
    static const FormatLibrary library = loadAll(complete);
    return complete ? &library : nullptr;
}

} // namespace home::video
