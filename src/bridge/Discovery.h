#pragma once
// The house as Home Assistant discovers it over MQTT: for every thing the
// server's tables hold, the retained discovery configs of its entities and
// the retained states the bridge knows for them. Pure: it reads the tables
// and the observed states and builds messages; the publisher sends them.
//
// Things and their entities (object ids under the node id of the base topic):
//   a light            light      light_<n>             (JSON schema; dims when the light does)
//   a curtain          cover      curtain_<n>           (open / close / stop)
//   an appliance       switch     appliance_<n>
//   a scene            scene      scene_<id>
//   an arming group    alarm_control_panel  alarm_indoor, alarm_outdoor
//   a defence zone     binary_sensor zone_<z> (on while in alarm), event zone_<z>_alarm,
//                      image zone_<z>_snapshot
//   a terminal         binary_sensor terminal_<escaped key> (connectivity)
//   the notices        sensor notice, sensor event_log
//   the music player   button music_play, _pause, _next, _previous; number music_volume;
//                      sensor music_track
// Devices sit in one Home Assistant device per room, everything else in the
// house's device. Every entity is available only while the bridge is online
// and signed in to the home server.
#include "bridge/ObservedStates.h"
#include "bridge/TopicLayout.h"
#include "mirror/Mirror.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

namespace home::bridge {

// One thing of the house the bridge publishes.
struct ThingRef
{
    enum class Kind { Device, Scene, ArmingGroup, Zone, Terminal, Notices, Player };

    Kind kind = Kind::Notices;
    int id = 0;  // device key, scene id, arming group, zone id
    QString key; // terminal key

    static ThingRef device(int deviceKey) { return {Kind::Device, deviceKey, {}}; }
    static ThingRef scene(int sceneId) { return {Kind::Scene, sceneId, {}}; }
    static ThingRef armingGroup(int group) { return {Kind::ArmingGroup, group, {}}; }
    static ThingRef zone(int zoneId) { return {Kind::Zone, zoneId, {}}; }
    static ThingRef terminal(const QString &key) { return {Kind::Terminal, 0, key}; }
    static ThingRef notices() { return {Kind::Notices, 0, {}}; }
    static ThingRef player() { return {Kind::Player, 0, {}}; }

    bool operator==(const ThingRef &) const = default;
};
size_t qHash(const ThingRef &thing, size_t seed = 0);

struct MqttMessage
{
    QByteArray topic;
    QByteArray payload;
    bool retain = true;
    bool operator==(const MqttMessage &) const = default;
};

struct ThingMessages
{
    QList<MqttMessage> configs;
    // Only the states the bridge knows; a state it never learned is not sent.
    QList<MqttMessage> states;
};

// Arming groups as the zones' class names them.
inline constexpr int kIndoorGroup = Mirror::kIndoorGroup;
inline constexpr int kOutdoorGroup = Mirror::kOutdoorGroup;

class Discovery
{
public:
    struct Options
    {
        TopicLayout topics;
        // Arming, not only disarming, asks for a code.
        bool armNeedsCode = false;
        // The name of the house's own device.
        QString houseName = QStringLiteral("Home");
    };

    explicit Discovery(Options options);
    const Options &options() const { return m_options; }
    const TopicLayout &topics() const { return m_options.topics; }

    // Every thing the house holds now, devices first.
    QList<ThingRef> things(const Mirror &house) const;
    // Its configs and known states; nothing when the house lacks it.
    std::optional<ThingMessages> describe(const ThingRef &thing, const Mirror &house,
                                          const ObservedStates &states) const;
    // Whether the thing's entities change with the room `roomId` (its
    // device block names the room).
    static bool isInRoom(const ThingRef &thing, const Mirror &house, int roomId);

    // An alarm event of a zone (not retained): "alarm" with the alarm's time,
    // "ended", or "cleared" when it was disarmed.
    MqttMessage zoneEvent(int zoneId, const QString &eventType, const QString &time) const;

    // The text of an arming group's state: disarmed, armed_away,
    // armed_custom_bypass (some of its zones armed), pending (a command
    // waits for the server), triggered (a zone of the group in alarm).
    static QByteArray armingState(int group, const Mirror &house, const ObservedStates &states);
    // The binary sensor device class of a zone's detector type; empty when
    // none fits.
    static QString zoneDeviceClass(int deviceType);

private:
    ThingMessages describeDevice(int key, const Device &device, const Mirror &house,
                                 const ObservedStates &states) const;
    ThingMessages describeScene(int sceneId, const Scene &scene) const;
    ThingMessages describeGroup(int group, const Mirror &house, const ObservedStates &states) const;
    ThingMessages describeZone(int zoneId, const Zone &zone, const ObservedStates &states) const;
    ThingMessages describeTerminal(const QString &key, const TerminalRecord &terminal) const;
    ThingMessages describeNotices(const ObservedStates &states) const;
    ThingMessages describePlayer(const ObservedStates &states) const;

    Options m_options;
};

} // namespace home::bridge
