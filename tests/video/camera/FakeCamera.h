#pragma once
// A scripted camera inside the test process: records every connection and
// what it received, and answers each request with what the test chooses.
#include <QHostAddress>
#include <QList>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>

#include <functional>
#include <memory>

class FakeCamera : public QObject
{
public:
    struct Connection
    {
        QPointer<QTcpSocket> socket;
        QByteArray received;
        bool answered = false;
    };

    // Returns the reply for a request (its header block, request line first).
    using Responder = std::function<QByteArray(const QByteArray &request)>;

    static QByteArray SupportedCamera(const QByteArray &request)
    {
        if (request.contains("getftpattr"))
            return "HTTP/1.1 200 OK\r\n\r\nvar ft_server=\"ftp\";\r\nvar ft_username=\"emVtcmE\";\r\n";
        if (request.contains("getidentify"))
            return "HTTP/1.1 200 OK\r\n\r\nOK";
        if (request.contains("getvdisplayattr"))
            return "HTTP/1.1 200 OK\r\n\r\nvar powerfreq=\"50\";";
        if (request.contains("/livestream/"))
            return "HTTP/1.1 200 OK\r\n\r\n";
        return "HTTP/1.1 200 OK\r\n\r\n[Succeed]set ok.";
    }

    explicit FakeCamera(Responder responder = SupportedCamera)
        : m_responder(std::move(responder))
    {
        QObject::connect(&m_server, &QTcpServer::newConnection, this, [this] { Accept(); });
    }

    bool Listen(quint16 port = 0) { return m_server.listen(QHostAddress::LocalHost, port); }
    quint16 Port() const { return m_server.serverPort(); }
    void SetResponder(Responder responder) { m_responder = std::move(responder); }

    int ConnectionCount() const { return int(m_connections.size()); }
    const Connection &At(int index) const { return *m_connections.at(index); }
    // Connections whose request contains `needle`.
    int CountRequests(const QByteArray &needle) const
    {
        int n = 0;
        for (const auto &c : m_connections)
            n += c->received.contains(needle) ? 1 : 0;
        return n;
    }
    // The connection whose request contains `needle`, or null.
    QTcpSocket *SocketFor(const QByteArray &needle) const
    {
        for (const auto &c : m_connections)
            if (c->received.contains(needle))
                return c->socket;
        return nullptr;
    }

private:
    void Accept()
    {
        while (QTcpSocket *socket = m_server.nextPendingConnection()) {
            auto connection = std::make_shared<Connection>();
            connection->socket = socket;
            socket->setParent(this);
            m_connections.append(connection);
            QObject::connect(socket, &QTcpSocket::readyRead, this, [this, connection] {
                connection->received += connection->socket->readAll();
                if (!connection->answered && connection->received.contains("\r\n\r\n")) {
                    connection->answered = true;
                    const QByteArray reply = m_responder(connection->received);
                    if (!reply.isEmpty())
                        connection->socket->write(reply);
                }
            });
        }
    }

    QTcpServer m_server;
    Responder m_responder;
    QList<std::shared_ptr<Connection>> m_connections;
};
