#pragma once
// CMainDlg: the home screen, object name "maindlg", skin "./skin/main.xml".
//
// It is the one top-level window of the running program: every other window
// is opened from it (OnCommand) and covers it. It shows the four arm/disarm
// buttons of the indoor and outdoor zone groups with pictures that follow the
// server's arming states (ShowArmState), the clock, and keeps the link alive:
// its 20-second tick sends the heartbeat (or drops a link whose server stopped
// answering) and its one-second tick runs the client clock.
//
// Its construction makes the server link (CClient::Instance) and registers
// itself as the link's window layer (MainWindowHooks); its destruction ends
// the link.
#include "MyWidget.h"
#include "main/LoginPrompt.h"
#include "main/SkinnedWindowHooks.h"

#include <QPointer>
#include <QString>

#include <memory>

class CSnapImage;
class MyPushButton;

class CMainDlg : public MyWidget, public home::SkinnedWindowHooks
{
    Q_OBJECT
public:
    // Heartbeat every this many ticks of one second.
    static constexpr int HeartbeatTicks = 20;

    // The zone groups of the arm buttons (Notice subcode 12: group * 1000 + state).
    enum Group { Indoor = 0, Outdoor = 1 };

    CMainDlg();
    ~CMainDlg() override;

    // The login window "poweroff" runs; without one, "poweroff" ends the
    // program as if nobody logged in.
    void SetLoginPrompt(home::LoginPrompt prompt) { m_loginPrompt = std::move(prompt); }

    void OnCommand(const QString &name, int value) override;
    void OnTick(int kind) override;

    // ---- the link's window layer --------------------------------------------------
    // Sets the pictures of "inon", "inoff", "outon" and "outoff" from the link's
    // two arming states.
    void ShowArmState() override;
    QRect MainGeometry() const override;

    // The popup that keeps the path of pictures pushed over UDP.
    CSnapImage *snapImage() const { return m_snapImage; }
    MyPushButton *armButton(Group group, bool arm) const;

public slots:
    // Every translated text and font of the window, and the zone type names
    // of the link; again whenever the login window changes the language.
    void RetranslateTexts();

private:
    void RefillZoneTypeNames();
    void OpenHelp();
    void OpenSettingsMenu();
    void LogInAgain();
    void SendArming(Group group, bool arm);

    MyPushButton *m_inOn = nullptr;
    MyPushButton *m_inOff = nullptr;
    MyPushButton *m_outOn = nullptr;
    MyPushButton *m_outOff = nullptr;
    // The settings menu, made on first use and kept until the main window goes.
    std::unique_ptr<MyWidget> m_settingsMenu;
    CSnapImage *m_snapImage = nullptr;
    home::LoginPrompt m_loginPrompt;
};
