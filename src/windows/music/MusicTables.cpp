/*
 * Makes a table of one column serve as a plain list of names, and reads and changes its rows. A
 * row has no key besides its text: selectedRow gives an index or -1, and rowText turns that into
 * the name, or into an empty string when there is no such row.
 */
#include "music/MusicTables.h"

#include "Fonts.h"
#include "MyWidget.h"
#include "RowList.h"

#include <QHeaderView>
#include <QItemSelectionModel>
#include <QTableWidget>

namespace home::music {

namespace {

// Dark wells with light names; the selected row lit like the selected tab.
const char kListStyle[] =
    "QTableWidget{background-color:rgba(8,18,38,215);color:#e0e8f4;border:1px solid #2d4670;"
    "border-radius:6px;outline:0;}"
    "QTableWidget::item{padding-left:6px;border-bottom:1px solid rgba(120,150,200,40);}"
    "QTableWidget::item:selected{background-color:#35c6d6;color:#05101f;}"
    "QScrollBar:vertical{background:rgba(20,34,60,200);width:12px;margin:0;}"
    "QScrollBar::handle:vertical{background:#4a6a9c;border-radius:5px;min-height:24px;}"
    "QScrollBar::add-line:vertical,QScrollBar::sub-line:vertical{height:0;}";

} // namespace

QTableWidget *nameList(MyWidget *window, const char *name, const QRect &fallback)
{
    QTableWidget *table = home::ui::rowList(window, name, fallback);
    table->setColumnCount(1);
    // The single column takes the full width. As sideways scrolling is off too, a name that is too
    // long ends in dots.
    table->horizontalHeader()->setStretchLastSection(true);
    table->horizontalHeader()->hide();
    table->verticalHeader()->hide();
    table->verticalHeader()->setDefaultSectionSize(30);
    table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table->setShowGrid(false);
    table->setFocusPolicy(Qt::NoFocus);
    table->setWordWrap(false);
    table->setTextElideMode(Qt::ElideRight);
    table->setStyleSheet(QLatin1String(kListStyle));
    table->setFont(home::ui::Fonts::buttonAtAppSize());
    return table;
}

void appendRow(QTableWidget *table, const QString &name)
{
    // The old count is the index of the new last row: with 3 rows, the fourth goes in at 3.
    const int row = table->rowCount();
    table->insertRow(row);
    // The table takes ownership of the item and deletes it with the row.
    table->setItem(row, 0, new QTableWidgetItem(name));
}

int selectedRow(const QTableWidget *table)
{
    const QItemSelectionModel *selection = table->selectionModel();
    if (!selection)
        return -1;
    // selectedRows lists fully selected rows; with one column, a selected cell is enough.
    const QModelIndexList rows = selection->selectedRows();
    return rows.isEmpty() ? -1 : rows.first().row();
}

QString rowText(const QTableWidget *table, int row)
{
    if (row < 0 || row >= table->rowCount())
        return {};
    const QTableWidgetItem *item = table->item(row, 0);
    return item ? item->text() : QString();
}

void clearRows(QTableWidget *table)
{
    table->clearContents();
    // Columns and header settings from nameList stay, so the table can be filled again at once.
    table->setRowCount(0);
}

} // namespace home::music
