/*
 * Holds the last known state of devices, zone alarms, snapshots and pending arming groups in
 * memory; a device or zone without an entry is simply unknown.
 */
#include "bridge/ObservedStates.h"

#include "mirror/HouseRecords.h"

namespace home::bridge {

std::optional<ObservedStates::DeviceState> ObservedStates::device(int deviceKey) const
{
    const auto it = m_devices.find(deviceKey);
    if (it == m_devices.end())
        return std::nullopt;
    return it->second;
}

void ObservedStates::setSwitched(int deviceKey, bool on)
{
    // Creates the entry if needed and leaves the level alone: dimmed to 40, then switched off, it
    // still holds 40.
    m_devices[deviceKey].last = on ? Switch::On : Switch::Off;
}

void ObservedStates::setDimmed(int deviceKey, int level)
{
    DeviceState &state = m_devices[deviceKey];
    // Dimming implies on, even at level 0.
    state.last = Switch::On;
    state.level = level;
}

void ObservedStates::setStopped(int deviceKey)
{
    m_devices[deviceKey].last = Switch::Stopped;
}

void ObservedStates::forgetDevice(int deviceKey)
{
    m_devices.erase(deviceKey);
}

void ObservedStates::raiseAlarm(int zone, const QString &time)
{
    m_alarms[zone] = time;
}

void ObservedStates::endAlarm(int zone)
{
    if (zone == kAllZones)
        m_alarms.clear();
    else
        m_alarms.erase(zone);
}

const QByteArray *ObservedStates::snapshot(int zone) const
{
    const auto it = m_snapshots.find(zone);
    // Points into the map, so it must not be kept past the entry's removal.
    return it == m_snapshots.end() ? nullptr : &it->second;
}

void ObservedStates::setPending(int group, bool pending)
{
    // Guards the array index: other groups are ignored here and read as not pending.
    if (group == 0 || group == 1)
        m_pending[group] = pending;
}

bool ObservedStates::isPending(int group) const
{
    return (group == 0 || group == 1) && m_pending[group];
}

} // namespace home::bridge
