#include "PreRollRing.h"

#include <utility>

namespace home::clips {

namespace {

constexpr double kClockRate = 90000.0;

// Ticks from `from` to `to` on the 32-bit RTP clock, across its wrap.
std::uint32_t ticksBetween(const AccessUnit &from, const AccessUnit &to)
{
    return to.rtpTimestamp - from.rtpTimestamp;
}

} // namespace

PreRollRing::PreRollRing(int seconds, qint64 maxBytes) : m_seconds(seconds < 0 ? 0 : seconds), m_maxBytes(maxBytes) {}

void PreRollRing::push(AccessUnit unit)
{
    if (m_units.empty() && !unit.keyFrame)
        return;
    m_bytes += unit.bytes.size();
    m_units.push_back(std::move(unit));
    dropOldGroups();
}

double PreRollRing::seconds() const
{
    if (m_units.size() < 2)
        return 0;
    return ticksBetween(m_units.front(), m_units.back()) / kClockRate;
}

void PreRollRing::clear()
{
    m_units.clear();
    m_bytes = 0;
}

void PreRollRing::dropOldGroups()
{
    const std::uint64_t wanted = std::uint64_t(m_seconds) * 90000u;
    for (;;) {
        std::size_t next = 1; // where the second group begins
        while (next < m_units.size() && !m_units[next].keyFrame)
            ++next;
        const bool overCap = m_bytes > m_maxBytes;
        if (next >= m_units.size()) {
            // One group only: over the cap it cannot be cut where a clip may
            // begin, so it goes whole.
            if (overCap)
                clear();
            return;
        }
        const bool restCovers = ticksBetween(m_units[next], m_units.back()) >= wanted;
        if (!overCap && !restCovers)
            return;
        for (std::size_t i = 0; i < next; ++i) {
            m_bytes -= m_units.front().bytes.size();
            m_units.pop_front();
        }
    }
}

} // namespace home::clips
