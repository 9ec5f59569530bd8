#include "FfmpegLibrary.h"

#include <QLibrary>
#include <QtDebug>

namespace home::video {

namespace {

template <typename Function>
bool resolve(QLibrary &library, const char *name, Function &function)
{
    function = reinterpret_cast<Function>(library.resolve(name));
    if (!function)
        qWarning("video: %s has no %s", qPrintable(library.fileName()), name);
    return function != nullptr;
}

// Loads the library with the major version of the headers built against
// ("libavcodec.so.59"), since the table's types are those headers' types.
bool load(QLibrary &library, const char *name, int majorVersion)
{
    library.setFileNameAndVersion(QString::fromLatin1(name), majorVersion);
    if (library.load())
        return true;
    qWarning("video: cannot load %s: %s", name, qPrintable(library.errorString()));
    return false;
}

FfmpegLibrary loadAll(bool &complete)
{
    FfmpegLibrary f;
    // Kept loaded for the rest of the run: decoders may be made at any time.
    static QLibrary codec, util;
    complete = load(util, "avutil", LIBAVUTIL_VERSION_MAJOR) && load(codec, "avcodec", LIBAVCODEC_VERSION_MAJOR);
    if (!complete)
        return f;
    complete = resolve(codec, "avcodec_find_decoder", f.avcodec_find_decoder)
               & resolve(codec, "avcodec_alloc_context3", f.avcodec_alloc_context3)
               & resolve(codec, "avcodec_open2", f.avcodec_open2)
               & resolve(codec, "avcodec_free_context", f.avcodec_free_context)
               & resolve(codec, "avcodec_send_packet", f.avcodec_send_packet)
               & resolve(codec, "avcodec_receive_frame", f.avcodec_receive_frame)
               & resolve(codec, "av_packet_alloc", f.av_packet_alloc)
               & resolve(codec, "av_packet_free", f.av_packet_free)
               & resolve(util, "av_frame_alloc", f.av_frame_alloc)
               & resolve(util, "av_frame_free", f.av_frame_free)
               & resolve(util, "av_frame_unref", f.av_frame_unref)
               & resolve(util, "av_frame_move_ref", f.av_frame_move_ref)
               & resolve(util, "av_malloc", f.av_malloc)
               & resolve(util, "av_freep", f.av_freep);
    return f;
}

} // namespace

const FfmpegLibrary *FfmpegLibrary::get()
{
    static bool complete = false;
    static const FfmpegLibrary library = loadAll(complete);
    return complete ? &library : nullptr;
}

} // namespace home::video
