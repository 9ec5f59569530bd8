#pragma once
// A big house for homesim, made to measure: how many zones, rooms, devices,
// timers, terminals, scenes and log records it holds. The full house is what
// a large installation reaches; the half house shows how the costs grow.
#include <QByteArray>
#include <QString>

namespace bighouse {

struct HouseSize
{
    const char *name;
    int zones;
    int rooms;
    int devicesPerCategory; // lights, curtains and appliances each
    int timers;
    int terminals;
    int scenes;
    int logRecords;

    int devices() const { return 3 * devicesPerCategory; }
};

// 64 zones, 100 rooms, 999 lights, curtains and appliances, 2,000 timers,
// 200 terminals, 100 scenes, 5,000 log records.
HouseSize fullHouse();
// The same at half size.
HouseSize halfHouse();

// The users every generated house has (the demo's).
inline constexpr char kUser[] = "anna";
inline constexpr char kPassword[] = "anna2014";
inline constexpr int kUserCount = 4;

// The house as homesim reads it (--home).
QByteArray houseJson(const HouseSize &size);

} // namespace bighouse
