/*
 * Looks a table up by object name among the window's children, builds one if there is none, and
 * gives either the same selection and editing rules.
 */
#include "RowList.h"

#include "MyWidget.h"
#include "ThemedControls.h"

#include <QHeaderView>
#include <QTableWidget>

namespace home::ui {

QTableWidget *rowList(MyWidget *window, const char *name, const QRect &fallback)
{
    const QString objectName = QLatin1String(name);
    auto *table = window->findChild<QTableWidget *>(objectName);
    if (!table) {
        table = new QTableWidget(window);
        table->setObjectName(objectName);
        table->setGeometry(fallback);
        table->verticalHeader()->hide();
        themeItemView(table);
        if (fallback.isEmpty())
            table->hide();
        // cellClicked carries only row and column, so the lambda adds the name. A later call finds
        // this table and skips the block, so each click arrives once.
        QObject::connect(table, &QTableWidget::cellClicked, window,
                         [window, objectName](int row, int col) { window->OnCellClicked(objectName, row, col); });
    }
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    return table;
}

} // namespace home::ui
