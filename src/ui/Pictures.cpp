#include "Pictures.h"

#include <QDateTime>
#include <QFileInfo>
#include <QImageReader>
#include <QPixmapCache>

namespace home::ui {

namespace {

// A reader that asks only the decoder the extension names.
void askOnlyTheNamedDecoder(QImageReader &reader, const QString &path)
{
    reader.setFormat(QFileInfo(path).suffix().toLower().toLatin1());
    reader.setAutoDetectImageFormat(false);
}

} // namespace

QString picture(const QString &name)
{
    return QStringLiteral("./image/") + name.toLower();
}

QPixmap readPicture(const QString &path)
{
    const QFileInfo info(path);
    if (!info.isFile())
        return {};
    const QString key = QStringLiteral("picture:%1:%2:%3")
                            .arg(info.absoluteFilePath())
                            .arg(info.lastModified().toMSecsSinceEpoch())
                            .arg(info.size());
    QPixmap decoded;
    if (QPixmapCache::find(key, &decoded))
        return decoded;

    QImageReader named(path);
    askOnlyTheNamedDecoder(named, path);
    QImage image = named.read();
    if (image.isNull())
        image = QImageReader(path).read();
    decoded = QPixmap::fromImage(std::move(image));
    if (!decoded.isNull())
        QPixmapCache::insert(key, decoded);
    return decoded;
}

QSize pictureSize(const QString &path)
{
    if (!QFileInfo(path).isFile())
        return {0, 0};
    QImageReader named(path);
    askOnlyTheNamedDecoder(named, path);
    QSize size = named.size();
    if (!size.isValid())
        size = QImageReader(path).size();
    return size.expandedTo(QSize(0, 0));
}

} // namespace home::ui
