#pragma once
// Camera client settings, group "camera" of the settings file:
//   user      default camera user name for a camera not yet configured ("730412")
//   password  default camera password for such a camera ("730412")
//   ftpuser   the value a supported camera reports as ft_username in its FTP
//             attributes ("emVtcmE"); a camera reporting another value is
//             refused as an unsupported kind
// Missing keys take the defaults; nothing is written back.
#include <QString>

namespace lcipc {

struct CameraSettings
{
    QString user = QStringLiteral("730412");
    QString password = QStringLiteral("730412");
    QString ftpUser = QStringLiteral("emVtcmE");

    // Reads the group from the settings file at `path`.
    static CameraSettings Load(const QString &path);
    // Reads the group from the program's settings file.
    static CameraSettings Load();

    // The entry a supported camera's FTP attributes reply must contain:
    // ft_username="<ftpUser>".
    QByteArray ExpectedFtpUserEntry() const;
};

} // namespace lcipc
