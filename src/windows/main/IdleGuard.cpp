/*
 * Ties two idle watches to the open windows: one brings up the lock screen, the other closes
 * windows back to the home screen. Each watch gets a function that reads the link's setting when
 * called and returns milliseconds, so 60 seconds become 60000, and 0 stands for a time that is not
 * set.
 */
#include "main/IdleGuard.h"

#include "MyWidget.h"
#include "link/Client.h"
#include "main/LockScreen.h"

namespace {

constexpr int kMsPerSecond = 1000;

} // namespace

IdleGuard::IdleGuard(QWidget &homeScreen, CClient &link)
    : m_homeScreen(homeScreen)
    , m_link(link)
    , m_lockScreen(new CLockScreen(link, &homeScreen))
    , m_lockWatch([&link] {
        const home::ServerSettings &settings = link.settingsCopy();
        return settings.locksScreen() && settings.lockScreenSeconds() > 0 ? settings.lockScreenSeconds() * kMsPerSecond : 0;
    })
    , m_homeWatch([&link] {
        const int seconds = link.idleHomeSeconds();
        return seconds > 0 ? seconds * kMsPerSecond : 0;
    })
{
    connect(&m_lockWatch, &home::ui::IdleWatch::idle, this, &IdleGuard::lockNow);
    connect(&m_homeWatch, &home::ui::IdleWatch::idle, this, &IdleGuard::returnHome);
}

IdleGuard::~IdleGuard() = default;

void IdleGuard::lockNow()
{
    // A lock already in place stays over the window it covers.
    if (m_lockScreen->isLocked())
        return;
    QWidget *shown = MyWidget::topmostOpen();
    if (!shown || !shown->isVisible())
        shown = &m_homeScreen;
    // The alarm window is never covered: the lock goes over the window under it.
    if (shown->objectName() == QLatin1String(CLockScreen::AlarmWindowName))
        shown = &m_homeScreen;
    m_lockScreen->lockOver(shown);
}

void IdleGuard::returnHome()
{
    const QList<MyWidget *> open = MyWidget::openWindows();
    for (const MyWidget *w : open) {
        if (w->objectName() == QLatin1String(OperatorLoginName))
            return;
    }
    // The lock screen is a child of the window it covers, so it moves to the home screen before
    // that window closes.
    if (m_lockScreen->isLocked())
        m_lockScreen->lockOver(&m_homeScreen);
    // Goes from the end of the list to its start, on a copy taken before the first window closes.
    for (auto it = open.crbegin(); it != open.crend(); ++it) {
        MyWidget *w = *it;
        if (w == &m_homeScreen || w->objectName() == QLatin1String(CLockScreen::AlarmWindowName))
            continue;
        w->close();
    }
}
