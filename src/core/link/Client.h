#pragma once
// CClient: the one link of the client to the home server, as the windows see
// it. It holds the mirror of the server's tables and the inbound dispatch
// that keeps the mirror up to date, and leaves each other duty to a part of
// its own:
//  - Session: the TCP connection, the login on every connection, the
//    heartbeat and the attempts to connect again;
//  - UdpPictureChannel: the datagram port of pushed alarm pictures and of
//    the host discovery;
//  - CameraRegistry: the camera clients, one per IP camera;
//  - AlarmSound: the media player, its volume and the alarm sound;
//  - SettingsCopy: the server's system settings with the local lock-screen
//    values.
// Its methods and slots keep the names the windows have always used and
// hand each call on to the part concerned. What needs more than one part (a
// lost connection empties the mirror and refreshes the window on top) is
// done here.
#include "link/AlarmSound.h"
#include "link/CameraClient.h"
#include "link/CameraRegistry.h"
#include "link/InboundDispatch.h"
#include "link/LinkConfig.h"
#include "link/LoginState.h"
#include "link/MainWindowHooks.h"
#include "link/Session.h"
#include "link/SettingsCopy.h"
#include "link/UdpPictureChannel.h"
#include "clips/AlarmClips.h"
#include "mirror/House.h"
#include "mirror/Mirror.h"
#include "wire/Messages.h"

#include <QObject>
#include <QString>
#include <QTimer>

#include <memory>

class QTcpSocket;

class CClient : public QObject
{
    Q_OBJECT
public:
    // Results of CheckLogin.
    enum LoginCheck {
        NoSuchUser = 0,
        WrongPassword = 1,
        UserDisabled = 2,
        AdvancedUser = 3,
        OrdinaryUser = 13,
    };

    // The link, made on the first call with the configuration set before.
    static CClient *Instance();
    // Ends the link (the main window's destruction): the connection is cut
    // and the camera clients go with it. The next Instance() makes a new one.
    static void DestroyInstance();
    // Takes effect at the next construction of the link.
    static void SetInstanceConfig(const home::LinkConfig &config);

    ~CClient() override;

    // ---- sending ---------------------------------------------------------------------
    // Sends `length` bytes of a built message (`length` <= 0: up to the first
    // zero byte). 0 when not connected; `length` without sending while sends
    // are held back; otherwise what the socket's write returns.
    int Send(const char *bytes, int length);
    template<wire::MessageLayout M>
    int Send(const M &message)
    {
        return Send(wire::bytesOf(message), wire::lengthOf(message));
    }

    // Each empties its table of the mirror, then asks the server for it again
    // (the table is emptied also when nothing can be sent).
    void RequestUsers();
    void RequestZones();
    void RequestDevices();
    void RequestScenes();
    void RequestTimers();
    void RequestTerminals();
    void RequestRooms();
    // Asks for one music list; returns `list` when nothing could be sent.
    int RequestMusic(int list);

    // The login check against the user table (LoginCheck values).
    int CheckLogin(const QString &user, const QString &password) const;
    // After the logged-in user's record arrived: empties the scene, device,
    // timer, zone and terminal tables and, for a user who passes the check,
    // asks for devices, scenes, zones, timers, terminals and rooms.
    void ReloadTables();

    // Before a connection attempt: empties the downloaded pictures folder and
    // ties the socket's signals to the link.
    void PrepareLogin();
    // The pictures fetched from the server (the "clientalarm" folder) go.
    void EmptyDownloadedPictures();
    // Ties the socket's signals to the link (once, however often it is called).
    void TieSocket();
    // The login window drops the connection before a new login.
    void DropConnection() { m_session.drop(); }
    // After telling the server to stop: nothing more is sent and the heartbeat
    // rests until the server's socket reports its end.
    void MarkNotConnected() { m_session.markNotConnected(); }

    // Asks for the first chunk of the first pending picture, if any.
    void RequestNextPicture();
    // Queues alarm pictures to fetch (their names in the server's folder,
    // "alarm/<file>"); names already queued are left where they are. The
    // download starts when nothing was under way and goes on by itself, one
    // picture after the other, as each completes.
    void FetchPictures(const QStringList &serverNames);
    // Forgets the pictures not fetched yet.
    void CancelPictureDownloads();
    // Every defence zone of arming group `group` takes the armed byte `state`.
    void SetGroupArmed(int group, int state);
    // Plays `file` (relative to the program directory) once as the alarm.
    void PlayAlarmSound(const QString &file) { m_alarmSound.play(file); }
    // Sends an event log entry with the operator name.
    void WriteLog(const QString &text, int kind);

    // Starts or restarts the camera client of IP camera terminal `key` into `view`.
    void OpenCamera(const QString &key, home::VideoSurface *view);
    void StopCamera(const QString &key) { m_cameras.stop(key); }
    // A pan/tilt/zoom command; false when there is no client for `key`.
    bool CameraCommand(const QString &key, int command, int value)
    {
        return m_cameras.command(key, command, value);
    }

