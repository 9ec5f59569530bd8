/*
 * Decodes the bytes once, then cuts the text into lines and fields; readCountryList only supplies
 * the bytes.
 */
#include "settings/CountryList.h"

#include <QFile>
#include <QStringDecoder>

namespace home {

namespace {

constexpr int kCodeField = 3;
const QString kSeparator = QStringLiteral("    ");

} // namespace

QList<CountryItem> parseCountryList(QByteArrayView bytes)
{
    QStringDecoder decode(QStringDecoder::System);
    // The line and field views point into this string, so it must outlive the loop; toString makes
    // the copies that are kept.
    const QString text = decode(bytes);

    QList<CountryItem> items;
    for (QStringView line : QStringView(text).split(QLatin1Char('\n'))) {
        // Files written on Windows end their lines with CR LF.
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        // Dropping empty fields shifts later ones: "A,,B,C,355" still yields 355, while "A,,B,355"
        // keeps three fields and is skipped.
        const QList<QStringView> fields = line.split(QLatin1Char(','), Qt::SkipEmptyParts);
        if (fields.size() <= kCodeField)
            continue;
        const QString code = fields.at(kCodeField).toString();
        items.append({fields.at(0).toString() + kSeparator + code, code});
    }
    return items;
}

QList<CountryItem> readCountryList(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return parseCountryList(file.readAll());
}

} // namespace home
