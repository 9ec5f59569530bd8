#include "sound/SoundModule.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QPluginLoader>

namespace home::sound {

QString moduleFileName()
{
    return QStringLiteral("libhomesound.so");
}

SoundModule *soundModule()
{
    static SoundModule *module = nullptr;
    static bool tried = false;
    if (tried || !QCoreApplication::instance())
        return module;
    tried = true;
    const QString path = QCoreApplication::applicationDirPath() + u'/' + moduleFileName();
    if (!QFileInfo::exists(path))
        return nullptr;
    // The loader is left loaded for the whole run: players made by the
    // module live on until the end.
    QPluginLoader loader(path);
    module = qobject_cast<SoundModule *>(loader.instance());
    return module;
}

} // namespace home::sound
