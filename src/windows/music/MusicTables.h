#pragma once
// The one-column name lists of the music windows: a skin's table (or an empty
// table made in its place), one column filling its width, no headers, whole
// rows selected one at a time, not editable, in the windows' dark list look.
#include <QString>

class MyWidget;
class QRect;
class QTableWidget;

namespace home::music {

// The table `name` of `window`'s skin set up as a name list; a skin without it
// gets an empty table at `fallback` whose cell clicks reach the window's
// OnCellClicked like a skin table's.
QTableWidget *nameList(MyWidget *window, const char *name, const QRect &fallback);

// Appends a row with `name`.
void appendRow(QTableWidget *table, const QString &name);

// The selected row, -1 when none.
int selectedRow(const QTableWidget *table);

// The text of `row`, empty when the row does not exist.
QString rowText(const QTableWidget *table, int row);

// Empties the table (the columns stay).
void clearRows(QTableWidget *table);

} // namespace home::music
