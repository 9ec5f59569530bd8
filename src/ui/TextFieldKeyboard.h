#pragma once
// The on-screen keyboard for every text field of the program, without any
// window asking for it: a tap on a text field (a line edit, an editable
// drop-down field, a spin box or a text editor that can be written in)
// brings the keyboard up in the field's window; it follows the focus from
// field to field and goes when the focus leaves the text fields, when its
// own hide key or Enter is tapped, or when a key is typed on a real
// keyboard. It shows the letters of the program's language (the default
// locale, which the language loading sets) every time it comes up.
//
// A field that has a pad of its own opts out with the dynamic property
// OptOutProperty set to true, on itself or on any widget around it.
//
//   home::ui::TextFieldKeyboard keyboard(home::ui::TextFieldKeyboard::Showing::Always);
#include "KeyboardLayout.h"

#include <QObject>
#include <QPointer>

#include <functional>

class QMouseEvent;
class QWidget;

namespace home::ui {

class OnScreenKeyboard;

class TextFieldKeyboard : public QObject
{
    Q_OBJECT
public:
    static constexpr char OptOutProperty[] = "noOnScreenKeyboard";

    enum class Showing {
        Never,
        // On a touch panel: a touch screen is connected, or the tap came
        // from one.
        OnTouchScreen,
        // At every tap on a text field (full-screen mode, or asked for).
        Always,
    };

    // Needs the application object; watches every widget from now on.
    explicit TextFieldKeyboard(Showing showing, QObject *parent = nullptr);
    ~TextFieldKeyboard() override;

    Showing showing() const { return m_showing; }
    // Whether a touch screen is connected; by default asked of the toolkit's
    // input devices at every tap.
    void setTouchScreenCheck(std::function<bool()> check) { m_touchScreen = std::move(check); }
    static bool touchScreenConnected();

    // The keyboard, once it has been shown; null before, or after the
    // window it lay in was destroyed.
    OnScreenKeyboard *keyboard() const;

    // A field that can be written in: enabled and not read-only.
    static bool isTextField(const QWidget *widget);
    // Whether the field or a widget around it has OptOutProperty set.
    static bool optsOut(const QWidget *widget);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool wantedFor(const QMouseEvent *tap) const;
    void showFor(QWidget *field);
    void focusMoved(QWidget *now);

    Showing m_showing;
    std::function<bool()> m_touchScreen;
    QPointer<OnScreenKeyboard> m_keyboard;
    // The language's letters the keyboard was last shown with, and the
    // letters chosen with its switch key, kept for the next keyboard.
    keyboard::Script m_own = keyboard::Script::Latin;
    keyboard::Script m_chosen = keyboard::Script::Latin;
};

} // namespace home::ui
