#include "CameraReachability.h"

namespace lcipc {

namespace {
// Attempts only count while the client looks for its camera.
bool Seeking(CameraState state)
{
    return state == CameraState::Connecting || state == CameraState::Unreachable;
}
} // namespace

void CameraReachability::Started()
{
    m_state = CameraState::Connecting;
    m_failed = 0;
    m_waiting = false;
}

void CameraReachability::AttemptBegins()
{
    if (!Seeking(m_state))
        return;
    if (m_waiting)
        Fail();
    m_waiting = true;
}

void CameraReachability::AttemptFailed()
{
    if (!Seeking(m_state) || !m_waiting)
        return;
    m_waiting = false;
    Fail();
}

void CameraReachability::Fail()
{
    ++m_failed;
    if (m_failed >= kUnreachableAfter)
        m_state = CameraState::Unreachable;
}

void CameraReachability::Answered()
{
    if (!Seeking(m_state))
        return;
    m_state = CameraState::LoggingIn;
    m_failed = 0;
    m_waiting = false;
}

void CameraReachability::PictureShown()
{
    if (m_state != CameraState::Stopped)
        m_state = CameraState::Playing;
}

void CameraReachability::Stopped()
{
    m_state = CameraState::Stopped;
    m_failed = 0;
    m_waiting = false;
}

} // namespace lcipc
