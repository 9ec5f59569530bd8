/*
 * Wires the home server link, the MQTT client and the bridge into one running service. start()
 * checks the settings first, then builds the parts from the bottom up and opens the two
 * connections last. stop() takes the service offline in stages and reports the exit code through
 * finished(), which a refused login reaches by the same path. Both need a running Qt event loop,
 * since the end of a stop is driven by a timer.
 */
#include "bridge/BridgeService.h"

#include "bridge/BridgeLogging.h"
#include "bridge/MqttBrokerLink.h"
#include "link/Client.h"
#include "mqtt/MqttClient.h"

#include <QDir>
#include <QTimer>

namespace home::bridge {

namespace {

// Time for what is queued for the broker (the "offline") to leave before the
// connection is closed.
constexpr int kGoodbyeMs = 250;

// An unknown user and a wrong password share one text, so the log does not tell which of the two
// it was.
const char *refusalText(LoginState::Refusal refusal)
{
    switch (refusal) {
    case LoginState::Refusal::UserDisabled:
        return "the user is not enabled";
    case LoginState::Refusal::UnknownUser:
    case LoginState::Refusal::WrongPassword:
        return "wrong user name or password";
    case LoginState::Refusal::None:
        break;
    }
    return "refused";
}

} // namespace

BridgeService::BridgeService(BridgeSettings settings, Tuning tuning, QObject *parent)
    : QObject(parent)
    , m_settings(std::move(settings))
    , m_tuning(tuning)
{
}

BridgeService::~BridgeService()
{
    // The bridge was built on the broker link and the broker link on the client, so they go in the
    // reverse order. The resets are written out because members are otherwise destroyed after this
    // body, when the link would already be gone.
    m_bridge.reset();
    m_broker.reset();
    m_mqtt.reset();
    if (m_link)
        CClient::DestroyInstance();
}

bool BridgeService::start(QString *error)
{
    // Both checks run before anything is made: a false return leaves m_link null and no client or
    // bridge behind.
    std::optional<home::mqtt::MqttClient::Options> mqttOptions = home::mqtt::MqttClient::fromUrl(m_settings.brokerUrl);
    if (!mqttOptions) {
        *error = QStringLiteral("the broker \"%1\" is not mqtt://[user@]host[:port] or mqtts://...").arg(m_settings.brokerUrl);
        return false;
    }
    if (!QDir().mkpath(m_settings.dataDir)) {
        *error = QStringLiteral("the data folder %1 cannot be made").arg(m_settings.dataDir);
        return false;
    }

    // The link as the client has it, without sound, cameras or a local server.
    LinkConfig config;
    config.reconnectIntervalMs = m_tuning.reconnectIntervalMs;
    config.pictureUdpPort = m_settings.picturePort;
    config.programDirectory = m_settings.dataDir;
    config.settingsPath = QDir(m_settings.dataDir).filePath(QStringLiteral("set.txt"));
    config.localServerFlag = [] { return 0; };
    CClient::SetInstanceConfig(config);
    m_link = CClient::Instance();

    const TopicLayout topics(m_settings.baseTopic, m_settings.discoveryPrefix);
    Bridge::Options options;
    options.discovery = {topics, m_settings.armNeedsCode, m_settings.houseName};
    options.codeUser = m_settings.codeUser;
    options.settleMs = m_tuning.settleMs;
    options.pendingMs = m_tuning.pendingMs;
    options.heartbeatMs = m_tuning.heartbeatMs;
    options.logRefreshMs = m_tuning.logRefreshMs;

    m_mqtt = std::make_unique<home::mqtt::MqttClient>();
    // What the settings leave empty stays as fromUrl() gave it; a user set there replaces the one
    // from the URL.
    if (!m_settings.brokerUser.isEmpty())
        mqttOptions->user = m_settings.brokerUser;
    if (!m_settings.brokerPassword.isEmpty())
        mqttOptions->password = m_settings.brokerPassword;
    if (!m_settings.brokerCaFile.isEmpty())
        mqttOptions->caFile = m_settings.brokerCaFile;
    mqttOptions->clientId = m_settings.clientId;
    // The will travels with the MQTT connect message, so it has to be set before connecting. The
    // broker publishes it when the connection breaks without a proper goodbye; retained, it also
    // reaches subscribers that come later.
    mqttOptions->willTopic = topics.bridgeStatus();
    mqttOptions->willPayload = "offline";
    mqttOptions->willRetain = true;
    mqttOptions->willQos = 1;
    mqttOptions->retryDelayMs = m_tuning.brokerRetryMs;
    m_mqtt->setOptions(*mqttOptions);
    connect(m_mqtt.get(), &home::mqtt::MqttClient::errorOccurred, this,
            [](const QString &text) { qCWarning(lcBridge).noquote() << "broker:" << text; });
    m_broker = std::make_unique<MqttBrokerLink>(*m_mqtt);
    m_bridge = std::make_unique<Bridge>(*m_link, *m_broker, options);
    // Connected before the bridge starts and the login goes out, so a refusal finds its handler in
    // place.
    connect(m_bridge.get(), &Bridge::loginRefused, this, [this](LoginState::Refusal refusal) {
        qCCritical(lcBridge).noquote() << "the home server refused the login of" << m_settings.serverUser << "-"
                                       << refusalText(refusal);
        stop(ExitLoginRefused);
    });
    m_bridge->start();

    qCInfo(lcBridge).noquote() << "signing in to the home server at"
                               << QStringLiteral("%1:%2").arg(m_settings.serverHost).arg(m_settings.serverPort) << "as"
                               << m_settings.serverUser << "and publishing to" << home::mqtt::MqttClient::toUrl(*mqttOptions);
    m_link->SetServerAddress(m_settings.serverHost);
    m_link->SetServerPort(m_settings.serverPort);
    m_link->SetUserName(m_settings.serverUser);
    m_link->SetPassword(m_settings.serverPassword);
    m_link->PrepareLogin();
    m_link->ConnectToServer();
    m_mqtt->connectToBroker();
    return true;
}

void BridgeService::stop(int exitCode)
{
    // The first call decides the exit code. After stop(ExitLoginRefused), a later stop() changes
    // nothing and finished() is still emitted once.
    if (m_stopping)
        return;
    m_stopping = true;
    qCInfo(lcBridge) << "stopping";
    if (m_link)
        m_link->DropConnection();
    if (m_bridge)
        m_bridge->stop();
    // Even without a client the zero timer goes through the event loop, so finished() is not
    // emitted from inside stop(). With this object as context, the timer dies with it.
    QTimer::singleShot(m_mqtt ? kGoodbyeMs : 0, this, [this, exitCode] {
        if (m_mqtt)
            m_mqtt->disconnectFromBroker();
        emit finished(exitCode);
    });
}

} // namespace home::bridge
