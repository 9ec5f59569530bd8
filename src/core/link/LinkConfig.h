#pragma once
// What the link takes from outside: its intervals and ports (tests shorten
// and move them), where the program lives, and the services of the layers
// above the core (the per-user local-server flag, the media player, the
// camera clients). Start-up sets it before the link is first used.
#include "link/CameraClient.h"
#include "link/MediaPlayerPort.h"
#include "settings/SettingsFile.h"

#include <QHostAddress>
#include <QString>

#include <functional>

namespace home {

struct LinkConfig
{
    // Interval of the connection attempts while the link is down.
    int reconnectIntervalMs = 5000;
    // TCP port used when the settings file gives none (or 0).
    quint16 defaultServerPort = 11000;
    // Datagram port of pushed pictures and discovery replies, and where the
    // answers and discovery requests go.
    quint16 pictureUdpPort = 20000;
    QHostAddress replyAddress = QHostAddress(QHostAddress::Broadcast);
    quint16 replyUdpPort = 20001;
    // Bytes read from the server per call of the read handler; the rest is
    // read in a later turn of the event loop, so a flood of messages never
    // starves the windows.
    int readBudgetBytes = 16 * 6144;

    // The settings file ("VOLUME" and "port" of group server).
    QString settingsPath = settingsFilePath();
    // The program's folder; empty means the folder of the running binary.
    QString programDirectory;

    // The per-user "type" value: not 0 when the server runs on this computer.
    std::function<int()> localServerFlag;
    // Opens the media-player library; none or nullptr: no alarm sound.
    MediaPlayerOpener openMediaPlayer;
    // Makes a camera client; none: cameras are not played.
    CameraClientFactory makeCameraClient;
};

} // namespace home
