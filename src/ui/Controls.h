#pragma once
// The controls a window takes from its skin. A reduced or broken skin may
// lack one; the window then works on a hidden stand-in of no size with the
// same name, so no handler has to check for a missing control.
#include "MyPushButton.h"

#include <QString>
#include <QWidget>

#include <type_traits>

namespace home::ui {

// The skin's control `name` of type Control on `window`, or a hidden
// stand-in made for it.
template<class Control>
Control *controlOrStandIn(QWidget *window, const QString &name)
{
    if (auto *control = window->findChild<Control *>(name))
        return control;
    Control *standIn = nullptr;
    if constexpr (std::is_same_v<Control, MyPushButton>)
        standIn = new MyPushButton(QString(), window);
    else
        standIn = new Control(window);
    standIn->setObjectName(name);
    standIn->setGeometry(0, 0, 0, 0);
    standIn->hide();
    return standIn;
}

template<class Control>
Control *controlOrStandIn(QWidget *window, const char *name)
{
    return controlOrStandIn<Control>(window, QLatin1String(name));
}

} // namespace home::ui
