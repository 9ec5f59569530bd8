// The room window against the demo home server: a press in the window
// reaches the house, whose simulated device changes. Skipped while homesim
// is not built.
#include "RoomWindowFixture.h"

#include "HomesimHarness.h"

#include <QFile>
#include <QTest>

using namespace hometest;

namespace {

// Each test gets its own fixture object, and so its own homesim process, signed in through SetUp.
// The tests press controls in the room window and then ask the server's console for the device's
// state, so a pass means the command left the window, crossed the link and changed the simulated
// house.
class RoomRoundTrip : public RoomWindowTest
{
protected:
    void SetUp() override
    {
        RoomWindowTest::SetUp();
        // GTEST_SKIP returns from SetUp, so no login is tried and the test body does not run.
        if (!homesimBuilt())
            GTEST_SKIP() << "homesim is not built";
        // The tests rely on light 0 and appliance 2001, so SetUp waits until both, and at least
        // one room, are in the mirror.
        ASSERT_TRUE(logInToDemoHouse(homesim, [this] {
            return mirror().devices.contains(0) && mirror().devices.contains(2001) && !mirror().rooms.isEmpty();
        }));
    }

    // What `device <key>` on the server's console answers, once it ends with
    // `state`.
    bool houseShows(int key, const QString &state)
    {
        // The console is asked again on each poll, because the command may still be on its way.
        // Matching the end of the answer keeps ": on" from accepting ": on at 40%".
        return waitFor([&] { return homesim.command(QStringLiteral("device %1").arg(key)).endsWith(state); });
    }

    homesim_test::HomesimProcess homesim;
};

TEST_F(RoomRoundTrip, SwitchingAndDimmingReachTheHouse)
{
    open(CDeviceControl::Lights);
    ASSERT_FALSE(window->currentDevices().empty());
    const CDeviceControl::DeviceEntry first = window->currentDevices().front();
    ASSERT_EQ(first.key, 0);
    EXPECT_EQ(slotControl("device", 0)->Text(), first.name);

    click(slotControl("button", 0));
    EXPECT_TRUE(houseShows(0, QStringLiteral(": on")));
    // One button serves both states; its right half switches off.
    clickRightHalf(slotControl("button", 0));
    EXPECT_TRUE(houseShows(0, QStringLiteral(": off")));

    // Light 0 of the demo house dims.
    ASSERT_EQ(first.kind, 1);
    // The popup has to be opened for slot 0 first, since that ties it to light 0 before the level
    // is set.
    press("inc0");
    window->dimmer()->spliterChange(40);
    EXPECT_TRUE(houseShows(0, QStringLiteral(": on at 40%")));
}

TEST_F(RoomRoundTrip, AllOffSwitchesTheWholeRoom)
{
    open(CDeviceControl::Appliances);
    const std::vector<CDeviceControl::DeviceEntry> devices = window->currentDevices();
    ASSERT_GE(devices.size(), 2u);
    press("allon");
    // Seeing each device on first gives the later check for off its meaning: a device that was off
    // all along cannot pass.
    for (const CDeviceControl::DeviceEntry &device : devices)
        EXPECT_TRUE(houseShows(device.key, QStringLiteral(": on"))) << device.key;
    press("alloff");
    for (const CDeviceControl::DeviceEntry &device : devices)
        EXPECT_TRUE(houseShows(device.key, QStringLiteral(": off"))) << device.key;
}

TEST_F(RoomRoundTrip, RemoteKeysReachTheirDevice)
{
    open(CDeviceControl::Appliances);
    ASSERT_FALSE(window->currentDevices().empty());
    ASSERT_EQ(window->currentDevices().front().key, 2001); // the demo house's television
    press("control");
    CControler *pad = window->remotePad();
    ASSERT_FALSE(pad->isHidden());
    // The button's index is not the key it sends: index 3 arrives as remote key 9.
    click(pad->keyButton(3));
    EXPECT_TRUE(houseShows(2001, QStringLiteral("remote key 9 (button 9)")));
    const QPoint centre = pad->pad().centre();
    QTest::mousePress(pad, Qt::LeftButton, {}, centre);
    QTest::mouseRelease(pad, Qt::LeftButton, {}, centre);
    EXPECT_TRUE(houseShows(2001, QStringLiteral("remote key 5 (centre)")));
}

} // namespace
