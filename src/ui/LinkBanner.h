#pragma once
// The state of the link at a glance: while the connection to the home
// server is lost after a login, a banner across the top of whatever window
// the resident sees says so ("reconnecting"), and when the link is logged in
// again a short notice says it is back. The banner takes no input: what lies
// under it stays usable.
//
// Windows are top-level dialogs run one over the other, so the banner lies
// in the one on top (the active modal window, else the home window) and
// moves when another comes up or goes.
#include "link/LoginState.h"

#include <QLabel>
#include <QPointer>
#include <QTimer>

class QWidget;

namespace home::ui {

class LinkBanner : public QObject
{
    Q_OBJECT
public:
    // How long the notice that the link is back stays.
    static constexpr int BackNoticeMs = 4000;

    // `home` is the window the banner lies in when no modal window is open.
    LinkBanner(const home::LoginState &login, QWidget *home, QObject *parent = nullptr);
    ~LinkBanner() override;

    enum class Shown { Nothing, Lost, Back };
    Shown shown() const { return m_shown; }
    // The label, for tests; null before it was first shown.
    QLabel *label() const { return m_label; }

private:
    void follow(home::LoginState::State state);
    void show(Shown what);
    void hide();
    // Puts the label into the window on top, across its top edge.
    void place();

    QPointer<QWidget> m_home;
    QPointer<QLabel> m_label;
    QTimer m_placing;  // while shown: the window on top may change
    QTimer m_backTimer;
    Shown m_shown = Shown::Nothing;
    bool m_wasLoggedIn = false;
    bool m_lost = false;
};

} // namespace home::ui
