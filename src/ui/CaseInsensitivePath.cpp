/*
 * Finds a file whose stored name differs from the wanted one only in its capitals, by searching
 * the folder once the exact path has failed.
 */
#include "CaseInsensitivePath.h"

#include <QDir>
#include <QFileInfo>

namespace home::ui {

QString existingPathIgnoringCase(const QString &path)
{
    const QFileInfo info(path);
    // A path ending in "/" has no file name to compare.
    if (info.exists() || info.fileName().isEmpty())
        return path;
    const QDir folder = info.dir();
    const QStringList names = folder.entryList(QDir::Files | QDir::Hidden, QDir::Name);
    for (const QString &name : names) {
        if (name.compare(info.fileName(), Qt::CaseInsensitive) == 0)
            return folder.filePath(name);
    }
    return path;
}

} // namespace home::ui
