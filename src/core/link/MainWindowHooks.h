#pragma once
// What the inbound dispatch needs from the window layer: the warning box.
// The program's window layer provides it; until it does (and in tests
// without widgets) nothing is shown.
#include <QString>

namespace home {

class MainWindowHooks
{
public:
    virtual ~MainWindowHooks() = default;

    // Shows `text` in a modal warning box. It may be shown after the call
    // returns, so the message that asked for it is not held meanwhile.
    virtual void ShowWarning(const QString &text) { Q_UNUSED(text); }
};

} // namespace home
