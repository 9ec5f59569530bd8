/*
 * Builds the text of the camera's HTTP requests as plain strings and gathers the replies; sending
 * and receiving are left to the caller. The CGI requests, PTZ ones included, share one header
 * builder and take credentials already encoded by BasicCredentials, while the live stream request
 * writes its own headers and takes user and password as they are. Apart from ReplyText, which
 * keeps the answer between reads, the functions hold no state that changes, so the order of the
 * handshake steps is up to the caller.
 */
#include "CameraRequests.h"

#include <QRegularExpression>

namespace lcipc {

namespace {

const char *const kCrLf = "\r\n";

// A value placed into a header line cannot end that line early: line breaks
// in a host or user name coming from the server would otherwise add headers.
QString OneLine(const QString &value)
{
    // Dropping the breaks joins the pieces: "cam\r\nX: 1" becomes "camX: 1", still one header
    // line.
    QString line = value;
    line.remove(QLatin1Char('\r'));
    line.remove(QLatin1Char('\n'));
    return line;
}

// The header lines every CGI request shares after its request line. The
// FTP attributes request alone carries the language cookie.
QString CgiRequest(const QString &requestLine, const QString &host,
                   const QByteArray &base64, bool withLanguageCookie)
{
    QString text;
    text += requestLine + kCrLf;
    text += QStringLiteral("Accept: */*") + kCrLf;
    text += QStringLiteral("Accept-Language: zh-cn") + kCrLf;
    text += QStringLiteral("Accept-Encoding: gzip, deflate") + kCrLf;
    text += QStringLiteral("User-Agent: Mozilla/4.0 (compatible; MSIE 6.0; Windows NT 5.1; SV1; "
                           ".NET CLR 2.0.50727)") + kCrLf;
    text += QStringLiteral("Host: %1").arg(OneLine(host)) + kCrLf;
    text += QStringLiteral("Connection: Keep-Alive") + kCrLf;
    if (withLanguageCookie)
        text += QStringLiteral("Cookie: language=simple_chinese") + kCrLf;
    text += QStringLiteral("Authorization: Basic %1").arg(QString::fromLatin1(base64)) + kCrLf;
    // The empty line ends the headers; without it the receiver would go on waiting for more of
    // them.
    text += kCrLf;
    return text;
}

} // namespace

QByteArray Base64Encode(const QByteArray &bytes)
{
    // indexOf gives -1 when there is no zero byte, and then all bytes are encoded; "ab\0cd" is
    // encoded as "ab".
    const qsizetype end = bytes.indexOf('\0');
    return (end < 0 ? bytes : bytes.left(end)).toBase64();
}

QByteArray BasicCredentials(const QString &user, const QString &password)
{
    return Base64Encode((user + QLatin1Char(':') + password).toLatin1());
}

QString FtpAttributesRequest(const QString &host, const QByteArray &base64)
{
    return CgiRequest(QStringLiteral("GET /cgi-bin/hi3510/param.cgi?cmd=getftpattr HTTP/1.1"),
                      host, base64, true);
}

QString IdentifyRequest(const QString &host, const QByteArray &base64)
{
    return CgiRequest(QStringLiteral("GET /cgi-bin/hi3510/getidentify.cgi HTTP/1.1"), host,
                      base64, false);
}

QString DisplayAttributesRequest(const QString &host, const QByteArray &base64)
{
    return CgiRequest(QStringLiteral("GET /cgi-bin/hi3510/getvdisplayattr.cgi?-powerfreq HTTP/1.1"),
                      host, base64, false);
}

QString StreamNumber(int streamSelector)
{
    return streamSelector == 1 ? QStringLiteral("11") : QStringLiteral("12");
}

QString LiveStreamRequest(const QString &host, quint16 port, int streamSelector,
                          const QString &user, const QString &password)
{
    // The header announces 57 body bytes although the body below is 59 bytes
    // long; the camera reads it this way, so the figure stays.
    QString text;
    // The three values go into one arg call, which fills the places in a single pass, so a "%2"
    // inside the host stays as text. Chained calls would replace it.
    text += QStringLiteral("GET http://%1:%2/livestream/%3?action=play&media=video_audio_data HTTP/1.1")
                .arg(OneLine(host), QString::number(port), StreamNumber(streamSelector)) + kCrLf;
    text += QStringLiteral("User-Agent: HiIpcam/V100R003 VodClient/1.0.0") + kCrLf;
    text += QStringLiteral("Connection: Keep-Alive") + kCrLf;
    text += QStringLiteral("Cache-Control: no-cache") + kCrLf;
    text += QStringLiteral("Authorization: %1 %2").arg(OneLine(user), OneLine(password)) + kCrLf;
    text += QStringLiteral("Content-Length: 57") + kCrLf;
    // Ends the headers; the lines after it are the body.
    text += kCrLf;
    text += QStringLiteral("Cseq: 1") + kCrLf;
    text += QStringLiteral("Transport: RTP/AVP/TCP;unicast;interleaved=0-1") + kCrLf;
    text += kCrLf;
    return text;
}

QString PtzActionWord(quint16 code)
{
    // The index is the PTZ code, so the order must follow PtzCode: code 4, PtzApertureOut, gives
    // "apertureout".
    static const char *const words[] = {"left",     "right",     "up",     "down",    "apertureout",
                                        "aperturein", "zoomin", "zoomout", "focusin", "focusout"};
    if (code < std::size(words))
        return QString::fromLatin1(words[code]);
    return {};
}

quint16 PtzMirrored(quint16 code)
{
    switch (code) {
    case PtzLeft: return PtzRight;
    case PtzRight: return PtzLeft;
    case PtzUp: return PtzDown;
    case PtzDown: return PtzUp;
    // Aperture, zoom, focus and stop do not depend on how the camera is mounted, so they pass
    // through.
    default: return code;
    }
}

QString PtzRequest(quint16 code, const QString &host, const QByteArray &base64)
{
    // Stop is handled before the lookup because 13 lies beyond the ten words and would come back
    // empty, like an unknown code.
    if (code == PtzStop)
        return CgiRequest(
            QStringLiteral("GET /cgi-bin/hi3510/ptzctrl.cgi?-step=0&-act=stop&-speed=0 HTTP/1.1"),
            host, base64, false);
    const QString word = PtzActionWord(code);
    if (word.isEmpty())
        return {};
    return CgiRequest(
        QStringLiteral("GET /cgi-bin/hi3510/ptzctrl.cgi?-step=0&-act=%1&-speed=34 HTTP/1.1").arg(word),
        host, base64, false);
}

QString MaskCredentials(const QString &request)
{
    // Multiline lets ^ match at each line start, and the match stops before the line break, so the
    // other lines keep their layout. The scheme word goes too: "Authorization: Basic YTpi" becomes
    // "Authorization: ********".
    static const QRegularExpression authorization(
        QStringLiteral("^(Authorization:)[^\\r\\n]*"),
        QRegularExpression::MultilineOption | QRegularExpression::CaseInsensitiveOption);
    QString masked = request;
    masked.replace(authorization, QStringLiteral("\\1 ********"));
    return masked;
}

QByteArrayView ReplyText::Append(const char *bytes, qsizetype count)
{
    // qstrnlen stops at the first zero byte but looks no further than count, so the read needs no
    // terminator.
    if (bytes && count > 0)
        m_text.append(bytes, qstrnlen(bytes, size_t(count)));
    // Trims from the front: 99990 bytes plus 30 new ones make 100020, and the oldest 20 go.
    if (m_text.size() > kLimit)
        m_text.remove(0, m_text.size() - kLimit);
    // The view points into m_text, so it must not be used after the next Append or Clear, or once
    // this object is gone.
    return m_text;
}

} // namespace lcipc
