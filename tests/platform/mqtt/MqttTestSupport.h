#pragma once
// What the MQTT client tests share: a record of every signal of a client,
// options for a broker on this machine, and a capture of the client's log.
#include "MqttBroker.h"
#include "QtPrinters.h"
#include "mqtt/MqttClient.h"

#include <QByteArray>
#include <QList>
#include <QLoggingCategory>
#include <QObject>
#include <QPair>
#include <QStringList>
#include <QTest>

#include <gtest/gtest.h>

#include <ostream>

QT_BEGIN_NAMESPACE
inline void PrintTo(const QByteArray &bytes, std::ostream *os)
{
    if (bytes.size() > 80)
        *os << "QByteArray(" << bytes.size() << " bytes)";
    else
        *os << '"' << bytes.toStdString() << '"';
}
QT_END_NAMESPACE

namespace mqtttest {

using home::mqtt::MqttClient;
using State = MqttClient::State;
using testmqtt::defaultWaitMs;

// Every signal the client emits, in order, while the recorder lives.
struct Recorder
{
    explicit Recorder(MqttClient &client)
    {
        QObject::connect(&client, &MqttClient::stateChanged, &context, [this](State s) { states.append(s); });
        QObject::connect(&client, &MqttClient::connected, &context, [this] { ++connects; });
        QObject::connect(&client, &MqttClient::disconnected, &context, [this] { ++disconnects; });
        QObject::connect(&client, &MqttClient::errorOccurred, &context, [this](const QString &e) { errors.append(e); });
        QObject::connect(&client, &MqttClient::messageReceived, &context,
                         [this](const QByteArray &topic, const QByteArray &payload) { messages.append({topic, payload}); });
    }

    bool waitForConnects(int count, int timeoutMs = defaultWaitMs)
    {
        return QTest::qWaitFor([&] { return connects >= count; }, timeoutMs);
    }
    bool waitForMessages(int count, int timeoutMs = defaultWaitMs)
    {
        return QTest::qWaitFor([&] { return messages.size() >= count; }, timeoutMs);
    }
    bool waitForErrors(int count, int timeoutMs = defaultWaitMs)
    {
        return QTest::qWaitFor([&] { return errors.size() >= count; }, timeoutMs);
    }

    QObject context;
    QList<State> states;
    int connects = 0;
    int disconnects = 0;
    QStringList errors;
    QList<QPair<QByteArray, QByteArray>> messages;
};

inline MqttClient::Options localOptions(quint16 port, const QString &clientId = QStringLiteral("bridge"))
{
    MqttClient::Options options;
    options.host = QStringLiteral("127.0.0.1");
    options.port = port;
    options.clientId = clientId;
    return options;
}

// Turns the client's debug output on and keeps every line of it (and of
// anything else logged meanwhile) instead of printing it.
class LogCapture
{
public:
    LogCapture()
    {
        s_lines = &m_lines;
        m_previous = qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &text) {
            if (s_lines)
                s_lines->append(text);
        });
        QLoggingCategory::setFilterRules(QStringLiteral("zemra.mqtt.debug=true"));
    }
    ~LogCapture()
    {
        QLoggingCategory::setFilterRules(QString());
        qInstallMessageHandler(m_previous);
        s_lines = nullptr;
    }
    LogCapture(const LogCapture &) = delete;
    LogCapture &operator=(const LogCapture &) = delete;

    QString text() const { return m_lines.join(QLatin1Char('\n')); }

private:
    static inline QStringList *s_lines = nullptr;
    QStringList m_lines;
    QtMessageHandler m_previous = nullptr;
};

} // namespace mqtttest
