// The infrared remote pad: where a press lands on the round pad of each kind
// of remote, the key code a press and release send, the alternate look of
// the DVD and curtain pads, the key layouts, and the way back to the camera.
#include "RoomWindowFixture.h"

#include "MyPushButton.h"
#include "TestCases.h"

#include <QFile>
#include <QMouseEvent>

#include <optional>

using namespace hometest;
using Action = wire::DeviceAction;

namespace {

// The messages that send these remote codes, in order.
QList<QByteArray> codes(const QList<int> &sent)
{
    // Each entry is a complete message, so comparing with this list checks the bytes, the number
    // of messages and their order together. No codes give an empty list, which is how a test
    // states that nothing was sent.
    QList<QByteArray> bytes;
    for (int code : sent)
        bytes << linktest::messageBytes(wire::makeDeviceCommand(Action::RemoteCode, code));
    return bytes;
}

// Fixture for the tests that drive a pad of their own, without a room window around it. It opens
// with no device chosen, so each test calls SetDevice before it presses anything.
class RemotePad : public RoomWindowTest
{
protected:
    void SetUp() override
    {
        RoomWindowTest::SetUp();
        connectToServer();
        pad = openWindow<CControler>();
    }

    // Undoes SetUp in reverse: the pad goes first, while everything the base fixture set up still
    // exists.
    void TearDown() override
    {
        pad.reset();
        RoomWindowTest::TearDown();
    }

    // Reads the centre at the moment of the call. SetDevice can move and resize the pad, so a
    // point computed before it would belong to the old place.
    QPoint at(int dx, int dy) const { return pad->pad().centre() + QPoint(dx, dy); }
    // Press and release are separate steps so that a test can look at the held state in between,
    // or let go somewhere else.
    void pressAt(QPoint p) { QTest::mousePress(pad.get(), Qt::LeftButton, {}, p); }
    void releaseAt(QPoint p) { QTest::mouseRelease(pad.get(), Qt::LeftButton, {}, p); }
    void clickAt(QPoint p)
    {
        pressAt(p);
        releaseAt(p);
    }

    // The messages sent since the last call.
    QList<QByteArray> codesSent() { return bytesOf(sentByWindow()); }

