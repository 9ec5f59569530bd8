/*
 * Turns parsed soak samples into an in-memory image. drawSoakChart finds the latest sample time of
 * all programs, so that the panels share one time axis, and hands each panel a label and a
 * function that picks its value from a sample. drawPanel scans the samples for its own value
 * range, rounds that range to whole grid steps, then paints grid, tick labels, legend and curves.
 * Legend and curves both follow the key order of the series' map, which is what keeps their
 * colours matched.
 */
#include "SoakChart.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <functional>

namespace {

struct Panel {
    QString label;
    std::function<double(const SoakSample &)> value;
};

// A round step for about `wanted` ticks over `span`: 1, 2 or 5 times a power of ten.
double niceStep(double span, int wanted)
{
    // A logarithm needs a positive argument, so an empty span gets step 1.
    if (span <= 0)
        return 1;
    // The step never falls below raw: span 12 with 5 wanted gives raw 2.4 and step 5, while span
    // 37 gives raw 7.4, which passes 1, 2 and 5 and ends at 10.
    const double raw = span / wanted;
    const double power = std::pow(10.0, std::floor(std::log10(raw)));
    for (double m : {1.0, 2.0, 5.0})
        if (m * power >= raw)
            return m * power;
    return 10 * power;
}

QString tickText(double v, double step)
{
    // Just enough decimals to tell neighbouring ticks apart: step 0.5 gives one, 0.02 gives two, 1
    // and above none.
    return QString::number(v, 'f', step < 1 ? int(std::ceil(-std::log10(step))) : 0);
}

const QColor kColours[] = {QColor(0x1f, 0x77, 0xb4), QColor(0xd6, 0x27, 0x28), QColor(0x2c, 0xa0, 0x2c),
                           QColor(0x94, 0x67, 0xbd)};

void drawPanel(QPainter &p, const QRect &frame, const Panel &panel, const SoakSeries &series, double maxMinutes)
{
    // The margins hold the tick labels on the left, title and legend above, times and "minutes"
    // below.
    const QRect plot = frame.adjusted(80, 30, -20, -40);
    double lo = 0, hi = 0;
    // The first sample seeds both limits; otherwise the initial 0 would always count as the lowest
    // value.
    bool first = true;
    for (const auto &samples : series.byProgram)
        for (const SoakSample &s : samples) {
            const double v = panel.value(s);
            lo = first ? v : std::min(lo, v);
            hi = first ? v : std::max(hi, v);
            first = false;
        }
    // Counts and memory read best from zero unless they sit far above it.
    if (lo > 0 && lo < hi * 0.5)
        lo = 0;
    // A flat series would make toPoint divide by zero. A constant 12 becomes the range 11 to 13;
    // no samples, or only zeros, become 0 to 1.
    if (hi - lo < 1e-9) {
        hi += 1;
        lo = std::max(0.0, lo - 1);
    }
    const double yStep = niceStep(hi - lo, 5);
    // Widens the range to whole steps, so grid lines fall on both edges: 0 to 37 with step 10
    // becomes 0 to 40.
    lo = std::floor(lo / yStep) * yStep;
    hi = std::ceil(hi / yStep) * yStep;
    // Samples all taken at second 0 would otherwise make the time axis zero wide.
    const double xMax = maxMinutes > 0 ? maxMinutes : 1;
    const double xStep = niceStep(xMax, 10);

    // Pixel rows grow downwards, so larger values are subtracted from the bottom edge.
    const auto toPoint = [&](double minutes, double v) {
        return QPointF(plot.left() + plot.width() * minutes / xMax,
                       plot.bottom() - plot.height() * (v - lo) / (hi - lo));
    };

    p.setPen(Qt::black);
    QFont bold = p.font();
    bold.setBold(true);
    p.save();
    p.setFont(bold);
    p.drawText(QRect(frame.left() + 10, frame.top() + 4, frame.width() - 20, 22), Qt::AlignLeft | Qt::AlignVCenter,
               panel.label);
    p.restore();

    p.setPen(QPen(QColor(225, 225, 225), 1));
    // The half step of slack keeps the top line when repeated addition drifts slightly past hi.
    for (double y = lo; y <= hi + yStep / 2; y += yStep)
        p.drawLine(toPoint(0, y), toPoint(xMax, y));
    for (double x = 0; x <= xMax + xStep / 2; x += xStep)
        p.drawLine(toPoint(x, lo), toPoint(x, hi));
    p.setPen(Qt::black);
    for (double y = lo; y <= hi + yStep / 2; y += yStep) {
        const QPointF at = toPoint(0, y);
        p.drawText(QRectF(frame.left(), at.y() - 9, 72, 18), Qt::AlignRight | Qt::AlignVCenter, tickText(y, yStep));
    }
    for (double x = 0; x <= xMax + xStep / 2; x += xStep) {
        const QPointF at = toPoint(x, lo);
        p.drawText(QRectF(at.x() - 30, at.y() + 4, 60, 16), Qt::AlignHCenter | Qt::AlignTop, tickText(x, xStep));
    }
    p.drawText(QRect(plot.left(), plot.bottom() + 20, plot.width(), 18), Qt::AlignHCenter, QStringLiteral("minutes"));
    p.drawRect(plot);

    int colour = 0;
    int legendX = plot.right() - 10;
    const QStringList names = series.byProgram.keys();
    // Placed from the right edge leftwards, hence the backward loop: the names still read in key
    // order.
    for (int i = names.size() - 1; i >= 0; --i) {
        const QColor c = kColours[(i) % 4];
        const int textWidth = p.fontMetrics().horizontalAdvance(names.at(i));
        // 34 is 20 for the colour stroke, 6 before the name and 8 between entries.
        legendX -= textWidth + 34;
        p.setPen(QPen(c, 3));
        p.drawLine(legendX, frame.top() + 15, legendX + 20, frame.top() + 15);
        p.setPen(Qt::black);
        p.drawText(legendX + 26, frame.top() + 20, names.at(i));
    }
    p.save();
    p.setClipRect(plot.adjusted(-1, -1, 1, 1));
    p.setRenderHint(QPainter::Antialiasing);
    for (auto it = series.byProgram.cbegin(); it != series.byProgram.cend(); ++it, ++colour) {
        QPainterPath path;
        bool started = false;
        for (const SoakSample &s : it.value()) {
            const QPointF point = toPoint(s.seconds / 60.0, panel.value(s));
            if (!started)
                path.moveTo(point);
            else
                path.lineTo(point);
            started = true;
        }
        // A fifth program takes the first colour again.
        p.setPen(QPen(kColours[colour % 4], 2));
        p.drawPath(path);
    }
    p.restore();
}

} // namespace

