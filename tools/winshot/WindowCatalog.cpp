#include "WindowCatalog.h"

#include "MyWidget.h"

namespace winshot {

namespace {

// Any skin file on the bare window base: backgrounds and controls exactly as
// the skin places them, without the texts a window's own code would set.
MyWidget *plainSkinnedWindow(MyWidget *, const ShotRequest &request)
{
    auto *window = new MyWidget(nullptr, request.objectName);
    window->LoadSkin(request.skin);
    return window;
}

} // namespace

const QList<WindowEntry> &windowCatalog()
{
    static const QList<WindowEntry> entries = {
        {QStringLiteral("skin"), QStringLiteral("the window base with --skin loaded"),
         plainSkinnedWindow},
        // Windows with code of their own are added here, e.g.
        // {"maindlg", "home screen", [](MyWidget *, const ShotRequest &) { return new CMainDlg; }},
    };
    return entries;
}

const WindowEntry *findWindow(const QString &name)
{
    for (const WindowEntry &entry : windowCatalog()) {
        if (entry.name.compare(name, Qt::CaseInsensitive) == 0)
            return &entry;
    }
    return nullptr;
}

} // namespace winshot
