#pragma once
// The toolkit's own controls in the program's look: tables with their
// headers and scroll bars, drop-down lists, and the plain dialogs (message
// boxes, the language dialog). The skin loader and the row lists give every
// table and drop-down list of a window this look when they make it, so a
// window only says what its own rows need.
#include <initializer_list>

class QAbstractItemView;
class QComboBox;
class QDialog;
class QTableView;

namespace home::ui {

// A finger's size: the height of a dialog button and of a drop-down row.
inline constexpr int kTouchHeight = 44;
inline constexpr int kTouchButtonWidth = 100;

// Dark rows with light text, a header that reads on them, the selected row
// lit; scroll bars only while the rows do not fit.
void themeItemView(QAbstractItemView *view);

// A dark field with a drop-down mark; its list's rows are a finger tall.
// The field's font shrinks (to no less than 8 points) so that its widest
// item shows whole in it.
void themeComboBox(QComboBox *combo);

// A dialog of the toolkit on a dark panel with light text and buttons a
// finger tall, the default button lit at its edge. The dialog's own style
// sheet is left as it is; buttons added later call it again.
void themeDialog(QDialog *dialog);

// The rows of `table` as near `preferred` pixels high as lets a whole number
// of them fill the space below the header, so that none is cut at the
// bottom edge.
void fitRowHeights(QTableView *table, int preferred);

// The `fitted` columns take the width of their header and their widest cell;
// the other columns share what is left, and follow the rows and the
// language as they change.
void fitColumnsToContents(QTableView *table, std::initializer_list<int> fitted);

} // namespace home::ui
