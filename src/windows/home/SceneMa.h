#pragma once
// CSceneMa, the scene window: the scenes of the server, eight to a page, as
// slot buttons. It starts the selected scene, opens the scene editor for the
// selected scene or for a new one, and deletes the selected scene. It never
// changes the scene table itself: the server's news does, and the window
// redraws its page (RefreshPage) whenever the house announces a change of
// its scenes, on top or not.
#include "MyWidget.h"
#include "SlotPage.h"
#include "mirror/Mirror.h"

class CClient;
class MyPushButton;

class CSceneMa : public MyWidget
{
    Q_OBJECT
public:
    static constexpr int SlotCount = 8;
    static constexpr char ObjectName[] = "scenema";

    // Made with the main window as parent and run modally; `link` is the
    // server link it reads the scene table from and sends through.
    CSceneMa(QWidget *parent, CClient &link);

public slots:
    // Redraws the page shown from the scene table; the selection stays on
    // its slot.
    void RefreshPage();

public:

    int page() const { return m_slots.pager().page(); }
    int selectedSlot() const { return m_slots.selected(); }
    MyPushButton *slotButton(int slot) const { return m_slots.button(slot); }

    // The id a new scene gets: the largest id in `scenes` plus 1, or 0.
    static int nextSceneId(const home::Mirror::SceneTable &scenes);

private:
    void setTexts();
    void subscribe();
    void registerCommands();
    // The scene shown in the selected slot, or -1 (with the notice shown)
    // when no scene is selected.
    int selectedScene();
    void startScene(int sceneId);
    void openEditor(int sceneId);
    void askToDelete(int sceneId);

    CClient &m_link;
    home::ui::SlotPage m_slots;
};
