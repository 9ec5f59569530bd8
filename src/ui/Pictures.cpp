#include "Pictures.h"

#include <QDateTime>
#include <QFileInfo>
#include <QHash>
#include <QImageReader>
#include <QPixmapCache>

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#include <immintrin.h>
#define HOME_WIDE_VECTORS 1
#endif

namespace home::ui {

namespace {

// A reader that asks only the decoder the extension names.
void askOnlyTheNamedDecoder(QImageReader &reader, const QString &path)
{
    reader.setFormat(QFileInfo(path).suffix().toLower().toLatin1());
    reader.setAutoDetectImageFormat(false);
}

// Names one version of a file: a picture changed on disk gets a new key.
QString versionKey(const QFileInfo &info)
{
    return QStringLiteral("picture:%1:%2:%3")
        .arg(info.absoluteFilePath())
        .arg(info.lastModified().toMSecsSinceEpoch())
        .arg(info.size());
}

#ifdef HOME_WIDE_VECTORS
__attribute__((target("avx"))) void zeroUpperHalves()
{
    _mm256_zeroupper();
}
#endif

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
    const QString key = versionKey(info);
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
    const QFileInfo info(path);
    if (!info.isFile())
        return {0, 0};
    // Windows size many buttons by the same few pictures. One entry per
    // version of a file in the picture folder: the table stays small.
    static QHash<QString, QSize> known;
    const QString key = versionKey(info);
    if (const auto it = known.constFind(key); it != known.constEnd())
        return it.value();
    QImageReader named(path);
    askOnlyTheNamedDecoder(named, path);
    QSize size = named.size();
    if (!size.isValid())
        size = QImageReader(path).size();
    size = size.expandedTo(QSize(0, 0));
    known.insert(key, size);
    return size;
}

void clearWideVectorHalves()
{
#ifdef HOME_WIDE_VECTORS
    static const bool hasHalves = [] {
        __builtin_cpu_init();
        return __builtin_cpu_supports("avx") != 0;
    }();
    if (hasHalves)
        zeroUpperHalves();
#endif
}

} // namespace home::ui
