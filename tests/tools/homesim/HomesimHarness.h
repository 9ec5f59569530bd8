#pragma once
// Test side of the demo server: starts homesim as a process, talks to it as a
// client would (hand-built bytes, independent of homesim's own encoders) and
// drives its control console.
#include <QByteArray>
#include <QProcess>
#include <QStringList>
#include <QTcpSocket>
#include <QTemporaryDir>

#include <optional>

namespace homesim_test {

constexpr int WaitMs = 5000; // upper bound for an answer, never a timing assertion

// Raw little-endian message bytes.
namespace raw {
QByteArray message(qint32 type, int length);
void putInt32(QByteArray &m, int offset, qint32 value);
void putUInt16(QByteArray &m, int offset, quint16 value);
void putText(QByteArray &m, int offset, const QByteArray &text);
qint32 int32(const QByteArray &m, int offset);
quint16 uint16(const QByteArray &m, int offset);
quint8 byte(const QByteArray &m, int offset);
QByteArray text(const QByteArray &m, int offset, int width);

qint32 type(const QByteArray &m);
qint32 length(const QByteArray &m);

QByteArray login(const QByteArray &user, const QByteArray &password);
QByteArray request(qint32 subcode, qint32 argument = -1);
QByteArray notice(qint32 subcode, qint32 value, const QByteArray &text = {});
QByteArray pictureRequest(const QByteArray &name, qint32 chunk);
} // namespace raw

class HomesimProcess
{
public:
    HomesimProcess();
    ~HomesimProcess();

    static QString binary();
    static QString testHome();

    // Starts homesim on free ports with the test house (unless `arguments`
    // name another) and waits for "listening <port>".
    bool start(const QStringList &arguments = {});
    // Runs a control command and returns its "ok ..."/"error ..." answer.
    QString command(const QString &line);
    // Waits for a line of standard output that contains `text`.
    bool waitForLine(const QString &text);
    // Whether a line read so far contains `text` (no waiting).
    bool hasPrinted(const QString &text) const;
    // How many lines read so far are exactly `line` (no waiting).
    int countPrinted(const QString &line) const { return int(m_output.count(line)); }
    // For start-up failures: exit code and everything printed.
    int waitForExit(QString *output);
    // Pulls the server away at once, as a power cut or a pulled cable would:
    // its clients' connections break.
    void kill();

    quint16 port = 0;
    quint16 udpPort = 0;
    quint16 controlPort = 0;
    QString dataDir() const { return m_data.path(); }

private:
    std::optional<QString> nextLine();

    QProcess m_process;
    QTemporaryDir m_data;
    QStringList m_output;
};

// A client connection speaking the protocol.
class Peer
{
public:
    bool connectTo(quint16 port);
    void send(const QByteArray &message);
    std::optional<QByteArray> next();
    // The next message of `type`, skipping others.
    std::optional<QByteArray> waitFor(qint32 type);
    // Sends a heartbeat request and returns everything that arrives before
    // its answer: the server answers in order, so these are all the answers
    // to what was sent before.
    QList<QByteArray> drain();
    // Logs in; returns the login result subcode (-1 when nothing came back).
    // An accepted login's follow-up messages are consumed.
    int login(const QByteArray &user, const QByteArray &password);
    bool waitForDisconnected();
    bool isConnected() const { return m_socket.state() == QAbstractSocket::ConnectedState; }

private:
    QTcpSocket m_socket;
    QByteArray m_buffer;
};

} // namespace homesim_test
