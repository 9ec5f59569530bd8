/*
 * Sends arming, alarm, zone setup and code learning requests as messages over the link. Most are
 * notices, a code plus one value, while zone records, the arm map and log entries have their own
 * builders. Key fob buttons reuse the zone messages through remoteButtonZone. The mirror is read
 * only to choose between adding and changing a zone, and is never written here.
 */
#include "commands/Security.h"

#include "link/Client.h"
#include "wire/Messages.h"

#include <tuple>

namespace home {

static_assert(sizeof(wire::ZoneArmMap::armed) == std::tuple_size_v<SecurityCommands::ZoneArming>,
              "one armed byte per defence zone");

SecurityCommands::SecurityCommands(CClient &link)
    : m_link(link)
{
}

void SecurityCommands::armGroup(int group, bool arm)
{
    m_link.Send(wire::makeNotice(wire::NoticeCode::GroupArming, wire::groupArmingValue(group, arm)));
}

void SecurityCommands::armZones(const ZoneArming &states)
{
    m_link.Send(wire::makeZoneArmMap(states));
}

void SecurityCommands::disarmZone(int zoneId)
{
    m_link.Send(wire::makeNotice(wire::NoticeCode::AlarmCleared, zoneId));
}

void SecurityCommands::disarmAll()
{
    // kAllZones travels in the zone id's place, so one zone and all zones share the same notice.
    disarmZone(wire::kAllZones);
}

void SecurityCommands::loadAlarmRecords()
{
    m_link.Send(wire::makeRequest(wire::RequestCode::AlarmRecords, -1));
}

void SecurityCommands::beginSetup()
{
    m_link.Send(wire::makeNotice(wire::NoticeCode::ConfigWindow, wire::kConfigWindowOpened));
}

void SecurityCommands::endSetup()
{
    m_link.Send(wire::makeNotice(wire::NoticeCode::ConfigWindow, wire::kConfigWindowLeft));
}

void SecurityCommands::logDisarmedBy(const QString &who, const QString &what)
{
    // This only writes the log entry; the disarming itself needs its own call.
    m_link.Send(wire::makeLogRecord(who, what, wire::LogKind::Alarm));
}

void SecurityCommands::saveZone(int zoneId, const Zone &zone)
{
    // The mirror is looked up at each save and not updated here, so a new zone goes as ZoneAdd
    // until the mirror holds it.
    const wire::MessageType type =
        m_link.mirror().zones.find(zoneId) ? wire::MessageType::ZoneModify : wire::MessageType::ZoneAdd;
    m_link.Send(wire::makeZoneMessage(type, zone.wireRecord(), zoneId));
}

void SecurityCommands::deleteZone(int zoneId)
{
    m_link.Send(wire::makeZoneDelete(zoneId));
}

void SecurityCommands::learnZoneCode(int zoneId)
{
    m_link.Send(wire::makeNotice(wire::NoticeCode::LearnCode, zoneId));
}

void SecurityCommands::learnRemoteCode(int button)
{
    // Button 0 becomes zone kRemoteButtonBase, and remoteButtonOf turns the reported number back
    // into the button.
    m_link.Send(wire::makeNotice(wire::NoticeCode::LearnCode, remoteButtonZone(button)));
}

void SecurityCommands::forgetRemoteCode(int button)
{
    m_link.Send(wire::makeZoneDelete(remoteButtonZone(button)));
}

} // namespace home
