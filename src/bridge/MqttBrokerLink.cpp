/*
 * Adapts the MQTT client to the BrokerLink interface: calls are forwarded to it and its signals
 * passed on, with nothing queued or remembered here.
 */
#include "bridge/MqttBrokerLink.h"

#include "mqtt/MqttClient.h"

namespace home::bridge {

MqttBrokerLink::MqttBrokerLink(home::mqtt::MqttClient &client, QObject *parent)
    : BrokerLink(parent)
    , m_client(client)
{
    // Signal connected to signal, so no slot runs in between. The client is held by reference and
    // must outlive this link.
    connect(&client, &home::mqtt::MqttClient::connected, this, &BrokerLink::connected);
    connect(&client, &home::mqtt::MqttClient::disconnected, this, &BrokerLink::disconnected);
    connect(&client, &home::mqtt::MqttClient::messageReceived, this, &BrokerLink::messageReceived);
}

bool MqttBrokerLink::isConnected() const
{
    return m_client.state() == home::mqtt::MqttClient::Connected;
}

bool MqttBrokerLink::publish(const QByteArray &topic, const QByteArray &payload, bool retain, int qos)
{
    return m_client.publish(topic, payload, retain, qos);
}

void MqttBrokerLink::subscribe(const QByteArray &filter, int qos)
{
    m_client.subscribe(filter, qos);
}

} // namespace home::bridge
