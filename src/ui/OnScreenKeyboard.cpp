/*
 * Moves one panel of keys to whichever text field needs it and turns taps into key events for that
 * field. showFor() picks the host window, lies down inside it, lays out the keys for the resulting
 * size and only then shows itself. A press or slide merely marks a key by its index in m_keys; the
 * release hands it to activate(), which sends events or changes page, shift or script. Every such
 * layout change ends in relayout(), which rebuilds m_keys for both hit testing and painting.
 * Events sent to the field can close its window and delete the keyboard with it, so members are
 * used afterwards only behind a QPointer check.
 */
#include "OnScreenKeyboard.h"

#include "Palette.h"

#include <QCoreApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPlainTextEdit>
#include <QTextEdit>

#include <algorithm>

namespace home::ui {

namespace {

using keyboard::Action;

// A dialog that holds the keyboard beside a field: the skinned windows are
// 800 × 480, small dialogs of the toolkit pass their keyboard up.
constexpr int kHostMinimumWidth = 400;
// Twice the keyboard's minimum height, so that a keyboard of that height leaves at least half of
// the dialog for the field.
constexpr int kHostMinimumHeight = 2 * keyboard::kMinimumHeight;
constexpr qreal kKeyRadius = 6;

// The key code a real keyboard sends with `text`: letters by their capital,
// signs by themselves.
int keyCodeFor(const QString &text)
{
    // A text of several UTF-16 units, or none, has no single key code; the event still carries the
    // text itself.
    if (text.size() != 1)
        return Qt::Key_unknown;
    // Qt numbers its Latin letter keys by their capital's code: "a" and "A" both give 0x41,
    // Qt::Key_A, and the case travels in the event's text.
    const QChar c = text.at(0);
    return c.isLetter() ? int(c.toUpper().unicode()) : int(c.unicode());
}

// Decides what Enter does to the keyboard: in these two editors it breaks the line and the
// keyboard stays, in other fields it also puts the keyboard away.
bool isMultiLine(const QWidget *field)
{
    return qobject_cast<const QTextEdit *>(field) || qobject_cast<const QPlainTextEdit *>(field);
}

// Picks the subdued colours in paintKey(). Enter is left out because it gets the accent colours
// there.
bool isFunctionKey(Action action)
{
    return action != Action::Type && action != Action::Space && action != Action::Enter;
}

// The icons of the keys without a text, drawn in a square of side `s`
// centred in `r`.
void drawBackspace(QPainter &p, const QRectF &r, qreal s)
{
    const QPointF c = r.center();
    const qreal w = s, h = s * 0.62;
    // For s = 20 the outline is 20 wide and 12.4 high, its tip at the middle of the left edge and
    // its slanted part 6.4 wide. The cross sits 12.8 from the left, in the middle of the body
    // without the tip.
    const qreal left = c.x() - w / 2, top = c.y() - h / 2;
    QPainterPath outline;
    outline.moveTo(left, c.y());
    outline.lineTo(left + w * 0.32, top);
    outline.lineTo(left + w, top);
    outline.lineTo(left + w, top + h);
    outline.lineTo(left + w * 0.32, top + h);
    outline.closeSubpath();
    p.drawPath(outline);
    const QPointF x(left + w * 0.64, c.y());
    const qreal d = h * 0.2;
    p.drawLine(x + QPointF(-d, -d), x + QPointF(d, d));
    p.drawLine(x + QPointF(-d, d), x + QPointF(d, -d));
}

void drawShift(QPainter &p, const QRectF &r, qreal s, bool filled, bool locked)
{
    // The locked arrow moves up to make room for the bar beneath it. With s = 20 it rises by 1.6
    // and the bar lies 10.08 below the arrow's centre, so 8.48 below the key's centre and still
    // inside the square.
    const QPointF c = r.center() - QPointF(0, locked ? s * 0.08 : 0);
    const qreal half = s * 0.42, stem = s * 0.18;
    QPainterPath arrow;
    arrow.moveTo(c.x(), c.y() - half);
    arrow.lineTo(c.x() + half, c.y() + s * 0.02);
    arrow.lineTo(c.x() + stem, c.y() + s * 0.02);
    arrow.lineTo(c.x() + stem, c.y() + half * 0.8);
    arrow.lineTo(c.x() - stem, c.y() + half * 0.8);
    arrow.lineTo(c.x() - stem, c.y() + s * 0.02);
    arrow.lineTo(c.x() - half, c.y() + s * 0.02);
    arrow.closeSubpath();
    // The fill takes the pen's colour, since the caller has switched the brush off by now.
    if (filled)
        p.fillPath(arrow, p.pen().color());
    p.drawPath(arrow);
    if (locked)
        p.drawLine(QPointF(c.x() - stem, c.y() + half * 1.2), QPointF(c.x() + stem, c.y() + half * 1.2));
}

void drawEnter(QPainter &p, const QRectF &r, qreal s)
{
    // For s = 20, relative to the centre: down from (9, -7) to (9, 3), left to (-9, 3), with a
    // head reaching back 4.4 both ways.
    const QPointF c = r.center();
    const qreal right = c.x() + s * 0.45, left = c.x() - s * 0.45;
    const qreal top = c.y() - s * 0.35, mid = c.y() + s * 0.15;
    const qreal head = s * 0.22;
    QPainterPath path;
    path.moveTo(right, top);
    path.lineTo(right, mid);
    path.lineTo(left, mid);
    p.drawPath(path);
    p.drawLine(QPointF(left, mid), QPointF(left + head, mid - head));
    p.drawLine(QPointF(left, mid), QPointF(left + head, mid + head));
}

// A small keyboard with a mark pointing down: the keyboard goes away.
void drawHide(QPainter &p, const QRectF &r, qreal s)
{
    const QPointF c = r.center();
    const QRectF board(c.x() - s * 0.5, c.y() - s * 0.45, s, s * 0.55);
    p.drawRoundedRect(board, s * 0.08, s * 0.08);
    // Four columns and two rows of dots stand for the keys: at s = 20 the columns lie 4, 8, 12 and
    // 16 from the left edge, the rows at one and two thirds of the height. The round pen cap makes
    // each point a dot as wide as the pen.
    const qreal step = board.width() / 5;
    for (int row = 0; row < 2; ++row) {
        for (int i = 1; i < 5; ++i)
            p.drawPoint(QPointF(board.left() + i * step, board.top() + board.height() * (row + 1) / 3));
    }
    const qreal v = c.y() + s * 0.22;
    p.drawLine(QPointF(c.x() - s * 0.2, v), QPointF(c.x(), v + s * 0.18));
    p.drawLine(QPointF(c.x(), v + s * 0.18), QPointF(c.x() + s * 0.2, v));
}

} // namespace

OnScreenKeyboard::OnScreenKeyboard(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("onscreenkeyboard"));
    // Taps on the keys leave the focus where it is: in the field.
    setFocusPolicy(Qt::NoFocus);
    // Qt no longer clears the background, so paintEvent() must cover the whole rectangle.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // An explicit hide keeps the keyboard from appearing together with its parent; only showFor()
    // brings it up.
    hide();
    relayout();
}

