/*
 * Runs an MQTT connection on the Qt event loop, with no thread of its own. Socket notifiers and a
 * one-second timer call libmosquitto's loop functions, and followSocket then brings the notifiers
 * in line with the library's socket. The library's callbacks put events in a queue, which a posted
 * dispatchEvents hands to handle; that changes the state and emits the signals outside any library
 * call. A lost connection returns to Connecting and is retried on the same handle after a growing
 * delay. Slots may disconnect or delete the client, so code that goes on after a signal checks for
 * both first.
 */
#include "mqtt/MqttClient.h"

#include <QMetaObject>
#include <QPointer>
#include <QSocketNotifier>
#include <QTimer>
#include <QUrl>

#include <mosquitto.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace home::mqtt {

Q_LOGGING_CATEGORY(lcMqtt, "zemra.mqtt", QtWarningMsg)

namespace {

// Upper end of the doubling in scheduleRetry; optionsProblem refuses a first delay above it, so
// the cap can never shorten the configured delay.
constexpr int longestRetryDelayMs = 30000;
// A silent link wakes no socket notifier, so pings and the check for a missing answer need this
// regular tick.
constexpr int keepAliveTickMs = 1000;
// The largest payload the protocol's length field can carry, less room for
// the topic and the header.
constexpr qsizetype largestPayload = 268435455 - 65536;

void initLibrary()
{
    // The static initialiser runs the library's set-up once per process, however many clients are
    // made, and before the first mosquitto_new.
    static const int once = mosquitto_lib_init();
    Q_UNUSED(once);
}

// Callers pass the errno they took right after the failing call, because later calls may overwrite
// it.
QString libraryError(int code, int savedErrno)
{
    if (code == MOSQ_ERR_KEEPALIVE)
        return QStringLiteral("The broker did not answer within the keepalive time.");
    if (code == MOSQ_ERR_ERRNO) {
        // The library says so too, with no error number, when the peer
        // closed in the middle of a packet.
        return savedErrno ? QString::fromLocal8Bit(std::strerror(savedErrno))
                          : QString::fromUtf8(mosquitto_strerror(MOSQ_ERR_CONN_LOST));
    }
    return QString::fromUtf8(mosquitto_strerror(code));
}

bool validQos(int qos)
{
    return qos >= 0 && qos <= 2;
}

// An embedded zero is refused because the library takes the topic as a C string and would cut it
// there. Wildcards are refused too: "home/+/state" is a filter, not a topic.
bool validPublishTopic(const QByteArray &topic)
{
    return !topic.isEmpty() && !topic.contains('\0')
        && mosquitto_validate_utf8(topic.constData(), int(topic.size())) == MOSQ_ERR_SUCCESS
        && mosquitto_pub_topic_check2(topic.constData(), size_t(topic.size())) == MOSQ_ERR_SUCCESS;
}

// Differs from validPublishTopic in allowing wildcards where the protocol does: "home/+/state" and
// "home/#" pass, "home/#/state" does not.
bool validFilter(const QByteArray &filter)
{
    return !filter.isEmpty() && !filter.contains('\0')
        && mosquitto_validate_utf8(filter.constData(), int(filter.size())) == MOSQ_ERR_SUCCESS
        && mosquitto_sub_topic_check2(filter.constData(), size_t(filter.size())) == MOSQ_ERR_SUCCESS;
}

// What is wrong with the options for connecting, or an empty text.
QString optionsProblem(const MqttClient::Options &o)
{
    if (o.host.trimmed().isEmpty())
        return QStringLiteral("no broker host");
    if (o.port == 0)
        return QStringLiteral("no broker port");
    // The protocol carries the keepalive in 16 bits, hence 65535. Zero, which would mean no
    // keepalive, is refused as well.
    if (o.keepAliveSeconds < 5 || o.keepAliveSeconds > 65535)
        return QStringLiteral("the keepalive must be 5 to 65535 seconds, not %1").arg(o.keepAliveSeconds);
    // MQTT 3.1.1 does not allow a password without a user name in the connect packet.
    if (o.user.isEmpty() && !o.password.isEmpty())
        return QStringLiteral("a password needs a user name");
    if (o.retryDelayMs < 1 || o.retryDelayMs > longestRetryDelayMs)
        return QStringLiteral("the retry delay must be 1 to %1 ms, not %2").arg(longestRetryDelayMs).arg(o.retryDelayMs);
    // The limit counts UTF-8 bytes, not characters, since the protocol puts a 16-bit byte length
    // before each string.
    if (o.clientId.toUtf8().size() > 65535)
        return QStringLiteral("the client id is too long");
    // An empty topic means no last will; its QoS and payload are then neither checked here nor
    // used by createHandle.
    if (!o.willTopic.isEmpty()) {
        if (!validPublishTopic(o.willTopic))
            return QStringLiteral("the last will's topic is not a topic to publish to");
        if (!validQos(o.willQos))
            return QStringLiteral("the last will's QoS must be 0, 1 or 2");
        if (o.willPayload.size() > largestPayload)
            return QStringLiteral("the last will is too long");
    }
    return {};
}

} // namespace

