/*
 * Turns login-state changes into one label laid over the window on top. follow() decides from two
 * flags whether a loss or a return is announced, and show() styles the label, made on first use,
 * and sets the timers. While the banner is up, m_placing runs place() again and again to keep it
 * on the right window. The return notice ends when m_backTimer calls hide(); the loss notice has
 * no time limit.
 */
#include "LinkBanner.h"

#include "Fonts.h"
#include "TextTable.h"
#include "Palette.h"

#include <QApplication>
#include <QLabel>
#include <QWidget>

namespace home::ui {

namespace {

constexpr int kBannerHeight = 34;
constexpr int kPlacingMs = 300;

// A dark red for the loss and the program's accent for the notice that
// follows it, both readable under light text.
const QColor kLostFace{0x8a, 0x1f, 0x2b};
const QColor kBackFace{0x0f, 0x6f, 0x5a};

QString sheetFor(LinkBanner::Shown what)
{
    const QColor face = what == LinkBanner::Shown::Lost ? kLostFace : kBackFace;
    return QStringLiteral("QLabel{background-color:rgba(%1,%2,%3,235);color:%4;"
                          "border-bottom:1px solid %5;padding:0 12px;}")
        .arg(face.red())
        .arg(face.green())
        .arg(face.blue())
        .arg(palette::sheetColour(palette::kOnDark), palette::sheetColour(palette::kPanelBorder));
}

} // namespace

LinkBanner::LinkBanner(const home::LoginState &login, QWidget *home, QObject *parent)
    : QObject(parent)
    , m_home(home)
{
    m_placing.setInterval(kPlacingMs);
    connect(&m_placing, &QTimer::timeout, this, &LinkBanner::place);
    m_backTimer.setSingleShot(true);
    m_backTimer.setInterval(BackNoticeMs);
    connect(&m_backTimer, &QTimer::timeout, this, &LinkBanner::hide);
    connect(&login, &home::LoginState::stateChanged, this, &LinkBanner::follow);
    // The signal tells only of later changes, so a banner built after login must read the state
    // here, or follow() would ignore the first loss.
    m_wasLoggedIn = login.isLoggedIn();
}

LinkBanner::~LinkBanner()
{
    // The label's parent is a window, not this object. If that window took the label with it, the
    // QPointer is null and delete does nothing.
    delete m_label;
}

void LinkBanner::follow(home::LoginState::State state)
{
    using State = home::LoginState::State;
    if (state == State::LoggedIn) {
        m_wasLoggedIn = true;
        // Reads and clears the flag in one step, so one loss gives one return notice and an
        // ordinary first login gives none.
        if (std::exchange(m_lost, false))
            show(Shown::Back);
        return;
    }
    // Only a link that was logged in can be lost: the sign-in window speaks
    // for itself before that. A refused login after the loss (the user was
    // disabled meanwhile) is a loss still.
    if (!m_wasLoggedIn || state == State::LoggingIn)
        return;
    m_lost = true;
    if (m_shown != Shown::Lost)
        show(Shown::Lost);
}

void LinkBanner::show(Shown what)
{
    m_shown = what;
    if (!m_label) {
        m_label = new QLabel;
        m_label->setObjectName(QStringLiteral("linkbanner"));
        m_label->setAttribute(Qt::WA_TransparentForMouseEvents);
        m_label->setAlignment(Qt::AlignCenter);
        m_label->setFont(fontFor(FontRole::ButtonAtAppSize));
    }
    m_label->setStyleSheet(sheetFor(what));
    m_label->setText(what == Shown::Lost ? tr("Connection to the home server lost \u2014 reconnecting")
                                         : tr("Connected to the home server again"));
    // A return notice's timer may still be running when the link drops again; left alone, it would
    // hide the new loss notice.
    if (what == Shown::Back)
        m_backTimer.start();
    else
        m_backTimer.stop();
    // Placed at once, since the timer's first tick comes 300 ms later.
    place();
    m_placing.start();
}

void LinkBanner::hide()
{
    m_shown = Shown::Nothing;
    m_placing.stop();
    if (m_label)
        m_label->hide();
}

void LinkBanner::place()
{
    if (!m_label)
        return;
    QWidget *top = QApplication::activeModalWidget();
    if (!top || !top->isVisible())
        top = m_home;
    if (!top) {
        m_label->hide();
        return;
    }
    // setParent() hides a widget, so it is called only on a real change and show() must follow.
    if (m_label->parentWidget() != top)
        m_label->setParent(top);
    m_label->setGeometry(0, 0, top->width(), kBannerHeight);
    m_label->show();
    m_label->raise();
}

} // namespace home::ui
