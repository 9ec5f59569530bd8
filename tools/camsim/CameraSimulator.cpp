#include "CameraSimulator.h"

#include "RtpPacketizer.h"

#include <QRandomGenerator>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <QUrlQuery>
#include <cstdio>

namespace camsim {

namespace {

// A request header block larger than this is not a camera client.
constexpr qsizetype kMaxRequestBytes = 16 * 1024;
// When the client reads slower than the camera films, frames are dropped
// until the next key frame instead of piling up here.
constexpr qint64 kMaxBacklogBytes = 4 * 1024 * 1024;

// A slow camera writes a few bytes every kDripIntervalMs: odd-sized pieces,
// far enough apart that a client reads them one by one, so that no word of
// an answer arrives whole by luck.
constexpr int kDripIntervalMs = 12;
constexpr int kAnswerDripBytes = 7;
constexpr int kStreamDripBytes = 4093;
// A slow stream drops frames sooner: a trickle cannot catch up.
constexpr qint64 kMaxSlowBacklogBytes = 256 * 1024;
// The largest packet and frame the camera client takes; hostile streams
// claim or send more.
constexpr uint32_t kClientBufferBytes = 2764800;
constexpr int kHugeFrameBytes = int(kClientBufferBytes) + 64 * 1024;
// A packet length the client accepts though far fewer bytes follow: it
// swallows that much of what comes next (a few frames of the pattern).
constexpr uint32_t kLyingLength = 64 * 1024;

constexpr struct
{
    Hostility hostility;
    const char *name;
} kHostilityNames[] = {
    {Hostility::None, "none"},
    {Hostility::Garbage, "garbage"},
    {Hostility::HugeLength, "huge-length"},
    {Hostility::HugeFrame, "huge-frame"},
    {Hostility::Noise, "noise"},
    {Hostility::Slow, "slow"},
    {Hostility::Silent, "silent"},
};

struct Request
{
    QString target;
    QMap<QByteArray, QByteArray> headers; // names in lower case
};

QByteArray HttpReply(const QByteArray &status, const QByteArray &body)
{
    return "HTTP/1.1 " + status + "\r\n"
           "Server: Hipcam\r\n"
           "Cache-Control: no-cache\r\n"
           "Content-Type: text/html\r\n"
           "Connection: keep-alive\r\n"
           "Content-Length: " + QByteArray::number(body.size()) + "\r\n"
           "\r\n" + body;
}

QByteArray Unauthorized()
{
    return HttpReply("401 Unauthorized", "<html><body>401 Unauthorized</body></html>\r\n");
}

// A channel header claiming `length` bytes, without its payload.
QByteArray ChannelHeaderClaiming(uint32_t length)
{
    QByteArray header(8, '\0');
    header[0] = '$';
    header[4] = char(length >> 24);
    header[5] = char(length >> 16);
    header[6] = char(length >> 8);
    header[7] = char(length);
    return header;
}

} // namespace

QString HostilityName(Hostility hostility)
{
    for (const auto &entry : kHostilityNames) {
        if (entry.hostility == hostility)
            return QString::fromLatin1(entry.name);
    }
    return {};
}

bool ParseHostility(const QString &name, Hostility *hostility)
{
    for (const auto &entry : kHostilityNames) {
        if (name == QLatin1String(entry.name)) {
            *hostility = entry.hostility;
            return true;
        }
    }
    return false;
}

// One client connection: CGI requests one after another, or one live stream.
class CameraSimulator::Connection : public QObject
{
public:
    Connection(CameraSimulator *camera, QTcpSocket *socket)
        : QObject(socket)
        , m_camera(camera)
        , m_socket(socket)
        , m_packetizer(camera->m_options.maxPayload)
        , m_garbageSource(20240611)
    {
        connect(socket, &QTcpSocket::readyRead, this, [this] { OnReadyRead(); });
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        if (camera->NextConnectionHostile()) {
            m_slow = Options().hostile == Hostility::Slow;
            m_silent = Options().hostile == Hostility::Silent;
            m_camera->Log(QStringLiteral("hostile %1 connection").arg(HostilityName(Options().hostile)));
            if (m_slow)
                socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
        }
    }

private:
    const SimulatorOptions &Options() const { return m_camera->m_options; }