// Only the timers are prepared here; the library handle is made by connectToBroker, when the
// options are known.
MqttClient::MqttClient(QObject *parent)
    : QObject(parent)
    , m_retryTimer(new QTimer(this))
    , m_keepAliveTimer(new QTimer(this))
{
    initLibrary();
    m_retryTimer->setSingleShot(true);
    connect(m_retryTimer, &QTimer::timeout, this, [this] {
        if (m_state == Connecting && m_mosq)
            startAttempt();
    });
    m_keepAliveTimer->setInterval(keepAliveTickMs);
    connect(m_keepAliveTimer, &QTimer::timeout, this, &MqttClient::keepAlive);
}

MqttClient::~MqttClient()
{
    // No goodbye: the broker publishes the last will.
    destroyHandle();
}

// Takes effect at the next connectToBroker, which works on a copy: a running connection and its
// retries keep the options they began with.
void MqttClient::setOptions(const Options &options)
{
    m_options = options;
}

// Does nothing unless Disconnected. Unusable options or a handle that cannot be made are reported
// without leaving Disconnected and without a retry; failures after that are retried until
// disconnectFromBroker.
void MqttClient::connectToBroker()
{
    if (m_state != Disconnected)
        return;
    const QString problem = optionsProblem(m_options);
    if (!problem.isEmpty()) {
        report(problem);
        return;
    }
    m_active = m_options;
    m_active.host = m_active.host.trimmed();
    QString error;
    // createHandle can fail halfway with the handle already made, so the failure path has to
    // destroy it.
    if (!createHandle(&error)) {
        destroyHandle();
        report(error);
        return;
    }
    m_retryDelayMs = m_active.retryDelayMs;
    // A slot on stateChanged may delete this client or disconnect it again; the attempt starts
    // only if neither happened.
    QPointer<MqttClient> self(this);
    setState(Connecting);
    if (self && m_state == Connecting)
        startAttempt();
}

void MqttClient::disconnectFromBroker()
{
    if (m_state == Disconnected)
        return;
    m_retryTimer->stop();
    if (m_mosq && m_state == Connected) {
        qCDebug(lcMqtt) << "disconnecting from" << toUrl(m_active);
        // Written at once: the broker reads it before it sees the socket close.
        mosquitto_disconnect(m_mosq);
    }
    // Comes before the state change, so that slots find no old handle or queued events and may
    // call connectToBroker at once.
    destroyHandle();
    setState(Disconnected);
}

// True means that the library took the message, not that the broker has it. Nothing is kept for
// later: without a connection the call returns false.
bool MqttClient::publish(const QByteArray &topic, const QByteArray &payload, bool retain, int qos)
{
    if (m_state != Connected || !m_mosq || !validQos(qos) || !validPublishTopic(topic)
        || payload.size() > largestPayload)
        return false;
    const int rc = mosquitto_publish(m_mosq, nullptr, topic.constData(), int(payload.size()),
                                     payload.constData(), qos, retain);
    // The library may have bytes left to send or may have closed the socket during the call; this
    // turns on the write notifier or queues the loss.
    followSocket();
    qCDebug(lcMqtt).nospace() << "publish " << topic << " (" << payload.size() << " bytes, qos " << qos
                              << (retain ? ", retained)" : ")")
                              << (rc == MOSQ_ERR_SUCCESS ? "" : " failed: ")
                              << (rc == MOSQ_ERR_SUCCESS ? "" : mosquitto_strerror(rc));
    return rc == MOSQ_ERR_SUCCESS;
}

