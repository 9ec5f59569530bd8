/*
 * Draws a horizontal slider and maps the mouse to a value from 0 to 100. Pressing and dragging
 * change the value and repaint, while posChanged is sent only at release. The mapping uses the
 * track length that the first paint stores.
 */
#include "MySpliter.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

MySpliter::MySpliter(QWidget *parent)
    : QWidget(parent)
{
}

int MySpliter::trackLength() const
{
    // Before the first paint the length the paint would fix is used, so an
    // early press maps the same way instead of dividing by zero.
    return m_trackLength > 0 ? m_trackLength : width() - 8 * Unit;
}

void MySpliter::paintEvent(QPaintEvent *)
{
    constexpr int u = Unit;
    const int w = width();
    const int middle = (height() - 1) / 2;
    if (m_trackLength == 0)
        m_trackLength = w - 8 * u;

    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);

    const QColor barColor(100, 250, 100);
    painter.setPen(barColor);
    painter.setBrush(barColor);
    painter.drawEllipse(QRect(0, middle - u, 2 * u, 2 * u));
    painter.drawRect(QRect(u, middle - u, w - 2 * u, 2 * u));
    painter.drawEllipse(QRect(w - 2 * u, middle - u, 2 * u, 2 * u));

    const QColor handleColor(200, 100, 100);
    painter.setPen(handleColor);
    painter.setBrush(handleColor);
    // The handle is 8 units wide, so its left edge travels from 0 to the width less 8 units; value
    // 50 puts it halfway.
    const int handleLeft = static_cast<int>(std::trunc((w - 8.0 * u) / 100.0 * m_value));
    painter.drawEllipse(QRect(handleLeft, middle - 4 * u, 8 * u, 8 * u));
}

void MySpliter::followMouse(double x)
{
    const int length = trackLength();
    // Taking off 4 units, half the handle, centres it under the mouse: on a track of 200, 50
    // pixels past that offset gives 25.
    double mapped = length > 0 ? std::trunc((x - 4 * Unit) / length * 100.0) : 0.0;
    // clamp would pass NaN through, and converting that to int is undefined.
    if (!std::isfinite(mapped))
        mapped = 0.0;
    const int value = static_cast<int>(std::clamp(mapped, 0.0, 100.0));
    if (value != m_value) {
        m_value = value;
        update();
    }
}

void MySpliter::mousePressEvent(QMouseEvent *event)
{
    followMouse(event->position().x());
}

void MySpliter::mouseMoveEvent(QMouseEvent *event)
{
    followMouse(event->position().x());
}

void MySpliter::mouseReleaseEvent(QMouseEvent *)
{
    // Sent even when the click left the value unchanged.
    emit posChanged(m_value);
}
