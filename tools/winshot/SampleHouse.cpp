/*
 * Fills the mirror of the shared `CClient::Instance()` with the rooms, devices and terminals a
 * shot needs, and loads the texts they are shown with. Callers run these helpers before building a
 * window on the same client. Records go in under fixed keys with insertOrReplace, so filling twice
 * overwrites instead of piling up. Rooms must come before `setSampleRoomCamera`, which changes a
 * stored room.
 */
#include "SampleHouse.h"

#include "language/LanguageLoader.h"
#include "link/Client.h"

namespace winshot {

void loadProgramLanguage()
{
    if (!home::LanguageLoader::installedTranslator())
        home::LanguageLoader::load();
}

void addSampleRooms(std::initializer_list<const char *> names)
{
    home::Mirror &mirror = CClient::Instance()->mirror();
    int id = 0;
    for (const char *name : names) {
        wire::RoomRecord room{};
        wire::writeText(room.name, QString::fromLatin1(name));
        mirror.rooms.insertOrReplace(id++, room);
    }
}

void addSampleDevices(std::initializer_list<SampleDevice> devices)
{
    home::Mirror &mirror = CClient::Instance()->mirror();
    for (const SampleDevice &d : devices) {
        wire::DeviceRecord device{};
        // Integer division drops the number within the category: key 1003 gives category 1, while
        // the whole 1003 stays the mirror key.
        device.category = d.key / 1000;
        device.kind = d.kind;
        wire::writeText(device.name, QString::fromLatin1(d.name));
        wire::writeText(device.room, QString::number(d.room));
        wire::writeText(device.transceiver, QString::fromLatin1(d.transceiver));
        mirror.devices.insertOrReplace(d.key, device);
    }
}

void addSampleTerminal(const char *key, int kind)
{
    home::TerminalRecord terminal;
    terminal.kind = kind;
    terminal.port = kind == home::TerminalRecord::kIpCamera ? 80 : 4001;
    terminal.status = 1;
    CClient::Instance()->mirror().terminals.insertOrReplace(QString::fromLatin1(key), terminal);
}

void setSampleRoomCamera(int room, const char *camera)
{
    home::Mirror &mirror = CClient::Instance()->mirror();
    // `find` gives read-only access, so a copy is changed and stored again; an unknown room number
    // leaves the mirror as it was.
    if (const home::Room *found = mirror.rooms.find(room)) {
        home::Room record = *found;
        record.setCameraKey(QString::fromLatin1(camera));
        mirror.rooms.insertOrReplace(room, record);
    }
}

} // namespace winshot
