/*
 * Builds the MQTT messages that present the house to Home Assistant: discovery configs, current
 * states and zone events. things() lists what the house holds, and describe() takes one such
 * reference, looks it up again in the mirror and passes it to the builder for its kind, giving
 * nothing when it is gone. The builders share EntityWriter for the fields common to all entities
 * and read current values from ObservedStates. Nothing is sent or stored here; the caller
 * publishes what is returned. Configs and states are retained, events are not, and a value not yet
 * known yields a config without a state message.
 */
#include "bridge/Discovery.h"

#include "runtime/Release.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace home::bridge {

namespace {

// Each entity's config names these two words as its availability payloads, so the bridge and link
// status topics must carry exactly these.
constexpr char kOnline[] = "online";
constexpr char kOffline[] = "offline";
// Home Assistant keeps a sensor's state to 255 characters.
constexpr int kMaxSensorText = 255;

// QJsonObject keeps its keys sorted, so equal contents give equal bytes whatever the order of the
// inserts.
QByteArray json(const QJsonObject &object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

QString str(const QByteArray &bytes)
{
    return QString::fromUtf8(bytes);
}

// Cuts before converting, so the limit counts text units and not bytes: 255 letters "é" all stay
// and become 510 bytes.
QByteArray sensorText(const QString &text)
{
    return text.left(kMaxSensorText).toUtf8();
}

// The word used in topics and object ids. It has to match the kinds CommandDecoder accepts, as in
// light/3/set, or commands from Home Assistant would be refused.
const char *categoryTopic(DeviceCategory category)
{
    switch (category) {
    case DeviceCategory::Light: return "light";
    case DeviceCategory::Curtain: return "curtain";
    case DeviceCategory::Appliance: break;
    }
    return "appliance";
}

// Home Assistant's own name for the entity type, used in the config topic. It differs from the
// topic word for two categories: a curtain is a cover and an appliance is a switch.
const char *categoryComponent(DeviceCategory category)
{
    switch (category) {
    case DeviceCategory::Light: return "light";
    case DeviceCategory::Curtain: return "cover";
    case DeviceCategory::Appliance: break;
    }
    return "switch";
}

// Every number other than the indoor group gives "outdoor", so the group must be checked
// beforehand, as describe() does.
const char *groupTopic(int group)
{
    return group == kIndoorGroup ? "indoor" : "outdoor";
}

// The zone classes whose zones the two groups arm.
bool inGroup(const Zone &zone, int group)
{
    return static_cast<int>(zone.zoneClass()) == group;
}

} // namespace

// The kind takes part in the hash because ids repeat between kinds: device 5, scene 5 and zone 5
// are different things. The key is what tells terminals apart.
size_t qHash(const ThingRef &thing, size_t seed)
{
    return qHashMulti(seed, static_cast<int>(thing.kind), thing.id, thing.key);
}

Discovery::Discovery(Options options)
    : m_options(std::move(options))
{
}

// ---- what every entity carries --------------------------------------------------------

namespace {

// Writes the parts that entities have in common, so that ids, device blocks and availability come
// out the same everywhere. It holds references to the topics and the house name, so it is made
// afresh in each builder and must not outlive them.
class EntityWriter
{
public:
    EntityWriter(const TopicLayout &topics, const QString &houseName)
        : m_topics(topics)
        , m_houseName(houseName)
    {
    }

    // Used both as the house device's identifier and as the via_device of the rooms. The two must
    // be equal for Home Assistant to hang the rooms under the house.
    QByteArray houseId() const { return m_topics.nodeId() + "_house"; }

    // Repeated in the config of each entity that belongs to the house itself; Home Assistant
    // merges the copies by identifier into one device.
    QJsonObject houseDevice() const
    {
        return QJsonObject{
            {QStringLiteral("identifiers"), QJsonArray{str(houseId())}},
            {QStringLiteral("name"), m_houseName},
            {QStringLiteral("manufacturer"), QStringLiteral("Zemra")},
            {QStringLiteral("model"), QStringLiteral("Home server")},
            {QStringLiteral("sw_version"), QLatin1String(release::kVersion)},
        };
    }

