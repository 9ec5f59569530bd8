#pragma once
// A hi3510 IP camera on loopback: answers the CGI requests of the camera
// client, logs pan/tilt/zoom requests on stdout and plays the encoded test
// pattern on the live stream request: its main stream (11), or its
// sub-stream (12), which may be a loop of a smaller picture.
#include "PatternStream.h"

#include <QByteArray>
#include <QHostAddress>
#include <QObject>
#include <QString>
#include <functional>
#include <vector>

class QTcpServer;
class QTcpSocket;

namespace camsim {

// Ways the camera can misbehave, for trying how the client copes.
enum class Hostility {
    None,
    Garbage,    // the stream carries long runs of random bytes instead of pictures
    HugeLength, // channel headers claim absurd lengths, or more bytes than follow
    HugeFrame,  // every video frame is padded beyond any client's frame buffer
    Noise,      // well-framed video packets whose H.264 is random bytes
    Slow,       // every answer and the stream trickle out a few bytes at a time
    Silent,     // connections are accepted and never answered
};

// The option names of the hostilities ("garbage", "huge-length", ...).
QString HostilityName(Hostility hostility);
// False for an unknown name.
bool ParseHostility(const QString &name, Hostility *hostility);

struct SimulatorOptions
{
    QString user = QStringLiteral("730412");      // credentials the camera accepts
    QString password = QStringLiteral("730412");
    QString ftpUser = QStringLiteral("emVtcmE");  // reported as ft_username
    bool unsupported = false; // report an ft_username of another camera kind
    bool garbage = false;     // put bytes that are no packet into the stream now and then
    int frameRate = 25;
    int maxPayload = 1400;    // bytes of H.264 per RTP packet
    Hostility hostile = Hostility::None;
    // How many connections misbehave before the camera behaves again; 0: all
    // of them. Garbage, HugeLength, HugeFrame and Noise count live streams,
    // Slow and Silent every connection.
    int hostileConnections = 0;
    // How many frame periods a misbehaving stream misbehaves before it plays
    // the pattern; 0: as long as it lasts.
    int hostileFrames = 0;
};

class CameraSimulator : public QObject
{
    Q_OBJECT
public:
    // `frames` is the loop played on every live stream; `subFrames`, when
    // not empty, the loop of the sub-stream.
    CameraSimulator(SimulatorOptions options, std::vector<EncodedFrame> frames,
                    std::vector<EncodedFrame> subFrames = {}, QObject *parent = nullptr);

    bool Listen(const QHostAddress &address, quint16 port);
    quint16 Port() const;
    QString ErrorString() const;

    // Where log lines go (stdout by default).
    void SetLog(std::function<void(const QString &)> log) { m_log = std::move(log); }

private:
    class Connection;

    void OnNewConnection();
    void Log(const QString &line) const;
    // Whether the next connection (or live stream) misbehaves; counts it.
    bool NextConnectionHostile();
    bool NextStreamHostile();

    SimulatorOptions m_options;
    std::vector<EncodedFrame> m_frames;
    std::vector<EncodedFrame> m_subFrames;
    QTcpServer *m_server;
    std::function<void(const QString &)> m_log;
    int m_connections = 0;
    int m_streams = 0;
};

} // namespace camsim
