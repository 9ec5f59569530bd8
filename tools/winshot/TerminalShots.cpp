#include "TerminalShots.h"

#include "SampleHouse.h"

#include "config/SysDevice.h"
#include "link/Client.h"

namespace winshot {

namespace {

struct SampleTerminal
{
    const char *key;
    int port;
    int kind;
    int status;
    const char *user;
    const char *password;
    bool reverse;
};

// One terminal in each state the table shows, as many as fit the table: a
// local transceiver on the server's serial port (connected), a network
// transceiver connecting, GSM servers without a SIM card and without a
// network, and cameras mounted both ways (a camera always reads as
// connected).
constexpr SampleTerminal kTerminals[] = {
    {"COM2:", 4001, 0, 1, "", "", false},
    {"192.168.1.80", 4001, 0, 0, "", "", false},
    {"192.168.1.90", 4001, 1, 2, "", "", false},
    {"192.168.1.91", 4001, 1, 3, "", "", false},
    {"192.168.1.65", 80, 2, 1, "admin", "kitchen65", true},
    {"192.168.1.66", 80, 2, 0, "admin", "garage66", false},
};

void fillSampleTerminals()
{
    home::Mirror &mirror = CClient::Instance()->mirror();
    for (const SampleTerminal &t : kTerminals) {
        home::TerminalRecord record;
        record.port = t.port;
        record.kind = t.kind;
        record.status = t.status;
        record.user = QString::fromLatin1(t.user);
        record.password = QString::fromLatin1(t.password);
        record.reverse = t.reverse ? 1 : 0;
        mirror.terminals.insertOrReplace(QString::fromLatin1(t.key), record);
    }
}

MyWidget *terminalWindow(MyWidget *opener, const QString &pickedKey)
{
    loadProgramLanguage();
    fillSampleTerminals();
    auto *window = new CSysDevice(opener, *CClient::Instance());
    if (!pickedKey.isEmpty())
        window->OnCellClicked(QStringLiteral("listdevice"), window->findRow(pickedKey), 0);
    return window;
}

} // namespace

const QList<WindowEntry> &terminalShots()
{
    static const QList<WindowEntry> entries = {
        {QStringLiteral("sysdevice"), QStringLiteral("terminals, every connection state"),
         [](MyWidget *opener, const ShotRequest &) { return terminalWindow(opener, QString()); }},
        {QStringLiteral("sysdevice-camera"), QStringLiteral("terminals, an upside-down camera picked"),
         [](MyWidget *opener, const ShotRequest &) {
             return terminalWindow(opener, QStringLiteral("192.168.1.65"));
         }},
    };
    return entries;
}

} // namespace winshot
