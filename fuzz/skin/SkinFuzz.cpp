// Feeds arbitrary text to the skin line reader, line by line, and checks what
// every accepted element must satisfy.
#include "SkinParser.h"

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <cstdint>

namespace {

void check(bool condition)
{
    if (!condition)
        __builtin_trap();
}

bool hasDelimiter(const QString &value)
{
    for (QChar c : value) {
        if (c == u' ' || c == u'\r' || c == u'\n' || c == u'<' || c == u'>' || c == u'/'
            || c == u'"')
            return true;
    }
    return false;
}

void readLine(const QByteArray &bytes)
{
    // Invalid UTF-8 turns into replacement characters, so any bytes still give a line to parse.
    const QString line = QString::fromUtf8(bytes);
    const QString lower = line.toLower();
    // The splitter gets the lower-cased copy, and its values are checked even for lines that
    // parseSkinLine rejects below.
    for (const auto &[name, value] : home::ui::splitSkinAttributes(lower))
        check(!hasDelimiter(value));

    const std::optional<home::ui::SkinElement> element = home::ui::parseSkinLine(line);
    if (!element)
        return;
    check(line.contains(u'='));
    // An edge of -1 means unset: without a width the right edge must stay -1, and likewise the
    // bottom without a height.
    check(element->hasWidth || element->edges.right == -1);
    check(element->hasHeight || element->edges.bottom == -1);
    check(!hasDelimiter(element->name) && !hasDelimiter(element->backImage)
          && !hasDelimiter(element->expImg1) && !hasDelimiter(element->expImg));
    const home::ui::ButtonStyle style = home::ui::buttonStyle(element->style);
    // A style may repeat or click, but not both.
    check(!style.autoRepeat || !style.sound);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray input = QByteArray::fromRawData(reinterpret_cast<const char *>(data),
                                                     qsizetype(size));
    qsizetype start = 0;
    // The bound includes size, so empty input still gives one empty line; "a\n" gives "a" (start
    // 0, end 1), then an empty line at start 2, and start 3 ends the loop.
    while (start <= input.size()) {
        qsizetype end = input.indexOf('\n', start);
        if (end < 0)
            end = input.size();
        readLine(input.mid(start, end - start));
        start = end + 1;
    }
    return 0;
}
