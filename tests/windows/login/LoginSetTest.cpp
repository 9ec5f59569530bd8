// The sign-in window without a server: what it shows from set.txt, what a
// login attempt stores, the remembered addresses after a success, "Keep me
// signed in" and the language button.
#include "LoginTestSupport.h"
#include "MyPushButton.h"
#include "login/LoginSet.h"
#include "login/Select.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

using namespace logintest;

namespace {

// Tests the sign-in window through its settings and its link, without any server. Tests store
// settings first, then make the link and then the window, which reads the settings while it is
// built. A click on the login button stores the choices and starts connecting. The server's answer
// is played by calling ShowLoginResult directly. Tests about remembered values destroy the first
// window and build a second one, so the values can only have come through the settings file. The
// language tests answer a modal dialog from a timer set before the click.
class LoginSetTest : public ProgramFolderTest
{
protected:
    // A window that never looks anything up.
    std::unique_ptr<CLoginSet> makeWindow()
    {
        return std::make_unique<CLoginSet>(nullptr, link(), home::login::LookupConfig{}, &protector());
    }
    static QComboBox *addressBox(CLoginSet &w) { return w.findChild<QComboBox *>(QStringLiteral("ip")); }
    static QLineEdit *edit(CLoginSet &w, const char *name) { return w.findChild<QLineEdit *>(QLatin1String(name)); }
    static QString status(CLoginSet &w) { return w.findChild<QLabel *>(QStringLiteral("textshow"))->text(); }

