#pragma once
// One H.264 decoder per camera: turns one encoded frame into RGB 5-6-5 pixels
// written straight into a picture slot of the video view, or, for a view that
// shows pictures smaller than they are, into pixels already scaled to the
// view's size (and turned for a reversed view), so that painting them costs
// no more than a copy.
#include "Yuv420ToRgb565.h"

#include <cstdint>

struct AVCodec;
struct AVCodecContext;
struct AVFrame;
struct AVPacket;

class CH264Decoder
{
public:
    // Largest picture accepted: 1280 x 720 pixels (any shape with that area).
    static constexpr int MaxPicturePixels = 1280 * 720;
    // Planar Y, U, V of the largest picture, without line padding.
    static constexpr int PictureBufferBytes = MaxPicturePixels * 3 / 2;

    CH264Decoder() = default;
    ~CH264Decoder();
    CH264Decoder(const CH264Decoder &) = delete;
    CH264Decoder &operator=(const CH264Decoder &) = delete;

    // Sets up the FFmpeg decoder; true when ready (also when it already was).
    // Writes "OK: Init Decode Success!" or "ERR: Init Decode Failed!" to stdout.
    bool Init();

    // Decodes one whole encoded frame (Annex B byte stream) and converts the
    // picture into `target`, which must hold MaxPicturePixels 16-bit pixels
    // (a slot of CPlayWidget does). Runs Init first when needed. False when the
    // frame gives no picture, the picture is too large or of a layout other
    // than 8-bit YUV 4:2:0, or `target` is null; `target` is then untouched.
    bool Decode(const std::uint8_t *bytes, int count, std::uint16_t *target);

    // How a picture is laid into the target: its size in pixels, turned by
    // 180 degrees or not, and in 32-bit pixels 0xFFRRGGBB instead of RGB
    // 5-6-5. Zero sizes: as decoded.
    struct Fit
    {
        int width = 0;
        int height = 0;
        bool turn = false;
        bool rgb32 = false;
    };
    // Decode, with the picture written the way it is shown: scaled down to
    // the fit's size and turned in the conversion when the fit is no larger
    // than the picture (and the picture's sides are even), in 32-bit pixels
    // when asked and they fit the target (MaxPicturePixels / 2 at most);
    // else as decoded, upright, RGB 5-6-5. Output() says which.
    bool Decode(const std::uint8_t *bytes, int count, std::uint16_t *target, const Fit &fit);

    // The conversion step of Decode: writes the picture into `target` fitted
    // when it can be (see above), else as it is; returns what it wrote.
    static Fit ConvertPicture(int width, int height, const Yuv420Planes &planes, const Fit &fit,
                              std::uint16_t *target);

    // Frees everything Init set up; harmless when not initialised.
    void Release();

    bool IsInitialised() const { return m_initialised; }
    // Size of the last decoded picture (also when it was refused as too large).
    int PictureWidth() const { return m_pictureWidth; }
    int PictureHeight() const { return m_pictureHeight; }
    // How the last successful Decode laid out the pixels it wrote.
    Fit Output() const { return m_output; }
    // Planar Y, U, V of the last accepted picture, tightly packed; null before Init.
    const std::uint8_t *PictureBuffer() const;

    // Output of at least this many bytes is written past the caches: a slot
    // is shown a frame tick later at the earliest, and a 720p picture is
    // larger than a core's cache.
    static constexpr int StreamingOutputBytes = 512 * 1024;

private:
    bool sendAndReceive(const std::uint8_t *bytes, int count);
    bool acceptable() const;
    void copyPicturePlanes() const;
    void freeAll();

    int m_pictureWidth = 0;
    int m_pictureHeight = 0;
    Fit m_output;
    std::uint8_t *m_pictureBuffer = nullptr; // av_malloc'd, PictureBufferBytes
    bool m_initialised = false;
    const AVCodec *m_codec = nullptr;
    AVCodecContext *m_codecContext = nullptr;
    AVFrame *m_frame = nullptr;     // the newest picture out of the decoder
    AVFrame *m_received = nullptr;  // scratch for draining the decoder
    AVFrame *m_accepted = nullptr;  // the last accepted picture, kept for PictureBuffer
    AVPacket *m_packet = nullptr;
    // The packed copy of m_accepted is made when PictureBuffer asks for it:
    // the conversion reads the decoder's planes directly, so the receive path
    // never needs the copy.
    mutable bool m_pictureBufferStale = false;
};
