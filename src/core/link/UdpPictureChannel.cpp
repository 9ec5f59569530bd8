/*
 * Receives datagrams and sorts them by their first byte into picture chunks, show requests and
 * discovery replies. Chunks are appended to a file in the picture folder, and m_expected holds the
 * transfer's position between datagrams. That number goes back as the answer which asks for the
 * next chunk, or reports the end. Finished pictures, show requests and found hosts leave as
 * signals.
 */
#include "link/UdpPictureChannel.h"

#include "wire/PictureDatagram.h"
#include "link/PictureName.h"
#include "text/WireCodec.h"

#include <QDir>
#include <QFile>
#include <QNetworkDatagram>
#include <QTimer>
#include <QUdpSocket>

namespace home {

UdpPictureChannel::UdpPictureChannel(const Endpoints &endpoints, const QString &programDirectory,
                                     QObject *parent)
    : QObject(parent)
    , m_endpoints(endpoints)
    , m_programDirectory(programDirectory)
    , m_socket(new QUdpSocket(this))
{
    // A port already taken leaves the channel unbound: no pushed pictures,
    // everything else of the link works.
    m_socket->bind(QHostAddress::AnyIPv4, m_endpoints.listenPort);
    connect(m_socket, &QUdpSocket::readyRead, this, &UdpPictureChannel::readPendingDatagrams);
}

bool UdpPictureChannel::isBound() const
{
    return m_socket->state() == QAbstractSocket::BoundState;
}

void UdpPictureChannel::readPendingDatagrams()
{
    // A bounded number per call: a flood of datagrams waits for later turns
    // of the event loop instead of freezing the windows.
    for (int handled = 0; handled < kDatagramsPerCall && m_socket->hasPendingDatagrams(); ++handled) {
        const QNetworkDatagram datagram = m_socket->receiveDatagram();
        handleDatagram(datagram.data());
    }
    // readyRead is not emitted again for datagrams already waiting, so a timer continues the work.
    // The flag keeps a second timer from being queued.
    if (m_socket->hasPendingDatagrams() && !m_readScheduled) {
        m_readScheduled = true;
        QTimer::singleShot(0, this, [this] {
            m_readScheduled = false;
            readPendingDatagrams();
        });
    }
}

void UdpPictureChannel::broadcastDiscovery()
{
    // The request is the same single byte that marks a reply in handleDatagram.
    m_socket->writeDatagram(QByteArray(1, udp::kDiscoveryReply), m_endpoints.replyAddress,
                            m_endpoints.replyPort);
}

void UdpPictureChannel::handleDatagram(const QByteArray &datagram)
{
    if (datagram.isEmpty())
        return;
    switch (datagram.at(0)) {
    case udp::kPictureChunk:
        handlePictureChunk(datagram);
        break;
    case udp::kShowPicture:
        handleShowPicture(datagram);
        break;
    case udp::kDiscoveryReply:
        if (const auto host = udp::readDiscoveryReply(datagram))
            emit hostFound(WireCodec::decode(host->constData(), static_cast<int>(host->size())));
        break;
    default:
        break;
    }
}

void UdpPictureChannel::handlePictureChunk(const QByteArray &datagram)
{
    const std::optional<udp::PictureChunkView> chunk = udp::readPictureChunk(datagram);
    if (!chunk || !chunk->nameTerminated)
        return;

    // With 2 expected, chunk 3 or a repeated chunk 1 is not written and "2" is answered again.
    // Chunk 0 instead resets the count, so a picture can start over in the middle of a transfer.
    if (chunk->chunk != m_expected) {
        if (chunk->chunk > 0 && m_expected > 0) {
            // A chunk got lost: ask again for the one that is missing.
            sendExpected();
            return;
        }
        m_expected = 0;
    }
    // An incomplete chunk is neither written nor answered, and the count does not advance.
    if (!chunk->complete)
        return;

    const QString fileName = confinedPictureFileName(
        WireCodec::decode(chunk->name.data(), static_cast<int>(chunk->name.size())));
    if (fileName.isEmpty())
        return;

    const QString folder = QString::fromLatin1(kServerPictureFolder);
    m_programDirectory.mkpath(folder);
    const QString path = m_programDirectory.filePath(folder + QLatin1Char('/') + fileName);
    // Chunks are appended, so what an earlier picture of the same name left must go before the
    // first one.
    if (chunk->chunk == 0)
        QFile::remove(path);
    // The file is opened and closed for each chunk, so none stays open between datagrams.
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Append))
        file.write(chunk->data.data(), static_cast<qint64>(chunk->data.size()));
    file.close();

    // A full chunk means more follow, and a shorter one ends the picture. A picture that is an
    // exact multiple of kChunkSize therefore ends only with one more, shorter chunk.
    if (chunk->dataLength >= udp::kChunkSize) {
        ++m_expected;
        sendExpected();
    } else {
        // The file is already closed here, so receivers can open it at once.
        emit pictureCompleted(path);
        m_expected = udp::kPictureComplete;
        sendExpected();
    }
}

void UdpPictureChannel::handleShowPicture(const QByteArray &datagram)
{
    const std::optional<QByteArray> raw = udp::readShowPicturePath(datagram);
    if (!raw)
        return;
    const QString path = WireCodec::decode(raw->constData(), static_cast<int>(raw->size()));
    const QString fileName = confinedPictureFileName(path);
    if (fileName.isEmpty())
        return;
    // The folders of the received path only choose between the two picture folders: "D:\x\a.jpg"
    // becomes "alarm/a.jpg" under the program directory.
    emit showPictureRequested(
        m_programDirectory.filePath(pictureFolderOf(path) + QLatin1Char('/') + fileName));
}

void UdpPictureChannel::sendExpected()
{
    // The number travels as decimal text, so chunk 12 is requested with the two characters "12".
    m_socket->writeDatagram(QByteArray::number(m_expected), m_endpoints.replyAddress,
                            m_endpoints.replyPort);
}

} // namespace home
