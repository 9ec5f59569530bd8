#pragma once
// Fonts named by the language file. Each language supplies font families and
// point sizes as translations of fixed keys ("appfont", "appfontsize",
// "buttonfont", "buttonfontsize", "loginfont", "loginfontsize"), looked up in
// the translation context "Fonts".
#include <QFont>
#include <QSize>
#include <QString>

namespace home::ui {

class Fonts
{
public:
    // The translated family; the platform's default family when the
    // translation names a family that is not installed (or is missing).
    static QString family(const char *key, const char *disambiguation = nullptr);

    // The translated point size; 12 when it is not a positive decimal number.
    static int pointSize(const char *key, const char *disambiguation = nullptr);

    // A font from a family key and a size key (or a fixed size); bold unless
    // told otherwise, as every text of the client is.
    static QFont make(const char *familyKey, const char *sizeKey, bool bold = true);
    static QFont make(const char *familyKey, int pointSize, bool bold = true);

    // `family` itself when installed, else the platform's default family.
    static QFont withFamily(const QString &family, int pointSize, bool bold = true);

    // `font`, made smaller if needed (down to 6 points) so that `sample`
    // fits `width` pixels: a substitute family may be wider than the one a
    // fixed-size label was laid out for.
    // A sample of several lines fits when its widest line does.
    static QFont fittingWidth(QFont font, const QString &sample, int width);
    // The same for a label of `box`'s size: the widest line fits its width
    // and all the lines its height.
    static QFont fittingBox(QFont font, const QString &sample, const QSize &box);

    // A name shown in a box of fixed size (a tab, a tile): the text and the
    // font to show it in. It keeps one line while a size of at least
    // `readablePointSize` fits; a longer name is broken at the space nearest
    // its middle into two lines; what fits in neither is cut with an
    // ellipsis at the readable size, so it never runs past the box.
    struct FittedText
    {
        QString text;
        QFont font;
    };
    static FittedText fittedName(QFont font, const QString &name, const QSize &box, int readablePointSize = 9);

    static QFont app();             // "appfont" at "appfontsize"
    static QFont button();          // "buttonfont" at "buttonfontsize"
    static QFont buttonAtAppSize(); // "buttonfont" at "appfontsize" (edits, labels, notices)
    static QFont login();           // "loginfont" at "loginfontsize", both asked with "Login"

    static constexpr const char *context = "Fonts";
    static constexpr int fallbackPointSize = 12;
};

} // namespace home::ui
