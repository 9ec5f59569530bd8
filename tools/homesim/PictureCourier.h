#pragma once
// The UDP side of the demo server. It answers host discovery (a datagram
// starting with ",") with "," and its name, and pushes pictures to clients in
// datagrams of up to 5000 data bytes. A push is stop-and-wait: a client answers
// every chunk with the number of the chunk it expects next ("-1" when the
// picture is complete), and the courier sends exactly the chunk asked for. A
// chunk left unanswered is sent again a few times, then the push is given up.
#include "Protocol.h"

#include <QHash>
#include <QHostAddress>
#include <QObject>
#include <QTimer>
#include <QUdpSocket>

#include <deque>
#include <memory>

namespace homesim {

class PictureCourier : public QObject
{
    Q_OBJECT
public:
    struct Options {
        QHostAddress listenAddress = QHostAddress::AnyIPv4;
        quint16 listenPort = 20001;  // discovery and expected-number answers arrive here
        quint16 clientPort = 20000;  // clients receive pictures here
        QString discoveryName;       // text after "," in a discovery reply
        int retryMs = 1000;
        int maxRetries = 5;
    };

    explicit PictureCourier(Options options, QObject *parent = nullptr);

    bool start(QString *error);
    quint16 port() const { return m_socket.localPort(); }

    // Queues a picture for `host`; pictures to one host go one after another.
    void push(const QHostAddress &host, const QString &name, const QByteArray &data);

signals:
    void activity(const QString &line);

private:
    struct Picture {
        QString name;
        QByteArray data;
        // The last chunk is the first one shorter than a full chunk, maybe empty.
        int chunkCount() const { return int(data.size() / proto::ChunkSize) + 1; }
    };
    struct Transfer {
        QHostAddress host;
        std::deque<Picture> queue; // front is being sent
        int lastChunk = 0;
        int retries = 0;
        std::unique_ptr<QTimer> timer;
    };

    void readPending();
    void answerDiscovery(const QHostAddress &from, quint16 port);
    void onExpected(const QHostAddress &from, quint16 port, int expected);
    void sendChunk(Transfer &transfer, int chunk);
    void retry(const QString &key);
    QString transferKey(const QHostAddress &host) const;
    bool isThisMachine(const QHostAddress &address) const;

    Options m_options;
    QUdpSocket m_socket;
    QHash<QString, std::shared_ptr<Transfer>> m_transfers;
};

} // namespace homesim