QImage drawSoakChart(const SoakSeries &series, const QString &title, QSize size)
{
    // A new QImage has undefined pixels, so it is filled before painting.
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    double maxSeconds = 0;
    for (const auto &samples : series.byProgram)
        for (const SoakSample &s : samples)
            maxSeconds = std::max(maxSeconds, s.seconds);

    const QList<Panel> panels = {
        {QStringLiteral("Resident memory (MB)"), [](const SoakSample &s) { return s.rssKb / 1024.0; }},
        {QStringLiteral("CPU (% of one core)"), [](const SoakSample &s) { return s.cpuPercent; }},
        {QStringLiteral("Open file descriptors"), [](const SoakSample &s) { return s.fds; }},
        {QStringLiteral("Threads"), [](const SoakSample &s) { return s.threads; }},
    };
    const int titleHeight = 36;
    QFont big = p.font();
    big.setPointSizeF(big.pointSizeF() * 1.3);
    big.setBold(true);
    p.save();
    p.setFont(big);
    p.drawText(QRect(0, 0, size.width(), titleHeight), Qt::AlignCenter, title);
    p.restore();
    const int panelHeight = (size.height() - titleHeight) / int(panels.size());
    for (int i = 0; i < panels.size(); ++i)
        drawPanel(p, QRect(0, titleHeight + i * panelHeight, size.width(), panelHeight), panels.at(i), series,
                  maxSeconds / 60.0);
    return image;
}
