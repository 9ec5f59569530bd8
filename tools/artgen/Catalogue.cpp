/*
 * Keeps a table of named drawing recipes and turns single entries into picture files.
 * buildCatalogue lets each family function add its entries to one Catalogue, which checks them as
 * they arrive and ends the process with status 2 on a bad one. render then runs an entry's recipe
 * on a blank image, and writePicture encodes such an image as JPEG or PNG.
 */
#include "Catalogue.h"

#include <QFileInfo>
#include <QImageWriter>
#include <QPainter>

#include <cstdio>
#include <cstdlib>

namespace art {

void Catalogue::add(const QString &fileName, QSize size, Recipe paint)
{
    if (fileName.isEmpty() || fileName != fileName.toLower() || fileName.contains(QLatin1Char('/'))) {
        std::fprintf(stderr, "artgen: bad picture name '%s'\n", qPrintable(fileName));
        std::exit(2);
    }
    if (m_index.contains(fileName)) {
        std::fprintf(stderr, "artgen: picture '%s' defined twice\n", qPrintable(fileName));
        std::exit(2);
    }
    if (size.isEmpty()) {
        std::fprintf(stderr, "artgen: picture '%s' has no size\n", qPrintable(fileName));
        std::exit(2);
    }
    // The index stores positions, so it must be filled before the push: with 3 items present, the
    // new name maps to 3, the slot it takes next.
    m_index.insert(fileName, m_items.size());
    m_items.push_back({fileName, size, std::move(paint)});
}

// Returns null for an unknown name. The pointer leads into the vector's storage, so a later add
// may leave it dangling.
const Artwork *Catalogue::find(const QString &fileName) const
{
    const auto it = m_index.constFind(fileName);
    return it == m_index.constEnd() ? nullptr : &m_items[*it];
}

Catalogue buildCatalogue()
{
    Catalogue c;
    addFrameworkArt(c);
    addHomeScreenArt(c);
    addLoginArt(c);
    addRoomArt(c);
    addRemoteArt(c);
    addSceneArt(c);
    addTimerArt(c);
    addVideoArt(c);
    addConfigArt(c);
    addRoomsConfigArt(c);
    addAlarmArt(c);
    addArmingArt(c);
    addRecordsArt(c);
    addZoneArt(c);
    addMusicArt(c);
    addUserArt(c);
    addPackageArt(c);
    addPhoneArt(c);
    addLogArt(c);
    addTerminalArt(c);
    return c;
}

QImage render(const Artwork &art)
{
    QImage image(art.size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform | QPainter::TextAntialiasing);
    art.paint(p, QRectF(QPointF(0, 0), QSizeF(art.size)));
    p.end();
    return image;
}

bool writePicture(const QImage &image, const QString &path)
{
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == QLatin1String("jpg") || suffix == QLatin1String("jpeg")) {
        QImageWriter writer(path, "jpeg");
        writer.setQuality(92);
        return writer.write(image.convertToFormat(QImage::Format_RGB32));
    }
    QImageWriter writer(path, "png");
    writer.setQuality(0); // for PNG a low quality value means strongest (lossless) compression
    return writer.write(image.convertToFormat(QImage::Format_ARGB32));
}

} // namespace art
