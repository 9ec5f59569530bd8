#include "PlayWidget.h"
#include "Yuv420ToRgb565.h"
#include "ui/Palette.h"

#include <QBackingStore>
#include <QCoreApplication>
#include <QImage>
#include <QLabel>
#include <QTranslator>
#include <QWindow>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <ostream>
#include <string>
#include <vector>

namespace {

// Marks a slot as frame `n`: its first pixel carries the number.
void writeFrame(CPlayWidget &view, std::uint16_t n)
{
    std::uint16_t *slot = view.AcquireSlot();
    ASSERT_NE(slot, nullptr);
    slot[0] = n;
}

// The frame number of the picture on screen, 0 for none.
int shownFrame(const CPlayWidget &view)
{
    const QImage *picture = view.CurrentPicture();
    return picture ? reinterpret_cast<const std::uint16_t *>(picture->constBits())[0] : 0;
}

// ---- Set-up -----------------------------------------------------------------------

struct SetupCase
{
    const char *name;
    int frameRate, slotCount;
    int expectedSlots, expectedIntervalMs;
};

void PrintTo(const SetupCase &c, std::ostream *os)
{
    *os << c.name;
}

class PlayWidgetSetup : public ::testing::TestWithParam<SetupCase>
{
};

TEST_P(PlayWidgetSetup, SizesTheRingAndTheTimer)
{
    const SetupCase &c = GetParam();
    CPlayWidget view;
    EXPECT_TRUE(view.Setup(c.frameRate, c.slotCount));
    EXPECT_TRUE(view.IsSetup());
    EXPECT_EQ(view.SlotCount(), c.expectedSlots);
    EXPECT_EQ(view.QueuedCount(), 0);
    EXPECT_EQ(view.PictureWidth(), 1280);
    EXPECT_EQ(view.PictureHeight(), 800);
    EXPECT_TRUE(view.FrameTimer().isActive());
    EXPECT_EQ(view.FrameTimer().interval(), c.expectedIntervalMs);
    // Every slot can be filled to its last byte.
    for (int i = 0; i < c.expectedSlots; ++i) {
        std::uint16_t *slot = view.AcquireSlot();
        ASSERT_NE(slot, nullptr);
        slot[CPlayWidget::SlotBytes / 2 - 1] = 1;
    }
    EXPECT_EQ(view.QueuedCount(), c.expectedSlots);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PlayWidgetSetup,
    ::testing::Values(SetupCase{"CameraDefaults", 25, 12, 12, 40}, SetupCase{"ThirtyPerSecond", 30, 30, 30, 33},
                      SetupCase{"SlotsCappedAtThirty", 25, 31, 30, 40},
                      SetupCase{"NoRateNoSlotsTakeOne", 0, 0, 1, 1000},
                      SetupCase{"NegativeValuesTakeOne", -3, -2, 1, 1000}),
    [](const ::testing::TestParamInfo<SetupCase> &info) { return std::string(info.param.name); });

TEST(PlayWidgetLifecycle, SecondSetupChangesNothing)
{
    CPlayWidget view;
    ASSERT_TRUE(view.Setup(25, 12));
    writeFrame(view, 1);
    view.SetPictureSize(4, 4);
    EXPECT_TRUE(view.Setup(10, 5));
    EXPECT_EQ(view.SlotCount(), 12);
    EXPECT_EQ(view.FrameTimer().interval(), 40);
    EXPECT_EQ(view.QueuedCount(), 1);
    EXPECT_EQ(view.PictureWidth(), 4);
}

TEST(PlayWidgetLifecycle, ReleaseEmptiesTheViewAndSetupRebuildsIt)
{
    CPlayWidget view;
    EXPECT_EQ(view.AcquireSlot(), nullptr) << "no ring before Setup";
    ASSERT_TRUE(view.Setup(25, 12));
    view.SetPictureSize(2, 2);
    writeFrame(view, 7);
    view.onTimeOut();
    ASSERT_EQ(shownFrame(view), 7);

    view.Release();
    EXPECT_FALSE(view.IsSetup());
    EXPECT_EQ(view.CurrentPicture(), nullptr);
    EXPECT_EQ(view.SlotCount(), 0);
    EXPECT_EQ(view.QueuedCount(), 0);
    EXPECT_FALSE(view.FrameTimer().isActive());
    EXPECT_EQ(view.AcquireSlot(), nullptr);
    view.onTimeOut(); // a late tick finds nothing to show
    EXPECT_EQ(view.CurrentPicture(), nullptr);
    view.Release();

    ASSERT_TRUE(view.Setup(25, 3));
    EXPECT_EQ(view.SlotCount(), 3);
    writeFrame(view, 8);
    view.SetPictureSize(2, 2);
    view.onTimeOut();
    EXPECT_EQ(shownFrame(view), 8);
}

// ---- Keeping the last picture --------------------------------------------------------

// Each way a picture on screen can end, with the view holding its last
// picture or not.
struct HoldCase
{
    const char *name;
    bool hold;
    void (*end)(CPlayWidget &view);
    int shownAfter; // frame number on screen after `end`, 0 for none
};

void PrintTo(const HoldCase &c, std::ostream *os)
{
    *os << c.name;
}

class PlayWidgetHold : public ::testing::TestWithParam<HoldCase>
{
};

TEST_P(PlayWidgetHold, TheLastPictureStaysOnlyWhileHeld)
{
    const HoldCase &c = GetParam();
    CPlayWidget view;
    view.SetHoldLastPicture(c.hold);
    ASSERT_TRUE(view.Setup(25, 12));
    view.SetPictureSize(2, 2);
    writeFrame(view, 7);
    view.onTimeOut();
    c.end(view);
    EXPECT_EQ(shownFrame(view), c.shownAfter);
    // A new start shows what stayed until its own first picture.
    ASSERT_TRUE(view.Setup(25, 12));
    view.onTimeOut();
    EXPECT_EQ(shownFrame(view), c.shownAfter);
    view.SetPictureSize(2, 2);
    writeFrame(view, 9);
    view.onTimeOut();
    EXPECT_EQ(shownFrame(view), 9);
}

INSTANTIATE_TEST_SUITE_P(
    Ends, PlayWidgetHold,
    ::testing::Values(HoldCase{"ReleaseShowsBlack", false, [](CPlayWidget &v) { v.Release(); }, 0},
                      HoldCase{"ReleaseHeld", true, [](CPlayWidget &v) { v.Release(); }, 7},
                      HoldCase{"ClearedWhileHeld", true,
                               [](CPlayWidget &v) {
                                   v.Release();
                                   v.ClearPicture();
                               },
                               0}),
    [](const ::testing::TestParamInfo<HoldCase> &info) { return std::string(info.param.name); });

TEST(PlayWidgetStill, IsDrawnAsGivenUntilAPictureComesAndNeverTurned)
{
    CPlayWidget view;
    view.resize(40, 20);
    view.SetReverse(true); // a still is already as it is to be seen
    QImage still(40, 20, QImage::Format_RGB32);
    still.fill(Qt::black);
    still.setPixelColor(0, 0, Qt::white); // top left
    view.ShowStill(still);
    const QImage shown = view.ShownPicture();
    ASSERT_EQ(shown.size(), QSize(40, 20));
    EXPECT_GT(qGray(shown.pixel(0, 0)), 100);
    EXPECT_LT(qGray(shown.pixel(39, 19)), 30);
    view.ClearPicture();
    EXPECT_TRUE(view.ShownPicture().isNull());
}

TEST(PlayWidgetLimits, SlotLimitCapsTheRingAndSubStreamOnlyOverridesTheQuality)
{
    CPlayWidget view;
    EXPECT_EQ(view.StreamFor(1), 1);
    EXPECT_EQ(view.StreamFor(0), 0);
    view.SetSubStreamOnly(true);
    EXPECT_EQ(view.StreamFor(1), 0);
    view.SetSlotLimit(3);
    ASSERT_TRUE(view.Setup(25, 12));
    EXPECT_EQ(view.SlotCount(), 3);
}

TEST(PlayWidgetNote, IsDrawnWhereTheStateWouldBeAndTheStateComesFirst)
{
    CPlayWidget view;
    view.resize(320, 180);
    view.SetCameraAddress(QStringLiteral("10.0.0.5:80"));
    view.SetNote(QStringLiteral("No signal"));
    EXPECT_EQ(view.StateText(), QStringLiteral("No signal"));
    EXPECT_FALSE(view.StateRect().isEmpty());
    view.SetCameraState(CameraState::Unreachable);
    EXPECT_EQ(view.StateText(), QStringLiteral("Camera unreachable\n10.0.0.5:80"));
    view.SetShowsAddress(false);
    EXPECT_EQ(view.StateText(), QStringLiteral("Camera unreachable"));
    view.SetCameraState(CameraState::Playing);
    view.SetNote({});
    EXPECT_TRUE(view.StateRect().isEmpty());
}

TEST(PlayWidgetTips, AViewWithoutTipsKeepsTheTextHidden)
{
    CPlayWidget view;
    view.SetShowsTips(false);
    view.ShowTip(QStringLiteral("Connected,Loging..."));
    EXPECT_TRUE(view.StatusLabel()->isHidden());
    EXPECT_EQ(view.StatusLabel()->text(), QStringLiteral("Connected,Loging..."));
}

// ---- The ring ---------------------------------------------------------------------------

class PlayWidgetRing : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(view.Setup(25, 12));
        view.SetPictureSize(4, 2);
    }
    CPlayWidget view;
};

