// Design previews: a skin composed from its backgrounds and button pictures,
// and a contact sheet of every picture, for looking at the art as a whole.
#pragma once

#include <QImage>
#include <QString>

namespace art {

// Composes the window a skin file describes: backgrounds, button and check
// box pictures at their places, and outlines with the names of labels,
// fields and lists (the program fills those with text at run time).
// `pressed` shows every button with its picture 1.
// `textsPath` optionally names a file of sample texts the program would set,
// one per line: name|text|point size|left or center|#rrggbb.
QImage previewSkin(const QString &skinPath, const QString &imageDir, bool pressed, const QString &textsPath = {});

// All pictures of `imageDir` on one sheet, each with its file name.
QImage contactSheet(const QString &imageDir, int columns);

} // namespace art
