#pragma once
// Where a camera client stands with its camera, as the video view shows it:
// the view draws "Connecting..." or "Camera unreachable" with the camera's
// address over its picture, and nothing once the camera has answered (the
// handshake's own texts take over) or plays.

enum class CameraState {
    Stopped,     // not started, or stopped
    Connecting,  // started; no connection to the camera yet
    Unreachable, // the connection attempts keep failing; they go on
    LoggingIn,   // the camera answered; the handshake runs
    Playing,     // a picture has come
};

// The state's name for log lines.
constexpr const char *cameraStateName(CameraState state)
{
    switch (state) {
    case CameraState::Stopped:
        return "stopped";
    case CameraState::Connecting:
        return "connecting";
    case CameraState::Unreachable:
        return "unreachable";
    case CameraState::LoggingIn:
        return "logging in";
    case CameraState::Playing:
        return "playing";
    }
    return "?";
}
