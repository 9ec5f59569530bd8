#include "MessageBoxes.h"

#include "ThemedControls.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QPushButton>

namespace home::ui {

namespace {

// The font is named as the boxes have always named it; the style sheet is
// kept to the letter so every box of the client looks the same. The colours
// and the buttons' size come from the palette and the buttons' own sheets.
const char kBoxStyle[] = "font:Arail 9pt";

int runBox(QWidget *parent, QMessageBox::Icon icon, const QString &text, QMessageBox::StandardButtons buttons,
           QMessageBox::StandardButton defaultButton)
{
    QMessageBox box(icon, QCoreApplication::translate("MessageBoxes", "Note"), text, buttons, parent);
    box.setStyleSheet(QLatin1String(kBoxStyle));
    box.setDefaultButton(defaultButton);
    themeDialog(&box);
    return box.exec();
}

} // namespace

bool confirm(QWidget *parent, const QString &text)
{
    return runBox(parent, QMessageBox::Warning, text, QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes)
           == QMessageBox::Yes;
}

void warn(QWidget *parent, const QString &text)
{
    runBox(parent, QMessageBox::Warning, text, QMessageBox::Yes, QMessageBox::Yes);
}

void warnOk(QWidget *parent, const QString &text)
{
    runBox(parent, QMessageBox::Warning, text, QMessageBox::Ok, QMessageBox::Ok);
}

void inform(QWidget *parent, const QString &text)
{
    runBox(parent, QMessageBox::Information, text, QMessageBox::Ok, QMessageBox::Ok);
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
    themeDialog(&box);
    box.exec();
    return box.clickedButton() == action;
}

} // namespace home::ui
