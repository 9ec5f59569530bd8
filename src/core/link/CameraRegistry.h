#pragma once
// The link's camera clients, one per IP camera terminal, keyed by the
// terminal's key (the camera's address). A client is made on the first open
// of its camera and kept until the link ends, so reopening a camera restarts
// the same client; its host is chosen once, from the server address of that
// first open.
//
// Any number of cameras play at once, each client with its own connections,
// retry timer and decoder (the camera wall plays a page of them); which of
// them play is the windows' choice. A surface shows one camera at a time:
// opening a camera into a surface another camera plays into stops that one
// first, so two clients never draw into one view.
#include "link/CameraClient.h"

#include <QString>

#include <map>
#include <memory>
#include <vector>

namespace home {

struct TerminalRecord;

class CameraRegistry
{
public:
    // `factory` may be empty: then no camera is ever played.
    explicit CameraRegistry(CameraClientFactory factory);
    // Stops every client.
    ~CameraRegistry();
    CameraRegistry(const CameraRegistry &) = delete;
    CameraRegistry &operator=(const CameraRegistry &) = delete;

    // Starts or restarts the client of camera `key` into `view`, with the
    // port, login and mounting of `terminal`, on the stream `view` asks for
    // given `streamSelector` (VideoSurface::StreamFor); `view` is told the
    // camera's address (cameraAddress). Another camera playing into `view`
    // stops. Nothing happens when `terminal` is null or no IP camera, or
    // when no client can be made.
    void open(const QString &key, const TerminalRecord *terminal, const QString &serverAddress,
              int streamSelector, VideoSurface *view);
    // Stops the client of `key`, if there is one; it stays for the next open.
    void stop(const QString &key);
    // A pan/tilt/zoom command; false when there is no client for `key` or it
    // could not send.
    bool command(const QString &key, int command, int value);
    // Stops every client and lets them all go.
    void closeAll();

    // The client of `key`, nullptr before its first open.
    CameraClient *client(const QString &key) const;
    // The cameras started and not stopped since, in key order.
    std::vector<QString> playing() const;

private:
    CameraClientFactory m_factory;
    std::map<QString, std::unique_ptr<CameraClient>> m_clients;
    // The surface each playing camera plays into (null: none).
    std::map<QString, VideoSurface *> m_playing;
};

// The camera's address as the house names it, "key:port", with the port
// the camera client dials.
QString cameraAddress(const QString &key, quint16 port);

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
