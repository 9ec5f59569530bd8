#pragma once
// What the link and its inbound dispatch need from the window layer: which
// window the user sees, and the warning box. The program's window layer
// provides it; until it does (and in tests without widgets) the defaults
// below find no window and show nothing.
#include <QObject>
#include <QRect>
#include <QString>

namespace home {

class MainWindowHooks
{
public:
    virtual ~MainWindowHooks() = default;

    // The open window the user sees, nullptr when none.
    virtual QObject *TopmostWindow() const { return nullptr; }
    // Shows `text` in a modal warning box. It may be shown after the call
    // returns, so the message that asked for it is not held meanwhile.
    virtual void ShowWarning(const QString &text) { Q_UNUSED(text); }

    // The window on top when its object name is `name`, as interface I.
    template<class I>
    I *windowOnTop(const char *name) const
    {
        QObject *window = TopmostWindow();
        if (!window || window->objectName() != QLatin1String(name))
            return nullptr;
        return dynamic_cast<I *>(window);
    }
    bool isOnTop(const char *name) const
    {
        const QObject *window = TopmostWindow();
        return window && window->objectName() == QLatin1String(name);
    }
};

} // namespace home
