#pragma once
// The program's help page, "help.html" in the program folder, handed to the
// system's viewer. A missing page or no viewer goes unreported.
#include <QString>

namespace home::ui {

// `programDirectory` ends with "/".
void openHelpPage(const QString &programDirectory);

} // namespace home::ui