TEST_F(PlayWidgetRing, ThirteenFramesIntoTwelveSlotsDropTheFirst)
{
    for (std::uint16_t n = 1; n <= 13; ++n)
        writeFrame(view, n);
    EXPECT_EQ(view.QueuedCount(), 12);
    for (int expected = 2; expected <= 13; ++expected) {
        view.onTimeOut();
        EXPECT_EQ(shownFrame(view), expected);
    }
    EXPECT_EQ(view.QueuedCount(), 0);
    // Nothing queued: the last picture stays on screen.
    view.onTimeOut();
    EXPECT_EQ(shownFrame(view), 13);
}

TEST_F(PlayWidgetRing, ShowsInArrivalOrderOnePerTick)
{
    writeFrame(view, 1);
    writeFrame(view, 2);
    view.onTimeOut();
    EXPECT_EQ(shownFrame(view), 1);
    writeFrame(view, 3);
    view.onTimeOut();
    EXPECT_EQ(shownFrame(view), 2);
    view.onTimeOut();
    EXPECT_EQ(shownFrame(view), 3);
    // Wrapping round the ring several times keeps the order.
    for (std::uint16_t n = 4; n < 40; ++n) {
        writeFrame(view, n);
        view.onTimeOut();
        EXPECT_EQ(shownFrame(view), n);
    }
}

