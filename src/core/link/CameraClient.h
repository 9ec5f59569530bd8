#pragma once
// The camera client as the link drives it. The link owns one per IP camera
// terminal, keyed by the camera key, and makes them through the factory it
// was given (the video layer supplies one built on CLcIPC).
#include <QString>

#include <functional>
#include <memory>

class CPlayWidget;

namespace home {

class CameraClient
{
public:
    virtual ~CameraClient() = default;

    // Address and login; the host is set only when the client is made.
    virtual void SetHost(const QString &host) = 0;
    virtual void SetPort(quint16 port) = 0;
    virtual void SetUser(const QString &user) = 0;
    virtual void SetPassword(const QString &password) = 0;

    // Stops, then plays into `view` (not owned); a selector of 1 asks for the
    // main stream, anything else the sub-stream.
    virtual bool StartVideo(int streamSelector, CPlayWidget *view) = 0;
    virtual void StopVideo() = 0;
    // One pan/tilt/zoom command; false when it could not be sent.
    virtual bool PtzControl(quint16 command, int value) = 0;
    // The camera hangs upside down.
    virtual void SetReverse(bool reverse) = 0;
};

using CameraClientFactory = std::function<std::unique_ptr<CameraClient>()>;

// The host through which the camera `key` is reached, given the server
// address of the login:
//  - an address with a lower-case letter followed by an upper-case one (a
//    registered name) reaches every camera itself;
//  - else, when the key contains the address up to its last ".",
//    the camera is on the server's network and is reached at its own key;
//  - else the camera is reached through the server's address;
//  - an address without "." (and no such letter pair) gives no host.
QString cameraHostFor(const QString &serverAddress, const QString &key);

} // namespace home
