/*
 * Keeps a table of users and an editor side by side, both filled from the link's mirror. A click
 * on a row copies that user into the editor and notes it in m_editing and m_selectedName; these
 * two decide whether Save sends a change of that user or an addition. Confirm, Leave and
 * DeleteSelected first ask administratorCount whether an administrator would remain. Requests go
 * out through AccountCommands, and the rows follow later through the slots connected to the house.
 */
#include "UserMa.h"

#include "Controls.h"
#include "EditPad.h"
#include "Fonts.h"
#include "MessageBoxes.h"
#include "MyPushButton.h"
#include "Palette.h"
#include "RowList.h"
#include "ThemedControls.h"
#include "link/Client.h"
#include "commands/Accounts.h"

#include <QDateTime>
#include <QEvent>
#include <QHeaderView>
#include <QLineEdit>
#include <QStyle>
#include <QTableWidget>

namespace {

using home::ui::FontRole;

const char kListName[] = "userlist";
// The creation date of a new user is written in this form; for an existing user the mirror's text
// is sent back unchanged.
const char kDateFormat[] = "yyyy-MM-dd hh:mm:ss";

// The levels of the user table.
constexpr int kGuest = 0;
constexpr int kAdmin = 1;
// Levels are compared by order as well as by value: 1 and 2 both count as administrators and both
// show the Admin button pressed.
constexpr int kProtectedAdmin = 2;

// Every text field of the user message is a char[21]: 20 bytes and a zero.

bool isPressed(const MyPushButton *button)
{
    // The pressed picture is the only record of a radio button's state, so Save and
    // administratorCount read the choice from here.
    return button->ImageIndex() == MyPushButton::PressedPicture;
}

} // namespace

CUserMa::CUserMa(QWidget *parent, CClient &link)
    : MyWidget(parent, QString::fromLatin1(ObjectName))
    , m_link(link)
{
    // The skin is loaded before the controls are looked up by name, and setUpList and
    // registerCommands work on what these steps leave behind.
    LoadSkin(QStringLiteral("./skin/userma.xml"));
    m_name = home::ui::controlOrStandIn<QLineEdit>(this, "name");
    m_pass = home::ui::controlOrStandIn<QLineEdit>(this, "pass");
    m_repass = home::ui::controlOrStandIn<QLineEdit>(this, "repass");
    m_pass->setEchoMode(QLineEdit::Password);
    m_repass->setEchoMode(QLineEdit::Password);
    // The message holds 20 bytes of each text in the link's codec.
    for (QLineEdit *edit : {m_name, m_pass, m_repass})
        home::ui::keepWithinField(edit, home::AccountCommands::TextBytes);
    m_enable = home::ui::controlOrStandIn<MyPushButton>(this, "4000");
    m_disable = home::ui::controlOrStandIn<MyPushButton>(this, "4001");
    m_admin = home::ui::controlOrStandIn<MyPushButton>(this, "4002");
    m_guest = home::ui::controlOrStandIn<MyPushButton>(this, "4003");
    setUpList();
    setTexts();
    registerCommands();
    setWindowTitle(objectName());

    // The slots work on m_list, so the connections are made after setUpList. ReloadUsers below
    // then fills in the users the mirror already holds.
    home::House &house = link.house();
    connect(&house, &home::House::userAdded, this, &CUserMa::UserAdded);
    connect(&house, &home::House::userRemoved, this, &CUserMa::UserRemoved);
    connect(&house, &home::House::userChanged, this, &CUserMa::UserChanged);
    connect(&house, &home::House::usersReset, this, &CUserMa::ReloadUsers);

    m_name->setFocus();
    FillEditor(QString());
    ReloadUsers();
}

