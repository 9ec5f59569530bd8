#include "mirror/Mirror.h"

namespace home {

void Mirror::storeTimer(int timerId, const wire::TimerRecord &record)
{
    timers.insertOrReplace(timerId, record);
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
    wire::ZoneRecord *zone = zones.findForUpdate(zoneId);
    if (!zone)
        return false;
    zone->armed = armed;
    return true;
}

void Mirror::SetGroupArmed(int group, int state)
{
    zones.forEachForUpdate([group, state](int id, wire::ZoneRecord &zone) {
        if (id < kDefenceZoneCount && zone.zoneClass == group)
            zone.armed = static_cast<std::uint8_t>(state);
    });
}

void Mirror::applyZoneArmMap(const std::array<std::uint8_t, kDefenceZoneCount> &states)
{
    zones.forEachForUpdate([&states](int id, wire::ZoneRecord &zone) {
        // Only ids that have a byte in the map; a negative id from the server
        // has none.
        if (id < 0 || id >= kDefenceZoneCount)
            return;
        if (zone.armed != states[static_cast<std::size_t>(id)])
            zone.armed = zone.armed ? 0 : 1;
    });
}

const std::array<const char *, 10> &Mirror::zoneTypeSourceNames()
{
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
    const wire::DeviceRecord *device = devices.find(deviceKey);
    if (!device)
        return std::nullopt;
    bool isNumber = false;
    const int roomId = wire::readText(device->room).toInt(&isNumber);
    const wire::RoomRecord *room = isNumber ? rooms.find(roomId) : nullptr;
    const QString roomName = room ? wire::readText(room->name) : QString();
    const QString name = wire::readText(device->name);
    return roomName.isEmpty() ? name : roomName + QLatin1Char('\n') + name;
}

} // namespace home
