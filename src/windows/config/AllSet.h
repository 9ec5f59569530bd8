#pragma once
// CAllSet, the system settings: the server's and the client's versions, the
// server address (with the houses that answer the discovery broadcast), the
// link's user and password, the server's alarm timing, the lock screen, the
// server's clock, backup and restore of the server's data, and a row of the
// defence zones whose buttons light up while the server reports them
// triggered. "Back" saves everything and closes the window.
#include "MyWidget.h"
#include "mirror/HouseRecords.h"
#include "SlotPage.h"

#include <QPointer>
#include <QTimer>

#include <array>
#include <vector>

class CClient;
namespace home {
class PasswordProtector;
}
class CMyEdit;
class MyPushButton;
class QLabel;
class QLineEdit;

class CAllSet : public MyWidget
{
    Q_OBJECT
public:
    static constexpr int ZoneButtonCount = 8;
    static constexpr int ZoneCount = 64;
    static constexpr int FlashMs = 3000;
    // Repeat alarm times below this are saved as this.
    static constexpr int MinimumRepeatTime = 10;
    // The longest name a host can have; a longer discovery answer is no host.
    static constexpr int MaxHostNameLength = 253;

    // Made by the settings menu for one modal run; works on `link`. The link
    // password is written to the settings file through `protector` (by
    // default the program's own).
    CAllSet(QWidget *parent, CClient &link, const home::PasswordProtector *protector = nullptr);

    void OnTick(int kind) override;

    // ---- state, for whoever needs to look -----------------------------------------
    int zonePage() const { return m_zoneButtons.pager().page(); }
    const std::vector<int> &zones() const { return m_zones; }
    MyPushButton *zoneButton(int i) const { return m_zoneButtons.button(i); }
    const QTimer &zoneTimer(int zone) const { return m_zoneTimers.at(zone); }
    QLineEdit *serverEdit() const { return m_server; }
    QLineEdit *userEdit() const { return m_user; }
    QLineEdit *passwordEdit() const { return m_password; }
    QLineEdit *idleHomeEdit() const { return m_idleHome; }
    CMyEdit *timeEdit() const { return m_time; }
    QLabel *serverVersionLabel() const { return m_serverVersion; }

public slots:
    // ---- what the server tells while the window is open -----------------------------
    // The server's settings, when it sends them.
    void ShowSettings(const home::ServerSettings &settings);
    void ShowServerVersion(const QString &version);
    // Lights the button of zone `zoneId` for three seconds, if it is on the page.
    void FlashZone(int zoneId);
    // An empty address edit takes the name of a house that answered.
    void ShowFoundHost(const QString &host);

    // A zone's three seconds are over: its button goes dark.
    void OnAlarmTime();

protected:
    // The texts' fonts come back with a new language: the server's version
    // is fitted to its label again.
    void changeEvent(QEvent *event) override;

private:
    void setTexts();
    void takeControls();
    void makeZoneButtons();
    void registerCommands();
    void followHouse();
    // Shows the zone buttons of the pager's page.
    void showZonePage();
    void setLock(bool on);
    void confirmBackupOrRestore(const QString &action, const QString &question, bool backup);

    // "Back": the settings go to the server and the settings file, the
    // server's clock is set from the time edit, and the window closes.
    void save();
    home::ServerSettings settingsFromControls() const;
    void writeSettingsFile(bool credentialsChanged);
    void sendClock();

    QPointer<CClient> m_link;
    const home::PasswordProtector *m_protector;
    QLineEdit *m_user = nullptr;
    QLineEdit *m_password = nullptr;
    QLineEdit *m_preAlarm = nullptr;
    QLineEdit *m_repeat = nullptr;
    QLineEdit *m_outdoor = nullptr;
    QLineEdit *m_indoor = nullptr;
    QLineEdit *m_lockTime = nullptr;
    QLineEdit *m_idleHome = nullptr; // seconds; 0 never
    QLineEdit *m_server = nullptr;
    CMyEdit *m_time = nullptr;
    MyPushButton *m_lock = nullptr;
    MyPushButton *m_noLock = nullptr;
    MyPushButton *m_autoSignIn = nullptr;
    MyPushButton *m_askWhoDisarms = nullptr;
    QLabel *m_serverVersion = nullptr;
    QLabel *m_clientVersion = nullptr;

    // The address as the edit first showed it: the link's address without
    // the lookup service's domain suffix.
    QString m_shownAddress;
    std::vector<int> m_zones; // zone numbers, in the zone table's order
    home::ui::SlotPage m_zoneButtons;
    std::array<QTimer, ZoneCount> m_zoneTimers;
};
