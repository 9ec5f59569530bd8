#pragma once
// CClient: the one link of the client to the home server, and the owner of
// everything the client knows about the server's state.
//
// It keeps a TCP connection to the server (logging in whenever it connects,
// trying again every few seconds while it is down, and cutting it when the
// server stops answering the heartbeat), frames the incoming bytes into
// messages for the inbound dispatch, sends what the windows build, holds the
// mirror of the server's tables, the login, the arming states and the camera
// clients, listens for the alarm pictures the server pushes over UDP and
// plays the alarm sound.
//
// The parts live apart: ServerConnection is the transport and framing,
// LinkState the connection state, wire/Messages.h builds the messages,
// UdpPictureChannel the datagram port and InboundDispatch the inbound side.
#include "link/CameraClient.h"
#include "link/InboundDispatch.h"
#include "link/LinkConfig.h"
#include "link/LinkState.h"
#include "link/MainWindowHooks.h"
#include "mirror/Mirror.h"
#include "wire/Messages.h"

#include <QMetaObject>
#include <QObject>
#include <QString>
#include <QTimer>

#include <map>
#include <memory>

class CPlayWidget;
class QTcpSocket;

namespace home {
class ServerConnection;
class UdpPictureChannel;
} // namespace home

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
    // are held back; otherwise what the socket's write returns. `flag` has no
    // effect.
    int Send(const char *bytes, int length, int flag = 1);
    template<wire::MessageLayout M>
    int Send(const M &message)
    {
        return Send(wire::bytesOf(message), wire::lengthOf(message), 1);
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
    // ties the socket's signals to the link (once, however often it is called).
    void PrepareLogin();
    // The login window drops the connection before a new login.
    void DropConnection();
    // After telling the server to stop: nothing more is sent and the heartbeat
    // rests until the server's socket reports its end.
    void MarkNotConnected() { m_state.markLost(); }

    // Asks for the first chunk of the first pending picture, if any.
    void RequestNextPicture();
    // Every defence zone of arming group `group` takes the armed byte `state`.
    void SetGroupArmed(int group, int state);
    // Plays `file` (relative to the program directory) once as the alarm.
    void PlayAlarmSound(const QString &file);
    // Sends an event log entry with the operator name.
    void WriteLog(const QString &text, int kind);

    // Starts or restarts the camera client of IP camera terminal `key` into `view`.
    void OpenCamera(const QString &key, CPlayWidget *view);
    void StopCamera(const QString &key);
    // A pan/tilt/zoom command; false when there is no client for `key`.
    bool CameraCommand(const QString &key, int command, int value);

    // The main window's 20-second tick: asks for the heartbeat, or cuts the
    // connection when the last request went unanswered.
    void HeartbeatTick();
    // One host discovery request through the datagram port.
    void BroadcastDiscovery();

    // ---- state --------------------------------------------------------------------------
    home::Mirror &mirror() { return m_mirror; }
    const home::Mirror &mirror() const { return m_mirror; }
    home::InboundDispatch &dispatch() { return *m_dispatch; }

    bool isConnected() const { return m_state.isConnected(); }
    int writeState() const { return m_state.writeState(); }
    bool heartbeatAnswered() const { return m_state.heartbeatAnswered(); }
    void SetHeartbeatAnswered(bool answered) { m_state.setHeartbeatAnswered(answered); }

    const QString &userName() const { return m_userName; }
    void SetUserName(const QString &name) { m_userName = name; }
    const QString &password() const { return m_password; }
    void SetPassword(const QString &password) { m_password = password; }
    const QString &serverAddress() const { return m_serverAddress; }
    void SetServerAddress(const QString &address) { m_serverAddress = address; }
    quint16 serverPort() const { return m_serverPort; }
    void SetServerPort(quint16 port);

    int videoQuality() const { return m_videoQuality; }
    void SetVideoQuality(int quality) { m_videoQuality = quality; }
    int volume() const { return m_volume; }
    void SetVolume(int volume) { m_volume = volume; }
    const QString &operatorName() const { return m_operatorName; }
    void SetOperatorName(const QString &name) { m_operatorName = name; }
    int localServerFlag() const { return m_localServerFlag; }
    // The program's folder, with a trailing "/".
    const QString &programDirectory() const { return m_programDirectory; }
    home::MediaPlayerPort *player() const { return m_player; }

    // The last SystemSettings message, whole; its lock-screen fields are the
    // client's own values.
    const wire::SystemSettings &settingsCopy() const { return m_mirror.settingsCopy; }
    void SetLockScreen(bool on, int seconds);
    // The two server texts of the last SystemSettings message.
    const QString &settingsText1() const { return m_mirror.settingsText1; }
    const QString &settingsText2() const { return m_mirror.settingsText2; }

    // The window layer; the default finds no window.
    void SetMainWindow(home::MainWindowHooks *hooks);
    home::MainWindowHooks &mainWindow() const { return *m_hooks; }

    QTcpSocket *tcpSocket() const;
    quint16 udpPort() const;
    const QTimer &reconnectTimer() const { return m_reconnectTimer; }
    home::CameraClient *cameraClient(const QString &key) const;

public slots:
    void ConnectToServer();
    void ConnectedServer();
    void DisConnectServer();
    void readFortunee();
    void ReadUdpSend();

signals:
    // A picture pushed over UDP is complete (path of the file).
    void pictureReceived(const QString &path);
    // The server asks to show a picture and bring its window to the front.
    void showPictureRequested(const QString &path);

private:
    explicit CClient(const home::LinkConfig &config);

    void sendRequest(wire::RequestCode subcode);
    void armReconnect();
    void disarmReconnect();

    home::LinkConfig m_config;
    QTimer m_reconnectTimer;
    QMetaObject::Connection m_reconnectConnection;
    home::Mirror m_mirror;
    int m_videoQuality = 0;
    std::map<QString, std::unique_ptr<home::CameraClient>> m_cameras;
    QString m_userName;
    QString m_password;
    home::UdpPictureChannel *m_udp = nullptr;
    int m_localServerFlag = 0;
    int m_volume = 50;
    home::ServerConnection *m_connection = nullptr;
    home::MediaPlayerPort *m_player = nullptr;
    QString m_serverAddress;
    quint16 m_serverPort = 0;
    home::LinkState m_state;
    QString m_programDirectory;
    QString m_operatorName;
    home::MainWindowHooks m_noWindows;
    home::MainWindowHooks *m_hooks = &m_noWindows;
    std::unique_ptr<home::InboundDispatch> m_dispatch;
};
