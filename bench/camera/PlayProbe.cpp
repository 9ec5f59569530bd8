// Plays one camera stream into a shown CPlayWidget for a while, then prints
// how many pictures were shown and the process's peak resident memory.
// Usage: camera_play_probe <port> [seconds]   (camera on 127.0.0.1)
#include "CameraTrace.h"
#include "LcIPC.h"
#include "PlayWidget.h"

#include <QApplication>
#include <QFile>
#include <QImage>
#include <QTimer>
#include <cstdio>

namespace {

// Runs the camera client and the view in one event loop and samples the view at each tick of its
// frame timer, counting a picture when its cache key differs from the last one. The figures go to
// stdout, and the exit status tells a script whether a picture was shown.
QByteArray StatusLine(const QByteArray &key)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return "?";
    // The key carries its colon, so "VmHWM:" on a line "VmHWM:   5120 kB" leaves "5120 kB".
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith(key))
            return line.mid(key.size()).trimmed();
    return "?";
}

} // namespace

int main(int argc, char **argv)
{
    // QApplication picks its platform plugin when constructed, so this has to come first; a
    // platform already set is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: camera_play_probe <port> [seconds]\n");
        return 2;
    }
    const quint16 port = quint16(QByteArray(argv[1]).toUInt());
    const int seconds = argc > 2 ? QByteArray(argv[2]).toInt() : 10;
    lcipc::SetTraceSink([](const QByteArray &) {});

    CPlayWidget view;
    view.resize(800, 480);
    view.show();
    CLcIPC client{lcipc::CameraSettings{}};
    client.SetHost(QStringLiteral("127.0.0.1"));
    client.SetPort(port);
    client.StartVideo(1, &view);

    qint64 lastKey = 0;
    int shown = 0;
    QSize size;
    QObject::connect(&view.FrameTimer(), &QTimer::timeout, [&] {
        const QImage *picture = view.CurrentPicture();
        // Ticks that see keys 7, 7, 8 count two pictures; a null image has key 0 and counts none.
        if (picture && picture->cacheKey() != lastKey) {
            lastKey = picture->cacheKey();
            size = picture->size();
            ++shown;
        }
    });
    // The time includes connecting and waiting for the first picture.
    QTimer::singleShot(seconds * 1000, &app, &QCoreApplication::quit);
    app.exec();

    std::printf("pictures shown: %d in %d s (%dx%d)\n", shown, seconds, size.width(), size.height());
    // Read before StopVideo, while the client is still playing.
    std::printf("VmHWM: %s\nVmRSS: %s\n", StatusLine("VmHWM:").constData(), StatusLine("VmRSS:").constData());
    client.StopVideo();
    return shown > 0 ? 0 : 1;
}
