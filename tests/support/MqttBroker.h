#pragma once
// A real MQTT broker for tests, and a client of the test's own to watch it.
//
//   if (!MqttBroker::available()) GTEST_SKIP() << "no mosquitto";
//   MqttBroker broker;
//   ASSERT_TRUE(broker.start()) << broker.errorString();
//   MqttProbe probe(broker.port());
//   ASSERT_TRUE(probe.connect());
//   ASSERT_TRUE(probe.subscribe("zemra/#"));
//   ... the code under test connects to 127.0.0.1:broker.port() ...
//   auto message = probe.waitFor("zemra/status");   // the event loop runs meanwhile
//
// MqttBroker runs Debian's /usr/sbin/mosquitto on free loopback ports, with a
// configuration written into a temporary folder: an anonymous listener, and
// on request one that wants a user name and password and one that speaks TLS
// (with a certificate and key the test made, e.g. with makeTestCertificates()). stop() and
// restart() keep the ports, pause() and resume() freeze and thaw it; the
// destructor kills the broker. The broker logs
// everything into its folder (log(), waitForLog()).
//
// MqttProbe is plain libmosquitto on a thread of its own, so what it sees does
// not depend on the client being tested. It keeps every message it receives,
// with the retained flag the broker sent it with.
//
// shutDownConnectionsTo() cuts this process's TCP connections to a port from
// outside the code that owns them, as a broken network would.
#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QProcess>
#include <QSet>
#include <QStandardPaths>
#include <QString>
#include <QTemporaryDir>
#include <QTest>

#include <mosquitto.h>

#include <arpa/inet.h>
#include <csignal>
#include <netinet/in.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <mutex>
#include <optional>
#include <set>

namespace testmqtt {

inline constexpr int defaultWaitMs = 10000;

// A port nobody listens on at the moment, on 127.0.0.1.
inline quint16 freeLoopbackPort()
{
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    if (fd < 0)
        return 0;
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = 0;
    socklen_t length = sizeof address;
    quint16 port = 0;
    if (::bind(fd, reinterpret_cast<sockaddr *>(&address), sizeof address) == 0
        && ::getsockname(fd, reinterpret_cast<sockaddr *>(&address), &length) == 0)
        port = ntohs(address.sin_port);
    ::close(fd);
    return port;
}

inline bool acceptsConnections(quint16 port)
{
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    if (fd < 0)
        return false;
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(port);
    const bool ok = ::connect(fd, reinterpret_cast<sockaddr *>(&address), sizeof address) == 0;
    ::close(fd);
    return ok;
}

// Shuts down (both ways, without closing the descriptor) every TCP
// connection of this process to 127.0.0.1:<port>, except the sockets in
// `spare`. Returns how many it cut.
inline int shutDownConnectionsTo(quint16 port, const QList<int> &spare = {})
{
    int cut = 0;
    const QStringList entries = QDir(QStringLiteral("/proc/self/fd")).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::System);
    for (const QString &entry : entries) {
        bool number = false;
        const int fd = entry.toInt(&number);
        if (!number || spare.contains(fd))
            continue;
        struct stat info{};
        if (::fstat(fd, &info) != 0 || !S_ISSOCK(info.st_mode))
            continue;
        sockaddr_in peer{};
        socklen_t length = sizeof peer;
        if (::getpeername(fd, reinterpret_cast<sockaddr *>(&peer), &length) != 0 || peer.sin_family != AF_INET
            || ntohs(peer.sin_port) != port || ntohl(peer.sin_addr.s_addr) != INADDR_LOOPBACK)
            continue;
        if (::shutdown(fd, SHUT_RDWR) == 0)
            ++cut;
    }
    return cut;
}