    // Types an address, signs in (to a port nothing answers on) and lets the
    // server's acceptance arrive.
    void signInAccepted(CLoginSet &window, const QString &address)
    {
        // The click has to come before the result, since the window ignores a result that arrives
        // before any login attempt.
        addressBox(window)->setEditText(address);
        click(button(&window, "login"));
        window.ShowLoginResult(CClient::AdvancedUser);
    }
};

TEST_F(LoginSetTest, ShowsEveryTextAndTheRememberedChoices)
{
    store(QStringLiteral("serverip0"), QStringLiteral("10.0.0.1"));
    // An empty slot between two filled ones shows that the list does not stop at the gap.
    store(QStringLiteral("serverip1"), QString());
    store(QStringLiteral("serverip2"), QStringLiteral("10.0.0.3"));
    store(QStringLiteral("videoleavel"), 1);
    store(QStringLiteral("blocal"), 1);
    makeLink();
    auto window = makeWindow();
    EXPECT_EQ(window->objectName(), QStringLiteral("loginset"));
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Zemra Smart Home"));
    EXPECT_EQ(window->findChild<QLabel *>(QStringLiteral("label1"))->text(), QStringLiteral("Server IP:"));
    EXPECT_EQ(window->findChild<QLabel *>(QStringLiteral("label8"))->text(), QStringLiteral("Local login"));
    EXPECT_EQ(window->findChild<QLabel *>(QStringLiteral("version"))->text(), QStringLiteral("V2.3"));
    EXPECT_EQ(button(window.get(), "login")->Text(), QStringLiteral("Sign in"));
    EXPECT_EQ(button(window.get(), "reback")->Text(), QStringLiteral("Exit"));
    EXPECT_TRUE(status(*window).isEmpty());
    EXPECT_TRUE(addressBox(*window)->isEditable());
    EXPECT_EQ(edit(*window, "pass")->echoMode(), QLineEdit::Password);

    // Empty remembered addresses are skipped; without "lastip" the first is chosen.
    ASSERT_EQ(addressBox(*window)->count(), 2);
    // The third slot's address moves up to index 1, so an index in the box is not a slot number.
    EXPECT_EQ(addressBox(*window)->itemText(1), QStringLiteral("10.0.0.3"));
    EXPECT_EQ(addressBox(*window)->currentText(), QStringLiteral("10.0.0.1"));
    // Image 1 marks a chosen button and 0 one that is not. The stored quality 1 selects "high",
    // and "brepass" is off because "bsave" is missing.
    EXPECT_EQ(button(window.get(), "high")->ImageIndex(), 1);
    EXPECT_EQ(button(window.get(), "low")->ImageIndex(), 0);
    EXPECT_EQ(button(window.get(), "blocal")->ImageIndex(), 1);
    EXPECT_EQ(button(window.get(), "brepass")->ImageIndex(), 0);
}

TEST_F(LoginSetTest, TheProgramPrintsTheReleaseTheWindowShows)
{
    makeLink();
    auto window = makeWindow();
    const QString version = window->findChild<QLabel *>(QStringLiteral("version"))->text();
    const QString date = window->findChild<QLabel *>(QStringLiteral("date"))->text();

    QProcess program;
    program.start(QStringLiteral(HOME_PROGRAM_DIR "/zemra"), {QStringLiteral("--version")});
    ASSERT_TRUE(program.waitForFinished(30000));
    EXPECT_EQ(program.exitCode(), 0);
    EXPECT_EQ(QString::fromUtf8(program.readAllStandardOutput()),
              QStringLiteral("zemra %1 (%2)\n").arg(version, date));
}

TEST_F(LoginSetTest, LastAddressGoesIntoTheEditField)
{
    // The last address is in none of the slots, so it cannot have been picked from the list and
    // must have been put into the edit field.
    store(QStringLiteral("serverip0"), QStringLiteral("10.0.0.1"));
    store(QStringLiteral("lastip"), QStringLiteral("192.168.1.10"));
    makeLink();
    auto window = makeWindow();
    EXPECT_EQ(addressBox(*window)->currentText(), QStringLiteral("192.168.1.10"));
}

TEST_F(LoginSetTest, LoginHandsAddressCredentialsAndQualityToTheLink)
{
    CClient *link = makeLink(11000);
    auto window = makeWindow();
    addressBox(*window)->setEditText(QStringLiteral("192.168.1.10"));
    QTest::keyClicks(edit(*window, "username"), QStringLiteral("anna"));
    QTest::keyClicks(edit(*window, "pass"), QStringLiteral("anna2014"));
    click(button(window.get(), "high"));
    click(button(window.get(), "login"));

    EXPECT_EQ(link->serverAddress(), QStringLiteral("192.168.1.10"));
    EXPECT_EQ(link->serverPort(), 11000);
    EXPECT_EQ(link->userName(), QStringLiteral("anna"));
    EXPECT_EQ(link->password(), QStringLiteral("anna2014"));
    EXPECT_EQ(link->videoQuality(), 1);
    EXPECT_EQ(stored(QStringLiteral("videoleavel")).toInt(), 1);
    EXPECT_EQ(stored(QStringLiteral("bsave")).toInt(), 0);
    EXPECT_EQ(stored(QStringLiteral("blocal")).toInt(), 0);
    EXPECT_EQ(status(*window), QStringLiteral("Connecting to the server..."));
    EXPECT_FALSE(window->accepted());

    click(button(window.get(), "low"));
    EXPECT_EQ(button(window.get(), "high")->ImageIndex(), 0);
    EXPECT_EQ(button(window.get(), "low")->ImageIndex(), 1);
}

TEST_F(LoginSetTest, ResultsShowUntilTheServerAccepts)
{
    makeLink();
    auto window = makeWindow();
    window->ShowLoginResult(CClient::AdvancedUser);
    EXPECT_FALSE(window->accepted()) << "a result before any login attempt is not this window's";

    addressBox(*window)->setEditText(QStringLiteral("10.0.0.9"));
    click(button(window.get(), "login"));
    window->ShowLoginResult(CClient::WrongPassword);
    EXPECT_EQ(status(*window), QStringLiteral("Wrong user name or password!"));
    window->ShowLoginResult(CClient::UserDisabled);
    EXPECT_EQ(status(*window), QStringLiteral("This user is disabled!"));
    window->ShowLoginResult(CClient::OrdinaryUser);
    EXPECT_TRUE(window->accepted());
    EXPECT_EQ(window->result(), QDialog::Accepted);
}

TEST_F(LoginSetTest, AnAddressWithAPortGoesToThatPortAndIsRememberedAsTyped)
{
    struct Case
    {
        const char *typed;
        const char *host;
        int port;
    };
    const Case cases[] = {
        {"192.168.1.10:12000", "192.168.1.10", 12000},
        {" 10.0.0.9:1 ", "10.0.0.9", 1},
        // No port of the TCP range: the text is the host, the configured port stays.
        {"10.0.0.9:0", "10.0.0.9:0", 11000},
        {"10.0.0.9:70000", "10.0.0.9:70000", 11000},
        {"10.0.0.9:+80", "10.0.0.9:+80", 11000},
        {"fe80::1", "fe80::1", 11000},
    };
    CClient *link = makeLink(11000);
    for (const Case &c : cases) {
        auto window = makeWindow();
        signInAccepted(*window, QString::fromLatin1(c.typed));
        EXPECT_EQ(link->serverAddress(), QLatin1String(c.host)) << c.typed;
        EXPECT_EQ(link->serverPort(), c.port) << c.typed;
        EXPECT_EQ(stored(QStringLiteral("lastip")).toString(), QString::fromLatin1(c.typed)) << c.typed;
    }
}

TEST_F(LoginSetTest, SaysWhenTheServerCannotBeReachedAndKeepsTrying)
{
    CClient *link = makeLink(11000);
    auto window = makeWindow();
    window->ShowUnreachable(5);
    EXPECT_TRUE(status(*window).isEmpty()) << "before any login nothing is said";

    addressBox(*window)->setEditText(QStringLiteral("10.0.0.9:12000"));
    click(button(window.get(), "login"));
    const QString connecting = status(*window);
    window->ShowUnreachable(CLoginSet::UnreachableAfterAttempts - 1);
    EXPECT_EQ(status(*window), connecting) << "one failed attempt may be a server starting";
    window->ShowUnreachable(CLoginSet::UnreachableAfterAttempts);
    EXPECT_TRUE(status(*window).contains(QStringLiteral("10.0.0.9:12000"))) << status(*window).toStdString();
    EXPECT_TRUE(link->reconnectTimer().isActive()) << "the link goes on trying";
    // An answer that comes later is shown as ever.
    window->ShowLoginResult(CClient::WrongPassword);
    EXPECT_EQ(status(*window), QStringLiteral("Wrong user name or password!"));
    window->ShowUnreachable(CLoginSet::UnreachableAfterAttempts + 1);
    EXPECT_EQ(status(*window), QStringLiteral("Wrong user name or password!"));
}

TEST_F(LoginSetTest, SignsInAutomaticallyOnlyWithTheRememberedLogin)
{
    struct Case
    {
        const char *name;
        int keep;
        int automatic;
        const char *user;
        bool signsIn;
    };
    const Case cases[] = {
        {"BothOn", 1, 1, "anna", true},
        {"NotRemembered", 0, 1, "anna", false},
        {"Off", 1, 0, "anna", false},
        {"NoUser", 1, 1, "", false},
    };
    CClient *link = makeLink(11000);
    for (const Case &c : cases) {
        link->SetServerAddress(QString());
        link->SetUserName(QString());
        store(QStringLiteral("bsave"), c.keep);
        store(QStringLiteral("autologin"), c.automatic);
        store(QStringLiteral("loguser"), QString::fromLatin1(c.user));
        store(QStringLiteral("lastip"), QStringLiteral("10.0.0.9"));
        auto window = makeWindow();
        EXPECT_EQ(button(window.get(), "bauto")->ImageIndex(), c.keep && c.automatic ? 1 : 0) << c.name;
        window->SignInAutomatically();
        EXPECT_EQ(link->serverAddress() == QStringLiteral("10.0.0.9"), c.signsIn) << c.name;
        EXPECT_EQ(link->userName() == QStringLiteral("anna"), c.signsIn) << c.name;
    }
}

TEST_F(LoginSetTest, SigningInAutomaticallyNeedsTheLoginKept)
{
    makeLink();
    auto window = makeWindow();
    click(button(window.get(), "bauto"));
    EXPECT_EQ(button(window.get(), "brepass")->ImageIndex(), 1) << "automatic sign-in keeps the login";
    click(button(window.get(), "brepass"));
    EXPECT_EQ(button(window.get(), "bauto")->ImageIndex(), 0) << "no automatic sign-in without it";
    click(button(window.get(), "bauto"));
    addressBox(*window)->setEditText(QStringLiteral("10.0.0.9"));
    click(button(window.get(), "login"));
    EXPECT_EQ(stored(QStringLiteral("autologin")).toInt(), 1);
    EXPECT_EQ(stored(QStringLiteral("bsave")).toInt(), 1);
}

TEST_F(LoginSetTest, ExitRejects)
{
    makeLink();
    auto window = makeWindow();
    click(button(window.get(), "reback"));
    EXPECT_FALSE(window->accepted());
    // Exit ends the dialog as rejected, which the caller can tell from a login by the result.
    EXPECT_EQ(window->result(), QDialog::Rejected);
}

// ---- remembered addresses after a successful login -----------------------------------

struct RememberCase
{
    const char *name;
    int filledSlots;       // "serverip0".."serverip<n-1>" hold 10.0.0.<i>
    const char *typed;     // address signed in with
    int expectedSlot;      // slot that takes the typed address, -1: none written
};

class RememberedAddresses : public LoginSetTest, public ::testing::WithParamInterface<RememberCase>
{
};

TEST_P(RememberedAddresses, SuccessWritesLastAddressAndNewAddressIntoTheRightSlot)
{
    const RememberCase &c = GetParam();
    // The slots are filled from 0 without gaps, before the window is built.
    for (int i = 0; i < c.filledSlots; ++i)
        store(QStringLiteral("serverip%1").arg(i), QStringLiteral("10.0.0.%1").arg(i));
    makeLink();
    auto window = makeWindow();
    signInAccepted(*window, QLatin1String(c.typed));
    ASSERT_TRUE(window->accepted());

    EXPECT_EQ(stored(QStringLiteral("lastip")).toString(), QLatin1String(c.typed));
    // All ten slots are checked, so a write into a wrong slot fails as well as a missing one.
    for (int i = 0; i < 10; ++i) {
        const QString key = QStringLiteral("serverip%1").arg(i);
        // The expected slot is tested before the filled ones. When all ten are taken, slot 0 is
        // both, and there the new address must have replaced 10.0.0.0.
        if (i == c.expectedSlot)
            EXPECT_EQ(stored(key).toString(), QLatin1String(c.typed)) << key.toStdString();
        else if (i < c.filledSlots)
            EXPECT_EQ(stored(key).toString(), QStringLiteral("10.0.0.%1").arg(i)) << key.toStdString();
        else
            EXPECT_FALSE(storedKeyExists(key)) << key.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Login, RememberedAddresses,
    ::testing::Values(RememberCase{"FirstAddress", 0, "192.168.1.10", 0},
                      RememberCase{"NextFreeSlot", 3, "192.168.1.10", 3},
                      RememberCase{"KnownAddressNotWrittenAgain", 3, "10.0.0.1", -1},
                      RememberCase{"AllTenTakenOverwritesSlotZero", 10, "192.168.1.10", 0}),
    [](const ::testing::TestParamInfo<RememberCase> &info) { return std::string(info.param.name); });

TEST_F(LoginSetTest, SlotWithEmptyValueCountsAsTaken)
{
    // The key exists but holds nothing. The choice of a free slot goes by the key and not by its
    // value, so the new address goes to slot 1, although the box would not list slot 0.
    store(QStringLiteral("serverip0"), QString());
    makeLink();
    auto window = makeWindow();
    signInAccepted(*window, QStringLiteral("192.168.1.10"));
    EXPECT_EQ(stored(QStringLiteral("serverip0")).toString(), QString());
    EXPECT_EQ(stored(QStringLiteral("serverip1")).toString(), QStringLiteral("192.168.1.10"));
}

// ---- "Keep me signed in" ----------------------------------------------------------

TEST_F(LoginSetTest, KeepSignedInStoresThePasswordOnlyProtected)
{
    makeLink();
    {
        // The block destroys the first window, so the one built after it can know the login only
        // from the settings.
        auto window = makeWindow();
        QTest::keyClicks(edit(*window, "username"), QStringLiteral("anna"));
        QTest::keyClicks(edit(*window, "pass"), QStringLiteral("anna2014"));
        click(button(window.get(), "brepass"));
        // The switch must be on before the login click, which decides then whether user and
        // password are stored.
        ASSERT_EQ(button(window.get(), "brepass")->ImageIndex(), 1);
        addressBox(*window)->setEditText(QStringLiteral("10.0.0.9"));
        click(button(window.get(), "login"));
    }
    EXPECT_EQ(stored(QStringLiteral("bsave")).toInt(), 1);
    EXPECT_EQ(stored(QStringLiteral("loguser")).toString(), QStringLiteral("anna"));
    // The prefix marks a protected value. The next check searches the whole settings text, so the
    // password must not appear under another key either.
    EXPECT_TRUE(stored(QStringLiteral("logpass")).toString().startsWith(QStringLiteral("enc1:")));
    EXPECT_FALSE(settingsText().contains("anna2014")) << settingsText().toStdString();

    auto next = makeWindow();
    EXPECT_EQ(edit(*next, "username")->text(), QStringLiteral("anna"));
    // The new window turns the protected value back into the typed password.
    EXPECT_EQ(edit(*next, "pass")->text(), QStringLiteral("anna2014"));
    EXPECT_EQ(button(next.get(), "brepass")->ImageIndex(), 1);
}

TEST_F(LoginSetTest, PlainPasswordOfAnOlderFileIsReadAndSavedProtected)
{
    store(QStringLiteral("bsave"), 1);
    store(QStringLiteral("loguser"), QStringLiteral("guest"));
    // A value without the "enc1:" prefix is taken as the password itself.
    store(QStringLiteral("logpass"), QStringLiteral("plainsecret"));
    makeLink();
    auto window = makeWindow();
    EXPECT_EQ(edit(*window, "pass")->text(), QStringLiteral("plainsecret"));
    addressBox(*window)->setEditText(QStringLiteral("10.0.0.9"));
    // Nothing was typed into the password field, so this login saves again what was read from the
    // file, now in protected form.
    click(button(window.get(), "login"));
    EXPECT_FALSE(settingsText().contains("plainsecret")) << settingsText().toStdString();
    // The stored value still has to yield the same password; having removed the plain text is not
    // enough.
    EXPECT_EQ(protector().reveal(stored(QStringLiteral("logpass")).toString()), QStringLiteral("plainsecret"));
}

TEST_F(LoginSetTest, KeepSignedInOffLeavesTheRememberedLoginButHidesIt)
{
    store(QStringLiteral("bsave"), 1);
    store(QStringLiteral("loguser"), QStringLiteral("anna"));
    makeLink();
    {
        auto window = makeWindow();
        // The stored "bsave" had switched the button on, so one click turns it off.
        click(button(window.get(), "brepass"));
        ASSERT_EQ(button(window.get(), "brepass")->ImageIndex(), 0);
        // Another name is typed so the test can tell whether the login overwrote the stored one.
        edit(*window, "username")->setText(QStringLiteral("bob"));
        addressBox(*window)->setEditText(QStringLiteral("10.0.0.9"));
        click(button(window.get(), "login"));
    }
    EXPECT_EQ(stored(QStringLiteral("bsave")).toInt(), 0);
    EXPECT_EQ(stored(QStringLiteral("loguser")).toString(), QStringLiteral("anna"));
    auto next = makeWindow();
    // The name is still in the file, but with "bsave" at 0 a new window does not show it.
    EXPECT_TRUE(edit(*next, "username")->text().isEmpty());
}

// ---- language --------------------------------------------------------------------

// Answers the language dialog once it is up.
void answerLanguageDialog(int language, bool ok)
{
    // The dialog's own event loop runs this timer while the click that opened the dialog is still
    // waiting. The call must therefore come before that click. The arguments are captured by copy
    // because this function has returned by then.
    QTimer::singleShot(0, [=] {
        auto *dialog = qobject_cast<CSelect *>(QApplication::activeModalWidget());
        if (!dialog) {
            ADD_FAILURE() << "the language dialog is not up";
            return;
        }
        dialog->languageBox()->setCurrentIndex(language);
        // The language is selected in both cases, so a cancel has a changed selection to discard.
        QTest::mouseClick(ok ? dialog->okButton() : dialog->cancelButton(), Qt::LeftButton);
    });
}

TEST_F(LoginSetTest, LanguageChosenWithOkRebuildsTheTexts)
{
    makeLink();
    auto window = makeWindow();
    window->show();
    QSignalSpy rebuilt(window.get(), &CLoginSet::TextsRebuilt);
    // The answer is set up first; the click on "text" returns only after the dialog has closed.
    answerLanguageDialog(2, true);
    click(button(window.get(), "text"));

    EXPECT_EQ(stored(QStringLiteral("language")).toInt(), 2);
    // The texts are rebuilt exactly once for one confirmed choice.
    EXPECT_EQ(rebuilt.count(), 1);
    const QString label = window->findChild<QLabel *>(QStringLiteral("label1"))->text();
    EXPECT_NE(label, QStringLiteral("Server IP:")) << "the Russian texts are shown";
    // An empty label would also differ from the English text, so it is ruled out separately.
    EXPECT_FALSE(label.isEmpty());
}

TEST_F(LoginSetTest, LanguageDialogCancelledKeepsTheTexts)
{
    makeLink();
    auto window = makeWindow();
    window->show();
    QSignalSpy rebuilt(window.get(), &CLoginSet::TextsRebuilt);
    // Index 1 is selected and then cancelled: no rebuild may follow, and the "language" key must
    // not even be created.
    answerLanguageDialog(1, false);
    click(button(window.get(), "text"));
    EXPECT_EQ(rebuilt.count(), 0);
    EXPECT_FALSE(storedKeyExists(QStringLiteral("language")));
    EXPECT_EQ(window->findChild<QLabel *>(QStringLiteral("label1"))->text(), QStringLiteral("Server IP:"));
}

} // namespace
