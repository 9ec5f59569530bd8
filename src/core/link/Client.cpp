#include "link/Client.h"

#include "link/PictureName.h"
#include "link/ServerConnection.h"
#include "link/UdpPictureChannel.h"
#include "link/WindowOperations.h"
#include "settings/AppSettings.h"
#include "text/WireCodec.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTcpSocket>
#include <QUdpSocket>

#include <cstring>

namespace {

CClient *g_instance = nullptr;

home::LinkConfig &instanceConfig()
{
    static home::LinkConfig config;
    return config;
}

QString withTrailingSlash(QString directory)
{
    if (!directory.endsWith(QLatin1Char('/')))
        directory += QLatin1Char('/');
    return directory;
}

} // namespace

CClient *CClient::Instance()
{
    if (!g_instance)
        g_instance = new CClient(instanceConfig());
    return g_instance;
}

void CClient::DestroyInstance()
{
    delete g_instance;
    g_instance = nullptr;
}

void CClient::SetInstanceConfig(const home::LinkConfig &config)
{
    instanceConfig() = config;
}

CClient::CClient(const home::LinkConfig &config)
    : m_config(config)
{
    // 1. The program directory, with a trailing "/".
    m_programDirectory = withTrailingSlash(
        m_config.programDirectory.isEmpty() ? QCoreApplication::applicationDirPath()
                                            : m_config.programDirectory);
    m_dispatch = std::make_unique<home::InboundDispatch>(*this, m_programDirectory);

    // 2. The sockets and the reconnect timer.
    m_connection = new home::ServerConnection(
        [this](const char *message, int length) { m_dispatch->Dispatch(message, length); },
        m_config.readBudgetBytes, this);
    home::UdpPictureChannel::Endpoints endpoints;
    endpoints.listenPort = m_config.pictureUdpPort;
    endpoints.replyAddress = m_config.replyAddress;
    endpoints.replyPort = m_config.replyUdpPort;
    m_udp = new home::UdpPictureChannel(endpoints, m_programDirectory, this);
    connect(m_udp->socket(), &QUdpSocket::readyRead, this, &CClient::ReadUdpSend);
    connect(m_udp, &home::UdpPictureChannel::pictureCompleted, this, &CClient::pictureReceived);
    connect(m_udp, &home::UdpPictureChannel::showPictureRequested, this, &CClient::showPictureRequested);
    connect(m_udp, &home::UdpPictureChannel::hostFound, this, [this](const QString &host) {
        if (auto *settings = m_hooks->windowOnTop<home::SystemSettingsView>(home::windowname::kSystemSettings))
            settings->ShowFoundHost(host);
    });
    m_reconnectTimer.setInterval(m_config.reconnectIntervalMs);
    m_reconnectConnection = connect(&m_reconnectTimer, &QTimer::timeout, this, &CClient::ConnectToServer);

    // 3. Volume and port from the settings file.
    const home::AppSettings settings(m_config.settingsPath);
    m_volume = settings.volume();
    SetServerPort(static_cast<quint16>(settings.port()));

    // 4. Whether the server runs on this computer.
    m_localServerFlag = m_config.localServerFlag ? m_config.localServerFlag() : 0;

    // 5. A first attempt, then one per interval.
    ConnectToServer();
    m_reconnectTimer.start();

    // 6. The alarm sound player.
    m_player = m_config.openMediaPlayer ? m_config.openMediaPlayer() : nullptr;
    if (m_player)
        m_player->Control(home::MediaPlayerPort::Volume, m_volume);
}

CClient::~CClient()
{
    // The camera clients stop with the link; the connection is cut without
    // running the loss handling.
    for (auto &[key, camera] : m_cameras)
        camera->StopVideo();
    m_cameras.clear();
    m_connection->socket()->disconnect(this);
    m_connection->abort();
}

void CClient::SetServerPort(quint16 port)
{
    m_serverPort = port == 0 ? m_config.defaultServerPort : port;
}

QTcpSocket *CClient::tcpSocket() const
{
    return m_connection->socket();
}

quint16 CClient::udpPort() const
{
    return m_udp->socket()->localPort();
}

home::CameraClient *CClient::cameraClient(const QString &key) const
{
    const auto it = m_cameras.find(key);
    return it == m_cameras.end() ? nullptr : it->second.get();
}