OnScreenKeyboard::~OnScreenKeyboard()
{
    // A widget going with the focus takes it along: so would the field's.
    setFocusProxy(nullptr);
    if (m_host)
        m_host->removeEventFilter(this);
}

QWidget *OnScreenKeyboard::hostFor(QWidget *field)
{
    if (!field)
        return nullptr;
    // The search starts at the field's parent and takes the nearest match. A child dialog 300 wide
    // is passed over for what lies around it, while a real window ends the search whatever its
    // size.
    for (QWidget *w = field->parentWidget(); w; w = w->parentWidget()) {
        if (w->isWindow())
            return w;
        if (qobject_cast<QDialog *>(w) && w->width() >= kHostMinimumWidth && w->height() >= kHostMinimumHeight)
            return w;
    }
    return field->window();
}

void OnScreenKeyboard::showFor(QWidget *field)
{
    if (!field)
        return;
    // The focus proxy (below) is let go while the keyboard moves and hides,
    // so that the toolkit never takes the field's focus for the keyboard's.
    setFocusProxy(nullptr);
    // One field at a time is connected. Without the disconnect, the end of an earlier field would
    // dismiss the keyboard under the present one.
    if (m_field != field) {
        if (m_field)
            disconnect(m_field, nullptr, this, nullptr);
        m_field = field;
        connect(field, &QObject::destroyed, this, &OnScreenKeyboard::dismiss);
    }
    // Page and shift start afresh only when the keyboard comes up; going from field to field with
    // it open keeps them. The chosen script is kept in both cases.
    if (isHidden()) {
        m_shift = keyboard::Shift::Off;
        m_page = keyboard::Page::Letters;
    }
    // The order matters: the host must be an ancestor of the field before positions are mapped,
    // the keys need the final size, and show() has to follow because setParent() hides a widget.
    setHost(hostFor(field));
    placeInHost();
    relayout();
    raise();
    show();
    // A tap on a key asks the toolkit to give the focus to the keyboard or
    // to the first window beneath it that takes focus by click (the lock
    // screen does). It looks no further than a widget whose focus proxy
    // already has the focus: the field.
    setFocusProxy(field);
}

// Sends no signal: dismissed() comes from activate(), so it reports keys only. A second call
// changes nothing, which matters as the field's destruction also ends here.
void OnScreenKeyboard::dismiss()
{
    setFocusProxy(nullptr);
    if (m_field)
        disconnect(m_field, nullptr, this, nullptr);
    m_field = nullptr;
    m_pressed = -1;
    hide();
}

