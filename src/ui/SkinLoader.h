#pragma once
// Turning a skin file into the controls and background pictures of a window.
#include "MyWidget.h"
#include "SkinParser.h"

#include <QList>
#include <QString>

class QPainter;

namespace home::ui {

// Reads the skin file at `path` (matching its file name ignoring case when
// needed) and creates its elements on `window`. A file that cannot be opened
// creates nothing.
void loadSkinFile(MyWidget *window, const QString &path);

// Creates one parsed element on `window` and wires its signals to the
// window's slots.
void createSkinElement(MyWidget *window, const SkinElement &element);

// Draws the backgrounds in list order, each picture scaled into its rectangle;
// a background without width takes the picture's size, stored back.
void drawSkinBackgrounds(QPainter &painter, QList<SkinBackground> &backgrounds);

} // namespace home::ui
