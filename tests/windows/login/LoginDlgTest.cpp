// The operator confirmation: the check against the link's user table, the
// advanced-user rule, the operator name, the number pad on the focused field
// and the service code.
#include "FakeServer.h"
#include "LoginTestSupport.h"
#include "MyPushButton.h"
#include "login/LoginDlg.h"

#include <QLineEdit>
#include <QTest>

using namespace logintest;

namespace {

// Tests the dialog in which an operator confirms with name and password. connectedLink joins a
// link to a scripted server and then writes three users straight into the link's mirror, because
// the server itself sends no user table. A link has to be made before openDialog, which builds the
// dialog on it. enter fills both fields and clicks OK, after which the tests read acceptance,
// status text and operator name. The service code tests also look at the messages the server
// received.
class LoginDlgTest : public ProgramFolderTest
{
protected:
    // A link connected to a scripted server, with a user table of its own.
    CClient *connectedLink()
    {
        // The server picks its port when the fixture is built, so the link is made with that port.
        CClient *link = makeLink(server.port());
        link->PrepareLogin();
        link->SetServerAddress(QStringLiteral("127.0.0.1"));
        link->ConnectToServer();
        // Connecting needs the event loop, hence the wait. The checks here are EXPECT because
        // ASSERT works only in functions that return void.
        EXPECT_TRUE(QTest::qWaitFor([link] { return link->isConnected(); }, 5000));
        // Login, user table, heartbeat and subcode 10 went out on connecting.
        EXPECT_TRUE(server.waitForMessages(4));
        // The login on connecting asked for the users; these are the answer.
        addUser(link, QStringLiteral("anna"), QStringLiteral("anna2014"), true, 1);
        addUser(link, QStringLiteral("guest"), QStringLiteral("guest"), true, 0);
        addUser(link, QStringLiteral("bob"), QStringLiteral("bob123"), false, 1);
        // A known name set beforehand shows whether a check replaced the operator or left it
        // alone.
        link->SetOperatorName(QStringLiteral("earlier"));
        return link;
    }
    static void addUser(CClient *link, const QString &name, const QString &password, bool enabled, int level)
    {
        home::UserRecord user;
        user.password = password;
        user.enabled = enabled;
        user.level = level;
        // The record is stored under the user name, which is not part of the record itself.
        link->mirror().users.insertOrReplace(name, user);
    }
    static QLineEdit *edit(CLoginDlg &dialog, const char *name)
    {
        return dialog.findChild<QLineEdit *>(QLatin1String(name));
    }
    std::unique_ptr<CLoginDlg> openDialog(bool advancedRequired)
    {
        auto dialog = std::make_unique<CLoginDlg>(nullptr, link());
        // Setup empties the fields and sets the focus, so it has to come before any entry.
        dialog->Setup(advancedRequired, QRect(0, 0, 800, 480));
        dialog->show();
        return dialog;
    }
    void enter(CLoginDlg &dialog, const QString &user, const QString &password)
    {
        edit(dialog, "name")->setText(user);
        edit(dialog, "pass")->setText(password);
        // The focus is put on a known field first, so that the click on OK does not depend on
        // where an earlier step left it.
        edit(dialog, "name")->setFocus();
        click(button(&dialog, "ok"));
    }

