#pragma once
// The bridge's broker link over the project's MQTT client.
#include "bridge/BrokerLink.h"

namespace home::mqtt {
class MqttClient;
}

namespace home::bridge {

class MqttBrokerLink : public BrokerLink
{
    Q_OBJECT
public:
    explicit MqttBrokerLink(home::mqtt::MqttClient &client, QObject *parent = nullptr);

    bool isConnected() const override;
    bool publish(const QByteArray &topic, const QByteArray &payload, bool retain, int qos) override;
    void subscribe(const QByteArray &filter, int qos) override;

private:
    home::mqtt::MqttClient &m_client;
};

} // namespace home::bridge
