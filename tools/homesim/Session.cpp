/*
 * Cuts one socket's byte stream into whole messages and reports the end of the connection a single
 * time. Incoming bytes collect in m_buffer until a message is complete; m_finished and m_closing
 * stop both reading and sending. drop() reports the end itself, while close() leaves that to the
 * disconnected handler.
 */
#include "Session.h"

#include "ByteIO.h"

namespace homesim {

Session::Session(QTcpSocket *socket, QObject *parent) : QObject(parent), m_socket(socket)
{
    // The session owns the socket from here on, and deletes it with itself.
    socket->setParent(this);
    state.peer = QStringLiteral("%1:%2").arg(socket->peerAddress().toString()).arg(socket->peerPort());
    connect(socket, &QTcpSocket::readyRead, this, &Session::readAvailable);
    connect(socket, &QTcpSocket::disconnected, this, [this] {
        if (!m_finished) {
            m_finished = true;
            emit finished(this, m_closing ? QStringLiteral("closed by the server") : QStringLiteral("disconnected"));
        }
    });
}

QHostAddress Session::peerAddress() const
{
    return m_socket ? m_socket->peerAddress() : QHostAddress();
}

void Session::send(const QByteArray &message)
{
    if (!m_finished && !m_closing && m_socket)
        m_socket->write(message);
}

void Session::drop(const QString &why)
{
    if (m_finished)
        return;
    // Set before abort(), which can emit disconnected at once; the handler then stays silent and
    // the reason given here is the one reported.
    m_finished = true;
    m_buffer.clear();
    if (m_socket)
        m_socket->abort();
    emit finished(this, why);
}

void Session::close()
{
    if (m_finished || m_closing)
        return;
    // The session ends with the socket's disconnected signal, once what is
    // queued has been written.
    m_closing = true;
    m_buffer.clear();
    if (m_socket)
        m_socket->disconnectFromHost();
}

void Session::readAvailable()
{
    while (!m_finished && !m_closing && m_socket && m_socket->bytesAvailable() > 0) {
        // Never buffer more than one maximal message beyond what is consumed.
        m_buffer += m_socket->read(proto::MaxMessage);
        // Tested for each message, because a receiver of messageReceived may call drop(). close()
        // ends the loop too, by emptying the buffer.
        while (!m_finished && m_buffer.size() >= proto::HeaderSize) {
            const qint32 length = ByteReader(m_buffer).int32(4);
            // The minimum also ensures that each pass removes bytes from the buffer.
            if (length < proto::HeaderSize || length > proto::MaxMessage) {
                drop(QStringLiteral("bad message length %1").arg(length));
                return;
            }
            if (m_buffer.size() < length)
                break;
            const QByteArray message = m_buffer.left(length);
            m_buffer.remove(0, length);
            emit messageReceived(this, message);
        }
    }
}

} // namespace homesim
