#pragma once
// Alarm clips for the tests, made by the Debian ffmpeg (scripts/install-
// deps.sh) as the recorder writes them: H.264 without B-frames, a key frame
// every second, fragmented at each key frame behind an empty moov, with the
// alarm's place in the comment.
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QString>
#include <QStringList>

namespace cliptest {

inline constexpr int kClipFps = 25;

inline bool makeClip(const QString &path, int seconds, double alarmAt = 1)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QProcess ffmpeg;
    ffmpeg.start(QStringLiteral("ffmpeg"),
                 {"-v", "error", "-y", "-f", "lavfi", "-i",
                  QStringLiteral("testsrc=size=320x240:rate=%1").arg(kClipFps), "-t", QString::number(seconds),
                  "-c:v", "libx264", "-bf", "0", "-g", QString::number(kClipFps), "-pix_fmt", "yuv420p",
                  "-metadata", QStringLiteral("comment=alarm=%1").arg(alarmAt), "-movflags",
                  "frag_keyframe+empty_moov+default_base_moof", path});
    return ffmpeg.waitForFinished(60000) && ffmpeg.exitStatus() == QProcess::NormalExit
           && ffmpeg.exitCode() == 0;
}

} // namespace cliptest
