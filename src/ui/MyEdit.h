#pragma once
// A one-line text field that empties itself whenever it gets the focus or is
// clicked, so the user always types a fresh value.
#include <QLineEdit>

class CMyEdit : public QLineEdit
{
    Q_OBJECT
public:
    explicit CMyEdit(QWidget *parent = nullptr);

protected:
    void focusInEvent(QFocusEvent *event) override;
    // Empties the field; the line edit's own cursor placing and selection
    // start are deliberately left out.
    void mousePressEvent(QMouseEvent *event) override;

private:
    void empty();
};
