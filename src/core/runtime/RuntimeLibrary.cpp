/*
 * Names and loads the library, logging a failure; open runs first, because resolve and warnMissing
 * work on the file name it sets in m_library.
 */
#include "runtime/RuntimeLibrary.h"

#include <QtDebug>

namespace home {

bool RuntimeLibrary::open(const char *name, int majorVersion)
{
    m_library.setFileNameAndVersion(QString::fromLatin1(name), majorVersion);
    if (m_library.load())
        return true;
    qWarning("%s: cannot load %s: %s", m_area, name, qPrintable(m_library.errorString()));
    return false;
}

void RuntimeLibrary::warnMissing(const char *name) const
{
    qWarning("%s: %s has no %s", m_area, qPrintable(m_library.fileName()), name);
}

} // namespace home