    void OnReadyRead()
    {
        if (m_silent) {
            m_socket->readAll(); // heard, never answered
            return;
        }
        if (m_streaming) {
            m_socket->readAll(); // nothing more is expected on a stream
            return;
        }
        m_input += m_socket->readAll();
        for (;;) {
            const qsizetype end = m_input.indexOf("\r\n\r\n");
            if (end < 0) {
                if (m_input.size() > kMaxRequestBytes)
                    m_socket->abort();
                return;
            }
            Request request = Parse(m_input.left(end));
            qsizetype consumed = end + 4;
            const qsizetype bodyLength = request.headers.value("content-length").toLongLong();
            if (bodyLength > 0)
                consumed += std::min<qsizetype>(bodyLength, kMaxRequestBytes);
            m_input.remove(0, std::min(consumed, m_input.size()));
            Answer(request);
            if (m_streaming) {
                m_input.clear();
                return;
            }
        }
    }

    static Request Parse(const QByteArray &block)
    {
        Request request;
        const QList<QByteArray> lines = block.split('\n');
        const QList<QByteArray> first = lines.value(0).trimmed().split(' ');
        request.target = QString::fromLatin1(first.value(1));
        for (qsizetype i = 1; i < lines.size(); ++i) {
            const QByteArray line = lines[i].trimmed();
            const qsizetype colon = line.indexOf(':');
            if (colon > 0)
                request.headers.insert(line.left(colon).trimmed().toLower(),
                                       line.mid(colon + 1).trimmed());
        }
        return request;
    }

    bool BasicAuthorised(const Request &request) const
    {
        const QByteArray expected =
            "Basic " + (Options().user + QLatin1Char(':') + Options().password).toLatin1().toBase64();
        return request.headers.value("authorization") == expected;
    }

    void Answer(const Request &request)
    {
        if (request.target.contains(QLatin1String("/livestream/"))) {
            StartStream(request);
            return;
        }
        const QString path = request.target.section(QLatin1Char('?'), 0, 0);
        const QString query = request.target.section(QLatin1Char('?'), 1);
        m_camera->Log(QStringLiteral("request %1").arg(request.target));
        if (!path.startsWith(QLatin1String("/cgi-bin/hi3510/"))) {
            Send(HttpReply("404 Not Found", "404 Not Found\r\n"));
            return;
        }
        if (!BasicAuthorised(request)) {
            Send(Unauthorized());
            return;
        }
        if (path.endsWith(QLatin1String("/param.cgi")) && query.contains(QLatin1String("cmd=getftpattr")))
            Send(HttpReply("200 OK", FtpAttributes()));
        else if (path.endsWith(QLatin1String("/getidentify.cgi")))
            Send(HttpReply("200 OK", "var identify=\"OK\";\r\n"));
        else if (path.endsWith(QLatin1String("/getvdisplayattr.cgi")))
            Send(HttpReply("200 OK", "var powerfreq=\"50\";\r\n"));
        else if (path.endsWith(QLatin1String("/ptzctrl.cgi")))
            Ptz(query);
        else
            Send(HttpReply("404 Not Found", "404 Not Found\r\n"));
    }

    QByteArray FtpAttributes() const
    {
        const QString user = Options().unsupported ? QStringLiteral("YWRtaW4") : Options().ftpUser;
        return "var ft_server=\"ftp.example.org\";\r\n"
               "var ft_port=\"21\";\r\n"
               "var ft_username=\"" + user.toLatin1() + "\";\r\n"
               "var ft_password=\"\";\r\n"
               "var ft_mode=\"0\";\r\n"
               "var ft_dirname=\"./\";\r\n"
               "var ft_autocreatedir=\"0\";\r\n";
    }

    void Ptz(const QString &query)
    {
        // The query uses "-name=value" pairs joined by "&".
        QString act, speed;
        for (const QString &pair : query.split(QLatin1Char('&'))) {
            if (pair.startsWith(QLatin1String("-act=")))
                act = pair.mid(5);
            else if (pair.startsWith(QLatin1String("-speed=")))
                speed = pair.mid(7);
        }
        m_camera->Log(QStringLiteral("ptz %1 speed=%2").arg(act, speed));
        Send(HttpReply("200 OK", "[Succeed]set ok.\r\n"));
    }

