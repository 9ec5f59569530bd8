#pragma once
// CLoginDlg: the operator confirmation, object name "logindlg", skin
// "./skin/login.xml". Before a privileged action (disarming an alarm) a person
// names themselves as one of the house's users with a user name and password,
// typed or entered on the number pad. The entry is checked against the user
// table the link mirrors, not against the server; an advanced user becomes
// the link's operator name, which goes into the event log entries.
//
//   CLoginDlg dialog(this, link);
//   dialog.Setup(false, geometry());
//   dialog.exec();
//   if (dialog.accepted()) ...
//
// A service code (eight decimal digits, settings file [service] code, nothing
// built in) typed as the user name tells the home server to stop.
#include "MyWidget.h"

#include <QRect>
#include <QString>

class CClient;
class QLabel;
class QLineEdit;

class CLoginDlg : public MyWidget
{
    Q_OBJECT
public:
    // `link` holds the user table the entry is checked against.
    CLoginDlg(QWidget *parent, CClient &link);

    // Empties the fields and the status line, focuses the user name and takes
    // the size of `geometry` at the opener's origin. With `advancedRequired`
    // an ordinary user is refused.
    void Setup(bool advancedRequired, const QRect &geometry);

    bool accepted() const { return m_accepted; }
    // The user who signed, once accepted.
    QString userName() const;
    QString statusText() const;

    // Every command acts on the focused field; without one nothing happens.
    void OnCommand(const QString &name, int value) override;

    // The configured service code, or empty when none is set or the value is
    // not eight decimal digits.
    static QString serviceCode();

private:
    void registerCommands();
    void Confirm();
    QLineEdit *FocusedEdit() const;

    CClient &m_link;
    QLineEdit *m_name = nullptr;
    QLineEdit *m_pass = nullptr;
    QLabel *m_status = nullptr;
    bool m_advancedRequired = false;
    bool m_accepted = false;
};
