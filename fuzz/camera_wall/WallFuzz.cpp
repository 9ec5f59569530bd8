// The camera wall's streams at once: several camera clients, each playing
// into a view of its own size (one turned, as for a camera on the ceiling),
// take their stream bytes interleaved from one input through the client's
// own path (PushStream: de-framing, frame collection, H.264 decoding into the
// view's ring, restarts after decoder failures), and the views show what
// they queued. A camera's pictures reach its own view only: a view whose
// camera got no bytes shows no new picture, so state shared between clients
// (a decoder, a ring, a buffer) shows up as cross-talk; and no view ever
// queues more than its ring, or holds a picture larger than a decoder takes.
//
// Each input starts every client afresh (StartVideo: stream, decoder and
// ring new). The clients dial a closed loopback port; nothing answers.
//
// Input: records of a header byte (its low two bits pick the camera), a
// 16-bit length (little-endian) and that many stream bytes (fewer at the
// end of the input).
#include "CameraTrace.h"
#include "H264Decoder.h"
#include "LcIPC.h"
#include "PlayWidget.h"

#include <QApplication>
#include <QHostAddress>
#include <QTcpServer>
#include <QWidget>

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>

namespace {

void require(bool condition)
{
    if (!condition)
        std::abort();
}

constexpr int kCameras = 4;

struct Cell
{
    QRect place;
    int streamSelector; // 1: main stream, else the sub-stream
    bool reverse;
};

// A 2 x 2 wall's cells at different sizes, one of them larger than the
// sub-stream's pictures, one turned.
constexpr std::array<Cell, kCameras> kCells = {{
    {{0, 0, 320, 180}, 0, false},
    {{320, 0, 160, 90}, 0, true},
    {{0, 180, 400, 300}, 1, false},
    {{400, 180, 96, 96}, 0, false},
}};

struct Wall
{
    QWidget window;
    std::array<CPlayWidget *, kCameras> views{};
    std::array<std::unique_ptr<CLcIPC>, kCameras> clients;
};

Wall *g_wall = nullptr;

// A loopback port on which nothing listens.
quint16 closedPort()
{
    QTcpServer server;
    require(server.listen(QHostAddress::LocalHost, 0));
    const quint16 port = server.serverPort();
    server.close();
    return port;
}

} // namespace

// fontconfig keeps blocks of its first font lookups (the views' first paint)
// where the leak checker cannot see them; they are the system library's.
extern "C" const char *__lsan_default_suppressions()
{
    return "leak:libfontconfig\n";
}

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    new QApplication(*argc, *argv); // lives to the end of the run, like the wall
    lcipc::SetTraceSink([](const QByteArray &) {});
    g_wall = new Wall;
    Wall &wall = *g_wall;
    wall.window.resize(800, 480);
    const quint16 port = closedPort();
    for (int i = 0; i < kCameras; ++i) {
        auto *view = new CPlayWidget(&wall.window);
        view->setGeometry(kCells[i].place);
        view->SetSlotLimit(2);
        view->SetShowsTips(false);
        wall.views[i] = view;
        auto client = std::make_unique<CLcIPC>(lcipc::CameraSettings{});
        client->SetHost(QStringLiteral("127.0.0.1"));
        client->SetPort(port);
        client->SetReverse(kCells[i].reverse);
        // The client tries again only when asked to.
        client->SetRetryInterval(24 * 3600 * 1000);
        // A few failed frames restart the camera, so that inputs reach it.
        client->SetDecodeFailureLimit(3);
        wall.clients[i] = std::move(client);
    }
    wall.window.show();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size > 1 << 20)
        return 0;
    Wall &wall = *g_wall;
    std::array<std::uint64_t, kCameras> shownBefore{};
    for (int i = 0; i < kCameras; ++i) {
        wall.clients[i]->StartVideo(kCells[i].streamSelector, wall.views[i]);
        shownBefore[i] = wall.views[i]->PicturesReceived();
    }

    std::array<bool, kCameras> fed{};
    std::size_t at = 0;
    while (at + 3 <= size) {
        const int camera = data[at] & (kCameras - 1);
        const std::size_t length = std::min<std::size_t>(data[at + 1] | data[at + 2] << 8, size - at - 3);
        at += 3;
        if (length > 0) {
            fed[camera] = true;
            wall.clients[camera]->PushStream(reinterpret_cast<const char *>(data + at), static_cast<int>(length));
        }
        at += length;
    }

    for (int i = 0; i < kCameras; ++i) {
        CPlayWidget &view = *wall.views[i];
        if (!fed[i])
            require(view.PicturesReceived() == shownBefore[i]);
        require(view.QueuedCount() <= view.SlotCount());
        require(qint64(view.PictureWidth()) * view.PictureHeight() <= qint64(CPlayWidget::SlotBytes / 2));
        view.onTimeOut();
    }
    QCoreApplication::processEvents();
    return 0;
}
