/*
 * Drives push buttons with simulated mouse events and checks the values they report, the picture
 * index, the click count, the position and the painted pixels. A button made by the fixture has
 * `excute` connected to its own SetImageIndex, so a reported value also becomes the picture shown.
 * Auto-repeat is tested by emitting the timer's signal by hand, without waiting. Painting is
 * tested by rendering the button alone onto a transparent image and looking for its pixels.
 * Pictures must be written to the program folder before a button that uses them is drawn.
 */
#include "MyPushButton.h"
#include "UiTestSupport.h"

#include <QPainter>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <memory>

namespace {

using uitest::PrintTo;

using uitest::ClickCounter;
using uitest::ProgramFolder;

// A spy is a list of argument lists, one per emission; the reported value is the first argument.
// The spy is not cleared, so later checks in a test see the earlier values too.
QList<int> valuesOf(const QSignalSpy &spy)
{
    QList<int> values;
    for (const QList<QVariant> &args : spy)
        values.append(args.at(0).toInt());
    return values;
}

// Fires the repeat timer as if its interval had elapsed.
void fireRepeatTimer(MyPushButton &button)
{
    // The timer is found as a child object of the button. The assertions demand that it is
    // running, so this fails for a button that is not being held. A fatal assertion leaves only
    // this helper; the calling test goes on.
    QTimer *timer = button.findChild<QTimer *>();
    ASSERT_NE(timer, nullptr);
    ASSERT_TRUE(timer->isActive());
    QMetaObject::invokeMethod(timer, "timeout");
}

// Has no null check, so it is meant for a button that already has its timer, as after a press with
// auto-repeat on.
int repeatInterval(MyPushButton &button)
{
    return button.findChild<QTimer *>()->interval();
}

// The parent owns the buttons, so tests never delete them, except the one that does so on purpose.
// It is shown at once because a child can only become visible inside a visible parent.
class ButtonTest : public ::testing::Test
{
protected:
    ButtonTest()
    {
        parent.resize(400, 300);
        parent.show();
    }

    // A button wired as the skin loader wires it: its value picks its picture.
    MyPushButton *makeButton(const QString &text = QString())
    {
        auto *button = new MyPushButton(text, &parent);
        // Made before a test adds its own connections. Direct connections run in the order they
        // were made, so the picture has already changed when a later handler runs.
        QObject::connect(button, &MyPushButton::excute, button, &MyPushButton::SetImageIndex);
        button->setGeometry(10, 10, 100, 40);
        button->show();
        return button;
    }

    // QTest takes a null point as the widget's centre, here (49, 19) for a button of 100 by 40.
    // Positions are relative to the button, so a release still hits it after the pressed shift has
    // moved it.
    void press(MyPushButton *b, QPoint at = QPoint(), Qt::MouseButton mb = Qt::LeftButton)
    {
        QTest::mousePress(b, mb, {}, at);
    }
    void release(MyPushButton *b, QPoint at = QPoint(), Qt::MouseButton mb = Qt::LeftButton)
    {
        QTest::mouseRelease(b, mb, {}, at);
    }

