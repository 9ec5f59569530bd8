#pragma once
// The home server's address as the resident types it: a host (a name, an
// IPv4 address, or a house name for the lookup service) and optionally
// ":port" after it. An IPv6 address, with its many colons, is taken whole.
#include <QString>

#include <optional>

namespace home {

struct ServerAddress
{
    QString host;
    std::optional<quint16> port; // only when one was typed, 1 to 65535

    static ServerAddress parse(const QString &typed);
    // "host:port" with the port, else the host.
    QString text(quint16 port) const;
};

} // namespace home
