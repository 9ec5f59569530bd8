// The bridge's topics under any base topic and discovery prefix the settings
// may give: whatever topic and payload a broker delivers, the decoder never
// crashes, and what it lets through is exactly what the layout builds for the
// entity it names (the topic parser and the topic builder agree, so no
// second spelling of a topic, "01" or a doubled slash, ever reaches the
// house), with every value in its range. Keys escaped into topic levels stay
// apart and never leave a level.
//
// Input: four parts cut at zero bytes: the base topic, the discovery prefix,
// the topic, the payload (missing parts are empty; an empty base or prefix
// stands for the default one). Each entity kind of the house is there, with
// and without the feature the payload may ask for.
#include "bridge/CommandDecoder.h"
#include "bridge/TopicLayout.h"
#include "mirror/Mirror.h"

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <variant>

namespace {

void require(bool condition)
{
    if (!condition)
        __builtin_trap();
}

using home::DeviceCategory;
namespace command = home::bridge::command;

home::Device device(DeviceCategory category, int kind)
{
    home::Device d;
    d.setCategory(category);
    d.setRoomId(0);
    d.setName(QStringLiteral("device"));
    d.setKind(kind);
    return d;
}

// Every kind of entity a command can name: a dimming and a plain light, a
// curtain (with the curtain pad), an appliance with a pad and one without,
// at the first and the last number of their categories; scenes at 0, 42 and
// the largest id.
const home::Mirror &house()
{
    static const home::Mirror mirror = [] {
        home::Mirror m;
        m.devices.insertOrReplace(home::deviceKey(DeviceCategory::Light, 0), device(DeviceCategory::Light, 1));
        m.devices.insertOrReplace(home::deviceKey(DeviceCategory::Light, 1), device(DeviceCategory::Light, 0));
        m.devices.insertOrReplace(home::deviceKey(DeviceCategory::Light, 127), device(DeviceCategory::Light, 1));
        m.devices.insertOrReplace(home::deviceKey(DeviceCategory::Curtain, 0), device(DeviceCategory::Curtain, 0));
        m.devices.insertOrReplace(home::deviceKey(DeviceCategory::Curtain, 127), device(DeviceCategory::Curtain, 3));
        m.devices.insertOrReplace(home::deviceKey(DeviceCategory::Appliance, 1), device(DeviceCategory::Appliance, 1));
        m.devices.insertOrReplace(home::deviceKey(DeviceCategory::Appliance, 2), device(DeviceCategory::Appliance, 7));
        m.devices.insertOrReplace(home::deviceKey(DeviceCategory::Appliance, 127), device(DeviceCategory::Appliance, 4));
        for (const int id : {0, 42, 2147483647})
            m.scenes.insertOrReplace(id, home::Scene::made());
        return m;
    }();
    return mirror;
}

const char *kindName(int deviceKey)
{
    switch (static_cast<DeviceCategory>(deviceKey / 1000)) {
    case DeviceCategory::Light:
        return "light";
    case DeviceCategory::Curtain:
        return "curtain";
    case DeviceCategory::Appliance:
        return "appliance";
    }
    return "";
}

// The topic the layout builds for what the command names; empty for the
// commands that name nothing of the house.
struct BuiltTopic
{
    const home::bridge::TopicLayout &topics;
    QByteArray device(int key, const char *leaf) const { return topics.entity(kindName(key), key % 1000, leaf); }
    QByteArray operator()(const command::Refusal &) const { return {}; }
    QByteArray operator()(const command::Nothing &) const { return topics.homeAssistantStatus(); }
    QByteArray operator()(const command::RepublishAll &) const { return topics.homeAssistantStatus(); }
    QByteArray operator()(const command::SwitchDevice &c) const { return device(c.deviceKey, "set"); }
    QByteArray operator()(const command::DimLight &c) const { return device(c.deviceKey, "set"); }
    QByteArray operator()(const command::StopCurtain &c) const { return device(c.deviceKey, "set"); }
    QByteArray operator()(const command::PressRemoteKey &c) const { return device(c.deviceKey, "remote"); }
    QByteArray operator()(const command::StartScene &c) const { return topics.entity("scene", c.sceneId, "set"); }
    QByteArray operator()(const command::ArmGroup &c) const
    {
        return topics.entity("alarm", c.group == home::Mirror::kIndoorGroup ? "indoor" : "outdoor", "set");
    }
    QByteArray operator()(const command::PlayerTransport &c) const
    {
        static const char *const names[] = {"play", "pause", "stop", "next", "previous"};
        return topics.entity("music", names[static_cast<int>(c.action)], "set");
    }
    QByteArray operator()(const command::SetVolume &) const { return topics.entity("music", "volume", "set"); }
};

struct Check
{
    const home::Mirror &m;
    void operator()(const command::Refusal &r) const { require(!r.reason.isEmpty()); }
    void operator()(const command::Nothing &) const {}
    void operator()(const command::RepublishAll &) const {}
    void operator()(const command::SwitchDevice &c) const { require(m.devices.contains(c.deviceKey)); }
    void operator()(const command::DimLight &c) const
    {
        const home::Device *d = m.devices.find(c.deviceKey);
        require(d && d->dims() && c.level >= 1 && c.level <= 100);
    }
    void operator()(const command::StopCurtain &c) const
    {
        const home::Device *d = m.devices.find(c.deviceKey);
        require(d && d->category() == DeviceCategory::Curtain);
    }
    void operator()(const command::PressRemoteKey &c) const
    {
        const home::Device *d = m.devices.find(c.deviceKey);
        require(d && home::remotePadOf(c.deviceKey, d->kind()) && c.key >= 1 && c.key <= 23);
    }
    void operator()(const command::StartScene &c) const { require(m.scenes.contains(c.sceneId)); }
    void operator()(const command::ArmGroup &c) const
    {
        require(c.group == home::Mirror::kIndoorGroup || c.group == home::Mirror::kOutdoorGroup);
        require(!c.code
                || (!c.code->isEmpty() && c.code->toUtf8().size() <= home::bridge::CommandDecoder::kMaxCodeBytes));
    }
    void operator()(const command::PlayerTransport &) const {}
    void operator()(const command::SetVolume &c) const { require(c.volume >= 0 && c.volume <= 100); }
};

bool isAsciiAlnum(char c)
{
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

int hexValue(char c)
{
    return c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
}

// An escaped key is one level of letters, digits and "_xx" escapes that reads
// back to the key's UTF-8 form: two keys never share an escaped form.
void checkEscapedKey(const QString &key)
{
    const QByteArray escaped = home::bridge::TopicLayout::escapedKey(key);
    QByteArray back;
    for (qsizetype i = 0; i < escaped.size(); ++i) {
        const char c = escaped.at(i);
        if (isAsciiAlnum(c)) {
            back += c;
            continue;
        }
        require(c == '_' && i + 2 < escaped.size());
        const int high = hexValue(escaped.at(i + 1));
        const int low = hexValue(escaped.at(i + 2));
        require(high >= 0 && low >= 0);
        back += static_cast<char>(high << 4 | low);
        i += 2;
    }
    require(back == key.toUtf8());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray input(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    // Cut at the first three zero bytes; a zero byte after them belongs to
    // the payload.
    QByteArray parts[3];
    qsizetype at = 0;
    for (QByteArray &part : parts) {
        const qsizetype end = at < input.size() ? input.indexOf('\0', at) : -1;
        part = input.mid(at, end < 0 ? -1 : end - at);
        at = end < 0 ? input.size() : end + 1;
    }
    const QByteArray payload = input.mid(at);
    const QString base = parts[0].isEmpty() ? QStringLiteral("zemra") : QString::fromUtf8(parts[0]);
    const QString prefix = parts[1].isEmpty() ? QStringLiteral("homeassistant") : QString::fromUtf8(parts[1]);
    const QByteArray &topic = parts[2];

    checkEscapedKey(QString::fromUtf8(topic));
    // The settings refuse what is no valid prefix; the bridge never runs with it.
    if (!home::bridge::TopicLayout::isValidPrefix(base) || !home::bridge::TopicLayout::isValidPrefix(prefix))
        return 0;
    const home::bridge::TopicLayout topics(base, prefix);
    // A valid prefix is one or more levels without wildcards, and the
    // filters built on it subscribe to the base's levels only.
    require(!topics.base().contains('+') && !topics.base().contains('#') && !topics.base().startsWith('$'));
    require(topics.commandFilter().startsWith(topics.base() + '/'));
    for (const char c : topics.nodeId())
        require(isAsciiAlnum(c) || c == '_' || c == '-');

    const home::bridge::CommandDecoder decoder(topics, house());
    const home::bridge::Command command = decoder.decode(topic, payload);
    std::visit(Check{house()}, command);
    const QByteArray built = std::visit(BuiltTopic{topics}, command);
    require(built.isEmpty() || built == topic);
    // A topic outside the base and not Home Assistant's status is never
    // taken for a command.
    if (!topic.startsWith(topics.base() + '/') && topic != topics.homeAssistantStatus())
        require(std::holds_alternative<command::Refusal>(command));
    home::bridge::CommandDecoder::describe(command);
    return 0;
}