// A valid filter is remembered whatever the state. When connected it is also sent now, otherwise
// renewSubscriptions sends it once the broker accepts a connection.
void MqttClient::subscribe(const QByteArray &filter, int qos)
{
    if (!validFilter(filter) || !validQos(qos)) {
        report(QStringLiteral("not a subscription: \"%1\" with QoS %2")
                   .arg(QString::fromUtf8(filter))
                   .arg(qos));
        return;
    }
    // One entry per filter: subscribing to "a/b" with QoS 0 and then 1 leaves a single entry with
    // QoS 1, so a reconnect sends it once.
    auto known = std::find_if(m_subscriptions.begin(), m_subscriptions.end(),
                              [&](const auto &s) { return s.first == filter; });
    if (known != m_subscriptions.end())
        known->second = qos;
    else
        m_subscriptions.append({filter, qos});
    if (m_state != Connected || !m_mosq)
        return;
    int mid = 0;
    // The acknowledgement carries only the message id; this pair lets onSubscribeCallback name the
    // filter that was refused.
    if (mosquitto_subscribe(m_mosq, &mid, filter.constData(), qos) == MOSQ_ERR_SUCCESS)
        m_pendingSubAcks.append({mid, filter});
    followSocket();
    qCDebug(lcMqtt) << "subscribe" << filter << "qos" << qos;
}

// Accepts only the mqtt and mqtts schemes with a host and, if wanted, a port, user and password. A
// path other than "/", a query or a fragment makes it fail rather than be ignored.
std::optional<MqttClient::Options> MqttClient::fromUrl(const QString &text)
{
    const QUrl url(text.trimmed(), QUrl::StrictMode);
    if (!url.isValid())
        return std::nullopt;
    const QString scheme = url.scheme().toLower();
    Options options;
    if (scheme == QLatin1String("mqtts")) {
        options.tls = true;
        options.port = 8883;
    } else if (scheme != QLatin1String("mqtt")) {
        return std::nullopt;
    }
    options.host = url.host(QUrl::FullyDecoded);
    if (options.host.isEmpty() || options.host.contains(QLatin1Char(' ')))
        return std::nullopt;
    const QString path = url.path();
    if ((!path.isEmpty() && path != QLatin1String("/")) || url.hasQuery() || url.hasFragment())
        return std::nullopt;
    // -1 stands for no port in the text, which keeps the default: 8883 for mqtts, otherwise the
    // one Options starts with. An explicit 0 is refused.
    const int port = url.port(-1);
    if (port == 0)
        return std::nullopt;
    if (port > 0)
        options.port = quint16(port);
    options.user = url.userName(QUrl::FullyDecoded);
    options.password = url.password(QUrl::FullyDecoded);
    if (options.user.isEmpty() && !options.password.isEmpty())
        return std::nullopt;
    return options;
}

// Leaves the password out, and must go on doing so: the result is written to the log and into the
// error texts.
QString MqttClient::toUrl(const Options &options)
{
    QUrl url;
    url.setScheme(options.tls ? QStringLiteral("mqtts") : QStringLiteral("mqtt"));
    url.setUserName(options.user);
    url.setHost(options.host);
    url.setPort(options.port);
    return url.toString();
}

// The library's callbacks run inside its calls: they only queue.

void MqttClient::onConnectCallback(mosquitto *, void *self, int code)
{
    static_cast<MqttClient *>(self)->queueEvent({Event::ConnAck, code});
}

void MqttClient::onDisconnectCallback(mosquitto *, void *self, int code)
{
    // errno is read here at once, before queueing can change it.
    static_cast<MqttClient *>(self)->queueLoss(code, errno);
}

void MqttClient::onMessageCallback(mosquitto *, void *self, const mosquitto_message *message)
{
    if (!message || !message->topic || message->payloadlen < 0)
        return;
    Event event{Event::Message};
    // The library frees the message after the callback returns, so topic and payload are copied
    // into the event.
    event.topic = QByteArray(message->topic);
    if (!validPublishTopic(event.topic)) {
        // A broker may only forward messages published to a topic.
        qCDebug(lcMqtt) << "message with a wildcard topic ignored";
        return;
    }
    // The payload is counted, not zero-terminated, and may hold zero bytes. An empty one is still
    // delivered, as an empty array.
    if (message->payload && message->payloadlen > 0)
        event.payload = QByteArray(static_cast<const char *>(message->payload), message->payloadlen);
    static_cast<MqttClient *>(self)->queueEvent(std::move(event));
}

