// User management with its real skin: the list kept from the server's news,
// what the editor sends for an addition, a modification and a deletion, the
// "always one administrator" rule with its warnings, the protected
// administrator, the pad, the 20-byte fields, bad user records, and a round
// trip through the demo home server.
#include "WindowDriver.h"

#include "HomesimHarness.h"
#include "config/SysSet.h"
#include "link/Client.h"
#include "login/UserMa.h"
#include "wire/Messages.h"

#include <QFile>
#include <QLineEdit>
#include <QMessageBox>
#include <QRegularExpression>
#include <QTableWidget>

#include <cstring>
#include <optional>
#include <vector>

using namespace windowtest;
using wire::MessageType;

namespace {

using testcases::PrintTo;

// Level 0 is a guest and 1 an administrator; the tests give 2 to the protected administrator. The
// defaults let a test write {"anna", 1} when status and date do not matter.
struct User
{
    const char *name;
    int level;
    bool enabled = true;
    const char *created = "2014-06-01 09:00:00";
};

// A user message as the window sent it.
wire::UserMessage asUserMessage(const linktest::SentMessage &sent)
{
    // A function that returns a value cannot use ASSERT, so a short message is reported and the
    // copy is limited to the bytes present. The fields it does not reach stay zero.
    wire::UserMessage m{};
    EXPECT_GE(sent.bytes.size(), static_cast<int>(sizeof m));
    std::memcpy(&m, sent.bytes.constData(), std::min<std::size_t>(sizeof m, sent.bytes.size()));
    return m;
}

class UserWindow : public WindowDriver
{
protected:
    // The window must go before the base class takes down its surroundings. Left to the member's
    // destructor, it would outlive WindowDriver::TearDown().
    void TearDown() override
    {
        window.reset();
        WindowDriver::TearDown();
    }

    // The server's user table, as the link receives it after a login.
    void serverHas(const std::vector<User> &users)
    {
        // Each user arrives as a separate add message. Sent before open(), they fill the table the
        // window starts from; sent afterwards, they reach the open window as news.
        for (const User &u : users)
            serverSends(linktest::messageBytes(wire::makeUserAdd(QString::fromUtf8(u.name), QStringLiteral("pw"),
                                                                 QString::fromLatin1(u.created), u.enabled, u.level)));
    }

    // Must come before column(), rowOf(), pick() and the click helpers, which all use `window`
    // without checking it.
    CUserMa &open()
    {
        window = openWindow<CUserMa>();
        return *window;
    }

    QStringList column(int col) const
    {
        QStringList shown;
        QTableWidget *list = window->userList();
        for (int row = 0; row < list->rowCount(); ++row)
            shown << (list->item(row, col) ? list->item(row, col)->text() : QStringLiteral("<none>"));
        return shown;
    }

    // Returns the first match, or -1. The round trip tests poll this result to see a row come or
    // go, so a missing name is no failure here.
    int rowOf(const QString &name) const
    {
        for (int row = 0; row < window->userList()->rowCount(); ++row)
            if (window->rowName(row) == name)
                return row;
        return -1;
    }

    // Calls the window's click handler directly with column 0, so the row need not be visible. A
    // missing name fails the test, but the assertion leaves just this helper, not the calling
    // test.
    void pick(const char *name)
    {
        const int row = rowOf(QString::fromUtf8(name));
        ASSERT_GE(row, 0) << name;
        window->OnCellClicked(QStringLiteral("userlist"), row, 0);
    }

    // Finds the edit by its object name; the result is null when there is none of that name.
    QLineEdit *edit(const char *name) const { return window->findChild<QLineEdit *>(QLatin1String(name)); }

    // Clicks `command`; when a box opens, its text is returned and it is
    // answered with `answer`.
    std::optional<QString> clickAnswering(const char *command, QMessageBox::StandardButton answer)
    {
        // Stays empty when no box opens, which keeps that case apart from a box with an empty
        // text.
        std::optional<QString> boxText;
        QTimer answering;
        answering.setSingleShot(true);
        // Runs inside the box's own event loop when one is open. The text is read before the
        // click, because the click closes the box. `answer` must be one of the box's buttons,
        // since button() returns null for others.
        QObject::connect(&answering, &QTimer::timeout, [&] {
            if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
                boxText = box->text();
                box->button(answer)->click();
            }
        });
        // Started before the click, because a modal box keeps click() from returning until it is
        // answered. The timer could not be started after that.
        answering.start(0);
        click(window.get(), command);
        // With no box, the timer may still be waiting. This pass lets it fire, find no modal box
        // and leave the result empty.
        QCoreApplication::processEvents();
        return boxText;
    }