void OnScreenKeyboard::setHost(QWidget *host)
{
    if (host == m_host && parentWidget() == host)
        return;
    if (m_host)
        m_host->removeEventFilter(this);
    // As a child the keyboard is also deleted with its host, so whoever holds a pointer to it must
    // expect that.
    m_host = host;
    if (parentWidget() != host)
        setParent(host);
    if (host)
        host->installEventFilter(this);
}

void OnScreenKeyboard::placeInHost()
{
    if (!m_host || !m_field)
        return;
    const QRect field(m_field->mapTo(m_host, QPoint(0, 0)), m_field->size());
    setGeometry(keyboard::placement(m_host->size(), field));
}

void OnScreenKeyboard::setOwnScript(keyboard::Script script)
{
    // Setting the same script again must not undo a switch to Latin made by the user.
    if (script == m_own)
        return;
    m_own = script;
    m_script = script;
    relayout();
}

void OnScreenKeyboard::setScript(keyboard::Script script)
{
    // Only two scripts can be shown, the own one and Latin; a request for another is ignored.
    if (script != m_own && script != keyboard::Script::Latin)
        return;
    m_script = script;
    relayout();
}

void OnScreenKeyboard::setPage(keyboard::Page page)
{
    m_page = page;
    // A pending or locked shift does not carry over to the other page.
    m_shift = keyboard::Shift::Off;
    relayout();
}

void OnScreenKeyboard::relayout()
{
    m_keys = keyboard::place(keyboard::rows(m_script, m_page, keyboard::hasLatinSwitch(m_own)), size());
    // The old index means nothing in the new list, so a press under way is forgotten.
    m_pressed = -1;
    update();
}

bool OnScreenKeyboard::eventFilter(QObject *watched, QEvent *event)
{
    // The event is only watched: the base class lets it go on to the host.
    if (watched == m_host && event->type() == QEvent::Resize && !isHidden())
        placeInHost();
    return QWidget::eventFilter(watched, event);
}

void OnScreenKeyboard::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    relayout();
}

void OnScreenKeyboard::mousePressEvent(QMouseEvent *event)
{
    event->accept();
    // Nothing is typed yet; the mark shows which key a release here would type. An index below 0
    // stands for no key.
    m_pressed = keyboard::keyAt(m_keys, event->position().toPoint());
    update();
}

void OnScreenKeyboard::mouseDoubleClickEvent(QMouseEvent *event)
{
    // Two quick taps on one key are two keys.
    mousePressEvent(event);
}

void OnScreenKeyboard::mouseMoveEvent(QMouseEvent *event)
{
    event->accept();
    if (!(event->buttons() & Qt::LeftButton))
        return;
    // A finger that slides types the key it is let go on.
    const int now = keyboard::keyAt(m_keys, event->position().toPoint());
    if (now != m_pressed) {
        m_pressed = now;
        update();
    }
}

void OnScreenKeyboard::mouseReleaseEvent(QMouseEvent *event)
{
    event->accept();
    const int at = keyboard::keyAt(m_keys, event->position().toPoint());
    // Taken and cleared before activate(), which may delete the keyboard.
    const int pressed = m_pressed;
    m_pressed = -1;
    update();
    if (at >= 0 && at == pressed)
        activate(m_keys.at(at).key);
}

void OnScreenKeyboard::activate(const keyboard::Key &pressedKey)
{
    // The key is copied: a page or layout change replaces the keys.
    const keyboard::Key key = pressedKey;
    const QPointer<OnScreenKeyboard> self(this);
    switch (key.action) {
    case Action::Type: {
        const QString text = keyboard::typed(key, m_shift != keyboard::Shift::Off);
        sendKey(keyCodeFor(text), text);
        // A single shift is used up by one typed key; a locked one stays.
        if (self && m_shift == keyboard::Shift::Once) {
            m_shift = keyboard::Shift::Off;
            update();
        }
        break;
    }
    case Action::Shift:
        // One tap shifts the next key, a second tap locks, a third releases.
        m_shift = m_shift == keyboard::Shift::Off    ? keyboard::Shift::Once
                  : m_shift == keyboard::Shift::Once ? keyboard::Shift::Locked
                                                     : keyboard::Shift::Off;
        update();
        break;
    case Action::Backspace:
        sendKey(Qt::Key_Backspace, QString());
        break;
    case Action::Space:
        sendKey(Qt::Key_Space, QStringLiteral(" "));
        break;
    case Action::Enter: {
        // Asked before the event goes out, as the field may be gone afterwards.
        const bool oneLine = !isMultiLine(m_field);
        sendKey(Qt::Key_Return, QStringLiteral("\r"));
        if (self && oneLine) {
            dismiss();
            emit dismissed();
        }
        break;
    }
    case Action::Page:
        setPage(m_page == keyboard::Page::Letters ? keyboard::Page::Symbols : keyboard::Page::Letters);
        break;
    case Action::SwitchScript:
        m_page = keyboard::Page::Letters;
        m_shift = keyboard::Shift::Off;
        // With another own script this alternates between it and Latin; setScript() then lays out
        // the reset page too.
        setScript(m_script == m_own ? keyboard::Script::Latin : m_own);
        emit scriptChosen(m_script);
        break;
    case Action::Hide:
        dismiss();
        emit dismissed();
        break;
    }
}

