#pragma once
// What the bridge knows of the house beyond the server's tables. The server
// reports no state of its lights, curtains and appliances: theirs is the
// last command the bridge sent (or a scene it started). The rest it saw in
// the server's news: which zones are in alarm, their last snapshots, the
// notice line, the newest event-log entry, the music player; and which
// arming commands still wait for the server's answer.
#include <QByteArray>
#include <QString>

#include <map>
#include <optional>

namespace home::bridge {

class ObservedStates
{
public:
    enum class Switch { On, Off, Stopped };
    struct DeviceState
    {
        Switch last = Switch::Off;
        std::optional<int> level; // a dimmed light's level, 1 to 100
    };

    // ---- lights, curtains and appliances ------------------------------------------------
    // Nothing until a command for the device was sent.
    std::optional<DeviceState> device(int deviceKey) const;
    // On keeps the level a light was dimmed to.
    void setSwitched(int deviceKey, bool on);
    void setDimmed(int deviceKey, int level);
    void setStopped(int deviceKey);
    void forgetDevice(int deviceKey);
    template<typename Keep>
    void keepDevicesWhere(Keep keep)
    {
        std::erase_if(m_devices, [&](const auto &entry) { return !keep(entry.first); });
    }

    // ---- alarms -------------------------------------------------------------------------
    void raiseAlarm(int zone, const QString &time);
    // One zone's alarm is over, or every alarm (kAllZones).
    void endAlarm(int zone);
    bool inAlarm(int zone) const { return m_alarms.count(zone) != 0; }
    const std::map<int, QString> &alarms() const { return m_alarms; }

    // The last snapshot of a zone's alarm, as the server sent it (JPEG).
    void setSnapshot(int zone, const QByteArray &jpeg) { m_snapshots[zone] = jpeg; }
    const QByteArray *snapshot(int zone) const;
    void forgetSnapshot(int zone) { m_snapshots.erase(zone); }

    // ---- arming commands sent and not answered yet ---------------------------------------
    void setPending(int group, bool pending);
    bool isPending(int group) const;

    // ---- what the server tells besides -------------------------------------------------
    QString notice;        // the last notice-line text
    QString lastLogEntry;  // the newest event-log entry, as one line
    std::optional<int> volume;
    QString track;         // the track the player reported last
    int playlist = 0;      // the play list it reported last

private:
    std::map<int, DeviceState> m_devices;
    std::map<int, QString> m_alarms;
    std::map<int, QByteArray> m_snapshots;
    bool m_pending[2] = {false, false};
};

} // namespace home::bridge
