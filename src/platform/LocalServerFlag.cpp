/*
 * Each call opens the platform's settings store anew and hands it to one shared parser, so both
 * stores follow the same number rules.
 */
#include "LocalServerFlag.h"

#include <QSettings>
#include <QStandardPaths>

namespace home {

namespace {

int typeValue(const QSettings &settings)
{
    bool ok = false;
    // Going through text treats a registry number and an INI string alike: " 1 " gives 1, "0x1"
    // gives 0.
    const int value = settings.value(QStringLiteral("type")).toString().trimmed().toInt(&ok);
    return ok ? value : 0;
}

} // namespace

QString LocalServerFlag::iniPath()
{
    // The generic location does not depend on the application's own name.
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
        + QStringLiteral("/ZEMRA/zemra.ini");
}

int LocalServerFlag::readFrom(const QString &path)
{
    const QSettings settings(path, QSettings::IniFormat);
    return typeValue(settings);
}

int LocalServerFlag::read()
{
#ifdef Q_OS_WIN
    const QSettings registry(QStringLiteral("HKEY_CURRENT_USER\\Software\\ZEMRA"),
                             QSettings::NativeFormat);
    return typeValue(registry);
#else
    return readFrom(iniPath());
#endif
}

} // namespace home
