/*
 * Turns translated strings into fonts and shrinks text to fit areas of fixed size. Family names
 * pass through one check that swaps a missing family for the platform's default, and a size that
 * does not parse becomes the fallback, so a language without these entries still gets a usable
 * font. The fitting functions work on their own copy of the font, measure it with QFontMetrics and
 * lower its point size one step at a time until the text fits or a floor is reached.
 */
#include "Fonts.h"

#include <QCoreApplication>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QHash>
#include <QSize>

#include <algorithm>

namespace home::ui {

namespace {

QString defaultFamily()
{
    return QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
}

// Asking the font database whether a family exists resolves aliases through
// the system's font configuration, which is slow, and every label and button
// of a window asks for the same few families. The program adds no fonts of
// its own while running, so the answer for a name never changes.
bool isInstalled(const QString &family)
{
    static QHash<QString, bool> known;
    auto it = known.constFind(family);
    if (it == known.constEnd())
        it = known.insert(family, QFontDatabase::hasFamily(family));
    return it.value();
}

QString installedOrDefault(const QString &family)
{
    if (!family.isEmpty() && isInstalled(family))
        return family;
    return defaultFamily();
}

} // namespace

QString Fonts::family(const char *key, const char *disambiguation)
{
    return installedOrDefault(QCoreApplication::translate(context, key, disambiguation));
}

int Fonts::pointSize(const char *key, const char *disambiguation)
{
    bool ok = false;
    const int size = QCoreApplication::translate(context, key, disambiguation).toInt(&ok);
    // Without a translation, translate() hands back the key itself, so "appfontsize" fails to
    // parse and gives the fallback, as do "0" and "-3".
    return ok && size > 0 ? size : fallbackPointSize;
}

QFont Fonts::withFamily(const QString &family, int pointSize, bool bold)
{
    QFont font(installedOrDefault(family));
    font.setPointSize(pointSize > 0 ? pointSize : fallbackPointSize);
    font.setBold(bold);
    font.setItalic(false);
    return font;
}

QFont Fonts::make(const char *familyKey, const char *sizeKey, bool bold)
{
    return make(familyKey, pointSize(sizeKey), bold);
}

QFont Fonts::make(const char *familyKey, int size, bool bold)
{
    return withFamily(QCoreApplication::translate(context, familyKey), size, bold);
}

namespace {

constexpr int kSmallestPointSize = 6;

// The advance of the widest line of `text`.
int widestLine(const QFontMetrics &metrics, const QString &text)
{
    int widest = 0;
    // Measured line by line because horizontalAdvance() does not break at newlines and would take
    // the whole text as one run.
    for (const QStringView line : QStringView(text).split(QLatin1Char('\n')))
        widest = std::max(widest, metrics.horizontalAdvance(line.toString()));
    return widest;
}

} // namespace

QFont Fonts::fittingWidth(QFont font, const QString &sample, int width)
{
    // The loop also ends at the floor, so the sample may still be too wide in the font returned. A
    // font sized in pixels reports a point size of -1 and comes back unchanged.
    while (font.pointSize() > kSmallestPointSize && widestLine(QFontMetrics(font), sample) > width)
        font.setPointSize(font.pointSize() - 1);
    return font;
}

QFont Fonts::fittingBox(QFont font, const QString &sample, const QSize &box)
{
    const int lines = static_cast<int>(sample.count(QLatin1Char('\n'))) + 1;
    const auto fits = [&](const QFontMetrics &metrics) {
        // Three lines at a line spacing of 15, for example, need a box at least 45 high.
        return widestLine(metrics, sample) <= box.width() && lines * metrics.lineSpacing() <= box.height();
    };
    while (font.pointSize() > kSmallestPointSize && !fits(QFontMetrics(font)))
        font.setPointSize(font.pointSize() - 1);
    return font;
}

Fonts::FittedText Fonts::fittedName(QFont font, const QString &name, const QSize &box, int readablePointSize)
{
    const int largest = font.pointSize();
    // A font that starts below the readable size lowers the limit: starting at 8 with a limit of
    // 9, only 8 is tried on one line.
    const int readable = std::min(readablePointSize, largest);
    // Sets the size on the captured `font` itself, so after a test succeeds `font` already has the
    // size to return.
    const auto fits = [&](const QString &text, int size) {
        font.setPointSize(size);
        const QFontMetrics metrics(font);
        const int lines = static_cast<int>(text.count(QLatin1Char('\n'))) + 1;
        return widestLine(metrics, text) <= box.width() && lines * metrics.lineSpacing() <= box.height();
    };
    for (int size = largest; size >= readable; --size) {
        if (fits(name, size))
            return {name, font};
    }
    // Two lines, broken at the space nearest the middle.
    const QString simplified = name.simplified();
    // Stays -1 for a name without spaces. "Living Room Lamp" has 16 characters and spaces at 6 and
    // 11, so it breaks at 6, the one nearer to 8; on a tie the earlier space stays.
    qsizetype breakAt = -1;
    for (qsizetype i = 0; i < simplified.size(); ++i) {
        if (simplified.at(i) == QLatin1Char(' ')
            && (breakAt < 0 || qAbs(i - simplified.size() / 2) < qAbs(breakAt - simplified.size() / 2)))
            breakAt = i;
    }
    if (breakAt > 0) {
        const QString twoLines = simplified.left(breakAt) + QLatin1Char('\n') + simplified.mid(breakAt + 1);
        // Two lines may go below the readable size: from 12 with a limit of 9, the sizes 12 down
        // to 7 are tried.
        for (int size = largest; size >= std::min(kSmallestPointSize + 1, readable); --size) {
            if (fits(twoLines, size))
                return {twoLines, font};
        }
    }
    // The failed tests may have left `font` at a smaller size. The ellipsis limits the width only;
    // the height is not checked here.
    font.setPointSize(readable);
    return {QFontMetrics(font).elidedText(simplified, Qt::ElideRight, box.width()), font};
}

QFont Fonts::app()
{
    return make("appfont", "appfontsize");
}

QFont Fonts::button()
{
    return make("buttonfont", "buttonfontsize");
}

QFont Fonts::buttonAtAppSize()
{
    return make("buttonfont", "appfontsize");
}

// Built here rather than through make(), which translates its keys without a disambiguation and so
// would not ask for the "Login" entries.
QFont Fonts::login()
{
    QFont font(family("loginfont", "Login"));
    font.setPointSize(pointSize("loginfontsize", "Login"));
    font.setBold(true);
    font.setItalic(false);
    return font;
}

} // namespace home::ui
