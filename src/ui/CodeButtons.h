#pragma once
// Picture buttons that a window makes in code rather than taking from its
// skin. They are wired like skin buttons: the click first sets the button's
// own picture, then reaches the window's command handler with the button's
// object name.
#include <QRect>
#include <QString>

class MyPushButton;
class MyWidget;

namespace home::ui {

// A button on `window` at `geometry`, named `name`, with picture 0 and (when
// given) picture 1 loaded from the paths given ("./image/..."). The pictures
// do not resize it.
MyPushButton *makeCommandButton(MyWidget *window, const QString &name, const QRect &geometry,
                                const QString &picture0Path, const QString &picture1Path = QString());

// Whether a click changes the button's own picture. A button that stands for
// nothing (a row without a device) is detached so that it keeps its disabled
// look; its click still reaches the window, which ignores it. Attaching keeps
// the order of the skin's wiring (own picture first, then the window).
void setFollowsClicks(MyPushButton *button, MyWidget *window, bool follows);

} // namespace home::ui