    // The identifier is built from the room id and not the name, so a renamed room stays the same
    // device in Home Assistant.
    QJsonObject roomDevice(int roomId, const Mirror &house) const
    {
        const Room *room = house.rooms.find(roomId);
        // A room that is missing from the mirror or has no name still gets a usable one, for
        // example "Room 7" for id 7.
        const QString name = room && !room->name().isEmpty() ? room->name() : QStringLiteral("Room %1").arg(roomId);
        return QJsonObject{
            {QStringLiteral("identifiers"), QJsonArray{str(m_topics.nodeId() + "_room_" + QByteArray::number(roomId))}},
            {QStringLiteral("name"), name},
            {QStringLiteral("suggested_area"), name},
            {QStringLiteral("manufacturer"), QStringLiteral("Zemra")},
            {QStringLiteral("model"), QStringLiteral("Room")},
            {QStringLiteral("via_device"), str(houseId())},
        };
    }

    // The fields of every entity: its name, ids, device and availability.
    QJsonObject entity(const QByteArray &objectId, const QString &name, const QJsonObject &device) const
    {
        const auto availability = [](const QByteArray &topic) {
            return QJsonObject{{QStringLiteral("topic"), str(topic)},
                               {QStringLiteral("payload_available"), QLatin1String(kOnline)},
                               {QStringLiteral("payload_not_available"), QLatin1String(kOffline)}};
        };
        // The node id in front of the object id keeps two houses on one Home Assistant apart. Mode
        // "all" makes the entity available only while both the bridge and its link to the home
        // server are online.
        return QJsonObject{
            {QStringLiteral("name"), name},
            {QStringLiteral("unique_id"), str(m_topics.nodeId() + '_' + objectId)},
            {QStringLiteral("device"), device},
            {QStringLiteral("availability"),
             QJsonArray{availability(m_topics.bridgeStatus()), availability(m_topics.linkStatus())}},
            {QStringLiteral("availability_mode"), QStringLiteral("all")},
            {QStringLiteral("origin"), QJsonObject{{QStringLiteral("name"), QStringLiteral("zemra-bridge")},
                                                   {QStringLiteral("sw_version"), QLatin1String(release::kVersion)}}},
        };
    }

