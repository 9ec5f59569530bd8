#pragma once
// A small house for the bridge's tests, in the mirror's own records, and a
// broker stand-in that keeps what was published to it.
#include "bridge/BrokerLink.h"
#include "mirror/Mirror.h"

#include <QByteArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QList>
#include <QMap>
#include <QString>

#include <ostream>

// Topics and payloads read as text in failure messages.
QT_BEGIN_NAMESPACE
inline void PrintTo(const QByteArray &bytes, std::ostream *os)
{
    const QByteArray shown = bytes.size() > 160 ? bytes.left(160) + "..." : bytes;
    *os << '"';
    for (const char c : shown) {
        if (c >= 0x20 && c < 0x7f)
            *os << c;
        else
            *os << "\\x" << "0123456789abcdef"[(c >> 4) & 0xf] << "0123456789abcdef"[c & 0xf];
    }
    *os << '"';
}
QT_END_NAMESPACE

namespace bridgetest {

inline home::Device device(home::DeviceCategory category, int room, const QString &name, int kind = 0)
{
    home::Device d;
    d.setCategory(category);
    d.setRoomId(room);
    d.setName(name);
    d.setKind(kind);
    return d;
}

inline home::Room room(const QString &name)
{
    home::Room r;
    r.setName(name);
    return r;
}

inline home::Zone zone(int id, const QString &name, home::ZoneClass zoneClass, int deviceType, bool armed = false)
{
    home::Zone z = home::Zone::made(id);
    z.setName(name);
    z.setZoneClass(zoneClass);
    z.setDeviceType(deviceType);
    z.setArmedState(armed ? 1 : 0);
    return z;
}

inline home::Scene scene(const QString &name, std::initializer_list<int> lightsOn, std::initializer_list<int> appliancesOff)
{
    home::Scene s = home::Scene::made();
    s.setName(name);
    for (int n : lightsOn)
        s.states(home::Scene::Row::Lights).set(n, home::DeviceState::On);
    for (int n : appliancesOff)
        s.states(home::Scene::Row::Appliances).set(n, home::DeviceState::Off);
    return s;
}

inline home::UserRecord user(const QString &password, bool enabled, int level)
{
    home::UserRecord u;
    u.password = password;
    u.enabled = enabled;
    u.level = level;
    return u;
}

// Two rooms; a dimmable and a plain light, a curtain, a television and a
// light in a room the room table lacks; two scenes; an indoor door, an
// outdoor motion detector and a key fob button; two terminals; users.
inline void fillHouse(home::Mirror &m)
{
    using home::DeviceCategory;
    m.rooms.insertOrReplace(0, room(QStringLiteral("Hall")));
    m.rooms.insertOrReplace(1, room(QStringLiteral("Study")));
    m.devices.insertOrReplace(0, device(DeviceCategory::Light, 0, QStringLiteral("Hall light"), 1));
    m.devices.insertOrReplace(1, device(DeviceCategory::Light, 1, QStringLiteral("Desk lamp")));
    m.devices.insertOrReplace(5, device(DeviceCategory::Light, 9, QStringLiteral("Cellar light")));
    m.devices.insertOrReplace(1000, device(DeviceCategory::Curtain, 0, QStringLiteral("Hall curtain")));
    m.devices.insertOrReplace(2001, device(DeviceCategory::Appliance, 1, QStringLiteral("Television"), 1));
    m.devices.insertOrReplace(2002, device(DeviceCategory::Appliance, 1, QStringLiteral("Heater"), 7));
    m.scenes.insertOrReplace(0, scene(QStringLiteral("Evening"), {0, 1}, {1}));
    m.scenes.insertOrReplace(3, scene(QString(), {}, {}));
    m.zones.insertOrReplace(0, zone(0, QStringLiteral("Door"), home::ZoneClass::Indoor, 2));
    m.zones.insertOrReplace(1, zone(1, QStringLiteral("Yard"), home::ZoneClass::Outdoor, 0, true));
    m.zones.insertOrReplace(7000, zone(7000, QStringLiteral("Fob"), home::ZoneClass::Indoor, 0));
    m.terminals.insertOrReplace(QStringLiteral("COM2:"), {1, 4001, 0, {}, {}, 0});
    m.terminals.insertOrReplace(QStringLiteral("10.0.0.5"), {0, 80, 2, QStringLiteral("cam"), QStringLiteral("campw"), 0});
    m.users.insertOrReplace(QStringLiteral("root"), user(QStringLiteral("rootpw"), true, 1));
    m.users.insertOrReplace(QStringLiteral("kid"), user(QStringLiteral("kidpw"), true, 0));
    m.users.insertOrReplace(QStringLiteral("old"), user(QStringLiteral("oldpw"), false, 0));
}

inline QJsonObject jsonObject(const QByteArray &payload)
{
    return QJsonDocument::fromJson(payload).object();
}

// The broker as the bridge sees it; everything published is kept in order,
// and the retained copy as a broker would hold it.
class FakeBroker : public home::bridge::BrokerLink
{
public:
    struct Published
    {
        QByteArray topic;
        QByteArray payload;
        bool retain;
    };

    bool isConnected() const override { return m_connected; }
    bool publish(const QByteArray &topic, const QByteArray &payload, bool retain, int) override
    {
        if (!m_connected)
            return false;
        if (deadUnnoticed)
            return true;
        published << Published{topic, payload, retain};
        if (retain) {
            if (payload.isEmpty())
                retained.remove(topic);
            else
                retained.insert(topic, payload);
        }
        return true;
    }
    void subscribe(const QByteArray &filter, int) override { subscriptions << filter; }

    void connectNow()
    {
        m_connected = true;
        emit connected();
    }
    void dropNow()
    {
        m_connected = false;
        emit disconnected();
    }
    void deliver(const QByteArray &topic, const QByteArray &payload) { emit messageReceived(topic, payload); }

    // What was published since the last call.
    QList<Published> take() { return std::exchange(published, {}); }
    static QList<QByteArray> topicsOf(const QList<Published> &messages)
    {
        QList<QByteArray> topics;
        for (const Published &m : messages)
            topics << m.topic;
        return topics;
    }

    QList<Published> published;
    QMap<QByteArray, QByteArray> retained;
    // A connection that broke without a word yet (a cable pulled): what is
    // published is taken and never arrives.
    bool deadUnnoticed = false;
    QList<QByteArray> subscriptions;

private:
    bool m_connected = false;
};

} // namespace bridgetest
