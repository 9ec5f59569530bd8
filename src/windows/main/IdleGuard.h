#pragma once
// What happens when nobody touches the program for a while. After the
// lock-screen time (when the lock screen is on) the lock screen covers the
// windows; after the "idlehome" time (when set) the open windows close back
// to the home screen, dropping unsaved edits as their "Back" would, but
// never the alarm window or an operator login that is open.
#include "IdleWatch.h"

#include <QObject>

#include <memory>

class CClient;
class CLockScreen;
class QWidget;

class IdleGuard : public QObject
{
    Q_OBJECT
public:
    static constexpr char OperatorLoginName[] = "logindlg";

    IdleGuard(QWidget &homeScreen, CClient &link);
    ~IdleGuard() override;

    CLockScreen &lockScreen() { return *m_lockScreen; }
    const home::ui::IdleWatch &lockWatch() const { return m_lockWatch; }
    const home::ui::IdleWatch &homeWatch() const { return m_homeWatch; }

    // Covers the window the user sees with the lock screen.
    void lockNow();
    // Closes every open window above the home screen.
    void returnHome();

private:
    QWidget &m_homeScreen;
    CClient &m_link;
    CLockScreen *m_lockScreen; // a child of the home screen or of the window it covers
    home::ui::IdleWatch m_lockWatch;
    home::ui::IdleWatch m_homeWatch;
};
