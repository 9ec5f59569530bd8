// The sign-in window against the demo home server: typed credentials, a
// click on "Sign in", and the server's answer shown or accepted. Skipped
// while homesim is not built.
#include "HomesimHarness.h"
#include "LoginTestSupport.h"
#include "MyPushButton.h"
#include "SkinnedWindowHooks.h"
#include "login/LoginSet.h"

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

using namespace logintest;

namespace {

// Signs in through the real window against a running demo server and checks what the user gets to
// see. Each case starts its own server, stores that server's port, types the credentials and
// clicks the login button. The answer arrives through the event loop, so the test waits until the
// window is accepted or its status text changes. An accepted login must also have stored the
// address, while a refused one must leave the settings without it.
struct HomesimLogin
{
    const char *name;
    const char *user;
    const char *password;
    bool accepted;
    const char *status; // shown when not accepted
};

class LoginAgainstHomesim : public ProgramFolderTest, public ::testing::WithParamInterface<HomesimLogin>
{
protected:
    void SetUp() override
    {
        // GTEST_SKIP returns from SetUp, so neither the base set-up nor the test body runs without
        // the server program.
        if (!QFile::exists(homesim_test::HomesimProcess::binary()))
            GTEST_SKIP() << "homesim is not built";
        ProgramFolderTest::SetUp();
    }
    home::SkinnedWindowHooks hooks;
};

TEST_P(LoginAgainstHomesim, ServerAnswerReachesTheWindow)
{
    const HomesimLogin &c = GetParam();
    CClient *link = makeLink();
    link->SetMainWindow(&hooks);
    // The demo house, sending its pictures to this link's picture port.
    homesim_test::HomesimProcess server;
    ASSERT_TRUE(server.start({QStringLiteral("--home"), QStringLiteral(HOME_DEMO_HOUSE), QStringLiteral("--picture-port"),
                              QString::number(link->udpPort())}));
    store(QStringLiteral("server/port"), server.port);

    CLoginSet window(nullptr, *link, home::login::LookupConfig{}, &protector());
    window.show();
    window.findChild<QComboBox *>(QStringLiteral("ip"))->setEditText(QStringLiteral("127.0.0.1"));
    QTest::keyClicks(window.findChild<QLineEdit *>(QStringLiteral("username")), QLatin1String(c.user));
    QTest::keyClicks(window.findChild<QLineEdit *>(QStringLiteral("pass")), QLatin1String(c.password));
    click(button(&window, "login"));

    auto *status = window.findChild<QLabel *>(QStringLiteral("textshow"));
    const bool answered = QTest::qWaitFor(
        [&] { return window.accepted() || status->text() != QStringLiteral("Connecting to the server..."); }, 10000);
    ASSERT_TRUE(answered) << "no answer from homesim";
    EXPECT_EQ(window.accepted(), c.accepted);
    if (c.accepted) {
        EXPECT_EQ(window.result(), QDialog::Accepted);
        EXPECT_EQ(stored(QStringLiteral("lastip")).toString(), QStringLiteral("127.0.0.1"));
        EXPECT_EQ(stored(QStringLiteral("serverip0")).toString(), QStringLiteral("127.0.0.1"));
    } else {
        EXPECT_EQ(status->text(), QLatin1String(c.status));
        EXPECT_TRUE(window.isVisible());
        EXPECT_FALSE(storedKeyExists(QStringLiteral("lastip")));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Homesim, LoginAgainstHomesim,
    ::testing::Values(HomesimLogin{"Accepted", "anna", "anna2014", true, ""},
                      HomesimLogin{"WrongPassword", "anna", "nope", false, "Wrong user name or password!"},
                      HomesimLogin{"UnknownUser", "nobody", "x", false, "Wrong user name or password!"},
                      HomesimLogin{"DisabledUser", "bob", "bob123", false, "This user is disabled!"}),
    [](const ::testing::TestParamInfo<HomesimLogin> &info) { return std::string(info.param.name); });

} // namespace