void CUserMa::setTexts()
{
    constexpr Qt::Alignment left = Qt::AlignLeft | Qt::AlignVCenter;
    // QT_TR_NOOP only marks a literal for the translators and leaves it as it is, so the entries
    // carry the source texts and not translated ones.
    const auto label = [left](const char *name, const char *text) {
        return home::ui::TextEntry{.control = name, .text = text, .font = FontRole::App, .alignment = left, .fitMargin = 2};
    };
    SetTexts({
        // The pad's keys and the radio buttons, in one light colour.
        {.control = home::ui::TextEntry::kEveryButton, .colour = home::ui::palette::kLightCaption},
        {.control = "title", .text = QT_TR_NOOP("User management")},
        label("label1", QT_TR_NOOP("User:")),
        label("label2", QT_TR_NOOP("Password:")),
        label("label3", QT_TR_NOOP("Confirm Password:")),
        label("label4", QT_TR_NOOP("Enable-YesNo")),
        label("label5", QT_TR_NOOP("Enable")),
        label("label6", QT_TR_NOOP("Disable-user")),
        label("label7", QT_TR_NOOP("Permission")),
        label("label8", QT_TR_NOOP("Admin")),
        label("label9", QT_TR_NOOP("Guest")),
        {.control = "ok", .text = QT_TR_NOOP("OK"), .colour = home::ui::palette::kLightCaption, .fitMargin = 8},
        {.control = "deleteuser",
         .text = QT_TR_NOOP("Delete"),
         .colour = home::ui::palette::kLightCaption,
         .fitMargin = 8},
        {.control = "reback", .text = QT_TR_NOOP("Back"), .colour = home::ui::palette::kLightCaption, .fitMargin = 8},
        {.control = "name", .font = FontRole::ButtonAtAppSize},
        {.control = "pass", .font = FontRole::ButtonAtAppSize},
        {.control = "repass", .font = FontRole::ButtonAtAppSize},
    });
}

void CUserMa::setUpList()
{
    // A skin without the table still keeps the users, in a hidden table.
    m_list = home::ui::rowList(this, kListName, QRect());
    // The columns must exist before setColumnHeadings runs, because setHorizontalHeaderLabels does
    // not create any.
    m_list->setColumnCount(3);
    m_list->verticalHeader()->hide();
    const QFont font = home::ui::Fonts::app();
    m_list->setFont(font);
    m_list->horizontalHeader()->setFont(font);
    // The name and the state as wide as their heading or longest entry, in
    // whichever language; the date takes the rest, so nothing scrolls
    // sideways.
    m_list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    home::ui::fitColumnsToContents(m_list, {NameColumn, StatusColumn});
    setColumnHeadings();
}

void CUserMa::setColumnHeadings()
{
    m_list->setHorizontalHeaderLabels({tr("User name"), tr("Status"), tr("Create date")});
}

void CUserMa::changeEvent(QEvent *event)
{
    MyWidget::changeEvent(event);
    // m_list is null until setUpList has run, and a change event can reach the window before that.
    if (event->type() != QEvent::LanguageChange || !m_list)
        return;
    setColumnHeadings();
    // The status cells hold translated words, so they are made again from the mirror. Names and
    // dates do not depend on the language.
    for (int row = 0; row < m_list->rowCount(); ++row)
        if (QTableWidgetItem *status = m_list->item(row, StatusColumn))
            status->setText(statusText(rowName(row)));
}

void CUserMa::registerCommands()
{
    home::ui::CommandTable &table = commands();
    table.on("ok", [this] { Confirm(); });
    table.on("reback", [this] { Leave(); });
    table.on("deleteuser", [this] { DeleteSelected(); });
    // 4000 with 4001 and 4002 with 4003 work as two radio pairs: pressing one button releases its
    // partner.
    table.on("4000", [this] { choose(m_enable, m_disable); });
    table.on("4001", [this] { choose(m_disable, m_enable); });
    table.on("4002", [this] { choose(m_admin, m_guest); });
    table.on("4003", [this] { choose(m_guest, m_admin); });
    // The pad works on the end of the focused edit, wherever its cursor is.
    home::ui::addDigitPad(table, [this] { return FocusedEdit(); });
}

QLineEdit *CUserMa::FocusedEdit() const
{
    // The pad's buttons take no focus, so the edit last focused stays the
    // window's focus widget while the pad is used.
    QWidget *focused = focusWidget();
    // The comparison with the three edits is what makes the cast valid; with the focus elsewhere,
    // such as on the table, the pad gets null.
    if (focused == m_name || focused == m_pass || focused == m_repass)
        return static_cast<QLineEdit *>(focused);
    return nullptr;
}

