/*
 * Loads two libraries and fills a table of function pointers from them, once per run. The first
 * get() does the work and later calls repeat its answer, a failure included. A partly filled table
 * is never handed out.
 */
#include "FfmpegLibrary.h"

#include "runtime/RuntimeLibrary.h"

namespace home::video {

namespace {

FfmpegLibrary loadAll(bool &complete)
{
    FfmpegLibrary f;
    // Kept loaded for the rest of the run: decoders may be made at any time.
    static RuntimeLibrary codec("video"), util("video");
    // The major versions come from the headers because struct layouts may differ between majors,
    // and the decoder accesses frame and packet fields directly.
    complete = util.open("avutil", LIBAVUTIL_VERSION_MAJOR) && codec.open("avcodec", LIBAVCODEC_VERSION_MAJOR);
    if (!complete)
        return f;
    // The single & tries every lookup even after one has failed, where && would stop at the first.
    complete = codec.resolve("avcodec_find_decoder", f.avcodec_find_decoder)
               & codec.resolve("avcodec_alloc_context3", f.avcodec_alloc_context3)
               & codec.resolve("avcodec_open2", f.avcodec_open2)
               & codec.resolve("avcodec_free_context", f.avcodec_free_context)
               & codec.resolve("avcodec_send_packet", f.avcodec_send_packet)
               & codec.resolve("avcodec_receive_frame", f.avcodec_receive_frame)
               & codec.resolve("av_packet_alloc", f.av_packet_alloc)
               & codec.resolve("av_packet_free", f.av_packet_free)
               & util.resolve("av_frame_alloc", f.av_frame_alloc)
               & util.resolve("av_frame_free", f.av_frame_free)
               & util.resolve("av_frame_unref", f.av_frame_unref)
               & util.resolve("av_frame_move_ref", f.av_frame_move_ref)
               & util.resolve("av_malloc", f.av_malloc)
               & util.resolve("av_freep", f.av_freep);
    return f;
}

} // namespace

const FfmpegLibrary *FfmpegLibrary::get()
{
    static bool complete = false;
    // A local static is initialised once while other threads wait, so `complete` is settled before
    // it is read below.
    static const FfmpegLibrary library = loadAll(complete);
    return complete ? &library : nullptr;
}

} // namespace home::video