TEST_F(PlayWidgetRing, ShownPictureStaysWhenItsSlotIsWrittenAgain)
{
    writeFrame(view, 5);
    view.onTimeOut();
    // The decoder goes on round the ring, through the shown picture's slot too.
    for (int i = 0; i < view.SlotCount(); ++i)
        writeFrame(view, 6);
    EXPECT_EQ(shownFrame(view), 5);
}

TEST_F(PlayWidgetRing, ReturnedSlotIsNotShown)
{
    writeFrame(view, 1);
    view.onTimeOut();
    writeFrame(view, 2);
    view.ReturnSlot();
    EXPECT_EQ(view.QueuedCount(), 0);
    view.onTimeOut();
    EXPECT_EQ(shownFrame(view), 1);
    // The returned slot is handed out again next.
    writeFrame(view, 3);
    view.onTimeOut();
    EXPECT_EQ(shownFrame(view), 3);
}

TEST_F(PlayWidgetRing, ReturnAfterTheSlotWasShownDoesNothing)
{
    writeFrame(view, 1);
    writeFrame(view, 2);
    view.onTimeOut();
    view.onTimeOut();
    view.ReturnSlot();
    writeFrame(view, 3);
    view.ReturnSlot();
    view.ReturnSlot(); // only the newest slot, once
    writeFrame(view, 4);
    EXPECT_EQ(view.QueuedCount(), 1);
    view.onTimeOut();
    EXPECT_EQ(shownFrame(view), 4);
}

struct PictureSizeCase
{
    const char *name;
    int width, height;
    bool shown;
};

void PrintTo(const PictureSizeCase &c, std::ostream *os)
{
    *os << c.name;
}

class PlayWidgetPictureSize : public ::testing::TestWithParam<PictureSizeCase>
{
};

TEST_P(PlayWidgetPictureSize, OnlySizesThatFitASlotAreShown)
{
    const PictureSizeCase &c = GetParam();
    CPlayWidget view;
    ASSERT_TRUE(view.Setup(25, 2));
    std::uint16_t *slot = view.AcquireSlot();
    for (int i = 0; i < CPlayWidget::SlotBytes / 2; ++i)
        slot[i] = static_cast<std::uint16_t>(i);
    view.SetPictureSize(c.width, c.height);
    view.onTimeOut();
    EXPECT_EQ(view.QueuedCount(), 0);
    if (!c.shown) {
        EXPECT_EQ(view.CurrentPicture(), nullptr);
        return;
    }
    const QImage *picture = view.CurrentPicture();
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->format(), QImage::Format_RGB16);
    EXPECT_EQ(picture->size(), QSize(c.width, c.height));
    // Rows are packed: pixel (x, y) is slot entry y * width + x.
    const int y = c.height - 1, x = c.width - 1;
    const auto *row = reinterpret_cast<const std::uint16_t *>(picture->constScanLine(y));
    EXPECT_EQ(row[x], static_cast<std::uint16_t>(y * c.width + x));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PlayWidgetPictureSize,
    ::testing::Values(PictureSizeCase{"Camera720p", 1280, 720, true}, PictureSizeCase{"OddWidth", 3, 5, true},
                      PictureSizeCase{"FillsASlot", 1280, 800, true},
                      PictureSizeCase{"LargerThanASlot", 1920, 1080, false},
                      PictureSizeCase{"ZeroWidth", 0, 720, false}, PictureSizeCase{"Negative", -4, -4, false}),
    [](const ::testing::TestParamInfo<PictureSizeCase> &info) { return std::string(info.param.name); });

// ---- Painting --------------------------------------------------------------------------

constexpr std::uint16_t Red = 0xF800, Green = 0x07E0, Blue = 0x001F, White = 0xFFFF;

struct PaintCase
{
    const char *name;
    bool reverse;
    // Colours seen at the top-left, top-right, bottom-left, bottom-right corners.
    QRgb topLeft, topRight, bottomLeft, bottomRight;
};

