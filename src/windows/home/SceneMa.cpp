/*
 * Shows the mirror's scenes page by page in slots and turns button commands into scene commands or
 * an editor window. RefreshPage tags each slot with its scene id, and selectedScene reads that tag
 * back for start, set and delete. Nothing here edits the table: a command goes out through
 * HomeControl, and the page is redrawn when the house signals a change.
 */
#include "SceneMa.h"

#include "MessageBoxes.h"
#include "ModalWindow.h"
#include "Palette.h"
#include "home/SceneSet.h"
#include "link/Client.h"
#include "main/SnapImage.h"
#include "commands/HomeControl.h"

namespace {

using home::ui::palette::kCaption;

const char kAddButtonName[] = "addscene";

} // namespace

CSceneMa::CSceneMa(QWidget *parent, CClient &link)
    : MyWidget(parent, QString::fromLatin1(ObjectName))
    , m_link(link)
{
    LoadSkin(QStringLiteral("./skin/scenema.xml"));
    m_slots.make(this, home::ui::cardSlotLayout(QLatin1String(kAddButtonName)));
    setTexts();
    registerCommands();
    subscribe();
    RefreshPage();
}

void CSceneMa::subscribe()
{
    // The page follows the scene table, also under the windows opened over it.
    home::House &house = m_link.house();
    for (auto changed : {&home::House::sceneAdded, &home::House::sceneChanged, &home::House::sceneRemoved})
        connect(&house, changed, this, &CSceneMa::RefreshPage);
    connect(&house, &home::House::scenesReset, this, &CSceneMa::RefreshPage);
}

void CSceneMa::setTexts()
{
    constexpr int margin = 8;
    SetTexts({
        {.control = "title", .text = QT_TR_NOOP("Scenes")},
        {.control = "set", .text = QT_TR_NOOP("Settings"), .colour = kCaption, .fitMargin = margin},
        {.control = "delete", .text = QT_TR_NOOP("Delete"), .colour = kCaption, .fitMargin = margin},
        {.control = "start", .text = QT_TR_NOOP("Start"), .colour = home::ui::palette::kOnBright, .fitMargin = margin},
        {.control = "reback", .text = QT_TR_NOOP("Back"), .colour = kCaption, .fitMargin = margin},
    });
}

// For paging the add button counts as one more entry: eight scenes make nine entries, so a second
// page exists with the add button alone on it.
void CSceneMa::registerCommands()
{
    home::ui::CommandTable &table = commands();
    table.on("reback", [this] { close(); });
    table.on("start", [this] {
        if (const int id = selectedScene(); id >= 0)
            startScene(id);
    });
    table.on("set", [this] {
        if (const int id = selectedScene(); id >= 0)
            openEditor(id);
    });
    // The id is worked out at the press, from the table as it is then. No scene is stored under
    // it, which is how the editor knows it has a new one.
    table.on(kAddButtonName, [this] { openEditor(nextSceneId(m_link.mirror().scenes)); });
    table.on("delete", [this] {
        if (const int id = selectedScene(); id >= 0)
            askToDelete(id);
    });
    // A page that holds only the add button can be reached.
    table.onPaging(
        m_slots.pager(), [this] { return m_slots.pager().lastPageFor(m_link.mirror().scenes.count() + 1); },
        [this] { RefreshPage(); });
    m_slots.bind(table);
}

int CSceneMa::nextSceneId(const home::Mirror::SceneTable &scenes)
{
    // Starting at -1 makes an empty table give 0. Gaps are not filled: ids 0, 1 and 4 give 5.
    int largest = -1;
    for (const auto &[id, record] : scenes)
        largest = std::max(largest, id);
    return largest + 1;
}

void CSceneMa::RefreshPage()
{
    const auto entries = m_slots.pager().entriesOnPage(m_link.mirror().scenes);
    m_slots.showPage(static_cast<int>(entries.size()), [&](int slot) {
        const auto &[sceneId, scene] = entries.at(slot);
        const QString name = scene->name();
        // An unnamed scene is labelled by its place in the list, counted from 1, not by its id:
        // the third slot of the first page reads tr("Scene") followed by 3.
        m_slots.showItem(slot, sceneId,
                         name.isEmpty() ? tr("Scene") + QString::number(m_slots.indexOf(slot) + 1) : name);
    });
}

int CSceneMa::selectedScene()
{
    // 0 is a valid scene id, so only a negative tag means that nothing is selected.
    const int sceneId = m_slots.selectedTag();
    if (sceneId < 0)
        ShowMessage(tr("Please choose a scene before!"));
    return sceneId;
}

void CSceneMa::startScene(int sceneId)
{
    home::HomeControl(m_link).startScene(sceneId);
    CSnapImage wait(this);
    wait.exec();
}

void CSceneMa::openEditor(int sceneId)
{
    home::ui::openModal<CSceneSet>(this, m_link, sceneId);
}

void CSceneMa::askToDelete(int sceneId)
{
    // The id was fixed before the question opened, so a redraw of the page meanwhile cannot change
    // which scene is deleted.
    if (home::ui::confirm(this, tr("are you sure to delete?")))
        home::HomeControl(m_link).deleteScene(sceneId);
}
