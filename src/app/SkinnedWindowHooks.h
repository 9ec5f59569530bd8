#pragma once
// The link's view of the skinned windows: the taken-code warning is the
// client's warning box.
#include "link/MainWindowHooks.h"

namespace home {

class SkinnedWindowHooks : public MainWindowHooks
{
public:
    // The box comes up from the event loop right after the call, so the
    // message that asked for it is not held while the box waits; further
    // messages are dispatched meanwhile.
    void ShowWarning(const QString &text) override;
};

} // namespace home
