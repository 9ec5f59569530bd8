#pragma once
// A home server on loopback that the tests script by hand: it accepts the
// link's connections, cuts what the client sends into messages and sends
// whatever the test gives it.
#include "wire/Messages.h"

#include <QByteArray>
#include <QList>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>

namespace linktest {

// A message the client sent: its type and, for requests and notices, the
// subcode and the value.
struct SentMessage
{
    int type = 0;
    int subcode = 0;
    int argument = 0;
    QByteArray bytes;
};

class FakeServer : public QObject
{
public:
    FakeServer()
    {
        m_server.listen(QHostAddress::LocalHost, 0);
        connect(&m_server, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket *socket = m_server.nextPendingConnection()) {
                ++connections;
                m_client = socket;
                m_buffer.clear();
                connect(socket, &QTcpSocket::readyRead, this, [this, socket] { read(socket); });
            }
        });
    }

    quint16 port() const { return m_server.serverPort(); }
    QTcpSocket *client() const { return m_client; }

    bool waitForConnections(int count) { return QTest::qWaitFor([&] { return connections >= count; }, 5000); }
    bool waitForMessages(int count) { return QTest::qWaitFor([&] { return received.size() >= count; }, 5000); }

    void send(const QByteArray &bytes)
    {
        m_client->write(bytes);
        m_client->flush();
    }
    void dropClient() { m_client->abort(); }

    // Types and subcodes as "type/subcode" for requests and notices, "type" otherwise.
    QStringList summary(int from = 0) const
    {
        QStringList lines;
        for (int i = from; i < received.size(); ++i) {
            const SentMessage &m = received.at(i);
            if (m.type == 4 || m.type == 3)
                lines << QStringLiteral("%1/%2/%3").arg(m.type).arg(m.subcode).arg(m.argument);
            else
                lines << QString::number(m.type);
        }
        return lines;
    }

    int connections = 0;
    QList<SentMessage> received;

private:
    void read(QTcpSocket *socket)
    {
        m_buffer += socket->readAll();
        while (m_buffer.size() >= 8) {
            wire::Header header;
            std::memcpy(&header, m_buffer.constData(), sizeof header);
            if (header.length < 8 || m_buffer.size() < header.length)
                break;
            SentMessage m;
            m.type = header.type;
            m.bytes = m_buffer.left(header.length);
            if (header.length >= 16) {
                std::memcpy(&m.subcode, m.bytes.constData() + 8, 4);
                std::memcpy(&m.argument, m.bytes.constData() + 12, 4);
            }
            received << m;
            m_buffer.remove(0, header.length);
        }
    }

    QTcpServer m_server;
    QPointer<QTcpSocket> m_client;
    QByteArray m_buffer;
};

} // namespace linktest
