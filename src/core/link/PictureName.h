#pragma once
// Picture names that arrive from the server or the network decide where the
// client writes, looks for and shows files. They are reduced to a plain file
// name that can only land inside the program's picture folders.
#include <QString>

namespace home {

// The program's picture folders, relative to the program directory.
inline constexpr char kServerPictureFolder[] = "alarm";       // pushed over UDP
inline constexpr char kDownloadedPictureFolder[] = "clientalarm"; // fetched over TCP

// The part after the last "/" or "\" of `name`, or an empty text when that
// part is no plain file name: empty, "." or "..", with a control character,
// or with a colon (a drive letter or a stream name).
QString confinedPictureFileName(const QString &name);

// The folder a shown picture path names: "clientalarm" when the last folder
// of `path` is that one, else "alarm". Only the picture folders are shown.
QString pictureFolderOf(const QString &path);

} // namespace home
