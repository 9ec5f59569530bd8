// The table of every picture the program names: file name -> size and
// drawing recipe. Adding a picture is one entry in one of the family files.
#pragma once

#include <QHash>
#include <QImage>
#include <QSize>
#include <QString>

#include <functional>
#include <vector>

class QPainter;

namespace art {

using Recipe = std::function<void(QPainter &p, const QRectF &box)>;

struct Artwork {
    QString fileName; // lower case, relative to the image folder
    QSize size;
    Recipe paint;
};

class Catalogue
{
public:
    // Adds one picture. Names must be lower case (skins reach the program
    // lower-cased) and unique; a broken entry is a programming error of the
    // generator, so it stops the run loudly.
    void add(const QString &fileName, QSize size, Recipe paint);

    const std::vector<Artwork> &items() const { return m_items; }
    const Artwork *find(const QString &fileName) const;

private:
    std::vector<Artwork> m_items;
    QHash<QString, std::size_t> m_index;
};

// Every picture of the program.
Catalogue buildCatalogue();

// Family contributions, one per window group.
void addFrameworkArt(Catalogue &c);
void addHomeScreenArt(Catalogue &c);
void addLoginArt(Catalogue &c);
void addRoomArt(Catalogue &c);
void addRemoteArt(Catalogue &c);
void addSceneArt(Catalogue &c);
void addTimerArt(Catalogue &c);
void addVideoArt(Catalogue &c);
void addConfigArt(Catalogue &c);
void addRoomsConfigArt(Catalogue &c);
void addAlarmArt(Catalogue &c);
void addArmingArt(Catalogue &c);
void addRecordsArt(Catalogue &c);
void addZoneArt(Catalogue &c);
void addMusicArt(Catalogue &c);
void addUserArt(Catalogue &c);
void addPackageArt(Catalogue &c);
void addPhoneArt(Catalogue &c);
void addLogArt(Catalogue &c);
void addTerminalArt(Catalogue &c);

// Renders one picture onto a transparent canvas of its size.
QImage render(const Artwork &art);

// Writes a picture; the format follows the extension (.png, .jpg), and a
// name without extension is written as PNG (the program loads those by
// content).
bool writePicture(const QImage &image, const QString &path);

} // namespace art
