#include "main/LockScreen.h"

#include "MyWidget.h"
#include "Palette.h"
#include "Pictures.h"
#include "clock/ClientClock.h"
#include "link/Client.h"
#include "login/LoginDlg.h"
#include "IdleWatch.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLocale>
#include <QMouseEvent>
#include <QPainter>

namespace {

constexpr int kClockTickMs = 1000;

QString groupState(int state)
{
    // The server's group states: 0 the group has no zones, 1 every zone
    // armed, 2 some of them, 3 none, 4 a zone of the group in alarm.
    switch (state) {
    case 0:
        return CLockScreen::tr("none");
    case 1:
        return CLockScreen::tr("armed");
    case 2:
        return CLockScreen::tr("partly armed");
    case 3:
        return CLockScreen::tr("disarmed");
    case 4:
        return CLockScreen::tr("in alarm");
    default:
        return QStringLiteral("–");
    }
}

} // namespace

CLockScreen::CLockScreen(CClient &link, QWidget *homeScreen)
    : QWidget(homeScreen)
    , m_link(&link)
    , m_homeScreen(homeScreen)
{
    setObjectName(QStringLiteral("lockscreen"));
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
    // An explicitly hidden child stays hidden when its parent is shown, so the lock does not
    // appear with the home screen.
    hide();
    m_clock.setInterval(kClockTickMs);
    connect(&m_clock, &QTimer::timeout, this, qOverload<>(&QWidget::update));
    m_unlocker = [this](QWidget *over) {
        if (!m_link)
            return false;
        CLoginDlg login(over, *m_link);
        login.Setup(false, over->rect());
        login.exec();
        return login.accepted();
    };
}

CLockScreen::~CLockScreen()
{
    if (m_locked)
        qApp->removeEventFilter(this);
}

// Also called while already locked, to move the cover to another window; the application filter
// and the timer are then left running as they are.
void CLockScreen::lockOver(QWidget *window)
{
    if (!window)
        return;
    if (m_covered)
        m_covered->removeEventFilter(this);
    m_covered = window;
    setParent(window);
    setGeometry(window->rect());
    window->installEventFilter(this);
    if (!m_locked) {
        m_locked = true;
        qApp->installEventFilter(this);
        m_clock.start();
    }
    // setParent hides a widget, so it has to be shown again after each move, then raised above its
    // new siblings.
    show();
    raise();
    setFocus(Qt::OtherFocusReason);
}

void CLockScreen::unlock()
{
    if (!m_locked)
        return;
    m_locked = false;
    qApp->removeEventFilter(this);
    if (m_covered)
        m_covered->removeEventFilter(this);
    m_clock.stop();
    hide();
    // Goes back to the home screen so that the window just uncovered can be destroyed without
    // taking the lock along.
    setParent(m_homeScreen);
    emit unlocked();
}

void CLockScreen::tryUnlock()
{
    if (!m_locked || m_asking || !m_link)
        return;
    if (m_link->mirror().users.isEmpty()) {
        unlock();
        return;
    }
    // The login runs its own event loop, in which another queued tap can arrive; the flag keeps
    // that tap from opening a second login.
    m_asking = true;
    const bool loggedIn = m_unlocker && m_unlocker(this);
    m_asking = false;
    if (loggedIn)
        unlock();
}

bool CLockScreen::letsThrough(QObject *target) const
{
    for (QObject *o = target; o; o = o->parent()) {
        if (o == this)
            return true;
        if (o->objectName() == QLatin1String(AlarmWindowName))
            return true;
    }
    // On a real display the windowing system hands input to the native
    // window first (a QWindow, not a widget), which then passes it to the
    // widget under the pointer or with the focus. Stopping it there would
    // stop it for the lock screen too: it is judged at the widget instead.
    if (target && target->isWindowType())
        return true;
    // Likewise a top-level widget of the lock screen's own (the login) sees
    // the input before the control under it.
    if (auto *w = qobject_cast<QWidget *>(target); w && w->isWindow() && isAncestorOf(w))
        return true;
    return false;
}

