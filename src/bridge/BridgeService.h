#pragma once
// zemra-bridge at work: the link to the home server, signed in with the
// settings' user the way the client signs in, the MQTT client with the
// bridge's last will, and the bridge between them. It ends on stop(), or by
// itself when the home server refuses the login; finished() says how.
#include "bridge/Bridge.h"
#include "bridge/BridgeSettings.h"
#include "bridge/ExitCodes.h"

#include <QObject>
#include <QString>

#include <memory>

class CClient;

namespace home::mqtt {
class MqttClient;
}

namespace home::bridge {

class MqttBrokerLink;

// Intervals the tests and the benchmarks shorten.
struct BridgeTuning
{
    int reconnectIntervalMs = 5000;
    // The broker's first try again after a loss (then doubled up to 30 s).
    int brokerRetryMs = 1000;
    int settleMs = 2000;
    int pendingMs = 10000;
    int heartbeatMs = 20000;
    int logRefreshMs = 1000;
};

class BridgeService : public QObject
{
    Q_OBJECT
public:
    using Tuning = BridgeTuning;

    explicit BridgeService(BridgeSettings settings, Tuning tuning = {}, QObject *parent = nullptr);
    ~BridgeService() override;

    // Starts signing in and connecting to the broker; false with a reason
    // when the settings cannot work (the broker URL, the data folder).
    bool start(QString *error);
    // Goes offline on the broker and disconnects; finished() follows.
    void stop(int exitCode = ExitStopped);
    bool isStopping() const { return m_stopping; }

    CClient &link() { return *m_link; }
    Bridge &bridge() { return *m_bridge; }
    home::mqtt::MqttClient &mqtt() { return *m_mqtt; }

signals:
    void finished(int exitCode);

private:
    BridgeSettings m_settings;
    Tuning m_tuning;
    CClient *m_link = nullptr;
    std::unique_ptr<home::mqtt::MqttClient> m_mqtt;
    std::unique_ptr<MqttBrokerLink> m_broker;
    std::unique_ptr<Bridge> m_bridge;
    bool m_stopping = false;
};

} // namespace home::bridge