void PrintTo(const PaintCase &c, std::ostream *os)
{
    *os << c.name;
}

class PlayWidgetPaint : public ::testing::TestWithParam<PaintCase>
{
};

TEST_P(PlayWidgetPaint, ScalesThePictureToTheWidget)
{
    const PaintCase &c = GetParam();
    CPlayWidget view;
    view.resize(40, 30);
    ASSERT_TRUE(view.Setup(25, 2));
    // A 2x2 picture with a different colour in each corner.
    std::uint16_t *slot = view.AcquireSlot();
    slot[0] = Red;
    slot[1] = Green;
    slot[2] = Blue;
    slot[3] = White;
    view.SetPictureSize(2, 2);
    view.SetReverse(c.reverse);
    view.onTimeOut();

    const QImage shot = view.grab().toImage();
    ASSERT_EQ(shot.size(), QSize(40, 30));
    EXPECT_EQ(shot.pixel(1, 1), c.topLeft);
    EXPECT_EQ(shot.pixel(38, 1), c.topRight);
    EXPECT_EQ(shot.pixel(1, 28), c.bottomLeft);
    EXPECT_EQ(shot.pixel(38, 28), c.bottomRight);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PlayWidgetPaint,
    ::testing::Values(PaintCase{"Upright", false, qRgb(255, 0, 0), qRgb(0, 255, 0), qRgb(0, 0, 255),
                                qRgb(255, 255, 255)},
                      // Turned by 180 degrees, not mirrored: each corner swaps with the opposite one.
                      PaintCase{"Reversed", true, qRgb(255, 255, 255), qRgb(0, 0, 255), qRgb(0, 255, 0),
                                qRgb(255, 0, 0)}),
    [](const ::testing::TestParamInfo<PaintCase> &info) { return std::string(info.param.name); });

TEST(PlayWidgetPaintEmpty, BlackWithoutAPicture)
{
    CPlayWidget view;
    view.resize(20, 20);
    EXPECT_EQ(view.grab().toImage().pixel(10, 10), qRgb(0, 0, 0));

    ASSERT_TRUE(view.Setup(25, 2));
    view.AcquireSlot()[0] = White;
    view.SetPictureSize(1, 1);
    view.onTimeOut();
    ASSERT_EQ(view.grab().toImage().pixel(10, 10), qRgb(255, 255, 255));
    view.Release();
    EXPECT_EQ(view.grab().toImage().pixel(10, 10), qRgb(0, 0, 0));
}

// ---- Status label -----------------------------------------------------------------------

TEST(PlayWidgetTip, ShowAndHideTheStatusLabel)
{
    CPlayWidget view;
    QLabel *label = view.StatusLabel();
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->parentWidget(), &view);
    EXPECT_TRUE(label->isHidden());
    EXPECT_EQ(label->size(), QSize(200, 20));
    EXPECT_EQ(label->styleSheet(), QStringLiteral("background-color: rgb(200, 25, 110);"));

    view.ShowTip(QStringLiteral("Connecting..."));
    EXPECT_FALSE(label->isHidden());
    EXPECT_EQ(label->text(), QStringLiteral("Connecting..."));
    view.HideTip();
    EXPECT_TRUE(label->isHidden());
}

// ---- The camera's state ----------------------------------------------------------------
//
// While its camera client looks for the camera the view draws the state and
// the camera's address in the middle, on a panel of the windows' colours.

using home::ui::palette::kAccent;
using home::ui::palette::kInk;
using home::ui::palette::kInkSoft;
using home::ui::palette::kPanel;
using home::ui::palette::kPanelBorder;

// Pixels of `area` within a few steps of `colour` (text is antialiased).
int pixelsNear(const QImage &image, const QRect &area, const QColor &colour, int tolerance = 6)
{
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor seen = image.pixelColor(x, y);
            n += std::abs(seen.red() - colour.red()) <= tolerance && std::abs(seen.green() - colour.green()) <= tolerance
                 && std::abs(seen.blue() - colour.blue()) <= tolerance;
        }
    return n;
}

struct StateCase
{
    const char *name;
    CameraState state;
    const char *address;
    const char *text; // drawn over the view; empty: nothing
    QColor edge;
};

void PrintTo(const StateCase &c, std::ostream *os)
{
    *os << c.name;
}

class PlayWidgetState : public ::testing::TestWithParam<StateCase>
{
};

