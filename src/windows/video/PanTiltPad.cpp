/*
 * Sorts a point in window coordinates into centre, ring or dead band by its squared distance from
 * the pad's centre, and a ring point further into a direction.
 */
#include "PanTiltPad.h"

#include <cstdlib>

namespace home::video {

namespace {
constexpr int kDesignWidth = 240;
constexpr int kCentreRadius = 35;
constexpr int kRingInner = 45;
constexpr int kRingOuter = 113;
} // namespace

// QRect built from corners includes both, so the width is 241, the scale 241/240, and the
// truncated radii stay 35, 45 and 113.
PanTiltPad::PanTiltPad()
    : m_rect(QPoint(515, 70), QPoint(755, 311))
    , m_centre(635, 190)
    , m_scale(float(m_rect.right() - m_rect.left() + 1) / kDesignWidth)
    , m_centreRadius(int(kCentreRadius * m_scale))
    , m_ringInner(int(kRingInner * m_scale))
    , m_ringOuter(int(kRingOuter * m_scale))
{
}

PanTiltPad::State PanTiltPad::direction(int dx, int dy)
{
    const bool horizontal = std::abs(dy) < std::abs(dx);
    if (dy < dx)
        return horizontal ? Right : Up;
    return horizontal ? Left : Down;
}

PanTiltPad::Hit PanTiltPad::hitAt(QPoint point) const
{
    if (!m_rect.contains(point))
        return {};
    // Screen y grows downwards: (635, 100) gives dx 0, dy -90, d2 8100, which is Ring and Up.
    const int dx = point.x() - m_centre.x();
    const int dy = point.y() - m_centre.y();
    const int d2 = dx * dx + dy * dy;
    if (d2 < m_centreRadius * m_centreRadius)
        return {Zone::Centre, None};
    if (d2 > m_ringInner * m_ringInner && d2 < m_ringOuter * m_ringOuter)
        return {Zone::Ring, direction(dx, dy)};
    return {Zone::DeadBand, None};
}

} // namespace home::video
