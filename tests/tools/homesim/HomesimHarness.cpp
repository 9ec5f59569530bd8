/*
 * Runs homesim as a child process and talks to it as a client would, over raw binary messages.
 * HomesimProcess::start() lets the system choose the ports and reads them from homesim's output; a
 * test then hands the TCP port to Peer::connectTo(). Peer builds and reads its messages with the
 * raw functions, which hold the byte layouts. Lines read from homesim are kept in m_output, so a
 * line passed over while waiting for a reply can still be found later. Waits are bounded by
 * WaitMs.
 */
#include "HomesimHarness.h"

#include <QDeadlineTimer>
#include <QtEndian>

namespace homesim_test {

namespace raw {

// The length counts the 8-byte header too. The zero fill matters: fields left unset are sent as 0,
// and text fields get their end mark from it.
QByteArray message(qint32 type, int length)
{
    QByteArray m(length, '\0');
    putInt32(m, 0, type);
    putInt32(m, 4, length);
    return m;
}

// Writes in place and in little-endian order on any host; m must already reach past the value, as
// it does not grow.
void putInt32(QByteArray &m, int offset, qint32 value) { qToLittleEndian<qint32>(value, m.data() + offset); }
void putUInt16(QByteArray &m, int offset, quint16 value) { qToLittleEndian<quint16>(value, m.data() + offset); }
// Replaces as many bytes as the text has, so the message keeps its length as long as the text
// fits. No end mark is written.
void putText(QByteArray &m, int offset, const QByteArray &text) { m.replace(offset, text.size(), text); }

qint32 int32(const QByteArray &m, int offset) { return qFromLittleEndian<qint32>(m.constData() + offset); }
quint16 uint16(const QByteArray &m, int offset) { return qFromLittleEndian<quint16>(m.constData() + offset); }
quint8 byte(const QByteArray &m, int offset) { return quint8(m.at(offset)); }

// A field filled to its last byte has no zero and is returned whole. A 30-byte field with "COM2:"
// and zeros gives "COM2:".
QByteArray text(const QByteArray &m, int offset, int width)
{
    const QByteArray field = m.mid(offset, width);
    const qsizetype end = field.indexOf('\0');
    return end < 0 ? field : field.left(end);
}

qint32 type(const QByteArray &m) { return int32(m, 0); }
qint32 length(const QByteArray &m) { return int32(m, 4); }

// The name has 33 - 12 = 21 bytes, so 20 characters and the end mark; a longer one would run into
// the password.
QByteArray login(const QByteArray &user, const QByteArray &password)
{
    QByteArray m = message(2, 56);
    putText(m, 12, user);
    putText(m, 33, password);
    return m;
}

QByteArray request(qint32 subcode, qint32 argument)
{
    QByteArray m = message(4, 16);
    putInt32(m, 8, subcode);
    putInt32(m, 12, argument);
    return m;
}

// Text has the last 20 of the 36 bytes.
QByteArray notice(qint32 subcode, qint32 value, const QByteArray &text)
{
    QByteArray m = message(3, 36);
    putInt32(m, 8, subcode);
    putInt32(m, 12, value);
    putText(m, 16, text);
    return m;
}

QByteArray pictureRequest(const QByteArray &name, qint32 chunk)
{
    QByteArray m = message(22, 272);
    putText(m, 8, name);
    putInt32(m, 264, chunk);
    return m;
}

} // namespace raw

// Keeps standard error out of the lines that nextLine() reads and start() and command() interpret.
HomesimProcess::HomesimProcess()
{
    m_process.setProcessChannelMode(QProcess::SeparateChannels);
}

HomesimProcess::~HomesimProcess()
{
    if (m_process.state() == QProcess::NotRunning)
        return;
    m_process.write("quit\n");
    // A homesim that ignores "quit" is killed, so no test leaves a process behind.
    if (!m_process.waitForFinished(WaitMs)) {
        m_process.kill();
        m_process.waitForFinished(WaitMs);
    }
}

QString HomesimProcess::binary() { return QStringLiteral(HOME_BIN_DIR "/homesim"); }
QString HomesimProcess::testHome() { return QStringLiteral(HOME_TEST_DATA_DIR "/test-home.json"); }

void HomesimProcess::kill()
{
    m_process.kill();
    m_process.waitForFinished(WaitMs);
}

// True only once homesim reports a nonzero listening port. Reading stops at that line, so the udp
// and control ports are known only if printed before it; "udp 40123" sets udpPort to 40123.
bool HomesimProcess::start(const QStringList &arguments)
{
    QStringList all = {QStringLiteral("--port"), QStringLiteral("0"), QStringLiteral("--udp-port"), QStringLiteral("0"),
                       QStringLiteral("--data-dir"), m_data.path()};
    if (!arguments.contains(QStringLiteral("--home")))
        all << QStringLiteral("--home") << testHome();
    all << arguments;
    m_process.start(binary(), all);
    if (!m_process.waitForStarted(WaitMs))
        return false;
    while (const auto line = nextLine()) {
        const QStringList words = line->split(QLatin1Char(' '));
        if (words.size() == 2 && words.first() == QLatin1String("udp"))
            udpPort = quint16(words.last().toUInt());
        if (words.size() == 2 && words.first() == QLatin1String("control"))
            controlPort = quint16(words.last().toUInt());
        if (words.size() == 2 && words.first() == QLatin1String("listening")) {
            port = quint16(words.last().toUInt());
            return port != 0;
        }
    }
    return false;
}

std::optional<QString> HomesimProcess::nextLine()
{
    const QDeadlineTimer deadline(WaitMs);
    // Buffered lines are handed out before the process state is looked at, so the last words of a
    // homesim that has ended are not lost.
    while (!m_process.canReadLine()) {
        if (deadline.hasExpired() || m_process.state() == QProcess::NotRunning)
            return std::nullopt;
        m_process.waitForReadyRead(int(qMax<qint64>(deadline.remainingTime(), 1)));
    }
    const QString line = QString::fromUtf8(m_process.readLine()).trimmed();
    m_output << line;
    return line;
}

// Takes the first ok or error line as the reply, so commands must go one at a time. Other lines
// are skipped but stay in m_output for waitForLine().
QString HomesimProcess::command(const QString &line)
{
    m_process.write(line.toUtf8() + '\n');
    while (const auto reply = nextLine())
        if (reply->startsWith(QLatin1String("ok ")) || reply->startsWith(QLatin1String("error ")))
            return *reply;
    return QStringLiteral("(no answer)");
}

bool HomesimProcess::waitForLine(const QString &text)
{
    // The line may already have been read by command(). An older line with the same text counts as
    // well.
    for (const QString &seen : std::as_const(m_output))
        if (seen.contains(text))
            return true;
    while (const auto line = nextLine())
        if (line->contains(text))
            return true;
    return false;
}

// Looks only at lines already read, without waiting for or fetching new ones.
bool HomesimProcess::hasPrinted(const QString &text) const
{
    for (const QString &seen : m_output)
        if (seen.contains(text))
            return true;
    return false;
}

int HomesimProcess::waitForExit(QString *output)
{
    m_process.waitForFinished(WaitMs);
    *output = m_output.join(QLatin1Char('\n')) + QString::fromUtf8(m_process.readAll());
    // A crash gives -1, so it cannot pass for an exit code the test expects.
    return m_process.exitStatus() == QProcess::NormalExit ? m_process.exitCode() : -1;
}

bool Peer::connectTo(quint16 port)
{
    m_socket.connectToHost(QHostAddress::LocalHost, port);
    return m_socket.waitForConnected(WaitMs);
}

void Peer::send(const QByteArray &message)
{
    m_socket.write(message);
    m_socket.flush();
}

// TCP keeps no message borders, so bytes gather in m_buffer until a whole message is there. If 10
// of 16 bytes arrive, the header gives the length 16 and the loop waits for the other 6; bytes
// beyond the message stay for the next call.
std::optional<QByteArray> Peer::next()
{
    const QDeadlineTimer deadline(WaitMs);
    for (;;) {
        m_buffer += m_socket.readAll();
        if (m_buffer.size() >= 8) {
            const qint32 length = raw::length(m_buffer);
            if (length < 8 || length > 6144)
                return std::nullopt; // the server never sends this
            if (m_buffer.size() >= length) {
                const QByteArray message = m_buffer.left(length);
                m_buffer.remove(0, length);
                return message;
            }
        }
        // Checked after reading, so messages that came before the server closed are still
        // returned.
        if (deadline.hasExpired() || m_socket.state() != QAbstractSocket::ConnectedState)
            return std::nullopt;
        m_socket.waitForReadyRead(int(qMax<qint64>(deadline.remainingTime(), 1)));
    }
}

// Messages of other types met on the way are dropped.
std::optional<QByteArray> Peer::waitFor(qint32 type)
{
    while (auto message = next())
        if (raw::type(*message) == type)
            return message;
    return std::nullopt;
}

// Sends a heartbeat request and collects everything up to its answer (type 3, subcode 10). As
// answers come in order, that shows what the server had sent without sleeping for a fixed time.
QList<QByteArray> Peer::drain()
{
    send(raw::request(9));
    QList<QByteArray> before;
    while (auto message = next()) {
        if (raw::type(*message) == 3 && raw::int32(*message, 8) == 10)
            return before;
        before << *message;
    }
    // Keeps a lost connection from looking like a quiet one in tests that expect an empty list.
    before << QByteArray("(no heartbeat answer)");
    return before;
}

// Returns the server's result code, or -1 without an answer; 3 and 13 both mean accepted.
int Peer::login(const QByteArray &user, const QByteArray &password)
{
    send(raw::login(user, password));
    const auto answer = waitFor(3);
    if (!answer)
        return -1;
    const int result = raw::int32(*answer, 8);
    if (result == 3 || result == 13)
        waitFor(30); // settings and arming states follow an accepted login
    return result;
}

bool Peer::waitForDisconnected()
{
    // Qt's waitForDisconnected() returns false on a socket that is already closed, so that case is
    // answered first.
    if (m_socket.state() == QAbstractSocket::UnconnectedState)
        return true;
    return m_socket.waitForDisconnected(WaitMs);
}

} // namespace homesim_test
