#pragma once
// The client's message boxes: a Yes/No question before an action that cannot
// be undone, a warning with one Yes or one OK button, a note with one OK
// button, and a question with buttons of its own. They have the title "Note"
// (or the one given) and the client's small box font, run modally as
// windows of their own, and are drawn on the program's dark panel with
// buttons a finger tall (see ThemedControls.h). Enter presses the default
// button (Yes, OK, or the cancel button of confirmAction), Escape answers No
// or closes a box that has one button, and a button's letter presses it.
#include <QString>

class QWidget;

namespace home::ui {

// True when the user answers Yes. `parent` may be null (a box of its own).
bool confirm(QWidget *parent, const QString &text);

// A warning with one Yes button; returns when the box is closed.
void warn(QWidget *parent, const QString &text);

// A warning with one OK button; returns when the box is closed.
void warnOk(QWidget *parent, const QString &text);

// A note (the information icon) with one OK button; returns when the box is
// closed.
void inform(QWidget *parent, const QString &text);

// A warning box titled `title` with an action button (`actionText`, first)
// and a cancel button; true when the action button was pressed. Escape
// cancels.
bool confirmAction(QWidget *parent, const QString &title, const QString &text, const QString &actionText,
                   const QString &cancelText);

} // namespace home::ui
