#include "link/Client.h"

#include "link/PictureName.h"
#include "settings/AppSettings.h"

#include <QCoreApplication>
#include <QDir>
#include <QTcpSocket>
#include <QUdpSocket>

namespace {

CClient *g_instance = nullptr;

home::LinkConfig &instanceConfig()
{
    static home::LinkConfig config;
    return config;
}

// The program directory of `config`, with a trailing "/".
QString programDirectoryOf(const home::LinkConfig &config)
{
    QString directory = config.programDirectory.isEmpty() ? QCoreApplication::applicationDirPath()
                                                          : config.programDirectory;
    // The directory is later joined to file and folder names by plain concatenation, so the slash
    // has to be there.
    if (!directory.endsWith(QLatin1Char('/')))
        directory += QLatin1Char('/');
    return directory;
}

home::UdpPictureChannel::Endpoints pictureEndpointsOf(const home::LinkConfig &config)
{
    home::UdpPictureChannel::Endpoints endpoints;
    endpoints.listenPort = config.pictureUdpPort;
    endpoints.replyAddress = config.replyAddress;
    endpoints.replyPort = config.replyUdpPort;
    return endpoints;
}

} // namespace

CClient *CClient::Instance()
{
    // Built at first use from the configuration stored by then. After DestroyInstance() the next
    // call builds a new link the same way.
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
    , m_programDirectory(programDirectoryOf(m_config))
    , m_clips(m_programDirectory)
    , m_dispatch(std::make_unique<home::InboundDispatch>(*this, m_programDirectory))
    , m_session(m_config, [this](const char *message, int length) { m_dispatch->Dispatch(message, length); })
    , m_pictures(pictureEndpointsOf(m_config), m_programDirectory)
    , m_alarmSound(m_programDirectory)
    , m_cameras(m_config.makeCameraClient)
{
    // The server expects the user table to be asked for right after the login.
    connect(&m_session, &home::Session::loggedIn, this, &CClient::RequestUsers);
    connect(&m_session, &home::Session::lost, this, &CClient::forgetServerState);
    connect(&m_session, &home::Session::connecting, &m_login, &home::LoginState::connecting);
    connect(&m_session, &home::Session::loggedIn, &m_login, &home::LoginState::loginSent);
    connect(&m_session, &home::Session::lost, &m_login, &home::LoginState::lost);
    connect(&m_house, &home::House::loginAnswered, &m_login, &home::LoginState::answered);
    connect(&m_pictures, &home::UdpPictureChannel::pictureCompleted, this, &CClient::pictureReceived);
    connect(&m_pictures, &home::UdpPictureChannel::showPictureRequested, this, &CClient::showPictureRequested);
    connect(&m_pictures, &home::UdpPictureChannel::hostFound, this, &CClient::showFoundHost);

    // Volume and port from the settings file; whether the server runs on
    // this computer; then a first attempt and one per interval.
    const home::AppSettings settings(m_config.settingsPath);
    m_alarmSound.setVolume(settings.volume());
    m_session.setServerPort(static_cast<quint16>(settings.port()));
    m_session.setLocalServerFlag(m_config.localServerFlag ? m_config.localServerFlag() : 0);
    m_session.start();

    m_alarmSound.openPlayer(m_config.openMediaPlayer);
}

CClient::~CClient()
{
    // The camera clients stop with the link; the connection is cut without
    // running the loss handling.
    m_cameras.closeAll();
    // Otherwise abort() could emit disconnected, which PrepareLogin() ties to DisConnectServer(),
    // and the loss handling would run on a link being destroyed.
    m_session.socket()->disconnect(this);
    m_session.abort();
}

quint16 CClient::udpPort() const
{
    // The port really bound: it differs from the configured one when that is 0 and the system
    // picks, and is 0 while the socket is unbound.
    return m_pictures.socket()->localPort();
}

void CClient::SetMainWindow(home::MainWindowHooks *hooks)
{
    // Null is replaced by m_noWindows, so the rest of the link can use m_hooks without a null
    // test.
    m_hooks = hooks ? hooks : &m_noWindows;
}

// ---- sending --------------------------------------------------------------------------

int CClient::Send(const char *bytes, int length)
{
    return m_session.send(bytes, length);
}

void CClient::RequestUsers()
{
    mirror().users.clear();
    emit m_house.usersReset();
    sendRequest(wire::RequestCode::UserTable);
}

void CClient::RequestZones()
{
    mirror().zones.clear();
    emit m_house.zonesReset();
    sendRequest(wire::RequestCode::ZoneTable);
}

void CClient::RequestDevices()
{
    mirror().devices.clear();
    emit m_house.devicesReset();
    sendRequest(wire::RequestCode::DeviceTable);
}

void CClient::RequestScenes()
{
    mirror().scenes.clear();
    emit m_house.scenesReset();
    sendRequest(wire::RequestCode::SceneTable);
}

void CClient::RequestTimers()
{
    mirror().timers.clear();
    emit m_house.timersReset();
    sendRequest(wire::RequestCode::TimerTable);
}

void CClient::RequestTerminals()
{
    mirror().terminals.clear();
    emit m_house.terminalsReset();
    sendRequest(wire::RequestCode::TerminalTable);
}

void CClient::RequestRooms()
{
    mirror().rooms.clear();
    emit m_house.roomsReset();
    sendRequest(wire::RequestCode::RoomTable);
}

int CClient::RequestMusic(int list)
{
    const int sent = Send(wire::makeRequest(wire::RequestCode::MusicList, list));
    return sent > 0 ? sent : list;
}

int CClient::CheckLogin(const QString &user, const QString &password) const
{
    const home::UserRecord *record = mirror().users.find(user);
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
    mirror().scenes.clear();
    mirror().devices.clear();
    mirror().timers.clear();
    mirror().zones.clear();
    mirror().terminals.clear();
    emit m_house.scenesReset();
    emit m_house.devicesReset();
    emit m_house.timersReset();
    emit m_house.zonesReset();
    emit m_house.terminalsReset();
    const int check = CheckLogin(userName(), password());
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
    // The pictures fetched during the last login go.
    EmptyDownloadedPictures();
    TieSocket();
}

void CClient::EmptyDownloadedPictures()
{
    QDir downloads(m_programDirectory + QLatin1String(home::kDownloadedPictureFolder));
    for (const QString &file : downloads.entryList(QDir::Files | QDir::Hidden | QDir::System))
        downloads.remove(file);
}

void CClient::TieSocket()
{
    // The socket reaches the session through the link's slots.
    QTcpSocket *socket = m_session.socket();
    connect(socket, &QTcpSocket::readyRead, this, &CClient::readFortunee, Qt::UniqueConnection);
    connect(socket, &QTcpSocket::connected, this, &CClient::ConnectedServer, Qt::UniqueConnection);
    connect(socket, &QTcpSocket::disconnected, this, &CClient::DisConnectServer, Qt::UniqueConnection);
}

void CClient::ConnectToServer()
{
    // A connection asked for (a new login, a new address) starts the count
    // of unreachable attempts again.
    m_login.startOver();
    m_session.connectToServer();
}

void CClient::ConnectedServer()
{
    m_session.handleConnected();
}

void CClient::DisConnectServer()
{
    // Only the server socket's loss counts (a direct call from the link's own
    // code passes no sender).
    if (sender() && sender() != m_session.socket())
        return;
    m_session.handleLoss();
}

void CClient::forgetServerState()
{
    mirror().clearOnConnectionLoss();
    for (auto reset : {&home::House::usersReset, &home::House::scenesReset, &home::House::devicesReset,
                       &home::House::timersReset, &home::House::zonesReset, &home::House::terminalsReset,
                       &home::House::musicReset})
        emit (m_house.*reset)();
}

void CClient::readFortunee()
{
    m_session.readAvailable();
}

// ---- datagrams ---------------------------------------------------------------------------

void CClient::ReadUdpSend()
{
    m_pictures.readPendingDatagrams();
}

void CClient::showFoundHost(const QString &host)
{
    emit m_house.hostFound(host);
}

// ---- pictures, arming, log -----------------------------------------------------------------

void CClient::RequestNextPicture()
{
    if (mirror().pendingPictures.isEmpty())
        return;
    Send(wire::makeAlarmPictureRequest(mirror().pendingPictures.first(), 0));
}

void CClient::FetchPictures(const QStringList &serverNames)
{
    QStringList &pending = mirror().pendingPictures;
    const bool wasIdle = pending.isEmpty();
    for (const QString &name : serverNames) {
        if (!pending.contains(name))
            pending.append(name);
    }
    // A transfer under way goes on with the queue by itself; asking again
    // for its first picture would restart it.
    if (wasIdle)
        RequestNextPicture();
}

void CClient::CancelPictureDownloads()
{
    mirror().pendingPictures.clear();
}

void CClient::SetGroupArmed(int group, int state)
{
    mirror().SetGroupArmed(group, state);
    emit m_house.zoneArmingChanged();
}

void CClient::WriteLog(const QString &text, int kind)
{
    // kind has to be a wire::LogKind value already, as the cast does not check it.
    Send(wire::makeLogRecord(m_operatorName, text, static_cast<wire::LogKind>(kind)));
}

// ---- cameras ---------------------------------------------------------------------------------

void CClient::OpenCamera(const QString &key, home::VideoSurface *view)
{
    m_cameras.open(key, mirror().terminals.find(key), serverAddress(), m_videoQuality, view);
}
