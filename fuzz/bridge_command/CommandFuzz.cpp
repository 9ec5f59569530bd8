// Any topic and payload a broker can deliver, decoded against a small house:
// the decoder never crashes, and whatever it lets through names something the
// house has, with every value in the range its message field takes; a code
// never shows in what the log is told. Input: the topic, a zero byte, the
// payload (without a zero byte the whole input is a light's payload).
#include "bridge/CommandDecoder.h"
#include "mirror/Mirror.h"

#include <QByteArray>

#include <cstddef>
#include <cstdint>
#include <variant>

namespace {

void require(bool condition)
{
    if (!condition)
        __builtin_trap();
}

home::Device device(home::DeviceCategory category, int kind)
{
    home::Device d;
    d.setCategory(category);
    d.setRoomId(0);
    d.setName(QStringLiteral("device"));
    d.setKind(kind);
    return d;
}

const home::Mirror &house()
{
    static const home::Mirror mirror = [] {
        home::Mirror m;
        m.devices.insertOrReplace(0, device(home::DeviceCategory::Light, 1));
        m.devices.insertOrReplace(1, device(home::DeviceCategory::Light, 0));
        m.devices.insertOrReplace(1000, device(home::DeviceCategory::Curtain, 0));
        m.devices.insertOrReplace(2001, device(home::DeviceCategory::Appliance, 1));
        m.devices.insertOrReplace(2002, device(home::DeviceCategory::Appliance, 7));
        m.scenes.insertOrReplace(0, home::Scene::made());
        m.scenes.insertOrReplace(42, home::Scene::made());
        return m;
    }();
    return mirror;
}

struct Check
{
    const home::Mirror &m;
    void operator()(const home::bridge::command::Refusal &r) const { require(!r.reason.isEmpty()); }
    void operator()(const home::bridge::command::Nothing &) const {}
    void operator()(const home::bridge::command::RepublishAll &) const {}
    void operator()(const home::bridge::command::SwitchDevice &c) const { require(m.devices.contains(c.deviceKey)); }
    void operator()(const home::bridge::command::DimLight &c) const
    {
        const home::Device *d = m.devices.find(c.deviceKey);
        require(d && d->dims() && c.level >= 1 && c.level <= 100);
    }
    void operator()(const home::bridge::command::StopCurtain &c) const
    {
        const home::Device *d = m.devices.find(c.deviceKey);
        require(d && d->category() == home::DeviceCategory::Curtain);
    }
    void operator()(const home::bridge::command::PressRemoteKey &c) const
    {
        const home::Device *d = m.devices.find(c.deviceKey);
        require(d && home::remotePadOf(c.deviceKey, d->kind()) && c.key >= 1 && c.key <= 23);
    }
    void operator()(const home::bridge::command::StartScene &c) const { require(m.scenes.contains(c.sceneId)); }
    void operator()(const home::bridge::command::ArmGroup &c) const
    {
        require(c.group == home::Mirror::kIndoorGroup || c.group == home::Mirror::kOutdoorGroup);
        require(!c.code || (!c.code->isEmpty() && c.code->toUtf8().size() <= home::bridge::CommandDecoder::kMaxCodeBytes));
    }
    void operator()(const home::bridge::command::PlayerTransport &) const {}
    void operator()(const home::bridge::command::SetVolume &c) const { require(c.volume >= 0 && c.volume <= 100); }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    static const home::bridge::TopicLayout topics(QStringLiteral("zemra"), QStringLiteral("homeassistant"));
    const QByteArray input(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    const qsizetype split = input.indexOf('\0');
    const QByteArray topic = split < 0 ? QByteArray("zemra/light/0/set") : input.left(split);
    const QByteArray payload = split < 0 ? input : input.mid(split + 1);

    const home::bridge::CommandDecoder decoder(topics, house());
    const home::bridge::Command command = decoder.decode(topic, payload);
    std::visit(Check{house()}, command);
    const QString told = home::bridge::CommandDecoder::describe(command);
    // What the log is told does not depend on the code.
    if (const auto *arming = std::get_if<home::bridge::command::ArmGroup>(&command); arming && arming->code) {
        home::bridge::command::ArmGroup withoutCode = *arming;
        withoutCode.code.reset();
        require(home::bridge::CommandDecoder::describe(withoutCode) == told);
    }
    return 0;
}
