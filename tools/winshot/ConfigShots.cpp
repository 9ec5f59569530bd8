/*
 * Stages the settings menu, the system settings, the room windows and the device configuration.
 * Each function loads the language, puts its sample values into the shared client and then
 * constructs the window over it; some follow with commands to reach the wanted selection. The room
 * and device scenes share one sample house, so a change to it shows in all of them.
 */
#include "ConfigShots.h"

#include "SampleHouse.h"

#include "config/AllSet.h"
#include "config/DeviceSet.h"
#include "config/RoomMa.h"
#include "config/RoomSet.h"
#include "config/SysSet.h"
#include "link/Client.h"
#include "wire/Messages.h"

#include <QLineEdit>

namespace winshot {

MyWidget *settingsMenu(MyWidget *opener, const ShotRequest &)
{
    loadProgramLanguage();
    return new CSysSet(opener, *CClient::Instance());
}

// The account, times and zones are stored in the client before the window is constructed; the
// version text and the flashing zones are calls on the window and have to follow.
MyWidget *systemSettings(MyWidget *opener, const ShotRequest &)
{
    loadProgramLanguage();
    CClient &link = *CClient::Instance();
    link.SetServerAddress(QStringLiteral("192.168.1.20"));
    link.SetUserName(QStringLiteral("admin"));
    link.SetPassword(QStringLiteral("admin123"));

    // Started from makeMessage() and not from an empty struct, so the message is set up by the
    // wire code and only the four times are filled in here.
    wire::SystemSettings settings = wire::makeMessage<wire::SystemSettings>();
    settings.preAlarmTime = 30;
    settings.repeatAlarmTime = 60;
    settings.outdoorAlarmDelay = 20;
    settings.indoorAlarmDelay = 40;
    link.systemSettings().store(settings);
    link.SetLockScreen(true, 300);

    // Zones 0 to 9 are armed with all other fields zero. Zones 2 and 5, flashed below, have to be
    // among them.
    for (int zone = 0; zone < 10; ++zone) {
        wire::ZoneRecord record{};
        record.armed = 1;
        link.mirror().zones.insertOrReplace(zone, record);
    }
    auto *window = new CAllSet(opener, link);
    window->ShowServerVersion(QStringLiteral("Zemra home server 2.3"));
    window->FlashZone(2);
    window->FlashZone(5);
    return window;
}

namespace {

// Seven rooms, two with a camera; two transceivers (the server's own port
// and one on the network), a GSM server and three IP cameras; lights,
// curtains and appliances in several rooms.
void fillSampleHouse()
{
    // Rooms are referred to by their position in this list: the desk lamp's 4 is the study. The
    // two room cameras name addresses that were added as terminals above. Device ids are grouped
    // by thousands: lights from 0, curtains from 1000, appliances from 2000.
    addSampleRooms({"Living room", "Kitchen", "Bedroom", "Children's room", "Study", "Hall", "Garden"});
    addSampleTerminal("COM2:", 0);
    addSampleTerminal("192.168.1.80", 0);
    addSampleTerminal("COM3:", 1);
    addSampleTerminal("192.168.1.64", 2);
    addSampleTerminal("192.168.1.65", 2);
    addSampleTerminal("192.168.1.66", 2);
    setSampleRoomCamera(0, "192.168.1.64");
    setSampleRoomCamera(1, "192.168.1.65");
    addSampleDevices({
        {0, "Ceiling light", 0, 1}, {1, "Floor lamp", 0, 1},    {2, "Reading lamp", 0, 0}, {3, "Wall lights", 0, 0},
        {4, "Spot lights", 0, 1},   {5, "Cabinet light", 0, 0}, {6, "Window light", 0, 0}, {7, "Kitchen light", 1, 0},
        {9, "Desk lamp", 4, 1},     {1000, "Living curtain", 0, 0, "192.168.1.80"}, {1001, "Sheer curtain", 0, 0},
        {1003, "Bedroom curtain", 2, 0}, {2000, "Television", 0, 1}, {2001, "Air conditioner", 0, 2},
        {2002, "DVD player", 0, 3}, {2004, "Coffee maker", 1, 0},
    });
}

// Returns the concrete window type, because applianceSettings() still has to send it a command.
CDeviceSet *deviceSettings(MyWidget *opener, int category)
{
    loadProgramLanguage();
    fillSampleHouse();
    return new CDeviceSet(opener, *CClient::Instance(), category);
}

} // namespace

MyWidget *roomList(MyWidget *opener, const ShotRequest &)
{
    loadProgramLanguage();
    fillSampleHouse();
    auto *window = new CRoomSet(opener, *CClient::Instance());
    // Rooms count from 0 in command names, so this selects the third, the bedroom.
    window->OnCommand(QStringLiteral("room2"), 1);
    return window;
}

// Room 0 is the living room, which has a camera and seven of the eight... lights 0 to 6, enough
// for a second page.
MyWidget *roomEditor(MyWidget *opener, const ShotRequest &)
{
    loadProgramLanguage();
    fillSampleHouse();
    return new CRoomMa(opener, *CClient::Instance(), 0);
}

MyWidget *lightSettings(MyWidget *opener, const ShotRequest &)
{
    return deviceSettings(opener, CDeviceSet::Lights);
}

MyWidget *curtainSettings(MyWidget *opener, const ShotRequest &)
{
    return deviceSettings(opener, CDeviceSet::Curtains);
}

MyWidget *applianceSettings(MyWidget *opener, const ShotRequest &)
{
    CDeviceSet *window = deviceSettings(opener, CDeviceSet::Appliances);
    // Selects the DVD player, key 2002 of the sample house, so that entry has to stay in the list.
    window->OnCommand(QStringLiteral("22"), 1);
    return window;
}

} // namespace winshot
