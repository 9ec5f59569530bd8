#pragma once
// The HTTP requests the camera client sends to a hi3510 camera, and the
// helpers that make their trace lines safe to print.
#include <QByteArray>
#include <QString>

namespace lcipc {

// Standard Base64 (A-Z a-z 0-9 + /, "=" padding, no line breaks) of the
// bytes up to the first zero byte, as used in the Basic authorization value.
QByteArray Base64Encode(const QByteArray &bytes);

// The Base64 text of "user:password" in Latin-1, as sent after "Basic".
QByteArray BasicCredentials(const QString &user, const QString &password);

// Step 1: the FTP attributes request, whose reply tells whether the
// credentials are right and whether the camera is of the supported kind.
QString FtpAttributesRequest(const QString &host, const QByteArray &base64);
// Step 2: the identify request; the camera answers "OK".
QString IdentifyRequest(const QString &host, const QByteArray &base64);
// Step 3: the display attributes request; any reply will do.
QString DisplayAttributesRequest(const QString &host, const QByteArray &base64);

// Step 4: the live stream request. A main stream (selector 1) is stream 11,
// anything else the sub-stream 12. The camera expects the user and password
// in plain text on its own "Authorization" line.
QString LiveStreamRequest(const QString &host, quint16 port, int streamSelector,
                          const QString &user, const QString &password);
QString StreamNumber(int streamSelector);

// Pan/tilt/zoom codes the camera understands; 13 stops a movement.
enum PtzCode : quint16 {
    PtzLeft = 0,
    PtzRight = 1,
    PtzUp = 2,
    PtzDown = 3,
    PtzApertureOut = 4,
    PtzApertureIn = 5,
    PtzZoomIn = 6,
    PtzZoomOut = 7,
    PtzFocusIn = 8,
    PtzFocusOut = 9,
    PtzStop = 13,
};

// The action word of a movement code 0..9, empty for any other code.
QString PtzActionWord(quint16 code);
// Swaps left/right and up/down for a camera mounted upside down.
quint16 PtzMirrored(quint16 code);
// The request for one code: the movement request for 0..9, the stop request
// for 13, and an empty text for every other code (nothing is sent then).
QString PtzRequest(quint16 code, const QString &host, const QByteArray &base64);

// The request text with the value of every "Authorization:" line replaced by
// asterisks, so a trace never shows a password or its Base64 form.
QString MaskCredentials(const QString &request);

// The answer to one handshake request, gathered over the reads it arrives
// in: a camera may send it in pieces, and a word cut between two reads must
// still be found. Each read counts up to its first zero byte. Keeps the
// newest kLimit bytes, so a camera that never stops talking costs no more.
class ReplyText
{
public:
    static constexpr qsizetype kLimit = 100000;

    // Adds one read and returns the answer gathered so far.
    QByteArrayView Append(const char *bytes, qsizetype count);
    void Clear() { m_text.clear(); }

private:
    QByteArray m_text;
};

} // namespace lcipc
