// Feeds arbitrary bytes as the content of country.csv through the parser the
// alarm phone settings use. Every item must come from one line with at least
// four non-empty fields: its code is the fourth field and its text the first
// field, four spaces and the code.
#include "settings/CountryList.h"

#include <QByteArrayView>
#include <QString>

#include <cstddef>
#include <cstdint>

namespace {

void require(bool condition)
{
    if (!condition)
        __builtin_trap();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size > 1 << 16)
        return 0;
    const QByteArrayView bytes(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    const QList<home::CountryItem> items = home::parseCountryList(bytes);

    // No more items than lines.
    require(items.size() <= bytes.count('\n') + 1);
    for (const home::CountryItem &item : items) {
        require(!item.code.isEmpty());
        require(!item.code.contains(QLatin1Char(',')) && !item.code.contains(QLatin1Char('\n')));
        require(item.text.endsWith(QStringLiteral("    ") + item.code));
        require(item.text.size() > item.code.size() + 4); // the name is never empty
    }
    return 0;
}
