#pragma once
// What the installer sets up on the home server, as commands: the system
// settings and the server's clock, backup and restore, the alarm phone
// numbers, the event log, the rooms and their devices, and the terminals
// (transceivers, GSM servers, IP cameras). Each builds its message and sends
// it through the link; the house changes only when the server's news comes
// back through the dispatch. Commands while the link is down are not sent
// (the link drops them). Texts longer than the server keeps are cut at a
// character boundary.
#include "mirror/Mirror.h"

#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>

class CClient;

namespace home {

class ConfigurationCommands
{
public:
    // The alarm phone numbers ("country-number") in their four groups (alarm,
    // fault, MMS, pass-through), the question and its answer.
    struct PhoneBook
    {
        std::array<QStringList, 4> groups;
        QString question;
        QString answer;
    };

    // A device as its editor holds it.
    struct DeviceSettings
    {
        int category = 0;         // 0 light, 1 curtain, 2 appliance
        int room = 0;
        std::uint8_t slot = 0;    // the editor's slot byte
        int kind = 0;             // lights: 1 dimmable; appliances: remote pad kind
        QString name;
        QString transceiver;      // transceiver terminal key
        QString camera;           // empty: the room's camera
    };

    // The kinds of terminal, as in TerminalRecord.
    enum TerminalKind : int { Transceiver = 0, GsmServer = 1, IpCamera = 2 };

    // A terminal as its editor holds it.
    struct TerminalSettings
    {
        QString key;              // the address
        std::uint16_t port = 0;   // 1 to 65535
        int kind = 0;
        QString user;             // cameras only
        QString password;
        bool reverse = false;     // a camera mounted upside down
    };

    explicit ConfigurationCommands(CClient &link);

    // ---- system settings ----------------------------------------------------------------
    // The installer entered or left the settings: the server holds back
    // alarms meanwhile.
    void beginSettings();
    void endSettings();
    void askServerVersion();
    void saveSettings(const ServerSettings &settings);
    // The server's clock to the given date and time (sent as written, unchecked).
    void setServerClock(int year, int month, int day, int hour, int minute, int second);
    // The server copies its data to its backup, or back from it.
    void backUpData();
    void restoreData();

    // ---- alarm phones -------------------------------------------------------------------
    // The server answers with its numbers (House::phoneSettingsReceived).
    void loadPhoneNumbers();
    void savePhoneNumbers(const PhoneBook &book);
    // The GSM unit sends `text` to `destination` ("country-number").
    void sendTestSms(const QString &text, const QString &destination);

    // ---- event log ----------------------------------------------------------------------
    // Page `page` of the server's log, from 0; its records arrive one by one.
    void loadLogPage(int page);

    // ---- rooms and devices --------------------------------------------------------------
    // A room's name as the server will keep it (cut to its field).
    static QString roomNameAsStored(const QString &name);
    void saveRoom(int roomId, const QString &name, const QString &camera);
    // The room goes with its devices.
    void deleteRoom(int roomId);
    // Added when the mirror does not know `deviceKey` yet, changed otherwise.
    void saveDevice(int deviceKey, const DeviceSettings &device);
    void deleteDevice(int deviceKey);
    // Switches the device through `transceiver`, to try its wiring.
    void testDevice(int deviceKey, bool on, const QString &transceiver);

    // ---- terminals ----------------------------------------------------------------------
    // A terminal's key as the server will keep it (cut to its field); the
    // server knows the terminal by that.
    static QString terminalKeyAsStored(const QString &key);
    // Added, or changed when the server has a terminal of that key.
    void saveTerminal(const TerminalSettings &terminal);
    void deleteTerminal(const QString &key, int kind);
    // The terminal editing is over: the server reconnects its terminals.
    void leaveTerminals();

private:
    CClient &m_link;
};

} // namespace home
