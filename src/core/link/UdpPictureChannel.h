#pragma once
// The link's datagram port. The home server pushes alarm pictures to it in
// chunks and is answered, after every chunk, with the number of the chunk the
// client expects next; the settings window's host discovery goes out through
// it and its replies come back to it. The channel reads its socket whenever
// datagrams arrive; what they carry leaves it as signals.
#include <QDir>
#include <QHostAddress>
#include <QObject>
#include <QString>

class QUdpSocket;

namespace home {

class UdpPictureChannel : public QObject
{
    Q_OBJECT
public:
    struct Endpoints
    {
        quint16 listenPort = 20000;
        // Chunk answers and discovery requests are broadcast to this port.
        QHostAddress replyAddress = QHostAddress(QHostAddress::Broadcast);
        quint16 replyPort = 20001;
    };

    // Pushed pictures land in the folder "alarm" of `programDirectory`
    // (created when missing).
    UdpPictureChannel(const Endpoints &endpoints, const QString &programDirectory,
                      QObject *parent = nullptr);

    QUdpSocket *socket() const { return m_socket; }
    bool isBound() const;
    // Handles the datagrams that are waiting (runs on every arrival). A
    // picture chunk whose name is not a plain file name is dropped, like a
    // datagram that is too short.
    void readPendingDatagrams();

    // Sends one host discovery request (a single ",").
    void broadcastDiscovery();

    int expectedChunk() const { return m_expected; }

    static constexpr int kDatagramsPerCall = 64;

signals:
    // A pushed picture is complete; `path` is the file in the picture folder.
    void pictureCompleted(const QString &path);
    // The server asks to show a picture of the picture folders.
    void showPictureRequested(const QString &path);
    // A home server answered the discovery; `host` is the text after ",".
    void hostFound(const QString &host);

private:
    void handleDatagram(const QByteArray &datagram);
    void handlePictureChunk(const QByteArray &datagram);
    void handleShowPicture(const QByteArray &datagram);
    void sendExpected();

    Endpoints m_endpoints;
    QDir m_programDirectory;
    QUdpSocket *m_socket;
    int m_expected = 0;
    bool m_readScheduled = false;
};

} // namespace home
