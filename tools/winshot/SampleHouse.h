#pragma once
// What the window shots share: the program's language, and sample rooms and
// devices put straight into the link's mirror, as if the server had sent them.
#include <initializer_list>

namespace winshot {

// Texts and fonts as the program shows them: the language of the program
// folder's settings (loaded once).
void loadProgramLanguage();

// Rooms 0, 1, 2, ... with these names.
void addSampleRooms(std::initializer_list<const char *> names);

struct SampleDevice
{
    int key;          // category x 1000 + number
    const char *name;
    int room;
    int kind = 0;
    const char *transceiver = "COM2:";
};

void addSampleDevices(std::initializer_list<SampleDevice> devices);

// A terminal of the server: `kind` 0 wireless transceiver, 1 GSM server,
// 2 IP camera.
void addSampleTerminal(const char *key, int kind);

// Gives room `room` the camera `camera` (an IP camera terminal's key).
void setSampleRoomCamera(int room, const char *camera);

} // namespace winshot
