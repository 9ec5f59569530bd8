#include "SceneShots.h"

#include "home/SceneMa.h"
#include "home/SceneSet.h"
#include "language/LanguageLoader.h"
#include "link/Client.h"

#include <QLineEdit>

namespace winshot {

namespace {

// Texts and fonts as the program shows them: the language of the program
// folder's settings.
void loadLanguage()
{
    if (!home::LanguageLoader::installedTranslator())
        home::LanguageLoader::load();
}

// Rooms, a few devices of each kind, zones and scenes (one without a name).
void fillSampleHouse()
{
    home::Mirror &mirror = CClient::Instance()->mirror();
    const char *const rooms[] = {"Living", "Kitchen", "Bedroom"};
    for (int id = 0; id < 3; ++id) {
        wire::RoomRecord room{};
        wire::writeText(room.name, QString::fromLatin1(rooms[id]));
        mirror.rooms.insertOrReplace(id, room);
    }
    struct Device
    {
        int key;
        const char *name;
        int room;
    };
    const Device devices[] = {{0, "Ceiling", 0}, {1, "Lamp", 0},     {2, "Spots", 1},  {4, "Reading", 2},
                              {5, "Hall", 0},    {7, "Garden", 1},   {9, "Bedside", 2}, {1000, "Blind", 0},
                              {1001, "Drape", 2}, {2000, "Kettle", 1}, {2003, "Fan", 2}};
    for (const Device &d : devices) {
        wire::DeviceRecord device{};
        device.category = d.key / 1000;
        wire::writeText(device.name, QString::fromLatin1(d.name));
        wire::writeText(device.room, QString::number(d.room));
        mirror.devices.insertOrReplace(d.key, device);
    }
    const char *const zones[] = {"Front door", "Back door", "Hall motion"};
    for (int id = 0; id < 3; ++id) {
        wire::ZoneRecord zone{};
        wire::writeText(zone.name, QString::fromLatin1(zones[id]));
        mirror.zones.insertOrReplace(id, zone);
    }
    const char *const scenes[] = {"Welcome home", "Good night", "Movie time", "Away", "", "Dinner"};
    for (int id = 0; id < 6; ++id) {
        wire::SceneRecord scene = CSceneSet::newScene();
        wire::writeText(scene.name, QString::fromUtf8(scenes[id]));
        scene.lights[0] = '1';
        scene.lights[1] = '0';
        scene.lights[5] = '1';
        scene.lights[9] = 'n';
        mirror.scenes.insertOrReplace(id, scene);
    }
}

} // namespace

MyWidget *sceneWindow(MyWidget *opener, const ShotRequest &)
{
    loadLanguage();
    fillSampleHouse();
    return new CSceneMa(opener, *CClient::Instance());
}

MyWidget *sceneEditor(MyWidget *opener, const ShotRequest &)
{
    loadLanguage();
    fillSampleHouse();
    return new CSceneSet(opener, *CClient::Instance(), 0);
}

} // namespace winshot
