#pragma once
// Collects the camera client's trace lines for the life of the object, so a
// test can look at what would have gone to the standard output.
#include "CameraTrace.h"

#include <QByteArray>
#include <QList>

class TraceCapture
{
public:
    TraceCapture()
    {
        m_previous = lcipc::SetTraceSink([this](const QByteArray &line) { m_lines.append(line); });
    }
    ~TraceCapture() { lcipc::SetTraceSink(std::move(m_previous)); }
    TraceCapture(const TraceCapture &) = delete;
    TraceCapture &operator=(const TraceCapture &) = delete;

    const QList<QByteArray> &Lines() const { return m_lines; }
    int Count(const QByteArray &needle) const
    {
        int n = 0;
        for (const QByteArray &line : m_lines)
            n += line.contains(needle) ? 1 : 0;
        return n;
    }
    void Clear() { m_lines.clear(); }

private:
    QList<QByteArray> m_lines;
    lcipc::TraceSink m_previous;
};
