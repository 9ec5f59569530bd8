/*
 * Reads one clip back through three ffprobe runs and one full ffmpeg decode, each a child process
 * waited for in turn, and gathers the answers in one ClipProbe. The first run decides the rest: if
 * it fails, the defaults are returned and nothing else is started.
 */
#include "ClipProbe.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>

namespace cliptest {

namespace {

// Parses the output whatever ok says; output that is not a JSON object gives an empty one, so the
// callers' lookups fall back to their defaults.
QJsonObject runJson(const QStringList &arguments, bool *ok)
{
    QProcess process;
    process.start(QStringLiteral("ffprobe"), arguments);
    *ok = process.waitForFinished(60000) && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
    return QJsonDocument::fromJson(process.readAllStandardOutput()).object();
}

} // namespace

ClipProbe probeClip(const QString &path)
{
    ClipProbe probe;
    bool ok = false;
    const QJsonObject info = runJson({"-v", "error", "-count_frames", "-select_streams", "v:0", "-show_entries",
                                      "stream=codec_name,width,height,nb_read_frames,time_base:format=duration:"
                                      "format_tags=comment",
                                      "-of", "json", path},
                                     &ok);
    if (!ok)
        return probe;
    probe.ran = true;
    // Without a video stream, at(0) is undefined and becomes an empty object: ran stays true,
    // codec empty.
    const QJsonObject stream = info.value("streams").toArray().at(0).toObject();
    probe.codec = stream.value("codec_name").toString();
    probe.width = stream.value("width").toInt();
    probe.height = stream.value("height").toInt();
    // ffprobe writes this count as a JSON string, so toInt() on the value itself would give 0; a
    // missing count becomes -1.
    probe.frames = stream.value("nb_read_frames").toString("-1").toInt();
    const QString timeBase = stream.value("time_base").toString();
    // The part after the slash: "1/12800" gives 12800.
    probe.timeBaseDen = timeBase.section('/', 1).toInt();
    const QJsonObject format = info.value("format").toObject();
    probe.duration = format.value("duration").toString("-1").toDouble();
    probe.comment = format.value("tags").toObject().value("comment").toString();

    // "%+#1" stops reading after one packet, sparing a second decode of the whole clip.
    const QJsonObject first = runJson({"-v", "error", "-select_streams", "v:0", "-read_intervals", "%+#1",
                                       "-show_entries", "frame=key_frame", "-of", "json", path},
                                      &ok);
    probe.firstFrameKey = first.value("frames").toArray().at(0).toObject().value("key_frame").toInt() == 1;

    const QJsonObject packets = runJson(
        {"-v", "error", "-select_streams", "v:0", "-show_entries", "packet=pts", "-of", "json", path}, &ok);
    // Packets come in file order; one without a pts is kept as -1.
    for (const QJsonValue &packet : packets.value("packets").toArray())
        probe.packetPts.push_back(packet.toObject().value("pts").toInteger(-1));

    // In the clip's own time base: the null output's default, from the frame
    // rate, would take two pictures a tick apart for one.
    QProcess decode;
    decode.start(QStringLiteral("ffmpeg"), {"-nostdin", "-v", "error", "-i", path, "-enc_time_base", "-1", "-f", "null", "-"});
    // ffmpeg can report damaged pictures and still exit with 0, so decodeErrors matters even when
    // this is true.
    probe.decodeFinished = decode.waitForFinished(60000) && decode.exitStatus() == QProcess::NormalExit
                           && decode.exitCode() == 0;
    probe.decodeErrors = QString::fromLocal8Bit(decode.readAllStandardError()).trimmed();
    return probe;
}

} // namespace cliptest