    void StartStream(const Request &request)
    {
        const QByteArray expected = (Options().user + QLatin1Char(' ') + Options().password).toLatin1();
        const QString stream = request.target.section(QLatin1String("/livestream/"), 1).section(QLatin1Char('?'), 0, 0);
        if (request.headers.value("authorization") != expected) {
            m_camera->Log(QStringLiteral("stream %1 refused").arg(stream));
            Send(Unauthorized());
            CloseWhenSent();
            return;
        }
        m_camera->Log(QStringLiteral("stream %1").arg(stream));
        m_streaming = true;
        m_loop = stream == QLatin1String("12") && !m_camera->m_subFrames.empty() ? &m_camera->m_subFrames
                                                                                : &m_camera->m_frames;
        if (m_camera->NextStreamHostile()) {
            m_hostileStream = true;
            m_camera->Log(QStringLiteral("hostile %1 stream").arg(HostilityName(Options().hostile)));
        }
        Send("HTTP/1.1 200 OK\r\n"
             "Server: Hipcam\r\n"
             "Content-Type: application/octet-stream\r\n"
             "Connection: keep-alive\r\n"
             "\r\n");
        // The first packet follows one frame period later, as from a camera
        // that waits for its next picture.
        auto *timer = new QTimer(this);
        timer->setTimerType(Qt::PreciseTimer);
        timer->setInterval(1000 / std::max(1, Options().frameRate));
        connect(timer, &QTimer::timeout, this, [this] { SendNextFrame(); });
        timer->start();
    }

    void SendNextFrame()
    {
        const std::vector<EncodedFrame> &frames = *m_loop;
        if (frames.empty() || m_socket->state() != QAbstractSocket::ConnectedState)
            return;
        const EncodedFrame &frame = frames[m_next];
        m_next = (m_next + 1) % frames.size();
        const bool backlogged =
            m_socket->bytesToWrite() + m_drip.size() > (m_slow ? kMaxSlowBacklogBytes : kMaxBacklogBytes);
        if (backlogged)
            m_waitForKey = true;
        if (m_hostileStream) {
            if (Options().hostileFrames <= 0 || m_hostileTicks < Options().hostileFrames) {
                ++m_hostileTicks;
                if (!backlogged)
                    SendHostile(frame);
                return;
            }
            m_hostileStream = false;
            m_waitForKey = true; // the pattern starts over on a key frame
            m_camera->Log(QStringLiteral("stream behaves"));
        }
        if (m_waitForKey && !frame.key)
            return;
        m_waitForKey = false;
        QByteArray bytes;
        if (Options().garbage && ++m_framesSinceGarbage >= 10) {
            m_framesSinceGarbage = 0;
            bytes += Garbage();
        }
        bytes += m_packetizer.PackFrame(frame.bytes, Options().frameRate);
        Send(bytes);
    }

    // One frame period of a misbehaving stream: no picture, only trouble.
    void SendHostile(const EncodedFrame &frame)
    {
        switch (Options().hostile) {
        case Hostility::Garbage:
            Send(RandomBytes(16 * 1024 + int(m_garbageSource.bounded(48 * 1024))));
            break;
        case Hostility::HugeLength: {
            // Lengths no packet can have, then, on the last misbehaving
            // period (or every second when it never ends), a length the
            // client takes with a mere kilobyte behind it: the client waits
            // for the rest and swallows the stream that follows.
            const bool last = Options().hostileFrames > 0 ? m_hostileTicks == Options().hostileFrames
                                                         : m_hostileTicks % std::max(1, Options().frameRate) == 0;
            if (last) {
                Send(ChannelHeaderClaiming(kLyingLength) + RandomBytes(1024));
            } else {
                static constexpr uint32_t absurd[] = {0xffffffffu, 0x80000000u, kClientBufferBytes + 1};
                Send(ChannelHeaderClaiming(absurd[m_hostileTicks % 3]) + RandomBytes(64));
            }
            break;
        }
        case Hostility::HugeFrame: {
            // The real frame followed by filler data (NAL unit type 12)
            // until it outgrows the client's frame buffer.
            QByteArray huge = frame.bytes;
            huge += QByteArray("\x00\x00\x01\x0c", 4);
            huge += QByteArray(std::max<qsizetype>(0, kHugeFrameBytes - huge.size()), '\xff');
            Send(m_packetizer.PackFrame(huge, Options().frameRate));
            break;
        }
        case Hostility::Noise: {
            // A start code would make the decoder look for a picture in the
            // noise; keep none in it so every frame fails the same way.
            QByteArray noise = RandomBytes(int(frame.bytes.size()));
            noise.replace(QByteArray("\x00\x00", 2), QByteArray("\x00\x5a", 2));
            Send(m_packetizer.PackFrame(noise, Options().frameRate));
            break;
        }
        default:
            break;
        }
    }