void CClient::SetMainWindow(home::MainWindowHooks *hooks)
{
    m_hooks = hooks ? hooks : &m_noWindows;
}

void CClient::SetLockScreen(bool on, int seconds)
{
    m_mirror.settingsCopy.lockScreen = on ? 1 : 0;
    m_mirror.settingsCopy.lockScreenTime = seconds;
}

// ---- sending --------------------------------------------------------------------------

int CClient::Send(const char *bytes, int length, int flag)
{
    Q_UNUSED(flag);
    if (!bytes)
        return 0;
    if (length <= 0)
        length = static_cast<int>(std::strlen(bytes));
    if (!m_state.isConnected())
        return 0;
    if (!m_state.sendsAllowed())
        return length;
    return static_cast<int>(m_connection->write(bytes, length));
}

void CClient::sendRequest(wire::RequestCode subcode)
{
    Send(wire::makeRequest(subcode));
}

void CClient::RequestUsers()
{
    m_mirror.users.clear();
    sendRequest(wire::RequestCode::UserTable);
}

void CClient::RequestZones()
{
    m_mirror.zones.clear();
    sendRequest(wire::RequestCode::ZoneTable);
}

void CClient::RequestDevices()
{
    m_mirror.devices.clear();
    sendRequest(wire::RequestCode::DeviceTable);
}

void CClient::RequestScenes()
{
    m_mirror.scenes.clear();
    sendRequest(wire::RequestCode::SceneTable);
}

void CClient::RequestTimers()
{
    m_mirror.timers.clear();
    sendRequest(wire::RequestCode::TimerTable);
}

void CClient::RequestTerminals()
{
    m_mirror.terminals.clear();
    sendRequest(wire::RequestCode::TerminalTable);
}

void CClient::RequestRooms()
{
    m_mirror.rooms.clear();
    sendRequest(wire::RequestCode::RoomTable);
}

int CClient::RequestMusic(int list)
{
    const int sent = Send(wire::makeRequest(wire::RequestCode::MusicList, list));
    return sent > 0 ? sent : list;
}

int CClient::CheckLogin(const QString &user, const QString &password) const
{
    const home::UserRecord *record = m_mirror.users.find(user);
    if (!record)
        return NoSuchUser;
    if (record->password != password)
        return WrongPassword;
    if (!record->enabled)
        return UserDisabled;
    return record->level > 0 ? AdvancedUser : OrdinaryUser;
}

void CClient::ReloadTables()
{
    m_mirror.scenes.clear();
    m_mirror.devices.clear();
    m_mirror.timers.clear();
    m_mirror.zones.clear();
    m_mirror.terminals.clear();
    const int check = CheckLogin(m_userName, m_password);
    if (check != AdvancedUser && check != OrdinaryUser)
        return;
    sendRequest(wire::RequestCode::LoginChecked);
    RequestDevices();
    RequestScenes();
    RequestZones();
    RequestTimers();
    RequestTerminals();
    RequestRooms();
}

// ---- connection ---------------------------------------------------------------------------

void CClient::PrepareLogin()
{
    QDir downloads(m_programDirectory + QLatin1String(home::kDownloadedPictureFolder));
    for (const QString &file : downloads.entryList(QDir::Files | QDir::Hidden | QDir::System))
        downloads.remove(file);

    QTcpSocket *socket = m_connection->socket();
    connect(socket, &QTcpSocket::readyRead, this, &CClient::readFortunee, Qt::UniqueConnection);
    connect(socket, &QTcpSocket::connected, this, &CClient::ConnectedServer, Qt::UniqueConnection);
    connect(socket, &QTcpSocket::disconnected, this, &CClient::DisConnectServer, Qt::UniqueConnection);
}

void CClient::DropConnection()
{
    if (!m_state.isConnected())
        return;
    // The socket's disconnected signal runs the loss handling.
    m_connection->abort();
    if (m_state.isConnected())
        DisConnectServer();
}

void CClient::ConnectToServer()
{
    if (m_state.isConnected())
        return;
    m_connection->abort();
    if (m_localServerFlag != 0)
        m_connection->connectTo(QStringLiteral("127.0.0.1"), m_serverPort);
    else if (!m_serverAddress.isEmpty())
        m_connection->connectTo(m_serverAddress, m_serverPort);
}

