#pragma once
// Data files are named in code with the capitals they were given
// ("./skin/Curtain.xml") but may be stored otherwise on a file system that
// tells upper from lower case.
#include <QString>

namespace home::ui {

// `path` when it names an existing file; otherwise the first file (in name
// order) of the same folder whose name equals the last part of `path` ignoring
// case; otherwise `path` unchanged. Only the file name is matched loosely.
QString existingPathIgnoringCase(const QString &path);

} // namespace home::ui