void CLockScreen::coverAgain()
{
    // The window beneath was closed (by the server, or by the return to the
    // home screen): cover the window the user sees now.
    QWidget *next = MyWidget::topmostOpen();
    if (!next || !next->isVisible() || next->objectName() == QLatin1String(AlarmWindowName))
        next = m_homeScreen;
    if (next && next != m_covered)
        lockOver(next);
}

// Handles the covered window's hiding before judging input; returning true drops an event, so the
// widget below never sees it.
bool CLockScreen::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_covered && event->type() == QEvent::Hide && m_locked) {
        // The window may be destroyed right after it hides: step onto the
        // home screen at once, then cover whatever the user sees.
        m_covered->removeEventFilter(this);
        m_covered = nullptr;
        if (m_homeScreen)
            lockOver(m_homeScreen);
        // Runs from the event loop, after the current hide has been handled; the lock may have
        // been released by then, hence the second check.
        QTimer::singleShot(0, this, [this] {
            if (m_locked)
                coverAgain();
        });
        return false;
    }
    if (m_locked && home::ui::IdleWatch::isInput(event) && !letsThrough(watched))
        return true;
    return QWidget::eventFilter(watched, event);
}

QString CLockScreen::clockText() const
{
    const QDateTime now = home::ClientClock::now();
    return now.isValid() ? now.toString(QStringLiteral("hh:mm")) : QString();
}

QString CLockScreen::dateText() const
{
    const QDateTime now = home::ClientClock::now();
    return now.isValid() ? QLocale().toString(now.date(), QLocale::LongFormat) : QString();
}

QString CLockScreen::armText() const
{
    if (!m_link)
        return {};
    const home::Mirror &mirror = m_link->mirror();
    return tr("Indoor: %1    Outdoor: %2").arg(groupState(mirror.indoorArmState), groupState(mirror.outdoorArmState));
}

void CLockScreen::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    const QPixmap background(home::ui::picture(QStringLiteral("lockbk.png")));
    // The widget is marked as painting itself opaquely, so Qt does not clear it first; without the
    // picture the whole area must still be filled.
    if (background.isNull())
        p.fillRect(rect(), QColor(0x09, 0x12, 0x22));
    else
        p.drawPixmap(rect(), background);

    // All positions and font sizes scale with the height: at 600 pixels the clock is 120 pixels
    // high in a band from 108 to 258.
    const int w = width();
    const int h = height();
    QFont font = this->font();
    font.setBold(true);
    font.setPixelSize(h / 5);
    p.setFont(font);
    p.setPen(home::ui::palette::kOnDark);
    p.drawText(QRect(0, h * 18 / 100, w, h / 4), Qt::AlignCenter, clockText());

    font.setBold(false);
    font.setPixelSize(h / 20);
    p.setFont(font);
    p.setPen(home::ui::palette::kLightCaption);
    p.drawText(QRect(0, h * 44 / 100, w, h / 12), Qt::AlignCenter, dateText());
    p.drawText(QRect(0, h * 56 / 100, w, h / 12), Qt::AlignCenter, armText());

    font.setPixelSize(h / 26);
    p.setFont(font);
    p.setPen(home::ui::palette::kCaption);
    p.drawText(QRect(0, h * 82 / 100, w, h / 12), Qt::AlignCenter, tr("Tap to unlock"));
}

void CLockScreen::mousePressEvent(QMouseEvent *event)
{
    // An ignored mouse or key event would travel on to the parent, which is the covered window.
    event->accept();
}

void CLockScreen::mouseReleaseEvent(QMouseEvent *event)
{
    event->accept();
    // Asked after the release has been handled, so the login window does
    // not start inside the tap's event.
    QTimer::singleShot(0, this, &CLockScreen::tryUnlock);
}

void CLockScreen::keyPressEvent(QKeyEvent *event)
{
    event->accept();
}