// Makes, with the openssl program, a certificate authority "<name>-ca.pem"
// and a server certificate for 127.0.0.1 that it signed, "<name>-server.pem"
// with its key "<name>-server.key", in `folder`. False without openssl.
inline bool makeTestCertificates(const QString &folder, const QString &name, QString *error = nullptr)
{
    const QString openssl = QStandardPaths::findExecutable(QStringLiteral("openssl"));
    if (openssl.isEmpty()) {
        if (error)
            *error = QStringLiteral("no openssl program");
        return false;
    }
    const QDir dir(folder);
    const auto file = [&](const char *suffix) { return dir.filePath(name + QLatin1String(suffix)); };
    QFile extensions(file("-server.ext"));
    if (!extensions.open(QIODevice::WriteOnly) || extensions.write("subjectAltName=IP:127.0.0.1\n") < 0)
        return false;
    extensions.close();
    const QStringList ec{QStringLiteral("-newkey"), QStringLiteral("ec"), QStringLiteral("-pkeyopt"),
                         QStringLiteral("ec_paramgen_curve:prime256v1"), QStringLiteral("-nodes")};
    const QList<QStringList> steps{
        QStringList{QStringLiteral("req"), QStringLiteral("-x509")} + ec
            + QStringList{QStringLiteral("-keyout"), file("-ca.key"), QStringLiteral("-out"), file("-ca.pem"),
                          QStringLiteral("-subj"), QStringLiteral("/CN=%1 test CA").arg(name), QStringLiteral("-days"),
                          QStringLiteral("2")},
        QStringList{QStringLiteral("req")} + ec
            + QStringList{QStringLiteral("-keyout"), file("-server.key"), QStringLiteral("-out"), file("-server.csr"),
                          QStringLiteral("-subj"), QStringLiteral("/CN=127.0.0.1")},
        QStringList{QStringLiteral("x509"), QStringLiteral("-req"), QStringLiteral("-in"), file("-server.csr"),
                    QStringLiteral("-CA"), file("-ca.pem"), QStringLiteral("-CAkey"), file("-ca.key"),
                    QStringLiteral("-CAcreateserial"), QStringLiteral("-out"), file("-server.pem"),
                    QStringLiteral("-days"), QStringLiteral("2"), QStringLiteral("-extfile"), file("-server.ext")},
    };
    for (const QStringList &arguments : steps) {
        QProcess run;
        run.setProcessChannelMode(QProcess::MergedChannels);
        run.start(openssl, arguments);
        if (!run.waitForFinished(defaultWaitMs) || run.exitStatus() != QProcess::NormalExit || run.exitCode() != 0) {
            if (error)
                *error = QStringLiteral("openssl %1: %2").arg(arguments.join(QLatin1Char(' ')),
                                                              QString::fromLocal8Bit(run.readAll()));
            return false;
        }
    }
    return true;
}

class MqttBroker
{
public:
    struct Account
    {
        QString user;
        QString password;
    };

    static QString program() { return QStringLiteral("/usr/sbin/mosquitto"); }
    static bool available()
    {
        return QFileInfo(program()).isExecutable()
            && !QStandardPaths::findExecutable(QStringLiteral("mosquitto_passwd")).isEmpty();
    }

    // With accounts, securedPort() is a listener that lets only them in.
    explicit MqttBroker(QList<Account> accounts = {})
        : m_accounts(std::move(accounts))
    {
    }
    ~MqttBroker() { kill(); }
    MqttBroker(const MqttBroker &) = delete;
    MqttBroker &operator=(const MqttBroker &) = delete;

    quint16 port() const { return m_port; }
    quint16 securedPort() const { return m_securedPort; }
    quint16 tlsPort() const { return m_tlsPort; }

    // Before the first start(): adds an anonymous TLS listener with this
    // server certificate and key (PEM files).
    void setTls(const QString &certificateFile, const QString &keyFile)
    {
        m_tlsCertificate = certificateFile;
        m_tlsKey = keyFile;
    }
    // Before a start(): the broker keeps its retained messages in its folder
    // across a stop() and a start(), as an installed one does. A kill()
    // loses what came since the last clean stop.
    void setPersistent(bool persistent) { m_persistent = persistent; }
    bool running() const { return m_process.state() != QProcess::NotRunning; }
    QString errorString() const { return m_error; }

