/*
 * Turns the translation's font strings into a QFont. fromTranslation() gathers the strings, the
 * installed families and the platform default; build() then decides from its arguments alone. The
 * language has to be loaded first, an order Startup::prepare() keeps.
 */
#include "ApplicationFont.h"

#include "language/FontKeys.h"

#include <QFontDatabase>

#include <algorithm>

namespace home {

QFont ApplicationFont::build(const QString &family, const QString &sizeText,
                             const QStringList &installedFamilies, const QString &defaultFamily)
{
    // The installed spelling of the family, when the translation names one.
    const QString wanted = family.trimmed();
    const auto match = std::find_if(installedFamilies.cbegin(), installedFamilies.cend(),
                                    [&wanted](const QString &installed) {
                                        return installed.compare(wanted, Qt::CaseInsensitive) == 0;
                                    });
    // The installed spelling wins over the translation's, so "dejavu sans" yields "DejaVu Sans"
    // when that is installed. A blank name goes straight to the default.
    QFont font(!wanted.isEmpty() && match != installedFamilies.cend() ? *match : defaultFamily);
    font.setPointSize(FontKeys::pointSizeOf(sizeText, fallbackPointSize));
    font.setWeight(QFont::Bold);
    font.setItalic(false);
    return font;
}

QString ApplicationFont::platformDefaultFamily()
{
    return QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
}

QFont ApplicationFont::fromTranslation()
{
    return build(FontKeys::appFont(), FontKeys::appFontSize(), QFontDatabase::families(),
                 platformDefaultFamily());
}

} // namespace home
