#include "ClipBudget.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>
#include <utility>

namespace home::clips {

namespace {

bool isClipName(const QString &name)
{
    static const QRegularExpression form(QStringLiteral("^p[0-9]{16}\\.mp4$"));
    return form.match(name).hasMatch();
}

// The clips lying in the folder itself as regular files; links, folders and
// other files are no clips.
QFileInfoList clipFiles(const QString &folder)
{
    QFileInfoList clips;
    const QFileInfoList entries = QDir(folder).entryInfoList(QDir::Files | QDir::NoSymLinks | QDir::Hidden, QDir::Name);
    for (const QFileInfo &entry : entries)
        if (!entry.isSymLink() && entry.isFile() && isClipName(entry.fileName()))
            clips.push_back(entry);
    return clips;
}

} // namespace

ClipBudget::ClipBudget(QString folder, qint64 budgetBytes) : m_folder(std::move(folder)), m_budget(budgetBytes) {}

qint64 ClipBudget::used() const
{
    qint64 total = 0;
    for (const QFileInfo &clip : clipFiles(m_folder))
        total += clip.size();
    return total;
}

QStringList ClipBudget::makeRoom(qint64 needed, const QSet<QString> &keep, bool *fits) const
{
    QFileInfoList clips = clipFiles(m_folder);
    qint64 total = 0;
    for (const QFileInfo &clip : clips)
        total += clip.size();
    // The name's first 14 digits are the alarm's time; the zone that follows
    // does not order clips.
    std::stable_sort(clips.begin(), clips.end(), [](const QFileInfo &a, const QFileInfo &b) {
        const QString timeA = a.fileName().mid(1, 14), timeB = b.fileName().mid(1, 14);
        if (timeA != timeB)
            return timeA < timeB;
        return a.lastModified() < b.lastModified();
    });
    QStringList deleted;
    const QDir dir(m_folder);
    for (const QFileInfo &clip : clips) {
        if (needed < 0 || total + needed <= m_budget)
            break;
        if (keep.contains(clip.fileName()))
            continue;
        // Looked at again just before: a link put in its place since the
        // listing is not removed either.
        const QFileInfo now(dir.filePath(clip.fileName()));
        if (now.isSymLink() || !now.isFile())
            continue;
        if (QFile::remove(now.filePath())) {
            total -= clip.size();
            deleted.push_back(clip.fileName());
        }
    }
    if (fits)
        *fits = needed >= 0 && total + needed <= m_budget;
    return deleted;
}

} // namespace home::clips
