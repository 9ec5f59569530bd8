#include "SkinnedWindowHooks.h"

#include "MessageBoxes.h"
#include "MyWidget.h"

#include <QCoreApplication>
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

void SkinnedWindowHooks::ShowWarning(const QString &text)
{
    // A box of its own, without a parent window.
    QTimer::singleShot(0, QCoreApplication::instance(), [text] { ui::warn(nullptr, text); });
}

} // namespace home
