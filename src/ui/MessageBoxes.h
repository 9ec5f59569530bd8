#pragma once
// The client's two message boxes: a Yes/No question before an action that
// cannot be undone, and a warning with one Yes button. Both have the warning
// icon, the title "Note" and the client's small box font, and run modally.
#include <QString>

class QWidget;

namespace home::ui {

// True when the user answers Yes. `parent` may be null (a box of its own).
bool confirm(QWidget *parent, const QString &text);

// Shows `text` and returns when the box is closed.
void warn(QWidget *parent, const QString &text);

// A warning box titled `title` with an action button (`actionText`, first)
// and a cancel button; true when the action button was pressed. Escape
// cancels.
bool confirmAction(QWidget *parent, const QString &title, const QString &text, const QString &actionText,
                   const QString &cancelText);

} // namespace home::ui
