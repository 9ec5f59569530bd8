#include "DeviceBoard.h"

#include "House.h"

namespace homesim {

using namespace proto;

QString DeviceBoard::apply(int id, const QByteArray &record, int action)
{
    const int category = id / 1000;
    const bool dimmable = category == device::Lights && devicefield::kind(record) == 1;
    int &level = m_levels[id];
    switch (action) {
    case command::On:
        level = dimmable ? m_lastDimLevel.value(id, 100) : 100;
        break;
    case command::Off:
        level = 0;
        break;
    case command::Stop:
        if (category != device::Curtains)
            return {};
        level = Stopped;
        break;
    case command::Brighter:
    case command::Darker:
        if (!dimmable)
            return {};
        level = qBound(0, qMax(level, 0) + (action == command::Brighter ? 10 : -10), 100);
        break;
    default:
        if (action < command::DimFirst || action > command::DimLast || !dimmable)
            return {};
        level = action - 100;
        break;
    }
    if (dimmable && level > 0)
        m_lastDimLevel[id] = level;
    return describe(id);
}

void DeviceBoard::switchTo(int id, bool on)
{
    m_levels[id] = on ? 100 : 0;
}

QString DeviceBoard::describe(int id) const
{
    const int level = m_levels.value(id, 0);
    if (id / 1000 == device::Curtains)
        return level == Stopped ? QStringLiteral("stopped")
                                : level > 0 ? QStringLiteral("open") : QStringLiteral("closed");
    if (level <= 0)
        return QStringLiteral("off");
    if (level >= 100)
        return QStringLiteral("on");
    return QStringLiteral("on at %1%").arg(level);
}

} // namespace homesim
