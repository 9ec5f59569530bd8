/*
 * Builds a window's picture buttons in code, leaving the signal wiring to a function that can also
 * detach or re-attach a button later.
 */
#include "CodeButtons.h"

#include "MyPushButton.h"
#include "MyWidget.h"

namespace home::ui {

MyPushButton *makeCommandButton(MyWidget *window, const QString &name, const QRect &geometry,
                                const QString &picture0Path, const QString &picture1Path)
{
    auto *button = new MyPushButton(QString(), window);
    button->setObjectName(name);
    if (!picture0Path.isEmpty())
        button->SetImage(0, picture0Path);
    if (!picture1Path.isEmpty())
        button->SetImage(1, picture1Path);
    // The first picture sized the button; the window's layout wins.
    button->setGeometry(geometry);
    setFollowsClicks(button, window, true);
    return button;
}

void setFollowsClicks(MyPushButton *button, MyWidget *window, bool follows)
{
    QObject::disconnect(button, &MyPushButton::excute, button, &MyPushButton::SetImageIndex);
    if (!follows)
        return;
    // Qt runs slots in the order they were connected, so the window is disconnected too and
    // connected again behind the picture; otherwise a re-attached button would reach the window
    // first. The disconnects also keep repeated calls from doubling a connection.
    QObject::disconnect(button, &MyPushButton::excute, window, &MyWidget::ExcuteCommand);
    QObject::connect(button, &MyPushButton::excute, button, &MyPushButton::SetImageIndex);
    QObject::connect(button, &MyPushButton::excute, window, &MyWidget::ExcuteCommand);
}

} // namespace home::ui
