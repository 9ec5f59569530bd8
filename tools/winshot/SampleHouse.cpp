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
        device.category = d.key / 1000;
        device.kind = d.kind;
        wire::writeText(device.name, QString::fromLatin1(d.name));
        wire::writeText(device.room, QString::number(d.room));
        mirror.devices.insertOrReplace(d.key, device);
    }
}

} // namespace winshot
