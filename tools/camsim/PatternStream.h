#pragma once
// A loop of H.264 frames (Annex B byte stream, one access unit per frame)
// of the moving test pattern, encoded once with FFmpeg's H.264 encoder.
#include "TestPattern.h"

#include <QByteArray>
#include <QSize>
#include <QString>
#include <cstdint>
#include <vector>

namespace camsim {

struct EncodedFrame
{
    QByteArray bytes; // Annex B: start codes, SPS/PPS before each key frame
    bool key = false;
};

struct PatternStreamOptions
{
    QSize size{1280, 720};
    int frameRate = 25;
    int loopLength = 50;   // frames before the pattern repeats
    int keyInterval = 25;  // frames between key frames
    // Encoder settings: the fastest by default, so the simulator starts at
    // once; a slower preset with a bit rate cap and sensor noise gives a
    // stream as costly to decode as a real camera's.
    const char *preset = "ultrafast";
    int64_t bitRate = 0; // 0: constant quality
    int sensorNoise = 0;
    PatternLook look; // which scene, which name, upright or turned
};

// Encodes the loop. Returns an empty list and sets `error` when no H.264
// encoder is available or encoding fails.
std::vector<EncodedFrame> EncodePatternLoop(const PatternStreamOptions &options, QString *error);

} // namespace camsim
