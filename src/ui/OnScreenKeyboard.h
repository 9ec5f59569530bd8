#pragma once
// The on-screen keyboard: a panel of keys a finger wide, drawn in the
// program's dark panel colours, that types into a text field of a window by
// sending it the key events a real keyboard would (so it serves any line
// edit, password fields included, and editable drop-down fields).
//
// It lies inside the field's window, over the window's other controls, at
// the bottom or at the top so that it never covers the field itself
// (keyboard::placement). Its window is the nearest dialog around the field
// that has room for it (every skinned window is one), else the top-level
// window: taps on its keys are then input for the same window as the field,
// which is what the lock screen and the modal windows let through.
//
// Neither the keyboard nor its keys take the focus: the field keeps it, its
// cursor and its selection while the keys are tapped. Nothing typed is kept
// or written anywhere.
#include "KeyboardLayout.h"

#include <QList>
#include <QPointer>
#include <QWidget>

class QPainter;

namespace home::ui {

class OnScreenKeyboard : public QWidget
{
    Q_OBJECT
public:
    explicit OnScreenKeyboard(QWidget *parent = nullptr);
    ~OnScreenKeyboard() override;

    // Types into `field` from now on: moves into the field's window if it is
    // not already there, takes the place that leaves the field free and
    // shows itself above the window's other controls.
    void showFor(QWidget *field);
    // Hides and lets the field go; the field keeps the focus.
    void dismiss();
    QWidget *field() const { return m_field; }

    // The window the keyboard lies in for `field`.
    static QWidget *hostFor(QWidget *field);

    // The language's own letters; a change starts with them again.
    void setOwnScript(keyboard::Script script);
    keyboard::Script ownScript() const { return m_own; }
    // The letters shown: the own ones, or Latin after the switch key.
    void setScript(keyboard::Script script);
    keyboard::Script script() const { return m_script; }
    keyboard::Page page() const { return m_page; }
    keyboard::Shift shift() const { return m_shift; }

    // The keys as they are laid out now, in the keyboard's coordinates.
    const QList<keyboard::PlacedKey> &keys() const { return m_keys; }

signals:
    // A key hid the keyboard (hide, or Enter in a one-line field).
    void dismissed();
    // The switch key chose other letters.
    void scriptChosen(keyboard::Script script);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void relayout();
    void placeInHost();
    void activate(const keyboard::Key &key);
    void sendKey(int key, const QString &text);
    void setPage(keyboard::Page page);
    void setHost(QWidget *host);
    void paintKey(QPainter &painter, const keyboard::PlacedKey &key, bool pressed) const;

    QPointer<QWidget> m_field;
    QPointer<QWidget> m_host;
    keyboard::Script m_own = keyboard::Script::Latin;
    keyboard::Script m_script = keyboard::Script::Latin;
    keyboard::Page m_page = keyboard::Page::Letters;
    keyboard::Shift m_shift = keyboard::Shift::Off;
    QList<keyboard::PlacedKey> m_keys;
    int m_pressed = -1;
};

} // namespace home::ui