void MqttClient::onSubscribeCallback(mosquitto *, void *self, int mid, int count, const int *granted)
{
    auto *client = static_cast<MqttClient *>(self);
    auto pending = std::find_if(client->m_pendingSubAcks.begin(), client->m_pendingSubAcks.end(),
                                [mid](const auto &p) { return p.first == mid; });
    // An id that is not pending, such as one cleared with an earlier connection, is ignored.
    if (pending == client->m_pendingSubAcks.end())
        return;
    const QByteArray filter = pending->second;
    client->m_pendingSubAcks.erase(pending);
    // Each request carries one filter, so the first code decides. 0 to 2 is the granted QoS; the
    // protocol's refusal code 128 falls outside that range.
    if (count < 1 || !granted || granted[0] < 0 || granted[0] > 2) {
        Event event{Event::SubAckRefused};
        event.topic = filter;
        client->queueEvent(std::move(event));
    }
}

void MqttClient::onLogCallback(mosquitto *, void *self, int level, const char *text)
{
    if (!text)
        return;
    // The library names topics, message ids and sizes, never a password or
    // a payload. Its errors (TLS ones above all) say more than its codes.
    if (level & MOSQ_LOG_ERR)
        static_cast<MqttClient *>(self)->m_libraryError = QString::fromUtf8(text);
    qCDebug(lcMqtt).noquote() << "library:" << text;
}

void MqttClient::queueLoss(int code, int savedErrno)
{
    // The same loss can be noticed by the disconnect callback and again by followSocket. Only the
    // first is queued, until startAttempt clears the flag.
    if (m_lossQueued)
        return;
    m_lossQueued = true;
    // An event whose text stays empty still leads to a retry, but handle reports no error for it.
    Event event{Event::Lost, code};
    // A refusal has been reported with the broker's reason already.
    if (code != MOSQ_ERR_SUCCESS && code != MOSQ_ERR_CONN_REFUSED) {
        event.text = libraryError(code, savedErrno);
        if (!m_libraryError.isEmpty())
            event.text += QStringLiteral(" (%1)").arg(m_libraryError);
    }
    queueEvent(std::move(event));
}

void MqttClient::queueEvent(Event event)
{
    m_events.push_back(std::move(event));
    // One posted call serves all events queued before it runs.
    if (!m_dispatchQueued) {
        m_dispatchQueued = true;
        QMetaObject::invokeMethod(this, &MqttClient::dispatchEvents, Qt::QueuedConnection);
    }
}

void MqttClient::dispatchEvents()
{
    // Cleared before the loop, so an event queued while a slot runs its own event loop gets a
    // dispatch there.
    m_dispatchQueued = false;
    QPointer<MqttClient> self(this);
    while (!m_events.empty()) {
        // Taken out of the queue before handling, because a slot that disconnects clears m_events.
        const Event event = std::move(m_events.front());
        m_events.pop_front();
        handle(event);
        if (!self)
            return;
    }
}

void MqttClient::handle(const Event &event)
{
    if (m_state == Disconnected)
        return;
    switch (event.kind) {
    case Event::ConnAck:
        if (event.code != 0) {
            // The library ends the connection; its loss follows.
            report(QStringLiteral("%1: %2").arg(toUrl(m_active),
                                                QString::fromUtf8(mosquitto_connack_string(event.code))));
            return;
        }
        qCDebug(lcMqtt) << "connected to" << toUrl(m_active);
        // Only an accepted connection resets the delay; refusals and failed attempts keep
        // lengthening it.
        m_retryDelayMs = m_active.retryDelayMs;
        m_pendingSubAcks.clear();
        // Done before setState: a filter that a slot on connected() adds would otherwise be sent
        // by subscribe and then again here.
        renewSubscriptions();
        setState(Connected);
        return;
    case Event::Lost: {
        // startAttempt has already scheduled the retry when the connect call itself failed; a
        // second one would restart the timer and double the delay again.
        if (m_state == Connecting && m_retryTimer->isActive())
            return;
        qCDebug(lcMqtt) << "connection to" << toUrl(m_active) << "ended:" << event.text;
        m_pendingSubAcks.clear();
        // Started before the signals, so that a slot calling disconnectFromBroker stops the timer.
        scheduleRetry();
        QPointer<MqttClient> self(this);
        setState(Connecting);
        if (self && m_state == Connecting && !event.text.isEmpty())
            report(QStringLiteral("%1: %2").arg(toUrl(m_active), event.text));
        return;
    }
    case Event::Message:
        if (m_state != Connected)
            return;
        qCDebug(lcMqtt).nospace() << "message on " << event.topic << " (" << event.payload.size() << " bytes)";
        emit messageReceived(event.topic, event.payload);
        return;
    case Event::SubAckRefused:
        report(QStringLiteral("the broker refused the subscription to \"%1\"").arg(QString::fromUtf8(event.topic)));
        return;
    }
}