    std::unique_ptr<CControler> pad;
};

// ---- geometry ------------------------------------------------------------------------

struct GeometryCase
{
    const char *name;
    // A plain int rather than the enum, so that a kind such as 42, which has no name, can be tried
    // too.
    int kind;
    QRect rect;
    // Radii in whole pixels after scaling, rounded down. At 180/209 the full-size 45, 65 and 109
    // become 38.8, 56.0 (55.98) and 93.9, hence 38, 55 and 93.
    int centreRadius, ringInner, ringOuter;
};

class RemotePadGeometry : public RemotePad, public ::testing::WithParamInterface<GeometryCase>
{
};

TEST_P(RemotePadGeometry, PlacesAndScalesThePadByKind)
{
    const GeometryCase &c = GetParam();
    // The key has no part in the geometry cases: 2000 is used throughout and the kind alone
    // varies.
    pad->SetDevice(2000, c.kind);
    const home::ui::RoundPad &round = pad->pad();
    EXPECT_EQ(round.rect(), c.rect);
    // QRect::center() works in whole pixels. For a pad 180 wide from 50 to 229 it gives 139, not
    // 139.5, and the press points of the other tests count from there.
    EXPECT_EQ(round.centre(), c.rect.center());
    EXPECT_FLOAT_EQ(round.scale(), float(c.rect.width()) / 209.0f);
    EXPECT_EQ(round.centreRadius(), c.centreRadius);
    EXPECT_EQ(round.ringInnerRadius(), c.ringInner);
    EXPECT_EQ(round.ringOuterRadius(), c.ringOuter);
}

// Both corners belong to a QRect built from two points: 58 to 266 is 209 pixels, which makes the
// scale exactly 1.
const QRect largePad(QPoint(58, 83), QPoint(266, 291));
// This pad is 180 pixels square and fits between the key rows of its kinds: the second row ends at
// y 87, the pad covers 100 to 279, and the lower row starts at 280.
const QRect gridPad(QPoint(50, 100), QPoint(229, 279));
const QRect plainPad(QPoint(58, 65), QPoint(237, 244));

// Seven kinds share three places. A kind without a layout of its own, here 42, falls back to the
// plain pad.
INSTANTIATE_TEST_SUITE_P(Kinds, RemotePadGeometry,
                         ::testing::Values(GeometryCase{"Dvd", 3, largePad, 45, 65, 109},
                                           GeometryCase{"AudioSet", 6, largePad, 45, 65, 109},
                                           GeometryCase{"Television", 1, gridPad, 38, 55, 93},
                                           GeometryCase{"AirConditioner", 2, gridPad, 38, 55, 93},
                                           GeometryCase{"Projector", 4, plainPad, 38, 55, 93},
                                           GeometryCase{"Curtain", 7, plainPad, 38, 55, 93},
                                           GeometryCase{"UnknownKind", 42, plainPad, 38, 55, 93}),
                         CaseName());

// ---- one press and release ---------------------------------------------------------

// Points are offsets from the pad's centre. The television pad (scale
// 180/209) has its centre key within 38, its ring from 55 to 93 (both
// excluded) and counts a release within 86.
struct PressCase
{
    const char *name;
    int kind;
    // The press chooses the key; the release point decides whether it is sent.
    QPoint press, release;
    int stateWhileHeld;
    // A value of 0 is not the same as none: with 0 a message does go out, carrying the device's
    // code for key 0.
    std::optional<int> keySent; // none: nothing is sent
    int stateAfter;
};

class RemotePadPresses : public RemotePad, public ::testing::WithParamInterface<PressCase>
{
};

TEST_P(RemotePadPresses, SendTheKeyOfTheZone)
{
    const PressCase &c = GetParam();
    constexpr int device = 2003;
    // Comes before the first at(), which needs the pad in its final place for this kind.
    pad->SetDevice(device, c.kind);
    pressAt(at(c.press.x(), c.press.y()));
    // Has to be checked before the release, since a release that counts puts the look back to 0.
    EXPECT_EQ(pad->padState(), c.stateWhileHeld);
    releaseAt(at(c.release.x(), c.release.y()));
    // Stays empty when the case names no key, so the comparison below then proves that no message
    // left.
    QList<int> expected;
    if (c.keySent)
        expected << wire::remoteControlCode(device, *c.keySent);
    EXPECT_EQ(codesSent(), codes(expected));
    EXPECT_EQ(pad->padState(), c.stateAfter);
}

constexpr int tv = CControler::Television;
constexpr int screen = CControler::ProjectionScreen;

// Two cases press near the rim and release at the centre because the release range ends at 86,
// short of 92 and 93. They also show that the release point doesn't choose the key: pressed at 92
// and released on the centre, the pad sends 2, not 5. The screen's left and right send nothing at
// all, unlike a press between the zones, which sends key 0.
INSTANTIATE_TEST_SUITE_P(
    Zones, RemotePadPresses,
    ::testing::Values(
        PressCase{"Up", tv, {0, -70}, {0, -70}, 1, 1, 0}, PressCase{"Down", tv, {0, 70}, {0, 70}, 2, 2, 0},
        PressCase{"Left", tv, {-70, 0}, {-70, 0}, 3, 3, 0}, PressCase{"Right", tv, {70, 0}, {70, 0}, 4, 4, 0},
        PressCase{"UpLeftDiagonalIsDown", tv, {-45, -45}, {-45, -45}, 2, 2, 0},
        PressCase{"Centre", tv, {0, 0}, {0, 0}, 5, 5, 0},
        PressCase{"CentreEdge", tv, {0, 37}, {0, 37}, 5, 5, 0},
        // Between the centre and the ring, and on the ring's edges: no key.
        PressCase{"JustOutsideCentreSendsNoKey", tv, {0, 38}, {0, 38}, 0, 0, 0},
        PressCase{"RingInnerEdgeSendsNoKey", tv, {55, 0}, {55, 0}, 0, 0, 0},
        PressCase{"RingJustInside", tv, {56, 0}, {56, 0}, 4, 4, 0},
        PressCase{"RingJustInsideOuterEdge", tv, {0, 92}, {0, 0}, 2, 2, 0},
        PressCase{"RingOuterEdgeIsOffThePad", tv, {0, 93}, {0, 0}, 0, 0, 0},
        // The release counts up to 86 from the centre, the edge included.
        PressCase{"ReleaseOnTheEdgeCounts", tv, {0, -70}, {0, -86}, 1, 1, 0},
        PressCase{"ReleaseJustOffThePadKeepsTheLook", tv, {0, -70}, {0, -87}, 1, std::nullopt, 1},
        PressCase{"ReleaseFarAwayKeepsTheLook", tv, {0, -70}, {300, 300}, 1, std::nullopt, 1},
        // The projection screen only goes up and down.
        PressCase{"ScreenUp", screen, {0, -70}, {0, -70}, 1, 1, 0},
        PressCase{"ScreenDown", screen, {0, 70}, {0, 70}, 2, 2, 0},
        PressCase{"ScreenLeftDoesNothing", screen, {-70, 0}, {-70, 0}, 0, std::nullopt, 0},
        PressCase{"ScreenRightDoesNothing", screen, {70, 0}, {70, 0}, 0, std::nullopt, 0},
        // The large DVD pad is not scaled: its ring ends at 109.
        PressCase{"DvdRingOuter", CControler::DvdPlayer, {108, 0}, {80, 0}, 4, 4, 0}),
    CaseName());

// A release out of range leaves the key pending instead of dropping it. The second press, 45 from
// the centre, lies between the centre key (38) and the ring (55), so it chooses no new key, and
// its release sends Up. The list holds one code, so Up goes out once.
TEST_F(RemotePad, AKeyHeldOffThePadIsSentByTheNextReleaseOnIt)
{
    pad->SetDevice(2003, CControler::Television);
    pressAt(at(0, -70));
    releaseAt(at(400, 0));
    EXPECT_TRUE(codesSent().isEmpty());
    // A press off every zone keeps the held look; the next release sends it.
    pressAt(at(0, 45));
    releaseAt(at(0, 45));
    EXPECT_EQ(codesSent(), codes({wire::remoteControlCode(2003, CControler::Up)}));
}

// Counterpart of the case above: here the second press does hit a zone, so it replaces the pending
// Up. One code is sent, not two, and the look ends at idle.
TEST_F(RemotePad, TheCentreAfterAKeyHeldOffThePadIsStillTheCentreKey)
{
    pad->SetDevice(2003, CControler::Television);
    pressAt(at(0, -70));
    releaseAt(at(400, 0));
    clickAt(at(0, 0));
    EXPECT_EQ(codesSent(), codes({wire::remoteControlCode(2003, CControler::Centre)}));
    EXPECT_EQ(pad->padState(), CControler::Idle);
}

// ---- the centre key of the DVD and curtain pads ---------------------------------------

struct AlternateCase
{
    const char *name;
    // The device key, which sets the code sent; it is not a key of the pad.
    int key;
    int kind;
    const char *normalPicture, *alternatePicture;
};

class RemotePadAlternates : public RemotePad, public ::testing::WithParamInterface<AlternateCase>
{
};

// On these two kinds a finished centre click ends in the other idle look instead of the same one,
// so two clicks come back to the start. The code does not depend on the look.
TEST_P(RemotePadAlternates, TheCentreTogglesTheLookAndSendsTheCentreKeyEachTime)
{
    const AlternateCase &c = GetParam();
    pad->SetDevice(c.key, c.kind);
    const int centreCode = wire::remoteControlCode(c.key, CControler::Centre);
    clickAt(at(0, 0));
    EXPECT_EQ(pad->padState(), CControler::IdleAlternate);
    // The picture is asked for by the state just reached, which ties the state number to the file
    // shown for it.
    EXPECT_EQ(pad->padPicture(pad->padState()), QStringLiteral("./image/") + QLatin1String(c.alternatePicture));
    clickAt(at(0, 0));
    EXPECT_EQ(pad->padState(), CControler::Idle);
    EXPECT_EQ(pad->padPicture(pad->padState()), QStringLiteral("./image/") + QLatin1String(c.normalPicture));
    // Read once at the end, so it covers both clicks: a missing or doubled message would change
    // the length of the list.
    EXPECT_EQ(codesSent(), codes({centreCode, centreCode}));
}

INSTANTIATE_TEST_SUITE_P(Pads, RemotePadAlternates,
                         ::testing::Values(AlternateCase{"Curtain", 1002, CControler::Curtain, "clnormal.png",
                                                         "clnormal1.png"},
                                           AlternateCase{"Dvd", 2004, CControler::DvdPlayer, "dvdnormal.png",
                                                         "dvdnormal1.png"}),
                         CaseName());

// The other tests compute their expectation with wire::remoteControlCode and would follow a change
// in it. The literal pins the number itself for device 1002 and the centre key, 5.
TEST_F(RemotePad, CurtainCentreSendsItsCode)
{
    pad->SetDevice(1002, CControler::Curtain);
    clickAt(at(0, 0));
    EXPECT_EQ(codesSent(), codes({7041}));
}

TEST_F(RemotePad, APressOffTheZonesInTheAlternateLookSendsNoKey)
{
    pad->SetDevice(1002, CControler::Curtain);
    clickAt(at(0, 0));
    (void)codesSent();
    // Without the alternate look the rest would merely repeat the normal case, so the test stops
    // here if the first click did not reach it.
    ASSERT_EQ(pad->padState(), CControler::IdleAlternate);
    // Between the centre key and the ring: never the code of picture key 8.
    clickAt(at(0, 45));
    EXPECT_EQ(codesSent(), codes({wire::remoteControlCode(1002, CControler::NoKey)}));
}

// The new device is of the same kind, so it is the SetDevice call itself, not a change of kind,
// that resets the look.
TEST_F(RemotePad, SetUpReturnsToTheNormalLook)
{
    pad->SetDevice(1002, CControler::Curtain);
    clickAt(at(0, 0));
    pad->SetDevice(1003, CControler::Curtain);
    EXPECT_EQ(pad->padState(), CControler::Idle);
}

// ---- pictures ------------------------------------------------------------------------

TEST_F(RemotePad, EveryKindHasAPictureForEveryLook)
{
    // The states the pad can be asked to draw; 6 and 7 are left out.
    const int states[] = {0, 1, 2, 3, 4, 5, 8, 9};
    // Paths start with ./image/, so the test has to run in the directory that holds the skin's
    // image folder.
    for (int kind : {1, 2, 3, 4, 5, 6, 7, 8, 0}) {
        pad->SetDevice(2000, kind);
        for (int state : states)
            EXPECT_TRUE(QFile::exists(pad->padPicture(state))) << pad->padPicture(state).toStdString();
    }
    // Kind 8 has no pictures of its own and takes the generic ones.
    pad->SetDevice(2000, 8);
    EXPECT_EQ(pad->padPicture(CControler::Idle), QStringLiteral("./image/controlnormal.png"));
    pad->SetDevice(2000, CControler::Television);
    EXPECT_EQ(pad->padPicture(CControler::Up), QStringLiteral("./image/tvup.png"));
}

TEST_F(RemotePad, PaintsThePadPictureOfItsState)
{
    pad->SetDevice(2003, CControler::Television);
    // Grabbed before the press, as the held look replaces it.
    const QImage idle = grab(pad.get());
    pressAt(at(0, -70));
    const QImage held = grab(pad.get());
    // A 20 x 20 square around the pressed point: from the centre it spans -10 to 9 across and -80
    // to -61 down, which lies inside the ring.
    const QRect ring(pad->pad().centre() + QPoint(-10, -80), QSize(20, 20));
    EXPECT_NE(idle.copy(ring), held.copy(ring));
    // The window's corner lies outside the pad, which starts at (50, 100), and must not change.
    // This rules out a difference that comes from repainting the whole window otherwise.
    EXPECT_EQ(idle.copy(QRect(0, 0, 4, 4)), held.copy(QRect(0, 0, 4, 4)));
}

// ---- key buttons ---------------------------------------------------------------------

// Where key j of a layout sits and which picture it shows; -1 x: hidden.
struct KeyPlace
{
    int x, y;
    const char *picture;
};

struct LayoutCase
{
    const char *name;
    int kind;
    // The index in this list is the number of the key button, so the order of the entries matters.
    std::vector<KeyPlace> keys; // keys 0, 1, ...; later keys are hidden
};

class RemotePadKeys : public RemotePad, public ::testing::WithParamInterface<LayoutCase>
{
};

TEST_P(RemotePadKeys, LaysOutTheKeysOfTheKind)
{
    const LayoutCase &c = GetParam();
    pad->SetDevice(2003, c.kind);
    // Keys of the skin beyond key 12 keep their own visibility on the grids.
    const int checked = c.kind == 1 || c.kind == 2 ? 13 : CControler::KeyButtonCount;
    // On kinds other than 1 and 2 the loop covers every button, so an empty layout demands that
    // all of them are hidden.
    for (int j = 0; j < checked; ++j) {
        MyPushButton *key = pad->keyButton(j);
        if (j >= int(c.keys.size())) {
            EXPECT_TRUE(key->isHidden()) << "key " << j;
            continue;
        }
        EXPECT_FALSE(key->isHidden()) << "key " << j;
        // Five keys start at x 7, while four start at 38, half a step of 62 further in, which
        // keeps the shorter row centred.
        EXPECT_EQ(key->pos(), QPoint(c.keys[j].x, c.keys[j].y)) << "key " << j;
        EXPECT_EQ(key->size(), QSize(58, 44)) << "key " << j;
        // Lower-cased because the case of letters in the stored path is of no interest here.
        EXPECT_EQ(key->ImagePath(MyPushButton::NormalPicture).toLower(),
                  QStringLiteral("./image/") + QLatin1String(c.keys[j].picture))
            << "key " << j;
    }
}

// Keys are 58 x 44 in the skin: a step of 62.
INSTANTIATE_TEST_SUITE_P(
    Kinds, RemotePadKeys,
    ::testing::Values(
        LayoutCase{"Dvd", 3, {{7, 29, "dvdsd.png"}, {69, 29, "dvdtz.png"}, {131, 29, "dvdzt.png"},
                              {193, 29, "dvdzm.png"}, {255, 29, "dvdc.png"}}},
        LayoutCase{"AudioSet", 6, {{38, 29, "dvdbd.png"}, {100, 29, "dvddvd.png"}, {162, 29, "dvdsat.png"},
                                   {224, 29, "dvdgame.png"}}},
        LayoutCase{"Television", 1, {{5, 0, "rc_tc_0.png"}, {67, 0, "rc_tc_1.png"}, {129, 0, "rc_tc_2.png"},
                                     {191, 0, "rc_tc_3.png"}, {253, 0, "rc_tc_4.png"}, {5, 44, "rc_tc_5.png"},
                                     {67, 44, "rc_tc_6.png"}, {129, 44, "rc_tc_7.png"}, {191, 44, "rc_tc_8.png"},
                                     {253, 44, "rc_tc_9.png"}, {62, 280, "rc_tv_red.png"},
                                     {124, 280, "rc_tv_green.png"}, {186, 280, "rc_tv_blue.png"}}},
        LayoutCase{"AirConditioner", 2, {{5, 0, "rc_air_6.png"}, {67, 0, "rc_air_7.png"}, {129, 0, "rc_air_8.png"},
                                         {191, 0, "rc_air_9.png"}, {253, 0, "rc_air_10.png"},
                                         {5, 44, "rc_air_11.png"}, {67, 44, "rc_air_12.png"},
                                         {129, 44, "rc_air_13.png"}, {191, 44, "rc_air_14.png"},
                                         {253, 44, "rc_air_15.png"}, {62, 280, "rc_air_16.png"},
                                         {124, 280, "rc_air_17.png"}, {186, 280, "rc_air_18.png"}}},
        LayoutCase{"Projector", 4, {}}, LayoutCase{"UnknownKind", 8, {}}),
    CaseName());

// Button j sends key j + 6. For device 2003 key 0 has code 9054, so button 0 sends 9060 and button
// 12, as key 18, sends 9072.
TEST_F(RemotePad, AKeySendsItsNumberInTheDevicesCode)
{
    pad->SetDevice(2003, CControler::Television);
    click(pad->keyButton(0));
    click(pad->keyButton(12));
    EXPECT_EQ(codesSent(), codes({9060, 9060 + 12}));
}

// The three calls share one check, so the single expected code also proves that the first two sent
// nothing. The number in the name is the key itself, without the offset of 6: 23 gives 9054 + 23.
TEST_F(RemotePad, KeyNamesWithoutANumberSendNothing)
{
    pad->SetDevice(2003, CControler::Television);
    pad->OnCommand(QStringLiteral("control"), 0);
    pad->OnCommand(QStringLiteral("controlx"), 0);
    pad->OnCommand(QStringLiteral("Control23"), 0);
    EXPECT_EQ(codesSent(), codes({9054 + 23}));
}

} // namespace

