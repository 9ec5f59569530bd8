#pragma once
// The hostile mode of the demo server (--hostile): control commands that make
// it misbehave towards its logged-in clients, so that a client can be shown
// to survive a broken or malicious server. Every command starts with
// "hostile"; see help() and the README.
//
// Bursts of bad bytes leave the client's framing out of step. Each burst is
// therefore followed by a resynchronising tail: a full message buffer of zero
// bytes (it completes any message still waiting for its end, and a length
// field of 0 makes the client drop what it holds), then, in a later write, a
// few zero bytes more to clear what the first part left behind.
#include <QByteArray>
#include <QHostAddress>
#include <QList>
#include <QObject>
#include <QStringList>
#include <QTimer>
#include <QUdpSocket>

#include <deque>

namespace homesim {

class HomeServer;
class HouseService;
class Session;

class Hostile : public QObject
{
    Q_OBJECT
public:
    // `picturePort`: where clients receive pictures over UDP.
    Hostile(HouseService *service, HomeServer *server, quint16 picturePort, QObject *parent = nullptr);

    // `words` is the whole command line, starting with "hostile".
    QString execute(const QStringList &words);
    static QString help();

    // The types of every message a server sends, for the truncation cases.
    static QList<qint32> serverTypes();
    // A well-formed message of `type` with some content.
    static QByteArray sample(qint32 type);
    // The truncation cases of one type: the message bytes sent, with the
    // declared length in its header.
    static QList<QByteArray> truncatedCases(qint32 type);
    // The seeded mutations of `session`: the same seed gives the same bytes.
    static QByteArray mutate(const QList<QByteArray> &session, quint32 seed, int rounds);

signals:
    void activity(const QString &line);

private:
    QString truncated(const QStringList &words);
    QString unterminated();
    QString mutateCommand(const QStringList &words);
    QString pictureNames(const QStringList &words);
    QString flood(const QStringList &words);
    QString dropAfterLogin(const QStringList &words);

    // The server's answers to a full login and every table request, as a
    // client of the first enabled administrator would get them (made once).
    const QList<QByteArray> &recordedSession();
    void onLoggedIn(Session *session);

    // Writes queued one per step, so that the client reads them apart.
    void queue(const QByteArray &bytes);
    void queueWithTail(const QByteArray &bytes);
    void step();
    int clientCount() const;

    HouseService *m_service;
    HomeServer *m_server;
    quint16 m_picturePort;
    QUdpSocket m_udp;
    QTimer m_pacer;
    std::deque<QByteArray> m_pending;
    QList<QByteArray> m_recorded;
    int m_dropsLeft = 0;
    int m_dropped = 0;
};

} // namespace homesim
