/*
 * Clears the field on focus and on click, before the line edit handles the focus.
 */
#include "MyEdit.h"

CMyEdit::CMyEdit(QWidget *parent)
    : QLineEdit(parent)
{
}

void CMyEdit::empty()
{
    setText(QString());
    setCursorPosition(0);
    deselect();
}

void CMyEdit::focusInEvent(QFocusEvent *event)
{
    empty();
    QLineEdit::focusInEvent(event);
}

void CMyEdit::mousePressEvent(QMouseEvent *)
{
    empty();
}
