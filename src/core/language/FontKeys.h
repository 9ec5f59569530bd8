#pragma once
// The font settings that every language file supplies. They are not texts but
// font families and point sizes, kept in the translation files so that each
// language picks fonts that hold its script.
//
// All font keys live in the ONE translation context "Fonts"; every part of the
// program that looks them up uses FontKeys::context, so the four language
// files need them only once:
//   QCoreApplication::translate("Fonts", "appfont")
//   QCoreApplication::translate("Fonts", "loginfont", "Login")
// The login keys (and "buttonfontsize" as asked by the language dialog) carry
// the disambiguation "Login".
#include <QString>

namespace home {

struct FontKey
{
    const char *key;
    const char *disambiguation; // nullptr when the key has none
};

class FontKeys
{
public:
    static constexpr const char *context = "Fonts";
    static constexpr const char *loginDisambiguation = "Login";

    // Every font key a language file is expected to translate.
    static const FontKey all[];
    static const int count;

    // The raw translations, as the loaded language file gives them (the key
    // itself when the file lacks it).
    static QString appFont();        // "appfont": family of the application font
    static QString appFontSize();    // "appfontsize": its point size, decimal
    static QString buttonFont();     // "buttonfont": family for buttons and edits
    static QString buttonFontSize(); // "buttonfontsize"
    static QString loginFont();      // "loginfont" ("Login")
    static QString loginFontSize();  // "loginfontsize" ("Login")
    static QString loginButtonFontSize(); // "buttonfontsize" ("Login")
    static QString downText();       // "downtext": text offset of the arm buttons

    // A size translation read as a decimal point size; `fallback` when it is
    // not a positive number.
    static int pointSizeOf(const QString &translation, int fallback = 12);
};

} // namespace home
