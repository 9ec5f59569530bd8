/*
 * Reads and writes the wall's grid size and tour interval; values are checked when read, not when
 * stored, so a "wallsize" of 5 in the file reads back as 2.
 */
#include "WallSettings.h"

#include <QSettings>

namespace home {

namespace {
const char kSideKey[] = "wallsize";
const char kTourKey[] = "walltour";
} // namespace

WallSettings::WallSettings(QString path)
    : m_path(std::move(path))
{
}

int WallSettings::side() const
{
    bool ok = false;
    const int side = QSettings(m_path, QSettings::IniFormat).value(QLatin1String(kSideKey)).toInt(&ok);
    return ok && (side == 2 || side == 3) ? side : kDefaultSide;
}

void WallSettings::setSide(int side)
{
    QSettings(m_path, QSettings::IniFormat).setValue(QLatin1String(kSideKey), side);
}

int WallSettings::tourSeconds() const
{
    bool ok = false;
    const int seconds = QSettings(m_path, QSettings::IniFormat).value(QLatin1String(kTourKey)).toInt(&ok);
    // Both limits are usable values: 3 and 600 are returned as stored, while 2, 601 or text that
    // is no number gives 10.
    return ok && seconds >= kMinTourSeconds && seconds <= kMaxTourSeconds ? seconds : kDefaultTourSeconds;
}

} // namespace home
