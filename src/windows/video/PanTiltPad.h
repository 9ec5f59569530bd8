#pragma once
// The round pan/tilt pad of the camera view: where a press on it lands.
// The pad is a disc picture; its middle is the centre button, a ring around
// it holds the four directions (split by the two diagonals), and between the
// centre and the ring, as well as beyond the ring, lies a dead band.
#include <QPoint>
#include <QRect>

namespace home::video {

class PanTiltPad
{
public:
    // Pad states, which are also the pictures the window paints.
    enum State { None = 0, Up = 1, Down = 2, Left = 3, Right = 4, Centre = 5 };

    // Where a press lands.
    enum class Zone {
        Outside,  // not on the pad's rectangle
        Centre,   // the centre button
        Ring,     // one of the four directions (see direction())
        DeadBand, // on the rectangle but neither centre nor ring
    };

    struct Hit
    {
        Zone zone = Zone::Outside;
        State direction = None; // only for Zone::Ring
    };

    // The pad of the camera window: rectangle (515, 70)-(755, 311), centre
    // (635, 190), drawn for a 240-pixel-wide design.
    PanTiltPad();

    Hit hitAt(QPoint point) const;

    QRect rect() const { return m_rect; }
    QPoint centre() const { return m_centre; }
    float scale() const { return m_scale; }
    int centreRadius() const { return m_centreRadius; }
    int ringInnerRadius() const { return m_ringInner; }
    int ringOuterRadius() const { return m_ringOuter; }

    // The direction of a point in the ring, relative to the centre. Points on
    // a diagonal go to the vertical direction, except the up-left diagonal,
    // which counts as down (dy >= dx is tested first).
    static State direction(int dx, int dy);

private:
    QRect m_rect;
    QPoint m_centre;
    float m_scale;
    int m_centreRadius;
    int m_ringInner;
    int m_ringOuter;
};

} // namespace home::video
