#pragma once
// A connection to an MQTT broker on the Qt event loop, over libmosquitto.
//
//   MqttClient client;
//   client.setOptions(*MqttClient::fromUrl("mqtt://bridge@broker.lan"));
//   connect(&client, &MqttClient::connected, [&] { client.publish("zemra/status", "online", true, 1); });
//   connect(&client, &MqttClient::messageReceived, [](const QByteArray &topic, const QByteArray &payload) { ... });
//   client.subscribe("zemra/+/set");
//   client.connectToBroker();
//
// The library's socket is watched by socket notifiers and its keepalive is
// served by a timer, all on the thread the client lives in; there is no thread
// of its own. What the library reports while it reads or writes is queued and
// handed on as signals from the event loop afterwards, so a slot may do
// anything with the client, deleting it included.
//
// A lost connection is taken up again by itself, after 1 s (the options'
// retryDelayMs), then 2, 4, ... up to 30 s between tries, until
// disconnectFromBroker(). Every new connection
// carries the last will again, the subscriptions made so far are renewed on
// it, and connected() is emitted each time, so the caller republishes its
// retained state there. The session is a clean one (MQTT 3.1.1): the broker
// keeps nothing for the client between connections.
//
// disconnectFromBroker() says goodbye to the broker, which then drops the last
// will. Deleting a connected client closes the connection without a word, so
// the broker publishes the will, as it does when the program dies.
//
// Host names are looked up by the library itself when a connection starts,
// which blocks the thread as long as the system's resolver takes.
//
// Nothing secret is logged (category "zemra.mqtt", quiet unless turned on):
// no password, and no payload at all, only topics and sizes.
#include <QByteArray>
#include <QList>
#include <QLoggingCategory>
#include <QObject>
#include <QPair>
#include <QString>

#include <deque>
#include <optional>

class QSocketNotifier;
class QTimer;
struct mosquitto;
struct mosquitto_message;

namespace home::mqtt {

Q_DECLARE_LOGGING_CATEGORY(lcMqtt)

class MqttClient : public QObject
{
    Q_OBJECT

public:
    enum State { Disconnected, Connecting, Connected };
    Q_ENUM(State)

    struct Options
    {
        QString host;
        quint16 port = 1883;
        QString clientId;          // empty: the library makes up a random one
        QString user;              // empty: no user name and no password are sent
        QString password;
        bool tls = false;
        QString caFile;            // with tls: the CA to trust; empty: the system's
        int keepAliveSeconds = 30; // 5 or more
        QByteArray willTopic;      // empty: no last will
        QByteArray willPayload;
        bool willRetain = true;
        int willQos = 1;
        int retryDelayMs = 1000;   // before the first try again; doubled up to 30 s
    };

    explicit MqttClient(QObject *parent = nullptr);
    ~MqttClient() override;

    // Taken at the next connectToBroker(); a connection already made keeps
    // the options it was made with.
    void setOptions(const Options &options);
    const Options &options() const { return m_options; }

    // From Disconnected only: starts connecting, and keeps at it until
    // disconnectFromBroker(). Options that cannot work (no host, a keepalive
    // under 5 s, a will topic with wildcards, ...) are reported by
    // errorOccurred() and the client stays disconnected.
    void connectToBroker();
    // Ends the connection or the tries to make one; nothing happens when
    // already disconnected.
    void disconnectFromBroker();
    State state() const { return m_state; }

    // Hands the message to the library; false when not connected, or when the
    // topic or the QoS is not valid for publishing.
    bool publish(const QByteArray &topic, const QByteArray &payload, bool retain = false,
                 int qos = 0);
    // Subscribes now when connected, and on every later connection. A filter
    // given again only changes its QoS. Invalid filters are reported and
    // forgotten.
    void subscribe(const QByteArray &filter, int qos = 0);

    // "mqtt://user@host:port" (port 1883 when left out) or "mqtts://..." (TLS,
    // port 8883). A password in the URL ("user:secret@") is taken into the
    // options; a path other than "/", a query or a fragment make the URL
    // invalid.
    static std::optional<Options> fromUrl(const QString &url);
    // The options written as such a URL, never with the password: for logs
    // and messages.
    static QString toUrl(const Options &options);

signals:
    // Disconnected -> Connecting -> Connected, back to Connecting while the
    // connection is taken up again, Disconnected after disconnectFromBroker().
    void stateChanged(home::mqtt::MqttClient::State state);
    // Every time the broker has accepted a connection; the subscriptions are
    // on their way already.
    void connected();
    // Every time a connection that was Connected ends, however it ends.
    void disconnected();
    void messageReceived(const QByteArray &topic, const QByteArray &payload);
    // A refused or lost connection, a failed try, options or a subscription
    // that cannot work: a sentence for the log, naming the broker by toUrl().
    void errorOccurred(const QString &text);

private:
    // What the library reported from inside one of its calls.
    struct Event
    {
        enum Kind { ConnAck, Lost, Message, SubAckRefused } kind;
        int code = 0;
        QByteArray topic;
        QByteArray payload;
        QString text; // why a connection ended
    };

    static void onConnectCallback(mosquitto *, void *self, int code);
    static void onDisconnectCallback(mosquitto *, void *self, int code);
    static void onMessageCallback(mosquitto *, void *self, const mosquitto_message *message);
    static void onSubscribeCallback(mosquitto *, void *self, int mid, int count,
                                    const int *granted);
    static void onLogCallback(mosquitto *, void *self, int level, const char *text);

    void queueEvent(Event event);
    void queueLoss(int code, int savedErrno);
    void dispatchEvents();
    void handle(const Event &event);

    void setState(State state);
    bool createHandle(QString *error);
    void destroyHandle();
    void startAttempt();
    void scheduleRetry();
    void renewSubscriptions();
    // After every call into the library: follows its socket (closed, or a new
    // one) with the notifiers and asks for writing while it has output queued.
    void followSocket(int code = 0, int savedErrno = 0);
    void dropNotifiers();
    void readReady();
    void writeReady();
    void keepAlive();
    void report(const QString &text);

    Options m_options;
    Options m_active; // the options of the connection being kept up
    State m_state = Disconnected;
    mosquitto *m_mosq = nullptr;
    bool m_firstAttempt = true;
    int m_retryDelayMs = 0;
    QTimer *m_retryTimer = nullptr;
    QTimer *m_keepAliveTimer = nullptr;
    QSocketNotifier *m_readNotifier = nullptr;
    QSocketNotifier *m_writeNotifier = nullptr;
    QList<QPair<QByteArray, int>> m_subscriptions; // in the order first made
    QList<QPair<int, QByteArray>> m_pendingSubAcks; // message id, filter
    std::deque<Event> m_events;
    bool m_dispatchQueued = false;
    bool m_lossQueued = false;     // for the connection being made or kept
    QString m_libraryError;        // the library's last error message on it
};

} // namespace home::mqtt
