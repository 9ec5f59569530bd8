/*
 * Turns each call into one message from a wire::make function and passes it straight to Send on
 * the link. Nothing is stored or awaited here, so the calls need no order among themselves. Single
 * devices, remote keys included, go as device commands, while rooms, scenes and timers use other
 * builders. The link is held by reference and must outlive this object.
 */
#include "commands/HomeControl.h"

#include "link/Client.h"
#include "wire/Messages.h"

#include <limits>

namespace home {

HomeControl::HomeControl(CClient &link)
    : m_link(link)
{
}

void HomeControl::switchDevice(int deviceKey, bool on)
{
    m_link.Send(wire::makeDeviceCommand(on ? wire::DeviceAction::SwitchOn : wire::DeviceAction::SwitchOff, deviceKey));
}

void HomeControl::stopCurtain(int deviceKey)
{
    m_link.Send(wire::makeDeviceCommand(wire::DeviceAction::Stop, deviceKey));
}

void HomeControl::dim(int deviceKey, int level)
{
    // The level is encoded in the action, since the value beside it already holds the device key.
    m_link.Send(wire::makeDeviceCommand(wire::dimAction(level), deviceKey));
}

void HomeControl::brighten(int deviceKey)
{
    m_link.Send(wire::makeDeviceCommand(wire::DeviceAction::Brighter, deviceKey));
}

void HomeControl::darken(int deviceKey)
{
    m_link.Send(wire::makeDeviceCommand(wire::DeviceAction::Darker, deviceKey));
}

bool HomeControl::switchRoom(int room, int category, bool on)
{
    // The message carries the room in 16 bits: a room number beyond them
    // would switch another room.
    if (room < 0 || room > std::numeric_limits<std::uint16_t>::max())
        return false;
    // Room 65535 still passes, while 65536 would be cut to 0. True says only that the message was
    // handed to the link.
    m_link.Send(wire::makeGroupSwitch(static_cast<std::uint16_t>(room), on, static_cast<std::uint8_t>(category)));
    return true;
}

void HomeControl::pressRemoteKey(int deviceKey, int key)
{
    // Device key and pad key are merged into one code, which goes where the other device commands
    // put the device key alone.
    m_link.Send(wire::makeDeviceCommand(wire::DeviceAction::RemoteCode, wire::remoteControlCode(deviceKey, key)));
}

void HomeControl::startScene(int sceneId)
{
    m_link.Send(wire::makeNotice(wire::NoticeCode::StartScene, wire::startSceneValue(sceneId)));
}

void HomeControl::saveScene(int sceneId, const Scene &scene, bool isNew)
{
    m_link.Send(wire::makeSceneMessage(isNew ? wire::MessageType::SceneAdd : wire::MessageType::SceneModify,
                                       scene.wireRecord(), sceneId));
}

void HomeControl::deleteScene(int sceneId)
{
    m_link.Send(wire::makeSceneDelete(sceneId));
}

void HomeControl::saveTimer(int timerId, const Timer &timer)
{
    m_link.Send(wire::makeTimerSave(timer.wireRecord(), timerId));
}

void HomeControl::leaveTimerEditor()
{
    m_link.Send(wire::makeNotice(wire::NoticeCode::TimerEditorLeft, 0));
}

} // namespace home
