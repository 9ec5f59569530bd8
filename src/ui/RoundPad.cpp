/*
 * Places a pad, sorts presses into centre, ring or dead band, and draws the picture of a state.
 * setRect stores the rectangle, centre and scale that hit tests and painting then work from, so it
 * comes before both. Presses are compared by squared distance, which needs no square root.
 */
#include "RoundPad.h"
#include "Pictures.h"

#include <QPainter>

#include <cstdlib>

namespace home::ui {

// setRect divides by the design width, so zero or less becomes 1.
RoundPad::RoundPad(int designWidth, Radii radii)
    : m_designWidth(designWidth > 0 ? designWidth : 1)
    , m_radii(radii)
{
}

void RoundPad::setRect(const QRect &rect)
{
    m_rect = rect;
    m_centre = QPoint((rect.left() + rect.right()) / 2, (rect.top() + rect.bottom()) / 2);
    // QRect::right() is left plus width minus 1, hence the added 1: left 0 and right 399 at design
    // width 200 give 2.0.
    m_scale = float(rect.right() - rect.left() + 1) / float(m_designWidth);
}

int RoundPad::scaled(int designRadius) const
{
    return int(float(designRadius) * m_scale);
}

RoundPad::Direction RoundPad::direction(int dx, int dy)
{
    const bool horizontal = std::abs(dy) < std::abs(dx);
    // y grows downward: (10, -30) passes this test and is not horizontal, so it is Up.
    if (dy < dx)
        return horizontal ? Right : Up;
    return horizontal ? Left : Down;
}

bool RoundPad::isWithin(QPoint point, int designRadius) const
{
    const qint64 dx = point.x() - m_centre.x();
    const qint64 dy = point.y() - m_centre.y();
    const qint64 r = scaled(designRadius);
    return dx * dx + dy * dy <= r * r;
}

RoundPad::Hit RoundPad::hitAt(QPoint point) const
{
    // 64-bit squares: a press far off a small pad must not wrap round.
    const qint64 dx = point.x() - m_centre.x();
    const qint64 dy = point.y() - m_centre.y();
    const qint64 d2 = dx * dx + dy * dy;
    const qint64 centre = scaled(m_radii.centre);
    const qint64 inner = scaled(m_radii.ringInner);
    const qint64 outer = scaled(m_radii.ringOuter);
    if (d2 < centre * centre)
        return {Zone::Centre, NoDirection};
    if (d2 > inner * inner && d2 < outer * outer)
        return {Zone::Ring, direction(int(dx), int(dy))};
    return {};
}

void RoundPad::setPicture(int state, const QString &file)
{
    // An unreadable file stores a null pixmap, replacing any earlier picture; hasPicture and paint
    // treat it as none.
    m_pictures[state] = readPicture(file);
}

bool RoundPad::hasPicture(int state) const
{
    const auto it = m_pictures.find(state);
    return it != m_pictures.end() && !it->second.isNull();
}

void RoundPad::paint(QPainter &painter, int state) const
{
    const auto it = m_pictures.find(state);
    if (it == m_pictures.end() || it->second.isNull())
        return;
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawPixmap(m_rect, it->second);
    painter.restore();
}

} // namespace home::ui
