#pragma once
// CMainDlg: the home screen, object name "maindlg", skin "./skin/main.xml".
//
// It is the one top-level window of the running program: every other window
// is opened from it (its commands) and covers it. It shows the four arm/disarm
// buttons of the indoor and outdoor zone groups with pictures that follow the
// server's arming states (ShowArmState), the clock, and keeps the link alive:
// its 20-second tick sends the heartbeat (or drops a link whose server stopped
// answering) and its one-second tick runs the client clock.
//
// Start-up gives it the server link and registers the window layer that
// reaches it from the link (src/app).
#include "MyWidget.h"
#include "login/DisarmCheck.h"

#include <QString>

#include <functional>
#include <memory>

namespace home {
class NoticeLog;
}

class CAlarmShow;
class CClient;
class CSnapImage;
class CSysSet;
class IdleGuard;
class MyPushButton;

class CMainDlg : public MyWidget
{
    Q_OBJECT
public:
    // Heartbeat every this many ticks of one second.
    static constexpr int HeartbeatTicks = 20;

    // The zone groups of the arm buttons (Notice subcode 12: group * 1000 + state).
    enum Group { Indoor = 0, Outdoor = 1 };

    // Asks for a login over `parent` (none at start-up); true after a
    // successful one.
    using LoginPrompt = std::function<bool(QWidget *parent, CMainDlg &mainWindow)>;

    explicit CMainDlg(CClient &link);
    ~CMainDlg() override;

    CClient &link() const { return m_link; }

    // The login window "poweroff" runs; without one, "poweroff" ends the
    // program as if nobody logged in.
    // The lock screen and the return to the home screen when idle.
    IdleGuard &idleGuard() { return *m_idleGuard; }
    // The settings menu, once an advanced user has opened it.
    CSysSet *settingsMenu() const { return m_settingsMenu; }
    void SetLoginPrompt(LoginPrompt prompt) { m_loginPrompt = std::move(prompt); }

    void OnTick(int kind) override;

    // Sets the pictures of "inon", "inoff", "outon" and "outoff" from the link's
    // two arming states.
    void ShowArmState();

    // The alarm window, made hidden with the home screen.
    CAlarmShow *alarmWindow() const { return m_alarmWindow; }
    // The popup that keeps the path of pictures pushed over UDP.
    CSnapImage *snapImage() const { return m_snapImage; }
    MyPushButton *armButton(Group group, bool arm) const;
    // "Ask who disarms" for the disarm buttons.
    DisarmCheck &disarmCheck() { return m_disarmCheck; }
    // The server's last notices, as the title bar's list shows them.
    const home::NoticeLog &notices() const { return *m_notices; }

public slots:
    // Every translated text and font of the window, and the zone type names
    // of the link; again whenever the login window changes the language.
    void RetranslateTexts();
    // "Signed in as ..." in the title bar while the link is logged in.
    void ShowSignedIn();

private:
    void setTexts();
    void registerCommands();
    void RefillZoneTypeNames();
    void OpenHelp();
    void OpenSettingsMenu();
    void LogInAgain();
    void SendArming(Group group, bool arm);

    CClient &m_link;
    MyPushButton *m_inOn = nullptr;
    MyPushButton *m_inOff = nullptr;
    MyPushButton *m_outOn = nullptr;
    MyPushButton *m_outOff = nullptr;
    CAlarmShow *m_alarmWindow = nullptr;
    CSnapImage *m_snapImage = nullptr;
    home::NoticeLog *m_notices = nullptr;
    DisarmCheck m_disarmCheck{m_link};
    CSysSet *m_settingsMenu = nullptr;
    std::unique_ptr<IdleGuard> m_idleGuard;
    LoginPrompt m_loginPrompt;
};
