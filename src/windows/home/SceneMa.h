#pragma once
// CSceneMa, the scene window: the scenes of the server, eight to a page, as
// slot buttons. It starts the selected scene, opens the scene editor for the
// selected scene or for a new one, and deletes the selected scene. It never
// changes the scene table itself: the server's news does, and the dispatch
// then asks the window to redraw its page (RefreshPage).
#include "MyWidget.h"
#include "Pager.h"
#include "link/WindowOperations.h"

#include <array>

class MyPushButton;

class CSceneMa : public MyWidget, public home::SceneListView
{
    Q_OBJECT
public:
    static constexpr int SlotCount = 8;
    static constexpr int NoSelection = -1;

    // Made with the main window as parent and run modally.
    explicit CSceneMa(QWidget *parent);

    void OnCommand(const QString &name, int value) override;
    // Redraws the page shown from the scene table; the selection stays on
    // its slot.
    void RefreshPage() override;

    int page() const { return m_pager.page(); }
    int selectedSlot() const { return m_selected; }
    MyPushButton *slotButton(int slot) const { return m_slots.at(slot); }

    // The id a new scene gets: the largest id in the table plus 1, or 0.
    static int nextSceneId();

private:
    void makeSlotButtons();
    void setTexts();
    void showScene(MyPushButton *button, int slot, int sceneId, const QString &name);
    void showAddButton(MyPushButton *button);
    void selectSlot(int slot);
    // The scene shown in the selected slot, or -1 (with the notice shown)
    // when no scene is selected.
    int selectedScene();
    void startScene(int sceneId);
    void openEditor(int sceneId);
    void askToDelete(int sceneId);

    home::ui::Pager m_pager{SlotCount};
    int m_selected = NoSelection;
    std::array<MyPushButton *, SlotCount> m_slots{};
};
