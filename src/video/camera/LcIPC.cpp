#include "LcIPC.h"

#include "CameraRequests.h"
#include "CameraTrace.h"
#include "H264Decoder.h"
#include "PlayWidget.h"
#include "runtime/Logging.h"

#include <QCoreApplication>
#include <QTcpSocket>

namespace {
// Status texts shown as they are, without translation.
const char *const kUnsupportedCamera = "Do not support this kind of camera!";
const char *const kLoggingIn = "Connected,Loging...";
} // namespace

CLcIPC::CLcIPC(QObject *parent)
    : CLcIPC(lcipc::CameraSettings::Load(), parent)
{
}

CLcIPC::CLcIPC(const lcipc::CameraSettings &settings, QObject *parent)
    : QObject(parent)
    , m_replyBuffer(std::make_unique_for_overwrite<char[]>(kReplyBufferSize))
    , m_user(settings.user)
    , m_password(settings.password)
    , m_expectedFtpUserEntry(settings.ExpectedFtpUserEntry())
    , m_deframer([this](const uint8_t *packet, int length) { m_collector.HandlePacket(packet, length); },
                 [this] { m_collector.ForgetTimestamp(); })
    , m_collector([this](const uint8_t *frame, int size) { HandOverFrame(frame, size); })
{
    m_retryTimer.setInterval(kRetryIntervalMs);
    connect(&m_retryTimer, &QTimer::timeout, this, &CLcIPC::ConnectToVideo);
}

CLcIPC::~CLcIPC()
{
    StopVideo();
    // Delete the sockets now, while every member they could signal to is alive.
    for (QTcpSocket *socket : {m_controlSocket, m_identifySocket, m_displaySocket, m_streamSocket}) {
        if (socket) {
            socket->disconnect(this);
            delete socket;
        }
    }
}

void CLcIPC::SetRetryInterval(int milliseconds)
{
    m_retryTimer.setInterval(milliseconds);
}