    // The main window's 20-second tick: asks for the heartbeat, or cuts the
    // connection when the last request went unanswered.
    void HeartbeatTick() { m_session.heartbeatTick(); }
    // One host discovery request through the datagram port.
    void BroadcastDiscovery() { m_pictures.broadcastDiscovery(); }

    // ---- state --------------------------------------------------------------------------
    // The house: its tables and the announcements of every change and news.
    home::House &house() { return m_house; }
    const home::House &house() const { return m_house; }
    // The alarm clips recorded from the zones' cameras, in the program's
    // clips folder.
    home::AlarmClips &clips() { return m_clips; }
    const home::AlarmClips &clips() const { return m_clips; }
    home::Mirror &mirror() { return m_house.tables(); }
    const home::Mirror &mirror() const { return m_house.tables(); }
    home::InboundDispatch &dispatch() { return *m_dispatch; }

    bool isConnected() const { return m_session.isConnected(); }
    // Where the login stands: connecting, logging in, logged in or refused.
    const home::LoginState &loginState() const { return m_login; }
    int writeState() const { return m_session.writeState(); }
    bool heartbeatAnswered() const { return m_session.heartbeatAnswered(); }
    void SetHeartbeatAnswered(bool answered) { m_session.setHeartbeatAnswered(answered); }

    const QString &userName() const { return m_session.userName(); }
    void SetUserName(const QString &name) { m_session.setUserName(name); }
    const QString &password() const { return m_session.password(); }
    void SetPassword(const QString &password) { m_session.setPassword(password); }
    const QString &serverAddress() const { return m_session.serverAddress(); }
    void SetServerAddress(const QString &address) { m_session.setServerAddress(address); }
    quint16 serverPort() const { return m_session.serverPort(); }
    void SetServerPort(quint16 port) { m_session.setServerPort(port); }

    int videoQuality() const { return m_videoQuality; }
    void SetVideoQuality(int quality) { m_videoQuality = quality; }
    int volume() const { return m_alarmSound.volume(); }
    void SetVolume(int volume) { m_alarmSound.setVolume(volume); }
    const QString &operatorName() const { return m_operatorName; }
    void SetOperatorName(const QString &name) { m_operatorName = name; }
    int localServerFlag() const { return m_session.localServerFlag(); }
    // The program's folder, with a trailing "/".
    const QString &programDirectory() const { return m_programDirectory; }
    home::MediaPlayerPort *player() const { return m_alarmSound.player(); }

    // The server's last system settings; their lock-screen values are the
    // client's own.
    const home::ServerSettings &settingsCopy() const { return m_settings.settings(); }
    void SetLockScreen(bool on, int seconds) { m_settings.setLockScreen(on, seconds); }
    int idleHomeSeconds() const { return m_settings.idleHomeSeconds(); }
    void SetIdleHome(int seconds) { m_settings.setIdleHomeSeconds(seconds); }
    // Where the dispatch stores the server's SystemSettings messages.
    home::SettingsCopy &systemSettings() { return m_settings; }

    // The window layer; the default finds no window.
    void SetMainWindow(home::MainWindowHooks *hooks);
    home::MainWindowHooks &mainWindow() const { return *m_hooks; }

    QTcpSocket *tcpSocket() const { return m_session.socket(); }
    quint16 udpPort() const;
    const QTimer &reconnectTimer() const { return m_session.reconnectTimer(); }
    home::CameraClient *cameraClient(const QString &key) const { return m_cameras.client(key); }

public slots:
    void ConnectToServer();
    void ConnectedServer();
    void DisConnectServer();
    void readFortunee();
    // Reads the waiting datagrams now; the channel also reads on every arrival.
    void ReadUdpSend();

signals:
    // A picture pushed over UDP is complete (path of the file).
    void pictureReceived(const QString &path);
    // The server asks to show a picture and bring its window to the front.
    void showPictureRequested(const QString &path);

private:
    explicit CClient(const home::LinkConfig &config);

    void sendRequest(wire::RequestCode subcode) { m_session.sendRequest(subcode); }
    // The parts of the loss handling beyond the session: the mirror and the window on top.
    void forgetServerState();
    // A home server answered the discovery: the settings window lists it when on top.
    void showFoundHost(const QString &host);

    home::LinkConfig m_config;
    // The program's folder, with a trailing "/".
    QString m_programDirectory;
    home::House m_house;
    home::AlarmClips m_clips;
    home::LoginState m_login;
    home::SettingsCopy m_settings;
    home::MainWindowHooks m_noWindows;
    home::MainWindowHooks *m_hooks = &m_noWindows;
    std::unique_ptr<home::InboundDispatch> m_dispatch;
    home::Session m_session;
    home::UdpPictureChannel m_pictures;
    home::AlarmSound m_alarmSound;
    home::CameraRegistry m_cameras;
    int m_videoQuality = 0;
    QString m_operatorName;
};
