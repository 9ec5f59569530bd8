/*
 * Looks up font families and sizes as translations in the "Fonts" context and turns size texts
 * into numbers. The table lists the keys for checking a language file, while the accessors ask the
 * installed translator at each call, so a newly loaded language takes effect without any reset.
 */
#include "language/FontKeys.h"

#include <QCoreApplication>

namespace home {

// The translate markers keep the keys visible to lupdate, so updating the
// translation sources never drops them.
const FontKey FontKeys::all[] = {
    {QT_TRANSLATE_NOOP("Fonts", "appfont"), nullptr},
    {QT_TRANSLATE_NOOP("Fonts", "appfontsize"), nullptr},
    {QT_TRANSLATE_NOOP("Fonts", "buttonfont"), nullptr},
    {QT_TRANSLATE_NOOP("Fonts", "buttonfontsize"), nullptr},
    QT_TRANSLATE_NOOP3("Fonts", "loginfont", "Login"),
    QT_TRANSLATE_NOOP3("Fonts", "loginfontsize", "Login"),
    QT_TRANSLATE_NOOP3("Fonts", "buttonfontsize", "Login"),
    {QT_TRANSLATE_NOOP("Fonts", "downtext"), nullptr},
};
// Has to stay below the table: the header declares the array without a size, so sizeof works only
// once the rows are known.
const int FontKeys::count = int(sizeof(FontKeys::all) / sizeof(FontKeys::all[0]));

QString FontKeys::appFont() { return QCoreApplication::translate("Fonts", "appfont"); }
QString FontKeys::appFontSize() { return QCoreApplication::translate("Fonts", "appfontsize"); }
QString FontKeys::buttonFont() { return QCoreApplication::translate("Fonts", "buttonfont"); }
QString FontKeys::buttonFontSize() { return QCoreApplication::translate("Fonts", "buttonfontsize"); }
QString FontKeys::loginFont() { return QCoreApplication::translate("Fonts", "loginfont", "Login"); }
QString FontKeys::loginFontSize() { return QCoreApplication::translate("Fonts", "loginfontsize", "Login"); }
// Shares its key with buttonFontSize(); only the disambiguation "Login" tells the two translations
// apart.
QString FontKeys::loginButtonFontSize()
{
    return QCoreApplication::translate("Fonts", "buttonfontsize", "Login");
}
QString FontKeys::downText() { return QCoreApplication::translate("Fonts", "downtext"); }

// "14" gives 14, while "0", "12pt" or an untranslated "appfontsize" gives the fallback.
int FontKeys::pointSizeOf(const QString &translation, int fallback)
{
    bool ok = false;
    const int size = translation.toInt(&ok, 10);
    return ok && size > 0 ? size : fallback;
}

} // namespace home