    std::unique_ptr<CUserMa> window;
};

// ---- the list ---------------------------------------------------------------------------

TEST_F(UserWindow, ListsTheUserTableInKeyOrderWithStatusAndDate)
{
    connectToServer();
    // Sent as guest, anna, bob but expected as anna, bob, guest: a window opened on a filled table
    // lists it by key, not by arrival.
    serverHas({{"guest", 0, true, "2014-06-02 18:30:00"}, {"anna", 1, true, "2014-06-01 09:05:12"},
               {"bob", 0, false, "2014-06-03 07:45:00"}});
    open();
    EXPECT_EQ(window->userList()->columnCount(), 3);
    EXPECT_EQ(column(0), (QStringList{"anna", "bob", "guest"}));
    EXPECT_EQ(column(1), (QStringList{"Enable", "Disable", "Enable"}));
    EXPECT_EQ(column(2), (QStringList{"2014-06-01 09:05:12", "2014-06-03 07:45:00", "2014-06-02 18:30:00"}));
    EXPECT_EQ(window->windowTitle(), QStringLiteral("userma"));
    // Nothing picked: the editor is empty, enabled and guest.
    EXPECT_TRUE(edit("name")->text().isEmpty());
    // The choice in force shows image 1. Buttons 4000 and 4001 choose enabled or disabled, 4002
    // and 4003 administrator or guest.
    EXPECT_EQ(button(window.get(), "4000")->ImageIndex(), 1);
    EXPECT_EQ(button(window.get(), "4003")->ImageIndex(), 1);
}

TEST_F(UserWindow, ServerNewsChangesTheRows)
{
    connectToServer();
    serverHas({{"anna", 1}, {"guest", 0}});
    open();
    serverHas({{"zoe", 0, false, "2014-07-01 10:00:00"}});
    EXPECT_EQ(column(0), (QStringList{"anna", "guest", "zoe"}));
    EXPECT_EQ(column(1).last(), QStringLiteral("Disable"));

    serverSends(linktest::messageBytes(wire::makeUserDelete(QStringLiteral("guest"))));
    EXPECT_EQ(column(0), (QStringList{"anna", "zoe"}));

    // The link lost: the table empties and so does the list.
    mirror().users.clear();
    // Clearing the mirror directly sends the window no news, so the reload is called by hand.
    window->ReloadUsers();
    EXPECT_EQ(window->userList()->rowCount(), 0);
}

TEST_F(UserWindow, RenameCarriesTheOldNameAndKeepsTheCreationDate)
{
    connectToServer();
    serverHas({{"admin", 2}, {"anna", 1, true, "2014-06-01 09:05:12"}});
    open();
    pick("anna");
    EXPECT_EQ(edit("name")->text(), QStringLiteral("anna"));
    // The pick has fixed the old name, so changing the text makes this a rename of anna and not a
    // new user.
    edit("name")->setText(QStringLiteral("bob"));
    click(window.get(), "ok");

    const auto sent = sentByWindow();
    // Type 7 is a modification; an addition goes out as 5 and a deletion as 6.
    ASSERT_EQ(typesOf(sent), QList<int>{7});
    const wire::UserMessage m = asUserMessage(sent.first());
    EXPECT_EQ(wire::readText(m.oldName), QStringLiteral("anna"));
    EXPECT_EQ(wire::readText(m.name), QStringLiteral("bob"));
    EXPECT_EQ(wire::readText(m.created), QStringLiteral("2014-06-01 09:05:12"));
    // Only the server's answer changes the list.
    EXPECT_EQ(column(0), (QStringList{"admin", "anna"}));

    // The answer differs from the request on purpose. Its disabled status must show up in the row,
    // while its 2099 date must not replace the creation date already known for anna.
    serverSends(linktest::messageBytes(wire::makeUserModify(QStringLiteral("anna"), QStringLiteral("bob"),
                                                            QStringLiteral("pw"), QStringLiteral("2099-01-01 00:00:00"),
                                                            false, 1)));
    EXPECT_EQ(column(0), (QStringList{"admin", "bob"}));
    EXPECT_EQ(column(1), (QStringList{"Enable", "Disable"}));
    EXPECT_EQ(column(2).last(), QStringLiteral("2014-06-01 09:05:12"));
}

