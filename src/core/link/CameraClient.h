#pragma once
// The camera client as the link drives it. The link keeps one per IP camera
// terminal in its CameraRegistry and makes them through the factory it was
// given (the program supplies one built on CLcIPC).
#include <QString>

#include <functional>
#include <memory>

namespace home {

// Where a camera's pictures go. The core only hands it on from the window
// that shows a camera to the camera client, so it names no widget type; the
// video layer's view derives from it and the program's camera client turns
// it back into that view.
class VideoSurface
{
public:
    virtual ~VideoSurface() = default;
    // The camera about to play here, by its address as the house names it:
    // the terminal's key and port ("192.168.1.65:80"). The surface shows it
    // while the camera cannot be reached.
    virtual void SetCameraAddress(const QString &address) { Q_UNUSED(address) }
    // The stream a camera plays here, given the link's video quality choice
    // (1 the main stream, anything else the sub-stream). The choice by
    // default; a surface small on screen (a cell of the camera wall) asks
    // for the sub-stream whatever the choice.
    virtual int StreamFor(int qualityChoice) const { return qualityChoice; }
};

class CameraClient
{
public:
    virtual ~CameraClient() = default;

    // Address and login; the host is set only when the client is made.
    virtual void SetHost(const QString &host) = 0;
    virtual void SetPort(quint16 port) = 0;
    virtual void SetUser(const QString &user) = 0;
    virtual void SetPassword(const QString &password) = 0;

    // Stops, then plays into `view` (not owned; nullptr: connect without
    // showing anything); a selector of 1 asks for the main stream, anything
    // else the sub-stream.
    virtual bool StartVideo(int streamSelector, VideoSurface *view) = 0;
    virtual void StopVideo() = 0;
    // One pan/tilt/zoom command; false when it could not be sent.
    virtual bool PtzControl(quint16 command, int value) = 0;
    // The camera hangs upside down.
    virtual void SetReverse(bool reverse) = 0;
};

using CameraClientFactory = std::function<std::unique_ptr<CameraClient>()>;

} // namespace home
