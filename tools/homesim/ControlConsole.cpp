#include "ControlConsole.h"

#include "HomeServer.h"
#include "HouseService.h"
#include "PictureCourier.h"

#include <QFile>
#include <QFileInfo>
#include <QTcpSocket>

#include <cstdio>
#include <limits>
#include <optional>
#include <unistd.h>

namespace homesim {

void printLine(const QString &line)
{
    // The newline is added to the bytes and the length passed on, so text and line end go out in
    // one write and a zero inside the line does not cut it short.
    const QByteArray bytes = line.toUtf8() + '\n';
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout);
    std::fflush(stdout);
}

namespace {

// Checked before the file is opened, since picture() reads it into memory as a whole.
constexpr qint64 MaxPictureBytes = 16 * 1024 * 1024;
constexpr int MaxControlLine = 4096;

bool toInt(const QString &text, int *value)
{
    bool ok = false;
    *value = text.toInt(&ok);
    return ok;
}

} // namespace

ControlCommands::ControlCommands(HouseService *service, HomeServer *server, PictureCourier *courier,
                                 QObject *parent)
    : QObject(parent), m_service(service), m_server(server), m_courier(courier)
{
}

QString ControlCommands::help()
{
    return QStringLiteral(
        "commands: alarm <zone> | endalarm <zone> | learn [hexcode] | picture <file> [host] | terminal <key> <status> | "
        "drop | mute-heartbeat on|off | arm <group 0|1> <state 0|1> | armstate <indoor> <outdoor> | "
        "text <message> | device <id> | rename zone|device <id> <name> | log <text> | help | quit");
}

QString ControlCommands::execute(const QString &rawLine)
{
    const QString line = rawLine.trimmed();
    const QStringList words = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (words.isEmpty())
        return {};
    const QString command = words.first().toLower();
    const auto answer = [&](const ActionResult &r) {
        return r.ok ? QStringLiteral("ok %1 %2").arg(command, r.text).trimmed()
                    : QStringLiteral("error %1: %2").arg(command, r.text);
    };
    const auto usage = [&] { return QStringLiteral("error %1: usage: %2").arg(command, help()); };
    int a = 0, b = 0;
    Outbox out;
    QString reply;

    if (command == QLatin1String("alarm") || command == QLatin1String("endalarm")) {
        if (words.size() != 2 || !toInt(words.at(1), &a))
            return usage();
        reply = answer(command == QLatin1String("alarm") ? m_service->raiseAlarm(a, out) : m_service->endAlarm(a, out));
    } else if (command == QLatin1String("learn")) {
        // The code a detector or remote button sends while a client learns:
        // hexadecimal, 1 to 7fffffff; without one a fresh unused code.
        std::optional<qint32> code;
        if (words.size() > 2)
            return usage();
        if (words.size() == 2) {
            bool ok = false;
            const qint64 value = words.at(1).toLongLong(&ok, 16);
            if (!ok || value <= 0 || value > std::numeric_limits<qint32>::max())
                return QStringLiteral("error learn: %1 is not a code (hexadecimal, 1 to 7fffffff)").arg(words.at(1));
            code = qint32(value);
        }
        reply = answer(m_service->deliverCode(code, out));
    } else if (command == QLatin1String("terminal")) {
        if (words.size() < 3 || !toInt(words.last(), &a))
            return usage();
        const QString key = line.section(QLatin1Char(' '), 1, -2, QString::SectionSkipEmpty);
        reply = answer(m_service->setTerminalStatus(key, a, out));
    } else if (command == QLatin1String("arm")) {
        if (words.size() != 3 || !toInt(words.at(1), &a) || !toInt(words.at(2), &b))
            return usage();
        reply = answer(m_service->armGroup(a, b, QString(), out));
    } else if (command == QLatin1String("armstate")) {
        if (words.size() != 3 || !toInt(words.at(1), &a) || !toInt(words.at(2), &b))
            return usage();
        reply = answer(m_service->forceArmState(a, b, out));
    } else if (command == QLatin1String("text")) {
        reply = answer(m_service->broadcastText(line.section(QLatin1Char(' '), 1, -1, QString::SectionSkipEmpty), out));
    } else if (command == QLatin1String("device")) {
        if (words.size() != 2 || !toInt(words.at(1), &a))
            return usage();
        return answer(m_service->describeDevice(a));
    } else if (command == QLatin1String("rename")) {
        if (words.size() < 4 || !toInt(words.at(2), &a))
            return usage();
        reply = answer(m_service->renameRecord(words.at(1).toLower(), a,
                                               line.section(QLatin1Char(' '), 3, -1, QString::SectionSkipEmpty), out));
    } else if (command == QLatin1String("log")) {
        if (words.size() < 2)
            return usage();
        return answer(m_service->addLogRecord(line.section(QLatin1Char(' '), 1, -1, QString::SectionSkipEmpty)));
    } else if (command == QLatin1String("mute-heartbeat")) {
        if (words.size() != 2 || (words.at(1) != QLatin1String("on") && words.at(1) != QLatin1String("off")))
            return usage();
        m_service->setHeartbeatMuted(words.at(1) == QLatin1String("on"));
        return QStringLiteral("ok mute-heartbeat %1").arg(words.at(1));
    } else if (command == QLatin1String("drop")) {
        const int count = m_server->sessionCount();
        m_server->closeAll();
        return QStringLiteral("ok drop %1").arg(count);
    } else if (command == QLatin1String("picture")) {
        return picture(words);
    } else if (command == QLatin1String("hostile")) {
        if (!m_hostile)
            return QStringLiteral("error hostile: start homesim with --hostile");
        return m_hostile(words);
    } else if (command == QLatin1String("help")) {
        return QStringLiteral("ok help ") + help();
    } else if (command == QLatin1String("quit")) {
        emit quitRequested();
        return QStringLiteral("ok quit");
    } else {
        return QStringLiteral("error %1: unknown command; %2").arg(command, help());
    }
    m_server->deliver(out);
    return reply;
}