TEST_F(UserWindow, AddSendsTheNewUserWithTodaysDate)
{
    connectToServer();
    serverHas({{"anna", 1}});
    open();
    edit("name")->setText(QStringLiteral("carl"));
    edit("pass")->setText(QStringLiteral("1234"));
    edit("repass")->setText(QStringLiteral("1234"));
    click(window.get(), "4002");
    // Nothing was picked, so the save becomes an addition: type 5 with an empty old name.
    click(window.get(), "ok");

    const auto sent = sentByWindow();
    ASSERT_EQ(typesOf(sent), QList<int>{5});
    const wire::UserMessage m = asUserMessage(sent.first());
    EXPECT_EQ(wire::readText(m.oldName), QString());
    EXPECT_EQ(wire::readText(m.name), QStringLiteral("carl"));
    EXPECT_EQ(wire::readText(m.password), QStringLiteral("1234"));
    // The time of the click is not known to the test, so just the form is checked: date, space and
    // time, with nothing before or after.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d$"))
                    .match(wire::readText(m.created))
                    .hasMatch());
    // Enabled was never pressed and comes from the editor's default; the level 1 comes from button
    // 4002.
    EXPECT_EQ(m.enabled, 1);
    EXPECT_EQ(m.level, 1);
    // The editor is ready for the next user; the list waits for the server.
    EXPECT_TRUE(edit("name")->text().isEmpty());
    EXPECT_EQ(window->userList()->rowCount(), 1);
}

TEST_F(UserWindow, SettingsMenuOpensIt)
{
    serverHas({{"anna", 1}, {"guest", 0}});
    auto menu = openWindow<CSysSet>();
    // Carries the result out of the callback, as an assertion in there leaves the callback alone.
    // If the window is missing, this stays false and the last check fails too.
    bool shown = false;
    duringModalRun([&] { click(menu.get(), "userma"); },
                   [&] {
                       CUserMa *users = windowOnTop<CUserMa>();
                       ASSERT_NE(users, nullptr);
                       shown = users->userList()->rowCount() == 2;
                       // Closes the user window, so that the modal run started from the settings
                       // menu can end.
                       click(users, "reback");
                   });
    EXPECT_TRUE(shown);
}

// ---- the administrator rule -------------------------------------------------------------

struct RuleCase
{
    const char *name;
    std::vector<User> users;
    const char *picked;                   // nullptr: nothing picked
    // Clicked in order after the pick, to bring the editor into the state the command then meets.
    std::vector<const char *> presses;    // before the command
    const char *command;
    // Filled in even where no box is expected, so that an unexpected one is answered and reported
    // rather than left waiting.
    QMessageBox::StandardButton answer;
    const char *box;                      // nullptr: no box opens
    // The message types in sending order; an empty list means that nothing may reach the server.
    QList<int> sent;
    bool closes = false;
};

class AdministratorRule : public UserWindow, public ::testing::WithParamInterface<RuleCase>
{
};

// Brings the table and the editor into the case's state, gives one command, then checks three
// results: the box, the messages sent and whether the window stayed open.
TEST_P(AdministratorRule, Holds)
{
    const RuleCase &c = GetParam();
    connectToServer();
    serverHas(c.users);
    open();
    if (c.picked)
        pick(c.picked);
    for (const char *press : c.presses)
        click(window.get(), press);

    const std::optional<QString> box = clickAnswering(c.command, c.answer);
    // When the expected box is missing, the comparison fails with "<no box>" instead of reading an
    // empty optional.
    if (c.box)
        EXPECT_EQ(box.value_or(QStringLiteral("<no box>")), QLatin1String(c.box));
    else
        EXPECT_FALSE(box.has_value()) << box->toStdString();
    EXPECT_EQ(typesOf(sentByWindow()), c.sent);
    EXPECT_EQ(window->isVisible(), !c.closes);
}

const char kKeepOne[] = "There must be at least one administration user!";
const char kCannotDelete[] = "The user cannot be deleted, there must be at least one administration user!";

