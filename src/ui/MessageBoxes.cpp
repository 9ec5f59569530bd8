#include "MessageBoxes.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QPushButton>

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

bool confirmAction(QWidget *parent, const QString &title, const QString &text, const QString &actionText,
                   const QString &cancelText)
{
    QMessageBox box(QMessageBox::Warning, title, text, QMessageBox::NoButton, parent);
    box.setStyleSheet(QLatin1String(kBoxStyle));
    QPushButton *action = box.addButton(actionText, QMessageBox::AcceptRole);
    QPushButton *cancel = box.addButton(cancelText, QMessageBox::RejectRole);
    box.setDefaultButton(cancel);
    box.setEscapeButton(cancel);
    box.exec();
    return box.clickedButton() == action;
}

} // namespace home::ui
