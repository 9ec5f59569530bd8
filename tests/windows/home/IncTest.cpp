// The dimmer: the light window's dimmer buttons, the popup they open, what
// its steps and its slider send, and how the popup is put away.
#include "RoomWindowFixture.h"

#include "MySpliter.h"

#include <cmath>

using namespace hometest;

namespace {

using hometest::PrintTo;
using Action = wire::DeviceAction;

// Tests that send commands go through openDimmer, which connects, fills the light list and opens
// the popup from its button, then compare the exact bytes the window sent. Tests of button
// visibility only add devices and open the window.
class Dimmer : public RoomWindowTest
{
protected:
    // Lights 10 (dimmable, "Ceiling") and 11 (not dimmable, "Spots"), then
    // the window with the dimmer open for light 10.
    CInclight &openDimmer()
    {
        connectToServer();
        addDevice(10, QStringLiteral("0"), QStringLiteral("Ceiling"), 1);
        addDevice(11, QStringLiteral("0"), QStringLiteral("Spots"), 0);
        open();
        // The number in "inc0" is a slot, not a device key. Light 10 is in slot 0 only while no
        // light with a lower key has been added.
        press("inc0");
        return *window->dimmer();
    }

    // Presses and lets go of the slider `fraction` of the way along its track.
    static void slideTo(MySpliter *slider, double fraction)
    {
        // A failed ASSERT leaves only this helper; the calling test carries on to its own checks.
        ASSERT_NE(slider, nullptr);
        // The track leaves a margin of four units at either end of the widget. Fraction 0
        // therefore presses at four units from the left, and fraction 1 at four units from the
        // right edge. Rounding up keeps the press from falling short of the wanted fraction.
        const int track = slider->width() - 8 * MySpliter::Unit;
        const QPoint at(4 * MySpliter::Unit + static_cast<int>(std::ceil(track * fraction)), slider->height() / 2);
        QTest::mousePress(slider, Qt::LeftButton, {}, at);
        QTest::mouseRelease(slider, Qt::LeftButton, {}, at);
    }
};

TEST_F(Dimmer, OnlyDimmableLightsHaveADimmerButton)
{
    addDevice(0, QStringLiteral("0"), QStringLiteral("Plain"), 0);
    addDevice(1, QStringLiteral("0"), QStringLiteral("Dimmable"), 1);
    // Kind 0 alone goes without a dimmer button here; an unknown kind such as 99 gets one.
    addDevice(2, QStringLiteral("0"), QStringLiteral("Odd kind"), 99);
    open();
    EXPECT_TRUE(slotControl("inc", 0)->isHidden());
    EXPECT_FALSE(slotControl("inc", 1)->isHidden());
    EXPECT_FALSE(slotControl("inc", 2)->isHidden());
    // Slot 3 has no light, so its button stays hidden too.
    EXPECT_TRUE(slotControl("inc", 3)->isHidden());
    EXPECT_EQ(slotControl("button", 0)->Text(), QStringLiteral("ON|OFF"));
}

TEST_F(Dimmer, CurtainsAndAppliancesHaveNone)
{
    addDevices(1000, 2);
    addDevices(2000, 2);
    for (int category : {CDeviceControl::Curtains, CDeviceControl::Appliances}) {
        open(category);
        ASSERT_NE(slotControl("inc", 0), nullptr);
        EXPECT_TRUE(slotControl("inc", 0)->isHidden());
        // Only curtains show the stop button: for appliances the right side is true, so it must be
        // hidden.
        EXPECT_EQ(slotControl("stop", 0)->isHidden(), category != CDeviceControl::Curtains);
        // The window is destroyed before the next round opens one for the other category.
        window.reset();
    }
}

TEST_F(Dimmer, OpensOverTheWindowForItsLight)
{
    CInclight &dimmer = openDimmer();
    EXPECT_TRUE(dimmer.isVisible());
    EXPECT_EQ(dimmer.objectName(), QStringLiteral("inc"));
    EXPECT_EQ(dimmer.geometry(), QRect(372, 140, 355, 200));
    EXPECT_EQ(dimmer.deviceKey(), 10);
    EXPECT_EQ(dimmer.nameLabel()->text(), QStringLiteral("Ceiling"));
    // It lies above the window's controls and the video view.
    QWidget *onTop = window->childAt(dimmer.geometry().center());
    // childAt returns the innermost widget at that point, which may be a child of the popup rather
    // than the popup itself.
    EXPECT_TRUE(onTop == &dimmer || dimmer.isAncestorOf(onTop));
    ASSERT_NE(dimmer.slider(), nullptr);
    // The slider must cover this label exactly. The lookup goes by object name, so the spelling
    // has to match the popup's.
    EXPECT_EQ(dimmer.slider()->geometry(), dimmer.findChild<QLabel *>(QStringLiteral("lable1"))->geometry());
}

struct StepCase
{
    const char *name;
    const char *button;
    Action action;
};

class DimmerSteps : public Dimmer, public ::testing::WithParamInterface<StepCase>
{
};

TEST_P(DimmerSteps, SendOneStepForTheLight)
{
    CInclight &dimmer = openDimmer();
    click(&dimmer, GetParam().button);
    // Comparing the whole list also proves that one press sends one command and that opening the
    // popup sent none.
    EXPECT_EQ(bytesOf(sentByWindow()), QList<QByteArray>{deviceCommand(GetParam().action, 10)});
    EXPECT_TRUE(dimmer.isVisible());
}

INSTANTIATE_TEST_SUITE_P(Steps, DimmerSteps,
                         ::testing::Values(StepCase{"Brighter", "add", Action::Brighter},
                                           StepCase{"Darker", "sub", Action::Darker}),
                         CaseName());

struct SliderCase
{
    const char *name;
    // May lie outside 0 to 1, to press beside the track.
    double fraction;
    int level;
};

class DimmerSlider : public Dimmer, public ::testing::WithParamInterface<SliderCase>
{
};

TEST_P(DimmerSlider, LetGoSetsTheLevelAtLeastOne)
{
    CInclight &dimmer = openDimmer();
    slideTo(dimmer.slider(), GetParam().fraction);
    const int level = GetParam().level;
    // A level travels as action 100 plus the level: half way along gives 50 and sends 150, while
    // the far left gives 1 and sends 101, never 100.
    EXPECT_EQ(bytesOf(sentByWindow()), QList<QByteArray>{deviceCommand(static_cast<Action>(100 + level), 10)});
    EXPECT_EQ(dimmer.levelLabel()->text(), QStringLiteral("%1%").arg(level));
}

INSTANTIATE_TEST_SUITE_P(Levels, DimmerSlider,
                         ::testing::Values(SliderCase{"ZeroSendsLevelOne", 0.0, 1},
                                           SliderCase{"LeftOfTheTrackSendsLevelOne", -0.5, 1},
                                           SliderCase{"Half", 0.5, 50},
                                           SliderCase{"Full", 1.0, 100},
                                           SliderCase{"PastTheEndStaysFull", 1.5, 100}),
                         CaseName());

TEST_F(Dimmer, TheNextDimmerButtonRetargetsThePopup)
{
    // Light 3 goes in before openDimmer adds 10 and 11, and its lower key puts it in slot 0,
    // pushing light 10 to slot 1.
    addDevice(3, QStringLiteral("0"), QStringLiteral("Lamp"), 1);
    // Lights 3, 10, 11: the dimmer opens for light 3 in slot 0.
    CInclight &dimmer = openDimmer();
    EXPECT_EQ(dimmer.deviceKey(), 3);
    // The popup is still open and is reused, so the reference taken above stays good.
    press("inc1");
    EXPECT_EQ(dimmer.deviceKey(), 10);
    EXPECT_EQ(dimmer.nameLabel()->text(), QStringLiteral("Ceiling"));
    click(&dimmer, "add");
    // The only command is for light 10, so changing the target sends nothing to light 3.
    EXPECT_EQ(bytesOf(sentByWindow()), QList<QByteArray>{deviceCommand(Action::Brighter, 10)});
}

TEST_F(Dimmer, APressOnTheWindowPutsItAwayButNotAPressOnThePopup)
{
    CInclight &dimmer = openDimmer();
    QTest::mouseClick(&dimmer, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_TRUE(dimmer.isVisible());
    // The label is a child of the popup, so a press on it must count as one on the popup and not
    // on the window behind.
    QTest::mouseClick(dimmer.nameLabel(), Qt::LeftButton, {}, QPoint(2, 2));
    EXPECT_TRUE(dimmer.isVisible());
    // The camera placeholder is part of the window's surface.
    QTest::mouseClick(window->videoBackground(), Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_FALSE(dimmer.isVisible());
    // Neither opening the popup nor putting it away sends a command.
    EXPECT_TRUE(sentByWindow().isEmpty());
}

TEST_F(Dimmer, APopupWithoutALightSendsNothing)
{
    connectToServer();
    // Opened on its own, the popup was never given a light by a dimmer button.
    auto popup = openWindow<CInclight>();
    click(popup.get(), "add");
    popup->spliterChange(40);
    EXPECT_TRUE(sentByWindow().isEmpty());
    // The label follows the slider even when there is no light to send the level to.
    EXPECT_EQ(popup->levelLabel()->text(), QStringLiteral("40%"));
}

} // namespace
