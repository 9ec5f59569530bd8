#pragma once
// Network client of one HiSilicon hi3510 IP camera: logs in through the
// camera's CGI interface, checks that the camera is of the supported kind,
// plays its live stream (RTP interleaved on an HTTP connection) into a
// CPlayWidget and sends pan/tilt/zoom commands. Everything runs on the GUI
// thread, driven by the signals of its sockets and its retry timer. It tells
// the view, and whoever listens to stateChanged, whether it is connecting,
// cannot reach its camera (see CameraReachability), is logging in or plays.
#include "CameraReachability.h"
#include "CameraRequests.h"
#include "CameraSettings.h"
#include "CameraState.h"
#include "FrameCollector.h"
#include "PlayWidget.h"
#include "StreamDeframer.h"

#include <QAbstractSocket>
#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>

#include <cstdint>
#include <functional>
#include <memory>

class CH264Decoder;
class QTcpSocket;

class CLcIPC : public QObject
{
    Q_OBJECT
public:
    static constexpr int kReplyBufferSize = 100000;
    static constexpr int kRetryIntervalMs = 5000;
    static constexpr int kPtzWaitMs = 500;
    static constexpr int kFrameRate = 25;
    static constexpr int kRingSlots = 12;
    // Frames in a row that fail to decode before the camera is restarted
    // (ten seconds of video at the usual frame rate).
    static constexpr int kDecodeFailureLimit = 250;

    // Handshake steps.
    enum Step { NotConnected = 0, LoginCheck = 1, Identify = 2, DisplayAttributes = 3, Streaming = 4 };

    // Takes the default user, password and expected FTP user from the
    // settings file.
    explicit CLcIPC(QObject *parent = nullptr);
    explicit CLcIPC(const lcipc::CameraSettings &settings, QObject *parent = nullptr);
    ~CLcIPC() override;

    // Stops, then connects again and plays into `view` (not owned). A
    // selector of 1 asks for the main stream, anything else the sub-stream.
    // False when the decoder cannot be set up; the connection goes on anyway.
    // Without a view the stream is only received: no decoder is made, the
    // frames reach the frame tap alone, and the client plays (State) once
    // the first frame came.
    bool StartVideo(int streamSelector, CPlayWidget *view);
    // Stops the retry timer and, once connected, drops every connection and
    // releases the decoder and the view.
    void StopVideo();
    // Sends one pan/tilt/zoom command (codes in lcipc::PtzCode); blocks for
    // up to two waits of kPtzWaitMs. False when the client is not running.
    // `value` is not used.
    bool PtzControl(quint16 command, int value = 0);
    // The camera hangs upside down: the view turns the picture and the
    // left/right and up/down commands swap.
    void SetReverse(bool reverse);

    // Bytes read from the stream connection.
    void PushStream(const char *bytes, int count);

    // Camera address and login, set before StartVideo.
    void SetHost(const QString &host) { m_host = host; }
    void SetPort(quint16 port) { m_port = port; }
    void SetUser(const QString &user) { m_user = user; }
    void SetPassword(const QString &password) { m_password = password; }
    QString Host() const { return m_host; }
    quint16 Port() const { return m_port; }
    QString User() const { return m_user; }
    bool Reverse() const { return m_reverse; }

    int Step() const { return m_step; }
    bool IsRunning() const { return m_running; }
    CameraState State() const { return m_reachability.State(); }
    // Connection attempts that failed in a row since the start.
    int FailedAttempts() const { return m_reachability.FailedAttempts(); }
    int StreamSelector() const { return m_streamSelector; }
    CPlayWidget *View() const { return m_view; }

    // Interval of the reconnection attempts while not connected.
    void SetRetryInterval(int milliseconds);
    // Failed frames in a row before a restart.
    void SetDecodeFailureLimit(int frames) { m_decodeFailureLimit = frames; }

    // Every complete frame as it arrives: its Annex B bytes (valid during
    // the call only) and its 90 kHz RTP timestamp, before and whether or not
    // a view shows it. The tap must not stop or restart this client from
    // within the call (defer that to the event loop).
    using FrameTap = std::function<void(const uint8_t *frame, int size, uint32_t rtpTimestamp)>;
    void SetFrameTap(FrameTap tap) { m_frameTap = std::move(tap); }

signals:
    void stateChanged(CameraState state);

private slots:
    void ConnectToVideo();
    void ConnectedVideo();
    void readDateSock();
    void onError(QAbstractSocket::SocketError error);
    void DisConnectVideo();

private:
    struct LoginCredentials
    {
        QString user;
        QString password;
        QString host;
        QByteArray base64; // "user:password" for the Basic authorization
        int port = 0;
    };

    void HandleReply(const char *bytes, int count, QTcpSocket *socket);
    // Creates `socket` on first use, then (re)connects it to the camera.
    void OpenSocket(QTcpSocket *&socket);
    // The connection that handshake step `step` talks on.
    QTcpSocket *SocketOfStep(int step) const;
    void SendRequest(QTcpSocket *socket, const QString &request);
    void ShowTip(const QString &text);
    // Hands a change of State() on to the view, the log and stateChanged.
    void ReportState();
    void HandOverFrame(const uint8_t *frame, int size);
    void RestartAfterDecoderError();
    // Forgets any partly received packet or frame: a new stream begins.
    void ResetStream();

    int m_streamSelector = 0;
    std::unique_ptr<char[]> m_replyBuffer;
    int m_step = NotConnected;
    bool m_running = false;
    QString m_host = QStringLiteral("192.168.1.19");
    quint16 m_port = 3000;
    QString m_user;
    QString m_password;
    bool m_reverse = false;
    QPointer<CPlayWidget> m_view;
    std::unique_ptr<CH264Decoder> m_decoder;
    QTcpSocket *m_controlSocket = nullptr;
    QTcpSocket *m_identifySocket = nullptr;
    QTcpSocket *m_displaySocket = nullptr;
    QTcpSocket *m_streamSocket = nullptr;
    QTimer m_retryTimer;
    LoginCredentials m_login;
    QByteArray m_expectedFtpUserEntry;
    CStreamDeframer m_deframer;
    CFrameCollector m_collector;
    FrameTap m_frameTap;
    int m_decodeFailures = 0;
    int m_decodeFailureLimit = kDecodeFailureLimit;
    // The answer of the current handshake step, over all its reads.
    lcipc::ReplyText m_replyText;
    lcipc::CameraReachability m_reachability;
    CameraState m_reportedState = CameraState::Stopped;
};
