#pragma once
// One client connection: cuts the byte stream into messages by their length
// field and hands each one on. A length outside 8..6144 bytes can never be
// resynchronised, so the connection is reported as broken and closed; other
// connections are not affected.
#include "HouseService.h"

#include <QObject>
#include <QPointer>
#include <QTcpSocket>

namespace homesim {

class Session : public QObject
{
    Q_OBJECT
public:
    explicit Session(QTcpSocket *socket, QObject *parent = nullptr);

    SessionState state;
    void send(const QByteArray &message);
    void drop(const QString &why);   // abort at once
    void close();                    // flush what is queued, then close
    QHostAddress peerAddress() const;

signals:
    void messageReceived(homesim::Session *session, const QByteArray &message);
    void finished(homesim::Session *session, const QString &why);

private:
    void readAvailable();

    QPointer<QTcpSocket> m_socket;
    QByteArray m_buffer;
    bool m_finished = false;
    bool m_closing = false;
};

} // namespace homesim