// An administrator has to remain after the change. Demoting anna beside a guest turns levels 1, 0
// into 0, 0, so a warning appears and nothing is sent; beside carl, levels 0, 1 remain and the
// change goes out as 7. Deleting follows the same rule with its own warning, except that a last
// remaining user is refused without a box. Deleting a guest asks first, and only Yes sends the 6.
// Back saves a picked user before leaving, but a warning keeps the window open.
INSTANTIATE_TEST_SUITE_P(
    Users, AdministratorRule,
    ::testing::Values(
        RuleCase{"DemotingTheOnlyAdminWarns", {{"anna", 1}, {"guest", 0}}, "anna", {"4003"}, "ok", QMessageBox::Yes,
                 kKeepOne, {}},
        RuleCase{"LeavingWithoutAdminWarnsAndStays", {{"anna", 1}, {"guest", 0}}, "anna", {"4003"}, "reback",
                 QMessageBox::Yes, kKeepOne, {}},
        RuleCase{"DemotingOneOfTwoAdminsIsSent", {{"anna", 1}, {"carl", 1}}, "anna", {"4003"}, "ok", QMessageBox::Yes,
                 nullptr, {7}},
        RuleCase{"DeletingTheLastUserDoesNothing", {{"anna", 1}}, "anna", {}, "deleteuser", QMessageBox::Yes, nullptr,
                 {}},
        RuleCase{"DeletingWithoutAPickDoesNothing", {{"anna", 1}, {"guest", 0}}, nullptr, {}, "deleteuser",
                 QMessageBox::Yes, nullptr, {}},
        RuleCase{"DeletingTheOnlyAdminWarns", {{"anna", 1}, {"guest", 0}}, "anna", {}, "deleteuser", QMessageBox::Yes,
                 kCannotDelete, {}},
        RuleCase{"DeletingAGuestAsksFirst", {{"anna", 1}, {"guest", 0}}, "guest", {}, "deleteuser", QMessageBox::Yes,
                 "are you sure to delete?", {6}},
        RuleCase{"DeletingAnsweredNoSendsNothing", {{"anna", 1}, {"guest", 0}}, "guest", {}, "deleteuser",
                 QMessageBox::No, "are you sure to delete?", {}},
        RuleCase{"BackSavesAndLeaves", {{"anna", 1}, {"guest", 0}}, "guest", {"4001"}, "reback", QMessageBox::Yes,
                 nullptr, {7}, true},
        RuleCase{"BackWithAnEmptyEditorJustLeaves", {{"anna", 1}}, nullptr, {}, "reback", QMessageBox::Yes, nullptr, {},
                 true}),
    testcases::CaseName());

TEST_F(UserWindow, DeleteSendsOnlyTheOldName)
{
    connectToServer();
    serverHas({{"anna", 1}, {"guest", 0}});
    open();
    pick("guest");
    clickAnswering("deleteuser", QMessageBox::Yes);
    const auto sent = sentByWindow();
    ASSERT_EQ(typesOf(sent), QList<int>{6});
    const wire::UserMessage m = asUserMessage(sent.first());
    EXPECT_EQ(wire::readText(m.oldName), QStringLiteral("guest"));
    // The old name alone identifies the user to delete; the new name and the level stay empty and
    // zero.
    EXPECT_EQ(wire::textBytes(m.name).size(), 0u);
    EXPECT_EQ(m.level, 0);
    // The pick ends with the request, not with the server's answer, so the next save is no longer
    // tied to guest.
    EXPECT_FALSE(window->isEditing());
    // The row stays until the server confirms.
    EXPECT_EQ(column(0), (QStringList{"anna", "guest"}));
}

TEST_F(UserWindow, ProtectedAdministratorKeepsEnabledAndLevel)
{
    connectToServer();
    // The protected administrator is the only one: demoting it in the editor
    // changes nothing, so no warning either.
    serverHas({{"admin", 2}, {"guest", 0}});
    open();
    pick("admin");
    // Guest and then disabled are pressed, yet the message must still carry enabled 1 and level 2.
    click(window.get(), "4003");
    click(window.get(), "4001");
    // Answers a warning if one opens, so the test cannot hang. The type check below would then
    // fail, as a warned change is not sent.
    clickAnswering("ok", QMessageBox::Yes);
    const auto sent = sentByWindow();
    ASSERT_EQ(typesOf(sent), QList<int>{7});
    const wire::UserMessage m = asUserMessage(sent.first());
    EXPECT_EQ(m.enabled, 1);
    EXPECT_EQ(m.level, 2);
    EXPECT_EQ(wire::readText(m.oldName), QStringLiteral("admin"));
}

