#pragma once
// CSelect: the small language dialog of the sign-in window. It stores the
// chosen interface language and text codec in the settings file ("language",
// "codec"); the sign-in window then loads the language again. A plain dialog
// laid out in code, not a skinned window.
#include <QDialog>

class QComboBox;
class QPushButton;

class CSelect : public QDialog
{
    Q_OBJECT
public:
    CSelect();

    // True when the dialog was closed with OK.
    bool accepted() const { return m_accepted; }

    QComboBox *languageBox() const { return m_language; }
    QComboBox *codecBox() const { return m_codec; }
    QPushButton *okButton() const { return m_ok; }
    QPushButton *cancelButton() const { return m_cancel; }

public slots:
    void Onok();
    void Oncancel();

private:
    QComboBox *m_language = nullptr;
    QComboBox *m_codec = nullptr;
    QPushButton *m_ok = nullptr;
    QPushButton *m_cancel = nullptr;
    bool m_accepted = false;
};
