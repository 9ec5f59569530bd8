/*
 * Shows and edits device states by category, using one grid of rows for all categories and pages.
 * The current category and the pager decide which numbers the rows stand for, and draw() fills
 * them through the Setup callbacks. Clicks come in through the command table and change the
 * category, the page or a state, which store() writes back.
 */
#include "StateRowEditor.h"

#include "CommandTable.h"
#include "MyPushButton.h"
#include "MyWidget.h"

#include <QLabel>

namespace home::ui {

StateRowEditor::StateRowEditor(MyWidget *window, StateRowLayout layout, Setup setup)
    : m_window(window)
    , m_setup(std::move(setup))
{
    const int categories = static_cast<int>(m_setup.categoryButtons.size());
    // Samples the last row of each category's last page: with last page 2 and, say, 8 rows a page,
    // that is number 23. The grid receives the layout just below, so the samples must be added
    // first.
    for (int c = 0; c < categories; ++c)
        layout.nameSamples << m_setup.row(c, (m_setup.lastPage(c) + 1) * StateRowGrid::kRows - 1).name;
    m_grid = std::make_unique<StateRowGrid>(window, layout);
}

StateRowEditor::~StateRowEditor() = default;

void StateRowEditor::registerCommands(CommandTable &table)
{
    const int categories = static_cast<int>(m_setup.categoryButtons.size());
    for (int c = 0; c < categories; ++c)
        table.on(m_setup.categoryButtons[static_cast<std::size_t>(c)], [this, c] { selectCategory(c); });
    // Both callbacks read the category when they run, so paging follows a category change without
    // registering again.
    table.onPaging(m_pager, [this] { return m_setup.lastPage(m_category); }, [this] { draw(); });
    // The returned value tells the table whether the grid took the click as a change.
    table.onMatch([this](const QString &name, int value) {
        const auto change = m_grid->click(name, value);
        if (change)
            store(*change);
        return change.has_value();
    });
}

void StateRowEditor::draw()
{
    const home::StateRow states = m_setup.states(m_category);
    for (int r = 0; r < StateRowGrid::kRows; ++r) {
        // The number counts through the whole category, not the page, and serves both the row
        // lookup and the state.
        const int number = m_pager.indexOf(r);
        StateRowGrid::Row row = m_setup.row(m_category, number);
        // A row without a device shows no state and cannot be set.
        if (row.settable)
            row.takeState(states, number);
        m_grid->showRow(r, row);
    }
    markCategory();
}

void StateRowEditor::markCategory()
{
    const int categories = static_cast<int>(m_setup.categoryButtons.size());
    MyPushButton *current = nullptr;
    for (int c = 0; c < categories; ++c) {
        auto *button = m_window->findChild<MyPushButton *>(QLatin1String(m_setup.categoryButtons[static_cast<std::size_t>(c)]));
        if (!button)
            continue;
        button->SetImageIndex(c == m_category ? MyPushButton::PressedPicture : MyPushButton::NormalPicture);
        if (c == m_category)
            current = button;
    }
    // The title takes the current button's text, and stays as it is when that button was not
    // found.
    if (auto *title = m_window->findChild<QLabel *>(QStringLiteral("labelname")); title && current)
        title->setText(current->Text());
}

void StateRowEditor::selectCategory(int category)
{
    if (category != m_category) {
        m_category = category;
        // Reset before drawing, because draw() takes its row numbers from the pager.
        m_pager.reset();
        draw();
    }
    // Also runs when the category stays the same, so the pressed picture is set again after a
    // repeated click.
    markCategory();
}

void StateRowEditor::store(const StateRowGrid::Change &change)
{
    if (m_setup.states(m_category).set(m_pager.indexOf(change.row), change.state))
        m_changed = true;
}

} // namespace home::ui
