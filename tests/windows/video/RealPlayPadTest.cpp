// Steering the playing camera: the pad the window draws (its centre button,
// its ring of four directions split by the diagonals, its dead bands) and the
// auto-repeating zoom buttons of the skin.
#include "RealPlayFixture.h"

#include "RoundPad.h"

#include <QImage>

#include <cstdlib>

using namespace realplaytest;
using Pad = home::ui::RoundPad;

namespace {

// Sends synthetic mouse events to an open camera window and compares the commands that reach the
// camera client, as written in the journal, with the expected ones. SetUp leaves the first of two
// cameras playing and an empty journal, so a test can compare the whole journal. Pad tests give
// points as offsets from the pad's centre and read PadState between press and release, while zoom
// tests drive the skin's buttons and their repeat step by hand. The last group compares pixels of
// the drawn window with the picture files.
class CameraSteering : public RealPlayFixture
{
protected:
    void SetUp() override
    {
        // The cameras go into the mirror before the window is built, because the window starts the
        // first one while it is being constructed. Clearing the journal afterwards drops that
        // "open cam1" line.
        addCameras(2);
        open();
        journal.clear();
    }

    // Window coordinates, with y growing downwards: (0, -80) is the point (635, 110), above the
    // centre.
    QPoint padPoint(int dx, int dy) const { return window->Pad().centre() + QPoint(dx, dy); }
    // The window handles the pad's mouse input itself, so the events go to it and not to a child
    // widget.
    void pressPad(QPoint at) { QTest::mousePress(window.get(), Qt::LeftButton, {}, at); }
    void releasePad(QPoint at) { QTest::mouseRelease(window.get(), Qt::LeftButton, {}, at); }
};

TEST_F(CameraSteering, PadHasTheDesignedGeometry)
{
    const Pad &pad = window->Pad();
    // Both corners belong to a QRect built from two points, so this one is 241 wide and 242 high.
    // That gives the 241/240 scale below, and a centre whose y, 190.5, is cut to 190.
    EXPECT_EQ(pad.rect(), QRect(QPoint(515, 70), QPoint(755, 311)));
    EXPECT_EQ(pad.centre(), QPoint(635, 190));
    EXPECT_FLOAT_EQ(pad.scale(), 241.0f / 240.0f);
    EXPECT_EQ(pad.centreRadius(), 35);
    EXPECT_EQ(pad.ringInnerRadius(), 45);
    EXPECT_EQ(pad.ringOuterRadius(), 113);
}

// ---- one press and release at a point of the pad ---------------------------------------

struct PadPress
{
    // Becomes part of the test's name, so it must be unique within its suite and hold only
    // letters, digits and underscores.
    const char *name;
    int dx, dy; // from the pad's centre
    int stateWhileHeld;
    // Empty for a dead spot, where the release must stay as silent as the press.
    QStringList sent; // press, then release
};

class PadPresses : public CameraSteering, public ::testing::WithParamInterface<PadPress>
{
};

TEST_P(PadPresses, SendTheZonesCommand)
{
    const PadPress &c = GetParam();
    const QPoint at = padPoint(c.dx, c.dy);
    pressPad(at);
    // Has to be read before the release, which puts a direction back to idle.
    EXPECT_EQ(window->PadState(), c.stateWhileHeld);
    releasePad(at);
    EXPECT_EQ(journal, c.sent);
}

// The first code starts the movement at the press; 13 ends it at the release and is the same for
// all four directions.
const QStringList up{"ptz cam1 2", "ptz cam1 13"};
const QStringList down{"ptz cam1 3", "ptz cam1 13"};
const QStringList left{"ptz cam1 0", "ptz cam1 13"};
const QStringList right{"ptz cam1 1", "ptz cam1 13"};

// Points sit one pixel either side of a limit where they can. (-59, -60) is 84 from the centre,
// inside the ring, and goes up because it is further up than left. The corner point (119, 120) is
// still inside the rectangle but 169 from the centre, beyond the ring. (-121, 0) is x 514, one
// pixel left of the rectangle.
INSTANTIATE_TEST_SUITE_P(
    Zones, PadPresses,
    ::testing::Values(
        PadPress{"Up", 0, -80, Pad::Up, up}, PadPress{"Down", 0, 80, Pad::Down, down},
        PadPress{"Left", -80, 0, Pad::Left, left}, PadPress{"Right", 80, 0, Pad::Right, right},
        // The diagonals: the up-left one counts as down, the others as up or down.
        PadPress{"DiagonalUpLeftIsDown", -60, -60, Pad::Down, down},
        PadPress{"DiagonalUpRightIsUp", 60, -60, Pad::Up, up},
        PadPress{"DiagonalDownRightIsDown", 60, 60, Pad::Down, down},
        PadPress{"DiagonalDownLeftIsDown", -60, 60, Pad::Down, down},
        PadPress{"JustRightOfUpLeftDiagonalIsUp", -59, -60, Pad::Up, up},
        PadPress{"JustBelowUpLeftDiagonalIsLeft", -60, -59, Pad::Left, left},
        // The ring lies strictly between radii 45 and 113.
        PadPress{"RingInnerEdgeIsDead", 45, 0, CRealPlay::PadIdle, {}},
        PadPress{"RingJustInside", 46, 0, Pad::Right, right},
        PadPress{"RingOuterEdgeIsDead", 0, 113, CRealPlay::PadIdle, {}},
        PadPress{"RingJustInsideOuterEdge", 0, 112, Pad::Down, down},
        PadPress{"BetweenCentreAndRingIsDead", 0, -40, CRealPlay::PadIdle, {}},
        PadPress{"PadCornerIsDead", 119, 120, CRealPlay::PadIdle, {}},
        PadPress{"OutsideThePad", -121, 0, CRealPlay::PadIdle, {}},
        // The centre button (radius below 35) lights and stays lit after the release.
        PadPress{"Centre", 0, 0, CRealPlay::PadCentre, {"ptz cam1 12"}},
        PadPress{"CentreEdge", 0, 34, CRealPlay::PadCentre, {"ptz cam1 12"}},
        PadPress{"JustOutsideCentreIsDead", 35, 0, CRealPlay::PadIdle, {}}),
    [](const ::testing::TestParamInfo<PadPress> &info) { return std::string(info.param.name); });

// ---- sequences ---------------------------------------------------------------------------

TEST_F(CameraSteering, CentreTogglesOnAndOffAndStaysLitInBetween)
{
    const QPoint centre = padPoint(0, 0);
    pressPad(centre);
    releasePad(centre);
    EXPECT_EQ(window->PadState(), CRealPlay::PadCentre);
    pressPad(centre);
    // The press does the switching, so the state is idle before the button comes up. Four mouse
    // events therefore leave two journal lines, 12 for on and 32 for off.
    EXPECT_EQ(window->PadState(), CRealPlay::PadIdle);
    releasePad(centre);
    EXPECT_EQ(window->PadState(), CRealPlay::PadIdle);
    EXPECT_EQ(journal, (QStringList{"ptz cam1 12", "ptz cam1 32"}));
}

TEST_F(CameraSteering, DeadBandRepeatsTheLitCentre)
{
    pressPad(padPoint(0, 0));
    releasePad(padPoint(0, 0));
    // Neither centre nor ring: the lit centre's action runs again and turns it off.
    pressPad(padPoint(40, 0));
    // With the centre unlit, a press in this band between radii 35 and 45 sends nothing, as the
    // zone cases show.
    EXPECT_EQ(window->PadState(), CRealPlay::PadIdle);
    releasePad(padPoint(40, 0));
    EXPECT_EQ(journal, (QStringList{"ptz cam1 12", "ptz cam1 32"}));
}

TEST_F(CameraSteering, ReleaseAnywhereStopsTheMovement)
{
    pressPad(padPoint(0, -80));
    // The stop must not depend on where the button comes up, or a drag off the pad would leave the
    // camera moving.
    releasePad(QPoint(5, 5)); // dragged off the pad
    EXPECT_EQ(journal, up);
    EXPECT_EQ(window->PadState(), CRealPlay::PadIdle);
}

TEST_F(CameraSteering, PadSteersTheSelectedCamera)
{
    click("video2");
    // Drops the "stop cam1" and "open cam2" lines of the switch.
    journal.clear();
    pressPad(padPoint(-80, 0));
    releasePad(padPoint(-80, 0));
    EXPECT_EQ(journal, (QStringList{"ptz cam2 0", "ptz cam2 13"}));
}

// ---- zoom buttons -------------------------------------------------------------------------

struct ZoomHold
{
    const char *name;
    const char *button;
    int repeats; // auto-repeat steps while held (the button's timer, driven here)
    QStringList sent;
};

class ZoomButtons : public CameraSteering, public ::testing::WithParamInterface<ZoomHold>
{
};

TEST_P(ZoomButtons, SendWhileHeldAndStopAtRelease)
{
    const ZoomHold &c = GetParam();
    MyPushButton *zoom = button(QString::fromLatin1(c.button));
    ASSERT_NE(zoom, nullptr);
    EXPECT_TRUE(zoom->IsAutoRepeat());
    // Relative to the button, unlike the pad's points, which are relative to the window.
    const QPoint middle(zoom->width() / 2, zoom->height() / 2);
    QTest::mousePress(zoom, Qt::LeftButton, {}, middle);
    // Calling the repeat step directly fixes the number of repeats, whatever time the test takes.
    for (int i = 0; i < c.repeats; ++i)
        zoom->TimeAuto();
    QTest::mouseRelease(zoom, Qt::LeftButton, {}, middle);
    EXPECT_EQ(journal, c.sent);
}

// The press sends the command once and each repeat once more: "add" with 2 repeats gives three
// lines of 4, then a single 13.
INSTANTIATE_TEST_SUITE_P(
    Holds, ZoomButtons,
    ::testing::Values(ZoomHold{"AddShortPress", "add", 0, {"ptz cam1 4", "ptz cam1 13"}},
                      ZoomHold{"SubShortPress", "sub", 0, {"ptz cam1 5", "ptz cam1 13"}},
                      // Held past the first delay: repeated, then released with 12.
                      ZoomHold{"AddHeld", "add", 2, {"ptz cam1 4", "ptz cam1 4", "ptz cam1 4", "ptz cam1 13"}},
                      ZoomHold{"SubHeld", "sub", 1, {"ptz cam1 5", "ptz cam1 5", "ptz cam1 13"}}),
    [](const ::testing::TestParamInfo<ZoomHold> &info) { return std::string(info.param.name); });

TEST_F(CameraSteering, MoveCommandsIgnoreOtherValues)
{
    window->OnCommand(QStringLiteral("add"), 10); // a press while repeating
    window->OnCommand(QStringLiteral("left"), 7);
    EXPECT_TRUE(journal.isEmpty());
    // This 12 is the value handed to OnCommand, not the camera code 12 of the lit centre. It sends
    // the stop code 13 even though no movement was started.
    window->OnCommand(QStringLiteral("left"), 12);
    // Sends the off code 32 although the centre is not lit.
    window->OnCommand(QStringLiteral("mid"), 0);
    EXPECT_EQ(journal, (QStringList{"ptz cam1 13", "ptz cam1 32"}));
}

} // namespace

