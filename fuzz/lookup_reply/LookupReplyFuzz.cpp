// Feeds arbitrary bytes as the body of the remote-domain lookup service's
// answer, decoded and cut the way the sign-in window's request does, through
// the reply reader. The port must be a usable one or 0, and the addresses
// must be pieces of the answer without the separators the reader cuts at.
#include "login/RemoteDomainLookup.h"

#include <QString>

#include <cstddef>
#include <cstdint>

namespace {

void require(bool condition)
{
    if (!condition)
        __builtin_trap();
}

void requirePiece(const QString &value, const QString &reply)
{
    if (value.isEmpty())
        return;
    require(reply.contains(value));
    for (QChar separator : {QLatin1Char('<'), QLatin1Char('>'), QLatin1Char('\r'), QLatin1Char('\n')})
        require(!value.contains(separator));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    // The request keeps at most 64 KB of the body.
    constexpr std::size_t kMaxBody = 64 * 1024;
    if (size > kMaxBody)
        return 0;
    const QString reply = QString::fromUtf8(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    const home::login::LookupResult result = home::login::parseLookupReply(reply);

    require(result.port >= 0 && result.port <= 65535);
    if (reply.contains(QStringLiteral("Err"))) {
        require(result.publicAddress == QStringLiteral("Err"));
        require(result.localAddress.isEmpty() && result.port == 0);
        return 0;
    }
    requirePiece(result.publicAddress, reply);
    requirePiece(result.localAddress, reply);
    return 0;
}
