#pragma once
// Where the bridge publishes and listens. Under the base topic (default
// "zemra"):
//   <base>/status                 online / offline: the bridge itself (last will)
//   <base>/link                   online / offline: the bridge's login to the home server
//   <base>/<kind>/<id>/state      an entity's state (retained)
//   <base>/<kind>/<id>/set        its commands
// and under the discovery prefix (default "homeassistant"):
//   <prefix>/<component>/<node id>/<object id>/config   the entity's discovery config
//   <prefix>/status               Home Assistant's birth and will
#include <QByteArray>
#include <QString>

namespace home::bridge {

class TopicLayout
{
public:
    TopicLayout() = default;
    // `base` and `discoveryPrefix` must pass isValidPrefix; the node id is
    // made from the base.
    TopicLayout(const QString &base, const QString &discoveryPrefix);

    const QByteArray &base() const { return m_base; }
    const QByteArray &discoveryPrefix() const { return m_discovery; }
    // The base as a discovery node id: letters, digits, '_' and '-' only.
    const QByteArray &nodeId() const { return m_nodeId; }

    QByteArray bridgeStatus() const { return m_base + "/status"; }
    QByteArray linkStatus() const { return m_base + "/link"; }
    QByteArray homeAssistantStatus() const { return m_discovery + "/status"; }

    // <base>/<kind>/<id>/<leaf>
    QByteArray entity(const char *kind, const QByteArray &id, const char *leaf) const;
    QByteArray entity(const char *kind, int id, const char *leaf) const;
    // <prefix>/<component>/<node id>/<object id>/config
    QByteArray config(const char *component, const QByteArray &objectId) const;

    // The filters that take every command.
    QByteArray commandFilter() const { return m_base + "/+/+/set"; }
    QByteArray remoteKeyFilter() const { return m_base + "/+/+/remote"; }

    // A text usable as the base or the prefix: not empty, at most 100
    // characters, levels not empty, no wildcard, no "$" in front, no control
    // character.
    static bool isValidPrefix(const QString &text);
    // A key of the server's (a terminal's address) as one topic level and
    // object id: letters and digits stay, every other byte of its UTF-8 form
    // becomes "_" and two hexadecimal digits, so that different keys never
    // meet.
    static QByteArray escapedKey(const QString &key);

private:
    QByteArray m_base;
    QByteArray m_discovery;
    QByteArray m_nodeId;
};

} // namespace home::bridge