// Sends one file to the host given, or to each logged-in client address when there is none. The
// file is read and the targets are settled before the first push, so an error reply means that
// nothing was sent.
QString ControlCommands::picture(const QStringList &words)
{
    if (words.size() < 2 || words.size() > 3)
        return QStringLiteral("error picture: usage: picture <file> [host]");
    QFile file(words.at(1));
    // A missing file has size 0 and passes the first test, then fails to open; both cases share
    // one answer.
    if (file.size() > MaxPictureBytes || !file.open(QIODevice::ReadOnly))
        return QStringLiteral("error picture: cannot read %1").arg(words.at(1));
    const QByteArray data = file.readAll();
    QList<QHostAddress> hosts;
    if (words.size() == 3) {
        // QHostAddress takes a numeric address and looks up no names, so "localhost" ends in the
        // error below.
        const QHostAddress host(words.at(2));
        if (host.isNull())
            return QStringLiteral("error picture: %1 is not an address").arg(words.at(2));
        hosts << host;
    } else {
        hosts = m_server->clientAddresses();
        if (hosts.isEmpty())
            return QStringLiteral("error picture: no logged-in client to send to");
    }
    // Only the last part of the path travels with the picture; the operator's folders stay out of
    // it.
    const QString name = QFileInfo(words.at(1)).fileName();
    QStringList sentTo;
    for (const QHostAddress &host : std::as_const(hosts)) {
        m_courier->push(host, name, data);
        sentTo << host.toString();
    }
    return QStringLiteral("ok picture %1 %2 bytes to %3").arg(name).arg(data.size()).arg(sentTo.join(QLatin1Char(' ')));
}

ControlConsole::ControlConsole(ControlCommands *commands, QObject *parent)
    : QObject(parent), m_commands(commands)
{
    connect(&m_server, &QTcpServer::newConnection, this, &ControlConsole::acceptControlClient);
}

void ControlConsole::watchStandardInput()
{
    // The notifier watches the bare descriptor, hence the plain read() below: a buffering reader
    // could hold complete lines in its own memory while the descriptor has nothing new to report.
    m_stdin = new QSocketNotifier(STDIN_FILENO, QSocketNotifier::Read, this);
    connect(m_stdin, &QSocketNotifier::activated, this, &ControlConsole::readStandardInput);
}

void ControlConsole::readStandardInput()
{
    char chunk[4096];
    const ssize_t count = ::read(STDIN_FILENO, chunk, sizeof chunk);
    // At end of input the descriptor stays readable, so a notifier left enabled would fire over
    // and over and keep the process busy.
    if (count <= 0) {
        // End of input (or a closed pipe): keep serving, stop watching.
        m_stdin->setEnabled(false);
        return;
    }
    m_stdinBuffer.append(chunk, count);
    qsizetype end;
    // One read may bring several lines or part of one: "alarm 5\nqui" runs the alarm and keeps
    // "qui" for the next read. Decoding waits for the line end, so a UTF-8 character split between
    // two reads comes out whole.
    while ((end = m_stdinBuffer.indexOf('\n')) >= 0) {
        const QString line = QString::fromUtf8(m_stdinBuffer.left(end));
        m_stdinBuffer.remove(0, end + 1);
        const QString reply = m_commands->execute(line);
        if (!reply.isEmpty())
            printLine(reply);
    }
    // What is left here has no line end; beyond 4096 bytes it is thrown away to keep the buffer
    // from growing without limit.
    if (m_stdinBuffer.size() > MaxControlLine)
        m_stdinBuffer.clear();
}

bool ControlConsole::listen(quint16 port, QString *error)
{
    if (m_server.listen(QHostAddress::LocalHost, port))
        return true;
    *error = m_server.errorString();
    return false;
}

void ControlConsole::acceptControlClient()
{
    while (QTcpSocket *socket = m_server.nextPendingConnection()) {
        // Takes the socket over from the QTcpServer. It deletes itself on disconnection, and one
        // still open is deleted together with the console.
        socket->setParent(this);
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
            while (socket->canReadLine()) {
                // readLine() keeps the newline, which execute() trims off.
                const QString reply = m_commands->execute(QString::fromUtf8(socket->readLine(MaxControlLine)));
                if (!reply.isEmpty()) {
                    socket->write(reply.toUtf8() + '\n');
                    socket->flush();
                }
            }
            if (socket->bytesAvailable() > MaxControlLine)
                socket->abort(); // no line end in sight: not a control client
        });
    }
}

} // namespace homesim
