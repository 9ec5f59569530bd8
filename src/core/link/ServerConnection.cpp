/*
 * Moves bytes from the TCP socket through the framer to the message handler, a limited amount per
 * turn. Bytes beyond the budget are picked up by a zero-delay timer, which calls readAvailable
 * again.
 */
#include "link/ServerConnection.h"

#include <QTcpSocket>
#include <QTimer>

namespace home {

// A budget below 1 is raised to 1; with 0 nothing would be read while waiting bytes kept
// scheduling new turns.
ServerConnection::ServerConnection(MessageHandler handler, int readBudgetBytes, QObject *parent)
    : QObject(parent)
    , m_handler(std::move(handler))
    , m_readBudget(std::max(readBudgetBytes, 1))
    , m_socket(new QTcpSocket(this))
{
}

void ServerConnection::connectTo(const QString &host, quint16 port)
{
    // connectToHost needs an unconnected socket, so an attempt still pending is ended first.
    m_socket->abort();
    m_socket->connectToHost(host, port, QIODevice::ReadWrite);
}

void ServerConnection::abort()
{
    m_socket->abort();
}

qint64 ServerConnection::write(const char *bytes, qint64 length)
{
    return m_socket->write(bytes, length);
}

void ServerConnection::clearReceived()
{
    m_framer.clear();
}

void ServerConnection::readAvailable()
{
    qint64 budget = m_readBudget;
    auto fromSocket = [this, &budget](char *into, std::int64_t capacity) -> std::int64_t {
        // Reporting 0 bytes makes a spent budget look like an empty socket to the framer.
        if (budget <= 0)
            return 0;
        const qint64 count = m_socket->read(into, std::min<qint64>(capacity, budget));
        if (count > 0)
            budget -= count;
        return count;
    };
    auto toHandler = [this](const char *message, int length) { m_handler(message, length); };
    m_framer.readFrom(fromSocket, toHandler);
    // What is left waits for the next turn of the event loop; the socket
    // does not announce bytes it already announced.
    if (m_socket->bytesAvailable() > 0)
        scheduleRead();
}

void ServerConnection::scheduleRead()
{
    // At most one timer is pending, however often readAvailable runs meanwhile.
    if (m_readScheduled)
        return;
    m_readScheduled = true;
    QTimer::singleShot(0, this, [this] {
        // Cleared before reading, so that this read can schedule the next one.
        m_readScheduled = false;
        readAvailable();
    });
}

} // namespace home
