#include "ZoneShots.h"

#include "SampleHouse.h"

#include "link/Client.h"
#include "security/AlarmBind.h"
#include "security/AlarmSet.h"

namespace winshot {

namespace {

// A zone of the sample house.
struct SampleZone
{
    int number;
    const char *name;
    int zoneClass;
    int deviceType;
    int code;
    std::uint16_t flags;
    const char *camera = "";
};

wire::ZoneRecord makeZone(const SampleZone &sample)
{
    wire::ZoneRecord zone = CAlarmSet::newZone(sample.number).wireRecord();
    wire::writeText(zone.name, QString::fromLatin1(sample.name));
    zone.zoneClass = sample.zoneClass;
    zone.deviceType = sample.deviceType;
    zone.wirelessCode = sample.code;
    zone.notificationFlags = sample.flags;
    wire::writeText(zone.camera, QString::fromLatin1(sample.camera));
    return zone;
}

// Rooms with lights, three IP cameras and the first zones of a house (a
// few numbers left free). The hall door's lights come on when it alarms.
void fillSampleHouse()
{
    addSampleRooms({"Living room", "Kitchen", "Bedroom", "Hall"});
    addSampleTerminal("COM2:", 0);
    addSampleTerminal("192.168.1.64", 2);
    addSampleTerminal("192.168.1.65", 2);
    addSampleTerminal("192.168.1.66", 2);
    addSampleDevices({{0, "Ceiling light", 0, 1}, {1, "Floor lamp", 0, 1}, {2, "Reading lamp", 0},
                      {3, "Wall lights", 0}, {4, "Kitchen light", 1}, {5, "Cabinet light", 1},
                      {7, "Bedside lamp", 2}, {8, "Night light", 2}, {9, "Hall light", 3},
                      {10, "Porch light", 3}});
    const SampleZone zones[] = {
        {0, "Living room PIR", 0, 0, 0x1c04a2, wire::NotifySiren},
        {1, "Kitchen smoke", 2, 1, 0x2b7710, wire::NotifySiren | wire::NotifyPhoneCall | wire::NotifySms},
        {2, "Hall door", 1, 2, 0x3a5f21, wire::NotifySiren | wire::NotifySms, "192.168.1.65"},
        {3, "Bedroom window", 1, 3, 0x44e903, wire::NotifySiren},
        {5, "Garage gas", 2, 4, 0x51aa6c, wire::NotifyPhoneCall},
        {6, "Panic button", 2, 7, 0x60d2f8, wire::NotifyPhoneCall | wire::NotifySms},
    };
    home::Mirror &mirror = CClient::Instance()->mirror();
    for (const SampleZone &zone : zones)
        mirror.zones.insertOrReplace(zone.number, makeZone(zone));
    // The hall door's linkage: the hall lights on, the bedside lamp off.
    home::Zone door = mirror.zones.value(2);
    const home::StateRow lights = door.linkage(home::DeviceCategory::Light);
    lights.set(7, home::DeviceState::Off);
    lights.set(8, home::DeviceState::On);
    lights.set(9, home::DeviceState::On);
    mirror.zones.insertOrReplace(2, door);
}

MyWidget *zoneConfiguration(MyWidget *opener, const ShotRequest &)
{
    loadProgramLanguage();
    fillSampleHouse();
    auto *window = new CAlarmSet(opener, *CClient::Instance());
    // The hall door selected: its code, its camera and its switches.
    window->OnCommand(QStringLiteral("2"), 1);
    return window;
}

MyWidget *zoneLinkage(MyWidget *opener, const ShotRequest &)
{
    loadProgramLanguage();
    fillSampleHouse();
    // The editor changes the zone configuration's working copy, which lives
    // as long as the shot.
    static home::Zone zone;
    zone = CClient::Instance()->mirror().zones.value(2);
    return new CAlarmBind(opener, *CClient::Instance(), zone);
}

} // namespace

const QList<WindowEntry> &zoneShots()
{
    static const QList<WindowEntry> entries = {
        {QStringLiteral("alarmset"), QStringLiteral("zone configuration, the hall door with its camera"),
         zoneConfiguration},
        {QStringLiteral("alarmbind"), QStringLiteral("zone linkage editor, lights of the hall door"), zoneLinkage},
    };
    return entries;
}

} // namespace winshot