void CUserMa::choose(MyPushButton *pressed, MyPushButton *partner)
{
    // Changes pictures only. Nothing is sent until Save reads them.
    pressed->SetImageIndex(MyPushButton::PressedPicture);
    partner->SetImageIndex(MyPushButton::NormalPicture);
}

// ---- the list ------------------------------------------------------------------------

QString CUserMa::rowName(int row) const
{
    const QTableWidgetItem *item = m_list->item(row, NameColumn);
    // The name comes from the item's user data, not from its shown text; a row without a name item
    // gives an empty name.
    return item ? item->data(Qt::UserRole).toString() : QString();
}

int CUserMa::findRow(const QString &name) const
{
    for (int row = 0; row < m_list->rowCount(); ++row)
        if (rowName(row) == name)
            return row;
    // No row has this name. UserAdded and UserChanged then add one, and UserRemoved does nothing.
    return -1;
}

QString CUserMa::statusText(const QString &name) const
{
    const home::UserRecord *user = m_link.mirror().users.find(name);
    // A name the mirror does not hold reads as disabled.
    return (user && user->enabled) ? tr("Enable") : tr("Disable");
}

void CUserMa::setRow(int row, const QString &name, bool withDate)
{
    auto *nameItem = new QTableWidgetItem(name);
    // This copy of the name is the key by which rowName and findRow recognise the row. setItem
    // hands the items to the table, which deletes those they replace.
    nameItem->setData(Qt::UserRole, name);
    m_list->setItem(row, NameColumn, nameItem);
    m_list->setItem(row, StatusColumn, new QTableWidgetItem(statusText(name)));
    if (withDate) {
        const home::UserRecord *user = m_link.mirror().users.find(name);
        m_list->setItem(row, CreatedColumn, new QTableWidgetItem(user ? user->creationDate : QString()));
    }
}

void CUserMa::UserAdded(const QString &name)
{
    // The row is filled from the mirror, so news about a name it does not hold has nothing to
    // show.
    if (!m_link.mirror().users.contains(name))
        return;
    // The server may send a user again (a new login's table): one row each.
    int row = findRow(name);
    if (row < 0) {
        row = m_list->rowCount();
        m_list->insertRow(row);
    }
    setRow(row, name, true);
}

void CUserMa::UserRemoved(const QString &name)
{
    const int row = findRow(name);
    if (row < 0)
        return;
    m_list->removeRow(row);
    if (name == m_selectedName)
        forgetSelection();
}

void CUserMa::UserChanged(const QString &newName, const QString &oldName)
{
    const int row = findRow(oldName);
    if (row < 0) {
        // A change for a user without a row is handled as an addition, under the new name.
        UserAdded(newName);
        return;
    }
    // The creation date cell stays as it is.
    setRow(row, newName, false);
    // If the picked user is renamed while in the editor, say from "anna" to "ann", the selection
    // must follow. Otherwise the next request would name a user who no longer exists.
    if (m_editing && oldName == m_selectedName)
        m_selectedName = newName;
}

void CUserMa::ReloadUsers()
{
    m_list->setRowCount(0);
    for (const auto &[name, user] : m_link.mirror().users) {
        const int row = m_list->rowCount();
        m_list->insertRow(row);
        setRow(row, name, true);
    }
}

void CUserMa::OnCellClicked(const QString &name, int row, int)
{
    // The handler is told the table's name, so clicks from another table are ignored, as are rows
    // outside the list.
    if (name != QLatin1String(kListName) || row < 0 || row >= m_list->rowCount())
        return;
    m_list->selectRow(row);
    m_editing = true;
    m_selectedName = rowName(row);
    FillEditor(m_selectedName);
}

void CUserMa::forgetSelection()
{
    m_list->clearSelection();
    // clearSelection leaves the current cell in place, so that is reset separately.
    m_list->setCurrentItem(nullptr);
    m_selectedName.clear();
}

// ---- the editor ----------------------------------------------------------------------

