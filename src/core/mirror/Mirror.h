#pragma once
// The client's copy of the home server's tables. The server owns the data:
// the copy changes only through the operations below, which the inbound
// dispatch applies to the server's news and the link applies when it asks for
// a table again or loses the connection. Windows read it and never write it.
//
// Device, scene, timer, room and zone records keep every byte the server
// sent beside what they decode, so a changed record goes back unchanged
// otherwise.
#include "mirror/HouseRecords.h"
#include "mirror/MirrorTable.h"

#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <optional>

namespace home {

// A terminal as the server reports it (transceiver, GSM server, IP camera).
struct TerminalRecord
{
    int status = 0;   // 0 connecting, 1 connected, 2 no SIM card, ...
    int port = 0;     // a report with port 0 removes the terminal
    int kind = 0;     // 0 wireless transceiver, 1 GSM server, 2 IP camera
    QString user;     // login of the terminal (cameras)
    QString password; // login of the terminal (cameras)
    std::uint8_t reverse = 0; // not 0: the camera is mounted upside down

    static constexpr int kIpCamera = 2;
    bool isIpCamera() const { return kind == kIpCamera; }
    bool operator==(const TerminalRecord &) const = default;
};

// A user of the home server.
struct UserRecord
{
    QString password;     // compared exactly by the login check
    bool enabled = false; // a disabled user cannot log in
    int level = 0;        // 0 guest, 1 admin, 2 protected admin; > 0 is an advanced user
    QString creationDate; // "yyyy-MM-dd hh:mm:ss"
    bool operator==(const UserRecord &) const = default;
};

class Mirror
{
public:
    // Music list numbers: 0..4 play lists, 5 the removable medium, 6 the local files.
    static constexpr int kLocalFilesList = 6;
    // Zone ids 0..63 are defence zones; the arming operations touch only those.
    static constexpr int kDefenceZoneCount = 64;
    // Zone classes that form the two arming groups.
    static constexpr int kIndoorGroup = 0;
    static constexpr int kOutdoorGroup = 1;

    using TerminalTable = MirrorTable<QString, TerminalRecord>;
    using UserTable = MirrorTable<QString, UserRecord>;
    using DeviceTable = MirrorTable<int, Device>;
    using SceneTable = MirrorTable<int, Scene>;
    using TimerTable = MirrorTable<int, Timer>;
    using RoomTable = MirrorTable<int, Room>;
    using ZoneTable = MirrorTable<int, Zone>;
    using MusicTable = MirrorTable<int, QStringList>;

    TerminalTable terminals;
    UserTable users;
    DeviceTable devices;
    SceneTable scenes;
    TimerTable timers;
    RoomTable rooms;
    ZoneTable zones;
    MusicTable musicLists;

    // ---- operations of the dispatch -------------------------------------------

    // Creates the timer if absent, then overwrites it.
    void storeTimer(int timerId, const Timer &timer);

    // Appends `name` to the list (creating it); duplicates are appended again.
    void appendTrack(int list, const QString &name);
    // Removes the first occurrence of `name`; nothing when absent.
    void removeTrack(int list, const QString &name);

    // Sets the armed byte of one zone in place; false when the zone is absent.
    bool setArmed(int zoneId, std::uint8_t armed);
    // Every defence zone (id below 64) of zone class `group` gets the armed
    // byte `state`.
    void SetGroupArmed(int group, int state);
    // The armed states of zones 0..63 as one byte each. A defence zone whose
    // armed byte differs from its byte in `states` has its armed byte flipped,
    // so it takes the new value whenever both are 0 or 1.
    void applyZoneArmMap(const std::array<std::uint8_t, kDefenceZoneCount> &states);

    // ---- lookups ------------------------------------------------------------------

    // Where a device is, as the editors list it: its room's name (from the
    // room number its record holds as text; an unknown room gives none) on
    // one line and its own name on the next, so that the two never run
    // together. Nothing when there is no such device.
    std::optional<QString> devicePlace(int deviceKey) const;

    // ---- values beside the tables ------------------------------------------------

    // Alarm pictures still to be fetched over the link, oldest first.
    QStringList pendingPictures;
    // Indoor and outdoor arming state, 0..4, as the server reported them last.
    std::uint8_t indoorArmState = 0;
    std::uint8_t outdoorArmState = 0;
    // Translated names of the zone device types, index = ZoneRecord::deviceType.
    QStringList zoneTypeNames;

    // The untranslated names, in device-type order; the main window fills
    // zoneTypeNames with their translations.
    static const std::array<const char *, 10> &zoneTypeSourceNames();

    // What a lost connection empties: users, scenes, devices, timers, zones,
    // terminals and music lists. Rooms, pending pictures, the arming states
    // and the zone type names stay.
    void clearOnConnectionLoss();
};

} // namespace home
