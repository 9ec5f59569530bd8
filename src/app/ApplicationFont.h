#pragma once
// The application's default font, named by the loaded language file: family
// from "appfont", point size from "appfontsize", bold, not italic.
#include <QFont>
#include <QString>
#include <QStringList>

namespace home {

class ApplicationFont
{
public:
    static constexpr int fallbackPointSize = 12;

    // From the translations of the loaded language file and the installed
    // families.
    static QFont fromTranslation();

    // The rules on their own: a size that is not a positive decimal number
    // gives 12 points; a family not among `installedFamilies` (compared
    // without regard to case) gives `defaultFamily`.
    static QFont build(const QString &family, const QString &sizeText,
                       const QStringList &installedFamilies, const QString &defaultFamily);

    // The platform's default family.
    static QString platformDefaultFamily();
};

} // namespace home
