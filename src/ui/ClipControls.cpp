/*
 * Paints a clip's control strip and turns mouse events into two signals, without touching playback
 * itself. The setters store a value and ask for a repaint. The geometry functions work out the
 * layout afresh on each call from the widget's size, the font, the duration, the note and the
 * recording flag, so painting and hit testing agree on where things lie. A press on the slider
 * opens a drag held in m_dragTo, which takes the place of the stored position until the release
 * clears it and emits seekRequested.
 */
#include "ClipControls.h"

#include "Palette.h"

#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>

namespace home::ui {

namespace {

constexpr int kMargin = 6;
constexpr int kGap = 10;
constexpr int kTrackHeight = 6;
constexpr int kKnobRadius = 8;
// The alarm's place and the recording dot, in the alert red of the alarm
// window's art.
const QColor kAlarmRed{0xe5, 0x39, 0x35};

} // namespace

ClipControls::ClipControls(QWidget *parent)
    : QWidget(parent)
{
    // Qt no longer clears the background before painting, so paintEvent must cover the whole strip
    // itself; its first fillRect does that.
    setAttribute(Qt::WA_OpaquePaintEvent);
    QFont small = font();
    small.setPixelSize(13);
    setFont(small);
}

void ClipControls::setPlaying(bool playing)
{
    if (playing != m_playing) {
        m_playing = playing;
        update();
    }
}

void ClipControls::setDuration(double seconds)
{
    // Negative values become 0, and so does NaN, because std::max keeps its first argument when
    // the comparison is false. At 0 no drag can start and no alarm mark is drawn.
    m_duration = std::max(0.0, seconds);
    update();
}

void ClipControls::setPosition(double seconds)
{
    // Not capped at the duration here, so a position that arrives before its duration is not lost;
    // shownPosition() caps it on reading.
    m_position = std::max(0.0, seconds);
    update();
}

void ClipControls::setAlarmMark(std::optional<double> seconds)
{
    m_alarmMark = seconds;
    update();
}

void ClipControls::setRecording(bool recording)
{
    if (recording != m_recording) {
        m_recording = recording;
        update();
    }
}

void ClipControls::setNote(const QString &note)
{
    m_note = note;
    update();
}

double ClipControls::shownPosition() const
{
    return std::min(m_dragTo.value_or(m_position), m_duration);
}

QString ClipControls::clockText(double seconds)
{
    // Fractions are cut off, not rounded: 67.9 gives "1:07" and 3661 gives "1:01:01". NaN and
    // infinity read as 0, since converting them to an integer would be undefined.
    const qint64 whole = std::isfinite(seconds) && seconds > 0 ? qint64(std::floor(seconds)) : 0;
    const qint64 hours = whole / 3600;
    const qint64 minutes = whole / 60 % 60;
    const qint64 rest = whole % 60;
    if (hours > 0)
        return QStringLiteral("%1:%2:%3").arg(hours).arg(minutes, 2, 10, QLatin1Char('0')).arg(rest, 2, 10, QLatin1Char('0'));
    return QStringLiteral("%1:%2").arg(minutes).arg(rest, 2, 10, QLatin1Char('0'));
}

QPixmap ClipControls::clipMark(int side)
{
    QPixmap mark(side, side);
    mark.fill(Qt::transparent);
    QPainter p(&mark);
    p.setRenderHint(QPainter::Antialiasing);
    // The half-pixel inset keeps the one-pixel outline, which is centred on its path, inside the
    // pixmap.
    const QRectF plate = QRectF(0, 0, side, side).adjusted(0.5, 0.5, -0.5, -0.5);
    p.setPen(QPen(palette::kPlateBorder, 1));
    p.setBrush(palette::kPlate);
    p.drawRoundedRect(plate, side / 5.0, side / 5.0);
    const QPointF c = plate.center();
    // For a side of 20 the centre is 10 and s is 5, so the triangle runs from 6.5 to 15.5 across
    // and from 5 to 15 down.
    const qreal s = side / 4.0;
    QPainterPath triangle;
    triangle.moveTo(c.x() - s * 0.7, c.y() - s);
    triangle.lineTo(c.x() + s * 1.1, c.y());
    triangle.lineTo(c.x() - s * 0.7, c.y() + s);
    triangle.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(palette::kAccent);
    p.drawPath(triangle);
    return mark;
}

QString ClipControls::timeText() const
{
    if (!m_note.isEmpty())
        return m_note;
    return clockText(shownPosition()) + QStringLiteral(" / ") + clockText(m_duration);
}

int ClipControls::timeWidth() const
{
    const QFontMetrics metrics(font());
    // Room for the longest time of the clip, so the track does not move as
    // the digits change; a note takes what it needs.
    const QString widest = clockText(m_duration).replace(QRegularExpression(QStringLiteral("[0-9]")), QStringLiteral("0"));
    const int clock = metrics.horizontalAdvance(widest + QStringLiteral(" / ") + widest);
    const int note = m_note.isEmpty() ? 0 : metrics.horizontalAdvance(m_note);
    const int dot = m_recording ? 12 : 0;
    // A little room to spare: text drawn right up to its box's edge is cut.
    constexpr int spare = 6;
    // At most half the strip, so that a long note still leaves the track some room; paintEvent
    // elides what does not fit.
    return std::min(width() / 2, std::max(clock, note) + dot + spare);
}

QRect ClipControls::buttonRect() const
{
    const int side = height() - 2 * 3;
    return QRect(kMargin, 3, side, side);
}

QRect ClipControls::timeRect() const
{
    const int w = timeWidth();
    return QRect(width() - kMargin - w, 0, w, height());
}

QRect ClipControls::trackRect() const
{
    // QRect::right() is the last pixel inside, hence the + 1. The knob's radius is kept free at
    // both ends so that the knob does not run into the button or the time. In a strip 40 high the
    // button covers 6 to 39 and the track starts at 58.
    const int left = buttonRect().right() + 1 + kGap + kKnobRadius;
    const int right = timeRect().left() - kGap - kKnobRadius;
    // In a very narrow strip the track still gets a width of 1, because secondsAt() divides by it.
    return QRect(left, (height() - kTrackHeight) / 2, std::max(1, right - left), kTrackHeight);
}

int ClipControls::xOf(double seconds) const
{
    const QRect track = trackRect();
    if (m_duration <= 0)
        return track.left();
    // On a track that starts at 58 and is 200 wide, second 10 of 40 is a share of 0.25 and lies at
    // 108; secondsAt(108) gives 10 back.
    const double share = std::clamp(seconds / m_duration, 0.0, 1.0);
    return track.left() + int(std::lround(share * track.width()));
}

double ClipControls::secondsAt(int x) const
{
    const QRect track = trackRect();
    // A finger that slides past either end of the track holds the first or last moment of the
    // clip.
    const double share = std::clamp(double(x - track.left()) / track.width(), 0.0, 1.0);
    return share * m_duration;
}

void ClipControls::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), palette::kPanel);
    p.setPen(palette::kPanelBorder);
    p.drawLine(0, 0, width(), 0);
    p.setRenderHint(QPainter::Antialiasing);

    // The button: a plate with a triangle to play or two bars to pause.
    const QRectF button = QRectF(buttonRect()).adjusted(0.5, 0.5, -0.5, -0.5);
    p.setPen(QPen(palette::kPlateBorder, 1));
    p.setBrush(palette::kPlate);
    p.drawEllipse(button);
    p.setPen(Qt::NoPen);
    p.setBrush(palette::kInk);
    const QPointF c = button.center();
    const qreal s = button.width() / 4.5;
    if (m_playing) {
        p.drawRoundedRect(QRectF(c.x() - s * 0.85, c.y() - s, s * 0.6, 2 * s), 1, 1);
        p.drawRoundedRect(QRectF(c.x() + s * 0.25, c.y() - s, s * 0.6, 2 * s), 1, 1);
    } else {
        QPainterPath triangle;
        triangle.moveTo(c.x() - s * 0.7, c.y() - s);
        triangle.lineTo(c.x() + s * 1.1, c.y());
        triangle.lineTo(c.x() - s * 0.7, c.y() + s);
        triangle.closeSubpath();
        p.drawPath(triangle);
    }

    // The track, the part played, the alarm's place and the knob.
    const QRect track = trackRect();
    p.setBrush(palette::kSliderGroove);
    p.drawRoundedRect(track, kTrackHeight / 2.0, kTrackHeight / 2.0);
    const int knobX = xOf(shownPosition());
    p.setBrush(palette::kSliderFill);
    p.drawRoundedRect(QRect(track.left(), track.top(), knobX - track.left(), track.height()), kTrackHeight / 2.0,
                      kTrackHeight / 2.0);
    // Painted over the played part but under the knob. Without a duration xOf() would put the mark
    // at the left end whatever its time, so it is left out.
    if (m_alarmMark && m_duration > 0) {
        const int x = xOf(*m_alarmMark);
        p.setBrush(kAlarmRed);
        p.drawRect(QRectF(x - 1.5, track.top() - 7, 3, track.height() + 14));
        QPainterPath flag;
        flag.moveTo(x - 5, track.top() - 11);
        flag.lineTo(x + 5, track.top() - 11);
        flag.lineTo(x, track.top() - 5);
        flag.closeSubpath();
        p.drawPath(flag);
    }
    QRadialGradient knob(QPointF(knobX - 3, height() / 2.0 - 3), kKnobRadius * 1.6);
    knob.setColorAt(0, palette::kSliderKnobLight);
    knob.setColorAt(1, palette::kSliderKnob);
    p.setBrush(knob);
    p.drawEllipse(QPointF(knobX, height() / 2.0), kKnobRadius, kKnobRadius);

    // The time, after a red dot while the clip is still being recorded.
    QRect time = timeRect();
    if (m_recording && m_note.isEmpty()) {
        p.setBrush(kAlarmRed);
        p.drawEllipse(QPointF(time.left() + 4, height() / 2.0), 4, 4);
        // These are the 12 pixels timeWidth() added for the dot, so the text keeps its full room.
        time.setLeft(time.left() + 12);
    }
    p.setPen(m_note.isEmpty() ? palette::kInkSoft : palette::kInk);
    p.drawText(time, Qt::AlignRight | Qt::AlignVCenter,
               QFontMetrics(font()).elidedText(timeText(), Qt::ElideRight, time.width()));
}

void ClipControls::mousePressEvent(QMouseEvent *event)
{
    const QPoint at = event->position().toPoint();
    if (buttonRect().contains(at)) {
        emit playPauseClicked();
        return;
    }
    // The track is only 6 pixels high, so the press may land anywhere above or below it, and a
    // knob's radius beyond its ends, where the knob can stick out.
    const QRect reach = trackRect().adjusted(-kKnobRadius, -height(), kKnobRadius, height());
    if (m_duration > 0 && reach.contains(at)) {
        m_dragTo = secondsAt(at.x());
        update();
    }
}

void ClipControls::mouseMoveEvent(QMouseEvent *event)
{
    if (m_dragTo) {
        m_dragTo = secondsAt(event->position().toPoint().x());
        update();
    }
}

void ClipControls::mouseReleaseEvent(QMouseEvent *event)
{
    if (!m_dragTo)
        return;
    const double to = secondsAt(event->position().toPoint().x());
    // The drag ends before the signal goes out, so a slot that sets or reads the position already
    // deals with the stored one and not the finger's.
    m_dragTo.reset();
    update();
    emit seekRequested(to);
}

} // namespace home::ui
