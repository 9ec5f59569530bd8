#pragma once
// What a message from the broker asks for, decided before anything is sent
// to the home server: the topic names an entity of the house and the payload
// one of its operations, with every value checked against the house (the
// device exists, the light dims, the level is 1 to 100, ...). Anything else
// is refused with a reason for the log. Pure: it reads the house and returns
// the operation; CommandRunner carries it out.
//
// Commands (under the base topic):
//   light/<n>/set        {"state":"ON"|"OFF","brightness":1..100} or ON / OFF
//   curtain/<n>/set      OPEN / CLOSE / STOP
//   appliance/<n>/set    ON / OFF
//   curtain/<n>/remote, appliance/<n>/remote   a key of the device's remote pad, 1..23
//   scene/<id>/set       ON
//   alarm/indoor/set, alarm/outdoor/set        {"action":"ARM_AWAY"|"DISARM","code":"..."}
//   music/play|pause|stop|next|previous/set    PRESS
//   music/volume/set     0..100
// and Home Assistant's birth, <prefix>/status = online.
#include "bridge/TopicLayout.h"
#include "mirror/Mirror.h"

#include <QByteArray>
#include <QString>

#include <optional>
#include <variant>

namespace home::bridge {

namespace command {

struct SwitchDevice
{
    int deviceKey;
    bool on; // curtains: open
};
struct DimLight
{
    int deviceKey;
    int level; // 1..100
};
struct StopCurtain
{
    int deviceKey;
};
struct PressRemoteKey
{
    int deviceKey;
    int key; // 1 up .. 5 centre, 6..23 the pad's buttons
};
struct StartScene
{
    int sceneId;
};
struct ArmGroup
{
    int group; // Mirror::kIndoorGroup or kOutdoorGroup
    bool arm;
    // As typed; never logged.
    std::optional<QString> code;
};
struct PlayerTransport
{
    enum class Action { Play, Pause, Stop, Next, Previous };
    Action action;
};
struct SetVolume
{
    int volume; // 0..100
};
// Home Assistant (re)started: it wants every config and state again.
struct RepublishAll
{
};
// A message that asks for nothing (Home Assistant going offline).
struct Nothing
{
};
struct Refusal
{
    QString reason;
};

} // namespace command

using Command = std::variant<command::Refusal, command::Nothing, command::RepublishAll, command::SwitchDevice,
                             command::DimLight, command::StopCurtain, command::PressRemoteKey,
                             command::StartScene, command::ArmGroup, command::PlayerTransport,
                             command::SetVolume>;

class CommandDecoder
{
public:
    // Longer payloads are refused unread.
    static constexpr int kMaxPayload = 1024;
    // Longest code taken.
    static constexpr int kMaxCodeBytes = 64;

    CommandDecoder(const TopicLayout &topics, const Mirror &house);

    Command decode(const QByteArray &topic, const QByteArray &payload) const;

    // For the log: what the command does, never its code.
    static QString describe(const Command &command);

private:
    Command decodeDevice(const QByteArray &kind, const QByteArray &id, const QByteArray &payload) const;
    Command decodeRemoteKey(const QByteArray &kind, const QByteArray &id, const QByteArray &payload) const;
    Command decodeScene(const QByteArray &id, const QByteArray &payload) const;
    Command decodeArming(const QByteArray &id, const QByteArray &payload) const;
    Command decodeMusic(const QByteArray &id, const QByteArray &payload) const;

    const TopicLayout &m_topics;
    const Mirror &m_house;
};

} // namespace home::bridge
