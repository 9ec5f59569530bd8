#pragma once
// A clip as FFmpeg's own tools read it back: ffprobe for its streams,
// frames and tags, ffmpeg decoding it whole for the errors a player meets.
#include <QString>

#include <vector>

namespace cliptest {

struct ClipProbe
{
    bool ran = false; // ffprobe ran and answered
    QString codec;
    int width = 0;
    int height = 0;
    double duration = -1; // the container's, in seconds
    int frames = -1;      // decoded by ffprobe -count_frames
    bool firstFrameKey = false;
    QString comment;
    std::vector<long long> packetPts; // in the stream's time base
    int timeBaseDen = 0;
    QString decodeErrors; // what `ffmpeg -v error -i clip -f null -` says
    bool decodeFinished = false;
};

ClipProbe probeClip(const QString &path);

} // namespace cliptest
