/*
 * Reads and patches single fields of wire-form records straight from their bytes, so no decoded
 * copy can fall out of step with the table. The setters change the caller's record in place. The
 * device id tests share one numbering, category × 1000 + number, and isTimerId builds on
 * isDeviceId. The two House methods compute their answers from the tables on every call.
 */
#include "House.h"

#include "ByteIO.h"

namespace homesim {

using namespace proto;

namespace zonefield {
QString name(const QByteArray &record) { return ByteReader(record).text(zone::Name, zone::NameWidth); }
int zoneClass(const QByteArray &record) { return ByteReader(record).int32(zone::Class); }
bool armed(const QByteArray &record) { return ByteReader(record).byte(zone::Armed) != 0; }
void setArmed(QByteArray &record, bool armed)
{
    if (record.size() > zone::Armed)
        record[zone::Armed] = armed ? 1 : 0;
}
QString camera(const QByteArray &record) { return ByteReader(record).text(zone::Camera, zone::CameraWidth); }
qint32 code(const QByteArray &record) { return ByteReader(record).int32(zone::Code); }
void setCode(QByteArray &record, qint32 code)
{
    // The old bytes must go in before the code, or they would overwrite it again.
    ByteWriter writer(int(record.size()));
    writer.bytes(0, record).int32(zone::Code, code);
    record = writer.take();
}
} // namespace zonefield

namespace devicefield {
QString name(const QByteArray &record) { return ByteReader(record).text(device::Name, device::NameWidth); }
int room(const QByteArray &record)
{
    bool ok = false;
    const int id = ByteReader(record).text(device::Room, device::RoomWidth).toInt(&ok);
    return ok ? id : -1;
}
int kind(const QByteArray &record) { return ByteReader(record).int32(device::Kind); }
} // namespace devicefield

bool isZoneId(int id)
{
    return (id >= 0 && id < zone::Count) || (id >= zone::FirstRemoteButton && id <= zone::LastRemoteButton);
}

bool isDeviceId(int id)
{
    // Key 1023 splits into category 1, number 23. Without the id >= 0 test, -5 would give category
    // 0, number -5 and pass.
    const int category = id / 1000, number = id % 1000;
    return id >= 0 && category <= device::Appliances && number < device::NumbersPerCategory;
}

bool isHouseDeviceId(int id)
{
    return id >= 0 && id / device::KeysPerCategory <= device::Appliances;
}

bool isTimerId(int id)
{
    return isDeviceId(id) || id == 3000 || id == 3001 || (id >= 4000 && id <= 4000 + MaxSceneId);
}

int House::administratorCount(const QString &except) const
{
    int count = 0;
    for (const User &u : users)
        if (u.name != except && u.level > 0)
            ++count;
    return count;
}

QByteArray House::armedMap() const
{
    // Remote buttons share the zone table, but their ids lie far beyond this map and are left out.
    QByteArray map(ZoneMapZones, '\0');
    for (auto it = zones.records.cbegin(); it != zones.records.cend(); ++it)
        if (it.key() < zone::Count)
            map[it.key()] = zonefield::armed(it.value()) ? 1 : 0;
    return map;
}

} // namespace homesim
