#pragma once
// The tables of a window's skin that list records a row each (alarm records,
// users, tracks): whole rows selected one at a time, nothing editable. A skin
// without the table gets one made in its place, whose cell clicks reach the
// window's OnCellClicked as a skin table's do, so no handler checks for it.
#include <QRect>

class MyWidget;
class QTableWidget;

namespace home::ui {

// The skin's table `name` of `window`, or a table made at `fallback` (hidden
// when `fallback` is empty), set up as a row list.
QTableWidget *rowList(MyWidget *window, const char *name, const QRect &fallback);

} // namespace home::ui
