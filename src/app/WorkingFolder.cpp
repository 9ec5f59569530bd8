/*
 * Picks the working folder by trying to write, and falls back to a per-user folder of links.
 * choose() drives the other methods, and mirroring can be repeated at every start because links
 * that are already right are kept.
 */
#include "WorkingFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

namespace home {

bool WorkingFolder::isOwnData(const QString &entryName)
{
    // The settings file and the two picture folders are written at run time;
    // "card" is the stand-in storage card of the demo.
    static const QStringList own = {QStringLiteral("set.txt"), QStringLiteral("alarm"),
                                    QStringLiteral("clientalarm"), QStringLiteral("card")};
    return own.contains(entryName);
}

bool WorkingFolder::isWritable(const QString &folder)
{
    if (!QFileInfo(folder).isDir())
        return false;
    // The file is removed again when `probe` goes out of scope.
    QTemporaryFile probe(QDir(folder).filePath(QStringLiteral(".write-probe-XXXXXX")));
    return probe.open();
}

bool WorkingFolder::mirrorProgramFolder(const QString &programFolder, const QString &userFolder)
{
    const QDir program(programFolder);
    if (!QDir().mkpath(userFolder))
        return false;
    const QDir user(userFolder);
    const QStringList entries = program.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    for (const QString &name : entries) {
        if (isOwnData(name))
            continue;
        const QString target = program.absoluteFilePath(name);
        const QString link = user.filePath(name);
        const QFileInfo existing(link);
        // Tested before exists(), which follows the link and reports false for a dangling one.
        if (existing.isSymLink()) {
            if (existing.symLinkTarget() == target)
                continue;
            // Removes the link itself, not what it points to; link() below does not overwrite an
            // existing name.
            QFile::remove(link);
        } else if (existing.exists()) {
            continue;
        }
        QFile::link(target, link);
    }
    return true;
}

QString WorkingFolder::choose(const QString &programFolder, const QString &userFolder)
{
    if (isWritable(programFolder))
        return programFolder;
    // Order matters: mirroring creates the user folder, which the write probe then needs to find.
    if (!userFolder.isEmpty() && mirrorProgramFolder(programFolder, userFolder) && isWritable(userFolder))
        return userFolder;
    return programFolder;
}

} // namespace home
