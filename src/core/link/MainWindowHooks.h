#pragma once
// What the link and its inbound dispatch need from the window layer: which
// window the user sees, the notice line of a skinned window, the main
// window's arming pictures and geometry, the alarm window, and the warning
// box. The main window provides it; until it does (and in tests without
// widgets) the defaults below find no window and show nothing.
#include <QObject>
#include <QRect>
#include <QString>

namespace home {

class AlarmWindowView;

class MainWindowHooks
{
public:
    virtual ~MainWindowHooks() = default;

    // The open window the user sees, nullptr when none.
    virtual QObject *TopmostWindow() const { return nullptr; }
    // Queues `text` on the notice line of `window`; false when the window is
    // not a skinned one.
    virtual bool ShowMessageOn(QObject *window, const QString &text)
    {
        Q_UNUSED(window);
        Q_UNUSED(text);
        return false;
    }
    // Redraws the main window's four arming buttons from the arming states.
    virtual void ShowArmState() {}
    virtual QRect MainGeometry() const { return {}; }
    // The alarm window, nullptr when there is none.
    virtual AlarmWindowView *AlarmWindow() { return nullptr; }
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
