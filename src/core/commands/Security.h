#pragma once
// What the resident and the installer do to the house's security, as commands
// to the home server: arming and disarming, the defence zones' settings and
// the wireless codes of detectors and key fobs. Each builds its message and
// sends it through the link; the house changes only when the server's news
// comes back through the dispatch. Commands while the link is down are not
// sent (the link drops them).
#include "mirror/Mirror.h"

#include <QString>

#include <array>
#include <cstdint>

class CClient;

namespace home {

class SecurityCommands
{
public:
    // The armed byte of every defence zone, zone 0 first (1 armed, 0 not).
    using ZoneArming = std::array<std::uint8_t, Mirror::kDefenceZoneCount>;

    // The server keeps the key fob buttons' codes as zones of their own,
    // numbered after the defence zones; a button is numbered from 0 (the
    // first cell of the fob grid).
    static constexpr int remoteButtonZone(int button) { return kRemoteButtonBase + button; }
    // The key fob button a learned code was reported for, or -1 when it was
    // a detector's.
    static constexpr int remoteButtonOf(int learnedFor)
    {
        return learnedFor >= kRemoteButtonBase ? learnedFor - kRemoteButtonBase : -1;
    }

    explicit SecurityCommands(CClient &link);

    // ---- arming -------------------------------------------------------------------------
    // Every zone of arming group `group` (Mirror::kIndoorGroup, kOutdoorGroup)
    // armed or disarmed.
    void armGroup(int group, bool arm);
    // Each zone armed or disarmed as `states` says.
    void armZones(const ZoneArming &states);
    // The alarm of one zone cleared (the zone disarmed), or every alarm.
    void disarmZone(int zoneId);
    void disarmAll();
    // An entry of the event log: `what` was disarmed by the user `who`,
    // who signed for it.
    void logDisarmedBy(const QString &who, const QString &what);

    // ---- alarm records ------------------------------------------------------------------
    // Every alarm record the server keeps; they arrive one by one.
    void loadAlarmRecords();

    // ---- zone and key fob setup ---------------------------------------------------------
    // The installer entered or left the zone or key fob setup: the server
    // holds back alarms meanwhile and reloads its zones afterwards.
    void beginSetup();
    void endSetup();
    // The zone as the editor holds it: added when the mirror does not know
    // the zone yet, changed otherwise.
    void saveZone(int zoneId, const Zone &zone);
    void deleteZone(int zoneId);
    // The server listens for the next wireless code and reports it for the
    // zone's detector, or for key fob button `button`.
    void learnZoneCode(int zoneId);
    void learnRemoteCode(int button);
    // The learned code of key fob button `button` forgotten.
    void forgetRemoteCode(int button);

private:
    CClient &m_link;
};

} // namespace home
