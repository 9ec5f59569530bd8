// Seeds of fuzz_camera_wall: each camera's stream is the simulator's pattern
// at a small size (a few frames, a key frame first), packed as a camera puts
// it on the wire; the streams are interleaved in pieces of different sizes
// the way the fuzz target reads its input.
#include "PatternStream.h"
#include "RtpPacketizer.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>

#include <cstdio>
#include <vector>

namespace {

QByteArray cameraStream(QSize size, int frames, camsim::PatternLook look)
{
    camsim::PatternStreamOptions options;
    options.size = size;
    options.loopLength = frames;
    options.keyInterval = frames;
    options.look = look;
    QString error;
    const std::vector<camsim::EncodedFrame> loop = camsim::EncodePatternLoop(options, &error);
    if (loop.empty()) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        std::exit(1);
    }
    camsim::RtpPacketizer packetizer(400);
    QByteArray stream;
    for (const camsim::EncodedFrame &frame : loop)
        stream += packetizer.PackFrame(frame.bytes, options.frameRate);
    return stream;
}

// Round robin over the streams, `piece` bytes of each at a time.
QByteArray interleave(const std::vector<QByteArray> &streams, const std::vector<int> &cameras, int piece)
{
    QByteArray out;
    std::vector<qsizetype> at(streams.size(), 0);
    for (bool more = true; more;) {
        more = false;
        for (std::size_t i = 0; i < streams.size(); ++i) {
            const qsizetype length = std::min<qsizetype>(piece, streams[i].size() - at[i]);
            if (length <= 0)
                continue;
            more = true;
            out += char(cameras[i]);
            out += char(length & 0xff);
            out += char(length >> 8);
            out += streams[i].mid(at[i], length);
            at[i] += length;
        }
    }
    return out;
}

void write(const QString &folder, const char *name, const QByteArray &bytes)
{
    QFile file(QDir(folder).filePath(QLatin1String(name)));
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        std::exit(1);
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: camera_wall_seeds <folder>\n");
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(folder);
    camsim::PatternLook turned;
    turned.turned = true;
    const QByteArray a = cameraStream({160, 90}, 3, {});
    const QByteArray b = cameraStream({128, 72}, 3, turned);
    const QByteArray c = cameraStream({320, 180}, 2, {});
    const QByteArray d = cameraStream({96, 64}, 3, {});
    write(folder, "one_camera", interleave({a}, {0}, 60000));
    write(folder, "four_cameras_small_pieces", interleave({a, b, c, d}, {0, 1, 2, 3}, 300));
    write(folder, "four_cameras_large_pieces", interleave({a, b, c, d}, {0, 1, 2, 3}, 4000));
    // Two streams into one client: its pictures change size mid-stream.
    write(folder, "two_streams_one_camera", interleave({a, c}, {1, 1}, 1000));
    write(folder, "three_of_four", interleave({b, c, d}, {3, 0, 2}, 777));
    return 0;
}