TEST_P(PlayWidgetState, DrawsTheStateAndTheAddressInTheMiddle)
{
    const StateCase &c = GetParam();
    CPlayWidget view;
    view.resize(492, 276);
    view.SetCameraAddress(QString::fromLatin1(c.address));
    view.SetCameraState(c.state);
    EXPECT_EQ(view.ShownCameraState(), c.state);
    EXPECT_EQ(view.StateText(), QString::fromUtf8(c.text));

    const QImage shown = view.grab().toImage();
    const QRect card = view.StateRect();
    if (*c.text == '\0') {
        EXPECT_TRUE(card.isEmpty());
        EXPECT_EQ(pixelsNear(shown, shown.rect(), Qt::black, 0), shown.width() * shown.height()) << "all black";
        return;
    }
    ASSERT_FALSE(card.isEmpty());
    EXPECT_TRUE(view.rect().contains(card));
    EXPECT_LE(std::abs(card.center().x() - view.rect().center().x()), 1);
    EXPECT_LE(std::abs(card.center().y() - view.rect().center().y()), 1);
    EXPECT_EQ(shown.pixelColor(card.left() + 4, card.center().y()), kPanel);
    EXPECT_EQ(shown.pixelColor(card.center().x(), card.top()), c.edge);
    EXPECT_EQ(shown.pixelColor(card.left() - 2, card.center().y()), QColor(Qt::black));
    // The state in light ink in the upper half of the panel; the address,
    // when there is one, in the softer ink below it.
    const QRect upper(card.left(), card.top(), card.width(), card.height() / 2);
    const QRect lower(card.left(), card.center().y() + 1, card.width(), card.height() / 2);
    EXPECT_GT(pixelsNear(shown, upper, kInk), 10);
    EXPECT_EQ(pixelsNear(shown, lower, kInkSoft) > 10, *c.address != '\0');
}

INSTANTIATE_TEST_SUITE_P(
    States, PlayWidgetState,
    ::testing::Values(
        StateCase{"Stopped", CameraState::Stopped, "10.0.0.5:80", "", {}},
        StateCase{"ConnectingWithoutAddress", CameraState::Connecting, "", "Connecting...", kPanelBorder},
        StateCase{"Connecting", CameraState::Connecting, "10.0.0.5:80", "Connecting...\n10.0.0.5:80", kPanelBorder},
        StateCase{"Unreachable", CameraState::Unreachable, "192.168.1.65:3000", "Camera unreachable\n192.168.1.65:3000",
                  kAccent},
        StateCase{"LoggingIn", CameraState::LoggingIn, "10.0.0.5:80", "", {}},
        StateCase{"Playing", CameraState::Playing, "10.0.0.5:80", "", {}}),
    [](const ::testing::TestParamInfo<StateCase> &info) { return std::string(info.param.name); });

// The panel never leaves a small view: a long address is cut in the middle.
TEST(PlayWidgetState, LongAddressIsCutToTheView)
{
    CPlayWidget view;
    view.resize(160, 120);
    view.SetCameraAddress(QStringLiteral("camera-on-the-far-side-of-the-garden.example.org:8080"));
    view.SetCameraState(CameraState::Unreachable);
    const QRect card = view.StateRect();
    EXPECT_TRUE(view.rect().contains(card)) << card.x() << ',' << card.y() << ' ' << card.width();
}

// A picture that comes after the state is shown under it while the client
// still looks for its camera, and alone once the client says it plays.
TEST(PlayWidgetState, PictureShowsAloneOnceTheCameraPlays)
{
    CPlayWidget view;
    view.resize(20, 20);
    ASSERT_TRUE(view.Setup(25, 2));
    view.SetCameraAddress(QStringLiteral("10.0.0.5:80"));
    view.SetCameraState(CameraState::Connecting);
    view.AcquireSlot()[0] = White;
    view.SetPictureSize(1, 1);
    view.onTimeOut();
    view.resize(300, 200);
    const QImage connecting = view.grab().toImage();
    EXPECT_EQ(connecting.pixelColor(view.StateRect().left() + 4, 100), kPanel);
    EXPECT_EQ(connecting.pixelColor(5, 5), QColor(Qt::white));

    view.SetCameraState(CameraState::Playing);
    EXPECT_TRUE(view.StateRect().isEmpty());
    const QImage playing = view.grab().toImage();
    EXPECT_EQ(pixelsNear(playing, playing.rect(), Qt::white, 0), playing.width() * playing.height());
}

// The state's texts come in every language the program has, and follow a
// change of language without a new state.
TEST(PlayWidgetState, TextsAreTranslatedInEveryLanguage)
{
    CPlayWidget view;
    view.SetCameraAddress(QStringLiteral("10.0.0.5:80"));
    for (CameraState state : {CameraState::Connecting, CameraState::Unreachable}) {
        view.SetCameraState(state);
        const QString english = view.StateText();
        for (const char *language : {"english", "zh", "russian", "tu"}) {
            QTranslator translator;
            ASSERT_TRUE(translator.load(QStringLiteral(HOME_PROGRAM_DIR "/language/language_%1.qm")
                                            .arg(QLatin1String(language))))
                << language;
            QCoreApplication::installTranslator(&translator);
            const QString text = view.StateText();
            QCoreApplication::removeTranslator(&translator);
            EXPECT_TRUE(text.endsWith(QLatin1String("\n10.0.0.5:80"))) << language;
            EXPECT_EQ(text == english, std::string(language) == "english")
                << language << ": " << text.toStdString();
        }
    }
}