// Emits stateChanged first, then disconnected() on leaving Connected or connected() on reaching
// it. A failed attempt goes from Connecting to Connecting and emits nothing. After a signal it
// stops if a slot deleted the client or changed the state.
void MqttClient::setState(State state)
{
    if (m_state == state)
        return;
    const State old = m_state;
    m_state = state;
    QPointer<MqttClient> self(this);
    emit stateChanged(state);
    if (!self || m_state != state)
        return;
    if (old == Connected) {
        emit disconnected();
        if (!self || m_state != state)
            return;
    }
    if (state == Connected)
        emit connected();
}

// Sets everything that must be in place before connecting, from m_active. On false, m_mosq may
// already be set and the caller must call destroyHandle.
bool MqttClient::createHandle(QString *error)
{
    const QByteArray id = m_active.clientId.toUtf8();
    errno = 0;
    // With a null id the library makes one up, which requires the clean session asked for here. A
    // clean session also makes the broker forget subscriptions, hence renewSubscriptions.
    m_mosq = mosquitto_new(id.isEmpty() ? nullptr : id.constData(), true, this);
    if (!m_mosq) {
        *error = QStringLiteral("cannot make an MQTT client: %1").arg(libraryError(MOSQ_ERR_ERRNO, errno));
        return false;
    }
    mosquitto_int_option(m_mosq, MOSQ_OPT_PROTOCOL_VERSION, MQTT_PROTOCOL_V311);
    mosquitto_connect_callback_set(m_mosq, &MqttClient::onConnectCallback);
    mosquitto_disconnect_callback_set(m_mosq, &MqttClient::onDisconnectCallback);
    mosquitto_message_callback_set(m_mosq, &MqttClient::onMessageCallback);
    mosquitto_subscribe_callback_set(m_mosq, &MqttClient::onSubscribeCallback);
    mosquitto_log_callback_set(m_mosq, &MqttClient::onLogCallback);

    if (!m_active.user.isEmpty()) {
        const QByteArray user = m_active.user.toUtf8();
        QByteArray password = m_active.password.toUtf8();
        // A null password sends none at all, which differs from sending an empty one.
        const int rc = mosquitto_username_pw_set(m_mosq, user.constData(),
                                                 m_active.password.isEmpty() ? nullptr : password.constData());
        // The library has its own copy by now, so the temporary one is wiped.
        password.fill('\0');
        if (rc != MOSQ_ERR_SUCCESS) {
            *error = QStringLiteral("the user name cannot be used: %1").arg(libraryError(rc, errno));
            return false;
        }
    }
    if (!m_active.willTopic.isEmpty()) {
        const int rc = mosquitto_will_set(m_mosq, m_active.willTopic.constData(),
                                          int(m_active.willPayload.size()), m_active.willPayload.constData(),
                                          m_active.willQos, m_active.willRetain);
        if (rc != MOSQ_ERR_SUCCESS) {
            *error = QStringLiteral("the last will cannot be used: %1").arg(libraryError(rc, errno));
            return false;
        }
    }
    if (m_active.tls) {
        int rc;
        // Without a CA file the broker's certificate is checked against the system's certificates.
        if (m_active.caFile.isEmpty()) {
            rc = mosquitto_int_option(m_mosq, MOSQ_OPT_TLS_USE_OS_CERTS, 1);
        } else {
            const QByteArray caFile = m_active.caFile.toLocal8Bit();
            rc = mosquitto_tls_set(m_mosq, caFile.constData(), nullptr, nullptr, nullptr, nullptr);
        }
        if (rc != MOSQ_ERR_SUCCESS) {
            *error = QStringLiteral("TLS cannot be set up with the CA file \"%1\": %2")
                         .arg(m_active.caFile, libraryError(rc, errno));
            return false;
        }
    }
    return true;
}

// Works with or without a handle. The notifiers go first, while their socket is still open, since
// mosquitto_destroy closes it.
void MqttClient::destroyHandle()
{
    dropNotifiers();
    m_keepAliveTimer->stop();
    m_retryTimer->stop();
    if (m_mosq) {
        mosquitto_destroy(m_mosq);
        m_mosq = nullptr;
    }
    // A dispatch already posted still arrives and finds the queue empty or holding newer events,
    // so m_dispatchQueued stays as it is.
    m_events.clear();
    m_pendingSubAcks.clear();
}