// ---- the editor -------------------------------------------------------------------------

TEST_F(UserWindow, DifferingPasswordsSendNothingAndSaySo)
{
    connectToServer();
    serverHas({{"anna", 1}});
    open();
    edit("name")->setText(QStringLiteral("carl"));
    edit("pass")->setText(QStringLiteral("1234"));
    // Same length and same digits as 1234 in another order, so the texts themselves have to be
    // compared.
    edit("repass")->setText(QStringLiteral("1243"));
    click(window.get(), "ok");
    EXPECT_TRUE(sentByWindow().isEmpty());
    EXPECT_TRUE(window->noticeQueue().contains(QStringLiteral("The passwords do not match")));
    // The entries stay in place, so the user can correct the password without typing the name
    // again.
    EXPECT_EQ(edit("name")->text(), QStringLiteral("carl"));
    EXPECT_EQ(edit("repass")->text(), QStringLiteral("1243"));

    // Back keeps the window open too, so the notice is seen.
    click(window.get(), "reback");
    EXPECT_TRUE(sentByWindow().isEmpty());
    EXPECT_TRUE(window->isVisible());
}

TEST_F(UserWindow, MismatchKeepsThePickedUserForTheCorrectedSave)
{
    connectToServer();
    serverHas({{"anna", 1}, {"guest", 0}});
    open();
    pick("guest");
    edit("repass")->setText(QStringLiteral("other"));
    click(window.get(), "ok");
    EXPECT_TRUE(sentByWindow().isEmpty());
    // Copies the password that the pick loaded, so the test need not know what the editor holds
    // for a stored user.
    edit("repass")->setText(edit("pass")->text());
    click(window.get(), "ok");
    const auto sent = sentByWindow();
    // A 7 with the old name guest shows that the failed save did not drop the pick; otherwise this
    // would be an addition, type 5.
    ASSERT_EQ(typesOf(sent), QList<int>{7});
    EXPECT_EQ(wire::readText(asUserMessage(sent.first()).oldName), QStringLiteral("guest"));
}

struct CursorCase
{
    const char *name;
    int cursor;
};

class PadAtCursor : public UserWindow, public ::testing::WithParamInterface<CursorCase>
{
};

