#pragma once
// The last seconds of a camera's stream, kept so that an alarm's clip can
// begin before the alarm. The ring always begins on a key frame: whole
// groups of pictures are dropped from the front as long as what is left
// still covers the wanted seconds; units before the first key frame are
// never kept. A byte cap bounds the memory a camera with a huge stream or
// no key frames can take.
#include "AccessUnit.h"

#include <deque>

namespace home::clips {

class PreRollRing
{
public:
    PreRollRing(int seconds, qint64 maxBytes);

    void push(AccessUnit unit);
    // The kept units, oldest first (begins with a key frame or is empty).
    const std::deque<AccessUnit> &units() const { return m_units; }
    qint64 bytes() const { return m_bytes; }
    // Seconds between the first and the last kept unit (90 kHz clock,
    // across a wrap of the 32-bit timestamp).
    double seconds() const;
    void clear();

private:
    void dropOldGroups();

    int m_seconds;
    qint64 m_maxBytes;
    std::deque<AccessUnit> m_units;
    qint64 m_bytes = 0;
};

} // namespace home::clips
