#pragma once
// CSceneSet, the scene editor: the wanted state of every light, curtain,
// appliance and defence zone of one scene, twelve rows to a page, each with an
// on box and an off box, and the scene's name. Leaving it with Back sends the
// scene to the server (SceneModify for a scene of the table, SceneAdd for a
// new one); the scene window shows the change when the server confirms it.
#include "MyWidget.h"
#include "StateRowEditor.h"
#include "mirror/HouseRecords.h"

#include <memory>

class CClient;
class QLineEdit;

class CSceneSet : public MyWidget
{
    Q_OBJECT
public:
    enum Category { Lights = 0, Curtains = 1, Appliances = 2, Zones = 3 };
    // "rightpage" stops here: devices 0..119, zones 0..71.
    static constexpr int LastDevicePage = 9;
    static constexpr int LastZonePage = 5;

    // `link` is the server link the editor reads the tables from and sends
    // the scene through.
    CSceneSet(QWidget *parent, CClient &link, int sceneId);
    ~CSceneSet() override;

    int sceneId() const { return m_sceneId; }
    bool isExisting() const { return m_existing; }
    int category() const { return m_rows->category(); }
    int page() const { return m_rows->page(); }
    const home::Scene &workingCopy() const { return m_scene; }
    QLineEdit *nameEdit() const { return m_nameEdit; }
    home::ui::StateRowGrid &rows() { return m_rows->grid(); }

    // A new scene: empty name, every state 'A' ("leave alone") and a zero
    // byte at the end of each state string.
    static home::Scene newScene();

private:
    void setTexts();
    void registerCommands();
    void makeRows();
    // The name of the row of `number` in `category`: its kind and number + 1.
    static QString rowName(int category, int number);
    home::ui::StateRowGrid::Row rowFor(int category, int number) const;
    void sendAndClose();

    CClient &m_link;
    int m_sceneId;
    home::Scene m_scene;
    bool m_existing = false;
    QLineEdit *m_nameEdit = nullptr;
    std::unique_ptr<home::ui::StateRowEditor> m_rows;
};
