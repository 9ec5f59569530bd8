/*
 * Lets code that knows only QObject reach the skinned windows: it finds the topmost one, shows a
 * message on it, or raises a separate warning box.
 */
#include "main/SkinnedWindowHooks.h"

#include "MyWidget.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QTimer>

namespace home {

QObject *SkinnedWindowHooks::TopmostWindow() const
{
    return MyWidget::topmostOpen();
}

bool SkinnedWindowHooks::ShowMessageOn(QObject *window, const QString &text)
{
    auto *skinned = qobject_cast<MyWidget *>(window);
    if (!skinned)
        return false;
    skinned->ShowMessage(text);
    return true;
}

// Returns before the box opens; the text is captured by value because the caller's string may be
// gone by then.
void SkinnedWindowHooks::ShowWarning(const QString &text)
{
    QTimer::singleShot(0, QCoreApplication::instance(), [text] {
        QMessageBox box(QMessageBox::Warning, QCoreApplication::translate("CMainDlg", "Note"), text,
                        QMessageBox::Yes);
        box.setStyleSheet(QStringLiteral("font:Arail 9pt"));
        box.exec();
    });
}

} // namespace home