void OnScreenKeyboard::sendKey(int key, const QString &text)
{
    // As a real keyboard would: a press and a release to the field. The
    // field may be gone after either (Enter can close its window).
    const QPointer<QWidget> target = m_field;
    if (!target)
        return;
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    // sendEvent() delivers at once, so the event may live on the stack and the check that follows
    // sees what the field did.
    QCoreApplication::sendEvent(target, &press);
    if (!target)
        return;
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QCoreApplication::sendEvent(target, &release);
}

void OnScreenKeyboard::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    p.fillRect(rect(), palette::kPanel);
    // The edge towards the window.
    p.setPen(QPen(palette::kPanelBorder, 2));
    // The line goes on the side facing the rest of the window: the top when the keyboard lies at
    // the bottom, else the bottom. One pixel in, the 2 pixel pen stays fully inside.
    const qreal edge = y() > 0 ? 1 : height() - 1;
    p.drawLine(QPointF(0, edge), QPointF(width(), edge));
    for (qsizetype i = 0; i < m_keys.size(); ++i)
        paintKey(p, m_keys.at(i), i == m_pressed);
}

void OnScreenKeyboard::paintKey(QPainter &p, const keyboard::PlacedKey &placed, bool pressed) const
{
    const keyboard::Key &key = placed.key;
    // Half the gap comes off each side, so the faces of two adjoining areas stand a full gap
    // apart.
    const QRectF r = QRectF(placed.area).adjusted(keyboard::kKeyGap / 2.0, keyboard::kKeyGap / 2.0,
                                                  -keyboard::kKeyGap / 2.0, -keyboard::kKeyGap / 2.0);
    const bool shiftOn = m_shift != keyboard::Shift::Off;

    QColor face = isFunctionKey(key.action) ? palette::kWellAlternate : palette::kPlate;
    QColor border = palette::kPlateBorder;
    QColor ink = isFunctionKey(key.action) ? palette::kInkSoft : palette::kInk;
    if (key.action == Action::Enter) {
        face = palette::kAccent;
        border = palette::kAccent;
        ink = palette::kInkOnAccent;
    } else if (key.action == Action::Shift && shiftOn) {
        border = palette::kAccent;
        ink = palette::kAccent;
        if (m_shift == keyboard::Shift::Locked) {
            face = palette::kAccent;
            ink = palette::kInkOnAccent;
        }
    }
    // Comes last so that a pressed key shows on accent faces as well; its border and ink stay.
    if (pressed)
        face = palette::kPlatePressed;

    p.setPen(QPen(border, 1));
    p.setBrush(face);
    p.drawRoundedRect(r, kKeyRadius, kKeyRadius);
    p.setBrush(Qt::NoBrush);

    // A face 44 high and at least as wide gives icons of 22 with a pen of 2; for small keys the
    // pen stops at 1.5.
    const qreal side = std::min(r.width(), r.height()) * 0.5;
    p.setPen(QPen(ink, std::max<qreal>(1.5, side / 11), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    QFont font = this->font();
    switch (key.action) {
    case Action::Backspace:
        drawBackspace(p, r, side);
        return;
    case Action::Shift:
        drawShift(p, r, side, shiftOn, m_shift == keyboard::Shift::Locked);
        return;
    case Action::Enter:
        drawEnter(p, r, side);
        return;
    case Action::Hide:
        drawHide(p, r, side);
        return;
    case Action::Type:
        font.setPixelSize(std::max(10, int(r.height() * 0.44)));
        p.setFont(font);
        // Uses the same call as activate(), so the face shows exactly what a tap would type.
        p.drawText(r, Qt::AlignCenter, keyboard::typed(key, shiftOn));
        return;
    case Action::Space:
        p.setPen(palette::kInkSoft);
        [[fallthrough]];
    case Action::Page:
    case Action::SwitchScript:
        font.setPixelSize(std::max(9, int(r.height() * 0.32)));
        p.setFont(font);
        p.drawText(r, Qt::AlignCenter, key.text);
        return;
    }
}

} // namespace home::ui
