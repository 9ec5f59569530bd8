#pragma once
// The windows winshot can build, by name. A window class joins by adding one
// entry to the table in WindowCatalog.cpp (and its library to CMakeLists.txt).
#include <QList>
#include <QString>

#include <functional>

class MyWidget;

namespace winshot {

struct ShotRequest
{
    QString skin;       // skin file, relative to the program folder
    QString objectName; // object name for the plain skinned window
};

struct WindowEntry
{
    QString name;        // the window's object name (or "skin" for the plain window)
    QString description;
    // Builds the window to shoot. `opener` is a hidden stand-in for the main
    // window that opened windows can take as parent; may be ignored.
    std::function<MyWidget *(MyWidget *opener, const ShotRequest &request)> make;
};

const QList<WindowEntry> &windowCatalog();
const WindowEntry *findWindow(const QString &name);

} // namespace winshot
