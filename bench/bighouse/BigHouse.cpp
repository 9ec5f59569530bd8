/*
 * Builds the JSON description of a house from a HouseSize by plain arithmetic on running indexes,
 * so the same size gives the same bytes on every run. houseJson calls one helper per section; the
 * helpers share no state and agree only through numbers, such as device ids of category * 1000 +
 * number and the addresses from cameraKey. The benchmark waits until the client's tables reach the
 * counts in HouseSize, so a section with fewer entries than its count would stall it until the
 * timeout.
 */
#include "BigHouse.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>

namespace bighouse {

namespace {

// Scene and linkage state strings hold one character per device number
// 0..126, so the scenes switch devices among those.
constexpr int kStateNumbers = 127;
// The scenes' zone states hold one character per zone 0..62.
constexpr int kZoneStateNumbers = 63;

QJsonObject user(const char *name, const char *password, int level, bool enabled = true)
{
    return QJsonObject{{QStringLiteral("name"), QLatin1String(name)},
                       {QStringLiteral("password"), QLatin1String(password)},
                       {QStringLiteral("level"), level},
                       {QStringLiteral("enabled"), enabled},
                       {QStringLiteral("created"), QStringLiteral("2014-06-01 09:00:00")}};
}

// The last octet runs from 1 to 250 before the third moves on, which keeps addresses distinct: n =
// 249 ends in 1.250, n = 250 in 2.1. Equal numbers mean the same camera, so room 4, zone 8 and
// terminal 4 share number 1.
QString cameraKey(int n)
{
    return QStringLiteral("127.0.%1.%2").arg(1 + n / 250).arg(1 + n % 250);
}

QJsonArray rooms(const HouseSize &size)
{
    QJsonArray list;
    for (int id = 0; id < size.rooms; ++id) {
        QJsonObject room{{QStringLiteral("id"), id}, {QStringLiteral("name"), QStringLiteral("Room %1").arg(id)}};
        if (id % 4 == 0)
            room.insert(QStringLiteral("camera"), cameraKey(id / 4));
        list.append(room);
    }
    return list;
}

// Numbers restart at 0 in each category, so only category and number together identify a device.
// Rooms are dealt out in turn, which needs at least one room: with 100 rooms, appliance 213 lands
// in room 13 with kind 3.
QJsonArray devices(const HouseSize &size)
{
    static const char *const kNames[] = {"Light", "Curtain", "Appliance"};
    QJsonArray list;
    for (int category = 0; category < 3; ++category) {
        for (int number = 0; number < size.devicesPerCategory; ++number) {
            // Lights alternate plain and dimmable, appliances run through the remote kinds.
            const int kind = category == 0 ? number % 2 : category == 2 ? number % 10 : 0;
            list.append(QJsonObject{
                {QStringLiteral("category"), category},
                {QStringLiteral("number"), number},
                {QStringLiteral("room"), number % size.rooms},
                {QStringLiteral("kind"), kind},
                {QStringLiteral("name"), QStringLiteral("%1 %2").arg(QLatin1String(kNames[category])).arg(number)},
            });
        }
    }
    return list;
}

QJsonArray scenes(const HouseSize &size)
{
    QJsonArray list;
    for (int id = 0; id < size.scenes; ++id) {
        // The smaller bound keeps n on an existing device that also fits the state string; a bound
        // of 0 would divide by zero. In the full house scene 99 gets n = 99 % 127 = 99, while its
        // armed zone wraps to 99 % 63 = 36.
        const int n = id % std::min(kStateNumbers, size.devicesPerCategory);
        list.append(QJsonObject{
            {QStringLiteral("id"), id},
            {QStringLiteral("name"), QStringLiteral("Scene %1").arg(id)},
            {QStringLiteral("on"), QJsonArray{n, 1000 + n}},
            {QStringLiteral("off"), QJsonArray{2000 + n}},
            {QStringLiteral("arm"), QJsonArray{id % std::min(kZoneStateNumbers, size.zones)}},
        });
    }
    return list;
}

// Timers on devices first (lights, curtains, appliances in key order), then
// the two zone groups, then the scenes.
QJsonArray timers(const HouseSize &size)
{
    // An id packs category and number into one integer, so more than 1000 devices per category
    // would make the ranges overlap.
    QList<int> ids;
    for (int category = 0; category < 3; ++category)
        for (int number = 0; number < size.devicesPerCategory; ++number)
            ids << category * 1000 + number;
    ids << 3000 << 3001;
    for (int scene = 0; scene < size.scenes; ++scene)
        ids << 4000 + scene;

    QJsonArray list;
    // The order of ids decides what gets a timer: of the full house's 2997 + 2 + 100 = 3099 ids,
    // the 2000 timers cover all lights and curtains and appliances 0 and 1. Asking for more timers
    // than ids yields only as many as there are ids.
    for (int i = 0; i < size.timers && i < ids.size(); ++i) {
        list.append(QJsonObject{
            {QStringLiteral("id"), ids.at(i)},
            {QStringLiteral("times"), QJsonArray{QStringLiteral("0700"), QStringLiteral("2130")}},
            {QStringLiteral("weekdays"), i % 2 ? QStringLiteral("1111100") : QStringLiteral("1111111")},
            {QStringLiteral("actions"), QStringLiteral("10")},
        });
    }
    return list;
}

QJsonArray zones(const HouseSize &size)
{
    QJsonArray list;
    for (int id = 0; id < size.zones; ++id) {
        // Names count from 1 but ids from 0. The code is hexadecimal from 0x100 up, so it differs
        // per zone: id 63 gets 13f.
        QJsonObject zone{
            {QStringLiteral("id"), id},
            {QStringLiteral("name"), QStringLiteral("Zone %1").arg(id + 1)},
            {QStringLiteral("class"), id % 2},
            {QStringLiteral("type"), id % 10},
            {QStringLiteral("code"), QString::number(0x100 + id, 16)},
            {QStringLiteral("notify"), QJsonArray{QStringLiteral("siren")}},
            {QStringLiteral("linkage"), QJsonObject{{QStringLiteral("on"), QJsonArray{id % kStateNumbers}}}},
        };
        if (id % 8 == 0)
            zone.insert(QStringLiteral("camera"), cameraKey(id / 8));
        list.append(zone);
    }
    return list;
}

// One wireless transceiver on the server's serial port, a GSM server, IP
// cameras (a quarter) and network transceivers.
QJsonArray terminals(const HouseSize &size)
{
    QJsonArray list;
    for (int i = 0; i < size.terminals; ++i) {
        // Index 0 must be tested before the modulo, since 0 % 4 is also 0. With 200 terminals,
        // indexes 4 to 196 give 49 cameras.
        if (i == 0) {
            list.append(QJsonObject{{QStringLiteral("key"), QStringLiteral("COM2:")}, {QStringLiteral("kind"), 0}});
        } else if (i == 1) {
            list.append(QJsonObject{{QStringLiteral("key"), QStringLiteral("COM3:")}, {QStringLiteral("kind"), 1}});
        } else if (i % 4 == 0) {
            list.append(QJsonObject{{QStringLiteral("key"), cameraKey(i / 4)},
                                    {QStringLiteral("kind"), 2},
                                    {QStringLiteral("port"), 3000},
                                    {QStringLiteral("user"), QStringLiteral("730412")},
                                    {QStringLiteral("password"), QStringLiteral("730412")}});
        } else {
            list.append(QJsonObject{{QStringLiteral("key"), QStringLiteral("192.168.%1.%2").arg(2 + i / 250).arg(1 + i % 250)},
                                    {QStringLiteral("kind"), 0},
                                    {QStringLiteral("port"), 4001},
                                    {QStringLiteral("status"), i % 3}});
        }
    }
    return list;
}

QJsonArray log(const HouseSize &size)
{
    QJsonArray list;
    for (int i = 0; i < size.logRecords; ++i) {
        // Records lie 7 minutes apart in months of 28 days, so every date is valid. Record 4999 is
        // at minute 34993: day 25 of month 1, 07:13:19.
        const int minutes = i * 7;
        list.append(QJsonObject{
            {QStringLiteral("time"), QStringLiteral("2014-%1-%2 %3:%4:%5")
                                         .arg(1 + (minutes / (60 * 24 * 28)) % 12, 2, 10, QLatin1Char('0'))
                                         .arg(1 + (minutes / (60 * 24)) % 28, 2, 10, QLatin1Char('0'))
                                         .arg((minutes / 60) % 24, 2, 10, QLatin1Char('0'))
                                         .arg(minutes % 60, 2, 10, QLatin1Char('0'))
                                         .arg(i % 60, 2, 10, QLatin1Char('0'))},
            {QStringLiteral("user"), i % 3 == 1 ? QStringLiteral("anna") : QStringLiteral("system")},
            {QStringLiteral("text"), QStringLiteral("Event %1 of the big house").arg(i)},
            {QStringLiteral("kind"), i % 3},
        });
    }
    return list;
}

} // namespace

HouseSize fullHouse()
{
    // Values follow the field order of HouseSize. The name must differ between sizes, because the
    // benchmark reuses a running house when the names match.
    return {"full", 64, 100, 999, 2000, 200, 100, 5000};
}

HouseSize halfHouse()
{
    return {"half", 32, 50, 500, 1000, 100, 50, 2500};
}

QByteArray houseJson(const HouseSize &size)
{
    // The number of users here must equal kUserCount, which the benchmark waits for.
    const QJsonObject house{
        {QStringLiteral("version"), QStringLiteral("Zemra home server (big house, %1)").arg(QLatin1String(size.name))},
        {QStringLiteral("users"), QJsonArray{user("admin", "admin123", 2), user(kUser, kPassword, 1),
                                             user("guest", "guest", 0), user("bob", "bob123", 0, false)}},
        {QStringLiteral("rooms"), rooms(size)},
        {QStringLiteral("devices"), devices(size)},
        {QStringLiteral("scenes"), scenes(size)},
        {QStringLiteral("timers"), timers(size)},
        {QStringLiteral("zones"), zones(size)},
        {QStringLiteral("terminals"), terminals(size)},
        {QStringLiteral("log"), log(size)},
    };
    return QJsonDocument(house).toJson(QJsonDocument::Compact);
}

} // namespace bighouse