// ---- Pictures fitted to the view ----------------------------------------------------------
//
// A camera picture is decoded straight at the size the view shows it (and
// turned there for a reversed view). What the view paints must look like the
// plain conversion scaled smoothly to the view's size.

constexpr int PictureWidth = 1280, PictureHeight = 720;

// A 720p picture with detail at several scales (waves of 14 to 60 pixels
// and a diagonal ramp), colours kept clear of clamping.
std::vector<std::uint8_t> cameraLikePicture()
{
    const int chromaWidth = PictureWidth / 2, chromaHeight = PictureHeight / 2;
    std::vector<std::uint8_t> yuv(PictureWidth * PictureHeight + 2 * chromaWidth * chromaHeight);
    std::uint8_t *y = yuv.data();
    std::uint8_t *u = y + PictureWidth * PictureHeight;
    std::uint8_t *v = u + chromaWidth * chromaHeight;
    for (int row = 0; row < PictureHeight; ++row)
        for (int col = 0; col < PictureWidth; ++col)
            y[row * PictureWidth + col] = static_cast<std::uint8_t>(
                std::lround(110 + 35 * std::sin(col / 9.0) + 25 * std::cos(row / 7.0) + 20.0 * (col + row) / 2000));
    for (int row = 0; row < chromaHeight; ++row)
        for (int col = 0; col < chromaWidth; ++col) {
            const int at = row * chromaWidth + col;
            u[at] = static_cast<std::uint8_t>(std::lround(128 + 30 * std::sin((col + row) / 11.0)));
            v[at] = static_cast<std::uint8_t>(std::lround(128 + 30 * std::cos((col - row) / 8.0)));
        }
    return yuv;
}

// The reference: the plain per-pixel conversion, scaled smoothly to `size`
// and, for a reversed view, turned by 180 degrees.
QImage referenceView(const std::vector<std::uint8_t> &yuv, QSize size, bool reverse)
{
    QImage picture(PictureWidth, PictureHeight, QImage::Format_RGB16);
    std::vector<std::uint16_t> rgb(PictureWidth * PictureHeight);
    Yuv420ToRgb565Reference(PictureWidth, PictureHeight, yuv.data(), rgb.data());
    for (int row = 0; row < PictureHeight; ++row)
        std::memcpy(picture.scanLine(row), rgb.data() + row * PictureWidth, PictureWidth * 2);
    QImage scaled = picture.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    if (reverse)
        scaled = scaled.mirrored(true, true);
    return scaled.convertToFormat(QImage::Format_RGB32);
}

struct FitCase
{
    const char *name;
    QSize view;
    bool reverse;
    // The reverse flag is switched after the picture was decoded for the other one.
    bool switchReverseAfterDecoding;
    bool fitted; // decoded at the view's size, not as is
};

void PrintTo(const FitCase &c, std::ostream *os)
{
    *os << c.name;
}

class PlayWidgetFit : public ::testing::TestWithParam<FitCase>
{
};