    // Starts the broker and waits until every listener accepts connections.
    // Ports are chosen the first time and kept for every later start.
    bool start()
    {
        if (running())
            return true;
        if (!m_dir.isValid())
            return fail(QStringLiteral("no temporary folder"));
        if (!m_accounts.isEmpty() && !writePasswords())
            return false;
        const bool choosePorts = m_port == 0;
        for (int attempt = 0; attempt < 5; ++attempt) {
            if (choosePorts) {
                m_port = freeLoopbackPort();
                m_securedPort = m_accounts.isEmpty() ? 0 : freeLoopbackPort();
                m_tlsPort = m_tlsCertificate.isEmpty() ? 0 : freeLoopbackPort();
            }
            if (!writeConfig())
                return false;
            m_process.setProgram(program());
            m_process.setArguments({QStringLiteral("-c"), path(QStringLiteral("mosquitto.conf"))});
            m_process.setProcessChannelMode(QProcess::MergedChannels);
            // A test that crashes takes its broker with it.
            m_process.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGKILL); });
            m_process.start();
            if (!m_process.waitForStarted(defaultWaitMs))
                return fail(QStringLiteral("mosquitto does not start: %1").arg(m_process.errorString()));
            const bool up = QTest::qWaitFor([this] {
                return !running()
                    || (acceptsConnections(m_port) && (m_securedPort == 0 || acceptsConnections(m_securedPort))
                        && (m_tlsPort == 0 || acceptsConnections(m_tlsPort)));
            }, defaultWaitMs);
            if (up && running())
                return true;
            const QString output = QString::fromLocal8Bit(m_process.readAll());
            kill();
            m_error = QStringLiteral("mosquitto did not listen on port %1: %2").arg(m_port).arg(output);
            if (!choosePorts)
                return false;
        }
        return false;
    }

    // Ends the broker as a service manager would (SIGTERM) and waits for it.
    void stop()
    {
        if (!running())
            return;
        m_process.terminate();
        if (!m_process.waitForFinished(defaultWaitMs))
            kill();
    }

    // Freezes the broker (SIGSTOP): its connections stay open and it answers
    // nothing, as a broker behind a dead network link. resume() thaws it.
    void pause()
    {
        if (running())
            ::kill(pid_t(m_process.processId()), SIGSTOP);
    }
    void resume()
    {
        if (running())
            ::kill(pid_t(m_process.processId()), SIGCONT);
    }

    bool restart()
    {
        stop();
        return start();
    }

    void kill()
    {
        if (!running())
            return;
        resume();
        m_process.kill();
        m_process.waitForFinished(defaultWaitMs);
    }

    QString log() const
    {
        QFile file(path(QStringLiteral("broker.log")));
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }

    // Waits (running the event loop) until the broker's log has a line
    // containing `text`.
    bool waitForLog(const QString &text, int timeoutMs = defaultWaitMs) const
    {
        return QTest::qWaitFor([&] { return log().contains(text); }, timeoutMs);
    }

private:
    QString path(const QString &name) const { return m_dir.filePath(name); }

    bool fail(const QString &error)
    {
        m_error = error;
        return false;
    }

    bool writePasswords()
    {
        const QString file = path(QStringLiteral("passwords"));
        QFile::remove(file);
        QFile(file).open(QIODevice::WriteOnly);
        for (const Account &account : std::as_const(m_accounts)) {
            QProcess passwd;
            passwd.start(QStringLiteral("mosquitto_passwd"), {QStringLiteral("-b"), file, account.user, account.password});
            if (!passwd.waitForFinished(defaultWaitMs) || passwd.exitCode() != 0)
                return fail(QStringLiteral("mosquitto_passwd failed: %1").arg(QString::fromLocal8Bit(passwd.readAllStandardError())));
        }
        return true;
    }

    bool writeConfig()
    {
        QString config;
        config += m_persistent ? QStringLiteral("persistence true\npersistence_location %1/\n").arg(m_dir.path())
                               : QStringLiteral("persistence false\n");
        config += QStringLiteral("per_listener_settings true\n"
                                 "log_dest file %1\n"
                                 "log_type all\n"
                                 "log_timestamp false\n"
                                 "connection_messages true\n")
                      .arg(path(QStringLiteral("broker.log")));
        // Run as root the broker would change to its own user, who cannot
        // read this folder.
        if (::geteuid() == 0)
            config += QStringLiteral("user root\n");
        config += QStringLiteral("listener %1 127.0.0.1\nallow_anonymous true\n").arg(m_port);
        if (m_securedPort != 0)
            config += QStringLiteral("listener %1 127.0.0.1\nallow_anonymous false\npassword_file %2\n")
                          .arg(m_securedPort)
                          .arg(path(QStringLiteral("passwords")));
        if (m_tlsPort != 0)
            config += QStringLiteral("listener %1 127.0.0.1\nallow_anonymous true\ncertfile %2\nkeyfile %3\n")
                          .arg(m_tlsPort)
                          .arg(m_tlsCertificate, m_tlsKey);
        QFile file(path(QStringLiteral("mosquitto.conf")));
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(config.toUtf8()) < 0)
            return fail(QStringLiteral("cannot write the broker's configuration"));
        return true;
    }

    QList<Account> m_accounts;
    QTemporaryDir m_dir;
    QProcess m_process;
    quint16 m_port = 0;
    quint16 m_securedPort = 0;
    quint16 m_tlsPort = 0;
    QString m_tlsCertificate;
    QString m_tlsKey;
    QString m_error;
    bool m_persistent = false;
};

class MqttProbe
{
public:
    struct Message
    {
        QByteArray topic;
        QByteArray payload;
        bool retained = false;
    };

