#pragma once
// CLockScreen: what covers the windows once the house has been left alone
// for the lock-screen time. It shows the clock, the date and the arming state
// of both zone groups over whatever window was open, and takes every touch
// and key meant for the windows below. A tap asks for an operator login
// (any enabled user of the house); without any user in the table the tap
// alone unlocks. The link keeps running meanwhile, and the alarm window,
// a window of its own, stays above it and usable.
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <functional>

class CClient;

class CLockScreen : public QWidget
{
    Q_OBJECT
public:
    // Object name of the alarm window, which the lock never covers or blocks.
    static constexpr char AlarmWindowName[] = "alarmshow";

    // Lives on `homeScreen` while it covers nothing, so it never goes with
    // a window that closes.
    CLockScreen(CClient &link, QWidget *homeScreen);
    ~CLockScreen() override;

    // Covers `window` (the window the user sees) and starts taking the input.
    void lockOver(QWidget *window);
    void unlock();
    bool isLocked() const { return m_locked; }

    // Runs the operator login over the lock screen; true when a user of the
    // house logged in. By default the program's operator login window.
    using Unlocker = std::function<bool(QWidget *lockScreen)>;
    void setUnlocker(Unlocker unlocker) { m_unlocker = std::move(unlocker); }
    // A tap: unlocks when the house has no users, or after a login.
    void tryUnlock();

    // What the screen shows.
    QString clockText() const;
    QString dateText() const;
    QString armText() const;

signals:
    void unlocked();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    // Whether input for `target` may pass: the lock screen itself and what
    // it opened (the login), and the alarm window.
    bool letsThrough(QObject *target) const;
    void coverAgain();

    QPointer<CClient> m_link;
    QPointer<QWidget> m_covered;
    QPointer<QWidget> m_homeScreen;
    Unlocker m_unlocker;
    QTimer m_clock;
    bool m_locked = false;
    bool m_asking = false;
};