void CUserMa::FillEditor(const QString &name)
{
    const home::UserRecord *user = name.isEmpty() ? nullptr : m_link.mirror().users.find(name);
    // An empty or unknown name gives the starting state for a new user: empty fields, enabled,
    // guest.
    if (!user) {
        m_name->clear();
        m_pass->clear();
        m_repass->clear();
        choose(m_enable, m_disable);
        choose(m_guest, m_admin);
        return;
    }
    m_name->setText(name);
    // Both fields get the stored password, so a change of level or state alone passes the
    // comparison in Save.
    m_pass->setText(user->password);
    m_repass->setText(user->password);
    if (user->enabled)
        choose(m_enable, m_disable);
    else
        choose(m_disable, m_enable);
    if (user->level >= kAdmin)
        choose(m_admin, m_guest);
    else
        choose(m_guest, m_admin);
}

int CUserMa::administratorCount(const QString &excluded) const
{
    int count = 0;
    for (const auto &[name, user] : m_link.mirror().users) {
        if (name == excluded)
            continue;
        int level = user.level;
        // Counts as if the editor were already saved. With one administrator at level 1 and one
        // guest, picking the administrator and pressing Guest turns 1 into 0, and the count is 0.
        if (m_editing && name == m_selectedName && level != kProtectedAdmin)
            level = isPressed(m_admin) ? kAdmin : kGuest;
        if (level > 0)
            ++count;
    }
    return count;
}

bool CUserMa::Save()
{
    const QString name = m_name->text();
    const QString password = m_pass->text();
    if (name.isEmpty())
        return false;
    if (password != m_repass->text()) {
        // Nothing goes out; the editor keeps what was typed.
        ShowMessage(tr("The passwords do not match"));
        return false;
    }
    bool enabled = isPressed(m_enable);
    int level = isPressed(m_admin) ? kAdmin : kGuest;

    if (m_editing) {
        const home::UserRecord *user = m_link.mirror().users.find(m_selectedName);
        // The editor shows level 2 as Admin, which reads back as 1, so the 2 is put back here
        // before sending.
        if (user && user->level == kProtectedAdmin) {
            enabled = true;
            level = kProtectedAdmin;
        }
        // Carries both the old and the new name, so a rename is one request and not a deletion
        // with an addition.
        home::AccountCommands(m_link).changeUser(m_selectedName, name, password,
                                                 user ? user->creationDate : QString(), enabled, level);
    } else {
        home::AccountCommands(m_link).addUser(
            name, password, QDateTime::currentDateTime().toString(QLatin1String(kDateFormat)), enabled, level);
    }
    // The editor is emptied as soon as the request is handed over; true means sent, not accepted
    // by the server.
    FillEditor(QString());
    m_editing = false;
    return true;
}

void CUserMa::Confirm()
{
    // An empty table skips the check, or the first user could never be added. A user being added
    // is not counted, since the mirror does not hold it yet.
    if (!m_link.mirror().users.isEmpty() && administratorCount() < 1) {
        home::ui::warn(nullptr, tr("There must be at least one administration user!"));
        return;
    }
    // A save that sends nothing keeps the user picked, so the corrected entry
    // still changes that user.
    if (Save())
        forgetSelection();
}

void CUserMa::Leave()
{
    if (!m_link.mirror().users.isEmpty() && administratorCount() < 1) {
        home::ui::warn(nullptr, tr("There must be at least one administration user!"));
        return;
    }
    // Passwords that differ keep the window open with the notice, so the
    // entry is not lost unseen; an empty editor simply leaves.
    if (!m_name->text().isEmpty() && m_pass->text() != m_repass->text()) {
        // With these passwords Save sends nothing and only shows the notice.
        Save();
        return;
    }
    // Leaving sends a filled-in entry just as OK does; without a name Save returns at once.
    Save();
    close();
}

void CUserMa::DeleteSelected()
{
    // The last remaining user is not deleted, whatever its level.
    if (!m_list->selectionModel()->hasSelection() || m_link.mirror().users.count() <= 1)
        return;
    // Counts who would remain. With one administrator and one guest, deleting the administrator
    // leaves 0 and is refused, while deleting the guest leaves 1 and goes on to the question.
    if (administratorCount(m_selectedName) <= 0) {
        home::ui::warn(nullptr, tr("The user cannot be deleted, there must be at least one administration user!"));
        return;
    }
    if (!home::ui::confirm(nullptr, tr("are you sure to delete?")))
        return;
    home::AccountCommands(m_link).deleteUser(m_selectedName);
    FillEditor(QString());
    m_editing = false;
    forgetSelection();
}