    explicit MqttProbe(quint16 port, const QByteArray &clientId = {}, const QByteArray &user = {},
                       const QByteArray &password = {})
        : m_port(port)
    {
        mosquitto_lib_init();
        m_mosq = mosquitto_new(clientId.isEmpty() ? nullptr : clientId.constData(), true, this);
        if (!m_mosq)
            return;
        if (!user.isEmpty())
            mosquitto_username_pw_set(m_mosq, user.constData(), password.isEmpty() ? nullptr : password.constData());
        mosquitto_connect_callback_set(m_mosq, [](mosquitto *, void *self, int code) {
            static_cast<MqttProbe *>(self)->m_connack = code;
        });
        mosquitto_subscribe_callback_set(m_mosq, [](mosquitto *, void *self, int mid, int, const int *) {
            auto *probe = static_cast<MqttProbe *>(self);
            std::lock_guard lock(probe->m_mutex);
            probe->m_acked.insert(mid);
        });
        mosquitto_publish_callback_set(m_mosq, [](mosquitto *, void *self, int mid) {
            auto *probe = static_cast<MqttProbe *>(self);
            std::lock_guard lock(probe->m_mutex);
            probe->m_acked.insert(mid);
        });
        mosquitto_message_callback_set(m_mosq, [](mosquitto *, void *self, const mosquitto_message *m) {
            auto *probe = static_cast<MqttProbe *>(self);
            Message message{QByteArray(m->topic),
                            QByteArray(static_cast<const char *>(m->payload), m->payloadlen), m->retain};
            std::lock_guard lock(probe->m_mutex);
            probe->m_messages.append(message);
        });
    }

    ~MqttProbe()
    {
        if (!m_mosq)
            return;
        mosquitto_disconnect(m_mosq);
        mosquitto_loop_stop(m_mosq, false);
        mosquitto_destroy(m_mosq);
    }
    MqttProbe(const MqttProbe &) = delete;
    MqttProbe &operator=(const MqttProbe &) = delete;

    // Connects and waits for the broker's answer; true when it let us in.
    bool connect(int timeoutMs = defaultWaitMs)
    {
        if (!m_mosq || mosquitto_connect(m_mosq, "127.0.0.1", m_port, 60) != MOSQ_ERR_SUCCESS
            || mosquitto_loop_start(m_mosq) != MOSQ_ERR_SUCCESS)
            return false;
        return QTest::qWaitFor([this] { return m_connack >= 0; }, timeoutMs) && m_connack == 0;
    }

    // The broker's CONNACK code, -1 before it came.
    int connack() const { return m_connack; }
    int socket() const { return m_mosq ? mosquitto_socket(m_mosq) : -1; }

    // Subscribes and waits for the broker's acknowledgement. Retained
    // messages come right after it: waitFor() them.
    bool subscribe(const QByteArray &filter, int qos = 1, int timeoutMs = defaultWaitMs)
    {
        int mid = 0;
        return mosquitto_subscribe(m_mosq, &mid, filter.constData(), qos) == MOSQ_ERR_SUCCESS && acked(mid, timeoutMs);
    }

    // Publishes and waits until the broker has it (QoS 1 or 2) or it is sent.
    bool publish(const QByteArray &topic, const QByteArray &payload, bool retain = false, int qos = 1,
                 int timeoutMs = defaultWaitMs)
    {
        int mid = 0;
        return mosquitto_publish(m_mosq, &mid, topic.constData(), int(payload.size()), payload.constData(), qos,
                                 retain)
                   == MOSQ_ERR_SUCCESS
            && acked(mid, timeoutMs);
    }

    // The first message on `topic` that no earlier waitFor() returned,
    // waiting for it with the event loop running.
    std::optional<Message> waitFor(const QByteArray &topic, int timeoutMs = defaultWaitMs)
    {
        std::optional<Message> found;
        (void)QTest::qWaitFor([&] {
            std::lock_guard lock(m_mutex);
            for (qsizetype i = 0; i < m_messages.size(); ++i) {
                if (m_messages[i].topic == topic && !m_consumed.contains(i)) {
                    m_consumed.insert(i);
                    found = m_messages[i];
                    return true;
                }
            }
            return false;
        }, timeoutMs);
        return found;
    }

    // Every message received so far, in order.
    QList<Message> messages() const
    {
        std::lock_guard lock(m_mutex);
        return m_messages;
    }

private:
    bool acked(int mid, int timeoutMs)
    {
        return QTest::qWaitFor([&] {
            std::lock_guard lock(m_mutex);
            return m_acked.count(mid) > 0;
        }, timeoutMs);
    }

    quint16 m_port;
    mosquitto *m_mosq = nullptr;
    std::atomic<int> m_connack{-1};
    mutable std::mutex m_mutex;
    QList<Message> m_messages;
    QSet<qsizetype> m_consumed;
    std::set<int> m_acked;
};

} // namespace testmqtt
