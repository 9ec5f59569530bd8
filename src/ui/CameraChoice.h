#pragma once
// The camera an editor chooses for what it edits (a room, a device): the
// skin's camera buttons "video1" .. "video8" as pages of the home's IP
// cameras (CameraButtons), of which at most one is chosen, drawn in its
// selected picture and playing in the editor's video view.
//
//   m_camera.adopt(this, {.start = ..., .stop = ...});
//   m_camera.setCameras(home::ui::ipCameraKeys(mirror.terminals));
//   m_camera.registerCommands(commands(), "leftpage", "rightpage");
//
// A click on a camera button chooses its camera (the one chosen before
// stops); a click on the chosen button takes the choice back and stops it.
// Turning the camera page takes the choice back first. The editor decides
// what a choice means; the chosen key is chosenKey().
#include "CameraButtons.h"
#include "CommandTable.h"
#include "mirror/Mirror.h"

#include <QString>

#include <functional>
#include <vector>

class MyWidget;

namespace home::ui {

// The keys of the IP camera terminals, in the terminal table's order.
std::vector<QString> ipCameraKeys(const Mirror::TerminalTable &terminals);

class CameraChoice
{
public:
    // How the editor plays a camera: `start` plays the camera of a key in
    // its video view, `stop` stops it.
    struct Player
    {
        std::function<void(const QString &key)> start;
        std::function<void(const QString &key)> stop;
    };

    // Takes the skin's camera buttons of `window`.
    void adopt(MyWidget *window, Player player);
    // The cameras to choose from; the first page shows, nothing is chosen.
    void setCameras(std::vector<QString> keys);

    // The page arrows `back` and `forward` and the camera buttons' clicks.
    void registerCommands(CommandTable &commands, const char *back, const char *forward);

    // The chosen camera's key, empty when none is chosen.
    QString chosenKey() const;
    // The chosen slot of the page shown, or SlotPage::kNone.
    int chosenSlot() const { return m_buttons.slotPage().selected(); }

    // Chooses the camera `key`: its page is shown and it plays. An empty key,
    // or one that is no IP camera of the list, takes the choice back. The
    // camera already chosen keeps playing.
    void choose(const QString &key);
    // Chooses `key` only when a button of the page shown carries it.
    void propose(const QString &key);
    // Takes the choice back; the chosen camera stops.
    void release();

    // What a click on the button `name` does; false when `name` is no camera
    // button. `value` is what the button reported (1: a toggle switched on).
    bool click(const QString &name, int value);

    CameraButtons &buttons() { return m_buttons; }
    const CameraButtons &buttons() const { return m_buttons; }

private:
    void showPage(int page);
    void chooseSlot(int slot);

    CameraButtons m_buttons;
    Player m_player;
};

} // namespace home::ui
