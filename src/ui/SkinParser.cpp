/*
 * Turns the text of one skin line into a SkinElement. parseSkinLine lower-cases the line, has
 * splitSkinAttributes cut it into pairs, takes the kind off the first name and passes the pairs to
 * applyAttribute in line order. That order matters: far edges are computed from the left and top
 * known at that moment, so x and y have to precede width and height. Unknown attributes are
 * ignored, and a line without a known kind yields no element.
 */
#include "SkinParser.h"

#include <QHash>

#include <algorithm>
#include <limits>

namespace home::ui {

namespace {

bool isDelimiter(QChar c)
{
    switch (c.unicode()) {
    case ' ':
    case '\r':
    case '\n':
    case '<':
    case '>':
    case '/':
    case '"':
        return true;
    default:
        return false;
    }
}

// Returns the line's size when only delimiters are left; the search for '=' from there finds
// nothing and ends the split.
qsizetype firstNonDelimiter(const QString &line, qsizetype from)
{
    for (qsizetype i = from; i < line.size(); ++i) {
        if (!isDelimiter(line.at(i)))
            return i;
    }
    return line.size();
}

// Returns -1 when no delimiter follows, which means that the value runs to the end of the line.
qsizetype firstDelimiter(const QString &line, qsizetype from)
{
    for (qsizetype i = from; i < line.size(); ++i) {
        if (isDelimiter(line.at(i)))
            return i;
    }
    return -1;
}

// The match is exact, so the word must already be lower-cased. The table is built once, on the
// first call.
std::optional<SkinKind> kindNamed(const QString &word)
{
    static const QHash<QString, SkinKind> kinds = {
        {QStringLiteral("background"), SkinKind::Background},
        {QStringLiteral("button"), SkinKind::Button},
        {QStringLiteral("checkbox"), SkinKind::CheckBox},
        {QStringLiteral("combobox"), SkinKind::ComboBox},
        {QStringLiteral("edit"), SkinKind::Edit},
        {QStringLiteral("listbox"), SkinKind::ListBox},
        {QStringLiteral("staticbox"), SkinKind::StaticBox},
        {QStringLiteral("window"), SkinKind::Window},
        {QStringLiteral("other"), SkinKind::Other},
    };
    const auto found = kinds.constFind(word);
    if (found == kinds.constEnd())
        return std::nullopt;
    return *found;
}

// start + length - 1, kept within int so that huge numbers in a skin give a
// huge (clamped) rectangle rather than an overflow.
int farEdge(int start, int length)
{
    // A length of 0 gives start - 1, an empty extent: start 10 ends at 9.
    const qint64 edge = qint64(start) + qint64(length) - 1;
    return int(std::clamp<qint64>(edge, std::numeric_limits<int>::min(),
                                  std::numeric_limits<int>::max()));
}

void applyAttribute(SkinElement &element, const QString &name, const QString &value)
{
    if (name == QLatin1String("x")) {
        element.edges.left = skinNumber(value);
    } else if (name == QLatin1String("y")) {
        element.edges.top = skinNumber(value);
    } else if (name == QLatin1String("width")) {
        // With x=10 already read, width=100 gives right 109. If x came after width, right would
        // stay at 99 and the element would be only 90 wide.
        element.edges.right = farEdge(element.edges.left, skinNumber(value));
        element.hasWidth = true;
    } else if (name == QLatin1String("height")) {
        element.edges.bottom = farEdge(element.edges.top, skinNumber(value));
        // Set even when the value reads as 0. The loader goes by this flag, not by the edges, when
        // it chooses between the given rectangle and a default size.
        element.hasHeight = true;
    } else if (name == QLatin1String("titletext")) {
        element.titleText = value;
    } else if (name == QLatin1String("backimage")) {
        element.backImage = value;
    } else if (name == QLatin1String("expimg1")) {
        element.expImg1 = value;
    } else if (name == QLatin1String("expimg")) {
        element.expImg = value;
    } else if (name == QLatin1String("stylesheet")) {
        element.styleSheet = value;
    } else if (name == QLatin1String("style")) {
        element.style = skinNumber(value);
    } else if (name == QLatin1String("name") || name == QLatin1String("id")) {
        element.name = value;
    }
}

} // namespace

// For "<button x=10 y=20 />" the pairs are ("button x", "10") and ("y", "20"); the closing "/>"
// holds no further '=' and ends the loop.
QList<QPair<QString, QString>> splitSkinAttributes(const QString &line)
{
    QList<QPair<QString, QString>> pairs;
    qsizetype p = 0;
    while (p <= line.size()) {
        const qsizetype s = firstNonDelimiter(line, p);
        // A name runs up to the '=' whatever lies between, which is how the kind word stays
        // attached to the first attribute. A stray word before a later attribute joins its name in
        // the same way, and the result matches no attribute.
        const qsizetype e = line.indexOf(QLatin1Char('='), s);
        if (e < 0)
            break;
        const QString name = line.mid(s, e - s);
        // A value ends at the first delimiter, so it has to be written without quotes or spaces. A
        // delimiter right after the '=' gives an empty value.
        const qsizetype d = firstDelimiter(line, e + 1);
        if (d < 0) {
            pairs.append({name, line.mid(e + 1)});
            break;
        }
        pairs.append({name, line.mid(e + 1, d - e - 1)});
        p = d + 1;
    }
    return pairs;
}

int skinNumber(const QString &value)
{
    bool ok = false;
    // A sign is accepted, so "-5" works, while "10px" fails as a whole and reads as 0.
    const int number = value.toInt(&ok, 10);
    return ok ? number : 0;
}

std::optional<SkinElement> parseSkinLine(const QString &rawLine)
{
    // This lower-cases the values as well, so titles, picture names and object names also come out
    // in lower case.
    const QString line = rawLine.toLower();
    if (!line.contains(QLatin1Char('=')))
        return std::nullopt;
    QList<QPair<QString, QString>> pairs = splitSkinAttributes(line);
    if (pairs.isEmpty())
        return std::nullopt;

    // The first name is "<kind> <first attribute name>".
    const QString &first = pairs.first().first;
    const qsizetype space = first.indexOf(QLatin1Char(' '));
    if (space < 0)
        return std::nullopt;
    const std::optional<SkinKind> kind = kindNamed(first.left(space));
    if (!kind)
        return std::nullopt;
    // Trimming allows several spaces after the kind. The kind has to be taken before this
    // assignment, because first refers to the very string being replaced.
    pairs.first().first = first.mid(space + 1).trimmed();

    SkinElement element;
    element.kind = *kind;
    for (const auto &[name, value] : pairs)
        applyAttribute(element, name, value);
    return element;
}

ButtonStyle buttonStyle(int style)
{
    ButtonStyle result;
    // Style 2 is a toggle with sound, 1002 a silent toggle, 2002 a silent toggle that repeats, and
    // 2000 a silent repeating button that does not toggle.
    result.toggle = style % 1000 == 2;
    result.sound = style < 1000;
    result.autoRepeat = style >= 2000;
    return result;
}

} // namespace home::ui
