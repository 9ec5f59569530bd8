#pragma once
// The rows of the editors that set one state character per device or zone
// (the scene editor, the zone linkage editor): twelve rows in two columns of
// six, each a name label "name%d", a position label "pos%d", an on box "1%d"
// and an off box "0%d" (%d = row 0..11). The boxes are toggles with the
// pictures "checkno.png" (0), "checkok.png" (1) and "checknull.png" (3, a row
// without a device).
//
// The grid only draws and reads rows; StateRowEditor pages it over a
// record's state rows.
#include "mirror/HouseRecords.h"

#include <QFont>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>
#include <span>

class MyPushButton;
class MyWidget;
class QLabel;

namespace home::ui {

struct StateRowLayout
{
    int top = 123;            // first row's top edge
    int rowStep = 42;         // between the tops of two rows
    int firstColumnLeft = 45; // left edge of the first column
    int columnStep = 377;     // the second column's left edge, from the first's
    int positionOffset = 90;  // position label, from the column's left edge
    // On box, from the position label's left edge, per column.
    std::array<int, 2> onBoxOffset = {155, 160};
    int offBoxOffset = 53; // off box, from the on box's left edge
    QFont labelFont;
    QString labelStyle; // style sheet of both labels
    // The widest row names the grid can show (every category's name with its
    // highest number): the names take the size at which all of these fit, so
    // that every page of every category shows them alike.
    QStringList nameSamples;
};

class StateRowGrid
{
public:
    static constexpr int kRows = 12;
    static constexpr int kRowsPerColumn = 6;

    // What one row shows. A row that is not settable (no such device) shows
    // both boxes in the disabled look and ignores their clicks.
    struct Row
    {
        QString name;
        QString position;
        bool settable = false;
        // On: the on box checked; Off: the off box; anything else neither.
        DeviceState state = DeviceState::None;

        // Takes the state of `number` from a state row: a number without a
        // place in the row cannot be set.
        void takeState(const ConstStateRow &states, int number)
        {
            settable = number >= 0 && number < states.size();
            state = states.at(number);
        }
    };

    // A box click that changes a state: the row and the state to store.
    struct Change
    {
        int row = 0;
        DeviceState state = DeviceState::None;
    };

    StateRowGrid(MyWidget *window, const StateRowLayout &layout);

    void showRow(int row, const Row &content);

    // Handles the command `name` with the value a box emitted (its new
    // checked state). The on box stores On when it becomes checked, the off
    // box Off; a box that is cleared stores Cleared. The partner box of the row is
    // unchecked. Empty when `name` is no box of the grid or its row is not
    // settable.
    std::optional<Change> click(const QString &name, int value);

    // Which box `name` is: the row and whether it is the on box.
    struct BoxName
    {
        int row = 0;
        bool on = false;
    };
    static std::optional<BoxName> parseBoxName(const QString &name);

    QLabel *nameLabel(int row) const { return m_rows.at(row).name; }
    QLabel *positionLabel(int row) const { return m_rows.at(row).position; }
    MyPushButton *onBox(int row) const { return m_rows.at(row).on; }
    MyPushButton *offBox(int row) const { return m_rows.at(row).off; }

private:
    struct Controls
    {
        QLabel *name = nullptr;
        QLabel *position = nullptr;
        MyPushButton *on = nullptr;
        MyPushButton *off = nullptr;
    };

    MyWidget *m_window;
    QFont m_labelFont;
    QFont m_nameFont; // the label font at the size every name sample fits
    std::array<Controls, kRows> m_rows;
};

} // namespace home::ui
