#pragma once
// The simulated state of every light, curtain and appliance: what the
// transceivers would have switched. Lights hold a level 0..100 (0 off),
// curtains open/closed/stopped, appliances on/off.
#include <QByteArray>
#include <QMap>
#include <QString>

namespace homesim {

class DeviceBoard
{
public:
    // Applies a DeviceCommand action to the device `id` whose record is given;
    // returns a short description of the new state, empty when the action
    // means nothing for this device.
    QString apply(int id, const QByteArray &record, int action);
    void switchTo(int id, bool on);
    // Remembers the remote-control key `key` pressed for device `id`.
    void pressKey(int id, int key) { m_lastKey[id] = key; }
    void forget(int id)
    {
        m_levels.remove(id);
        m_lastKey.remove(id);
    }

    int level(int id) const { return m_levels.value(id, 0); }
    QString describe(int id) const;

private:
    static constexpr int Stopped = -1; // a curtain halted between open and closed
    QMap<int, int> m_levels;
    QMap<int, int> m_lastDimLevel; // a dimmed light comes back on at its last level
    QMap<int, int> m_lastKey;      // the last remote key pressed, by device
};

} // namespace homesim
