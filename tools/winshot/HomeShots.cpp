/*
 * Builds the room window in chosen states for screenshots. Each entry point goes through
 * roomWindow, which loads the language and the sample house before it constructs the window.
 * Popups and remote pads are then opened by sending the window the same kind of named commands its
 * buttons use, and the dimmer is set with synthetic mouse events. The sample's device numbers tie
 * the parts together: roomRemote derives the category from them, and remotePadShots names its
 * devices by them.
 */
#include "HomeShots.h"

#include "SampleHouse.h"

#include "MySpliter.h"
#include "home/DeviceControl.h"
#include "home/Inc.h"
#include "link/Client.h"

#include <QApplication>
#include <QMouseEvent>

namespace winshot {

namespace {

// Seven rooms (so the tabs page), a room with more lights than a page, lights
// with and without dimmer, curtains and appliances of several kinds. No room
// of the sample has a camera terminal, so the camera column shows its
// placeholder.
void fillSampleHouse()
{
    addSampleRooms({"Living room", "Kitchen", "Bedroom", "Guest room next to the garage", "Study", "Hall", "Garden"});
    // Lights count from 0, curtains from 1000 and appliances from 2000; roomRemote depends on
    // these ranges. The third value is the room, counted from 0 in the order above.
    addSampleDevices({
        {0, "Ceiling light", 0, 1}, {1, "Floor lamp", 0, 1},   {2, "Reading lamp", 0, 0}, {3, "Wall lights", 0, 0},
        {4, "Spot lights", 0, 1},   {5, "Cabinet", 0, 0},      {6, "Window light", 0, 0}, {7, "Kitchen light", 1, 0},
        {8, "Bedside lamp", 2, 1},  {9, "Night light", 3, 0},  {10, "Desk lamp", 4, 1},   {11, "Hall light", 5, 0},
        {12, "Path lights", 6, 0},  {1000, "Living curtain", 0, 0}, {1001, "Sheer curtain", 0, 0},
        {1002, "Kitchen blind", 1, 0}, {1003, "Bedroom curtain", 2, 0}, {2000, "Television", 0, 1},
        {2001, "Air conditioner", 0, 2}, {2002, "DVD player", 0, 3}, {2003, "Audio set", 0, 6},
        {2004, "Coffee maker", 1, 0}, {2005, "Alarm bell", 0, 7}, {2006, "Projector", 0, 4},
        {2007, "Screen", 0, 5}, {2008, "Ceiling fan", 0, 9},
    });
}

CDeviceControl *roomWindow(MyWidget *opener, int category)
{
    loadProgramLanguage();
    fillSampleHouse();
    return new CDeviceControl(opener, *CClient::Instance(), category);
}

// The room window with the remote pad of device `key` open.
MyWidget *roomRemote(MyWidget *opener, int key)
{
    // The thousands of the key are the category: 2003 gives 2, 1000 gives 1.
    CDeviceControl *window = roomWindow(opener, key / 1000);
    const std::vector<CDeviceControl::DeviceEntry> &devices = window->currentDevices();
    // Only the devices the window currently lists are searched. A key not among them leaves the
    // window without a pad, so a device meant for a pad shot must belong to the room shown at
    // opening.
    for (int k = 0; k < int(devices.size()); ++k) {
        if (devices[k].key != key)
            continue;
        // Turns as many pages as lie before the device, then presses its place on that page. With
        // 5 to a page, for instance, index 7 would need one turn and button 2.
        for (int page = 0; page < k / CDeviceControl::DevicesPerPage; ++page)
            window->OnCommand(QStringLiteral("rightdevice"), 0);
        window->OnCommand(QStringLiteral("device%1").arg(k % CDeviceControl::DevicesPerPage), 1);
        // Comes after the device button, since the command itself does not say which device is
        // meant. The loop ends here, so the list is not read again after the commands.
        window->OnCommand(QStringLiteral("control"), 0);
        break;
    }
    return window;
}

} // namespace

MyWidget *roomLights(MyWidget *opener, const ShotRequest &)
{
    return roomWindow(opener, CDeviceControl::Lights);
}

MyWidget *roomCurtains(MyWidget *opener, const ShotRequest &)
{
    return roomWindow(opener, CDeviceControl::Curtains);
}

MyWidget *roomAppliances(MyWidget *opener, const ShotRequest &)
{
    return roomWindow(opener, CDeviceControl::Appliances);
}

MyWidget *roomDimmer(MyWidget *opener, const ShotRequest &)
{
    CDeviceControl *window = roomWindow(opener, CDeviceControl::Lights);
    // The popup has to be opened first; its slider is fetched from it below.
    window->OnCommand(QStringLiteral("inc0"), 0);
    // The slider let go at 60 %, as a finger would.
    if (MySpliter *slider = window->dimmer()->slider()) {
        // Four units at either end are not part of the track. With a track of 200 pixels the press
        // lands 121 pixels past the left four units: 60 % of 200, plus 1.
        const int track = slider->width() - 8 * MySpliter::Unit;
        const QPointF at(4 * MySpliter::Unit + track * 0.6 + 1, slider->height() / 2.0);
        QMouseEvent press(QEvent::MouseButtonPress, at, slider->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        // sendEvent delivers at once, so the event may live on the stack and the press is handled
        // before the release.
        QApplication::sendEvent(slider, &press);
        // On release the button is named as the cause but no longer among those held down, as Qt
        // reports a real one.
        QMouseEvent release(QEvent::MouseButtonRelease, at, slider->mapToGlobal(at), Qt::LeftButton,
                            Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(slider, &release);
    }
    return window;
}

} // namespace winshot

namespace winshot {

const QList<WindowEntry> &remotePadShots()
{
    // Built on the first call and kept for the program's life, so the returned reference stays
    // valid.
    static const QList<WindowEntry> entries = [] {
        const struct
        {
            const char *name;
            const char *description;
            // Number of the sample device whose pad is opened; it must exist in fillSampleHouse.
            int key;
        } pads[] = {
            {"controler-tv", "remote pad, television", 2000},
            {"controler-air", "remote pad, air conditioner", 2001},
            {"controler-dvd", "remote pad, DVD player", 2002},
            {"controler-audio", "remote pad, audio set", 2003},
            {"controler-projector", "remote pad, projector", 2006},
            {"controler-screen", "remote pad, projection screen", 2007},
            {"controler-curtain", "remote pad, curtain", 1000},
            {"controler-generic", "remote pad of an appliance kind without its own", 2008},
        };
        QList<WindowEntry> list;
        for (const auto &pad : pads) {
            // Copied so that the stored function owns its number: the table is gone once the list
            // is built.
            const int key = pad.key;
            list.append({QLatin1String(pad.name), QLatin1String(pad.description),
                         [key](MyWidget *opener, const ShotRequest &) { return roomRemote(opener, key); }});
        }
        return list;
    }();
    return entries;
}

} // namespace winshot
