#include "music/MusicTables.h"

#include "Fonts.h"
#include "MyWidget.h"
#include "RowList.h"
#include "ThemedControls.h"

#include <QHeaderView>
#include <QItemSelectionModel>
#include <QTableWidget>

namespace home::music {

QTableWidget *nameList(MyWidget *window, const char *name, const QRect &fallback)
{
    QTableWidget *table = home::ui::rowList(window, name, fallback);
    table->setColumnCount(1);
    table->horizontalHeader()->setStretchLastSection(true);
    table->horizontalHeader()->hide();
    table->verticalHeader()->hide();
    // Whole rows only: a short list shows two or three of them, never a
    // half one at its bottom edge.
    home::ui::fitRowHeights(table, 30);
    table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table->setShowGrid(false);
    table->setFocusPolicy(Qt::NoFocus);
    table->setWordWrap(false);
    table->setTextElideMode(Qt::ElideRight);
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
