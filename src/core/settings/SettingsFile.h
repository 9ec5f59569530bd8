#pragma once
// The settings file beside the program. Every reader and writer opens it,
// touches the keys it needs and lets it go; nothing keeps it open.
#include <QSettings>
#include <QString>

namespace home {

inline QString settingsFilePath()
{
    return QStringLiteral("./set.txt");
}

// Usage: QSettings s(home::settingsFilePath(), QSettings::IniFormat);

} // namespace home
