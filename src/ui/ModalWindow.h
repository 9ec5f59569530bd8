#pragma once
// How one window opens another: the new window is made with its opener as
// parent (so it lies over the opener's whole area), runs modally, and is
// destroyed as soon as it is closed, so it exists only while it is open.
//
//   home::ui::openModal<CSceneSet>(this, sceneId);
#include <QDialog>
#include <QWidget>

#include <utility>

namespace home::ui {

// Returns the window's exec() result. The window's constructor takes the
// opener first, then `args`.
template<class Window, class... Args>
int openModal(QWidget *opener, Args &&...args)
{
    Window window(opener, std::forward<Args>(args)...);
    return window.exec();
}

} // namespace home::ui
