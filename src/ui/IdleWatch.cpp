/*
 * Turns a lack of input into a signal: an event filter on the application object restarts a
 * single-shot timer at each input event, and the timer's expiry is forwarded as idle().
 */
#include "IdleWatch.h"

#include <QCoreApplication>
#include <QEvent>

namespace home::ui {

IdleWatch::IdleWatch(std::function<int()> timeoutMs, QObject *parent)
    : QObject(parent)
    , m_timeoutMs(std::move(timeoutMs))
{
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, &IdleWatch::idle);
    // A filter on the application object sees events before the objects they are meant for.
    if (QCoreApplication *app = QCoreApplication::instance())
        app->installEventFilter(this);
    restart();
}

IdleWatch::~IdleWatch()
{
    // The application object may already be gone, in which case instance() is null.
    if (QCoreApplication *app = QCoreApplication::instance())
        app->removeEventFilter(this);
}

void IdleWatch::restart()
{
    // An empty function counts as 0 and so stops the timer.
    const int ms = m_timeoutMs ? m_timeoutMs() : 0;
    if (ms > 0)
        m_timer.start(ms);
    else
        m_timer.stop();
}

bool IdleWatch::isInput(const QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::Wheel:
        return true;
    default:
        return false;
    }
}

bool IdleWatch::eventFilter(QObject *watched, QEvent *event)
{
    // An input reaches several objects on its way (window, then widget);
    // restarting each time costs a timer restart and nothing else.
    if (isInput(event))
        restart();
    // The base filter returns false, so the input still reaches its receiver.
    return QObject::eventFilter(watched, event);
}

} // namespace home::ui