    // Members are destroyed in reverse order: first the parent with its buttons, then the click
    // counter, and the folder with the pictures last.
    ProgramFolder folder;
    ClickCounter clicks;
    QWidget parent;
};

TEST_F(ButtonTest, PushButtonReportsZeroOnlyAtReleaseAndClicks)
{
    MyPushButton *button = makeButton();
    QSignalSpy spy(button, &MyPushButton::excute);

    press(button);
    EXPECT_TRUE(spy.isEmpty()) << "a press without release reports nothing";
    EXPECT_EQ(button->ImageIndex(), 1) << "pressed picture while held";
    // A button without split text also counts as pressed in half 1.
    EXPECT_EQ(button->pressedHalf, 1);
    EXPECT_EQ(clicks.count(), 0);

    release(button);
    EXPECT_EQ(valuesOf(spy), QList<int>{0});
    EXPECT_EQ(button->ImageIndex(), 0);
    EXPECT_EQ(clicks.count(), 1);
}

// A right press changes neither picture nor position and reports nothing. The click at release
// does not depend on which mouse button it was, so the counter still reaches 1.
TEST_F(ButtonTest, OtherMouseButtonsDoNotPressButStillClickOnRelease)
{
    MyPushButton *button = makeButton();
    QSignalSpy spy(button, &MyPushButton::excute);
    press(button, {}, Qt::RightButton);
    EXPECT_EQ(button->ImageIndex(), 0);
    release(button, {}, Qt::RightButton);
    EXPECT_TRUE(spy.isEmpty());
    EXPECT_EQ(clicks.count(), 1);
    EXPECT_EQ(button->pos(), QPoint(10, 10));
}

TEST_F(ButtonTest, SoundOffButtonDoesNotClick)
{
    MyPushButton *button = makeButton();
    button->SetSound(false);
    press(button);
    release(button);
    EXPECT_EQ(clicks.count(), 0);
}

// A toggle acts at press: the first press reports 1, the next one 0. Release must not report or
// change the picture, or the state just set would be lost, but it still makes the click.
TEST_F(ButtonTest, ToggleReportsNewStateAtPressAndNothingAtRelease)
{
    MyPushButton *button = makeButton();
    button->SetMode(MyPushButton::ToggleMode);
    QSignalSpy spy(button, &MyPushButton::excute);

    press(button);
    EXPECT_EQ(valuesOf(spy), QList<int>{1});
    EXPECT_EQ(button->ImageIndex(), 1);
    release(button);
    EXPECT_EQ(valuesOf(spy), QList<int>{1}) << "release of a toggle reports nothing";
    EXPECT_EQ(button->ImageIndex(), 1) << "release of a toggle keeps its picture";
    EXPECT_EQ(clicks.count(), 1) << "release of a toggle still clicks";

    press(button);
    release(button);
    EXPECT_EQ(valuesOf(spy), (QList<int>{1, 0}));
    EXPECT_EQ(button->ImageIndex(), 0);
    EXPECT_EQ(button->pos(), QPoint(10, 10)) << "toggles never take the pressed shift";
}

// Toggle mode and auto-repeat exclude each other: with both set, neither press nor release reports
// a value.
TEST_F(ButtonTest, AutoRepeatingToggleIgnoresPresses)
{
    MyPushButton *button = makeButton();
    button->SetMode(MyPushButton::ToggleMode);
    button->SetAutoRepeat(true);
    QSignalSpy spy(button, &MyPushButton::excute);
    press(button);
    release(button);
    EXPECT_TRUE(spy.isEmpty());
}

// Press reports 1 at once and starts the timer at 1500 ms. The first timeout reports 1 again and
// shortens the interval to 100 ms. Three timeouts give 1, 1, 1, 1 in all, and release then adds 12
// where a short press would add 0.
TEST_F(ButtonTest, AutoRepeatHeldLongReportsOneThenRepeatsThenTwelve)
{
    MyPushButton *button = makeButton();
    button->SetAutoRepeat(true);
    QSignalSpy spy(button, &MyPushButton::excute);

    press(button);
    EXPECT_EQ(valuesOf(spy), QList<int>{1});
    EXPECT_EQ(repeatInterval(*button), MyPushButton::FirstRepeatMs);
    EXPECT_EQ(MyPushButton::FirstRepeatMs, 1500);

    fireRepeatTimer(*button); // 1.5 s held
    EXPECT_EQ(repeatInterval(*button), MyPushButton::NextRepeatMs);
    EXPECT_EQ(MyPushButton::NextRepeatMs, 100);
    fireRepeatTimer(*button); // every 100 ms after
    fireRepeatTimer(*button);
    EXPECT_EQ(valuesOf(spy), (QList<int>{1, 1, 1, 1}));

    release(button);
    EXPECT_EQ(valuesOf(spy), (QList<int>{1, 1, 1, 1, 12}));

    // The timer no longer drives the button after release.
    QMetaObject::invokeMethod(button->findChild<QTimer *>(), "timeout");
    // The timeout is emitted directly here because fireRepeatTimer insists on an active timer. The
    // count stays at five, so a late timeout cannot report after the 12.
    EXPECT_EQ(spy.size(), 5);
}

TEST_F(ButtonTest, AutoRepeatShortPressReportsOneThenZero)
{
    MyPushButton *button = makeButton();
    button->SetAutoRepeat(true);
    QSignalSpy spy(button, &MyPushButton::excute);
    press(button);
    release(button);
    EXPECT_EQ(valuesOf(spy), (QList<int>{1, 0}));

    // A new hold after a repeating one starts from scratch again.
    press(button);
    fireRepeatTimer(*button);
    release(button);
    press(button);
    release(button);
    // Short press 1, 0; hold with one timeout 1, 1, 12; short press 1, 0. The last 0 shows that
    // having repeated is forgotten between holds; otherwise a 12 would end the list.
    EXPECT_EQ(valuesOf(spy), (QList<int>{1, 0, 1, 1, 12, 1, 0}));
}

struct SplitCase
{
    const char *name;
    int x;
    int expectedHalf;
    int expectedPicture;
};

// With split text the press position chooses the half: left gives pressedHalf 1 and picture 1,
// right gives pressedHalf 0 and picture 3. Release brings back picture 0 for both.
class SplitPressTest : public ButtonTest, public ::testing::WithParamInterface<SplitCase>
{
};

TEST_P(SplitPressTest, PressPicksHalfByPosition)
{
    MyPushButton *button = makeButton();
    button->SetSplitText();
    button->resize(100, 40);
    press(button, QPoint(GetParam().x, 20));
    EXPECT_EQ(button->pressedHalf, GetParam().expectedHalf);
    EXPECT_EQ(button->ImageIndex(), GetParam().expectedPicture);
    release(button, QPoint(GetParam().x, 20));
    EXPECT_EQ(button->ImageIndex(), 0);
}

// The border for a width of 100 is 100 / 2 = 50, and it belongs to the left half: x = 50 picks
// picture 1, x = 51 picks picture 3. The left edge is pressed at (0, 20), which is not a null
// point, so QTest does not replace it by the centre.
INSTANTIATE_TEST_SUITE_P(Halves, SplitPressTest,
                         ::testing::Values(SplitCase{"LeftEdge", 0, 1, 1},
                                           SplitCase{"Middle", 50, 1, 1},
                                           SplitCase{"JustRightOfMiddle", 51, 0, 3},
                                           SplitCase{"RightEdge", 99, 0, 3}),
                         [](const auto &info) { return std::string(info.param.name); });

// SetEnable keeps a state of its own beside QWidget's. Qt goes on delivering mouse events because
// the widget stays enabled, so the button's handlers themselves have to ignore them. Enabling
// returns from picture 3 to picture 0.
TEST_F(ButtonTest, DisabledPushButtonIgnoresPressAndReleaseAndShowsPictureThree)
{
    MyPushButton *button = makeButton();
    button->SetEnable(false);
    EXPECT_FALSE(button->IsEnable());
    EXPECT_EQ(button->ImageIndex(), 3);
    EXPECT_TRUE(button->isEnabled()) << "the widget itself stays enabled";
    QSignalSpy spy(button, &MyPushButton::excute);
    press(button);
    release(button);
    EXPECT_TRUE(spy.isEmpty());
    EXPECT_EQ(clicks.count(), 0);
    EXPECT_EQ(button->ImageIndex(), 3);
    EXPECT_EQ(button->pos(), QPoint(10, 10));

    button->SetEnable(true);
    EXPECT_EQ(button->ImageIndex(), 0);
}

TEST_F(ButtonTest, DisabledToggleStillTogglesAtPressWithoutClick)
{
    MyPushButton *button = makeButton();
    button->SetMode(MyPushButton::ToggleMode);
    button->SetEnable(false);
    // Disabling can leave another picture index, as the push button's picture 3 shows. Index 0 is
    // set after it, and from there the press has to report 1.
    button->SetImageIndex(0);
    QSignalSpy spy(button, &MyPushButton::excute);
    press(button);
    release(button);
    EXPECT_EQ(valuesOf(spy), QList<int>{1});
    EXPECT_EQ(clicks.count(), 0);
}

struct ShiftCase
{
    const char *name;
    const char *picture0; // nullptr: not given
    const char *picture1;
    bool shifts;
};

class PressedShiftTest : public ButtonTest, public ::testing::WithParamInterface<ShiftCase>
{
};

// A shifted button moves by 3 pixels both ways while held, from (30, 40) to (33, 43), and release
// must put it back exactly.
TEST_P(PressedShiftTest, ButtonsWithoutDistinctPressedPictureMoveWhileHeld)
{
    folder.writePicture("a.png", {20, 10}, Qt::red);
    folder.writePicture("b.png", {20, 10}, Qt::green);
    MyPushButton *button = makeButton();
    if (GetParam().picture0)
        button->SetImage(0, QString("./image/") + GetParam().picture0);
    if (GetParam().picture1)
        button->SetImage(1, QString("./image/") + GetParam().picture1);
    // Has to come after SetImage: picture 0 moves the button to the parent's origin, which would
    // undo an earlier move.
    button->move(30, 40);

    press(button);
    const QPoint expected = GetParam().shifts ? QPoint(33, 43) : QPoint(30, 40);
    EXPECT_EQ(button->pos(), expected);
    release(button);
    EXPECT_EQ(button->pos(), QPoint(30, 40));
}

// What counts is whether entries 0 and 1 are equal. Both unset or both a.png shifts; a.png with no
// pressed picture counts as different, so that button stays in place.
INSTANTIATE_TEST_SUITE_P(Pictures, PressedShiftTest,
                         ::testing::Values(ShiftCase{"NoPictures", nullptr, nullptr, true},
                                           ShiftCase{"SamePicture", "a.png", "a.png", true},
                                           ShiftCase{"OnlyNormalPicture", "a.png", nullptr, false},
                                           ShiftCase{"DistinctPictures", "a.png", "b.png", false}),
                         [](const auto &info) { return std::string(info.param.name); });

// A disabled button otherwise ignores a release, but the shift was taken while it was enabled.
// Without undoing it the button would stay at (13, 13) and drift further with later presses.
TEST_F(ButtonTest, ShiftIsUndoneWhenDisabledWhileHeld)
{
    MyPushButton *button = makeButton();
    press(button);
    EXPECT_EQ(button->pos(), QPoint(13, 13));
    button->SetEnable(false);
    release(button);
    EXPECT_EQ(button->pos(), QPoint(10, 10));
}

// The handler destroys the button while its release code is still on the call stack, so that code
// must not touch the object after emitting. The QPointer turns null on deletion, which proves that
// the handler ran.
TEST_F(ButtonTest, HandlerDeletingTheButtonAtReleaseIsSafe)
{
    QPointer<MyPushButton> button = makeButton();
    QObject::connect(button, &MyPushButton::excute, button, [&](int) { delete button.data(); });
    press(button);
    QTest::mouseRelease(button.data(), Qt::LeftButton);
    EXPECT_TRUE(button.isNull());
}

// Picture 0 determines the geometry: 40 by 20 becomes 41 by 21, and the position (50, 60) is
// replaced by (0, 0). A caller that wants another place must move the button afterwards. Picture 1
// leaves the geometry alone although it is 90 by 90.
TEST_F(ButtonTest, FirstPictureSizesButtonOnePixelLargerAtParentOrigin)
{
    folder.writePicture("wide.png", {40, 20}, Qt::red);
    folder.writePicture("big.png", {90, 90}, Qt::green);
    MyPushButton *button = makeButton();
    button->setGeometry(50, 60, 10, 10);

    button->SetImage(0, "./image/wide.png");
    EXPECT_EQ(button->geometry(), QRect(0, 0, 41, 21));
    EXPECT_EQ(button->ImagePath(0), "./image/wide.png");

    button->setGeometry(5, 5, 41, 21);
    button->SetImage(1, "./image/big.png");
    EXPECT_EQ(button->geometry(), QRect(5, 5, 41, 21)) << "later pictures do not resize";
    EXPECT_EQ(button->ImagePath(1), "./image/big.png");
}

// HasImage tells that a path was given, not that the picture exists. An absent picture counts as 0
// by 0, and the one extra pixel makes the button 1 by 1.
TEST_F(ButtonTest, MissingFirstPictureGivesOnePixelButton)
{
    MyPushButton *button = makeButton();
    button->SetImage(0, "./image/absent.png");
    EXPECT_TRUE(button->HasImage(0));
    EXPECT_EQ(button->geometry(), QRect(0, 0, 1, 1));
}

// Renders only what the button itself paints, on transparent ground.
QImage renderFace(MyPushButton &button)
{
    // A new QImage has undefined pixels, so it is filled first. The empty render flags leave out
    // the window background and children, so pixels the button does not paint keep alpha 0, on
    // which the ink helpers rely.
    QImage image(button.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    button.render(&image, QPoint(), QRegion(), QWidget::RenderFlags());
    return image;
}

struct PictureCase
{
    const char *name;
    int index;
    QRgb expected;
};

class PictureChoiceTest : public ButtonTest, public ::testing::WithParamInterface<PictureCase>
{
};

// The resize follows SetImage(0), which would otherwise set the size to 21 by 11. Checking the
// centre and two opposite corners shows that the picture is stretched over the whole 60 by 30
// face.
TEST_P(PictureChoiceTest, IndexWithoutPictureFallsBackToPictureZero)
{
    folder.writePicture("red.png", {20, 10}, Qt::red);
    folder.writePicture("green.png", {20, 10}, Qt::green);
    folder.writePicture("blue.png", {20, 10}, Qt::blue);
    MyPushButton *button = makeButton();
    button->SetImage(0, "./image/red.png");
    button->SetImage(1, "./image/green.png");
    button->SetImage(3, "./image/blue.png");
    button->resize(60, 30); // pictures are scaled to the whole face
    button->SetImageIndex(GetParam().index);
    const QImage face = renderFace(*button);
    EXPECT_EQ(face.pixel(30, 15), GetParam().expected);
    EXPECT_EQ(face.pixel(2, 2), GetParam().expected);
    EXPECT_EQ(face.pixel(57, 27), GetParam().expected);
}

// Index 2 was given no picture, so the red picture 0 is expected in its place.
INSTANTIATE_TEST_SUITE_P(Indices, PictureChoiceTest,
                         ::testing::Values(PictureCase{"Normal", 0, qRgb(255, 0, 0)},
                                           PictureCase{"Pressed", 1, qRgb(0, 255, 0)},
                                           PictureCase{"Disabled", 3, qRgb(0, 0, 255)},
                                           PictureCase{"NoPictureTwo", 2, qRgb(255, 0, 0)}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(ButtonTest, PictureGivenAgainForAnIndexReplacesTheOneAlreadyDrawn)
{
    // Pictures are decoded when first drawn: a later SetImage for the same
    // index must not leave the earlier decoded picture on the face.
    folder.writePicture("red.png", {20, 10}, Qt::red);
    folder.writePicture("green.png", {20, 10}, Qt::green);
    MyPushButton *button = makeButton();
    button->SetImage(0, "./image/red.png");
    button->resize(40, 20);
    // This first rendering matters: it makes the button decode the red picture, so there is
    // something old to replace. Pixel (20, 10) lies on the face at 40 by 20 and would also do so
    // at 21 by 11.
    EXPECT_EQ(renderFace(*button).pixel(20, 10), qRgb(255, 0, 0));
    button->SetImage(0, "./image/green.png");
    EXPECT_EQ(renderFace(*button).pixel(20, 10), qRgb(0, 255, 0));
    EXPECT_EQ(button->ImagePath(0), "./image/green.png");
}

class ButtonTextTest : public ButtonTest
{
protected:
    // Each call makes a new button with a fixed pixel size, so that faces can be compared pixel by
    // pixel. `setup` runs last, just before rendering; being a plain function pointer, it takes
    // only lambdas without captures.
    QImage face(const QString &text, QSize size, void (*setup)(MyPushButton &) = nullptr)
    {
        MyPushButton *button = makeButton(text);
        button->resize(size);
        QFont font = button->font();
        font.setPixelSize(14);
        button->setFont(font);
        button->SetTextColor(Qt::black);
        if (setup)
            setup(*button);
        return renderFace(*button);
    }

    // Unites the one-pixel squares of all pixels that are not fully transparent. With no ink the
    // rectangle stays invalid, so callers check isValid before using its centre.
    static QRect inkBounds(const QImage &image)
    {
        QRect bounds;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (qAlpha(image.pixel(x, y)) != 0)
                    bounds |= QRect(x, y, 1, 1);
        return bounds;
    }

    // Gives -1 for a blank image, which tests use to make sure that text was drawn at all.
    static int firstInkRow(const QImage &image)
    {
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (qAlpha(image.pixel(x, y)) != 0)
                    return y;
        return -1;
    }
};

// Each half must equal a separate button of 100 by 40 with that part alone. At the odd width 201
// the right half starts at 201 / 2 = 100. The ink check keeps two blank images from passing as
// equal.
TEST_F(ButtonTextTest, SplitTextDrawsEachPartCentredInItsHalf)
{
    const QImage split = face("ON|OFF", {201, 40}, [](MyPushButton &b) { b.SetSplitText(); });
    const QImage on = face("ON", {100, 40});
    const QImage off = face("OFF", {100, 40});
    EXPECT_NE(firstInkRow(on), -1);
    EXPECT_EQ(split.copy(0, 0, 100, 40), on);
    EXPECT_EQ(split.copy(100, 0, 100, 40), off);
}

TEST_F(ButtonTextTest, SplitTextWithoutBarDrawsWholeTextInBothHalves)
{
    const QImage split = face("AUTO", {200, 40}, [](MyPushButton &b) { b.SetSplitText(); });
    const QImage whole = face("AUTO", {100, 40});
    EXPECT_EQ(split.copy(0, 0, 100, 40), whole);
    EXPECT_EQ(split.copy(100, 0, 100, 40), whole);
}

// Without SetSplitText the bar is ordinary text. The centre is expected near (200 / 2, 40 / 2) =
// (100, 20), with some tolerance because the ink of the letters does not fill their line box
// evenly.
TEST_F(ButtonTextTest, PlainTextIsCentredOverWholeFace)
{
    const QImage image = face("ON|OFF", {200, 40});
    const QRect ink = inkBounds(image);
    ASSERT_TRUE(ink.isValid());
    EXPECT_NEAR(ink.center().x(), 100, 3);
    EXPECT_NEAR(ink.center().y(), 20, 4);
}

// Calling SetTextOffset at all moves the text to the bottom, even with 0. A positive offset then
// pushes it down by that many pixel rows, so 4 puts the first ink row exactly 4 lower.
TEST_F(ButtonTextTest, TextAtBottomSitsOnBottomEdgeMovedByOffset)
{
    const QImage centred = face("Exit", {100, 60});
    const QImage bottom = face("Exit", {100, 60}, [](MyPushButton &b) { b.SetTextOffset(0); });
    const QImage lower = face("Exit", {100, 60}, [](MyPushButton &b) { b.SetTextOffset(4); });
    EXPECT_GT(firstInkRow(bottom), firstInkRow(centred));
    EXPECT_EQ(firstInkRow(lower), firstInkRow(bottom) + 4);
}

TEST_F(ButtonTextTest, NoPicturesDrawsOnlyTheText)
{
    const QImage image = face("X", {60, 30});
    EXPECT_EQ(qAlpha(image.pixel(1, 1)), 0);
    EXPECT_NE(firstInkRow(image), -1);
}

TEST_F(ButtonTest, TextColourGoesIntoPalette)
{
    MyPushButton *button = makeButton("t");
    button->SetTextColor(QColor(200, 200, 200));
    EXPECT_EQ(button->TextColor(), QColor(200, 200, 200));
    // The colour has to be in all three groups, or the text would change colour when the window
    // loses focus or the widget is disabled.
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        EXPECT_EQ(button->palette().color(group, QPalette::WindowText), QColor(200, 200, 200));
}

} // namespace
