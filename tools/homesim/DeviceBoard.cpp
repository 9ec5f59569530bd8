/*
 * Keeps one level per device id and turns switching actions into new levels and short state texts.
 * The thousands of an id give its category, and a light also needs kind 1 in its record to be
 * dimmable. apply() changes the level and then lets describe() word it, so both share one reading
 * of the numbers: 0 is off or closed, 100 fully on, and Stopped a halted curtain.
 */
#include "DeviceBoard.h"

#include "House.h"

#include <iterator>

namespace homesim {

using namespace proto;

QString DeviceBoard::apply(int id, const QByteArray &record, int action)
{
    const int category = id / 1000;
    const bool dimmable = category == device::Lights && devicefield::kind(record) == 1;
    // Creates a missing entry with level 0, which reads the same as no entry, so an action refused
    // below leaves the described state as it was.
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
        // 95 made brighter stops at 100, and 5 made darker ends at 0, which is off.
        level = qBound(0, qMax(level, 0) + (action == command::Brighter ? 10 : -10), 100);
        break;
    default:
        if (action < command::DimFirst || action > command::DimLast || !dimmable)
            return {};
        level = action - 100;
        break;
    }
    // Level 0 is not remembered: dimmed to 40, switched off and on again, the light returns to 40.
    if (dimmable && level > 0)
        m_lastDimLevel[id] = level;
    return describe(id);
}

// Sets the level without a record, so the remembered dim level stays untouched.
void DeviceBoard::switchTo(int id, bool on)
{
    m_levels[id] = on ? 100 : 0;
}

namespace {

QString remoteKeyName(int key)
{
    static const char *const names[] = {"none", "up", "down", "left", "right", "centre"};
    if (key >= 0 && key < int(std::size(names)))
        return QLatin1String(names[key]);
    return QStringLiteral("button %1").arg(key);
}

} // namespace

QString DeviceBoard::describe(int id) const
{
    const int level = m_levels.value(id, 0);
    QString state;
    // Stopped is tested first; being negative, it would otherwise read as closed.
    if (id / 1000 == device::Curtains)
        state = level == Stopped ? QStringLiteral("stopped")
                                 : level > 0 ? QStringLiteral("open") : QStringLiteral("closed");
    else if (level <= 0)
        state = QStringLiteral("off");
    else if (level >= 100)
        state = QStringLiteral("on");
    else
        state = QStringLiteral("on at %1%").arg(level);
    const auto key = m_lastKey.constFind(id);
    if (key != m_lastKey.cend())
        state += QStringLiteral(", remote key %1 (%2)").arg(*key).arg(remoteKeyName(*key));
    return state;
}

} // namespace homesim
