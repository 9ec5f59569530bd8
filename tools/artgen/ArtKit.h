// Building blocks shared by the picture families: recipes for the common
// kinds of button pictures, so each family file stays a table of names.
#pragma once

#include "Catalogue.h"
#include "Icons.h"
#include "Plates.h"

#include <QColor>
#include <QString>

namespace art::kit {

// A plate with an icon in its middle; `iconShare` is the icon side as a share
// of the plate's shorter side. An invalid colour takes the face's ink.
Recipe iconPlate(Face face, Icon icon, qreal radius, qreal iconShare = 0.5, QColor ink = QColor());

// An entry tile: an icon on a soft halo of its category colour (the home
// screen's and the settings menu's tiles). A disabled face draws the icon
// faint and without halo.
Recipe haloTile(Face face, Icon icon, QColor hue);

// A round button with an icon.
Recipe roundIcon(Face face, Icon icon, qreal iconShare = 0.5, QColor ink = QColor());

// A plain plate for buttons whose text the program draws.
Recipe plainPlate(Face face, qreal radius);

// A plate with a short caption drawn into the picture (digits, remote keys).
Recipe captionPlate(Face face, const QString &caption, qreal pixelSize, qreal radius, QColor ink = QColor());

// The place of a video view while no camera plays: a dark screen with the
// corner marks of a viewfinder and a struck-through camera in its middle.
void drawVideoPlaceholder(QPainter &p, const QRectF &box);

// One column of the on/off rows of the scene and linkage editors: a panel of
// `panelWidth` from 10 pixels left of `left`, the header strip over the two
// boxes (from `boxesLeft`) and a faint line between the six rows.
void drawStateRowColumn(QPainter &p, qreal left, qreal boxesLeft, qreal panelWidth);
// A window's title mark: `icon` on a halo of `hue` of `radius` around
// `centre`, the icon 1.3 times the radius wide.
void drawTitleMark(QPainter &p, QPointF centre, qreal radius, Icon icon, QColor hue, qreal strength = 0.8);

// Adds `base`.png and its pressed twin `pressedName` drawn by `make`.
template <typename Make>
void addPushPair(Catalogue &c, const QString &base, const QString &pressedName, QSize size, Make make)
{
    c.add(base + QStringLiteral(".png"), size, make(Face::Normal));
    c.add(pressedName + QStringLiteral(".png"), size, make(Face::Pressed));
}

} // namespace art::kit
