#pragma once
// What the resident does to the house's lights, curtains, appliances,
// remote-controlled sets, scenes and timers, as commands to the home server.
// Each builds its message and sends it through the link; nothing changes in
// the house until the server's answer comes back through the dispatch.
// Commands while the link is down are not sent (the link drops them).
#include "mirror/Mirror.h"

class CClient;

namespace home {

class HomeControl
{
public:
    explicit HomeControl(CClient &link);

    // A light or an appliance on or off; a curtain opened or closed.
    void switchDevice(int deviceKey, bool on);
    // A curtain stopped where it is.
    void stopCurtain(int deviceKey);
    // A dimmable light to `level` percent (1 to 100; others are clamped).
    void dim(int deviceKey, int level);
    // A dimmable light one step brighter or darker.
    void brighten(int deviceKey);
    void darken(int deviceKey);
    // Every device of `category` (0 lights, 1 curtains, 2 appliances) in a
    // room on or off; false (nothing sent) for a room number the server's
    // message cannot carry.
    bool switchRoom(int room, int category, bool on);
    // Key `key` of the remote pad of `deviceKey` (1 up .. 5 centre, 6..23
    // the pad's buttons).
    void pressRemoteKey(int deviceKey, int key);

    void startScene(int sceneId);
    // A new scene (`isNew`) or changes to one, as the editor holds it.
    void saveScene(int sceneId, const Scene &scene, bool isNew);
    void deleteScene(int sceneId);

    void saveTimer(int timerId, const Timer &timer);
    // The timer editor was left: the server reloads its timers.
    void leaveTimerEditor();

private:
    CClient &m_link;
};

} // namespace home
