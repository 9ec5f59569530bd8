/*
 * Carries out the changes the server's news makes to the client's tables, and answers where a
 * device is. Records already present are changed in place through findForUpdate() or
 * forEachForUpdate(), which leaves their other fields as they were. No operation here announces a
 * change, so telling the windows is up to the caller.
 */
#include "mirror/Mirror.h"

namespace home {

void Mirror::storeTimer(int timerId, const Timer &timer)
{
    timers.insertOrReplace(timerId, timer);
}

void Mirror::appendTrack(int list, const QString &name)
{
    if (QStringList *names = musicLists.findForUpdate(list))
        names->append(name);
    else
        musicLists.insertOrReplace(list, QStringList{name});
}

void Mirror::removeTrack(int list, const QString &name)
{
    if (QStringList *names = musicLists.findForUpdate(list))
        names->removeOne(name);
}

bool Mirror::setArmed(int zoneId, std::uint8_t armed)
{
    Zone *zone = zones.findForUpdate(zoneId);
    if (!zone)
        return false;
    zone->setArmedState(armed);
    return true;
}

void Mirror::SetGroupArmed(int group, int state)
{
    // Remote buttons share this table from id 7000 up, and the id test keeps them out even when
    // their class equals the group. Group 1 changes outdoor zones only, so permanent (2) and
    // disabled (3) zones keep their state.
    zones.forEachForUpdate([group, state](int id, Zone &zone) {
        if (id < kDefenceZoneCount && static_cast<int>(zone.zoneClass()) == group)
            zone.setArmedState(static_cast<std::uint8_t>(state));
    });
}

void Mirror::applyZoneArmMap(const std::array<std::uint8_t, kDefenceZoneCount> &states)
{
    zones.forEachForUpdate([&states](int id, Zone &zone) {
        // Only ids that have a byte in the map; a negative id from the server
        // has none.
        if (id < 0 || id >= kDefenceZoneCount)
            return;
        if (zone.armedState() != states[static_cast<std::size_t>(id)])
            zone.setArmedState(zone.armedState() ? 0 : 1);
    });
}

const std::array<const char *, 10> &Mirror::zoneTypeSourceNames()
{
    // The position is the device type, so reordering would rename zones: type 4 is "Gas".
    static const std::array<const char *, 10> names = {
        "Infrared sensor", "Smoke sensor",     "Door magnetic",
        "Window magnetic", "Gas",              "Photoelectric beam detector",
        "Infrared grating", "Emergency button", "glass broke",
        "Vibration detection",
    };
    return names;
}

void Mirror::clearOnConnectionLoss()
{
    // Clearing destroys the records, so pointers got earlier from these tables must not be used
    // afterwards.
    users.clear();
    scenes.clear();
    devices.clear();
    timers.clear();
    zones.clear();
    terminals.clear();
    musicLists.clear();
}

std::optional<QString> Mirror::devicePlace(int deviceKey) const
{
    const Device *device = devices.find(deviceKey);
    if (!device)
        return std::nullopt;
    // By roomNumber(), not roomId(), so a room stored under a number outside 0..65535 is still
    // found.
    const Room *room = device->roomNumber() ? rooms.find(*device->roomNumber()) : nullptr;
    const QString roomName = room ? room->name() : QString();
    const QString &name = device->name();
    // An unknown room and a room with an empty name both give the device name alone, without a
    // leading line break.
    return roomName.isEmpty() ? name : roomName + QLatin1Char('\n') + name;
}

} // namespace home
