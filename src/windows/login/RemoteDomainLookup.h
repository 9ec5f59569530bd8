#pragma once
// The remote-domain lookup of the sign-in window. A server address without a
// dot is not a host but the name a house is registered under with a lookup
// web service; the service tells the house's current public and local
// address and port.
//
// The service is configured in the settings file, group [lookup]; nothing is
// built in:
//   host0, host1, host2  base addresses of the service (scheme and host,
//                        e.g. "http://lookup.example.net"), tried in this order
//   suffix               domain suffix appended to a registered name when no
//                        host answers (e.g. ".example.net")
//   text0, text1, text2  the three fixed texts shared with the service for
//                        the request digest
//   timeout              time limit of one request in milliseconds (default 5000)
#include <QByteArray>
#include <QString>
#include <QUrl>

#include <array>

namespace home::login {

struct LookupConfig
{
    static constexpr int hostCount = 3;
    static constexpr int defaultTimeoutMs = 5000;

    std::array<QString, hostCount> hosts;
    QString suffix;
    std::array<QString, 3> fixedTexts;
    int timeoutMs = defaultTimeoutMs;

    static LookupConfig fromSettings(const QString &settingsPath);
    static LookupConfig fromSettings();
};

struct LookupResult
{
    QString publicAddress;
    QString localAddress;
    int port = 0;
};

// MD5 (RFC 1321) of 8-bit text as 32 lowercase hexadecimal characters.
class CMD5
{
public:
    static QString hex(const QByteArray &bytes);
};

// The lookup request for `name` at host `host` (0..2); empty for an empty
// name, and without base address for a host number outside 0..2 or one that
// is not configured.
QString lookupUrl(const LookupConfig &config, const QString &name, int host);

// Reads the service's answer: "Err" anywhere gives public address "Err";
// otherwise the values that follow the pieces "last_ip", "local_ip" and
// "host_port" when the text is cut at '<', '>', CR and LF.
LookupResult parseLookupReply(const QString &reply);

// GET `url` and wait for the whole body, at most `timeoutMs` milliseconds,
// while the windows keep repainting (user input waits meanwhile). Empty on
// error, time-out or an invalid address; bodies are cut at `maxBytes`.
QString httpGetSync(const QUrl &url, int timeoutMs, qint64 maxBytes = 64 * 1024);

// Asks host 0, 1 and 2 in turn and stops at the first answer with a public
// address. An empty public address means no host answered.
LookupResult lookUp(const LookupConfig &config, const QString &name);

// The address to connect to for a registered `name`: the looked-up public or
// (with `local`) local address; when the lookup gave nothing or "Err", the
// name followed by the configured suffix (the name alone without a suffix).
// `port` is the looked-up port, 0 replaced by `defaultPort`, or 0 when the
// fallback was used.
QString resolveRegisteredName(const LookupConfig &config, const QString &name, bool local,
                              int &port, int defaultPort = 11000);

} // namespace home::login
