#pragma once
// What the camera client tells about its camera (CameraState), from what its
// connection attempts did. The retry rule opens a connection to the camera
// when the client starts and again at every tick of its retry timer for as
// long as none has been established; an attempt fails when the socket
// reports an error (refused, no route, no such host) or when the next
// attempt begins while it is still waiting for an answer.
//
// A camera is unreachable after kUnreachableAfter failed attempts in a row.
// At the client's 5-second retry interval that is 10 seconds for a camera
// that refuses at once (the third refusal comes with the third attempt) and
// 15 seconds for one that never answers (the third attempt is given up when
// the fourth begins). One or two failures are left alone: a lost packet, a
// busy network or a camera restarting its web server cost an attempt, and
// the next one gets through. Counting attempts rather than seconds ties the
// rule to the retry rule itself: it needs no clock of its own and follows
// the retry interval. The attempts go on while the camera is unreachable,
// and the first one that connects makes it reachable again.
#include "CameraState.h"

namespace lcipc {

class CameraReachability
{
public:
    static constexpr int kUnreachableAfter = 3;

    // The client starts: connecting, nothing failed yet.
    void Started();
    // A connection attempt begins; one still waiting has failed.
    void AttemptBegins();
    // The waiting attempt failed (a socket error). Nothing when no attempt waits.
    void AttemptFailed();
    // The camera accepted the connection: the handshake runs.
    void Answered();
    // A picture of the camera was decoded.
    void PictureShown();
    void Stopped();

    CameraState State() const { return m_state; }
    // Failed attempts since the last start or answer.
    int FailedAttempts() const { return m_failed; }
    bool AttemptWaiting() const { return m_waiting; }

private:
    void Fail();

    CameraState m_state = CameraState::Stopped;
    int m_failed = 0;
    bool m_waiting = false;
};

} // namespace lcipc
