/*
 * Turns a registered house name into an address and port by asking up to three configured web
 * hosts over HTTP. resolveRegisteredName drives the work: lookUp walks the hosts in order,
 * lookupUrl builds each signed request, httpGetSync blocks until the body is there and
 * parseLookupReply picks the fields out of it. An "Err" answer ends the walk just as an address
 * does, and only resolveRegisteredName turns it into the suffix fallback.
 */
#include "RemoteDomainLookup.h"

#include "settings/SettingsFile.h"
#include "text/WireCodec.h"

#include <QCryptographicHash>
#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QRegularExpression>
#include <QSettings>
#include <QTimer>

namespace home::login {

LookupConfig LookupConfig::fromSettings(const QString &settingsPath)
{
    QSettings settings(settingsPath, QSettings::IniFormat);
    settings.beginGroup(QStringLiteral("lookup"));
    LookupConfig config;
    // A key missing from the file reads as an empty string, and lookUp skips a host that is empty.
    for (int i = 0; i < hostCount; ++i)
        config.hosts[i] = settings.value(QStringLiteral("host%1").arg(i)).toString().trimmed();
    config.suffix = settings.value(QStringLiteral("suffix")).toString().trimmed();
    for (int i = 0; i < int(config.fixedTexts.size()); ++i)
        config.fixedTexts[i] = settings.value(QStringLiteral("text%1").arg(i)).toString();
    bool ok = false;
    // toInt clears ok for text that is no number, so a missing, malformed, zero or negative value
    // leaves the default of 5000 in place.
    const int timeout = settings.value(QStringLiteral("timeout")).toInt(&ok);
    if (ok && timeout > 0)
        config.timeoutMs = timeout;
    return config;
}

LookupConfig LookupConfig::fromSettings()
{
    return fromSettings(settingsFilePath());
}

QString CMD5::hex(const QByteArray &bytes)
{
    // The digest covers the text up to its terminating zero.
    const qsizetype zero = bytes.indexOf('\0');
    const QByteArray text = zero < 0 ? bytes : bytes.left(zero);
    return QString::fromLatin1(QCryptographicHash::hash(text, QCryptographicHash::Md5).toHex());
}

QString lookupUrl(const LookupConfig &config, const QString &name, int host)
{
    if (name.isEmpty())
        return {};
    const QString inner = config.fixedTexts[0] + name + config.fixedTexts[1];
    // The digest takes two rounds: ten characters of the first hex digest, index 2 to 11, are
    // joined with the third text and hashed again.
    const QString part = CMD5::hex(WireCodec::encode(inner)).mid(2, 10);
    const QString digest = CMD5::hex(WireCodec::encode(part + config.fixedTexts[2]));
    const QString base = host >= 0 && host < LookupConfig::hostCount ? config.hosts[host] : QString();
    // The name goes into the query percent-encoded, so a name holding '&',
    // '#' or spaces cannot change the request's other fields.
    return base + QStringLiteral("/zr/api_get.php?type=domain&user=")
           + QString::fromLatin1(QUrl::toPercentEncoding(name)) + QStringLiteral("&pass=") + digest;
}

LookupResult parseLookupReply(const QString &reply)
{
    LookupResult result;
    if (reply.contains(QStringLiteral("Err"))) {
        result.publicAddress = QStringLiteral("Err");
        return result;
    }
    static const QRegularExpression separators(QStringLiteral("[<>\r\n]"));
    const QStringList pieces = reply.split(separators, Qt::SkipEmptyParts);
    // Each piece is tried as the key of the piece after it. "<host_port>8000</host_port>" is cut
    // into host_port, 8000 and /host_port, and the closing tag matches no key. A repeated key
    // keeps its last value.
    for (qsizetype i = 0; i + 1 < pieces.size(); ++i) {
        const QString &key = pieces.at(i);
        const QString &value = pieces.at(i + 1);
        if (key == QLatin1String("last_ip"))
            result.publicAddress = value;
        else if (key == QLatin1String("local_ip"))
            result.localAddress = value;
        else if (key == QLatin1String("host_port"))
            result.port = value.toInt();
    }
    if (result.port < 0 || result.port > 65535)
        result.port = 0;
    return result;
}

QString httpGetSync(const QUrl &url, int timeoutMs, qint64 maxBytes)
{
    // A base address written without its scheme parses as a path with no host and ends here,
    // before a request is made.
    if (!url.isValid() || url.host().isEmpty())
        return {};
    QNetworkAccessManager manager;
    QNetworkRequest request(url);
    // This limit concerns a transfer that stalls; the timer below caps the whole request, so a
    // reply that trickles in slowly ends too.
    request.setTransferTimeout(timeoutMs);
    QNetworkReply *reply = manager.get(request);

    QEventLoop loop;
    QTimer limit;
    limit.setSingleShot(true);
    QObject::connect(&limit, &QTimer::timeout, &loop, &QEventLoop::quit);
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    // Abort finishes the reply with an error, which also ends the wait, so a body cancelled here
    // comes back empty.
    QObject::connect(reply, &QNetworkReply::downloadProgress, reply, [reply, maxBytes](qint64 received, qint64) {
        if (received > maxBytes)
            reply->abort();
    });
    limit.start(timeoutMs);
    // A finished reply does not signal again, so entering the loop then would wait out the whole
    // time limit.
    if (!reply->isFinished())
        loop.exec(QEventLoop::ExcludeUserInputEvents);

    QString body;
    if (reply->isFinished() && reply->error() == QNetworkReply::NoError)
        body = QString::fromUtf8(reply->read(maxBytes));
    reply->abort();
    delete reply;
    return body;
}

LookupResult lookUp(const LookupConfig &config, const QString &name)
{
    // The waits add up: three silent hosts at 5000 ms hold the caller for about 15 seconds.
    for (int host = 0; host < LookupConfig::hostCount; ++host) {
        if (config.hosts[host].isEmpty())
            continue;
        const QString reply = httpGetSync(QUrl(lookupUrl(config, name, host)), config.timeoutMs);
        if (reply.isEmpty())
            continue;
        LookupResult result = parseLookupReply(reply);
        if (!result.publicAddress.isEmpty())
            return result;
    }
    return {};
}

QString resolveRegisteredName(const LookupConfig &config, const QString &name, bool local, int &port,
                              int defaultPort)
{
    const LookupResult found = lookUp(config, name);
    if (found.publicAddress.isEmpty() || found.publicAddress == QLatin1String("Err")) {
        // Port 0 marks the fallback, as a looked-up address gets a non-zero port whenever
        // defaultPort is non-zero.
        port = 0;
        return name + config.suffix;
    }
    port = found.port == 0 ? defaultPort : found.port;
    return local ? found.localAddress : found.publicAddress;
}

} // namespace home::login
