#pragma once
// Where the pictures of the windows live: the program folder's "image/",
// which the program makes its working directory. Picture files are stored in
// lower case, however a window or skin spells the name.
#include <QString>

namespace home::ui {

// "./image/" followed by `name` in lower case.
QString picture(const QString &name);

} // namespace home::ui
