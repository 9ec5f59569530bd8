// Sends arbitrary datagrams over loopback to the link's datagram port and
// lets the port read them as it does on every arrival: pushed picture chunks,
// "show a picture" requests, discovery replies and anything else. The
// program folder is a scratch folder; after every input it may hold nothing
// but files in "alarm/" and "clientalarm/", completed pictures must lie in
// "alarm/", shown pictures in one of the two, and every answer must be a
// chunk number.
//
// Input: records, each a kind byte and its fields (see sendRecords).
#include "../support/FuzzInput.h"

#include "link/UdpPictureChannel.h"
#include "wire/PictureDatagram.h"

#include <QCoreApplication>
#include <QNetworkDatagram>
#include <QTemporaryDir>
#include <QUdpSocket>

#include <cstddef>
#include <cstdint>
#include <memory>

using fuzzinput::Reader;
using fuzzinput::require;

namespace {

struct Sandbox
{
    QTemporaryDir root{QDir::tempPath() + QStringLiteral("/fuzz_udp_picture-XXXXXX")};
    QString program;
    QString outside;
    QUdpSocket server; // plays the home server: sends the datagrams, hears the answers
};

Sandbox *g_box = nullptr;

std::int32_t chunkNumber(Reader &in)
{
    const std::uint8_t pick = in.byte();
    switch (pick) {
    case 0xff: return -1;
    case 0xfe: return 0x7fffffff;
    case 0xfd: return in.i32();
    default: return pick % 8;
    }
}

// One datagram per record:
//   kind % 4 == 0: raw datagram, u16 length and its bytes;
//   kind % 4 == 1: picture chunk: u8 name length, the name, chunk number,
//                  u16 data length, the data; with kind & 4 the header
//                  claims an i32 length of its own; with kind & 8 the name
//                  fills its whole field without a zero;
//   kind % 4 == 2: "show a picture": u8 length, the path; kind & 4 leaves
//                  out the terminating zero;
//   kind % 4 == 3: discovery reply: u8 length and the text after ",".
QByteArray nextDatagram(Reader &in)
{
    const std::uint8_t kind = in.byte();
    switch (kind % 4) {
    case 0:
        return in.bytes(std::min<std::size_t>(in.u16(), 9000));
    case 1: {
        home::udp::PictureChunkHeader header{};
        header.kind = home::udp::kPictureChunk;
        const QByteArray name = in.bytes(in.byte());
        if (kind & 8)
            std::memset(header.name, 'n', sizeof header.name);
        std::memcpy(header.name, name.constData(), std::min<std::size_t>(name.size(), sizeof header.name - ((kind & 8) ? 0 : 1)));
        header.chunk = chunkNumber(in);
        const std::uint16_t dataLength = std::min<std::uint16_t>(in.u16(), 6000);
        QByteArray data = in.bytes(std::min<std::size_t>(dataLength, 64));
        data = data.leftJustified(dataLength, 'p');
        header.dataLength = (kind & 4) ? in.i32() : static_cast<std::int32_t>(data.size());
        return QByteArray(reinterpret_cast<const char *>(&header), sizeof header) + data;
    }
    case 2: {
        QByteArray datagram(1, home::udp::kShowPicture);
        datagram += in.bytes(in.byte());
        if (!(kind & 4))
            datagram += '\0';
        return datagram;
    }
    default:
        return QByteArray(1, home::udp::kDiscoveryReply) + in.bytes(in.byte());
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    static QCoreApplication app(*argc, *argv);
    static Sandbox box;
    g_box = &box;
    require(g_box->root.isValid());
    const QDir root(g_box->root.path());
    require(root.mkpath(QStringLiteral("program")) && root.mkpath(QStringLiteral("outside")));
    g_box->program = QDir::cleanPath(root.filePath(QStringLiteral("program")));
    g_box->outside = QDir::cleanPath(root.filePath(QStringLiteral("outside")));
    // Relative paths would land beside the program folder, where nothing may appear.
    require(QDir::setCurrent(g_box->outside));
    require(g_box->server.bind(QHostAddress::LocalHost, 0));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size > 4096)
        return 0;
    Sandbox &box = *g_box;
    // A picture of an earlier push that a first chunk replaces.
    QDir(box.program).mkpath(QStringLiteral("alarm"));
    {
        QFile old(box.program + QStringLiteral("/alarm/old.jpg"));
        require(old.open(QIODevice::WriteOnly));
        old.write("old picture");
    }

    home::UdpPictureChannel::Endpoints endpoints;
    endpoints.listenPort = 0;
    endpoints.replyAddress = QHostAddress(QHostAddress::LocalHost);
    endpoints.replyPort = box.server.localPort();
    auto channel = std::make_unique<home::UdpPictureChannel>(endpoints, box.program);
    require(channel->isBound());
    QObject::connect(channel.get(), &home::UdpPictureChannel::pictureCompleted, [&box](const QString &path) {
        // (A name the file system refuses, such as one too long, leaves no
        // file; the transfer still ends as the server expects.)
        require(fuzzinput::isInside(path, box.program + QStringLiteral("/alarm")));
    });
    QObject::connect(channel.get(), &home::UdpPictureChannel::showPictureRequested, [&box](const QString &path) {
        require(fuzzinput::isInside(path, box.program + QStringLiteral("/alarm"))
                || fuzzinput::isInside(path, box.program + QStringLiteral("/clientalarm")));
    });

    Reader in(data, size);
    const quint16 port = channel->socket()->localPort();
    while (!in.atEnd()) {
        const QByteArray datagram = nextDatagram(in);
        require(box.server.writeDatagram(datagram, QHostAddress::LocalHost, port) == datagram.size());
        if (!channel->socket()->hasPendingDatagrams())
            channel->socket()->waitForReadyRead(100);
        while (channel->socket()->hasPendingDatagrams())
            channel->readPendingDatagrams();
        // Every answer is a chunk number.
        while (box.server.hasPendingDatagrams()) {
            bool number = false;
            box.server.receiveDatagram().data().toInt(&number);
            require(number);
        }
    }
    channel.reset();

    fuzzinput::requireOnlyPictureFolders(box.program, box.outside);
    fuzzinput::clearPictureFolders(box.program);
    return 0;
}
