#pragma once
// The camera buttons of a window's skin, "video1" .. "video8", as pages of
// the home's IP cameras (the camera view, the zone, room and device editors).
// Button s of page q stands for camera 8q + s - 1 of the list: a button with
// a camera is enabled, follows its clicks and carries the camera's key in its
// user text; a button past the end of the list shows the picture
// "video3.png" in its disabled look, is disabled and no longer follows its
// clicks. One of the page's cameras may be selected (picture 1).
//
// Which camera plays is the window's business; the buttons only say which
// key a slot stands for.
#include "SlotPage.h"

#include <QString>

#include <optional>
#include <vector>

class MyWidget;

namespace home::ui {

class CameraButtons
{
public:
    static constexpr int kPerPage = 8;

    // Takes the skin's buttons of `window` (hidden stand-ins for any it lacks).
    void adopt(MyWidget *window);

    void setCameras(std::vector<QString> keys) { m_cameras = std::move(keys); }
    const std::vector<QString> &cameras() const { return m_cameras; }

    SlotPage &slotPage() { return m_slots; }
    const SlotPage &slotPage() const { return m_slots; }
    Pager &pager() { return m_slots.pager(); }
    int page() const { return m_slots.pager().page(); }
    int lastPage() const { return m_slots.pager().lastPageFor(static_cast<int>(m_cameras.size())); }

    // Sets up the buttons for the page the pager shows; the selection is
    // left to the window.
    void showPage();
    // Cameras on the page shown.
    int camerasOnPage() const;
    // The camera key `slot` stands for; empty when the button carries none.
    QString keyOf(int slot) const;
    QString selectedKey() const;
    // The slot of a button name "video<n>", when n is a button of the page
    // that carries a camera.
    std::optional<int> slotOfName(const QString &name) const;

private:
    MyWidget *m_window = nullptr;
    SlotPage m_slots;
    std::vector<QString> m_cameras;
};

} // namespace home::ui
