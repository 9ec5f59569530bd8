/*
 * Chooses the host for reaching a camera from the login's server address and the camera's key,
 * testing for a registered name before comparing networks.
 */
#include "link/CameraClient.h"

#include <QRegularExpression>

namespace home {

QString cameraHostFor(const QString &serverAddress, const QString &key)
{
    static const QRegularExpression registeredName(QStringLiteral("[a-z][A-Z]"));
    if (registeredName.match(serverAddress).hasMatch())
        return serverAddress;
    const qsizetype lastDot = serverAddress.lastIndexOf(QLatin1Char('.'));
    if (lastDot < 0)
        return {};
    const QString network = serverAddress.left(lastDot);
    return key.contains(network) ? key : serverAddress;
}

} // namespace home
