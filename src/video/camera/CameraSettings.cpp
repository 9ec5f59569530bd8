/*
 * Loads camera settings from an INI file and builds the byte string that CLcIPC looks for in the
 * login reply.
 */
#include "CameraSettings.h"

#include "settings/SettingsFile.h"

#include <QSettings>

namespace lcipc {

CameraSettings CameraSettings::Load(const QString &path)
{
    CameraSettings values;
    QSettings file(path, QSettings::IniFormat);
    file.beginGroup(QStringLiteral("camera"));
    values.user = file.value(QStringLiteral("user"), values.user).toString();
    values.password = file.value(QStringLiteral("password"), values.password).toString();
    values.ftpUser = file.value(QStringLiteral("ftpuser"), values.ftpUser).toString();
    file.endGroup();
    return values;
}

CameraSettings CameraSettings::Load()
{
    return Load(home::settingsFilePath());
}

QByteArray CameraSettings::ExpectedFtpUserEntry() const
{
    // The closing quote keeps a longer name that merely begins with ftpUser from matching in a
    // substring search.
    return "ft_username=\"" + ftpUser.toLatin1() + '"';
}

} // namespace lcipc
