#pragma once
// The session with the home server: where the server is and who logs in, the
// TCP connection (ServerConnection) and its state (LinkState), the login that
// goes out on every connection, the heartbeat that notices a server that
// stopped answering, and the attempts to connect again while the link is down.
//
// The session does not tie its socket's signals itself: the link ties them to
// its own slots, which hand them on to handleConnected, handleLoss and
// readAvailable (windows and tests reach those slots by name).
#include "link/LinkState.h"
#include "link/ServerConnection.h"
#include "wire/Messages.h"

#include <QMetaObject>
#include <QObject>
#include <QString>
#include <QTimer>

class QTcpSocket;

namespace home {

struct LinkConfig;

class Session : public QObject
{
    Q_OBJECT
public:
    // Takes the reconnect interval, the default port and the read budget of
    // `config`; every complete message goes to `handler`.
    Session(const LinkConfig &config, ServerConnection::MessageHandler handler, QObject *parent = nullptr);
    // Cuts the connection without the loss handling.
    ~Session() override;

    // ---- where and who -------------------------------------------------------------
    const QString &serverAddress() const { return m_serverAddress; }
    void setServerAddress(const QString &address) { m_serverAddress = address; }
    quint16 serverPort() const { return m_serverPort; }
    // 0 means the default port.
    void setServerPort(quint16 port);
    const QString &userName() const { return m_userName; }
    void setUserName(const QString &name) { m_userName = name; }
    const QString &password() const { return m_password; }
    void setPassword(const QString &password) { m_password = password; }
    // Not 0: the server runs on this computer, and the address is not used.
    int localServerFlag() const { return m_localServerFlag; }
    void setLocalServerFlag(int flag) { m_localServerFlag = flag; }

    // ---- connecting ------------------------------------------------------------------
    // A first attempt, then one per reconnect interval until connected.
    void start();
    // One attempt, unless connected: to this computer when the server runs
    // here, else to the server address (none while it is empty).
    void connectToServer();
    // The socket connected: logs in, asks for the heartbeat and tells the
    // server the connection is open. loggedIn is emitted between the login
    // and the heartbeat request, so what its receivers send follows the login.
    void handleConnected();
    // The connection is gone: the unread bytes are forgotten, sends stop, the
    // reconnect attempts resume, then lost is emitted.
    void handleLoss();
    // Cuts a live connection; the loss is handled once, whether or not the
    // socket's end reaches handleLoss through the link.
    void drop();
    // Cuts the connection without the loss handling (the link is ending).
    void abort() { m_connection.abort(); }
    // After the client told the server it stops: nothing more is sent and
    // the heartbeat rests until the socket reports its end.
    void markNotConnected() { m_state.markLost(); }

    // ---- traffic -------------------------------------------------------------------------
    // Sends `length` bytes (`length` <= 0: up to the first zero byte). 0 when
    // not connected; `length` without sending while sends are held back;
    // otherwise what the socket's write returns.
    int send(const char *bytes, int length);
    template<wire::MessageLayout M>
    int send(const M &message)
    {
        return send(wire::bytesOf(message), wire::lengthOf(message));
    }
    void sendRequest(wire::RequestCode subcode) { send(wire::makeRequest(subcode)); }
    // Reads what the socket holds, up to the read budget.
    void readAvailable() { m_connection.readAvailable(); }
    // The 20-second tick: asks for the heartbeat when the last request was
    // answered, else takes the server for gone and cuts the connection (the
    // socket's end runs the loss handling).
    void heartbeatTick();

    // ---- state ------------------------------------------------------------------------------
    bool isConnected() const { return m_state.isConnected(); }
    int writeState() const { return m_state.writeState(); }
    bool heartbeatAnswered() const { return m_state.heartbeatAnswered(); }
    void setHeartbeatAnswered(bool answered) { m_state.setHeartbeatAnswered(answered); }
    QTcpSocket *socket() const { return m_connection.socket(); }
    const QTimer &reconnectTimer() const { return m_reconnectTimer; }

signals:
    // An attempt to reach the server begins.
    void connecting();
    // The connection is up and the login went out (not yet answered).
    void loggedIn();
    void lost();

private:
    void armReconnect();
    void disarmReconnect();

    int m_reconnectIntervalMs;
    quint16 m_defaultServerPort;
    ServerConnection m_connection;
    LinkState m_state;
    QTimer m_reconnectTimer;
    QMetaObject::Connection m_reconnectConnection;
    QString m_serverAddress;
    quint16 m_serverPort = 0;
    QString m_userName;
    QString m_password;
    int m_localServerFlag = 0;
};

} // namespace home
