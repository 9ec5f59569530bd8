#pragma once
// One picture of a camera's H.264 stream as the camera client collects it:
// the NAL units of one RTP timestamp, in Annex B form (start codes), and the
// 90 kHz RTP timestamp they came with.
#include <QByteArray>

#include <cstdint>

namespace home::clips {

struct AccessUnit
{
    QByteArray bytes;
    std::uint32_t rtpTimestamp = 0;
    // The unit holds an IDR slice: a clip may begin here (the camera sends
    // its SPS and PPS before every key frame).
    bool keyFrame = false;
};

// Whether the Annex B bytes hold an IDR slice (NAL type 5). Reads only
// within `size`; garbage is simply no key frame.
bool holdsKeyFrame(const std::uint8_t *bytes, int size);

} // namespace home::clips
