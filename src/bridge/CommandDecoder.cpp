/*
 * Translates an MQTT topic and its payload into one typed command, or into a refusal that carries
 * the reason. decode() splits the topic and hands the payload to the decoder for that kind of
 * target, which checks it against the mirrored house. Nothing is carried out or changed here: the
 * caller acts on the returned value, and describe() turns it into a line of text.
 */
#include "bridge/CommandDecoder.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>

#include <cmath>
#include <limits>

namespace home::bridge {

using namespace command;

namespace {

Refusal refuse(const char *reason)
{
    return {QLatin1String(reason)};
}

// A decimal number without sign, spaces or leading zeros, at most `maximum`.
std::optional<int> plainNumber(const QByteArray &text, int maximum)
{
    // Ten characters hold the largest int and keep the sum far from overflowing 64 bits. Refusing
    // leading zeros gives each number one spelling: "0" and "7" pass, "07" does not.
    if (text.isEmpty() || text.size() > 10 || (text.size() > 1 && text.front() == '0'))
        return std::nullopt;
    qint64 value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9')
            return std::nullopt;
        value = value * 10 + (c - '0');
    }
    if (value > maximum)
        return std::nullopt;
    return static_cast<int>(value);
}

// A whole number in [minimum, maximum] written as a JSON or plain number;
// "55" and "55.0" both read 55.
std::optional<int> wholeNumber(double value, int minimum, int maximum)
{
    // The range is checked before the cast, because casting a double that does not fit an int is
    // undefined. 55.5 differs from its floor, 55, and is refused.
    if (!std::isfinite(value) || value < minimum || value > maximum || value != std::floor(value))
        return std::nullopt;
    return static_cast<int>(value);
}

std::optional<int> wholeNumber(const QByteArray &text, int minimum, int maximum)
{
    // Read as a double, so "5.5e1" is 55 as well. Surrounding spaces are dropped before the length
    // is checked.
    const QByteArray trimmed = text.trimmed();
    if (trimmed.isEmpty() || trimmed.size() > 16)
        return std::nullopt;
    bool ok = false;
    const double value = trimmed.toDouble(&ok);
    return ok ? wholeNumber(value, minimum, maximum) : std::nullopt;
}

bool is(const QByteArray &payload, const char *word)
{
    // Plain words are matched without regard to case or surrounding spaces: " on" is ON.
    return payload.trimmed().compare(word, Qt::CaseInsensitive) == 0;
}

// The payload as a JSON object, or nothing when it is none.
std::optional<QJsonObject> jsonObject(const QByteArray &payload)
{
    // Callers differ in what they make of nothing: a light refuses the payload, an arming group
    // reads it as a plain word.
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(payload, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return std::nullopt;
    return document.object();
}

const char *groupName(int group)
{
    return group == Mirror::kIndoorGroup ? "indoor" : "outdoor";
}

} // namespace

CommandDecoder::CommandDecoder(const TopicLayout &topics, const Mirror &house)
    : m_topics(topics)
    , m_house(house)
{
}

Command CommandDecoder::decode(const QByteArray &topic, const QByteArray &payload) const
{
    // Checked first, so that an oversized payload is not parsed at all.
    if (payload.size() > kMaxPayload)
        return refuse("payload too long");
    // Compared as a whole and before the prefix test, which would refuse a topic outside the base.
    // "online" tells that Home Assistant has started, so it needs everything again; "offline" is
    // valid but asks for nothing.
    if (topic == m_topics.homeAssistantStatus()) {
        if (is(payload, "online"))
            return RepublishAll{};
        if (is(payload, "offline"))
            return Nothing{};
        return refuse("Home Assistant's status is neither online nor offline");
    }
    // The slash belongs to the prefix: with the base "zemra", the topic "zemra2/light/5/set" must
    // not match.
    const QByteArray prefix = m_topics.base() + '/';
    if (!topic.startsWith(prefix))
        return refuse("not a topic of the bridge");
    // With the base "zemra", "zemra/light/5/set" gives "light", "5" and "set". Empty levels are
    // kept, so "light//set" also counts three and is refused later for its empty id.
    const QList<QByteArray> levels = topic.mid(prefix.size()).split('/');
    if (levels.size() != 3)
        return refuse("no such command topic");
    const QByteArray &kind = levels.at(0);
    const QByteArray &id = levels.at(1);
    const QByteArray &verb = levels.at(2);
    if (verb == "remote")
        return decodeRemoteKey(kind, id, payload);
    if (verb != "set")
        return refuse("no such command topic");
    if (kind == "light" || kind == "curtain" || kind == "appliance")
        return decodeDevice(kind, id, payload);
    if (kind == "scene")
        return decodeScene(id, payload);
    if (kind == "alarm")
        return decodeArming(id, payload);
    if (kind == "music")
        return decodeMusic(id, payload);
    return refuse("no such command topic");
}

Command CommandDecoder::decodeDevice(const QByteArray &kind, const QByteArray &id, const QByteArray &payload) const
{
    // Whatever is neither light nor curtain becomes an appliance here; decode() lets just these
    // three kinds through.
    const DeviceCategory category = kind == "light"     ? DeviceCategory::Light
                                    : kind == "curtain" ? DeviceCategory::Curtain
                                                        : DeviceCategory::Appliance;
    // The bound keeps the number within its category before it goes into the key.
    const std::optional<int> number = plainNumber(id, kNumbersPerCategory - 1);
    if (!number)
        return refuse("no such device number");
    const int key = deviceKey(category, *number);
    // Looked up anew for each command, so the answer follows what the mirror holds at that moment.
    const Device *device = m_house.devices.find(key);
    if (!device)
        return refuse("the house has no such device");

    switch (category) {
    case DeviceCategory::Curtain:
        if (is(payload, "OPEN"))
            return SwitchDevice{key, true};
        if (is(payload, "CLOSE"))
            return SwitchDevice{key, false};
        if (is(payload, "STOP"))
            return StopCurtain{key};
        return refuse("a curtain takes OPEN, CLOSE or STOP");
    case DeviceCategory::Appliance:
        if (is(payload, "ON"))
            return SwitchDevice{key, true};
        if (is(payload, "OFF"))
            return SwitchDevice{key, false};
        return refuse("an appliance takes ON or OFF");
    // Lights go on below the switch, as they take JSON besides the plain words.
    case DeviceCategory::Light:
        break;
    }

    if (is(payload, "ON"))
        return SwitchDevice{key, true};
    if (is(payload, "OFF"))
        return SwitchDevice{key, false};
    const std::optional<QJsonObject> object = jsonObject(payload);
    if (!object)
        return refuse("a light takes ON, OFF or a JSON object");
    const QJsonValue state = object->value(QLatin1String("state"));
    // Inside JSON the state is required and matched exactly: "on" is refused here, though the
    // plain payload "on" is taken.
    if (!state.isString() || (state.toString() != QLatin1String("ON") && state.toString() != QLatin1String("OFF")))
        return refuse("a light's state is ON or OFF");
    // OFF wins over a brightness sent along: {"state":"OFF","brightness":40} switches the light
    // off.
    if (state.toString() == QLatin1String("OFF"))
        return SwitchDevice{key, false};
    const QJsonValue brightness = object->value(QLatin1String("brightness"));
    if (brightness.isUndefined())
        return SwitchDevice{key, true};
    if (!device->dims())
        return refuse("the light does not dim");
    // A JSON number is required, so "55" in quotes is refused while 55 and 55.0 pass. Zero is
    // refused too; turning a light off is left to the state.
    const std::optional<int> level = brightness.isDouble() ? wholeNumber(brightness.toDouble(), 1, 100) : std::nullopt;
    if (!level)
        return refuse("a brightness is a whole number from 1 to 100");
    return DimLight{key, *level};
}

Command CommandDecoder::decodeRemoteKey(const QByteArray &kind, const QByteArray &id, const QByteArray &payload) const
{
    // Stricter than the "set" topics: lights have no remote keys here.
    if (kind != "curtain" && kind != "appliance")
        return refuse("no such command topic");
    const std::optional<int> number = plainNumber(id, kNumbersPerCategory - 1);
    if (!number)
        return refuse("no such device number");
    const int key = deviceKey(kind == "curtain" ? DeviceCategory::Curtain : DeviceCategory::Appliance, *number);
    const Device *device = m_house.devices.find(key);
    if (!device)
        return refuse("the house has no such device");
    if (!remotePadOf(key, device->kind()))
        return refuse("the device has no remote pad");
    // plainNumber() limits the top alone, so 0 would pass it and is turned away by the next test.
    const std::optional<int> padKey = plainNumber(payload.trimmed(), 23);
    if (!padKey || *padKey < 1)
        return refuse("a remote key is a number from 1 to 23");
    return PressRemoteKey{key, *padKey};
}

Command CommandDecoder::decodeScene(const QByteArray &id, const QByteArray &payload) const
{
    // Scene ids have no bound of their own but that of int: "4294967296" is refused instead of
    // wrapping around to 0. Whether the scene exists is for the mirror to say.
    const std::optional<int> sceneId = plainNumber(id, std::numeric_limits<int>::max());
    if (!sceneId || !m_house.scenes.contains(*sceneId))
        return refuse("the house has no such scene");
    if (!is(payload, "ON"))
        return refuse("a scene takes ON");
    return StartScene{*sceneId};
}

Command CommandDecoder::decodeArming(const QByteArray &id, const QByteArray &payload) const
{
    int group = 0;
    if (id == "indoor")
        group = Mirror::kIndoorGroup;
    else if (id == "outdoor")
        group = Mirror::kOutdoorGroup;
    else
        return refuse("no such arming group");

    QString action;
    std::optional<QString> code;
    // The JSON form can carry a code, the plain form cannot. Whether a code is needed, or right,
    // is not decided here; it is passed on with the command.
    if (const std::optional<QJsonObject> object = jsonObject(payload)) {
        const QJsonValue actionValue = object->value(QLatin1String("action"));
        if (!actionValue.isString())
            return refuse("an arming command names its action");
        action = actionValue.toString();
        const QJsonValue codeValue = object->value(QLatin1String("code"));
        // A missing, null or empty code all mean no code. A number is refused, as it could not
        // keep leading zeros: the code 0042 has to come as "0042".
        if (codeValue.isString()) {
            if (codeValue.toString().toUtf8().size() > kMaxCodeBytes)
                return refuse("the code is too long");
            if (!codeValue.toString().isEmpty())
                code = codeValue.toString();
        } else if (!codeValue.isNull() && !codeValue.isUndefined()) {
            return refuse("a code is a text");
        }
    } else {
        action = QString::fromUtf8(payload.trimmed());
    }
    // Matched exactly, unlike ON and OFF: "disarm" in small letters is refused.
    if (action == QLatin1String("ARM_AWAY"))
        return ArmGroup{group, true, code};
    if (action == QLatin1String("DISARM"))
        return ArmGroup{group, false, code};
    return refuse("an arming group takes ARM_AWAY or DISARM");
}

Command CommandDecoder::decodeMusic(const QByteArray &id, const QByteArray &payload) const
{
    if (id == "volume") {
        // Zero is allowed, unlike for a light's brightness.
        const std::optional<int> volume = wholeNumber(payload, 0, 100);
        if (!volume)
            return refuse("a volume is a whole number from 0 to 100");
        return SetVolume{*volume};
    }
    using Action = PlayerTransport::Action;
    const struct
    {
        const char *name;
        Action action;
    } actions[] = {{"play", Action::Play},
                   {"pause", Action::Pause},
                   {"stop", Action::Stop},
                   {"next", Action::Next},
                   {"previous", Action::Previous}};
    // The id picks the button and the payload merely confirms it, so an unknown id is refused
    // whatever its payload.
    for (const auto &entry : actions) {
        if (id != entry.name)
            continue;
        if (!is(payload, "PRESS"))
            return refuse("a player button takes PRESS");
        return PlayerTransport{entry.action};
    }
    return refuse("no such player command");
}

// std::visit needs an overload for each type a Command can hold; a new command type does not
// compile until it is described here.
QString CommandDecoder::describe(const Command &command)
{
    struct Describer
    {
        QString operator()(const Refusal &r) const { return QStringLiteral("refused: ") + r.reason; }
        QString operator()(const Nothing &) const { return QStringLiteral("nothing to do"); }
        QString operator()(const RepublishAll &) const { return QStringLiteral("publish everything again"); }
        QString operator()(const SwitchDevice &c) const
        {
            return QStringLiteral("switch device %1 %2").arg(c.deviceKey).arg(c.on ? "on" : "off");
        }
        QString operator()(const DimLight &c) const
        {
            return QStringLiteral("dim light %1 to %2%").arg(c.deviceKey).arg(c.level);
        }
        QString operator()(const StopCurtain &c) const { return QStringLiteral("stop curtain %1").arg(c.deviceKey); }
        QString operator()(const PressRemoteKey &c) const
        {
            return QStringLiteral("remote key %1 of device %2").arg(c.key).arg(c.deviceKey);
        }
        QString operator()(const StartScene &c) const { return QStringLiteral("start scene %1").arg(c.sceneId); }
        // The code is left out of the text on purpose of keeping it from wherever the description
        // is written.
        QString operator()(const ArmGroup &c) const
        {
            return QStringLiteral("%1 the %2 zones").arg(c.arm ? "arm" : "disarm", groupName(c.group));
        }
        QString operator()(const PlayerTransport &c) const
        {
            // Indexed by the value of the action, so the names must stand in the order of the
            // enum.
            static const char *const names[] = {"play", "pause", "stop", "next", "previous"};
            return QStringLiteral("player %1").arg(names[static_cast<int>(c.action)]);
        }
        QString operator()(const SetVolume &c) const { return QStringLiteral("volume %1").arg(c.volume); }
    };
    return std::visit(Describer{}, command);
}

} // namespace home::bridge