// ---- inside the room window ------------------------------------------------------------

TEST_F(RoomWindowTest, TheRemotePadTakesTheCameraColumnAndBackReturnsIt)
{
    connectToServer();
    addDevice(2001, QStringLiteral("0"), QStringLiteral("Television"), CControler::Television);
    // Kind 7 stands for the curtain pad, but on an appliance it means no pad at all, which the
    // last part of this test relies on.
    addDevice(2002, QStringLiteral("0"), QStringLiteral("Heater"), 7);
    open(CDeviceControl::Appliances);
    ASSERT_FALSE(window->remoteButton()->isHidden());
    press("control");
    CControler *pad = window->remotePad();
    ASSERT_FALSE(pad->isHidden());
    EXPECT_EQ(pad->deviceKey(), 2001);
    click(pad->keyButton(0));
    // The first button of the pad sends key 6 for device 2001, so the device reaches the pad from
    // the room window's selection.
    EXPECT_EQ(bytesOf(sentByWindow()),
              QList<QByteArray>{deviceCommand(Action::RemoteCode, wire::remoteControlCode(2001, 6))});

    // No camera is set up here, so it is the background, not a video, that comes back in the pad's
    // place.
    click(button(pad, QStringLiteral("reback")));
    EXPECT_TRUE(pad->isHidden());
    EXPECT_FALSE(window->videoBackground()->isHidden());

    // Another device puts the pad away; one without a remote offers none.
    press("control");
    // Slot 1 is the heater. Selecting it closes the open pad, and the command that follows must
    // not open it again for a device without one.
    click(slotControl("device", 1));
    EXPECT_TRUE(pad->isHidden());
    EXPECT_TRUE(window->remoteButton()->isHidden());
    press("control");
    EXPECT_TRUE(pad->isHidden());
}
