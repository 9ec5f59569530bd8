#include "MessageBoxes.h"

#include <QCoreApplication>
#include <QMessageBox>

namespace home::ui {

namespace {

// The font is named as the boxes have always named it; the style sheet is
// kept to the letter so every box of the client looks the same.
const char kBoxStyle[] = "font:Arail 9pt";

int runBox(QWidget *parent, const QString &text, QMessageBox::StandardButtons buttons)
{
    QMessageBox box(QMessageBox::Warning, QCoreApplication::translate("MessageBoxes", "Note"), text, buttons,
                    parent);
    box.setStyleSheet(QLatin1String(kBoxStyle));
    return box.exec();
}

} // namespace

bool confirm(QWidget *parent, const QString &text)
{
    return runBox(parent, text, QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

void warn(QWidget *parent, const QString &text)
{
    runBox(parent, text, QMessageBox::Yes);
}

} // namespace home::ui