// The pad must ignore the cursor. With the cursor at 2, deleting there would turn 1234 into 134,
// and typing 7 there would turn 123 into 1273. Expected are 123 and 1237 for each cursor position.
TEST_P(PadAtCursor, WorksOnTheEndOfTheFocusedEdit)
{
    open();
    QLineEdit *pass = edit("pass");
    // The pad works on the edit that has the focus, so the focus is set before the keys, and
    // clicking a pad button must not take it away.
    pass->setFocus();
    pass->setText(QStringLiteral("1234"));
    pass->setCursorPosition(GetParam().cursor);
    click(window.get(), "back");
    EXPECT_EQ(pass->text(), QStringLiteral("123"));
    // Set again because the back key changed the text and may have moved the cursor.
    pass->setCursorPosition(GetParam().cursor);
    click(window.get(), "7");
    EXPECT_EQ(pass->text(), QStringLiteral("1237"));
    click(window.get(), "clear");
    EXPECT_TRUE(pass->text().isEmpty());
    EXPECT_TRUE(edit("name")->text().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Users, PadAtCursor,
                         ::testing::Values(CursorCase{"AtStart", 0}, CursorCase{"InTheMiddle", 2},
                                           CursorCase{"AtEnd", 4}),
                         testcases::CaseName());

TEST_F(UserWindow, PadWithoutAFocusedEditDoesNothing)
{
    open();
    edit("name")->setText(QStringLiteral("ab"));
    edit("name")->clearFocus();
    // Puts the focus on a widget that is no edit, so neither the digit nor the back key has a
    // target and "ab" stays.
    window->userList()->setFocus();
    click(window.get(), "5");
    click(window.get(), "back");
    EXPECT_EQ(edit("name")->text(), QStringLiteral("ab"));
}

TEST_F(UserWindow, EntriesStayWithinTheirTwentyByteFields)
{
    open();
    for (const char *field : {"name", "pass", "repass"}) {
        QLineEdit *e = edit(field);
        // 25 one-byte characters are five too many, and exactly 20 must remain.
        e->setText(QString(25, QLatin1Char('a')));
        EXPECT_EQ(e->text(), QString(20, QLatin1Char('a'))) << field;
        // Characters of several bytes are never cut in half.
        const QString wide = QLatin1String("a") + QString(24, QChar(0x4e2d));
        // The leading one-byte letter puts the limit inside a wide character. With two bytes each,
        // 1 + 9 * 2 = 19 fits and a tenth would make 21; with three bytes each, 1 + 6 * 3 = 19
        // fits and a seventh would make 22. The checks ask for a whole, non-empty prefix and leave
        // the count open.
        e->setText(wide);
        // Room for 20 bytes of text and the terminator.
        char fieldBytes[21];
        EXPECT_TRUE(wire::writeText(fieldBytes, e->text())) << field;
        EXPECT_TRUE(wide.startsWith(e->text())) << field;
        EXPECT_FALSE(e->text().isEmpty()) << field;
    }
    // The pad cannot grow an entry past the field either.
    edit("pass")->setFocus();
    edit("pass")->setText(QString(20, QLatin1Char('1')));
    // The entry already fills its 20 bytes, so the digit is dropped and no earlier one is pushed
    // out.
    click(window.get(), "2");
    EXPECT_EQ(edit("pass")->text(), QString(20, QLatin1Char('1')));
}

// ---- bad user records -------------------------------------------------------------------

TEST_F(UserWindow, UnterminatedAndEmptyNamesAreListedSafely)
{
    connectToServer();
    serverHas({{"anna", 1}});
    open();
    wire::UserMessage unterminated = wire::makeUserAdd(QString(), QStringLiteral("pw"),
                                                       QStringLiteral("2014-06-01 09:00:00"), true, 0);
    // Overwrites the terminator as well, so reading must stop at the end of the 21-byte array. The
    // list then shows 21 characters, one more than an editor field takes.
    std::memset(unterminated.name, 'x', sizeof unterminated.name);
    std::memset(unterminated.created, '9', sizeof unterminated.created);
    serverSends(linktest::messageBytes(unterminated));
    serverHas({{"", 0}});
    // A record cut short is not a user at all.
    serverSends(linktest::messageBytes(wire::makeUserAdd(QStringLiteral("short"), {}, {}, true, 0)).left(60));

    // News rows are appended in the order the server sends them.
    const QString longName(21, QLatin1Char('x'));
    EXPECT_EQ(column(0), (QStringList{"anna", longName, ""}));
    EXPECT_EQ(column(2).at(1), QString(21, QLatin1Char('9')));

    // The nameless user can be picked and deleted like any other.
    pick("");
    // The name edit is empty both for this user and with nothing picked, so isEditing() is what
    // tells the two apart.
    EXPECT_TRUE(window->isEditing());
    EXPECT_TRUE(edit("name")->text().isEmpty());
    clickAnswering("deleteuser", QMessageBox::Yes);
    const auto sent = sentByWindow();
    ASSERT_EQ(typesOf(sent), QList<int>{6});
    EXPECT_EQ(wire::textBytes(asUserMessage(sent.first()).oldName).size(), 0u);

    // A rename of the long name fits the field again.
    pick("xxxxxxxxxxxxxxxxxxxxx");
    // The row keeps its 21 characters, while the editor takes 20 of them, so the text can be sent
    // with a terminator.
    EXPECT_EQ(edit("name")->text(), QString(20, QLatin1Char('x')));
    // The server names it the same way when it deletes it.
    wire::UserMessage gone = wire::makeUserDelete(QString());
    // Fills the old name to its last byte too, so it reads as the same 21 characters and matches
    // the row.
    std::memset(gone.oldName, 'x', sizeof gone.oldName);
    serverSends(linktest::messageBytes(gone));
    serverSends(linktest::messageBytes(wire::makeUserDelete(QStringLiteral("nobody"))));
    // The long name is gone and the unknown "nobody" changed nothing. The nameless row is still
    // there because its deletion was requested but never confirmed.
    EXPECT_EQ(column(0), (QStringList{"anna", ""}));
}

// ---- against the demo home server ------------------------------------------------------

class UserRoundTrip : public UserWindow
{
protected:
    // Each step needs the one before it: the process gives the port, signing in brings the user
    // table, and the window opens once all four users are there. A skip or a failed assertion in
    // here keeps the test body from running.
    void SetUp() override
    {
        UserWindow::SetUp();
        if (!QFile::exists(homesim_test::HomesimProcess::binary()))
            GTEST_SKIP() << "homesim is not built";
        ASSERT_TRUE(homesim.start({QStringLiteral("--home"), QStringLiteral(HOME_DEMO_HOUSE)}));
        signInToDemoServer(homesim.port);
        // The demo house has four users.
        ASSERT_TRUE(waitFor([this] { return mirror().users.count() == 4; }));
        open();
    }
    template<class Condition>
    static bool waitFor(Condition condition)
    {
        // Runs the event loop while it polls, so the server's messages are handled during the
        // wait. Returns false once the time is up.
        return QTest::qWaitFor(condition, homesim_test::WaitMs);
    }
    // Fills both password edits alike, so the mismatch check passes. The pick, status and level
    // stay as they are.
    void enter(const QString &name, const QString &password)
    {
        edit("name")->setText(name);
        edit("pass")->setText(password);
        edit("repass")->setText(password);
    }

    // Outlives the window, which TearDown() drops before the fixture's members are destroyed.
    homesim_test::HomesimProcess homesim;
};

TEST_F(UserRoundTrip, AddModifyAndDeleteAUser)
{
    EXPECT_EQ(column(0), (QStringList{"admin", "anna", "bob", "guest"}));

    // Add: the row appears once the server has it.
    enter(QStringLiteral("carl"), QStringLiteral("2468"));
    click(window.get(), "ok");
    ASSERT_TRUE(waitFor([&] { return rowOf(QStringLiteral("carl")) >= 0; }));
    // Remembered from the mirror, to compare with the record after the rename.
    const QString created = mirror().users.find(QStringLiteral("carl"))->creationDate;
    EXPECT_FALSE(created.isEmpty());

    // Modify: renamed, disabled and made an administrator; the date stays.
    pick("carl");
    edit("name")->setText(QStringLiteral("carla"));
    click(window.get(), "4001");
    click(window.get(), "4002");
    click(window.get(), "ok");
    ASSERT_TRUE(waitFor([&] { return rowOf(QStringLiteral("carla")) >= 0; }));
    // The old row must be gone; if it were still there, the server would have added a second user
    // instead of renaming the first.
    EXPECT_EQ(rowOf(QStringLiteral("carl")), -1);
    const home::UserRecord *carla = mirror().users.find(QStringLiteral("carla"));
    ASSERT_NE(carla, nullptr);
    EXPECT_FALSE(carla->enabled);
    EXPECT_EQ(carla->level, 1);
    EXPECT_EQ(carla->creationDate, created);
    EXPECT_EQ(window->userList()->item(rowOf(QStringLiteral("carla")), CUserMa::CreatedColumn)->text(), created);

    // Delete, after the question.
    pick("carla");
    // An unanswered or missing question gives an empty text here, and the comparison fails.
    EXPECT_EQ(clickAnswering("deleteuser", QMessageBox::Yes).value_or(QString()),
              QStringLiteral("are you sure to delete?"));
    ASSERT_TRUE(waitFor([&] { return rowOf(QStringLiteral("carla")) < 0; }));
    EXPECT_EQ(column(0), (QStringList{"admin", "anna", "bob", "guest"}));
}

TEST_F(UserRoundTrip, RefusedRequestsLeaveTheListAlone)
{
    // A user that exists already, and the protected administrator deleted:
    // the server refuses both; a later addition shows the server answered.
    enter(QStringLiteral("bob"), QStringLiteral("x"));
    // Nothing is picked, so this asks for a new user named bob and does not modify the existing
    // one.
    click(window.get(), "ok");
    pick("admin");
    clickAnswering("deleteuser", QMessageBox::Yes);
    // The deletion request has ended the pick of admin, so dora goes out as an addition and not as
    // a rename.
    enter(QStringLiteral("dora"), QStringLiteral("1"));
    click(window.get(), "ok");
    ASSERT_TRUE(waitFor([&] { return rowOf(QStringLiteral("dora")) >= 0; }));
    // dora comes last, after guest, because rows that arrive as news are appended. Sorted by key,
    // she would stand before guest.
    EXPECT_EQ(column(0), (QStringList{"admin", "anna", "bob", "guest", "dora"}));
    // The refused request asked for an enabled bob, so a record that had been overwritten would
    // show "Enable" here.
    EXPECT_EQ(column(1).at(2), QStringLiteral("Disable")); // bob unchanged
}

} // namespace
