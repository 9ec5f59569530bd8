/*
 * Draws made-up alarm snapshots as JPEG files in one folder of the data directory and reads them
 * back by name. prepare() has to create the folder first, since saving fails without it.
 * drawAlarm() returns the names in their wire form, and read() takes such a name, with or without
 * the folder in front, and finds the file again.
 */
#include "SnapshotStore.h"

#include <QFile>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QRegularExpression>

namespace homesim {

SnapshotStore::SnapshotStore(const QString &dataDir) : m_dir(QDir(dataDir).filePath(QLatin1String(Folder))) {}

bool SnapshotStore::prepare(QString *error)
{
    // Creates the folder itself with any missing parents, and succeeds when it already exists.
    if (m_dir.mkpath(QStringLiteral(".")))
        return true;
    if (error)
        *error = QStringLiteral("cannot create %1").arg(m_dir.absolutePath());
    return false;
}

// The zone is padded to two digits: time "12:34:56", zone 4 and picture 1 give "p12345604_1.jpg".
QString SnapshotStore::fileName(const QString &alarmTime, int zone, int n)
{
    QString digits = alarmTime;
    digits.remove(QLatin1Char(' ')).remove(QLatin1Char('-')).remove(QLatin1Char(':'));
    return QStringLiteral("p%1%2_%3.jpg").arg(digits).arg(zone, 2, 10, QLatin1Char('0')).arg(n);
}

QStringList SnapshotStore::drawAlarm(const QString &alarmTime, int zone, const QString &zoneName,
                                     const QString &camera, const QList<int> &leaveOut)
{
    QStringList names;
    for (int n = 0; n < PicturesPerAlarm; ++n) {
        // A picture left out keeps its number, so the names of the others do not shift.
        if (leaveOut.contains(n))
            continue;
        // Each snapshot has its own colours and a fine grid, so the JPEGs are
        // several chunks long, like real camera pictures.
        QImage image(640, 480, QImage::Format_RGB32);
        QPainter painter(&image);
        QLinearGradient gradient(0, 0, 640, 480);
        // The remainder keeps the hue within 0 to 359: zone 10, picture 1 gives 370 + 90 = 460, so
        // 100.
        gradient.setColorAt(0, QColor::fromHsv((zone * 37 + n * 90) % 360, 160, 90));
        gradient.setColorAt(1, QColor::fromHsv((zone * 37 + n * 90 + 60) % 360, 200, 40));
        painter.fillRect(image.rect(), gradient);
        painter.setPen(QColor(255, 255, 255, 40));
        // The slant grows with the picture number; picture 0 has upright lines.
        for (int x = 0; x < 640; x += 16)
            painter.drawLine(x, 0, x + n * 40, 480);
        for (int y = 0; y < 480; y += 16)
            painter.drawLine(0, y, 640, y);
        painter.setPen(Qt::white);
        QFont font = painter.font();
        font.setPixelSize(36);
        font.setBold(true);
        painter.setFont(font);
        // Zones count from 0 but are shown from 1, so an unnamed zone 4 reads "Zone 5".
        painter.drawText(QRect(0, 120, 640, 60), Qt::AlignCenter,
                         zoneName.isEmpty() ? QStringLiteral("Zone %1").arg(zone + 1) : zoneName);
        font.setPixelSize(26);
        font.setBold(false);
        painter.setFont(font);
        painter.drawText(QRect(0, 200, 640, 40), Qt::AlignCenter, alarmTime);
        painter.drawText(QRect(0, 250, 640, 40), Qt::AlignCenter,
                         QStringLiteral("Snapshot %1 of %2").arg(n + 1).arg(PicturesPerAlarm));
        if (!camera.isEmpty())
            painter.drawText(QRect(0, 420, 630, 40), Qt::AlignRight | Qt::AlignVCenter, camera);
        // Painting must end before the image is saved.
        painter.end();

        const QString name = fileName(alarmTime, zone, n);
        // A picture that cannot be saved is missing from the result, so the list may be shorter
        // than asked for.
        if (image.save(m_dir.filePath(name), "JPG", 85))
            names << wireName(name);
    }
    return names;
}

bool SnapshotStore::read(const QString &wireName, QByteArray *data) const
{
    QString name = wireName;
    const QString prefix = QLatin1String(Folder) + QLatin1Char('/');
    if (name.startsWith(prefix))
        name.remove(0, prefix.size());
    // The name may hold no slash and may not begin with a dot, so the path built from it stays in
    // the folder.
    static const QRegularExpression plainName(QStringLiteral("^[A-Za-z0-9_-][A-Za-z0-9_.-]*$"));
    if (!plainName.match(name).hasMatch() || name.contains(QLatin1String("..")))
        return false;
    QFile file(m_dir.filePath(name));
    if (!file.open(QIODevice::ReadOnly))
        return false;
    *data = file.readAll();
    return true;
}

} // namespace homesim