    QByteArray RandomBytes(int count)
    {
        QByteArray bytes(count, '\0');
        for (char &c : bytes)
            c = char(m_garbageSource.bounded(256));
        if (!bytes.isEmpty() && bytes[0] == '$')
            bytes[0] = 'G'; // never a channel marker where a packet could start
        return bytes;
    }

    // Writes at once, or trickles the bytes out on a slow connection.
    void Send(const QByteArray &bytes)
    {
        if (!m_slow) {
            m_socket->write(bytes);
            return;
        }
        m_drip += bytes;
        if (!m_dripTimer) {
            m_dripTimer = new QTimer(this);
            m_dripTimer->setTimerType(Qt::PreciseTimer);
            m_dripTimer->setInterval(kDripIntervalMs);
            connect(m_dripTimer, &QTimer::timeout, this, [this] { Drip(); });
        }
        if (!m_dripTimer->isActive())
            m_dripTimer->start();
    }

    void Drip()
    {
        if (m_socket->state() != QAbstractSocket::ConnectedState) {
            m_drip.clear();
            m_dripTimer->stop();
            return;
        }
        const qsizetype piece = std::min<qsizetype>(m_drip.size(), m_streaming ? kStreamDripBytes : kAnswerDripBytes);
        m_socket->write(m_drip.left(piece));
        m_socket->flush();
        m_drip.remove(0, piece);
        if (m_drip.isEmpty()) {
            m_dripTimer->stop();
            if (m_closeWhenSent)
                m_socket->disconnectFromHost();
        }
    }

    void CloseWhenSent()
    {
        if (m_drip.isEmpty())
            m_socket->disconnectFromHost();
        else
            m_closeWhenSent = true;
    }

    QByteArray Garbage()
    {
        QByteArray bytes = RandomBytes(13 + int(m_garbageSource.bounded(48)));
        bytes[0] = 'G'; // never a channel marker
        return bytes;
    }

    CameraSimulator *m_camera;
    QTcpSocket *m_socket;
    QByteArray m_input;
    bool m_streaming = false;
    const std::vector<EncodedFrame> *m_loop = nullptr; // the stream's frames
    bool m_waitForKey = false;
    size_t m_next = 0;
    int m_framesSinceGarbage = 0;
    RtpPacketizer m_packetizer;
    QRandomGenerator m_garbageSource;
    bool m_slow = false;
    bool m_silent = false;
    bool m_hostileStream = false;
    int m_hostileTicks = 0;
    QByteArray m_drip;
    QTimer *m_dripTimer = nullptr;
    bool m_closeWhenSent = false;
};

CameraSimulator::CameraSimulator(SimulatorOptions options, std::vector<EncodedFrame> frames,
                                 std::vector<EncodedFrame> subFrames, QObject *parent)
    : QObject(parent)
    , m_options(std::move(options))
    , m_frames(std::move(frames))
    , m_subFrames(std::move(subFrames))
    , m_server(new QTcpServer(this))
{
    connect(m_server, &QTcpServer::newConnection, this, &CameraSimulator::OnNewConnection);
}

bool CameraSimulator::Listen(const QHostAddress &address, quint16 port)
{
    return m_server->listen(address, port);
}

quint16 CameraSimulator::Port() const
{
    return m_server->serverPort();
}

QString CameraSimulator::ErrorString() const
{
    return m_server->errorString();
}

void CameraSimulator::OnNewConnection()
{
    while (QTcpSocket *socket = m_server->nextPendingConnection())
        new Connection(this, socket);
}

bool CameraSimulator::NextConnectionHostile()
{
    if (m_options.hostile != Hostility::Slow && m_options.hostile != Hostility::Silent)
        return false;
    ++m_connections;
    return m_options.hostileConnections <= 0 || m_connections <= m_options.hostileConnections;
}

bool CameraSimulator::NextStreamHostile()
{
    switch (m_options.hostile) {
    case Hostility::Garbage:
    case Hostility::HugeLength:
    case Hostility::HugeFrame:
    case Hostility::Noise:
        break;
    default:
        return false;
    }
    ++m_streams;
    return m_options.hostileConnections <= 0 || m_streams <= m_options.hostileConnections;
}

void CameraSimulator::Log(const QString &line) const
{
    if (m_log) {
        m_log(line);
        return;
    }
    std::fputs(qPrintable(line), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

} // namespace camsim
