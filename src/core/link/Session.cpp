#include "link/Session.h"

#include "link/LinkConfig.h"
#include "runtime/Logging.h"

#include <QTcpSocket>

#include <cstring>

namespace home {

Session::Session(const LinkConfig &config, ServerConnection::MessageHandler handler, QObject *parent)
    : QObject(parent)
    , m_reconnectIntervalMs(config.reconnectIntervalMs)
    , m_defaultServerPort(config.defaultServerPort)
    , m_connection(std::move(handler), config.readBudgetBytes)
{
    m_reconnectTimer.setInterval(m_reconnectIntervalMs);
    m_reconnectConnection = connect(&m_reconnectTimer, &QTimer::timeout, this, &Session::connectToServer);
    m_serverPort = m_defaultServerPort;
}

Session::~Session()
{
    // The socket goes after the session's timer: its end must not reach the
    // loss handling of a session half taken down.
    m_connection.socket()->disconnect(this);
    m_connection.abort();
}

void Session::setServerPort(quint16 port)
{
    m_serverPort = port == 0 ? m_defaultServerPort : port;
}

void Session::start()
{
    connectToServer();
    m_reconnectTimer.start();
}

void Session::connectToServer()
{
    if (m_state.isConnected())
        return;
    m_connection.abort();
    const QString host = m_localServerFlag != 0 ? QStringLiteral("127.0.0.1") : m_serverAddress;
    if (host.isEmpty())
        return;
    qCDebug(lcLink) << "connecting to" << host << m_serverPort;
    emit connecting();
    m_connection.connectTo(host, m_serverPort);
}

void Session::handleConnected()
{
    m_state.markConnected();
    disarmReconnect();
    qCDebug(lcLink) << "connected; logging in";
    send(wire::makeLogin(m_userName, m_password));
    emit loggedIn();
    sendRequest(wire::RequestCode::Heartbeat);
    sendRequest(wire::RequestCode::ConnectionOpened);
    m_state.setHeartbeatAnswered(true);
}

void Session::handleLoss()
{
    qCDebug(lcLink) << "connection lost";
    m_connection.clearReceived();
    m_state.markLost();
    armReconnect();
    emit lost();
}

void Session::drop()
{
    if (!m_state.isConnected())
        return;
    // What was sent before the drop still goes out; then the socket, tied
    // to the link, reports its end, which runs the loss handling.
    if (QTcpSocket *socket = m_connection.socket())
        socket->flush();
    m_connection.abort();
    if (m_state.isConnected())
        handleLoss();
}

int Session::send(const char *bytes, int length)
{
    if (!bytes)
        return 0;
    if (length <= 0)
        length = static_cast<int>(std::strlen(bytes));
    if (!m_state.isConnected())
        return 0;
    if (!m_state.sendsAllowed())
        return length;
    return static_cast<int>(m_connection.write(bytes, length));
}

void Session::heartbeatTick()
{
    switch (m_state.heartbeatTick()) {
    case LinkState::HeartbeatStep::Nothing:
        break;
    case LinkState::HeartbeatStep::SendRequest:
        sendRequest(wire::RequestCode::Heartbeat);
        break;
    case LinkState::HeartbeatStep::DropLink:
        qCWarning(lcLink) << "the heartbeat went unanswered: dropping the connection";
        // The socket's disconnected signal runs the loss handling.
        m_connection.abort();
        break;
    }
}

void Session::armReconnect()
{
    if (!m_reconnectConnection)
        m_reconnectConnection = connect(&m_reconnectTimer, &QTimer::timeout, this, &Session::connectToServer);
    m_reconnectTimer.start(m_reconnectIntervalMs);
}

void Session::disarmReconnect()
{
    // The timer keeps running; its ticks do nothing until the next loss.
    disconnect(m_reconnectConnection);
    m_reconnectConnection = {};
}

} // namespace home
