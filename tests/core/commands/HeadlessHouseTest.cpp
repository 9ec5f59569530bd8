// A program without a single widget follows the house and acts on it: the
// link signs in to the demo server, the house fills its tables and says so,
// and the home-control commands switch a light the server then reports.
#include "HomesimHarness.h"
#include "LinkFakes.h"

#include "commands/HomeControl.h"
#include "link/Client.h"

#include <QCoreApplication>
#include <QTest>
#include <gtest/gtest.h>

namespace {

TEST(HeadlessHouse, SignsInFollowsTheHouseAndSwitchesALight)
{
    homesim_test::HomesimProcess server;
    ASSERT_TRUE(server.start());
    linktest::LinkFixture f;
    CClient &link = *f.link;

    // The whole program: sign in, wait for the house, switch the hall light.
    QList<int> devices;
    QObject::connect(&link.house(), &home::House::deviceAdded, [&devices](int key) { devices << key; });
    link.SetUserName(QStringLiteral("root"));
    link.SetPassword(QStringLiteral("rootpw"));
    link.SetServerAddress(QStringLiteral("127.0.0.1"));
    link.SetServerPort(server.port);
    link.PrepareLogin();
    link.ConnectToServer();
    ASSERT_TRUE(QTest::qWaitFor([&] { return link.loginState().isLoggedIn(); }, 10000));
    ASSERT_TRUE(QTest::qWaitFor([&] { return devices.contains(0); }, 10000)) << "the lights never came";
    home::HomeControl(link).switchDevice(0, true);

    // The server's console tells what the light is now.
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return server.command(QStringLiteral("device 0")).endsWith(QLatin1String("Hall light: on")); }, 10000));
}

} // namespace