bool CLcIPC::StartVideo(int streamSelector, CPlayWidget *view)
{
    StopVideo();

    m_view = view;
    m_reachability.Started();
    // The texts of the camera shown before go; the view shows
    // "Connecting..." for this one.
    if (m_view)
        m_view->HideTip();
    ReportState();
    if (m_view) {
        // Let the text appear before the connection attempt. User input
        // waits, so nothing can close the window under this call.
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
    if (m_view)
        m_view->SetReverse(m_reverse);

    m_retryTimer.start();
    m_streamSelector = streamSelector;
    m_step = NotConnected;
    m_replyText.Clear();
    ResetStream();
    ConnectToVideo();

    // Receiving only: the frames go to the tap, nothing is decoded.
    if (!m_view)
        return true;
    if (!m_decoder)
        m_decoder = std::make_unique<CH264Decoder>();
    if (!m_decoder->Init())
        return false;
    return m_view->Setup(kFrameRate, kRingSlots);
}

void CLcIPC::StopVideo()
{
    m_retryTimer.stop();
    m_reachability.Stopped();
    ReportState();
    // A connection still being set up is dropped as well, or a camera that
    // answers late would start playing into a view that now shows another.
    if (!m_running) {
        if (m_controlSocket && m_controlSocket->state() != QAbstractSocket::UnconnectedState)
            m_controlSocket->abort();
        return;
    }
    m_running = false;
    for (QTcpSocket *socket : {m_controlSocket, m_identifySocket, m_displaySocket, m_streamSocket}) {
        if (socket)
            socket->abort();
    }
    if (m_decoder)
        m_decoder->Release();
    if (m_view)
        m_view->Release();
}

void CLcIPC::SetReverse(bool reverse)
{
    m_reverse = reverse;
    if (m_view)
        m_view->SetReverse(reverse);
}

void CLcIPC::ConnectToVideo()
{
    if (m_step != NotConnected)
        return;
    // An attempt still waiting for the camera is given up by this one.
    m_reachability.AttemptBegins();
    ReportState();
    OpenSocket(m_controlSocket);
}

void CLcIPC::OpenSocket(QTcpSocket *&socket)
{
    if (!socket) {
        socket = new QTcpSocket(this);
        // Qt never buffers more than one reply buffer's worth from a camera.
        socket->setReadBufferSize(kReplyBufferSize);
        connect(socket, &QTcpSocket::readyRead, this, &CLcIPC::readDateSock);
        connect(socket, &QTcpSocket::connected, this, &CLcIPC::ConnectedVideo);
        connect(socket, &QTcpSocket::disconnected, this, &CLcIPC::DisConnectVideo);
        connect(socket, &QTcpSocket::errorOccurred, this, &CLcIPC::onError);
    }
    socket->abort();
    socket->connectToHost(m_host, m_port, QIODevice::ReadWrite);
}

void CLcIPC::ConnectedVideo()
{
    auto *socket = qobject_cast<QTcpSocket *>(sender());
    if (!socket)
        return;
    // A connection opened for a step the handshake has already left (a
    // camera that answered on an older connection first) sends nothing: its
    // request would come out of turn, a second live stream request even.
    if (socket != SocketOfStep(m_step == NotConnected ? LoginCheck : m_step))
        return;
    if (m_step == NotConnected) {
        m_step = LoginCheck;
        m_reachability.Answered();
        ReportState();
    }
    m_running = true;
    ShowTip(QString::fromLatin1(kLoggingIn));

    switch (m_step) {
    case LoginCheck:
        m_login.user = m_user;
        m_login.password = m_password;
        m_login.host = m_host;
        m_login.port = m_port;
        m_login.base64 = lcipc::BasicCredentials(m_user, m_password);
        SendRequest(socket, lcipc::FtpAttributesRequest(m_login.host, m_login.base64));
        break;
    case Identify:
        SendRequest(socket, lcipc::IdentifyRequest(m_login.host, m_login.base64));
        break;
    case DisplayAttributes:
        SendRequest(socket, lcipc::DisplayAttributesRequest(m_login.host, m_login.base64));
        break;
    case Streaming:
        SendRequest(socket, lcipc::LiveStreamRequest(m_login.host, quint16(m_login.port), m_streamSelector,
                                                     m_login.user, m_login.password));
        if (m_view)
            m_view->HideTip();
        break;
    default:
        break;
    }
}

QTcpSocket *CLcIPC::SocketOfStep(int step) const
{
    switch (step) {
    case LoginCheck:
        return m_controlSocket;
    case Identify:
        return m_identifySocket;
    case DisplayAttributes:
        return m_displaySocket;
    case Streaming:
        return m_streamSocket;
    default:
        return nullptr;
    }
}

void CLcIPC::SendRequest(QTcpSocket *socket, const QString &request)
{
    lcipc::Trace(lcipc::MaskCredentials(request).toLatin1());
    socket->write(request.toLatin1());
}

void CLcIPC::readDateSock()
{
    auto *socket = qobject_cast<QTcpSocket *>(sender());
    if (!socket)
        return;
    while (socket->bytesAvailable() > 0) {
        const qint64 count = socket->read(m_replyBuffer.get(), kReplyBufferSize - 1);
        if (count <= 0)
            break;
        m_replyBuffer[count] = '\0';
        HandleReply(m_replyBuffer.get(), int(count), socket);
    }
}

void CLcIPC::HandleReply(const char *bytes, int count, QTcpSocket *socket)
{
    // Replies are read as text up to the first zero byte of each read.
    switch (m_step) {
    case LoginCheck: {
        // The answer may come in pieces; look at all of it so far.
        const QByteArrayView answer = m_replyText.Append(bytes, count);
        if (!answer.contains("ft_username")) {
            ShowTip(tr("Username or password is not correct!"));
            return;
        }
        if (!answer.contains(m_expectedFtpUserEntry)) {
            ShowTip(QString::fromLatin1(kUnsupportedCamera));
            return;
        }
        m_step = Identify;
        m_replyText.Clear();
        OpenSocket(m_identifySocket);
        break;
    }
    case Identify:
        if (!m_replyText.Append(bytes, count).contains("OK")) {
            lcipc::Trace("~identify reply without OK, waiting");
            return;
        }
        m_step = DisplayAttributes;
        m_replyText.Clear();
        OpenSocket(m_displaySocket);
        break;
    case DisplayAttributes:
        // Any reply will do, even an error page.
        m_step = Streaming;
        if (m_displaySocket)
            m_displaySocket->disconnectFromHost();
        OpenSocket(m_streamSocket);
        break;
    case Streaming:
        // Only the stream connection carries packets; a late reply on an
        // older connection must not be spliced into the stream.
        if (socket == m_streamSocket)
            PushStream(bytes, count);
        else
            lcipc::Trace("~%d bytes on an older connection dropped", count);
        break;
    default:
        break;
    }
}

void CLcIPC::PushStream(const char *bytes, int count)
{
    m_deframer.PushStream(bytes, count);
}

void CLcIPC::HandOverFrame(const uint8_t *frame, int size)
{
    if (m_frameTap)
        m_frameTap(frame, size, m_collector.FrameTimestamp());
    if (!m_view) {
        // A client that only receives plays as soon as frames come.
        if (m_running) {
            m_reachability.PictureShown();
            ReportState();
        }
        return;
    }
    if (!m_decoder)
        return;
    uint16_t *slot = m_view->AcquireSlot();
    if (!slot)
        return;
    // Decoded straight at the size the view shows it, when it can be.
    if (m_decoder->Decode(frame, size, slot, m_view->Fit())) {
        m_view->SetPictureSize(m_decoder->PictureWidth(), m_decoder->PictureHeight(), m_decoder->Output());
        m_decodeFailures = 0;
        m_reachability.PictureShown();
        ReportState();
        return;
    }
    // The slot keeps nothing worth showing.
    m_view->ReturnSlot();
    const bool tooLarge = qint64(m_decoder->PictureWidth()) * m_decoder->PictureHeight()
                          > CH264Decoder::MaxPicturePixels;
    if (!tooLarge)
        ++m_decodeFailures;
    if (!m_decoder->IsInitialised() || m_decodeFailures >= m_decodeFailureLimit)
        RestartAfterDecoderError();
}

void CLcIPC::RestartAfterDecoderError()
{
    lcipc::Trace("ERR: Decoder failed, restarting the camera!");
    StartVideo(m_streamSelector, m_view);
}

void CLcIPC::ResetStream()
{
    m_deframer.Reset();
    m_collector.Reset();
    m_decodeFailures = 0;
}

void CLcIPC::onError(QAbstractSocket::SocketError)
{
    auto *socket = qobject_cast<QTcpSocket *>(sender());
    // The camera refused, or could not be found or routed to: this attempt
    // of the retry rule failed.
    if (socket && socket == m_controlSocket && m_step == NotConnected) {
        m_reachability.AttemptFailed();
        ReportState();
    }
    if (!m_running)
        return;
    if (socket)
        socket->abort();
}

void CLcIPC::DisConnectVideo()
{
}

bool CLcIPC::PtzControl(quint16 command, int)
{
    if (!m_running)
        return false;
    if (m_reverse)
        command = lcipc::PtzMirrored(command);

    QTcpSocket socket;
    socket.connectToHost(m_host, m_port);
    const QString request = lcipc::PtzRequest(command, m_login.host, m_login.base64);
    // The camera's answer is not read: a command either gets through within
    // the waits or is lost, like a key press on a remote.
    if (socket.waitForConnected(kPtzWaitMs) && !request.isEmpty()) {
        lcipc::Trace(lcipc::MaskCredentials(request).toLatin1());
        socket.write(request.toLatin1());
        socket.waitForBytesWritten(kPtzWaitMs);
    }
    socket.abort();
    return true;
}

void CLcIPC::ShowTip(const QString &text)
{
    if (m_view)
        m_view->ShowTip(text);
}

void CLcIPC::ReportState()
{
    const CameraState state = m_reachability.State();
    if (state == m_reportedState)
        return;
    m_reportedState = state;
    // The address the client dials; never its login.
    const QString address = QStringLiteral("%1:%2").arg(m_host).arg(m_port);
    if (state == CameraState::Unreachable) {
        qCInfo(home::lcCamera).nospace() << "camera " << qUtf8Printable(address) << " unreachable after "
                                         << m_reachability.FailedAttempts() << " failed attempts, still trying";
    } else {
        qCInfo(home::lcCamera).nospace() << "camera " << qUtf8Printable(address) << ' ' << cameraStateName(state);
    }
    if (m_view)
        m_view->SetCameraState(state);
    emit stateChanged(state);
}
