#pragma once
// The country list of the alarm phone settings, ./country.csv: one country a
// line, its fields separated by ",", the telephone calling code in the fourth
// field ("Albania,AL,ALB,355"). The file is text in the system's local
// encoding.
//
// Parsing is a plain function of the file's bytes, so any content (a broken
// file, a binary one) gives a list and never more than the lines that fit
// the rule: empty fields are dropped, and a line left with fewer than four
// fields adds nothing.
#include <QByteArrayView>
#include <QList>
#include <QString>

namespace home {

struct CountryItem
{
    QString text; // shown in the country box: name, four spaces, code
    QString code; // the calling code put in front of a phone number

    friend bool operator==(const CountryItem &, const CountryItem &) = default;
};

// The items of a country list whose content is `bytes`.
QList<CountryItem> parseCountryList(QByteArrayView bytes);

// The items of the country list file at `path`; a file that is missing or
// cannot be read gives none.
QList<CountryItem> readCountryList(const QString &path);

} // namespace home
