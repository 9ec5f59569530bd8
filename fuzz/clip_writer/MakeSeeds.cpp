// Seeds of fuzz_clip_writer: the camera simulator's pattern at small sizes,
// as the camera client collects it (one access unit a picture, SPS and PPS
// before each key frame), in the input format of ClipUnits.h.
#include "ClipUnits.h"
#include "PatternStream.h"

#include <QDir>
#include <QFile>

#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

std::vector<clipfuzz::Unit> pattern(QSize size, int frames, int keyInterval)
{
    camsim::PatternStreamOptions options;
    options.size = size;
    options.loopLength = frames;
    options.keyInterval = keyInterval;
    QString error;
    const std::vector<camsim::EncodedFrame> loop = camsim::EncodePatternLoop(options, &error);
    if (loop.empty()) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        std::exit(1);
    }
    std::vector<clipfuzz::Unit> units;
    for (const camsim::EncodedFrame &frame : loop)
        units.push_back({frame.bytes, frame.key});
    return units;
}

void save(const QString &folder, const char *name, char limitKiB, const std::vector<clipfuzz::Unit> &units)
{
    QByteArray input(1, limitKiB);
    for (const clipfuzz::Unit &unit : units)
        input += clipfuzz::header(unit) + unit.bytes;
    QFile file(QDir(folder).filePath(QString::fromLatin1(name)));
    if (!file.open(QIODevice::WriteOnly) || file.write(input) != input.size()) {
        std::fprintf(stderr, "cannot write %s\n", name);
        std::exit(1);
    }
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: clip_writer_seeds <seed folder>\n");
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(folder);
    const auto small = pattern(QSize(64, 48), 12, 6);
    const auto other = pattern(QSize(96, 64), 6, 6);

    save(folder, "two_groups", 0, small);

    auto clock = small; // repeated, back, a jump across the wrap
    clock[2].clockMode = 1, clock[2].clockParameter = 0;
    clock[4].clockMode = 2, clock[4].clockParameter = 20;
    clock[7].clockMode = 3, clock[7].clockParameter = 200;
    save(folder, "clock_faults", 0, clock);

    auto sizes = small; // another camera's group between two of ours
    sizes.insert(sizes.begin() + 6, other.begin(), other.end());
    save(folder, "another_size", 0, sizes);

    save(folder, "byte_limit", 3, small);
    return 0;
}