TEST_P(PlayWidgetFit, PaintsThePictureAsTheSmoothlyScaledReference)
{
    const FitCase &c = GetParam();
    static const std::vector<std::uint8_t> yuv = cameraLikePicture();
    CPlayWidget view;
    view.resize(c.view);
    view.show();
    ASSERT_TRUE(view.Setup(25, 2));
    view.SetReverse(c.switchReverseAfterDecoding ? !c.reverse : c.reverse);

    // The camera client's hand-over: a slot, the decoder's conversion at the
    // view's fit, the picture size.
    std::uint16_t *slot = view.AcquireSlot();
    ASSERT_NE(slot, nullptr);
    const CH264Decoder::Fit written = CH264Decoder::ConvertPicture(
        PictureWidth, PictureHeight, Yuv420Planes::Packed(PictureWidth, PictureHeight, yuv.data()), view.Fit(), slot);
    view.SetPictureSize(PictureWidth, PictureHeight, written);
    view.SetReverse(c.reverse);
    view.onTimeOut();

    ASSERT_NE(view.CurrentPicture(), nullptr);
    EXPECT_EQ(view.CurrentPicture()->size(), c.fitted ? c.view : QSize(PictureWidth, PictureHeight));
    EXPECT_EQ(view.PictureWidth(), PictureWidth) << "the picture size stays the decoded one";

    // The view may paint with more colour depth than the reference's 5-6-5
    // pixels hold: both are compared at 5-6-5 depth.
    const QImage shot =
        view.grab().toImage().convertToFormat(QImage::Format_RGB16).convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(shot.size(), c.view);
    const QImage expected = referenceView(yuv, c.view, c.reverse);
    // RGB 5-6-5 steps are 8 (red, blue) and 4 (green) in 8 bits; rounding at
    // another point of the way may cost a step, the filters a little more.
    constexpr int Tolerance = 12;
    int worst = 0;
    long long total = 0;
    QPoint worstAt;
    for (int y = 0; y < shot.height(); ++y) {
        const auto *seen = reinterpret_cast<const QRgb *>(shot.constScanLine(y));
        const auto *want = reinterpret_cast<const QRgb *>(expected.constScanLine(y));
        for (int x = 0; x < shot.width(); ++x) {
            const int d = std::max({std::abs(qRed(seen[x]) - qRed(want[x])),
                                    std::abs(qGreen(seen[x]) - qGreen(want[x])),
                                    std::abs(qBlue(seen[x]) - qBlue(want[x]))});
            total += d;
            if (d > worst) {
                worst = d;
                worstAt = QPoint(x, y);
            }
        }
    }
    EXPECT_LE(worst, Tolerance) << "at " << worstAt.x() << "," << worstAt.y();
    // On average closer still (the steps of 5-6-5 alone make about 3): the
    // same picture a pixel off already averages 5 or more.
    EXPECT_LT(double(total) / (shot.width() * shot.height()), 4.0);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PlayWidgetFit,
    ::testing::Values(
        // The camera window's view: 2.6 times smaller.
        FitCase{"CameraWindow", QSize(492, 276), false, false, true},
        FitCase{"CameraWindowReversed", QSize(492, 276), true, false, true},
        FitCase{"ReverseSwitchedOn", QSize(492, 276), true, true, true},
        FitCase{"ReverseSwitchedOff", QSize(492, 276), false, true, true},
        // Less than twice smaller, and sides that are no whole fraction.
        FitCase{"SlightlySmaller", QSize(1000, 601), false, false, true},
        FitCase{"SlightlySmallerReversed", QSize(1000, 601), true, false, true},
        FitCase{"OddSides", QSize(333, 187), true, false, true},
        FitCase{"SameSizeReversed", QSize(1280, 720), true, false, true},
        // Larger than the picture: as decoded, scaled when painted.
        FitCase{"Larger", QSize(1400, 800), false, false, false},
        FitCase{"LargerReversed", QSize(1400, 800), true, false, false},
        FitCase{"WiderOnly", QSize(1400, 300), true, false, false}),
    [](const ::testing::TestParamInfo<FitCase> &info) { return std::string(info.param.name); });

TEST(PlayWidgetFitRule, NothingToFitWhileHiddenOrSwitchedOff)
{
    CPlayWidget view;
    view.resize(492, 276);
    view.SetReverse(true);
    EXPECT_EQ(view.Fit().width, 0) << "a hidden view is shown at no size";
    view.show();
    const CH264Decoder::Fit fit = view.Fit();
    EXPECT_EQ(fit.width, 492);
    EXPECT_EQ(fit.height, 276);
    EXPECT_TRUE(fit.turn);
    EXPECT_TRUE(fit.rgb32) << "pixels as the backing store holds them";
    // A view too large for 32-bit pixels in a decoder's target takes 16-bit ones.
    view.resize(1280, 400);
    EXPECT_FALSE(view.Fit().rgb32);
    view.SetFitPictures(false);
    EXPECT_EQ(view.Fit().width, 0);
}

// A slot keeps the layout it was written in: a picture queued before the
// view changed size is shown at its own size, not read with the new one.
TEST(PlayWidgetFitRule, QueuedPicturesKeepTheirOwnSize)
{
    CPlayWidget view;
    ASSERT_TRUE(view.Setup(25, 4));
    view.AcquireSlot()[0] = Red;
    view.SetPictureSize(1280, 720, CH264Decoder::Fit{40, 30, true});
    view.AcquireSlot()[0] = Green;
    view.SetPictureSize(1280, 720, CH264Decoder::Fit{20, 10, false});
    view.onTimeOut();
    ASSERT_NE(view.CurrentPicture(), nullptr);
    EXPECT_EQ(view.CurrentPicture()->size(), QSize(40, 30));
    EXPECT_TRUE(view.CurrentPictureTurned());
    EXPECT_EQ(shownFrame(view), Red);
    view.onTimeOut();
    EXPECT_EQ(view.CurrentPicture()->size(), QSize(20, 10));
    EXPECT_FALSE(view.CurrentPictureTurned());
    EXPECT_EQ(view.PicturesReceived(), 2u);
}

// ---- Showing a picture straight in the backing store -----------------------------

// What the window's backing store holds: what the screen shows of it.
QImage storedPixels(QWidget &window)
{
    QBackingStore *store = window.backingStore();
    QPaintDevice *device = store ? store->paintDevice() : nullptr;
    return device && device->devType() == QInternal::Image ? *static_cast<QImage *>(device) : QImage();
}

struct DirectCase
{
    const char *name;
    bool tipShown;       // the status label over the view
    bool widgetAbove;    // a widget stacked above the view, overlapping it
    bool widgetBelow;    // one under it, overlapping it
    bool turnedOnScreen; // the picture was written for the other orientation
    bool expectDirect;
    bool stateShown = false; // the camera's state drawn over the view
};

void PrintTo(const DirectCase &c, std::ostream *os)
{
    *os << c.name;
}

