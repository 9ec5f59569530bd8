/*
 * Searches a clip's metadata entries in order for the alarm's position and returns the first one
 * that parses and lies in range. An entry that fails either test does not end the search.
 */
#include "ClipMetadata.h"

#include <QStringList>

#include <cmath>

namespace home::playback {

namespace {

constexpr double kLongestClipSeconds = 24 * 3600;

std::optional<double> seconds(const QString &text)
{
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(value) || value < 0 || value > kLongestClipSeconds)
        return std::nullopt;
    return value;
}

} // namespace

std::optional<double> alarmMarkFrom(const MetadataEntries &entries)
{
    static const QString alarmKey = QStringLiteral("alarm");
    static const QString alarmPrefix = QStringLiteral("alarm=");
    for (const auto &[key, value] : entries) {
        if (key.compare(alarmKey, Qt::CaseInsensitive) == 0) {
            if (const auto mark = seconds(value))
                return mark;
        }
        // The value may carry more than the mark ("alarm=3.5;zone=4").
        for (const QString &part : value.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
            const QString item = part.trimmed();
            // Case and outer spaces do not matter: " Alarm= 3.5 " gives 3.5, as seconds() trims
            // the number too.
            if (item.startsWith(alarmPrefix, Qt::CaseInsensitive)) {
                if (const auto mark = seconds(item.mid(alarmPrefix.size())))
                    return mark;
            }
        }
    }
    return std::nullopt;
}

} // namespace home::playback
