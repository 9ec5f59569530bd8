#pragma once
// The TCP side of the demo server: accepts clients, feeds their messages to
// the HouseService and delivers its answers to the sender, to every logged-in
// client or to the clients with a configuration window open.
#include "HouseService.h"
#include "Session.h"

#include <QList>
#include <QObject>
#include <QTcpServer>

namespace homesim {

class HomeServer : public QObject
{
    Q_OBJECT
public:
    explicit HomeServer(HouseService *service, QObject *parent = nullptr);

    bool listen(const QHostAddress &address, quint16 port, QString *error);
    quint16 port() const { return m_server.serverPort(); }

    // Delivers answers that do not come from a client (operator actions).
    void deliver(const Outbox &out, Session *sender = nullptr);
    void closeAll();
    // Addresses of the logged-in clients, each once.
    QList<QHostAddress> clientAddresses() const;
    int sessionCount() const { return int(m_sessions.size()); }

signals:
    void activity(const QString &line);
    // A client's login was accepted (after its answers were delivered).
    void loggedIn(homesim::Session *session);

private:
    void accept();
    void onMessage(Session *session, const QByteArray &message);
    void onFinished(Session *session, const QString &why);

    HouseService *m_service;
    QTcpServer m_server;
    QList<Session *> m_sessions;
};

} // namespace homesim