void CClient::ConnectedServer()
{
    m_state.markConnected();
    disarmReconnect();
    Send(wire::makeLogin(m_userName, m_password));
    RequestUsers();
    sendRequest(wire::RequestCode::Heartbeat);
    sendRequest(wire::RequestCode::ConnectionOpened);
    m_state.setHeartbeatAnswered(true);
}

void CClient::DisConnectServer()
{
    // Only the server socket's loss counts (a direct call from the link's own
    // code passes no sender).
    if (sender() && sender() != m_connection->socket())
        return;
    m_connection->clearReceived();
    m_state.markLost();
    armReconnect();
    m_mirror.clearOnConnectionLoss();

    if (auto *users = m_hooks->windowOnTop<home::UserListView>(home::windowname::kUsers))
        users->ReloadUsers();
    else if (auto *terminals = m_hooks->windowOnTop<home::TerminalListView>(home::windowname::kTerminals))
        terminals->ClearTerminalRows();
}

void CClient::armReconnect()
{
    if (!m_reconnectConnection)
        m_reconnectConnection = connect(&m_reconnectTimer, &QTimer::timeout, this, &CClient::ConnectToServer);
    m_reconnectTimer.start(m_config.reconnectIntervalMs);
}

void CClient::disarmReconnect()
{
    // The timer keeps running; its ticks do nothing until the next loss.
    disconnect(m_reconnectConnection);
    m_reconnectConnection = {};
}

void CClient::HeartbeatTick()
{
    switch (m_state.heartbeatTick()) {
    case home::LinkState::HeartbeatStep::Nothing:
        break;
    case home::LinkState::HeartbeatStep::SendRequest:
        sendRequest(wire::RequestCode::Heartbeat);
        break;
    case home::LinkState::HeartbeatStep::DropLink:
        // The socket's disconnected signal runs the loss handling.
        m_connection->abort();
        break;
    }
}

void CClient::readFortunee()
{
    m_connection->readAvailable();
}

// ---- datagrams ---------------------------------------------------------------------------

void CClient::ReadUdpSend()
{
    m_udp->readPendingDatagrams();
}

void CClient::BroadcastDiscovery()
{
    m_udp->broadcastDiscovery();
}

// ---- pictures, arming, log, sound ----------------------------------------------------------

void CClient::RequestNextPicture()
{
    if (m_mirror.pendingPictures.isEmpty())
        return;
    Send(wire::makeAlarmPictureRequest(m_mirror.pendingPictures.first(), 0));
}

void CClient::SetGroupArmed(int group, int state)
{
    m_mirror.SetGroupArmed(group, state);
}

void CClient::WriteLog(const QString &text, int kind)
{
    Send(wire::makeLogRecord(m_operatorName, text, static_cast<wire::LogKind>(kind)));
}

void CClient::PlayAlarmSound(const QString &file)
{
    const QString path = m_programDirectory + file;
    if (!m_player || !QFile::exists(path))
        return;
    m_player->Control(home::MediaPlayerPort::PlayOnce, 1);
    m_player->Add(home::WireCodec::encode(path));
    m_player->Control(home::MediaPlayerPort::Position, 0);
    m_player->Control(home::MediaPlayerPort::Play, 1);
}

// ---- cameras ---------------------------------------------------------------------------------

void CClient::OpenCamera(const QString &key, CPlayWidget *view)
{
    const home::TerminalRecord *terminal = m_mirror.terminals.find(key);
    if (!terminal || terminal->kind != home::TerminalRecord::kIpCamera)
        return;

    home::CameraClient *camera = cameraClient(key);
    if (!camera) {
        if (!m_config.makeCameraClient)
            return;
        std::unique_ptr<home::CameraClient> made = m_config.makeCameraClient();
        if (!made)
            return;
        made->SetHost(home::cameraHostFor(m_serverAddress, key));
        camera = made.get();
        m_cameras.emplace(key, std::move(made));
    }
    camera->SetPort(static_cast<quint16>(terminal->port));
    camera->SetUser(terminal->user);
    camera->SetPassword(terminal->password);
    camera->StartVideo(m_videoQuality, view);
    camera->SetReverse(terminal->reverse != 0);
}

void CClient::StopCamera(const QString &key)
{
    if (home::CameraClient *camera = cameraClient(key))
        camera->StopVideo();
}

bool CClient::CameraCommand(const QString &key, int command, int value)
{
    home::CameraClient *camera = cameraClient(key);
    return camera && camera->PtzControl(static_cast<quint16>(command), value);
}
