/*
 * Lays a hidden video view over the window's "video" place and gives the camera choice the two
 * callbacks that drive it. The view is a child of the window and dies with it, so the callbacks
 * must not run after that.
 */
#include "CameraPreview.h"

#include "CameraChoice.h"
#include "Controls.h"
#include "MyWidget.h"
#include "PlayWidget.h"
#include "link/Client.h"

#include <QLabel>

CPlayWidget *playChosenCamera(MyWidget &window, home::ui::CameraChoice &choice, QPointer<CClient> link)
{
    const QLabel *place = home::ui::controlOrStandIn<QLabel>(&window, "video");
    auto *view = new CPlayWidget(&window);
    view->setGeometry(place->geometry());
    view->hide();
    choice.adopt(&window, {.start =
                               [view, link](const QString &key) {
                                   view->show();
                                   view->raise();
                                   // The link may be gone by the time of a click; the view then
                                   // shows without a camera being opened.
                                   if (link)
                                       link->OpenCamera(key, view);
                               },
                           .stop =
                               [view, link](const QString &key) {
                                   if (link)
                                       link->StopCamera(key);
                                   // Hidden even when the link is gone.
                                   view->hide();
                               }});
    return view;
}
