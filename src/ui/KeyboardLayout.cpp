/*
 * Builds the on-screen keyboard as data and does the geometry for it. rows() assembles a page of
 * keys with widths in grid units, place() turns those rows into pixel rectangles, keyAt() finds
 * the rectangle under a point, and typed() gives the text of the key found. placement() separately
 * picks the strip of the window that the keyboard takes, whose size can then go to place(). No
 * state is kept between calls: the script, page and shift in force are passed in each time.
 */
#include "KeyboardLayout.h"

#include <cmath>

namespace home::ui::keyboard {

namespace {

// `shifted` stays empty when both characters are equal, and typed() then falls back to `text`: "q"
// carries "Q", while "1" carries nothing.
Key character(QChar lower, QChar upper)
{
    return Key{.action = Action::Type, .text = QString(lower), .shifted = upper == lower ? QString() : QString(upper)};
}

// A row of keys from the letters it types and, place for place, what they
// type under shift (spelled out: the Turkish i and ı have no shift of their
// own in the platform's casing rules). Signs keep themselves under shift.
Row letters(const QString &lower, const QString &upper)
{
    Row row;
    // Goes by UTF-16 unit, so each character must be a single QChar. A lower character without a
    // partner in `upper` keeps itself under shift.
    for (qsizetype i = 0; i < lower.size(); ++i)
        row.append(character(lower.at(i), i < upper.size() ? upper.at(i) : lower.at(i)));
    return row;
}

Row signs(const QString &text)
{
    return letters(text, text);
}

// The label is kept in `text`, but typed() returns nothing for these actions, so it is never
// entered as input. A width of 0 makes the key stretch in place().
Key function(Action action, double width, const QString &label = {})
{
    return Key{.action = action, .text = label, .width = width};
}

// Each `upper` string must match its `lower` string in length and order, since letters() pairs
// them by index. The third row holds ten characters because rows() puts a Shift key two units wide
// before it, which fills the twelve columns.
struct LetterRows
{
    QString lower[3];
    QString upper[3];
};

// The letters rows of each layout; a Latin keyboard has room left for the
// signs of addresses.
const LetterRows &letterRows(Script script)
{
    static const LetterRows latin{
        {QStringLiteral("qwertyuiop-_"), QStringLiteral("asdfghjkl:/"), QStringLiteral("zxcvbnm,!?")},
        {QStringLiteral("QWERTYUIOP-_"), QStringLiteral("ASDFGHJKL:/"), QStringLiteral("ZXCVBNM,!?")},
    };
    static const LetterRows turkish{
        {QStringLiteral(u"qwertyuıopğü"), QStringLiteral(u"asdfghjklşi"), QStringLiteral(u"zxcvbnmöç,")},
        {QStringLiteral(u"QWERTYUIOPĞÜ"), QStringLiteral(u"ASDFGHJKLŞİ"), QStringLiteral(u"ZXCVBNMÖÇ,")},
    };
    static const LetterRows cyrillic{
        {QStringLiteral(u"йцукенгшщзхъ"), QStringLiteral(u"фывапролджэё"), QStringLiteral(u"ячсмитьбю,")},
        {QStringLiteral(u"ЙЦУКЕНГШЩЗХЪ"), QStringLiteral(u"ФЫВАПРОЛДЖЭЁ"), QStringLiteral(u"ЯЧСМИТЬБЮ,")},
    };
    switch (script) {
    case Script::Turkish:
        return turkish;
    case Script::Cyrillic:
        return cyrillic;
    case Script::Latin:
        break;
    }
    return latin;
}

// The label of a key that brings the letters of `script` back.
QString lettersLabel(Script script)
{
    return script == Script::Cyrillic ? QStringLiteral(u"АБВ") : QStringLiteral("ABC");
}

} // namespace

Script scriptFor(QLocale::Language language)
{
    switch (language) {
    case QLocale::Russian:
        return Script::Cyrillic;
    case QLocale::Turkish:
        return Script::Turkish;
    default:
        return Script::Latin;
    }
}

// rows() relies on this being true for Cyrillic alone: its switch key offers Cyrillic whenever the
// script shown is not Cyrillic.
bool hasLatinSwitch(Script own)
{
    return own == Script::Cyrillic;
}

QString scriptName(Script script)
{
    switch (script) {
    case Script::Turkish:
        return QStringLiteral(u"Türkçe");
    case Script::Cyrillic:
        return QStringLiteral(u"Русский");
    case Script::Latin:
        break;
    }
    return QStringLiteral("English");
}

QList<Row> rows(Script script, Page page, bool latinSwitch)
{
    QList<Row> result;
    Row digits = signs(QStringLiteral("1234567890"));
    // Ten digits and a backspace of two units fill the twelve columns.
    digits.append(function(Action::Backspace, 2));
    result.append(digits);

    if (page == Page::Letters) {
        const LetterRows &layout = letterRows(script);
        result.append(letters(layout.lower[0], layout.upper[0]));
        result.append(letters(layout.lower[1], layout.upper[1]));
        Row third = letters(layout.lower[2], layout.upper[2]);
        third.prepend(function(Action::Shift, 2));
        result.append(third);
    } else {
        // Every sign of the ASCII set, for passwords.
        result.append(signs(QStringLiteral("!@#$%^&*()-_")));
        result.append(signs(QStringLiteral("=+[]{}\\|;:'\"")));
        // Only eight signs, so place() centres the row with two empty columns on each side.
        result.append(signs(QStringLiteral("`~<>,./?")));
    }

    Row bottom;
    // The label names the page the key leads to: "?123" from the letters, and the letters of the
    // current script from the symbols.
    bottom.append(function(Action::Page, 1.5, page == Page::Letters ? QStringLiteral("?123") : lettersLabel(script)));
    if (latinSwitch)
        bottom.append(function(Action::SwitchScript, 1.5,
                               script == Script::Cyrillic ? lettersLabel(Script::Latin) : lettersLabel(Script::Cyrillic)));
    bottom.append(character(QLatin1Char('@'), QLatin1Char('@')));
    // Width 0 lets the space bar take what the others leave: they use 7 units without the switch
    // key and 8.5 with it, leaving 5 or 3.5 of the 12.
    bottom.append(function(Action::Space, 0, scriptName(script)));
    bottom.append(character(QLatin1Char('.'), QLatin1Char('.')));
    bottom.append(function(Action::Enter, 2));
    bottom.append(function(Action::Hide, 1.5));
    result.append(bottom);
    return result;
}

QString typed(const Key &key, bool shifted)
{
    if (key.action != Action::Type)
        return {};
    return shifted && !key.shifted.isEmpty() ? key.shifted : key.text;
}

// Keys come out row by row from the top, left to right, and keyAt() returns indexes into this
// list. An empty size or no rows gives an empty list. At 800 × 240 a unit is (800 - 8) / 12 = 66
// pixels wide, and each of five rows is 46.4 high.
QList<PlacedKey> place(const QList<Row> &rows, QSize size)
{
    QList<PlacedKey> placed;
    if (rows.isEmpty() || size.isEmpty())
        return placed;
    const double unit = double(size.width() - 2 * kMargin) / kColumns;
    const double rowHeight = double(size.height() - 2 * kMargin) / rows.size();
    for (qsizetype r = 0; r < rows.size(); ++r) {
        const Row &row = rows.at(r);
        double fixed = 0;
        int stretching = 0;
        for (const Key &key : row) {
            fixed += key.width;
            stretching += key.width <= 0 ? 1 : 0;
        }
        // Stretching keys share the free columns equally, and get no width when the fixed keys
        // already fill the grid.
        const double stretch = stretching > 0 ? std::max(0.0, (kColumns - fixed) / stretching) : 0.0;
        const double used = stretching > 0 ? std::max(double(kColumns), fixed) : fixed;
        // Half the unused columns go to the left: a row of 11 single keys at a unit of 66 starts
        // at 4 + 33 = 37.
        double x = kMargin + (kColumns - used) * unit / 2;
        const int top = kMargin + int(std::lround(r * rowHeight));
        const int bottom = kMargin + int(std::lround((r + 1) * rowHeight));
        for (const Key &key : row) {
            const double width = (key.width <= 0 ? stretch : key.width) * unit;
            // Both edges are rounded from the running position, not the width on its own, so one
            // key's right edge is the next one's left edge. Neighbours neither overlap nor leave a
            // gap, and rounding errors do not add up along the row.
            const int left = int(std::lround(x));
            const int right = int(std::lround(x + width));
            placed.append(PlacedKey{key, QRect(left, top, right - left, bottom - top)});
            x += width;
        }
    }
    return placed;
}

// Points in the outer margin or beside a centred row hit no key and give -1.
int keyAt(const QList<PlacedKey> &keys, QPoint point)
{
    for (qsizetype i = 0; i < keys.size(); ++i) {
        if (keys.at(i).area.contains(point))
            return int(i);
    }
    return -1;
}

QRect placement(QSize host, const QRect &field)
{
    const int width = host.width();
    const int height = std::min(kPreferredHeight, host.height());
    const auto atBottom = [&](int h) { return QRect(0, host.height() - h, width, h); };
    const auto atTop = [&](int h) { return QRect(0, 0, width, h); };

    const QRect shown = field.intersected(QRect(QPoint(0, 0), host));
    // A field that is empty or lies wholly outside the window has nothing to keep free, so the
    // keyboard takes its usual place at the bottom.
    if (shown.isEmpty())
        return atBottom(height);
    // QRect::bottom() is the last row inside the rectangle, hence the + 1.
    const int below = host.height() - (shown.bottom() + 1);
    const int above = shown.top();
    if (below >= height)
        return atBottom(height);
    if (above >= height)
        return atTop(height);
    // A field in the middle: the larger side, as tall as it allows.
    const int room = std::max(below, above);
    // In a window 480 high, a field from 220 to 260 leaves 220 on both sides, so the keyboard
    // shrinks to 220 and the tie goes to the bottom. A field from 150 to 330 leaves only 150; the
    // keyboard then keeps its minimum of 200 and covers 50 pixels of the field. A window lower
    // than the minimum caps the height at its own.
    const int squeezed = std::max(std::min(room, height), std::min(kMinimumHeight, host.height()));
    return below >= above ? atBottom(squeezed) : atTop(squeezed);
}

} // namespace home::ui::keyboard