class PlayWidgetDirect : public ::testing::TestWithParam<DirectCase>
{
};

// The tick copies a fitted picture straight into the backing store only when
// nothing else draws over the view; either way, the window holds the picture
// with whatever lies above it still on top.
TEST_P(PlayWidgetDirect, TheWindowShowsThePictureUnderWhatLiesAbove)
{
    const DirectCase &c = GetParam();
    const QRect area(16, 64, 492, 276);
    QWidget window;
    window.setFixedSize(800, 480);
    window.setStyleSheet(QStringLiteral("background-color: rgb(0, 0, 255);"));
    QLabel *below = c.widgetBelow ? new QLabel(&window) : nullptr;
    auto *view = new CPlayWidget(&window);
    view->setGeometry(area);
    QLabel *above = c.widgetAbove ? new QLabel(&window) : nullptr;
    const QRect overlap(area.topLeft() + QPoint(100, 100), QSize(50, 40));
    for (QLabel *label : {below, above}) {
        if (!label)
            continue;
        label->setStyleSheet(QStringLiteral("background-color: rgb(0, 255, 0);"));
        label->setGeometry(overlap);
    }
    if (c.tipShown)
        view->ShowTip(QStringLiteral("Connecting"));
    if (c.stateShown)
        view->SetCameraState(CameraState::Unreachable);
    window.show();
    QCoreApplication::processEvents();
    ASSERT_TRUE(window.windowHandle() && window.windowHandle()->isExposed());

    ASSERT_TRUE(view->Setup(25, 2));
    view->SetReverse(c.turnedOnScreen);
    auto *pixels = reinterpret_cast<std::uint32_t *>(view->AcquireSlot());
    ASSERT_NE(pixels, nullptr);
    const auto pattern = [](int x, int y) { return 0xFF000000u | std::uint32_t(x * 131 + y * 7919) % 0xFFFFFFu; };
    for (int y = 0; y < area.height(); ++y)
        for (int x = 0; x < area.width(); ++x)
            pixels[y * area.width() + x] = pattern(x, y);
    view->SetPictureSize(1280, 720, CH264Decoder::Fit{area.width(), area.height(), false, true});
    view->onTimeOut();
    QCoreApplication::processEvents();

    EXPECT_EQ(view->DirectPaints(), c.expectDirect ? 1u : 0u);
    const QImage stored = storedPixels(window);
    ASSERT_FALSE(stored.isNull());
    const QRect tip = view->StatusLabel()->geometry().translated(area.topLeft());
    const QRect state = view->StateRect().translated(area.topLeft());
    int wrong = 0;
    for (int y = 0; y < area.height(); ++y) {
        for (int x = 0; x < area.width(); ++x) {
            const QPoint at = area.topLeft() + QPoint(x, y);
            if ((c.tipShown && tip.contains(at)) || (c.widgetAbove && overlap.contains(at)) || state.contains(at))
                continue;
            const int sx = c.turnedOnScreen ? area.width() - 1 - x : x;
            const int sy = c.turnedOnScreen ? area.height() - 1 - y : y;
            // Turning through the painter's smooth transform may round a
            // channel by a step or two.
            const QRgb seen = stored.pixel(at), want = pattern(sx, sy);
            wrong += std::max({std::abs(qRed(seen) - qRed(want)), std::abs(qGreen(seen) - qGreen(want)),
                               std::abs(qBlue(seen) - qBlue(want))})
                     > 3;
        }
    }
    EXPECT_EQ(wrong, 0) << "pixels of the view that do not show the picture";
    if (c.widgetAbove) {
        EXPECT_EQ(stored.pixel(overlap.center()) & 0xFFFFFFu, 0x00FF00u) << "the widget above was painted over";
    }
    if (c.tipShown) {
        EXPECT_EQ(stored.pixel(tip.topLeft() + QPoint(1, 1)) & 0xFFFFFFu, 0xC8196Eu)
            << "the status label was painted over";
    }
    if (c.stateShown) {
        ASSERT_FALSE(state.isEmpty());
        EXPECT_EQ(QColor(stored.pixel(state.left() + 4, state.center().y())), kPanel)
            << "the camera's state was painted over";
    }
    EXPECT_EQ(stored.pixel(area.topLeft() - QPoint(1, 1)) & 0xFFFFFFu, 0x0000FFu) << "the window around the view";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PlayWidgetDirect,
    ::testing::Values(DirectCase{"Alone", false, false, false, false, true},
                      DirectCase{"OverAWidgetBelow", false, false, true, false, true},
                      DirectCase{"UnderAWidgetAbove", false, true, false, false, false},
                      DirectCase{"UnderItsStatusLabel", true, false, false, false, false},
                      DirectCase{"UnderTheCamerasState", false, false, false, false, false, true},
                      DirectCase{"TurnedWhenPainted", false, false, false, true, false}),
    [](const ::testing::TestParamInfo<DirectCase> &info) { return std::string(info.param.name); });

} // namespace
