/*
 * Sends pictures in numbered chunks over one UDP socket and reads the clients' answers and
 * discovery requests from the same socket. push() queues a picture under a key made from the host
 * and sends chunk 0 when nothing else is waiting there. From then on onExpected() moves the
 * transfer along by the client's answers, and retry() repeats the last chunk when the transfer's
 * timer runs out. Both take the front picture off the queue once it is delivered or given up, and
 * start the next one at chunk 0.
 */
#include "PictureCourier.h"

#include "Protocol.h"

#include <QNetworkDatagram>
#include <QNetworkInterface>

namespace homesim {

PictureCourier::PictureCourier(Options options, QObject *parent)
    : QObject(parent), m_options(std::move(options))
{
    connect(&m_socket, &QUdpSocket::readyRead, this, &PictureCourier::readPending);
}

bool PictureCourier::start(QString *error)
{
    // ShareAddress lets other sockets bind the same address and port.
    if (m_socket.bind(m_options.listenAddress, m_options.listenPort, QUdpSocket::ShareAddress))
        return true;
    *error = m_socket.errorString();
    return false;
}

bool PictureCourier::isThisMachine(const QHostAddress &address) const
{
    bool isIPv4 = false;
    // An IPv4 address in its IPv6-mapped form is reduced to plain IPv4, so that it compares equal
    // to the entry in the interface list.
    const QHostAddress plain(address.toIPv4Address(&isIPv4));
    const QHostAddress candidate = isIPv4 ? plain : address;
    return candidate.isLoopback() || QNetworkInterface::allAddresses().contains(candidate);
}

// Answers to a push may come from any address of the client's machine (a
// broadcast leaves through the machine's network address, not loopback), so
// transfers to this machine share one key.
QString PictureCourier::transferKey(const QHostAddress &host) const
{
    if (isThisMachine(host))
        return QStringLiteral("this machine");
    bool isIPv4 = false;
    const quint32 v4 = host.toIPv4Address(&isIPv4);
    return isIPv4 ? QHostAddress(v4).toString() : host.toString();
}

void PictureCourier::push(const QHostAddress &host, const QString &name, const QByteArray &data)
{
    const QString key = transferKey(host);
    // The reference is to the map entry itself: the first push for a key inserts a null pointer,
    // which the block below fills in.
    std::shared_ptr<Transfer> &transfer = m_transfers[key];
    if (!transfer) {
        transfer = std::make_shared<Transfer>();
        transfer->host = host;
        transfer->timer = std::make_unique<QTimer>();
        transfer->timer->setSingleShot(true);
        // The timer remembers the key, not the transfer, so retry() looks the transfer up afresh.
        connect(transfer->timer.get(), &QTimer::timeout, this, [this, key] { retry(key); });
    }
    transfer->queue.push_back({name, data});
    // A size of 1 means the queue was empty before. Otherwise the picture waits until the ones
    // ahead of it are removed.
    if (transfer->queue.size() == 1)
        sendChunk(*transfer, 0);
}

void PictureCourier::sendChunk(Transfer &transfer, int chunk)
{
    const Picture &picture = transfer.queue.front();
    // Chunk 2 starts at byte 10000. For a picture of exactly 10000 bytes it is the empty last
    // chunk.
    const QByteArray datagram = proto::pictureDatagram(picture.name, chunk, picture.data.mid(qint64(chunk) * proto::ChunkSize, proto::ChunkSize));
    m_socket.writeDatagram(datagram, transfer.host, m_options.clientPort);
    // Retries are counted per chunk. A new picture may start at the same chunk number as the last
    // one sent, so callers that remove a picture reset the count themselves.
    if (chunk != transfer.lastChunk)
        transfer.retries = 0;
    transfer.lastChunk = chunk;
    transfer.timer->start(m_options.retryMs);
}

void PictureCourier::retry(const QString &key)
{
    const auto found = m_transfers.find(key);
    if (found == m_transfers.end() || found.value()->queue.empty())
        return;
    Transfer &transfer = *found.value();
    // With maxRetries at 5 a chunk goes out once and is repeated five times; the sixth timeout
    // gives the picture up.
    if (++transfer.retries > m_options.maxRetries) {
        emit activity(QStringLiteral("picture %1 to %2 given up at chunk %3")
                          .arg(transfer.queue.front().name, transfer.host.toString()).arg(transfer.lastChunk));
        transfer.queue.pop_front();
        transfer.retries = 0;
        if (!transfer.queue.empty())
            sendChunk(transfer, 0);
        return;
    }
    sendChunk(transfer, transfer.lastChunk);
}

void PictureCourier::onExpected(const QHostAddress &from, quint16, int expected)
{
    const auto found = m_transfers.find(transferKey(from));
    if (found == m_transfers.end() || found.value()->queue.empty())
        return;
    Transfer &transfer = *found.value();
    if (expected == -1) {
        transfer.timer->stop();
        emit activity(QStringLiteral("picture %1 delivered to %2").arg(transfer.queue.front().name, transfer.host.toString()));
        transfer.queue.pop_front();
        transfer.retries = 0;
        if (!transfer.queue.empty())
            sendChunk(transfer, 0);
        return;
    }
    // A 12000-byte picture has 3 chunks, so 0 to 2 are accepted. Any other number is ignored and
    // the timer keeps running.
    if (expected >= 0 && expected < transfer.queue.front().chunkCount())
        sendChunk(transfer, expected);
}

void PictureCourier::answerDiscovery(const QHostAddress &from, quint16 port)
{
    const QByteArray reply = QByteArray(1, proto::datagram::Discovery) + m_options.discoveryName.toUtf8();
    m_socket.writeDatagram(reply, from, port);
    emit activity(QStringLiteral("discovery from %1:%2 answered").arg(from.toString()).arg(port));
}

void PictureCourier::readPending()
{
    // One readyRead can stand for several datagrams, so the socket is drained here.
    while (m_socket.hasPendingDatagrams()) {
        const QNetworkDatagram datagram = m_socket.receiveDatagram(512);
        const QByteArray data = datagram.data();
        if (data.isEmpty())
            continue;
        if (data.at(0) == proto::datagram::Discovery) {
            answerDiscovery(datagram.senderAddress(), quint16(datagram.senderPort()));
            continue;
        }
        // An expected chunk number as decimal text, without terminator.
        bool ok = false;
        // The copy is needed because replace() works in place. Zero bytes become blanks that
        // trimmed() removes, and text that is no number is ignored.
        const int expected = QByteArray(data).replace('\0', ' ').trimmed().toInt(&ok);
        if (ok)
            onExpected(datagram.senderAddress(), quint16(datagram.senderPort()), expected);
    }
}

} // namespace homesim
