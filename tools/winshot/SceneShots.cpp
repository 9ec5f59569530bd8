/*
 * Builds the scene window and the scene editor over one sample house. Both makers load the
 * language first, then fill the mirror of the shared client, and only then construct the window on
 * that client, so rooms, devices, zones and scenes are already there for the constructor.
 */
#include "SceneShots.h"

#include "SampleHouse.h"

#include "home/SceneMa.h"
#include "home/SceneSet.h"
#include "link/Client.h"

#include <QLineEdit>

namespace winshot {

namespace {

// Rooms, a few devices of each kind, zones and scenes (one without a name).
void fillSampleHouse()
{
    home::Mirror &mirror = CClient::Instance()->mirror();
    addSampleRooms({"Living", "Kitchen", "Bedroom"});
    addSampleDevices({{0, "Ceiling", 0}, {1, "Lamp", 0}, {2, "Spots", 1}, {4, "Reading", 2}, {5, "Hall", 0},
                      {7, "Garden", 1}, {9, "Bedside", 2}, {1000, "Blind", 0}, {1001, "Drape", 2},
                      {2000, "Kettle", 1}, {2003, "Fan", 2}});
    const char *const zones[] = {"Front door", "Back door", "Hall motion"};
    for (int id = 0; id < 3; ++id) {
        wire::ZoneRecord zone{};
        wire::writeText(zone.name, QString::fromLatin1(zones[id]));
        mirror.zones.insertOrReplace(id, zone);
    }
    const char *const scenes[] = {"Welcome home", "Good night", "Movie time", "Away", "", "Dinner"};
    for (int id = 0; id < 6; ++id) {
        // Starting from `newScene` gives a complete record; only the name and four light positions
        // are changed, the rest stays as a new scene has it.
        wire::SceneRecord scene = CSceneSet::newScene().wireRecord();
        wire::writeText(scene.name, QString::fromUtf8(scenes[id]));
        // Positions 0, 1, 5 and 9 are also keys of lights added above (Ceiling, Lamp, Hall,
        // Bedside), so the scene touches lights the house has.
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
    loadProgramLanguage();
    fillSampleHouse();
    return new CSceneMa(opener, *CClient::Instance());
}

MyWidget *sceneEditor(MyWidget *opener, const ShotRequest &)
{
    loadProgramLanguage();
    fillSampleHouse();
    return new CSceneSet(opener, *CClient::Instance(), 0);
}

} // namespace winshot
