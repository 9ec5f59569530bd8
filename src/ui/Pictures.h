#pragma once
// Where the pictures of the windows live, and how they are read: the program
// folder's "image/", which the program makes its working directory. Picture
// files are stored in lower case, however a window or skin spells the name.
#include <QPixmap>
#include <QSize>
#include <QString>

namespace home::ui {

// "./image/" followed by `name` in lower case.
QString picture(const QString &name);

// Reads a picture file; a null pixmap when it is missing or unreadable.
//
// The file's extension names its decoder, so only that one is asked. A plain
// read would first ask every image-format plugin whether it knows the file,
// which loads all of them (and the SVG and JPEG libraries behind them) on the
// program's first picture. A file whose content does not match its extension
// is still read, by asking every decoder after all.
//
// Reads of an unchanged file share one decoded picture. For the GUI thread.
QPixmap readPicture(const QString &path);

// The size of a picture file without decoding it, asked the same way and
// kept for the same file unchanged; an empty size when it is missing or
// unreadable. For the GUI thread, as readPicture.
QSize pictureSize(const QString &path);

// Called before pictures are drawn or scaled. The toolkit hashes long
// strings (the rules of style sheets, property names) with 256-bit vector
// instructions and leaves the upper halves of those registers in use; its
// picture scaling and blending, built for the 128-bit ones, then run several
// times slower on processors that keep the halves apart until they are
// cleared. Clears them on processors that have them, and costs nothing
// elsewhere.
void clearWideVectorHalves();

} // namespace home::ui
