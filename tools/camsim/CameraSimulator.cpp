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

} // namespace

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
    }

private:
    const SimulatorOptions &Options() const { return m_camera->m_options; }

    void OnReadyRead()
    {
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
            m_socket->write(HttpReply("404 Not Found", "404 Not Found\r\n"));
            return;
        }
        if (!BasicAuthorised(request)) {
            m_socket->write(Unauthorized());
            return;
        }
        if (path.endsWith(QLatin1String("/param.cgi")) && query.contains(QLatin1String("cmd=getftpattr")))
            m_socket->write(HttpReply("200 OK", FtpAttributes()));
        else if (path.endsWith(QLatin1String("/getidentify.cgi")))
            m_socket->write(HttpReply("200 OK", "var identify=\"OK\";\r\n"));
        else if (path.endsWith(QLatin1String("/getvdisplayattr.cgi")))
            m_socket->write(HttpReply("200 OK", "var powerfreq=\"50\";\r\n"));
        else if (path.endsWith(QLatin1String("/ptzctrl.cgi")))
            Ptz(query);
        else
            m_socket->write(HttpReply("404 Not Found", "404 Not Found\r\n"));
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
        m_socket->write(HttpReply("200 OK", "[Succeed]set ok.\r\n"));
    }

    void StartStream(const Request &request)
    {
        const QByteArray expected = (Options().user + QLatin1Char(' ') + Options().password).toLatin1();
        const QString stream = request.target.section(QLatin1String("/livestream/"), 1).section(QLatin1Char('?'), 0, 0);
        if (request.headers.value("authorization") != expected) {
            m_camera->Log(QStringLiteral("stream %1 refused").arg(stream));
            m_socket->write(Unauthorized());
            m_socket->disconnectFromHost();
            return;
        }
        m_camera->Log(QStringLiteral("stream %1").arg(stream));
        m_streaming = true;
        m_socket->write("HTTP/1.1 200 OK\r\n"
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
        const std::vector<EncodedFrame> &frames = m_camera->m_frames;
        if (frames.empty() || m_socket->state() != QAbstractSocket::ConnectedState)
            return;
        const EncodedFrame &frame = frames[m_next];
        m_next = (m_next + 1) % frames.size();
        if (m_socket->bytesToWrite() > kMaxBacklogBytes)
            m_waitForKey = true;
        if (m_waitForKey && !frame.key)
            return;
        m_waitForKey = false;
        QByteArray bytes;
        if (Options().garbage && ++m_framesSinceGarbage >= 10) {
            m_framesSinceGarbage = 0;
            bytes += Garbage();
        }
        bytes += m_packetizer.PackFrame(frame.bytes, Options().frameRate);
        m_socket->write(bytes);
    }

    QByteArray Garbage()
    {
        QByteArray bytes(13 + int(m_garbageSource.bounded(48)), '\0');
        for (char &c : bytes)
            c = char(m_garbageSource.bounded(256));
        bytes[0] = 'G'; // never a channel marker
        return bytes;
    }

    CameraSimulator *m_camera;
    QTcpSocket *m_socket;
    QByteArray m_input;
    bool m_streaming = false;
    bool m_waitForKey = false;
    size_t m_next = 0;
    int m_framesSinceGarbage = 0;
    RtpPacketizer m_packetizer;
    QRandomGenerator m_garbageSource;
};

CameraSimulator::CameraSimulator(SimulatorOptions options, std::vector<EncodedFrame> frames,
                                 QObject *parent)
    : QObject(parent)
    , m_options(std::move(options))
    , m_frames(std::move(frames))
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