    linktest::FakeServer server;
};

struct OperatorCase
{
    const char *name;
    const char *user;
    const char *password;
    bool advancedRequired;
    bool accepted;
    // Empty when the entry is accepted.
    const char *status;
    const char *operatorName;
};

class OperatorResults : public LoginDlgTest, public ::testing::WithParamInterface<OperatorCase>
{
};

TEST_P(OperatorResults, CheckDecidesStatusAcceptanceAndOperator)
{
    const OperatorCase &c = GetParam();
    CClient *link = connectedLink();
    auto dialog = openDialog(c.advancedRequired);
    enter(*dialog, QLatin1String(c.user), QLatin1String(c.password));
    EXPECT_EQ(dialog->accepted(), c.accepted);
    // The dialog closes on acceptance only; after a refusal it stays open for another try.
    EXPECT_EQ(dialog->isVisible(), !c.accepted);
    EXPECT_EQ(dialog->statusText(), QLatin1String(c.status));
    EXPECT_EQ(link->operatorName(), QLatin1String(c.operatorName));
}

// Bob's password is right, so his refusal comes from the disabled flag alone. Guest has level 0
// and is accepted where no advanced user is required, yet the operator remains "earlier". Anna,
// with level 1, passes the stricter check and becomes the operator.
INSTANTIATE_TEST_SUITE_P(
    Operator, OperatorResults,
    ::testing::Values(
        OperatorCase{"NoSuchUser", "nobody", "x", false, false, "User name is error!", "earlier"},
        OperatorCase{"WrongPassword", "anna", "wrong", false, false, "Password is error!", "earlier"},
        OperatorCase{"DisabledUser", "bob", "bob123", false, false, "User have not enable!", "earlier"},
        OperatorCase{"OrdinaryUserAccepted", "guest", "guest", false, true, "", "earlier"},
        OperatorCase{"OrdinaryUserRefusedWhenAdvancedRequired", "guest", "guest", true, false,
                     "The user can't do it!", "earlier"},
        OperatorCase{"AdvancedUserBecomesOperator", "anna", "anna2014", true, true, "", "anna"}),
    [](const ::testing::TestParamInfo<OperatorCase> &info) { return std::string(info.param.name); });

// The link is made but not connected. The credentials would be right on a connected one, so the
// status names the connection and not the user.
TEST_F(LoginDlgTest, LinkDownShowsNotConnected)
{
    makeLink();
    auto dialog = openDialog(false);
    enter(*dialog, QStringLiteral("anna"), QStringLiteral("anna2014"));
    EXPECT_FALSE(dialog->accepted());
    EXPECT_EQ(dialog->statusText(), QStringLiteral(u"服务器未连接!"));
}

TEST_F(LoginDlgTest, CancelEndsWithoutAcceptance)
{
    connectedLink();
    auto dialog = openDialog(false);
    edit(*dialog, "name")->setFocus();
    // "cacel" is the button's object name, spelled as the dialog has it; the text it shows is
    // "Cancel".
    click(button(dialog.get(), "cacel"));
    EXPECT_FALSE(dialog->accepted());
    EXPECT_FALSE(dialog->isVisible());
}

TEST_F(LoginDlgTest, PadTypesIntoTheFocusedFieldAtTheCursor)
{
    makeLink();
    auto dialog = openDialog(false);
    QLineEdit *pass = edit(*dialog, "pass");
    // The digits go to the field with the focus. Clicking a pad button must not take the focus
    // away, or the second digit would be lost.
    pass->setFocus();
    for (const char *key : {"1", "2", "3"})
        click(button(dialog.get(), key));
    EXPECT_EQ(pass->text(), QStringLiteral("123"));
    EXPECT_TRUE(edit(*dialog, "name")->text().isEmpty());

    // With the cursor after the 1, a 9 turns "123" into "1923" and moves the cursor to 2. Back
    // then removes the character before the cursor and returns it to 1, which restores "123".
    pass->setCursorPosition(1);
    click(button(dialog.get(), "9"));
    EXPECT_EQ(pass->text(), QStringLiteral("1923"));
    EXPECT_EQ(pass->cursorPosition(), 2);
    click(button(dialog.get(), "back"));
    EXPECT_EQ(pass->text(), QStringLiteral("123"));
    EXPECT_EQ(pass->cursorPosition(), 1);

    // At position 0 there is nothing before the cursor, so back changes nothing.
    pass->setCursorPosition(0);
    click(button(dialog.get(), "back"));
    EXPECT_EQ(pass->text(), QStringLiteral("123"));

    click(button(dialog.get(), "clear"));
    EXPECT_TRUE(pass->text().isEmpty());
}

TEST_F(LoginDlgTest, SetupEmptiesTheEntryAndFocusesTheUserName)
{
    makeLink();
    CLoginDlg dialog(nullptr, link());
    edit(dialog, "name")->setText(QStringLiteral("anna"));
    edit(dialog, "pass")->setText(QStringLiteral("x"));
    edit(dialog, "pass")->setFocus();
    // The fields are filled and the focus is on the password, so each check after this call sees a
    // change made by Setup.
    dialog.Setup(true, QRect(40, 30, 640, 400));
    EXPECT_TRUE(edit(dialog, "name")->text().isEmpty());
    EXPECT_TRUE(edit(dialog, "pass")->text().isEmpty());
    EXPECT_TRUE(dialog.statusText().isEmpty());
    EXPECT_EQ(dialog.focusWidget(), edit(dialog, "name"));
    // Only the size of the rectangle is used: (40, 30, 640, 400) gives a dialog of 640 by 400 at
    // the origin.
    EXPECT_EQ(dialog.geometry(), QRect(0, 0, 640, 400));
    EXPECT_EQ(dialog.objectName(), QStringLiteral("logindlg"));
    EXPECT_EQ(button(&dialog, "ok")->Text(), QStringLiteral("OK"));
    EXPECT_EQ(button(&dialog, "cacel")->Text(), QStringLiteral("Cancel"));
}

TEST_F(LoginDlgTest, PadDoesNothingWithoutAFocusedField)
{
    makeLink();
    auto dialog = openDialog(false);
    // The focus moves from the user name to the dialog itself, leaving no entry field for the
    // digit.
    dialog->setFocus();
    click(button(dialog.get(), "5"));
    EXPECT_TRUE(edit(*dialog, "name")->text().isEmpty());
    EXPECT_TRUE(edit(*dialog, "pass")->text().isEmpty());
}

TEST_F(LoginDlgTest, ServiceCodeStopsTheServer)
{
    store(QStringLiteral("service/code"), QStringLiteral("20140627"));
    CClient *link = connectedLink();
    // Messages sent while connecting are counted first, so the later checks see only what the code
    // caused. connectedLink has already waited for them, which keeps this number steady.
    const int before = server.received.size();
    auto dialog = openDialog(false);
    // The code goes into the user name field with an empty password. No user has that name, so it
    // must be recognised before the ordinary user check.
    enter(*dialog, QStringLiteral("20140627"), QString());

    EXPECT_EQ(dialog->statusText(), QStringLiteral(u"已关闭服务器!"));
    EXPECT_TRUE(edit(*dialog, "name")->text().isEmpty());
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_FALSE(dialog->accepted());
    // The link has closed on its side, yet the message still has to reach the server. The next
    // step therefore waits for it instead of looking at once.
    EXPECT_FALSE(link->isConnected());
    ASSERT_TRUE(server.waitForMessages(before + 1));
    EXPECT_EQ(server.summary(before), QStringList{QStringLiteral("3/14/0")});
    EXPECT_EQ(server.received.last().bytes.size(), 36);
}

struct UnsetCodeCase
{
    const char *name;
    // A missing key and an empty value are separate cases, so "" is stored while nullptr writes
    // nothing.
    const char *setting; // nullptr: no key
};

class ServiceCodeOff : public LoginDlgTest, public ::testing::WithParamInterface<UnsetCodeCase>
{
};

// The typed name equals the stored value in the seven digit case and is still treated as a user
// name. A value of that length therefore does not count as a code, and the link stays connected.
TEST_P(ServiceCodeOff, CodeIsAnOrdinaryUserName)
{
    if (GetParam().setting)
        store(QStringLiteral("service/code"), QLatin1String(GetParam().setting));
    CClient *link = connectedLink();
    auto dialog = openDialog(false);
    enter(*dialog, QStringLiteral("2014062"), QString());
    EXPECT_EQ(dialog->statusText(), QStringLiteral("User name is error!"));
    EXPECT_TRUE(link->isConnected());
}

INSTANTIATE_TEST_SUITE_P(Operator, ServiceCodeOff,
                         ::testing::Values(UnsetCodeCase{"NotSet", nullptr}, UnsetCodeCase{"Empty", ""},
                                           UnsetCodeCase{"SevenDigits", "2014062"},
                                           UnsetCodeCase{"NotDigits", "2014062x"}),
                         [](const ::testing::TestParamInfo<UnsetCodeCase> &info) {
                             return std::string(info.param.name);
                         });

} // namespace
