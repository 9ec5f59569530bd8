#include "TextFieldKeyboard.h"

#include "OnScreenKeyboard.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QInputDevice>
#include <QLineEdit>
#include <QLocale>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QTextEdit>

#include <algorithm>

namespace home::ui {

TextFieldKeyboard::TextFieldKeyboard(Showing showing, QObject *parent)
    : QObject(parent)
    , m_showing(showing)
    , m_touchScreen(&TextFieldKeyboard::touchScreenConnected)
{
    qApp->installEventFilter(this);
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget *, QWidget *now) { focusMoved(now); });
}

TextFieldKeyboard::~TextFieldKeyboard()
{
    qApp->removeEventFilter(this);
    delete m_keyboard.data();
}

OnScreenKeyboard *TextFieldKeyboard::keyboard() const
{
    return m_keyboard;
}

bool TextFieldKeyboard::touchScreenConnected()
{
    const auto devices = QInputDevice::devices();
    return std::any_of(devices.cbegin(), devices.cend(), [](const QInputDevice *device) {
        return device->type() == QInputDevice::DeviceType::TouchScreen;
    });
}

bool TextFieldKeyboard::isTextField(const QWidget *widget)
{
    if (!widget || !widget->isEnabled())
        return false;
    if (const auto *edit = qobject_cast<const QLineEdit *>(widget))
        return !edit->isReadOnly();
    if (const auto *combo = qobject_cast<const QComboBox *>(widget))
        return combo->isEditable();
    if (const auto *spin = qobject_cast<const QAbstractSpinBox *>(widget))
        return !spin->isReadOnly();
    if (const auto *text = qobject_cast<const QTextEdit *>(widget))
        return !text->isReadOnly();
    if (const auto *plain = qobject_cast<const QPlainTextEdit *>(widget))
        return !plain->isReadOnly();
    return false;
}

bool TextFieldKeyboard::optsOut(const QWidget *widget)
{
    for (const QWidget *w = widget; w; w = w->parentWidget()) {
        if (w->property(OptOutProperty).toBool())
            return true;
    }
    return false;
}

bool TextFieldKeyboard::wantedFor(const QMouseEvent *tap) const
{
    switch (m_showing) {
    case Showing::Never:
        return false;
    case Showing::Always:
        return true;
    case Showing::OnTouchScreen:
        break;
    }
    const QInputDevice *device = tap->device();
    if (device && device->type() == QInputDevice::DeviceType::TouchScreen)
        return true;
    return m_touchScreen && m_touchScreen();
}

bool TextFieldKeyboard::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseButtonRelease: {
        // A tap on the focused text field, or on a part of it (the edit of
        // a drop-down field, a text editor's page), even when it had the
        // focus before. The focus is the one within the tapped window: on a
        // display without a window manager the window the pointer moved
        // into may become the active one only after the tap.
        auto *tapped = qobject_cast<QWidget *>(watched);
        QWidget *focused = tapped ? tapped->window()->focusWidget() : nullptr;
        if (!focused || (tapped != focused && !focused->isAncestorOf(tapped)))
            break;
        if (m_keyboard && (tapped == m_keyboard || m_keyboard->isAncestorOf(tapped)))
            break;
        if (isTextField(focused) && !optsOut(focused) && wantedFor(static_cast<QMouseEvent *>(event)))
            showFor(focused);
        break;
    }
    case QEvent::KeyPress:
        // Typing on a real keyboard: the on-screen one is not needed.
        if (event->spontaneous() && m_keyboard && !m_keyboard->isHidden() && watched == m_keyboard->field())
            m_keyboard->dismiss();
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

void TextFieldKeyboard::showFor(QWidget *field)
{
    if (!m_keyboard) {
        m_keyboard = new OnScreenKeyboard;
        connect(m_keyboard, &OnScreenKeyboard::scriptChosen, this,
                [this](keyboard::Script script) { m_chosen = script; });
    }
    const keyboard::Script own = keyboard::scriptFor(QLocale().language());
    if (own != m_own) {
        m_own = own;
        m_chosen = own;
    }
    m_keyboard->setOwnScript(own);
    m_keyboard->setScript(m_chosen);
    m_keyboard->showFor(field);
}

void TextFieldKeyboard::focusMoved(QWidget *now)
{
    // Only a keyboard that is up follows the focus; a field that gets the
    // focus without a tap (a window's first field) does not bring it.
    if (!m_keyboard || m_keyboard->isHidden())
        return;
    if (now && isTextField(now) && !optsOut(now))
        showFor(now);
    else
        m_keyboard->dismiss();
}

} // namespace home::ui
