#pragma once
// The transport of the link: the TCP socket to the home server and the
// framing of its byte stream into messages, handed one by one, in place, to
// a handler. Reading is bounded per call: what is left waits for the next
// turn of the event loop, so a server that floods the link cannot freeze the
// windows.
#include "wire/Framer.h"

#include <QObject>
#include <QString>

#include <functional>

class QTcpSocket;

namespace home {

class ServerConnection : public QObject
{
    Q_OBJECT
public:
    // `message` holds `length` bytes starting with the header; valid during
    // the call only.
    using MessageHandler = std::function<void(const char *message, int length)>;

    ServerConnection(MessageHandler handler, int readBudgetBytes, QObject *parent = nullptr);

    QTcpSocket *socket() const { return m_socket; }

    // Drops whatever the socket is doing, then connects to `host`.
    void connectTo(const QString &host, quint16 port);
    // Drops the connection at once (a connected socket reports its loss).
    void abort();
    qint64 write(const char *bytes, qint64 length);

    // Reads up to the budget and hands over every complete message.
    void readAvailable();
    // Forgets the buffered bytes (the connection was lost). Safe while a
    // message is being handed over: the bytes after it are dropped.
    void clearReceived();

    int bufferedBytes() const { return m_framer.buffered(); }

private:
    void scheduleRead();

    MessageHandler m_handler;
    int m_readBudget;
    QTcpSocket *m_socket;
    wire::Framer m_framer;
    bool m_readScheduled = false;
};

} // namespace home