    // The component and object id decide the config topic, so changing either for an existing
    // entity makes Home Assistant see a new one and leaves the old retained config behind.
    MqttMessage config(const char *component, const QByteArray &objectId, const QJsonObject &payload) const
    {
        return {m_topics.config(component, objectId), json(payload), true};
    }

private:
    const TopicLayout &m_topics;
    const QString &m_houseName;
};

} // namespace

// ---- things ---------------------------------------------------------------------------------

QList<ThingRef> Discovery::things(const Mirror &house) const
{
    // The two arming groups, the notices and the player do not depend on the mirror, so even an
    // empty house yields four things. The filters on device keys and zone ids keep out records
    // that have no entity.
    QList<ThingRef> all;
    for (const auto &[key, device] : house.devices)
        if (isDeviceKey(key))
            all << ThingRef::device(key);
    for (const auto &[id, scene] : house.scenes)
        all << ThingRef::scene(id);
    all << ThingRef::armingGroup(kIndoorGroup) << ThingRef::armingGroup(kOutdoorGroup);
    // armingState() counts zones over this same range, so a zone without an entity has no
    // influence on its group either.
    for (const auto &[id, zone] : house.zones)
        if (id >= 0 && id < Mirror::kDefenceZoneCount)
            all << ThingRef::zone(id);
    for (const auto &[key, terminal] : house.terminals)
        all << ThingRef::terminal(key);
    all << ThingRef::notices() << ThingRef::player();
    return all;
}

std::optional<ThingMessages> Discovery::describe(const ThingRef &thing, const Mirror &house,
                                                 const ObservedStates &states) const
{
    // The reference may be older than the mirror, so each case looks its record up again. An empty
    // result tells the caller that the thing no longer exists or never had an entity.
    switch (thing.kind) {
    case ThingRef::Kind::Device:
        if (const Device *device = house.devices.find(thing.id); device && isDeviceKey(thing.id))
            return describeDevice(thing.id, *device, house, states);
        return std::nullopt;
    case ThingRef::Kind::Scene:
        if (const Scene *scene = house.scenes.find(thing.id))
            return describeScene(thing.id, *scene);
        return std::nullopt;
    case ThingRef::Kind::ArmingGroup:
        if (thing.id == kIndoorGroup || thing.id == kOutdoorGroup)
            return describeGroup(thing.id, house, states);
        return std::nullopt;
    case ThingRef::Kind::Zone:
        if (const Zone *zone = house.zones.find(thing.id); zone && thing.id < Mirror::kDefenceZoneCount)
            return describeZone(thing.id, *zone, states);
        return std::nullopt;
    case ThingRef::Kind::Terminal:
        if (const TerminalRecord *terminal = house.terminals.find(thing.key))
            return describeTerminal(thing.key, *terminal);
        return std::nullopt;
    case ThingRef::Kind::Notices:
        return describeNotices(states);
    case ThingRef::Kind::Player:
        return describePlayer(states);
    }
    // Reached only by a kind outside the enumeration, since every case above returns.
    return std::nullopt;
}

// A device's config carries its room's name, so the devices of a renamed room have to be described
// again. Other kinds are never in a room, and a device without one matches no room id, not even 0.
bool Discovery::isInRoom(const ThingRef &thing, const Mirror &house, int roomId)
{
    if (thing.kind != ThingRef::Kind::Device)
        return false;
    const Device *device = house.devices.find(thing.id);
    return device && device->roomId() == roomId;
}

// ---- devices --------------------------------------------------------------------------------

ThingMessages Discovery::describeDevice(int key, const Device &device, const Mirror &house,
                                        const ObservedStates &states) const
{
    const EntityWriter writer(topics(), m_options.houseName);
    const DeviceCategory category = device.category();
    // The key holds category and number together; the remainder is the number within the category,
    // counted from 0. Topics use it as it is while the fallback name adds one, so light/0/set
    // belongs to "Light 1".
    const int number = key % kKeysPerCategory;
    const char *kind = categoryTopic(category);
    const QByteArray objectId = QByteArray(kind) + '_' + QByteArray::number(number);
    const QString fallbackName = category == DeviceCategory::Light     ? QStringLiteral("Light %1")
                                 : category == DeviceCategory::Curtain ? QStringLiteral("Curtain %1")
                                                                       : QStringLiteral("Appliance %1");
    const QString name = device.name().isEmpty() ? fallbackName.arg(number + 1) : device.name();
    // A device assigned to no room is shown under the house itself.
    const QJsonObject block = device.roomId() ? writer.roomDevice(*device.roomId(), house) : writer.houseDevice();

    QJsonObject config = writer.entity(objectId, name, block);
    // The config announces this topic and the state message at the end goes to it, so both take it
    // from here.
    const QByteArray stateTopic = topics().entity(kind, number, "state");
    config.insert(QStringLiteral("command_topic"), str(topics().entity(kind, number, "set")));
    config.insert(QStringLiteral("state_topic"), str(stateTopic));
    // The server tells nothing of a device's state: what is shown is the
    // last command sent.
    config.insert(QStringLiteral("optimistic"), true);

    // Empty until a state has been noted for this device. The state then stays empty too, and only
    // the config is returned, so Home Assistant shows the device as unknown rather than off.
    const std::optional<ObservedStates::DeviceState> known = states.device(key);
    QByteArray state;
    switch (category) {
    case DeviceCategory::Light: {
        // With the json schema, on/off and brightness travel in one payload, which is the form
        // CommandDecoder reads for lights.
        config.insert(QStringLiteral("schema"), QStringLiteral("json"));
        const QString mode = device.dims() ? QStringLiteral("brightness") : QStringLiteral("onoff");
        config.insert(QStringLiteral("supported_color_modes"), QJsonArray{mode});
        // Home Assistant counts brightness to 255 unless told otherwise. Scale 100 makes its
        // numbers the house's levels, so 40 is passed as 40 both ways.
        if (device.dims())
            config.insert(QStringLiteral("brightness_scale"), 100);
        if (known) {
            QJsonObject payload{{QStringLiteral("state"), known->last == ObservedStates::Switch::On
                                                              ? QStringLiteral("ON")
                                                              : QStringLiteral("OFF")}};
            // A dimming light last set to level 40 gives
            // {"brightness":40,"color_mode":"brightness","state":"ON"}; one that is off gives just
            // {"state":"OFF"}. A light switched on with no level known reports ON without a
            // brightness.
            if (known->last == ObservedStates::Switch::On) {
                payload.insert(QStringLiteral("color_mode"), mode);
                if (device.dims() && known->level)
                    payload.insert(QStringLiteral("brightness"), *known->level);
            }
            state = json(payload);
        }
        break;
    }
    case DeviceCategory::Curtain:
        config.insert(QStringLiteral("device_class"), QStringLiteral("curtain"));
        config.insert(QStringLiteral("payload_open"), QStringLiteral("OPEN"));
        config.insert(QStringLiteral("payload_close"), QStringLiteral("CLOSE"));
        config.insert(QStringLiteral("payload_stop"), QStringLiteral("STOP"));
        config.insert(QStringLiteral("state_open"), QStringLiteral("open"));
        config.insert(QStringLiteral("state_closed"), QStringLiteral("closed"));
        config.insert(QStringLiteral("state_stopped"), QStringLiteral("stopped"));
        // A curtain has a third outcome: a last command that was neither open nor close is a stop.
        // The words must equal the state_ values in the config above.
        if (known)
            state = known->last == ObservedStates::Switch::On    ? "open"
                    : known->last == ObservedStates::Switch::Off ? "closed"
                                                                 : "stopped";
        break;
    case DeviceCategory::Appliance:
        config.insert(QStringLiteral("payload_on"), QStringLiteral("ON"));
        config.insert(QStringLiteral("payload_off"), QStringLiteral("OFF"));
        if (known)
            state = known->last == ObservedStates::Switch::On ? "ON" : "OFF";
        break;
    }

    ThingMessages messages;
    messages.configs << writer.config(categoryComponent(category), objectId, config);
    // An empty payload on a retained topic would erase the broker's copy, so an unknown state is
    // left out instead.
    if (!state.isEmpty())
        messages.states << MqttMessage{stateTopic, state, true};
    return messages;
}

// ---- scenes ---------------------------------------------------------------------------------

ThingMessages Discovery::describeScene(int sceneId, const Scene &scene) const
{
    // A scene can only be started, so it has a command topic and no state message. Its fallback
    // name counts from one: scene 0 is "Scene 1".
    const EntityWriter writer(topics(), m_options.houseName);
    const QByteArray objectId = "scene_" + QByteArray::number(sceneId);
    const QString name = scene.name().isEmpty() ? QStringLiteral("Scene %1").arg(sceneId + 1) : scene.name();
    QJsonObject config = writer.entity(objectId, name, writer.houseDevice());
    config.insert(QStringLiteral("command_topic"), str(topics().entity("scene", sceneId, "set")));
    config.insert(QStringLiteral("payload_on"), QStringLiteral("ON"));
    ThingMessages messages;
    messages.configs << writer.config("scene", objectId, config);
    return messages;
}

// ---- arming groups --------------------------------------------------------------------------

QByteArray Discovery::armingState(int group, const Mirror &house, const ObservedStates &states)
{
    // The order of the tests below sets the priority: an alarm hides a pending command, and
    // pending hides the armed count. With four zones, three armed read as armed_custom_bypass and
    // four as armed_away.
    int zones = 0;
    int armed = 0;
    bool alarm = false;
    for (const auto &[id, zone] : house.zones) {
        if (id < 0 || id >= Mirror::kDefenceZoneCount || !inGroup(zone, group))
            continue;
        ++zones;
        armed += zone.isArmed() ? 1 : 0;
        alarm = alarm || states.inAlarm(id);
    }
    if (alarm)
        return "triggered";
    if (states.isPending(group))
        return "pending";
    // Has to come before the comparison with the zone count: a group without zones has 0 armed of
    // 0, which would otherwise read as armed_away.
    if (armed == 0)
        return "disarmed";
    return armed == zones ? "armed_away" : "armed_custom_bypass";
}

ThingMessages Discovery::describeGroup(int group, const Mirror &house, const ObservedStates &states) const
{
    // A group has a state at all times, since armingState() answers even for an empty house, so
    // the state message is not conditional as it is for devices.
    const EntityWriter writer(topics(), m_options.houseName);
    const char *which = groupTopic(group);
    const QByteArray objectId = QByteArray("alarm_") + which;
    const QByteArray stateTopic = topics().entity("alarm", which, "state");
    QJsonObject config = writer.entity(
        objectId, group == kIndoorGroup ? QStringLiteral("Indoor zones") : QStringLiteral("Outdoor zones"),
        writer.houseDevice());
    config.insert(QStringLiteral("state_topic"), str(stateTopic));
    config.insert(QStringLiteral("command_topic"), str(topics().entity("alarm", which, "set")));
    // The code goes to the bridge, which checks it against the house's users.
    config.insert(QStringLiteral("code"), QStringLiteral("REMOTE_CODE_TEXT"));
    // This option and the one CommandRunner holds are separate values and must be set alike.
    // Otherwise the panel would arm without asking for a code that the runner then demands.
    config.insert(QStringLiteral("code_arm_required"), m_options.armNeedsCode);
    config.insert(QStringLiteral("code_disarm_required"), true);
    // Produces the JSON that CommandDecoder expects for alarm topics. The tojson filter adds the
    // quotes and escapes the code, so a code containing a quotation mark still gives valid JSON.
    config.insert(QStringLiteral("command_template"),
                  QStringLiteral("{\"action\":\"{{ action }}\",\"code\":{{ code | tojson }}}"));
    // Away is the only arming mode offered, in line with ARM_AWAY being the only one the decoder
    // takes.
    config.insert(QStringLiteral("supported_features"), QJsonArray{QStringLiteral("arm_away")});
    ThingMessages messages;
    messages.configs << writer.config("alarm_control_panel", objectId, config);
    messages.states << MqttMessage{stateTopic, armingState(group, house, states), true};
    return messages;
}

// ---- zones ----------------------------------------------------------------------------------

QString Discovery::zoneDeviceClass(int deviceType)
{
    // In the order of the zone device-type names (Mirror::zoneTypeSourceNames).
    static const char *const classes[] = {
        "motion",    // infrared sensor
        "smoke",     // smoke sensor
        "door",      // door magnetic
        "window",    // window magnetic
        "gas",       // gas
        "motion",    // photoelectric beam detector
        "motion",    // infrared grating
        "safety",    // emergency button
        "tamper",    // glass broken
        "vibration", // vibration detection
    };
    // The table covers types 0 to 9: type 2 gives "door", while 10 or -1 gives an empty name, and
    // describeZone() then leaves the device class out.
    if (deviceType < 0 || deviceType >= static_cast<int>(std::size(classes)))
        return {};
    return QLatin1String(classes[deviceType]);
}

// One zone becomes three entities: a binary sensor that is on during an alarm, an event entity for
// what happens to the alarm, and an image for the snapshot. All hang under the house, and their
// object ids differ only in the suffix.
ThingMessages Discovery::describeZone(int zoneId, const Zone &zone, const ObservedStates &states) const
{
    const EntityWriter writer(topics(), m_options.houseName);
    const QByteArray id = QByteArray::number(zoneId);
    const QString name = zone.name().isEmpty() ? QStringLiteral("Zone %1").arg(zoneId + 1) : zone.name();
    ThingMessages messages;

    const QByteArray sensorId = "zone_" + id;
    const QByteArray stateTopic = topics().entity("zone", id, "state");
    QJsonObject sensor = writer.entity(sensorId, name, writer.houseDevice());
    sensor.insert(QStringLiteral("state_topic"), str(stateTopic));
    sensor.insert(QStringLiteral("payload_on"), QStringLiteral("ON"));
    sensor.insert(QStringLiteral("payload_off"), QStringLiteral("OFF"));
    if (const QString deviceClass = zoneDeviceClass(zone.deviceType()); !deviceClass.isEmpty())
        sensor.insert(QStringLiteral("device_class"), deviceClass);
    messages.configs << writer.config("binary_sensor", sensorId, sensor);
    // ON means the zone is in alarm, not that it is armed; arming shows only in the group's panel.
    messages.states << MqttMessage{stateTopic, states.inAlarm(zoneId) ? "ON" : "OFF", true};

    const QByteArray eventId = "zone_" + id + "_alarm";
    QJsonObject event = writer.entity(eventId, name + QStringLiteral(" alarm"), writer.houseDevice());
    // Only the config is made here. The messages for this topic come from zoneEvent() when
    // something happens.
    event.insert(QStringLiteral("state_topic"), str(topics().entity("zone", id, "event")));
    // Home Assistant accepts only the types listed here, so whatever is passed to zoneEvent() must
    // be one of the three.
    event.insert(QStringLiteral("event_types"),
                 QJsonArray{QStringLiteral("alarm"), QStringLiteral("ended"), QStringLiteral("cleared")});
    messages.configs << writer.config("event", eventId, event);

    const QByteArray imageId = "zone_" + id + "_snapshot";
    const QByteArray imageTopic = topics().entity("zone", id, "snapshot");
    QJsonObject image = writer.entity(imageId, name + QStringLiteral(" snapshot"), writer.houseDevice());
    image.insert(QStringLiteral("image_topic"), str(imageTopic));
    image.insert(QStringLiteral("content_type"), QStringLiteral("image/jpeg"));
    messages.configs << writer.config("image", imageId, image);
    // The payload is the picture's raw bytes, as the content type announces. Without a snapshot
    // the entity exists but has no picture yet.
    if (const QByteArray *jpeg = states.snapshot(zoneId))
        messages.states << MqttMessage{imageTopic, *jpeg, true};
    return messages;
}

// Not retained, unlike the states: a retained event would be delivered again at each new
// subscription and look like a fresh alarm. The time is an extra field, left out when empty.
MqttMessage Discovery::zoneEvent(int zoneId, const QString &eventType, const QString &time) const
{
    QJsonObject payload{{QStringLiteral("event_type"), eventType}};
    if (!time.isEmpty())
        payload.insert(QStringLiteral("time"), time);
    return {topics().entity("zone", zoneId, "event"), json(payload), false};
}

// ---- terminals ------------------------------------------------------------------------------

ThingMessages Discovery::describeTerminal(const QString &key, const TerminalRecord &terminal) const
{
    const EntityWriter writer(topics(), m_options.houseName);
    // A terminal's key is free text, and characters such as / or + have a meaning in topics. The
    // escaped form goes into both the object id and the topic, while the visible name keeps the
    // key as it is.
    const QByteArray escaped = TopicLayout::escapedKey(key);
    const QByteArray objectId = "terminal_" + escaped;
    const QByteArray stateTopic = topics().entity("terminal", escaped, "state");
    // Kinds other than 1 and the camera's all count as transceivers, so an unfamiliar kind still
    // gets a name.
    const QString kindName = terminal.kind == 1                     ? QStringLiteral("GSM server")
                             : terminal.kind == TerminalRecord::kIpCamera ? QStringLiteral("Camera")
                                                                          : QStringLiteral("Transceiver");
    QJsonObject config = writer.entity(objectId, QStringLiteral("%1 %2").arg(kindName, key), writer.houseDevice());
    config.insert(QStringLiteral("state_topic"), str(stateTopic));
    config.insert(QStringLiteral("device_class"), QStringLiteral("connectivity"));
    // Puts the connection sensor among the device's diagnostics in Home Assistant, apart from its
    // main controls.
    config.insert(QStringLiteral("entity_category"), QStringLiteral("diagnostic"));
    config.insert(QStringLiteral("payload_on"), QStringLiteral("ON"));
    config.insert(QStringLiteral("payload_off"), QStringLiteral("OFF"));
    ThingMessages messages;
    messages.configs << writer.config("binary_sensor", objectId, config);
    // Status 1 is "connected" (0 connecting, 2 and above troubles).
    messages.states << MqttMessage{stateTopic, terminal.status == 1 ? "ON" : "OFF", true};
    return messages;
}

// ---- notices and the event log -----------------------------------------------------------

ThingMessages Discovery::describeNotices(const ObservedStates &states) const
{
    const EntityWriter writer(topics(), m_options.houseName);
    ThingMessages messages;
    // The text member is a reference into the states, so the table must not be kept beyond this
    // call. A further text sensor needs only another row.
    const struct
    {
        const char *objectId;
        const char *leaf;
        const char *name;
        const char *icon;
        const QString &text;
    } sensors[] = {
        {"notice", "notice", "Server notice", "mdi:message-text", states.notice},
        {"event_log", "log", "Last event", "mdi:history", states.lastLogEntry},
    };
    for (const auto &sensor : sensors) {
        const QByteArray stateTopic = topics().entity("house", sensor.leaf, "state");
        QJsonObject config = writer.entity(sensor.objectId, QLatin1String(sensor.name), writer.houseDevice());
        config.insert(QStringLiteral("state_topic"), str(stateTopic));
        config.insert(QStringLiteral("icon"), QLatin1String(sensor.icon));
        messages.configs << writer.config("sensor", sensor.objectId, config);
        // With no text yet, only the config is returned. A text retained earlier on the broker is
        // not cleared by this.
        if (!sensor.text.isEmpty())
            messages.states << MqttMessage{stateTopic, sensorText(sensor.text), true};
    }
    return messages;
}

// ---- the music player -----------------------------------------------------------------------

ThingMessages Discovery::describePlayer(const ObservedStates &states) const
{
    // The player is presented as separate buttons, a volume slider and a track sensor, all under
    // the house device.
    const EntityWriter writer(topics(), m_options.houseName);
    ThingMessages messages;
    const struct
    {
        const char *action;
        const char *name;
        const char *icon;
    } buttons[] = {
        {"play", "Music play", "mdi:play"},
        {"pause", "Music pause", "mdi:pause"},
        {"next", "Music next", "mdi:skip-next"},
        {"previous", "Music previous", "mdi:skip-previous"},
    };
    // The action word serves as object id suffix and as topic segment, giving music/play/set for
    // "play", so it must be one CommandDecoder knows. Buttons have no state to publish.
    for (const auto &button : buttons) {
        const QByteArray objectId = QByteArray("music_") + button.action;
        QJsonObject config = writer.entity(objectId, QLatin1String(button.name), writer.houseDevice());
        config.insert(QStringLiteral("command_topic"), str(topics().entity("music", button.action, "set")));
        config.insert(QStringLiteral("payload_press"), QStringLiteral("PRESS"));
        config.insert(QStringLiteral("icon"), QLatin1String(button.icon));
        messages.configs << writer.config("button", objectId, config);
    }

    const QByteArray volumeState = topics().entity("music", "volume", "state");
    QJsonObject volume = writer.entity("music_volume", QStringLiteral("Music volume"), writer.houseDevice());
    volume.insert(QStringLiteral("command_topic"), str(topics().entity("music", "volume", "set")));
    volume.insert(QStringLiteral("state_topic"), str(volumeState));
    // The limits are those CommandDecoder enforces, so the slider cannot produce a volume that
    // would be refused.
    volume.insert(QStringLiteral("min"), 0);
    volume.insert(QStringLiteral("max"), 100);
    volume.insert(QStringLiteral("step"), 1);
    volume.insert(QStringLiteral("mode"), QStringLiteral("slider"));
    volume.insert(QStringLiteral("icon"), QStringLiteral("mdi:volume-high"));
    messages.configs << writer.config("number", "music_volume", volume);
    // Tests whether a volume is known, not its value, so a volume of 0 is published as "0".
    if (states.volume)
        messages.states << MqttMessage{volumeState, QByteArray::number(*states.volume), true};

    const QByteArray trackState = topics().entity("music", "track", "state");
    QJsonObject track = writer.entity("music_track", QStringLiteral("Music track"), writer.houseDevice());
    track.insert(QStringLiteral("state_topic"), str(trackState));
    track.insert(QStringLiteral("icon"), QStringLiteral("mdi:music"));
    messages.configs << writer.config("sensor", "music_track", track);
    // As with the notices, an empty track means no state message, and long titles are cut to the
    // sensor limit.
    if (!states.track.isEmpty())
        messages.states << MqttMessage{trackState, sensorText(states.track), true};
    return messages;
}

} // namespace home::bridge
