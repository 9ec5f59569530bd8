#pragma once
// CUserMa, user management: object name "userma", skin "./skin/userma.xml".
// An advanced user adds, edits, enables or disables and deletes the users of
// the house. The users live on the server: the window lists the user table
// of the link's mirror, sends add, modify and delete requests (UserAdd,
// UserModify, UserDelete), and its list changes only when the server's news
// comes back as the house announces the changes of its users.
//
// The window keeps one rule of the system: there is always at least one
// administration user (level above 0). It refuses to delete, demote or leave
// behind the last one, with a warning box. A protected administrator (level
// 2) keeps enabled 1 and level 2 whatever the editor shows.
#include "MyWidget.h"

#include <QString>

class CClient;
class MyPushButton;
class QLineEdit;
class QTableWidget;

class CUserMa : public MyWidget
{
    Q_OBJECT
public:
    // The table's columns.
    enum Column { NameColumn = 0, StatusColumn = 1, CreatedColumn = 2 };
    static constexpr char ObjectName[] = "userma";

    // Made by the settings menu and run modally; `link` holds the user table
    // and carries the requests.
    CUserMa(QWidget *parent, CClient &link);

public slots:
    // The house's news about the user table.
    void UserAdded(const QString &name);
    void UserRemoved(const QString &name);
    void UserChanged(const QString &newName, const QString &oldName);
    void ReloadUsers();

public:
    void OnCellClicked(const QString &name, int row, int col) override;

    // Administrators in the user table other than `excluded`; the user being
    // edited counts with the level the editor shows, except a protected
    // administrator, whose level the window never changes.
    int administratorCount(const QString &excluded = QString()) const;

    bool isEditing() const { return m_editing; }
    QString selectedName() const { return m_selectedName; }
    QTableWidget *userList() const { return m_list; }
    // The user name a row stands for (also for names the table cannot show).
    QString rowName(int row) const;

protected:
    void changeEvent(QEvent *event) override;

private:
    void setTexts();
    void setUpList();
    void setColumnHeadings();
    void registerCommands();

    // Puts the user `name` into the editor, or empties it when the table has
    // no such user.
    void FillEditor(const QString &name);
    // Sends the editor's user as an addition or a modification; false when
    // nothing was sent (no name, or the passwords differ).
    bool Save();
    void Confirm();
    void Leave();
    void DeleteSelected();
    void choose(MyPushButton *pressed, MyPushButton *partner);
    QLineEdit *FocusedEdit() const;

    int findRow(const QString &name) const;
    void setRow(int row, const QString &name, bool withDate);
    QString statusText(const QString &name) const;
    void forgetSelection();

    CClient &m_link;
    QTableWidget *m_list = nullptr;
    QLineEdit *m_name = nullptr;
    QLineEdit *m_pass = nullptr;
    QLineEdit *m_repass = nullptr;
    MyPushButton *m_enable = nullptr;
    MyPushButton *m_disable = nullptr;
    MyPushButton *m_admin = nullptr;
    MyPushButton *m_guest = nullptr;
    bool m_editing = false;
    QString m_selectedName;
};
