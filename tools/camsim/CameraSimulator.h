#pragma once
// A hi3510 IP camera on loopback: answers the CGI requests of the camera
// client, logs pan/tilt/zoom requests on stdout and plays the encoded test
// pattern on the live stream request.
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

struct SimulatorOptions
{
    QString user = QStringLiteral("730412");      // credentials the camera accepts
    QString password = QStringLiteral("730412");
    QString ftpUser = QStringLiteral("emVtcmE");  // reported as ft_username
    bool unsupported = false; // report an ft_username of another camera kind
    bool garbage = false;     // put bytes that are no packet into the stream now and then
    int frameRate = 25;
    int maxPayload = 1400;    // bytes of H.264 per RTP packet
};

class CameraSimulator : public QObject
{
    Q_OBJECT
public:
    // `frames` is the loop played on every live stream.
    CameraSimulator(SimulatorOptions options, std::vector<EncodedFrame> frames,
                    QObject *parent = nullptr);

    bool Listen(const QHostAddress &address, quint16 port);
    quint16 Port() const;
    QString ErrorString() const;

    // Where log lines go (stdout by default).
    void SetLog(std::function<void(const QString &)> log) { m_log = std::move(log); }

private:
    class Connection;

    void OnNewConnection();
    void Log(const QString &line) const;

    SimulatorOptions m_options;
    std::vector<EncodedFrame> m_frames;
    QTcpServer *m_server;
    std::function<void(const QString &)> m_log;
};

} // namespace camsim
