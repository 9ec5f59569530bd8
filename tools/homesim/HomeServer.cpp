/*
 * Connects client sessions to the HouseService. Each complete message goes to the service together
 * with its session's state; the answers come back in an Outbox, and deliver() spreads them by
 * target. Operator actions and the player's own news take the same road without a sender. A
 * session is in the list from its acceptance until it reports that it has finished.
 */
#include "HomeServer.h"

namespace homesim {

HomeServer::HomeServer(HouseService *service, QObject *parent) : QObject(parent), m_service(service)
{
    connect(&m_server, &QTcpServer::newConnection, this, &HomeServer::accept);
    // News that no client asked for is wrapped as a broadcast, so the login check in deliver()
    // holds for it too.
    connect(m_service, &HouseService::playerNews, this, [this](const QByteArray &message) {
        Outbox out;
        out.broadcast(message);
        deliver(out);
    });
}

bool HomeServer::listen(const QHostAddress &address, quint16 port, QString *error)
{
    if (m_server.listen(address, port))
        return true;
    *error = m_server.errorString();
    return false;
}

void HomeServer::accept()
{
    // One newConnection signal may stand for several waiting clients, so the queue is emptied.
    while (QTcpSocket *socket = m_server.nextPendingConnection()) {
        auto *session = new Session(socket, this);
        connect(session, &Session::messageReceived, this, &HomeServer::onMessage);
        connect(session, &Session::finished, this, &HomeServer::onFinished);
        m_sessions.append(session);
        emit activity(QStringLiteral("client %1 connected").arg(session->state.peer));
    }
}

void HomeServer::onMessage(Session *session, const QByteArray &message)
{
    Outbox out;
    // Noted before handle() can change it; comparing afterwards finds the very message that logged
    // the client in, and loggedIn is emitted for that one alone.
    const bool wasLoggedIn = session->state.loggedIn;
    if (m_service->handle(session->state, message, out) == Verdict::Malformed) {
        // A malformed message costs the client its connection, and whatever the service had put
        // into `out` is discarded.
        session->drop(QStringLiteral("message of type %1 too short (%2 bytes)")
                          .arg(proto::messageType(message)).arg(message.size()));
        return;
    }
    deliver(out, session);
    if (!wasLoggedIn && session->state.loggedIn)
        emit loggedIn(session);
}

void HomeServer::deliver(const Outbox &out, Session *sender)
{
    for (const Outbox::Item &item : out.items) {
        // The sender gets its answer without a login check, or a client could never hear the
        // outcome of its login.
        if (item.target == Outbox::Sender) {
            if (sender)
                sender->send(item.message);
            continue;
        }
        for (Session *session : std::as_const(m_sessions)) {
            const SessionState &s = session->state;
            if (!s.loggedIn)
                continue;
            // A learner is picked by ticket, so a learned code reaches the client whose ticket the
            // item carries and not others that hold a different one.
            const bool addressed = item.target == Outbox::Everyone
                || (item.target == Outbox::ConfigWindows && s.configWindowOpen)
                || (item.target == Outbox::Learner && s.learnTicket == item.learnTicket);
            if (addressed)
                session->send(item.message);
        }
    }
}

void HomeServer::onFinished(Session *session, const QString &why)
{
    m_sessions.removeOne(session);
    emit activity(QStringLiteral("client %1 gone: %2").arg(session->state.peer, why));
    // The session is still emitting the signal that led here, so it may only be deleted once
    // control is back in the event loop.
    session->deleteLater();
}

void HomeServer::closeAll()
{
    // Works on a copy, because closing a session can lead to onFinished(), which removes it from
    // m_sessions during the loop.
    const QList<Session *> sessions = m_sessions;
    for (Session *session : sessions)
        session->close();
}

QList<QHostAddress> HomeServer::clientAddresses() const
{
    QList<QHostAddress> addresses;
    for (const Session *session : m_sessions) {
        const QHostAddress address = session->peerAddress();
        if (session->state.loggedIn && !addresses.contains(address))
            addresses.append(address);
    }
    return addresses;
}

} // namespace homesim
