/*
 * Reduces received picture paths to a bare file name plus one of two fixed folder names, so no
 * other part of a received path takes effect.
 */
#include "link/PictureName.h"

namespace home {

namespace {

qsizetype lastSeparator(const QString &path)
{
    return std::max(path.lastIndexOf(QLatin1Char('/')), path.lastIndexOf(QLatin1Char('\\')));
}

} // namespace

QString confinedPictureFileName(const QString &name)
{
    // Without a separator the index is -1, so the whole name stays; "C:\pics\a.jpg" gives "a.jpg",
    // and "pics/" gives an empty result.
    const QString file = name.mid(lastSeparator(name) + 1);
    if (file.isEmpty() || file == QLatin1String(".") || file == QLatin1String(".."))
        return {};
    for (const QChar c : file) {
        if (c.category() == QChar::Other_Control || c == QLatin1Char(':'))
            return {};
    }
    return file;
}

QString pictureFolderOf(const QString &path)
{
    const qsizetype end = lastSeparator(path);
    if (end < 0)
        return QString::fromLatin1(kServerPictureFolder);
    // For "x/clientalarm/a.jpg" folders is "x/clientalarm" and lastFolder "clientalarm".
    const QString folders = path.left(end);
    const QString lastFolder = folders.mid(lastSeparator(folders) + 1);
    return lastFolder == QLatin1String(kDownloadedPictureFolder)
               ? QString::fromLatin1(kDownloadedPictureFolder)
               : QString::fromLatin1(kServerPictureFolder);
}

} // namespace home
