#pragma once
// A round direction pad painted from pictures, as the camera view and the
// infrared remotes use it: a centre key in the middle, a ring of four
// directions around it (split by the two diagonals), and dead bands between
// the centre and the ring and beyond the ring.
//
// The pad is designed at one width; its radii are given at that width and
// scaled (and truncated) to the rectangle it is drawn into. Where a press
// lands is decided by its distance from the centre alone: whether a press
// outside the rectangle counts is the window's rule.
#include <QPixmap>
#include <QPoint>
#include <QRect>

#include <map>

class QPainter;

namespace home::ui {

class RoundPad
{
public:
    enum Direction { NoDirection = 0, Up = 1, Down = 2, Left = 3, Right = 4 };

    enum class Zone {
        Centre,   // the centre key
        Ring,     // one of the four directions
        DeadBand, // between the centre and the ring, on the ring's outer edge or beyond it
    };

    struct Hit
    {
        Zone zone = Zone::DeadBand;
        Direction direction = NoDirection; // only for Zone::Ring
    };

    // Radii at the design width.
    struct Radii
    {
        int centre = 0;    // a press closer than this is the centre key
        int ringInner = 0; // the ring lies strictly between these two
        int ringOuter = 0;
    };

    RoundPad(int designWidth, Radii radii);

    // Places the pad; the centre is the rectangle's middle (integer) and the
    // scale its width over the design width.
    void setRect(const QRect &rect);

    Hit hitAt(QPoint point) const;
    // Whether `point` lies within `designRadius` (scaled) of the centre,
    // the edge included.
    bool isWithin(QPoint point, int designRadius) const;
    // A design radius at the pad's scale, truncated.
    int scaled(int designRadius) const;

    // The direction of a point in the ring, relative to the centre. Points on
    // a diagonal go to the vertical direction, except the up-left diagonal,
    // which counts as down (dy >= dx is tested first).
    static Direction direction(int dx, int dy);

    QRect rect() const { return m_rect; }
    QPoint centre() const { return m_centre; }
    float scale() const { return m_scale; }
    int centreRadius() const { return scaled(m_radii.centre); }
    int ringInnerRadius() const { return scaled(m_radii.ringInner); }
    int ringOuterRadius() const { return scaled(m_radii.ringOuter); }

    // The picture shown in `state`; a state without one draws no pad.
    void setPicture(int state, const QString &file);
    void clearPictures() { m_pictures.clear(); }
    bool hasPicture(int state) const;
    // Draws the picture of `state` scaled into the pad's rectangle.
    void paint(QPainter &painter, int state) const;

private:
    int m_designWidth;
    Radii m_radii;
    QRect m_rect;
    QPoint m_centre;
    float m_scale = 1.0f;
    std::map<int, QPixmap> m_pictures;
};

} // namespace home::ui
