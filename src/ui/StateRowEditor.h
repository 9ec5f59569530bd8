#pragma once
// The editors that set a state per device (or zone) of a record, category by
// category and twelve rows to a page: the scene editor and the zone linkage
// editor. The editor draws the rows of the current category and page on a
// StateRowGrid, pages with "leftpage"/"rightpage", switches the category with
// the category buttons (the pressed one keeps its selected look and names
// the title "labelname"), and stores each box click in the record's state row.
// The window says what each row is and where the record's rows lie.
#include "Pager.h"
#include "StateRowGrid.h"

#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

class MyWidget;

namespace home::ui {

class CommandTable;

class StateRowEditor
{
public:
    struct Setup
    {
        // Command names of the category buttons, in category order.
        std::vector<const char *> categoryButtons;
        // The last page of a category.
        std::function<int(int category)> lastPage;
        // The name and position of row `number` of a category, and whether
        // it names a device at all; the editor adds the state.
        std::function<StateRowGrid::Row(int category, int number)> row;
        // The state row of a category in the record being edited.
        std::function<home::StateRow(int category)> states;
    };

    // The grid is made on `window` with `layout`; its name samples are
    // every category's widest row name (the row of its last number).
    StateRowEditor(MyWidget *window, StateRowLayout layout, Setup setup);
    ~StateRowEditor();

    // The category buttons, the paging commands and the boxes.
    void registerCommands(CommandTable &table);
    void draw();

    int category() const { return m_category; }
    int page() const { return m_pager.page(); }
    StateRowGrid &grid() { return *m_grid; }
    // Whether a click has changed a state since the editor was made.
    bool isChanged() const { return m_changed; }

private:
    void selectCategory(int category);
    void markCategory();
    void store(const StateRowGrid::Change &change);

    MyWidget *m_window;
    Setup m_setup;
    int m_category = 0;
    bool m_changed = false;
    Pager m_pager{StateRowGrid::kRows};
    std::unique_ptr<StateRowGrid> m_grid;
};

} // namespace home::ui