// ---- what the pad shows -------------------------------------------------------------------

namespace {

struct PadPicture
{
    const char *name;
    int dx, dy;          // press point, also where the picture is compared
    const char *picture; // the picture of the pressed state, in ./image/
};

class PadPictures : public CameraSteering, public ::testing::WithParamInterface<PadPicture>
{
protected:
    // The pad as the window drew it, and the same spot of a picture file.
    QColor shownAt(QPoint offset) const
    {
        // Each call draws the window afresh, so the colour belongs to the state at that moment.
        return window->grab().toImage().pixelColor(window->Pad().centre() + offset);
    }
    static QColor pictureAt(const char *file, QPoint offset)
    {
        // The relative path works because the fixture makes the program folder the working
        // directory.
        const QImage picture(QStringLiteral("./image/") + QString::fromLatin1(file));
        // (120, 120) matches the pad's centre. The pad's 241/240 scale is ignored, as it shifts a
        // point 80 pixels out by only a third of a pixel.
        return picture.pixelColor(QPoint(120, 120) + offset);
    }
    static bool alike(QColor a, QColor b)
    {
        // Per channel: 100 and 124 are alike, 100 and 125 are not.
        constexpr int tolerance = 24;
        return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance
               && std::abs(a.blue() - b.blue()) <= tolerance;
    }
};

TEST_P(PadPictures, PressedStateShowsItsPictureUntilReleased)
{
    const PadPicture &c = GetParam();
    const QPoint offset(c.dx, c.dy);
    const QColor pressedLook = pictureAt(c.picture, offset);
    const QColor normalLook = pictureAt("music_normal.png", offset);
    // If both pictures had the same colour at this point, the checks below would pass whichever
    // one was drawn.
    ASSERT_FALSE(alike(pressedLook, normalLook)) << "the pictures do not tell the states apart here";

    EXPECT_TRUE(alike(shownAt(offset), normalLook));
    pressPad(padPoint(c.dx, c.dy));
    EXPECT_TRUE(alike(shownAt(offset), pressedLook));
    releasePad(padPoint(c.dx, c.dy));
    // Asked after the release, when only the centre keeps its pressed picture.
    const bool staysLit = window->PadState() == CRealPlay::PadCentre;
    EXPECT_TRUE(alike(shownAt(offset), staysLit ? pressedLook : normalLook));
}

// Each point is both pressed and sampled, so it must lie in the zone its picture belongs to; (0,
// 20) is within the centre's radius of 35.
INSTANTIATE_TEST_SUITE_P(States, PadPictures,
                         ::testing::Values(PadPicture{"Up", 0, -80, "music_play_up.png"},
                                           PadPicture{"Down", 0, 80, "music_play_down.png"},
                                           PadPicture{"Left", -80, 0, "music_play_left.png"},
                                           PadPicture{"Right", 80, 0, "music_play_right.png"},
                                           PadPicture{"Centre", 0, 20, "music_play.png"}),
                         [](const ::testing::TestParamInfo<PadPicture> &info) {
                             return std::string(info.param.name);
                         });

} // namespace
