/*
 * Splits typed text into host and port; whenever the port part does not qualify, the whole trimmed
 * text becomes the host.
 */
#include "link/ServerAddress.h"

#include <algorithm>

namespace home {

ServerAddress ServerAddress::parse(const QString &typed)
{
    const QString text = typed.trimmed();
    const qsizetype colon = text.lastIndexOf(QLatin1Char(':'));
    // Covers no colon (-1), a leading colon (0) and several colons, as in "::1".
    if (colon <= 0 || text.indexOf(QLatin1Char(':')) != colon)
        return {text, std::nullopt};
    const QString digits = text.mid(colon + 1);
    bool isNumber = false;
    const uint port = digits.toUInt(&isNumber, 10);
    // Only plain digits: no sign, no spaces.
    const bool plain = !digits.isEmpty() && std::all_of(digits.begin(), digits.end(), [](QChar c) { return c.isDigit(); });
    // "house:70000" therefore stays whole as the host, with no port.
    if (!isNumber || !plain || port == 0 || port > 65535)
        return {text, std::nullopt};
    return {text.left(colon), static_cast<quint16>(port)};
}

QString ServerAddress::text(quint16 port) const
{
    return host + QLatin1Char(':') + QString::number(port);
}

} // namespace home
