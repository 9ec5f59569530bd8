#pragma once
// Tells when the resident has not touched the screen or a key for a while:
// every touch, click, move or key press anywhere in the program restarts the
// wait, and idle() comes once the wait runs out (once per idle spell).
#include <QObject>
#include <QTimer>

#include <functional>

namespace home::ui {

class IdleWatch : public QObject
{
    Q_OBJECT
public:
    // `timeoutMs` is asked at every restart, so a changed setting takes
    // effect with the next input; 0 or less switches the watch off.
    explicit IdleWatch(std::function<int()> timeoutMs, QObject *parent = nullptr);
    ~IdleWatch() override;

    // Starts waiting afresh, as an input would.
    void restart();
    // Stops waiting until the next input.
    void pause() { m_timer.stop(); }
    bool isWaiting() const { return m_timer.isActive(); }
    // The wait, for tests that let it run out without waiting.
    const QTimer &timer() const { return m_timer; }

    static bool isInput(const QEvent *event);

signals:
    void idle();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    std::function<int()> m_timeoutMs;
    QTimer m_timer;
};

} // namespace home::ui