void MqttClient::startAttempt()
{
    // A new socket may get the number of the one closed last: never keep
    // notifiers across a connection attempt.
    dropNotifiers();
    m_lossQueued = false;
    m_libraryError.clear();
    qCDebug(lcMqtt) << "connecting to" << toUrl(m_active);
    const QByteArray host = m_active.host.toUtf8();
    errno = 0;
    const int rc = mosquitto_connect_async(m_mosq, host.constData(), m_active.port,
                                           m_active.keepAliveSeconds);
    // Saved before followSocket, whose calls may change errno.
    const int savedErrno = errno;
    followSocket();
    // Success only means that the attempt has begun; the ConnAck or Lost event tells how it ends.
    if (rc == MOSQ_ERR_SUCCESS)
        return;
    scheduleRetry();
    report(QStringLiteral("%1: %2").arg(toUrl(m_active), libraryError(rc, savedErrno)));
}

// Starts the timer with the current delay, then doubles it for the next time. From 1000 ms the
// waits are 1000, 2000, 4000, 8000, 16000 and then 30000.
void MqttClient::scheduleRetry()
{
    qCDebug(lcMqtt) << "next try in" << m_retryDelayMs << "ms";
    m_retryTimer->start(m_retryDelayMs);
    m_retryDelayMs = std::min(m_retryDelayMs * 2, longestRetryDelayMs);
}

void MqttClient::renewSubscriptions()
{
    for (const auto &[filter, qos] : std::as_const(m_subscriptions)) {
        int mid = 0;
        if (mosquitto_subscribe(m_mosq, &mid, filter.constData(), qos) != MOSQ_ERR_SUCCESS)
            break; // the connection is gone; the next one renews them
        m_pendingSubAcks.append({mid, filter});
        qCDebug(lcMqtt) << "subscribe" << filter << "qos" << qos;
    }
    followSocket();
}

// Has to follow each library call that may open or close the socket or leave data to send. The
// code and errno serve only to explain a socket found closed.
void MqttClient::followSocket(int code, int savedErrno)
{
    const int fd = m_mosq ? mosquitto_socket(m_mosq) : -1;
    if (fd < 0) {
        // The library closes the socket without a word on some errors, a
        // failed TLS handshake among them.
        if (m_readNotifier)
            queueLoss(code != MOSQ_ERR_SUCCESS ? code : MOSQ_ERR_CONN_LOST, savedErrno);
        dropNotifiers();
        m_keepAliveTimer->stop();
        return;
    }
    // Existing notifiers are taken to belong to the current socket, which holds because
    // startAttempt drops them before connecting.
    if (!m_readNotifier) {
        m_readNotifier = new QSocketNotifier(fd, QSocketNotifier::Read, this);
        connect(m_readNotifier, &QSocketNotifier::activated, this, &MqttClient::readReady);
        m_writeNotifier = new QSocketNotifier(fd, QSocketNotifier::Write, this);
        connect(m_writeNotifier, &QSocketNotifier::activated, this, &MqttClient::writeReady);
        m_keepAliveTimer->start();
    }
    // An idle socket is nearly always writable, so the notifier is on only while the library has
    // something to send; otherwise it would fire without end.
    m_writeNotifier->setEnabled(mosquitto_want_write(m_mosq));
}

void MqttClient::dropNotifiers()
{
    // Often reached from a notifier's own activated signal, so the notifiers are disabled now and
    // deleted later rather than under their running signal.
    for (QSocketNotifier **notifier : {&m_readNotifier, &m_writeNotifier}) {
        if (*notifier) {
            (*notifier)->setEnabled(false);
            (*notifier)->deleteLater();
            *notifier = nullptr;
        }
    }
}

void MqttClient::readReady()
{
    if (!m_mosq)
        return;
    const int rc = mosquitto_loop_read(m_mosq, 1);
    followSocket(rc, errno);
}

void MqttClient::writeReady()
{
    if (!m_mosq)
        return;
    const int rc = mosquitto_loop_write(m_mosq, 1);
    followSocket(rc, errno);
}

void MqttClient::keepAlive()
{
    if (!m_mosq)
        return;
    // Sends the ping when one is due and closes the connection when the answer stays out;
    // followSocket then queues the loss with the keepalive code.
    const int rc = mosquitto_loop_misc(m_mosq);
    followSocket(rc, errno);
}

// A slot may delete the client here, so callers make this their last step; dispatchEvents checks
// before it goes on.
void MqttClient::report(const QString &text)
{
    qCDebug(lcMqtt).noquote() << "error:" << text;
    emit errorOccurred(text);
}

} // namespace home::mqtt
