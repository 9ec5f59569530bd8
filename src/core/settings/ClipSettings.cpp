#include "settings/ClipSettings.h"

#include <QSettings>

#include <algorithm>

namespace home {

namespace {

constexpr char kGroup[] = "clips";

QString keyOf(const char *key)
{
    return QLatin1String(kGroup) + QLatin1Char('/') + QLatin1String(key);
}

} // namespace

ClipSettings::ClipSettings(QString path) : m_path(std::move(path)) {}

QStringList ClipSettings::readyCameras() const
{
    QSettings settings(m_path, QSettings::IniFormat);
    // One camera reads back as a text, several as a list.
    QStringList cameras = settings.value(keyOf("ready")).toStringList();
    for (QString &camera : cameras)
        camera = camera.trimmed();
    cameras.removeAll(QString());
    cameras.removeDuplicates();
    return cameras;
}

bool ClipSettings::isReady(const QString &cameraKey) const
{
    return !cameraKey.isEmpty() && readyCameras().contains(cameraKey);
}

void ClipSettings::setReady(const QString &cameraKey, bool ready)
{
    if (cameraKey.isEmpty() || cameraKey.contains(QLatin1Char(',')))
        return;
    QStringList cameras = readyCameras();
    if (ready == cameras.contains(cameraKey))
        return;
    if (ready)
        cameras.append(cameraKey);
    else
        cameras.removeAll(cameraKey);
    QSettings settings(m_path, QSettings::IniFormat);
    if (cameras.isEmpty())
        settings.remove(keyOf("ready"));
    else
        settings.setValue(keyOf("ready"), cameras.size() == 1 ? QVariant(cameras.first()) : QVariant(cameras));
}

int ClipSettings::readInt(const char *key, int fallback, int lowest, int highest) const
{
    QSettings settings(m_path, QSettings::IniFormat);
    bool ok = false;
    const int value = settings.value(keyOf(key)).toInt(&ok);
    return ok && value >= lowest && value <= highest ? value : fallback;
}

int ClipSettings::preRollSeconds() const
{
    return readInt("preroll", kDefaultPreRollSeconds, 0, kMaxPreRollSeconds);
}

int ClipSettings::postRollSeconds() const
{
    return readInt("postroll", kDefaultPostRollSeconds, 1, kMaxPostRollSeconds);
}

int ClipSettings::longestSeconds() const
{
    return std::max(postRollSeconds(), readInt("longest", kDefaultLongestSeconds, 1, kMaxLongestSeconds));
}

qint64 ClipSettings::budgetBytes() const
{
    return qint64(readInt("budget", kDefaultBudgetMegabytes, 1, kMaxBudgetMegabytes)) * 1024 * 1024;
}

} // namespace home
