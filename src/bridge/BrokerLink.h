#pragma once
// What the bridge needs of an MQTT broker connection: whether it is up,
// publishing, subscribing, and being told of (re)connections and of the
// messages that arrive. The program plugs in the MQTT client; the tests a
// stand-in that records what was published.
#include <QByteArray>
#include <QObject>

namespace home::bridge {

class BrokerLink : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    virtual bool isConnected() const = 0;
    // False when nothing could be sent (not connected).
    virtual bool publish(const QByteArray &topic, const QByteArray &payload, bool retain, int qos) = 0;
    // Kept across reconnections by the connection itself.
    virtual void subscribe(const QByteArray &filter, int qos) = 0;

signals:
    // After every connection and reconnection.
    void connected();
    void disconnected();
    void messageReceived(const QByteArray &topic, const QByteArray &payload);
};

} // namespace home::bridge
